// The energy-flow (Sankey) diagrams of heating and cooling, as plain data: the scale, the band
// widths and reference lines computed from the model, and the diagram as a list of drawing
// steps (boxes, arrow heads, bends, bands, lines and texts) in pixels of the picture's drawing
// area. The five drawing primitives are broken down here into the operations of the picture
// (lines without their last point, filled boxes, pies, discs), so their geometry is known
// without a window; the energy-flow window only carries the steps out and measures texts.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/model.h"

namespace kelo {

// --- Colours ---

constexpr uint32_t kSankeyHeizenFarbe = 0x00B4B4FF;   // RGB(255,180,180)
constexpr uint32_t kSankeyKuehlenFarbe = 0x00FFB4B4;  // RGB(180,180,255)
constexpr uint32_t kSankeyWeiss = 0x00FFFFFF;

// --- Drawing primitives ---

// A filled box in the band colour with the corners (x1, y1) and (x2, y2), both included.
struct SKasten {
    double x1, y1, x2, y2;
};
// A one-pixel line that includes both end points.
struct SLinie {
    double x1, y1, x2, y2;
    uint32_t farbe;
};
// A filled triangle on the straight edge (x1, y1)-(x2, y2) whose tip lies Int(length / 2)
// beyond it: in the band colour an arrow, in white a notch.
struct SPfeilspitze {
    double x1, y1, x2, y2;
    uint32_t farbe;
};
// A ring sector around (cx, cy) between the radii `radius` and `radius` + `breite`, from
// `winkel1` counter-clockwise to `winkel2` (degrees, 0 towards larger x, 90 up); it wipes a
// white disc of radius `radius` - 1 around its centre.
struct SBogen {
    double cx, cy, winkel1, winkel2, breite, radius;
};
// n + 1 parallel lines in the band colour, the lowest from (x1, y1) to (x2, y2), the others
// 1 to n pixels higher: a straight or slanted band.
struct SBand {
    double x1, y1, x2, y2;
    int n;
};
// A text line printed with its top left corner at the place its alignment gives: left at x,
// centred on x or right-aligned to x, by the width of the very text.
struct SText {
    enum Ausrichtung { Links, Mitte, Rechts };
    double x, y;
    std::string text;  // UTF-8
    Ausrichtung ausrichtung = Links;
    // A centred line that would start left of the picture starts at its left edge.
    bool nichtUeberLinkenRand = false;
    // The line follows the previous print one text line lower (the print's own line advance);
    // `y` is then not used.
    bool folgezeile = false;
};

using SankeySchritt = std::variant<SKasten, SLinie, SPfeilspitze, SBogen, SBand, SText>;

// A diagram: its band colour (also the picture's fill colour while it is drawn) and the steps
// in drawing order. The picture is cleared before the first step.
struct SankeyBild {
    uint32_t farbe = 0;
    std::vector<SankeySchritt> schritte;
};

// --- Operations of the picture ---

// One operation of the picture box. Coordinates are whole pixels: a half goes to the even
// neighbour.
struct Malschritt {
    enum Art {
        Strich,   // the picture's line from (x1, y1) to (x2, y2), its last point left out
        Kasten,   // a filled box with the corners (x1, y1) and (x2, y2), both included
        Torte,    // a filled pie around (x1, y1) of `radius` from `start` to `ende` (radians,
                  // counter-clockwise), with both radius lines, outline and fill in `farbe`
        Scheibe,  // a filled disc around (x1, y1) of `radius`, outline and fill in `farbe`
    };
    Art art = Strich;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int radius = 0;
    double start = 0, ende = 0;
    uint32_t farbe = 0;
    bool operator==(const Malschritt& o) const {
        return art == o.art && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && radius == o.radius &&
               start == o.start && ende == o.ende && farbe == o.farbe;
    }
};

// A pixel coordinate: a half goes to the even neighbour.
int sankeyPixel(double v);

// `Linie`: the picture's line that draws (x1, y1) to (x2, y2) with both end points, always from
// left to right; a single point becomes the line to the next pixel on the right.
Malschritt linie(double x1, double y1, double x2, double y2, uint32_t farbe);
// `Pfeilspitze`: the lines of the triangle on a vertical or horizontal edge; none for a
// slanted edge.
std::vector<Malschritt> pfeilspitze(double x1, double y1, double x2, double y2, uint32_t farbe);
// `Band`: n + 1 lines in `farbe`.
std::vector<Malschritt> band(double x1, double y1, double x2, double y2, int n, uint32_t farbe);
// `Bogen`: the pie in `farbe`, then the white disc.
std::vector<Malschritt> bogen(double cx, double cy, double winkel1, double winkel2, double breite, double radius,
                              uint32_t farbe);
// The operations of a step other than a text (none for a text).
std::vector<Malschritt> malschritte(const SankeySchritt& s, uint32_t bandfarbe);

// `Massstab`: the energy per pixel that lets `wert` fill the height SH - 50 - `rand` of the
// heating picture's drawing area of height `sh`.
double Massstab(double wert, double rand, int sh);

// The S-step of a band of width w that changes its level by 10 pixels over 30: the inner
// radius of its two sectors (the nearest whole number to 25 - w / 2, a half to the even one)
// and their sweep in degrees.
struct SStufe {
    int r = 0;
    double winkel = 0;
};
SStufe sStufe(int w);

// --- Heating ---

// The designed sizes of the two pictures: with their border and of their drawing area.
constexpr int kSankeyBreite = 426;
constexpr int kSankeyHoehe = 220;
constexpr int kSankeyZeichenhoehe = 218;
constexpr int kSankeyZeichenbreite = 424;

struct SankeyHeizenMasse {
    float P = 0, E = 0, dE = 0, dP = 0;
    double s = 1;  // kWh/(m² a) per pixel
    int16_t wP = 0, wU = 0, wE = 0, wV = 0, wH = 0, wI = 0, wS = 0, wL = 0, wT = 0;
    int B = 0;
    int y0 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, yA = 0;
};

// The largest scale candidate below which a heating diagram has nothing to show, kWh/(m² a).
constexpr double kKeinMessbarerFluss = 1e-6;

// Scale, widths and reference lines of the heating diagram on a picture of height `h` with
// its border and `sh` without. The scale is the largest of the candidate sums that must fit
// the height. Only where that scale would start a renewable share (primary below end energy)
// left of the picture is it widened so that the share is no wider than the 65 pixels left of
// its entry at x = 70.
SankeyHeizenMasse sankeyHeizenMasse(const Model& m, int h = kSankeyHoehe, int sh = kSankeyZeichenhoehe);
// The heating diagram: bends, bands and arrows, then the texts in the language of the run.
SankeyBild sankeyHeizen(const Model& m, int h = kSankeyHoehe, int sh = kSankeyZeichenhoehe);

// --- Cooling ---

struct SankeyKuehlenMasse {
    // kWh/(m² a): the cooling demand by cause, its sum, end and primary energy and the
    // conversion losses.
    float q_tr = 0, q_inf = 0, q_sol = 0, q_int = 0, qk = 0, e = 0, p = 0, v = 0;
    double f = 0;  // pixels per kWh/(m² a)
    int wTr = 0, wInf = 0, wSol = 0, wInt = 0, wK = 0, wE = 0, wP = 0, wV = 0;
    int y0 = 30;
    bool verkleinert = false;  // the loss branch was too long and every width shrank
};

// Values, widths and the top line of the cooling diagram on a drawing area of height `shk`.
SankeyKuehlenMasse sankeyKuehlenMasse(const Model& m, int shk = kSankeyZeichenhoehe);
// The cooling diagram on a drawing area of height `shk`, or without cooling demand the
// one-line message, centred on the picture's width `breite` with its border.
SankeyBild sankeyKuehlen(const Model& m, int shk = kSankeyZeichenhoehe, int breite = kSankeyBreite);

}  // namespace kelo
