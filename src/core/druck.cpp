/*
 * Turns a recalculated model into the numbers the printed pages lay out: the page list and titles
 * of the ticked sections, the axis steps of the printed charts, and the rows of the hours,
 * heat-balance, cooling, window and energy tables. Each function reads the model and returns a
 * value; the step tables are function-local statics built on first call. Many results are narrowed
 * to single precision with sng after each step, so sums round as single-precision arithmetic does.
 */
#include "core/druck.h"

#include <cmath>

#include "core/energie.h"
#include "core/heizen.h"
#include "core/kuehlen.h"
#include "core/uebersicht.h"
#include "core/numbers.h"

namespace kelo {

namespace {

// A table whose every step is a fifth of its bound: the five steps of the axis reach the
// smallest bound above the value.
Schritttabelle fuenftel(double oben, std::initializer_list<double> grenzen) {
    // Each bound g becomes a row with step g / 5, so five steps span the bound exactly. A value of
    // 7400 falls under bound 7500 and gets 1500.
    Schritttabelle t{oben, {}};
    for (double g : grenzen) t.stufen.push_back({g, g / 5});
    return t;
}

}  // namespace

std::vector<DruckSeite> druckSeitenplan(const std::array<bool, 8>& haken) {
    std::vector<DruckSeite> plan;
    // Section 1 gives two pages (data sheet parts 1 and 2). Sections 2..7 give one page each, in
    // ascending order, and haken[0] is never read.
    if (haken[1]) {
        plan.push_back({1, 1});
        plan.push_back({1, 2});
    }
    for (int k = 2; k <= 7; ++k)
        if (haken[static_cast<size_t>(k)]) plan.push_back({k, 1});
    return plan;
}

std::string druckSeitentitel(const DruckSeite& s, const std::string& sprache) {
    static const char* const titel[8][2] = {
        {"Datenblatt (Teil 1):", "Data sheet (1):"},
        {"Datenblatt (Teil 2):", "Data sheet (2):"},
        {"Ausgabe: Heiz- und Kühlstunden", "Output: Heating and cooling hours"},
        {"Ausgabe: Wärmebilanz", "Output: Heat balance"},
        {"Ausgabe: Kühlbilanz", "Output: Cooling balance"},
        {"Ausgabe: Fensterbilanz", "Output: Balance of windows"},
        {"Ausgabe: Primär- und Endenergiebedarf Heizung", "Output: Primary and end energy demand for heating"},
        {"Ausgabe: Primär- und Endenergiebedarf Kühlung", "Output: Primary and end energy demand for cooling"},
    };
    // Data sheet parts 1 and 2 map to title rows 0 and 1, and section k otherwise to row k, so
    // {4,1} gives the cooling balance. A row outside 0..7 returns an empty string.
    const int zeile = s.abschnitt == 1 ? s.teil - 1 : s.abschnitt;
    if (zeile < 0 || zeile > 7) return {};
    // Any language other than "e" gets the German title.
    return titel[zeile][sprache == "e" ? 1 : 0];
}

double druckStufeJahresbilanz(double qmax) {
    // The row for bound 10000 and `oben` are both 10000, so every value from 2500 upward gets
    // 10000 until five of those no longer pass it. For 50000 the step then continues to 20000.
    static const Schritttabelle t =
        fuenftel(10000, {10000, 7500, 5000, 2500, 1000, 750, 500, 250, 100, 75, 50, 25, 10});
    return schrittOffen(t, qmax);
}

double druckStufeMonatsbilanz(double q) {
    // `oben` is 500 while the top row's step is 200, so values from 1000 up to 2500 get 500. A
    // value of 3 falls under bound 5 and gets 1.
    static const Schritttabelle t = fuenftel(500, {1000, 750, 500, 250, 100, 75, 50, 25, 10, 5});
    return schrittOffen(t, q);
}

double druckStufeUeberwaermung(double m) {
    // A value of 9.5 gives floor(2.375) + 1 = 3, and 24 gives 7, capped at 6.
    const double s = std::floor(m / 4) + 1;
    return s > 6 ? 6 : s;
}

double druckStufeFenster(double max) {
    // Values from 250000 get 200000, and from 1000000 (five steps) the step continues to 500000.
    static const Schritttabelle t =
        fuenftel(200000, {250000, 100000, 75000, 50000, 25000, 10000, 7500, 5000, 2500, 1000});
    return schrittOffen(t, max);
}

double druckStufeEnergieMonat(double h) {
    static const Schritttabelle t =
        fuenftel(50000, {50000, 25000, 10000, 5000, 2500, 1000, 500, 250, 100, 50, 25, 10, 5});
    return schrittOffen(t, h);
}

double druckStufeEnergieJahr(double h) {
    static const Schritttabelle t = fuenftel(500, {500, 250, 100, 50, 25, 10, 5});
    return schrittOffen(t, h);
}

float druckStundenY(double stunden, double stufe) {
    // Every step in single precision, as the chart's arithmetic is: a double result rounded
    // once to single lies one unit off for many annual sums.
    const float h = sng(stunden), s = sng(stufe);
    // The base line sits at 205 and each step rises 60 / 4 = 15 mm. 300 hours at a step of 100 end
    // at 205 − 45 = 160.
    return 205.0f - h / s * 60.0f / 4.0f;
}

DruckStunden druckStunden(const Model& m) {
    DruckStunden d;
    for (int i = 1; i <= 12; ++i) {
        const Stunden s = stundenMonat(m, i);
        d.heiz[i] = s.heiz;
        d.null[i] = s.null;
        d.ueber[i] = s.ueber;
    }
    const Stunden jahr = stundenJahr(m);
    d.summeHeiz = jahr.heiz;
    d.summeNull = jahr.null;
    d.summeUeber = jahr.ueber;
    // Dividing by 87.6 is dividing by 8760 and multiplying by 100. 876 hours give 10 %.
    d.anteilHeiz = d.summeHeiz / 87.6;
    d.anteilNull = d.summeNull / 87.6;
    d.anteilUeber = d.summeUeber / 87.6;
    return d;
}

DruckBilanzzeile druckBilanzMonat(const Model& m, int monat) {
    const Heizbilanzwerte w = heizbilanzMonat(m, monat);
    const Monatswerte& mo = m.Monate(monat);
    // The losses come from the month's raw Qtr + Qinf, summed in double and divided by
    // nutzflaeche, not from the heat-balance values w. eta is taken from the month unchanged.
    const float verluste = sng((static_cast<double>(mo.Qtr) + mo.Qinf) / nutzflaeche(m));
    return {sng(w.Qtr), sng(w.Qinf), verluste, sng(w.Qi), sng(w.Qsol), mo.eta, sng(w.Qh)};
}

DruckBilanzzeile druckBilanzJahrAbsolut(const Model& m) {
    return {m.Qtr_Jahr, m.Qinf_Jahr, sng(m.Qtr_Jahr + m.Qinf_Jahr), m.Qi_Jahr, m.Qsol_Jahr, 0, m.Qh_Jahr};
}

DruckBilanzzeile druckBilanzJahrSpezifisch(const Model& m) {
    const Heizbilanzwerte w = heizbilanzJahr(m);
    return {sng(w.Qtr), sng(w.Qinf), sng(w.Qtr + w.Qinf), sng(w.Qi), sng(w.Qsol), 0, sng(w.Qh)};
}

float druckBilanzMaximum(const Model& m) {
    // The maximum starts at 0, so months with negative losses never raise it. Each monthly sum is
    // narrowed before the comparison, and the maximum is narrowed again after division.
    float max = 0;
    for (int i = 1; i <= 12; ++i) {
        const float v = sng(m.Monate(i).Qtr + m.Monate(i).Qinf);
        if (v > max) max = v;
    }
    return sng(max / nutzflaeche(m));
}

namespace {
DruckKuehlzeile kuehlzeile(const Kuehlwerte (&w)[3], int monat) {
    const auto wert = [monat](const Kuehlwerte& k) { return monat == 0 ? k.jahr : k.monat[static_cast<size_t>(monat)]; };
    // w holds hours per day, demand and degree hours in that order (see the overload below). A
    // month narrows demand and degree hours and marks einfach; month 0, the year, keeps the
    // doubles.
    if (monat != 0) return {sng(wert(w[1])), wert(w[0]), sng(wert(w[2])), true};
    return {wert(w[1]), wert(w[0]), wert(w[2])};
}
DruckKuehlzeile kuehlzeile(const Model& m, int monat) {
    const Kuehlwerte w[3] = {kuehlwerte(m, Kuehlpaar::StundenProTag), kuehlwerte(m, Kuehlpaar::Kuehlbedarf),
                             kuehlwerte(m, Kuehlpaar::Kuehlgradstunden)};
    return kuehlzeile(w, monat);
}
}  // namespace

DruckKuehlzeile druckKuehlMonat(const Model& m, int monat) { return kuehlzeile(m, monat); }

DruckKuehlzeile druckKuehlJahr(const Model& m) { return kuehlzeile(m, 0); }

DruckFensterbilanz druckFensterbilanz(const Model& m) {
    DruckFensterbilanz f;
    f.gewinne = {m.Qf_gew_n, m.Qf_gew_s, m.Qf_gew_o, m.Qf_gew_w};
    f.verluste = {m.Qf_verl_n, m.Qf_verl_s, m.Qf_verl_o, m.Qf_verl_w};
    for (size_t i = 0; i < 4; ++i) {
        f.bilanz[i] = sng(f.gewinne[i] - f.verluste[i]);
        f.gewinneGesamt = sng(f.gewinneGesamt + f.gewinne[i]);
        f.verlusteGesamt = sng(f.verlusteGesamt + f.verluste[i]);
        if (f.gewinne[i] > f.maximum) f.maximum = f.gewinne[i];
        if (f.verluste[i] > f.maximum) f.maximum = f.verluste[i];
    }
    // The total balance subtracts each loss in turn, narrowing after every step. In single
    // precision this can differ in the last place from gewinneGesamt − verlusteGesamt.
    f.bilanzGesamt = f.gewinneGesamt;
    for (float v : f.verluste) f.bilanzGesamt = sng(f.bilanzGesamt - v);
    return f;
}

DruckEnergiezeile druckHeizenergieMonat(const Model& m, int monat) {
    DruckEnergiezeile z;
    // A zero annual demand gives all zeros, without calling Monatsanteil.
    if (m.qh_s == 0) return z;
    const double s = Monatsanteil(m, monat);
    z.endTraeger = sng(s * m.q_HE_E);
    z.endStrom = sng(s * m.q_HE_Strom);
    // The sum of electricity and carrier is narrowed before it is scaled, as in the annual rows.
    z.endSumme = sng(s * sng(m.q_HE_Strom + m.q_HE_E));
    z.primTraeger = sng(s * m.q_PE_E);
    z.primStrom = sng(s * m.q_PE_Strom);
    z.primSumme = sng(s * sng(m.q_PE_Strom + m.q_PE_E));
    return z;
}

DruckEnergiezeile druckHeizenergieJahr(const Model& m, bool absolut) {
    const double f = absolut ? m.A_N : 1.0;
    return {sng(m.q_HE_E * f), sng(m.q_HE_Strom * f), sng(sng(m.q_HE_Strom + m.q_HE_E) * f),
            sng(m.q_PE_E * f), sng(m.q_PE_Strom * f), sng(sng(m.q_PE_Strom + m.q_PE_E) * f)};
}

DruckKuehlenergieJahr druckKuehlenergieJahr(const Model& m, bool absolut) {
    // The absolute row takes Qk_Jahr, and the specific row takes the cooling page's annual demand.
    // End energy is formed from that demand and primary energy from the end energy.
    const double q = absolut ? Qk_Jahr(m) : druckKuehlJahr(m).bedarf;
    const float e = Kuehl_Endenergie(m, q);
    return {q, e, Kuehl_Primaerenergie(e)};
}


}  // namespace kelo
