/*
 * Turns the model's monthly results into the three cooling chart pairs. kuehlwerte picks a pair's
 * quantity per month and for the year. kuehlSchritt chooses an axis step from the largest value.
 * kuehlDiagramme combines these with the pair's interval count, colour and the overview's frames,
 * giving one box per positive value. kuehlTexte supplies the unit texts and the annual caption
 * apart from the numbers.
 */
#include "core/kuehlen.h"

#include "core/uebersicht.h"

namespace kelo {

namespace {

// Only the hours per day use this table, through schrittAusTabelle; the other pairs go through
// schrittOffen.
const Schritttabelle kStunden{6, {{20, 5}, {16, 4}, {12, 3}, {8, 2}, {4, 1}}};
// The cooling demand takes the tables of the overview's heating and cooling demand.
// The degree hours of the months; the year takes the same table, whose rows from 2500 on
// (1000 below 5000, 2000 below 10000) go on 1-2-5 past 10000 for both charts.
const Schritttabelle kGradstunden{2000,
                                  {{5000, 1000},
                                   {2500, 500},
                                   {1000, 200},
                                   {500, 100},
                                   {250, 50},
                                   {100, 20},
                                   {50, 10},
                                   {25, 5},
                                   {10, 2},
                                   {5, 1}}};

}  // namespace

Kuehlwerte kuehlwerte(const Model& m, Kuehlpaar p) {
    Kuehlwerte w;
    const double an = nutzflaeche(m);
    switch (p) {
        case Kuehlpaar::StundenProTag: {
            int16_t summe = 0;
            for (int k = 1; k <= 12; ++k) {
                const Monatswerte& mw = m.Monate(k);
                // A month with Tage 0 gives 0 instead of a division; 62 hours in a 31-day month
                // give 2.0 hours per day.
                w.monat[k] = mw.Tage > 0 ? static_cast<double>(mw.Std_ueber) / mw.Tage : 0.0;
                summe = static_cast<int16_t>(summe + mw.Std_ueber);
            }
            // The year divides by 365, the length of the reference year in kTage, so 730 hours
            // give 2.0 whatever the month lengths.
            w.jahr = summe / 365.0;
            break;
        }
        case Kuehlpaar::Kuehlbedarf: {
            // Months and year are divided by the same floor area from nutzflaeche, giving kWh per
            // m².
            for (int k = 1; k <= 12; ++k) w.monat[k] = m.Monate(k).Qk / an;
            w.jahr = Qk_Jahr(m) / an;
            break;
        }
        case Kuehlpaar::Kuehlgradstunden: {
            double summe = 0;
            for (int k = 1; k <= 12; ++k) {
                // Degree hours are shown unscaled; the year is their plain sum, added in double.
                w.monat[k] = m.Monate(k).Kh;
                summe += m.Monate(k).Kh;
            }
            w.jahr = summe;
            break;
        }
    }
    return w;
}

int kuehlIntervalle(Kuehlpaar p) { return p == Kuehlpaar::StundenProTag ? 4 : 5; }

uint32_t kuehlFarbe(Kuehlpaar p) {
    switch (p) {
        case Kuehlpaar::StundenProTag: return kFarbeUeberwaermung;
        case Kuehlpaar::Kuehlbedarf: return kFarbeKuehlbedarf;
        case Kuehlpaar::Kuehlgradstunden: return kFarbeKuehlgrad;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

double kuehlSchritt(Kuehlpaar p, bool jahr, double maximum) {
    if (p == Kuehlpaar::StundenProTag)
        // At most 24 hours a day: four steps of 6 reach the largest, one pixel above the top tick.
        return schrittAusTabelle(kStunden, maximum);
    // Degree hours use one table for both charts; the cooling demand shares the overview's balance
    // tables, the annual or monthly one by `jahr`.
    const Schritttabelle& t =
        p == Kuehlpaar::Kuehlgradstunden ? kGradstunden : jahr ? kSchrittJahrbilanz : kSchrittMonatsbilanz;
    return schrittOffen(t, maximum);
}

Kuehldiagramme kuehlDiagramme(const Model& m, Kuehlpaar p) {
    Kuehldiagramme d;
    d.werte = kuehlwerte(m, p);
    const int n = kuehlIntervalle(p);
    const uint32_t farbe = kuehlFarbe(p);

    // The monthly values are compared as computed, not as Singles: a quotient just below a
    // bound keeps the finer step.
    double maximum = p == Kuehlpaar::StundenProTag ? 1.0 : 0.0;
    // For hours per day the maximum starts at 1, so the step comes from at least 1 even when no
    // month overheats; the other pairs start at 0.
    for (int k = 1; k <= 12; ++k)
        if (d.werte.monat[k] > maximum) maximum = d.werte.monat[k];
    d.monat.maximum = maximum;
    d.monat.schritt = kuehlSchritt(p, false, maximum);
    const BalkenRahmen rm = rahmenKuehlenMonat(n);
    for (int k = 1; k <= 12; ++k) {
        const double v = d.werte.monat[k];
        // Months at 0 or below get no box; each box is 18 pixels wide from monatLinks(k), from the
        // frame's base up to wertY.
        if (v > 0) {
            const double x = monatLinks(k);
            d.monat.kaesten.push_back({x, rm.yBalken, x + 18, rm.wertY(v, d.monat.schritt), farbe});
        }
    }

    d.jahr.maximum = d.werte.jahr;
    d.jahr.schritt = kuehlSchritt(p, true, d.werte.jahr);
    const BalkenRahmen rj = rahmenKuehlenJahr(n);
    // The annual bar sits at a fixed place, x 45 to 70, and its maximum has no floor of 1.
    if (d.werte.jahr > 0) d.jahr.kaesten.push_back({45, rj.yBalken, 70, rj.wertY(d.werte.jahr, d.jahr.schritt), farbe});
    return d;
}

Kuehltexte kuehlTexte(const Model& m, Kuehlpaar p) {
    // Only the codes "d" and "e" are recognised; for any other code sprachlich returns an empty
    // text.
    const bool d = m.Sprache == "d", e = m.Sprache == "e";
    const auto sprachlich = [&](const char* deutsch, const char* englisch) {
        return std::string(d ? deutsch : e ? englisch : "");
    };
    Kuehltexte t;
    switch (p) {
        case Kuehlpaar::StundenProTag:
            t.einheitMonat = t.einheitJahr = sprachlich("Std. / Tag", "h / d");
            t.einheitMonatX = 3;
            t.einheitJahrX = 5;
            t.jahrTitel = sprachlich("Jahresmittel", "yearly mean");
            break;
        case Kuehlpaar::Kuehlbedarf:
            t.einheitMonat = einheitMonatsbilanz(m.Sprache);
            t.einheitJahr = einheitJahrbilanz();
            t.einheitMonatX = 3;
            t.einheitJahrX = 5;
            t.jahrTitel = m.Text_Jahresbilanz;
            break;
        case Kuehlpaar::Kuehlgradstunden:
            t.einheitMonat = t.einheitJahr = "Kh";
            t.einheitMonatX = t.einheitJahrX = 20;
            t.jahrTitel = sprachlich("Jahressumme", "yearly sum");
            break;
    }
    return t;
}

}  // namespace kelo
