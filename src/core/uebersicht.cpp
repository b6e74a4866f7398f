/*
 * Prepares the numbers the overview window draws from the model's stored results. These are the
 * heating and cooling balance per m² for each month and for the year, with an axis step from a
 * step table; the three hour counts per month or year; unit texts in German or English; the
 * geometry of a month's temperature diagram; and the layout of the enlarged view. The temperature
 * diagram is built as a chain. max_suchen and min_suchen give the extremes, temperaturachse the
 * rounded axis and temperaturRahmen the pixel frame. kurve, tagX and temperaturY then work in that
 * frame.
 */
#include "core/uebersicht.h"

#include <cmath>

#include "core/numbers.h"

namespace kelo {

// In every pair the second number is a fifth of the first; the table goes to schrittOffen together
// with the chart's maximum to set the axis step.
const Schritttabelle kSchrittMonatsbilanz{
    500, {{500, 100}, {250, 50}, {100, 20}, {75, 15}, {50, 10}, {25, 5}, {10, 2}, {5, 1}}};
const Schritttabelle kSchrittJahrbilanz{
    2500,
    {{2500, 500}, {1000, 200}, {750, 150}, {500, 100}, {250, 50}, {100, 20}, {75, 15}, {50, 10}, {25, 5},
     {10, 2}, {5, 1}}};

Monatsbilanz monatsbilanz(const Model& m) {
    Monatsbilanz b;
    const double an = m.A_N;
    for (int i = 1; i <= 12; ++i) {
        const Monatswerte& mo = m.Monate(i);
        b.heiz[i] = mo.Qh / an;
        b.kuehl[i] = mo.Qk / an;
        // A month without demand gets no bar, and its value of 0 still enters the maximum.
        b.heizBalken[i] = mo.Qh > 0;
        b.kuehlBalken[i] = mo.Qk > 0;
        // The maximum compares the values rounded to Single, while heiz and kuehl keep double
        // precision.
        for (double v : {b.heiz[i], b.kuehl[i]}) {
            const double s = sng(v);
            if (s > b.maximum) b.maximum = s;
        }
    }
    b.schritt = schrittOffen(kSchrittMonatsbilanz, b.maximum);
    return b;
}

double Qk_Jahr(const Model& m) {
    double s = 0;
    for (int i = 1; i <= 12; ++i) s += m.Monate(i).Qk;
    return s;
}

Jahrbilanz jahrbilanz(const Model& m) {
    Jahrbilanz j;
    // The heating year is taken as stored in qh_s with no division, while cooling is summed in
    // double and divided by A_N.
    j.heiz = m.qh_s;
    j.kuehl = Qk_Jahr(m) / m.A_N;
    j.maximum = j.kuehl;
    if (j.heiz > j.maximum) j.maximum = j.heiz;
    j.schritt = schrittOffen(kSchrittJahrbilanz, j.maximum);
    return j;
}

namespace {
// Any language but "d" and "e" gets an empty text.
std::string nachSprache(const std::string& sprache, const char* d, const char* e) {
    if (sprache == "d") return d;
    if (sprache == "e") return e;
    return {};
}
}  // namespace

std::string einheitMonatsbilanz(const std::string& sprache) {
    return nachSprache(sprache, "kWh/(m² Monat)", "kWh/(m² month)");
}

Stunden stundenMonat(const Model& m, int monat) {
    const Monatswerte& mo = m.Monate(monat);
    return {mo.Std_heiz, mo.Std_null, mo.Std_ueber};
}

Stunden stundenJahr(const Model& m) {
    Stunden s;
    for (int i = 1; i <= 12; ++i) {
        const Monatswerte& mo = m.Monate(i);
        s.heiz = static_cast<int16_t>(s.heiz + mo.Std_heiz);
        s.null = static_cast<int16_t>(s.null + mo.Std_null);
        s.ueber = static_cast<int16_t>(s.ueber + mo.Std_ueber);
    }
    return s;
}

std::string einheitStundenMonat(const std::string& sprache) { return nachSprache(sprache, "Std./Monat", "h/month"); }
std::string textJahressumme(const std::string& sprache) { return nachSprache(sprache, "Jahressumme", "annual sum"); }
std::string einheitStundenJahr(const std::string& sprache) { return nachSprache(sprache, "Std.", "h"); }

// --- The temperature diagram ---

float max_suchen(const Model& m, int monat) {
    // Starting at 1 keeps the maximum at least 1, and min_suchen starts at 0 so the minimum stays
    // at most 0. The axis therefore always spans zero. Both outdoor air and free-running room
    // temperature of every hour count.
    float t = 1;
    for (int d = 1; d <= m.Monate(monat).Tage; ++d)
        for (int h = 1; h <= 24; ++h) {
            if (m.Wetter(monat, d, h).Ta > t) t = m.Wetter(monat, d, h).Ta;
            if (m.T_frei(monat, d, h) > t) t = m.T_frei(monat, d, h);
        }
    return t;
}

float min_suchen(const Model& m, int monat) {
    float t = 0;
    for (int d = 1; d <= m.Monate(monat).Tage; ++d)
        for (int h = 1; h <= 24; ++h) {
            if (m.Wetter(monat, d, h).Ta < t) t = m.Wetter(monat, d, h).Ta;
            if (m.T_frei(monat, d, h) < t) t = m.T_frei(monat, d, h);
        }
    return t;
}

double temperaturSchritt(double bereich) {
    double s = 1;
    // Smaller k run later and overwrite, so the last condition met wins. A range of 37 reaches 10
    // at k = 2, then k = 1 sets 5 because 37 < 50. A range of 12 becomes 2, and below 10 the step
    // is 1.
    for (int k = 6; k >= 1; --k) {
        const double p = std::pow(10.0, k), q = std::pow(10.0, k - 1);
        if (bereich < 5 * p) s = 5 * q;
        if (bereich < 2 * p) s = 2 * q;
        if (bereich < p) s = q;
    }
    // Past the table's top row the step goes on along 1, 2, 5 x 10^k, so that the axis keeps
    // to about a dozen steps however far the temperatures run away.
    constexpr double kObersterSchritt = 5e5;
    if (bereich >= 10 * kObersterSchritt) s = schrittFortsetzen(kObersterSchritt, bereich, 10);
    return s;
}

Temperaturachse temperaturachse(double tmax, double tmin) {
    Temperaturachse a;
    a.tmax = tmax;
    a.tmin = tmin;
    // The extremes are single-precision values; their difference is not stored and so keeps
    // double precision (a range just below ten steps must not round up onto the bound).
    a.s = temperaturSchritt(tmax - tmin);
    // Rounding after adding or subtracting one step leaves room around the extremes. For tmax 32.4
    // and tmin -5.2, the range 37.6 gives step 5, yMax = 5 × round(7.48) = 35 and yMin = 5 ×
    // round(-2.04) = -10. A minimum of exactly 0 keeps the axis at 0.
    a.yMax = a.s * roundHalfEven32(tmax / a.s + 1);
    a.yMin = tmin == 0 ? 0 : a.s * roundHalfEven32(tmin / a.s - 1);
    return a;
}

TemperaturRahmen temperaturRahmen(int W, int H, const Temperaturachse& a) {
    TemperaturRahmen r;
    r.xR = W - 10;
    r.yU = H - 20;
    r.achse = a;
    // Each day gets a 31st of the width whatever the month's length; sy is pixels per degree.
    r.sx = (r.xR - r.xL) / 31;
    r.sy = (r.yU - r.yO) / (a.yMax - a.yMin);
    r.x0 = roundHalfEven32(r.xL);
    // y0 is the pixel row of 0 °C, lying yMin·sy above the lower edge when yMin is negative.
    // schrittUnten and schrittOben count the steps from there: -2 and 7 in the example above.
    r.y0 = roundHalfEven32(r.yU + a.yMin * r.sy);
    r.schrittUnten = roundHalfEven32(a.yMin / a.s);
    r.schrittOben = roundHalfEven32(a.yMax / a.s);
    return r;
}

// Screen rows grow downward, so Y_ subtracts the value.
int16_t X_(double x0, double xA, double xs) { return roundHalfEven16(x0 + xA * xs); }
int16_t Y_(double y0, double yA, double ys) { return roundHalfEven16(y0 - yA * ys); }

std::vector<Punkt> kurve(const Model& m, int monat, bool raum, const TemperaturRahmen& r) {
    // raum chooses the free-running room temperature over the outdoor air.
    auto T = [&](int d, int h) -> double { return raum ? m.T_frei(monat, d, h) : m.Wetter(monat, d, h).Ta; };
    std::vector<Punkt> p;
    const int tage = m.Monate(monat).Tage;
    p.reserve(1 + 24 * tage);
    p.push_back({X_(r.x0, 1.0 / 24, r.sx), Y_(r.y0, T(1, 1), r.sy)});
    int n = 1;
    for (int d = 1; d <= tage; ++d)
        for (int h = 1; h <= 24; ++h, ++n) p.push_back({X_(r.x0, n / 24.0, r.sx), Y_(r.y0, T(d, h), r.sy)});
    return p;
}

double tagX(const TemperaturRahmen& r, int i) { return r.x0 + i * (r.xR - r.xL) / 31; }
double tagLabelMitte(const TemperaturRahmen& r, int i) { return r.x0 + (i - 0.5) * (r.xR - r.xL) / 31; }
// With an inner width above 600 pixels every day is labelled, otherwise only the odd days.
bool tagBeschriftet(int innenbreite, int i) { return innenbreite > 600 || i % 2 == 1; }

// i counts steps from the 0 °C row and is negative below it. temperaturLabel gives the value of
// step i, which is i·s rounded, e.g. -10 for i = -2 at step 5.
double temperaturY(const TemperaturRahmen& r, int i) {
    return r.y0 - i * (r.yU - r.yO) / (r.schrittOben - r.schrittUnten);
}
double temperaturLabel(const TemperaturRahmen& r, int i) {
    return roundHalfEven32(i * (r.achse.yMax - r.achse.yMin) / (r.schrittOben - r.schrittUnten));
}

// --- The enlarged view ---

ZoomLayout zoomLayout(int SW, int SH, int rand) {
    ZoomLayout z;
    z.bildBreite = SW - 16;
    z.bildHoehe = SH - 56;
    z.knopfOben = SH - 33;
    z.knopfLinks = SW - 144;
    const int pw = z.bildBreite - 2 * rand;
    for (int i = 1; i <= 12; ++i) {
        // Column edges split the inner width into twelfths, rounded through Single. The width adds
        // 1 so that each column reaches its neighbour's left edge: with pw = 1200, month 1 has
        // left 0 and width 101, and month 2 starts at 100.
        z.monatLinks[i] = roundHalfEven32(sng(sng((i - 1) * pw) / 12.0f));
        z.monatBreite[i] = roundHalfEven32(sng(sng(i * pw) / 12.0f)) - z.monatLinks[i] + 1;
    }
    return z;
}

}  // namespace kelo
