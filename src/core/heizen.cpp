#include "core/heizen.h"

#include "core/numbers.h"
#include "core/uebersicht.h"

namespace kelo {

namespace {

std::string anz(float v, const char* muster, char dezimal) { return formatSingle(v, muster, dezimal) + " "; }

// The monthly heating balance and the months of the utilisation chart share one table; a
// maximum past its top row goes on 1-2-5 so that every bar stays inside its picture.
const Schritttabelle kMonat{1000, {{500, 100}, {250, 50}, {100, 20}, {75, 15}, {50, 10}, {25, 5}, {10, 2}, {5, 1}}};
const Schritttabelle kJahrVerluste{10000,
                                   {{10000, 2000},
                                    {7500, 1500},
                                    {5000, 1000},
                                    {2500, 500},
                                    {1000, 200},
                                    {750, 150},
                                    {500, 100},
                                    {250, 50},
                                    {100, 20},
                                    {75, 15},
                                    {50, 10},
                                    {25, 5},
                                    {10, 2}}};

// Segments of a bar laid one on the other, given by the running sums up to their tops: each
// box runs from the top of the one below it (the base line for the first) up to its sum,
// drawn bottom up, so each covers the top row of the one below.
using Summen = std::vector<std::pair<double, uint32_t>>;
void segmente(std::vector<Kasten>& out, const BalkenRahmen& r, double schritt, double x1, double x2,
              const Summen& bis) {
    double yUnten = r.yBalken;
    for (const auto& [summe, farbe] : bis) {
        const double yOben = r.wertY(summe, schritt);
        out.push_back({x1, yUnten, x2, yOben, farbe});
        yUnten = yOben;
    }
}

// A monthly chart of the heating window: the scale of its largest value and, per month, a
// left bar (x to x + 8) and a right bar (x + 10 to x + 18) from their running sums.
struct Monatspaar {
    Summen links, rechts;
};
template <typename Monat>
Balkenbild monatsdiagramm(double maximum, Monat monat) {
    Balkenbild b;
    b.maximum = maximum;
    b.schritt = schrittHeizbilanzMonat(maximum);
    const BalkenRahmen r = rahmenMonat();
    for (int k = 1; k <= 12; ++k) {
        const Monatspaar p = monat(k);
        const double x = monatLinks(k);
        segmente(b.kaesten, r, b.schritt, x, x + 8, p.links);
        segmente(b.kaesten, r, b.schritt, x + 10, x + 18, p.rechts);
    }
    return b;
}

}  // namespace

Jahresbilanztexte jahresbilanzTexte(const Model& m) {
    const char d = m.Dezimalzeichen;
    Jahresbilanztexte t;
    t.qsols_anz = anz(m.qsols, "##0.0", d);
    t.qis_anz = anz(m.qis, "##0.0", d);
    t.qh_s_anz = anz(m.qh_s, "##0.0", d);
    t.qinfs_anz = anz(m.qinfs, "##0.0", d);
    t.qtrs_anz = anz(m.qtrs, "##0.0", d);
    t.qh_anz = anz(m.Qh_Jahr, "####0", d);
    t.qsol_anz = anz(m.Qsol_Jahr, "####0", d);
    t.qi_anz = anz(m.Qi_Jahr, "####0", d);
    t.qinf_anz = anz(m.Qinf_Jahr, "####0", d);
    t.qtr_anz = anz(m.Qtr_Jahr, "####0", d);
    return t;
}

double nutzflaeche(const Model& m) { return m.A_N > 0 ? m.A_N : 1.0; }

Heizbilanzwerte heizbilanzMonat(const Model& m, int monat) {
    const Monatswerte& w = m.Monate(monat);
    const double an = nutzflaeche(m);
    return {w.Qtr / an, w.Qinf / an, w.Qsol / an, w.Qi / an, w.Qh / an};
}

Heizbilanzwerte heizbilanzJahr(const Model& m) { return {m.qtrs, m.qinfs, m.qsols, m.qis, m.qh_s}; }

Nutzungswerte nutzungMonat(const Model& m, int monat) {
    const Monatswerte& w = m.Monate(monat);
    const double an = nutzflaeche(m);
    return {w.Qsol / an, w.Qsol_ges / an, w.Qi / an, w.Qi_ges / an};
}

Nutzungswerte nutzungJahr(const Model& m) {
    double sol = 0, solGes = 0, i = 0, iGes = 0;
    for (int k = 1; k <= 12; ++k) {
        const Monatswerte& w = m.Monate(k);
        sol += w.Qsol;
        solGes += w.Qsol_ges;
        i += w.Qi;
        iGes += w.Qi_ges;
    }
    const double an = nutzflaeche(m);
    return {sol / an, solGes / an, i / an, iGes / an};
}

double schrittHeizbilanzMonat(double maximum) { return schrittOffen(kMonat, maximum); }
double schrittHeizbilanzJahr(double verluste) { return schrittOffen(kJahrVerluste, verluste); }
double schrittNutzungJahr(double maximum) { return schrittOffen(kSchrittJahrbilanz, maximum); }

Balkenbild heizbilanzDiagramm(const Model& m) {
    float maximum = 1;
    const double an = nutzflaeche(m);
    for (int k = 1; k <= 12; ++k) {
        const float v = sng((static_cast<double>(m.Monate(k).Qinf) + m.Monate(k).Qtr) / an);
        if (v > maximum) maximum = v;
    }
    return monatsdiagramm(maximum, [&](int k) {
        const Heizbilanzwerte v = heizbilanzMonat(m, k);
        return Monatspaar{{{v.Qtr, kFarbeTransmission}, {v.Qtr + v.Qinf, kFarbeLueftung}},
                          {{v.Qh, kFarbeHeizwaerme}, {v.Qh + v.Qi, kFarbeIntern}, {v.Qh + v.Qi + v.Qsol, kFarbeSolar}}};
    });
}

Balkenbild jahrBilanzDiagramm(const Model& m) {
    Balkenbild b;
    const Heizbilanzwerte v = heizbilanzJahr(m);
    b.maximum = v.Qtr + v.Qinf;
    b.schritt = schrittHeizbilanzJahr(b.maximum);
    const BalkenRahmen r = rahmenJahr();
    segmente(b.kaesten, r, b.schritt, 35, 55, {{v.Qtr, kFarbeTransmission}, {v.Qinf + v.Qtr, kFarbeLueftung}});
    segmente(b.kaesten, r, b.schritt, 60, 80,
             {{v.Qh, kFarbeHeizwaerme}, {v.Qi + v.Qh, kFarbeIntern}, {v.Qsol + v.Qi + v.Qh, kFarbeSolar}});
    return b;
}

Balkenbild nutzungsgradMonatDiagramm(const Model& m) {
    // Unlike the losses of the balance chart, the gains are compared as computed, not as
    // Singles: a quotient just below a bound keeps the finer step.
    double maximum = 1;
    for (int k = 1; k <= 12; ++k) {
        const Nutzungswerte v = nutzungMonat(m, k);
        if (v.Qi_ges > maximum) maximum = v.Qi_ges;
        if (v.Qsol_ges > maximum) maximum = v.Qsol_ges;
    }
    return monatsdiagramm(maximum, [&](int k) {
        const Nutzungswerte v = nutzungMonat(m, k);
        return Monatspaar{{{v.Qsol, kFarbeSolar}, {v.Qsol_ges, kFarbeSolarUngenutzt}},
                          {{v.Qi, kFarbeIntern}, {v.Qi_ges, kFarbeInternUngenutzt}}};
    });
}

Balkenbild nutzungsgradJahrDiagramm(const Model& m) {
    Balkenbild b;
    const Nutzungswerte v = nutzungJahr(m);
    b.maximum = v.Qsol_ges > v.Qi_ges ? v.Qsol_ges : v.Qi_ges;
    b.schritt = schrittNutzungJahr(b.maximum);
    const BalkenRahmen r = rahmenJahr();
    const auto y = [&](double w) { return r.wertY(w, b.schritt); };
    // Each bar is filled whole in the usable colour, then the part above the usable amount
    // is painted over it.
    b.kaesten = {{35, r.yBalken, 55, y(v.Qsol_ges), kFarbeSolar},
                 {35, y(v.Qsol), 55, y(v.Qsol_ges), kFarbeSolarUngenutzt},
                 {60, r.yBalken, 80, y(v.Qi_ges), kFarbeIntern},
                 {60, y(v.Qi_ges), 80, y(v.Qi), kFarbeInternUngenutzt}};
    return b;
}

Fensterbilanz fensterbilanz(const Model& m) {
    Fensterbilanz f;
    for (float v : {m.Qf_gew_o, m.Qf_gew_s, m.Qf_gew_w, m.Qf_gew_n, m.Qf_verl_o, m.Qf_verl_s, m.Qf_verl_w,
                    m.Qf_verl_n})
        if (v > f.maximum) f.maximum = v;
    const float werte[8] = {m.Qf_gew_n, m.Qf_verl_n, m.Qf_gew_s, m.Qf_verl_s,
                            m.Qf_gew_o, m.Qf_verl_o, m.Qf_gew_w, m.Qf_verl_w};
    for (int i = 0; i < 8; ++i) {
        Fensterbalken& b = f.balken[i];
        b.wert = werte[i];
        b.oben = sng(50.0 - static_cast<double>(b.wert) / f.maximum * 50.0);
        b.farbe = i % 2 == 0 ? kFarbeSolar : kFarbeTransmission;
    }
    return f;
}

}  // namespace kelo
