// The arithmetic shared by every bar chart of the result windows, the tooltips, the report
// and the printout: step tables keyed by the largest value shown, the mapping of a value to
// a picture row, pixel rounding and the text of a tick label. No drawing here: the windows
// draw what these functions give.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelo {

// One row of a step table: a largest value below `grenze` takes `schritt`.
struct Schrittstufe {
    double grenze;
    double schritt;
};

// A step table: `oben` is the step of a largest value at or above every bound; the rows are
// listed from the largest bound down, so the smallest bound above the value decides. Every
// comparison is strict: a value exactly on a bound takes the coarser step.
struct Schritttabelle {
    double oben;
    std::vector<Schrittstufe> stufen;
};

double schrittAusTabelle(const Schritttabelle& t, double maximum);

// The step once a largest value has outgrown the top row of its table: while n steps do not
// reach beyond `maximum`, the step goes on along 1, 2, 5, 10, 20, 50 ..., so that a bar
// never leaves its picture whatever the inputs give. A maximum below n steps keeps `schritt`.
double schrittFortsetzen(double schritt, double maximum, int n);

// The step of every bar chart whose values have no upper bound: the table's step of the
// largest value, continued 1-2-5 once n steps of the top row no longer reach beyond it. Inside
// the table every value keeps the table's step.
double schrittOffen(const Schritttabelle& t, double maximum, int n = 5);

// A coordinate as the pictures take it: stored in single precision, then rounded to a whole
// pixel with a half going to the even neighbour.
int32_t pixel(double koordinate);

// The frame of a bar chart with axes: the value axis x = `xAchse` from the base line
// `yAchse` up to `yAchseOben`, `n` equal intervals of `teilung` pixels; bars stand on
// `yBalken` (one pixel above the axis on the overview and heating charts) and a value of
// i steps ends at yBalken - i * teilung.
struct BalkenRahmen {
    double xAchse = 30;
    double yAchse = 117;
    double yAchseOben = 17;
    double xAchseEnde = 325;  // end of the category axis
    double xTick = 27;        // left end of a tick mark
    double xLabelRechts = 25; // right edge of the tick labels
    double labelHoch = 5;     // tick labels stand this far above their tick
    double yBalken = 116;
    int n = 5;
    double teilung = 99.0 / 5;

    // Row of tick i.
    double tickY(int i) const { return yAchse - i * teilung; }
    // Row reached by a bar of value v on a scale of `schritt` per interval.
    double wertY(double v, double schritt) const { return yBalken - v / schritt * teilung; }
};

// The frames of the overview and heating charts (monthly and annual picture, 142 pixels high)
// with n intervals over 99 pixels, and of the cooling charts (134 pixels high, 89 pixels).
BalkenRahmen rahmenMonat(int n = 5);
BalkenRahmen rahmenJahr(int n = 5);
BalkenRahmen rahmenKuehlenMonat(int n);
BalkenRahmen rahmenKuehlenJahr(int n);

// Columns of the monthly charts: month m (1..12) is centred on 47 + 24 (m - 1) and its bars
// start at 35 + 24 (m - 1).
inline double monatMitte(int m) { return 47.0 + 24.0 * (m - 1); }
inline double monatLinks(int m) { return 35.0 + 24.0 * (m - 1); }

// A number as a tick label shows it: shortest decimal form, a leading blank when not
// negative (" 0", " 15", "-10"); `signifikant` digits (7 for a single-precision value).
std::string skalenText(double v, int signifikant = 7);

// The font size of a tick label that ends at its place and must keep clear of the frame line
// to its left, with `platz` left between them: the chart's own size `groesse` when the label
// fits at it, else the largest size on a quarter-point grid below it at which it fits (not
// below 1 point). `breite` gives the label's width at a size, in the unit of `platz`. A label
// that fits keeps its size exactly.
double skalenSchriftgroesse(double groesse, double platz, const std::function<double(double)>& breite);

// Text places given the measured text width: the left edge of a text centred on `mitte`, and
// of a text whose right edge lies at `rechts`.
inline double links_mittig(double mitte, double breite) { return mitte - breite / 2; }
inline double links_rechtsbuendig(double rechts, double breite) { return rechts - breite; }

// A box filled in a colour between two corners, in picture coordinates (rounded to pixels when
// drawn).
struct Kasten {
    double x1, y1, x2, y2;
    uint32_t farbe;
};

// A stacked bar drawn as overlapping boxes: each box runs from the base line up to the running
// sum of the parts up to its own, and the boxes are drawn from the full height down, so each
// covers the lower part of the one before. `teile` lists the parts from the bottom up with
// their colours; a part of at most 0 gets no box. Returned in drawing order.
struct Stapelteil {
    double bis;    // the running sum up to and including this part
    uint32_t farbe;
};
std::vector<Stapelteil> stapelVonOben(const std::vector<std::pair<double, uint32_t>>& teile);

}  // namespace kelo
