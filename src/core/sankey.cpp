/*
 * Turns the model's annual heating and cooling figures into Sankey diagrams, each a list of
 * drawing steps. sankeyHeizenMasse and sankeyKuehlenMasse pick a scale and derive band widths in
 * whole pixels and the y places of the boxes. sankeyHeizen and sankeyKuehlen then push boxes,
 * notched tails, arrowheads, bends, sloped bands and texts as SankeySchritt values, in screen
 * coordinates where y grows downward. malschritte expands each step into primitives through linie,
 * pfeilspitze, band and bogen. Order matters: a bend wipes a white disc, so bends are pushed
 * before the boxes they join.
 */
#include "core/sankey.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/energie.h"
#include "core/numbers.h"

namespace kelo {

namespace {

constexpr double kPiSingle = 3.1415927;  // the circle's angles take pi in single precision

// Int: the whole number at or below v, as a 16-bit width.
int16_t ganz16(double v) {
    // Floors and then clamps to the 16-bit range: -0.5 gives -1 and 40000 gives 32767. A NaN fails
    // the first test and yields the minimum.
    const double f = std::floor(v);
    if (!(f > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (f > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(f);
}
// The same floor and clamp as ganz16, handed on as int, so results stay within ±32767.
int ganz(double v) { return ganz16(v); }

// Takes the end points as given; the rounding and the one-pixel extension are done by linie.
Malschritt strich(int x1, int y1, int x2, int y2, uint32_t farbe) {
    Malschritt s;
    s.art = Malschritt::Strich;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.farbe = farbe;
    return s;
}

// A value line: the number with "0.0" and the unit.
std::string wertzeile(double v, char dez) { return formatPattern(v, "0.0", dez) + " kWh/(m² a)"; }

// Chooses the German or the English literal per call; both are string literals, so the returned
// pointer stays valid.
struct Texte {
    bool englisch;
    const char* operator()(const char* de, const char* en) const { return englisch ? en : de; }
};

}  // namespace

// Every pixel place of the primitives passes through here, so boxes, lines and bends of one
// picture round alike.
int sankeyPixel(double v) { return roundHalfEven32(v); }

// --- Primitives ---

Malschritt linie(double x1d, double y1d, double x2d, double y2d, uint32_t farbe) {
    // Whole pixels first, so that "both end points included" holds also for half-pixel places.
    int x1 = sankeyPixel(x1d), y1 = sankeyPixel(y1d), x2 = sankeyPixel(x2d), y2 = sankeyPixel(y2d);
    // With x1 ≤ x2 guaranteed, the extension below only has to step rightward in x.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The picture's line leaves out its last point: hand it the point one pixel onward.
    int ex = x2, ey = y2;
    // Horizontal: (10,5)-(20,5) is handed on as (10,5)-(21,5).
    if (y1 == y2) {
        ex = x2 + 1;
    } else if (x1 == x2) {
        // Vertical: the extra pixel goes in the direction of travel, up or down.
        ey = y1 < y2 ? y2 + 1 : y2 - 1;
    } else {
        // Diagonal: (0,10)-(10,0) becomes (0,10)-(11,-1), one pixel onward on both axes.
        ex = x2 + 1;
        ey = y1 < y2 ? y2 + 1 : y2 - 1;
    }
    return strich(x1, y1, ex, ey, farbe);
}

// For a vertical pair with y1 below y2, rows walk in from both ends and widen by one pixel each
// step, forming a wedge on column x1 that points right with its tip half the height away. A
// horizontal pair gives a wedge pointing down when x1 < x2 and up otherwise. Any sloped pair
// yields no steps.
std::vector<Malschritt> pfeilspitze(double x1d, double y1d, double x2d, double y2d, uint32_t farbe) {
    // On whole pixels, so that the triangle's rows all start on the same column.
    const int x1 = sankeyPixel(x1d), y1 = sankeyPixel(y1d), x2 = sankeyPixel(x2d), y2 = sankeyPixel(y2d);
    std::vector<Malschritt> out;
    if (x1 == x2) {
        // For example, y1 = 100 and y2 = 61 give n = 19: rows from 100 up to 81 and from 61 down
        // to 80, widening from 0 to 19 pixels.
        const int n = std::abs(y2 - y1) / 2;
        for (int i = 0; i <= n; ++i) {
            out.push_back(linie(x1, y1 - i, x1 + i, y1 - i, farbe));
            out.push_back(linie(x2, y2 + i, x2 + i, y2 + i, farbe));
        }
    } else if (y1 == y2) {
        const int n = std::abs(x2 - x1) / 2;
        for (int i = 0; i <= n; ++i) {
            if (x1 < x2) {
                out.push_back(linie(x1 + i, y1, x1 + i, y1 + i, farbe));
                out.push_back(linie(x2 - i, y2, x2 - i, y2 + i, farbe));
            } else {
                out.push_back(linie(x2 + i, y2, x2 + i, y2 - i, farbe));
                out.push_back(linie(x1 - i, y1, x1 - i, y1 - i, farbe));
            }
        }
    }
    return out;
}

// n + 1 parallel lines, each one pixel higher than the last, form a strip n + 1 pixels thick that
// can slope between two boxes.
std::vector<Malschritt> band(double x1d, double y1d, double x2d, double y2d, int n, uint32_t farbe) {
    const int x1 = sankeyPixel(x1d), y1 = sankeyPixel(y1d), x2 = sankeyPixel(x2d), y2 = sankeyPixel(y2d);
    std::vector<Malschritt> out;
    for (int i = 0; i <= n; ++i) out.push_back(linie(x1, y1 - i, x2, y2 - i, farbe));
    return out;
}

// Draws a pie slice of radius breite + radius in the band colour, then clears a white disc of
// radius radius - 1 over its centre. What remains is a ring about breite + 1 pixels wide. The disc
// must come after the pie.
std::vector<Malschritt> bogen(double cx, double cy, double winkel1, double winkel2, double breite, double radius,
                              uint32_t farbe) {
    Malschritt torte;
    torte.art = Malschritt::Torte;
    torte.x1 = sankeyPixel(cx);
    torte.y1 = sankeyPixel(cy);
    torte.radius = sankeyPixel(breite + radius);
    // Degrees are turned into radians here, with the single-precision pi.
    torte.start = winkel1 * kPiSingle / 180;
    torte.ende = winkel2 * kPiSingle / 180;
    torte.farbe = farbe;
    Malschritt scheibe;
    scheibe.art = Malschritt::Scheibe;
    scheibe.x1 = torte.x1;
    scheibe.y1 = torte.y1;
    scheibe.radius = sankeyPixel(radius - 1);
    scheibe.farbe = kSankeyWeiss;
    return {torte, scheibe};
}

// Boxes, bends and bands take the picture's colour bandfarbe, while lines and arrowheads carry
// their own. Texts yield no primitive here.
std::vector<Malschritt> malschritte(const SankeySchritt& s, uint32_t bandfarbe) {
    struct Besucher {
        uint32_t farbe;
        std::vector<Malschritt> operator()(const SKasten& k) const {
            Malschritt m;
            m.art = Malschritt::Kasten;
            m.x1 = sankeyPixel(k.x1);
            m.y1 = sankeyPixel(k.y1);
            m.x2 = sankeyPixel(k.x2);
            m.y2 = sankeyPixel(k.y2);
            m.farbe = farbe;
            return {m};
        }
        std::vector<Malschritt> operator()(const SLinie& l) const { return {linie(l.x1, l.y1, l.x2, l.y2, l.farbe)}; }
        std::vector<Malschritt> operator()(const SPfeilspitze& p) const {
            return pfeilspitze(p.x1, p.y1, p.x2, p.y2, p.farbe);
        }
        std::vector<Malschritt> operator()(const SBogen& b) const {
            return bogen(b.cx, b.cy, b.winkel1, b.winkel2, b.breite, b.radius, farbe);
        }
        std::vector<Malschritt> operator()(const SBand& b) const { return band(b.x1, b.y1, b.x2, b.y2, b.n, farbe); }
        std::vector<Malschritt> operator()(const SText&) const { return {}; }
    };
    return std::visit(Besucher{bandfarbe}, s);
}

// Value per pixel when wert has to fit into sh - 50 - rand pixels: wert 150, rand 20 and sh 270
// give 150 / 200 = 0.75.
double Massstab(double wert, double rand, int sh) { return wert / (sh - 50 - rand); }

SStufe sStufe(int w) {
    SStufe st;
    // Radius of the two arcs of an S-step that shifts a band of width w by 10 pixels over 30
    // pixels. For w = 10, r = (1000 - 200) / 40 = 20. From w = 50 on, r drops to 0 or below, and
    // callers then draw a straight band.
    st.r = roundHalfEven32((30.0 * 30 + 10.0 * 10 - 2.0 * 10 * w) / (4.0 * 10));
    // Sweep of each arc in degrees: w = 10 and r = 20 give 90 - atan(40 / 30) ≈ 36.9.
    st.winkel = 90 - std::atan((2.0 * st.r + w - 10) / 30) * 180 / 3.1416;
    return st;
}

// --- Heating ---

SankeyHeizenMasse sankeyHeizenMasse(const Model& m, int h, int sh) {
    SankeyHeizenMasse g;
    // Each sum is taken in double and brought back through sng. P is the primary energy of the
    // carrier plus that of electricity.
    g.P = sng(static_cast<double>(m.q_PE_E) + m.q_PE_Strom);
    g.E = sng(static_cast<double>(m.q_HE_E) + m.q_HE_Strom);
    // A positive dE is the loss of the heating system and a negative one is gain from the
    // environment. Likewise a positive dP is the conversion loss and a negative one the renewable
    // share; the text branches below follow these signs.
    g.dE = sng(static_cast<double>(g.E) - m.qh_s);
    g.dP = sng(static_cast<double>(g.P) - m.q_HE_E - m.q_HE_Strom);
    const double dE = g.dE, dP = g.dP, qh = m.qh_s, qi = m.qis, qs = m.qsols;

    // Four candidate heights, one per possible stacking of the columns for this sign of dE. The
    // scale is the largest of their Massstab values, so the tallest stack fits into sh - 70
    // pixels.
    double kandidaten[4];
    if (dE < 0) {
        kandidaten[0] = qs + qh + qi;
        kandidaten[1] = 2 * dP + qh + qi;
        kandidaten[2] = 2 * dP + qh + std::abs(dE);
        kandidaten[3] = qs + qh + std::abs(dE);
    } else {
        kandidaten[0] = qs + qh + 2 * dE;
        kandidaten[1] = 2 * dP + qh + 2 * dE;
        kandidaten[2] = 2 * dP + qh + qi;
        kandidaten[3] = qs + qh + qi;
    }
    // For example, with sh = 270 and candidates 120, 200, 80 and 150, s = 200 / 200 = 1 kWh/(m² a)
    // per pixel.
    double s = Massstab(kandidaten[0], 20, sh);
    double groesster = kandidaten[0];
    for (int i = 1; i < 4; ++i) {
        const double k = Massstab(kandidaten[i], 20, sh);
        if (k > s) s = k;
        groesster = std::max(groesster, kandidaten[i]);
    }
    // A house without demand and without gains holds only the demand's floor of 1e-10 and the
    // energy formed from it: scaled to the height, these traces would fill the picture with
    // bands. Flows of no measurable size draw at the scale of 1, as a diagram of nothing does.
    if (!(s > 0) || groesster < kKeinMessbarerFluss) s = 1;
    // A renewable share comes down at x = 70 - its width and bends in around x = 80. Where
    // the scale of the height would start it left of the picture, the scale is widened until
    // the share is no wider than 65 pixels (64 from the scale, one more from the rounding
    // toward minus infinity): it keeps the margin of the primary energy's tail at x = 5,
    // however large the share. A share the scale of the height already draws inside the
    // picture keeps that scale, and so does every other band.
    if (dP < 0 && 70 + std::floor(dP / s) < 0) {
        // For example, dP = -320 raises s to at least 5, so floor(-320 / 5) = -64 and the share
        // starts at x = 6.
        const double k = std::abs(dP) / 64;
        if (k > s) s = k;
    }
    g.s = s;

    // Widths are floored, so a negative width grows by up to a pixel in size: -0.3 becomes -1.
    g.wP = ganz16(g.P / s);
    g.wU = ganz16(dP / s);
    g.wE = ganz16(g.E / s);
    g.wV = ganz16(dE / s);
    g.wH = ganz16(qh / s);
    g.wI = ganz16(qi / s);
    g.wS = ganz16(qs / s);
    g.wL = ganz16(m.qinfs / s);
    g.wT = ganz16(m.qtrs / s);

    // B is the room kept below y0 for the loss or gain branch and the internal gains. wV = 20 and
    // wI = 30 give B = 55; wV = -20 and wI = 30 give 20 + 30 + 35 = 85.
    const int wV = g.wV, wI = g.wI;
    if (wV >= 0)
        g.B = 2 * wV >= wI ? wV + 35 : wI - wV + 35;
    else
        g.B = std::abs(wV) >= wI ? 2 * std::abs(wV) + 35 : std::abs(wV) + wI + 35;
    // y0 is the bottom of the primary and end energy boxes. Subtracting a width moves up the
    // screen, so y1 is the top of the end energy and y3 the top of the heat demand.
    g.y0 = h - g.B;
    g.y1 = g.y0 - g.wE;
    g.y2 = g.y0 - g.wV;
    g.y3 = g.y2 - g.wH;
    g.y4 = g.y2 + g.wI;
    g.y5 = g.y4 - g.wT;
    // The loss label sits under the end energy; the gain label sits under the band that the gains
    // join.
    g.yA = wV >= 0 ? g.y0 : g.y2;
    return g;
}

SankeyBild sankeyHeizen(const Model& m, int h, int sh) {
    const SankeyHeizenMasse g = sankeyHeizenMasse(m, h, sh);
    SankeyBild bild;
    bild.farbe = kSankeyHeizenFarbe;
    const uint32_t F = bild.farbe, W = kSankeyWeiss;
    auto& z = bild.schritte;
    const int wP = g.wP, wU = g.wU, wE = g.wE, wV = g.wV, wH = g.wH, wI = g.wI, wS = g.wS, wL = g.wL, wT = g.wT;
    const int y0 = g.y0, y1 = g.y1, y2 = g.y2, y3 = g.y3, y4 = g.y4, y5 = g.y5;

    // Bends first: each wipes a white disc around its centre.
    if (wU >= 0)
        z.push_back(SBogen{80, double(y1 - wU - 10), 270, 360, double(wU), 10});
    else
        z.push_back(SBogen{80, double(y1 - 10), 180, 270, double(std::abs(wU)), 10});
    // A zero width draws no bend at all.
    if (wV > 0)
        z.push_back(SBogen{120, double(y0 + 10), 360, 90, double(wV), 10});
    else if (wV < 0)
        z.push_back(SBogen{120, double(y2 + 10), 90, 180, double(std::abs(wV)), 10});

    // The internal gains join through an S-step of two bends, or through a straight band when the
    // band is too wide for any arc.
    if (wI > 0) {
        const SStufe st = sStufe(wI);
        if (st.r > 0) {
            z.push_back(SBogen{230, double(y4 + st.r), 90, 90 + st.winkel, double(wI), double(st.r)});
            z.push_back(SBogen{200, double(y4 + st.r - (2 * st.r + wI - 10)), 270, 270 + st.winkel, double(wI),
                               double(st.r)});
        } else {
            z.push_back(SBand{200, double(y4 + 10), 230, double(y4), wI});
        }
    }
    if (wS > 0) {
        const SStufe st = sStufe(wS);
        if (st.r > 0) {
            z.push_back(SBogen{230, double(y3 - wS - st.r), 270 - st.winkel, 270, double(wS), double(st.r)});
            z.push_back(SBogen{200, double(y3 - wS - st.r + (2 * st.r + wS - 10)), 90 - st.winkel, 90, double(wS),
                               double(st.r)});
        } else {
            z.push_back(SBand{200, double(y3 - 10), 230, double(y3), wS});
        }
    }
    if (wL > 0) {
        const SStufe st = sStufe(wL);
        if (st.r > 0) {
            z.push_back(SBogen{280, double(y5 - wL - st.r), 270, 270 + st.winkel, double(wL), double(st.r)});
            z.push_back(SBogen{310, double(y5 - wL - st.r + (2 * st.r + wL - 10)), 90, 90 + st.winkel, double(wL),
                               double(st.r)});
        } else {
            z.push_back(SBand{280, double(y5), 310, double(y5 - 10), wL});
        }
    }

    // Primary energy with the notched tail.
    z.push_back(SKasten{5, double(y0), 80, double(y0 - wP + 1)});
    // A white wedge on the box's left edge cuts the notched tail.
    z.push_back(SPfeilspitze{5, double(y0), 5, double(y0 - wP + 1), W});
    // Conversion losses up to an arrow, or the renewable share coming down.
    if (wU >= 0) {
        // The fourth value is an absolute y, not a width: the box reaches up to wU / 2 + 25, where
        // the arrowhead, about wU / 2 tall, ends 25 pixels below the top.
        z.push_back(SKasten{90, double(y1 - wU - 10), double(90 + wU), wU / 2.0 + 25});
        const double ya = std::floor(wU / 2.0 + 25);
        z.push_back(SPfeilspitze{double(90 + wU), ya, 90, ya, F});
    } else {
        // Here wU is negative, so the box spans from 70 + wU to 70 and reaches up to y = 25.
        z.push_back(SKasten{double(70 + wU), double(y1 - 10), 70, 25});
        z.push_back(SPfeilspitze{double(70 + wU), 25, 70, 25, W});
    }
    z.push_back(SKasten{80, double(y0), 120, double(y0 - wE + 1)});
    // Losses of the heating system down to an arrow, or gains from the environment coming up.
    if (wV > 0) {
        // The arrowhead's tip is kept 25 pixels above the bottom by stopping its base half a width
        // earlier.
        const double ya = sh - 25 - std::floor(wV / 2.0);
        z.push_back(SKasten{130, double(y0 + 10), double(130 + wV), ya});
        z.push_back(SPfeilspitze{130, ya, double(130 + wV), ya, F});
    } else if (wV < 0) {
        z.push_back(SKasten{110, double(y2 + 10), double(110 - std::abs(wV)), double(sh - 25)});
        z.push_back(SPfeilspitze{110, double(sh - 25), double(110 - std::abs(wV)), double(sh - 25), W});
    }
    // The heat demand box runs from x 120 to the merge at 230.
    z.push_back(SKasten{120, double(y2), 230, double(y0 - wE + 1)});
    if (wI > 0) {
        z.push_back(SKasten{180, double(y4 + 10), 200, double(y4 - wI + 10)});
        z.push_back(SPfeilspitze{180, double(y4 + 10), 180, double(y4 - wI + 10), W});
    }
    if (wS > 0) {
        z.push_back(SKasten{150, double(y3 - 10), 200, double(y3 - wS - 10)});
        z.push_back(SPfeilspitze{150, double(y3 - 10), 150, double(y3 - wS - 10), W});
    }
    z.push_back(SKasten{230, double(y4), 280, double(y3 - wS)});
    if (wL > 0) {
        // The base is set so that the arrowhead, wL / 2 long, ends at x = 350.
        const double x = 350 - wL / 2.0;
        z.push_back(SKasten{310, double(y5 - 10), x, double(y5 - wL - 10)});
        z.push_back(SPfeilspitze{x, double(y5 - 10), x, double(y5 - wL - 10), F});
    }
    z.push_back(SKasten{280, double(y4), 310, double(y4 - wT)});

    // The transmission losses split into floor, door, walls, windows and roof.
    const double T = m.Qtr_Jahr;
    // Without transmission losses there is no split to draw, and the division by T is avoided.
    if (T > 0) {
        const double boden = m.Qtr_boden, tuer = m.Qtr_tuer, wand = m.Qtr_wand, fenster = m.Qtr_fenster;
        // Cumulative boundaries counted upward from y4. For example, wT = 100, T = 1000 and floor
        // share 200 give yB = floor(y4 - 20).
        const int yB = ganz(y4 - wT * boden / T);
        int yD = ganz(y4 - wT * (tuer + boden) / T);
        // A door share that would round to one pixel or none is given two, so it stays visible
        // between its white dividers.
        if (std::abs(yD - yB) <= 1 && tuer > 0) yD = yB - 2;
        const int yW = ganz(y4 - wT * (tuer + boden + wand) / T);
        const int yF = ganz(y4 - wT * (tuer + boden + wand + fenster) / T);
        struct Teil {
            double q;
            int unten, oben;
        };
        // Each part's box stays one pixel inside its boundaries; the white line at each boundary
        // separates the parts.
        const Teil teile[] = {{boden, y4, yB + 1},
                              {tuer, yB - 1, yD + 1},
                              {wand, yD - 1, yW + 1},
                              {fenster, yW - 1, yF + 1},
                              {double(m.Qtr_dach), yF - 1, y4 - wT}};
        for (const Teil& t : teile)
            if (t.q > 0) z.push_back(SKasten{310, double(t.unten), 350 - wT * t.q / T / 2, double(t.oben)});
        for (const Teil& t : teile)
            if (t.q > 0) {
                const double x = 350 - wT * t.q / T / 2;
                z.push_back(SPfeilspitze{x, double(t.unten), x, double(t.oben), F});
            }
        for (int y : {yB, yD, yW, yF}) z.push_back(SLinie{310, double(y), 350, double(y), W});
    }

    // Texts.
    const Texte t{m.Sprache == "e"};
    const char d = m.Dezimalzeichen;
    auto text = [&](double x, double y, std::string s, SText::Ausrichtung a) {
        z.push_back(SText{x, y, std::move(s), a});
    };
    text(2, y0 - wP - 24, t("Primärenergiebedarf", "primary energy demand"), SText::Links);
    text(2, y0 - wP - 12, wertzeile(g.P, d), SText::Links);
    // The label's centre never moves right of x = 90.
    const double xU = std::min(wU > 0 ? 90 + wU / 2.0 : 70 + wU / 2.0, 90.0);
    const double betragDP = std::abs(static_cast<double>(g.dP));
    if (wU > 0) {
        z.push_back(SText{xU, 0, t("Umwandlungs- und Transport-", "losses for transformation"), SText::Mitte, true});
        z.push_back(SText{xU, 12, t("verluste ", "and transport ") + wertzeile(betragDP, d), SText::Mitte, true});
    } else {
        z.push_back(SText{xU, 0, t("Erneuerbare Energien", "renewable energies"), SText::Mitte, true});
        // The German value line gets a leading blank; the English one does not.
        z.push_back(SText{xU, 12, t(" ", "") + wertzeile(betragDP, d), SText::Mitte, true});
    }
    text(215, 0, t("nutzbare solare Gewinne", "usable solar gains"), SText::Mitte);
    text(215, 12, wertzeile(m.qsols, d), SText::Mitte);
    text(415, 0, t("Lüftungsverluste", "ventilation losses"), SText::Rechts);
    text(415, 12, wertzeile(m.qinfs, d), SText::Rechts);
    if (wV >= 0) {
        text(123, g.yA + 5, t("Verluste Heizungssystem", "losses of the heating"), SText::Rechts);
        text(123, g.yA + 17, wertzeile(g.dE, d), SText::Rechts);
    } else {
        text(103, g.yA + 5, t("Gewinne aus der Umwelt", "gains from environment"), SText::Rechts);
        text(103, g.yA + 17, wertzeile(std::abs(static_cast<double>(g.dE)), d), SText::Rechts);
    }
    text(200, h - 25, t("nutzbare interne Gewinne", "usable internal gains"), SText::Mitte);
    text(200, h - 13, wertzeile(m.qis, d), SText::Mitte);
    text(415, h - 25, t("Transmissionsverluste", "transmission losses"), SText::Rechts);
    text(415, h - 13, wertzeile(m.qtrs, d), SText::Rechts);
    text(175, y2 - wH / 2.0 - 12, t("Heizwärmebedarf", "heat energy demand"), SText::Mitte);
    text(175, y2 - wH / 2.0, wertzeile(m.qh_s, d), SText::Mitte);

    if (T > 0) {
        const struct {
            float q;
            const char *de, *en;
        } liste[] = {{m.Qtr_dach, "Dach (", "roof ("},
                     {m.Qtr_fenster, "Fenster (", "windows ("},
                     {m.Qtr_wand, "Wände (", "walls ("},
                     {m.Qtr_tuer, "Tür (", "door ("},
                     {m.Qtr_boden, "Boden (", "ground ("}};
        bool erste = true;
        // The share list starts 30 pixels above the middle of the transmission band, and never
        // lower than y = 136.
        const double yListe = std::min(y4 - wT / 2.0, 166.0) - 30;
        for (const auto& e : liste) {
            // Zero, negative and NaN shares are left out; every entry after the first printed one
            // is marked as a follow-on line.
            if (!(e.q > 0)) continue;
            // For example, a 250 share of T = 1000 prints as "Dach (25 %)".
            SText zeile{356, yListe, t(e.de, e.en) + formatPattern(100.0 * e.q / T, "0", d) + " %)", SText::Links};
            zeile.folgezeile = !erste;
            erste = false;
            z.push_back(std::move(zeile));
        }
    }
    return bild;
}

// --- Cooling ---

SankeyKuehlenMasse sankeyKuehlenMasse(const Model& m, int shk) {
    SankeyKuehlenMasse k;
    float tr = 0, inf = 0, sol = 0, in = 0;
    // The twelve months are summed in single precision, step by step, like the rest of the float
    // figures.
    for (int mon = 1; mon <= 12; ++mon) {
        const Monatswerte& mw = m.Monate(mon);
        tr = sng(static_cast<double>(tr) + mw.Qk_tr);
        inf = sng(static_cast<double>(inf) + mw.Qk_inf);
        sol = sng(static_cast<double>(sol) + mw.Qk_sol);
        in = sng(static_cast<double>(in) + mw.Qk_int);
    }
    const double an = m.A_N;
    // Without a positive floor area the per-area figures keep the values the struct starts with.
    if (an > 0) {
        k.q_tr = sng(tr / an);
        k.q_inf = sng(inf / an);
        k.q_sol = sng(sol / an);
        k.q_int = sng(in / an);
    }
    k.qk = sng(static_cast<double>(k.q_int) + k.q_sol + k.q_tr + k.q_inf);
    k.e = Kuehl_Endenergie(m, k.qk);
    k.p = Kuehl_Primaerenergie(k.e);
    k.v = sng(static_cast<double>(k.p) - k.e);
    // Without a positive cooling demand, nothing is scaled; sankeyKuehlen then prints only a note.
    if (!(k.qk > 0)) return k;

    const double eff = m.Klimaeffizienz;
    // Pixels per kWh/(m² a), chosen so that demand plus end energy fill shk - 90. For example, shk
    // = 300, qk = 30 and e = 12 give f = 210 / 42 = 5.
    k.f = (shk - 40 - 50) / (static_cast<double>(k.qk) + k.e);
    k.wTr = ganz(k.q_tr * k.f);
    k.wInf = ganz(k.q_inf * k.f);
    k.wSol = ganz(k.q_sol * k.f);
    k.wInt = ganz(k.q_int * k.f);
    auto summen = [&] {
        k.wK = k.wInt + k.wSol + k.wTr + k.wInf;
        // A project file may hold no efficiency; the unit then draws no electricity.
        k.wE = eff > 0 ? ganz(k.wK / eff) : 0;
        // The primary energy band is drawn at three times the end energy, so wV comes to about
        // twice wE.
        k.wP = eff > 0 ? ganz(k.wK / eff * 3) : 0;
        k.wV = k.wP - k.wE;
    };
    summen();
    k.y0 = 30;
    // The loss band spans x 70 to 70 + wV. If it would pass x = 150, the four gains are scaled by
    // 80 / wV and the sums are recomputed. wV = 120, for example, scales them by 2/3.
    if (70 + k.wV > 150) {
        const double wV = k.wV;
        k.wTr = ganz(k.wTr * 80 / wV);
        k.wInf = ganz(k.wInf * 80 / wV);
        k.wSol = ganz(k.wSol * 80 / wV);
        k.wInt = ganz(k.wInt * 80 / wV);
        summen();
        // After shrinking, the column is pushed down so that it ends 60 pixels above the bottom.
        k.y0 = shk - k.wK - k.wE - 60;
        k.verkleinert = true;
    }
    return k;
}

SankeyBild sankeyKuehlen(const Model& m, int shk, int breite) {
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(m, shk);
    SankeyBild bild;
    bild.farbe = kSankeyKuehlenFarbe;
    const uint32_t F = bild.farbe, W = kSankeyWeiss;
    auto& z = bild.schritte;
    const Texte t{m.Sprache == "e"};
    if (!(k.qk > 0)) {
        z.push_back(SText{breite / 2.0, shk / 2.0 - 6,
                          t("Kein Kühlbedarf vorhanden.", "The building has no cooling demand."), SText::Mitte});
        return bild;
    }
    const double y0 = k.y0;
    const int wTr = k.wTr, wInf = k.wInf, wSol = k.wSol, wInt = k.wInt, wK = k.wK, wE = k.wE, wV = k.wV;

    // The four surplus gains, each with its notched tail and its step towards the merge.
    z.push_back(SKasten{160, y0, 200, y0 + wTr});
    z.push_back(SPfeilspitze{160, y0 + wTr, 160, y0, W});
    z.push_back(SBand{200, y0 + wTr, 230, y0 + wTr + 15, wTr});
    z.push_back(SKasten{160, y0 + 10 + wTr, 200, y0 + 10 + wTr + wInf});
    z.push_back(SPfeilspitze{160, y0 + 10 + wTr + wInf, 160, y0 + 10 + wTr, W});
    z.push_back(SBand{200, y0 + wTr + wInf + 10, 230, y0 + wTr + wInf + 15, wInf});
    z.push_back(SKasten{160, y0 + 20 + wTr + wInf, 200, y0 + 20 + wTr + wInf + wSol});
    z.push_back(SPfeilspitze{160, y0 + 20 + wTr + wInf + wSol, 160, y0 + 20 + wTr + wInf, W});
    z.push_back(SBand{200, y0 + wTr + wInf + wSol + 20, 230, y0 + wTr + wInf + wSol + 15, wSol});
    z.push_back(SKasten{160, y0 + 30 + wTr + wInf + wSol, 200, y0 + 30 + wTr + wInf + wSol + wInt});
    z.push_back(SPfeilspitze{160, y0 + 30 + wTr + wInf + wSol + wInt, 160, y0 + 30 + wTr + wInf + wSol, W});
    z.push_back(SBand{200, y0 + wK + 30, 230, y0 + wK + 15, wInt});
    // Cooling demand; the end energy rising to join it.
    z.push_back(SKasten{230, y0 + 15, 280, y0 + 15 + wK});
    // The end energy box sits 25 pixels below the demand box, and its band rises those 25 pixels
    // to join underneath.
    z.push_back(SKasten{60, y0 + wK + 40, 235, y0 + wK + 40 + wE});
    z.push_back(SBand{235, y0 + wK + 40 + wE, 265, y0 + wK + 15 + wE, wE});
    // Conversion losses leaving the primary energy upwards.
    z.push_back(SBogen{60, y0 + wK - wV + 30, 270, 360, double(wV), 10});
    z.push_back(SKasten{70, 25 + wV / 2.0, double(70 + wV), y0 + wK - wV + 30});
    z.push_back(SPfeilspitze{double(70 + wV), 25 + wV / 2.0, 70, 25 + wV / 2.0, F});
    z.push_back(SKasten{5, y0 + wK - wV + 40, 60, y0 + wK + 40 + wE});
    z.push_back(SPfeilspitze{5, y0 + wK + 40 + wE, 5, y0 + wK + 40 - wV, W});
    // The rejected heat splits into the heat removed and the waste heat of the unit.
    z.push_back(SKasten{265, y0 + 15, 310, y0 + 15 + wK + wE});
    z.push_back(SBand{310, y0 + wK + 15, 340, y0 + wK + 10, wK});
    z.push_back(SKasten{340, y0 + 10, 410 - wK / 2.0, y0 + wK + 10});
    z.push_back(SPfeilspitze{410 - wK / 2.0, y0 + wK + 10, 410 - wK / 2.0, y0 + 10, F});
    z.push_back(SBand{310, y0 + wK + wE + 15, 340, y0 + wK + wE + 25, wE});
    z.push_back(SKasten{340, y0 + wK + wE + 25, 410 - wE / 2.0, y0 + wK + 25});
    z.push_back(SPfeilspitze{410 - wE / 2.0, y0 + wK + wE + 25, 410 - wE / 2.0, y0 + wK + 25, F});

    // Texts, with the exact annual values.
    const char d = m.Dezimalzeichen;
    auto text = [&](double x, double y, std::string s, SText::Ausrichtung a) {
        z.push_back(SText{x, y, std::move(s), a});
    };
    text(2, y0 + wK - wV + 16, t("Primärenergiebedarf", "primary energy demand"), SText::Links);
    text(2, y0 + wK - wV + 28, wertzeile(k.p, d), SText::Links);
    // As in the heating picture, the loss label is centred over its band but no further right than
    // x = 90.
    const double xU = std::min(70 + wV / 2.0, 90.0);
    text(xU, 0, t("Umwandlungs- und Transport-", "losses for transformation"), SText::Mitte);
    text(xU, 12, t("verluste ", "and transport ") + wertzeile(k.v, d), SText::Mitte);
    text(150, y0 + wK + 40 + wE / 2.0 - 12, t("End-Kühlenergiebedarf", "end energy demand for cooling"), SText::Mitte);
    text(150, y0 + wK + 40 + wE / 2.0, wertzeile(k.e, d), SText::Mitte);
    text(415, 0, t("Aus dem Gebäude abgeführte Wärme", "Heat removed from the building"), SText::Rechts);
    text(415, 12, t("(= Kühlbedarf)", "(= cooling demand)"), SText::Rechts);
    text(415, 24, wertzeile(k.qk, d), SText::Rechts);
    text(415, y0 + wK + wE + 31, t("Abwärme Kühlgerät", "Waste heat from cooling system"), SText::Rechts);
    text(415, y0 + wK + wE + 43, wertzeile(k.e, d), SText::Rechts);
    // yM is the middle of the four-gain column, gaps included; the five list lines are placed
    // around it.
    const double yM = y0 + (wK + 30) / 2.0;
    text(190, yM - 30, t("Überschüssige", "Surplus"), SText::Links);
    text(190, yM - 18, t(" - Transmissionsgewinne: ", " - transmission gains: ") + wertzeile(k.q_tr, d), SText::Links);
    text(190, yM - 6, t(" - Lüftungsgewinne: ", " - ventilation gains: ") + wertzeile(k.q_inf, d), SText::Links);
    text(190, yM + 6, t(" - solare Gewinne: ", " - solar gains: ") + wertzeile(k.q_sol, d), SText::Links);
    text(190, yM + 18, t(" - interne Gewinne: ", " - internal gains: ") + wertzeile(k.q_int, d), SText::Links);
    return bild;
}

}  // namespace kelo
