/*
 * Shared chart arithmetic: an axis step looked up by the largest value in a step table and
 * continued along 1-2-5 past the table's top row, bar frames built from fixed picture geometry,
 * pixel rounding, a tick-label font size shrunk to fit, and the drawing order of a stacked bar.
 * schrittOffen feeds the table lookup into schrittFortsetzen, and the functions share no state.
 */
#include "core/diagramm.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace kelo {

// Each row whose bound lies strictly above the maximum overwrites s, so the last match wins, which
// is the smallest such bound. With rows {1000→200, 500→100}, 600 and 500 give 200 and 499 gives
// 100.
double schrittAusTabelle(const Schritttabelle& t, double maximum) {
    double s = t.oben;
    for (const Schrittstufe& z : t.stufen)
        if (maximum < z.grenze) s = z.schritt;
    return s;
}

double schrittFortsetzen(double schritt, double maximum, int n) {
    if (!(schritt > 0) || !std::isfinite(maximum) || maximum < n * schritt) return schritt;
    double dekade = std::pow(10.0, std::floor(std::log10(schritt)));
    for (;;) {
        // Only a candidate strictly above the current step whose n steps pass the maximum ends the
        // search. From 2000 with maximum 50000 and n 5, 5000 reaches 25000 and 10000 reaches only
        // 50000, so 20000 comes back.
        for (double f : {1.0, 2.0, 5.0}) {
            const double s = f * dekade;
            if (s > schritt && maximum < n * s) return s;
        }
        dekade *= 10;
    }
}

double schrittOffen(const Schritttabelle& t, double maximum, int n) {
    return schrittFortsetzen(schrittAusTabelle(t, maximum), maximum, n);
}

int32_t pixel(double koordinate) { return roundHalfEven32(sng(koordinate)); }

namespace {
// The top of the axis lies one pixel above the n intervals and bars stand one pixel above the
// axis. rahmenMonat(5) gives yAchseOben 17, yBalken 116 and teilung 19.8; the other fields keep
// their defaults.
BalkenRahmen rahmen(double xEnde, double yAchse, double hoehe, int n) {
    BalkenRahmen r;
    r.xAchseEnde = xEnde;
    r.yAchse = yAchse;
    r.yAchseOben = yAchse - hoehe - 1;
    r.yBalken = yAchse - 1;
    r.n = n;
    r.teilung = hoehe / n;
    return r;
}
}  // namespace

BalkenRahmen rahmenMonat(int n) { return rahmen(325, 117, 99, n); }
BalkenRahmen rahmenJahr(int n) { return rahmen(85, 117, 99, n); }
BalkenRahmen rahmenKuehlenMonat(int n) { return rahmen(325, 110, 89, n); }
BalkenRahmen rahmenKuehlenJahr(int n) { return rahmen(85, 110, 89, n); }

std::string skalenText(double v, int signifikant) { return dataNumber(v, signifikant); }

double skalenSchriftgroesse(double groesse, double platz, const std::function<double(double)>& breite) {
    if (breite(groesse) <= platz) return groesse;
    // Widths grow in proportion to the size, give or take the rounding of the metrics: start
    // from the proportional size on the quarter-point grid, then move to the largest size of
    // that grid below the chart's own at which the label fits.
    double s = std::floor(groesse * std::max(platz, 0.0) / breite(groesse) * 4) / 4;
    if (!(s < groesse)) s = std::ceil(groesse * 4) / 4 - 0.25;
    if (!(s > 1)) s = 1;
    while (s + 0.25 < groesse && breite(s + 0.25) <= platz) s += 0.25;
    while (s > 1 && breite(s) > platz) s -= 0.25;
    // Take groesse 10, platz 20 and a width of 2.5 per point. The guess is 8, 8.25 (width 20.625)
    // does not fit and 8 (width 20) does, so 8 is returned.
    return std::max(s, 1.0);
}

// The running sum also takes in parts of 0 or less: they lower the later sums but get no box.
// Parts {3,a}, {0,b}, {2,c} give {3,a}, {5,c}, returned reversed as {5,c}, {3,a}.
std::vector<Stapelteil> stapelVonOben(const std::vector<std::pair<double, uint32_t>>& teile) {
    std::vector<Stapelteil> out;
    double summe = 0;
    for (const auto& [wert, farbe] : teile) {
        summe += wert;
        if (wert > 0) out.push_back({summe, farbe});
    }
    return {out.rbegin(), out.rend()};
}

}  // namespace kelo
