/*
 * Tests the chart tooltips. tipMonat maps a pointer's x coordinate to a month column. tipText
 * builds a tooltip's text for each TipBild chart from the Model's monthly and annual values,
 * fetching labels through a TipBeschriftung callback and joining lines with "\r". tipPlatz
 * positions the box next to the pointer within the window, and tipGroesse and tipMonatlich give
 * each chart's box size and whether it depends on the month. The fixture scales every monthly
 * value linearly with the month number and sets A_N to 100, so each expected figure is a simple
 * multiple divided by 100.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/energie.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/tooltips.h"

using namespace kelo;

namespace {

// Month i gets values proportional to i, and A_N = 100 turns kWh into kWh per m² by dividing by
// 100. The hours split each month into a half of heating hours, a quarter of overheating hours and
// the rest as zero-energy hours. Every month's hour count divides by 4, so the year sums to 4380,
// 2190 and 2190 hours.
Model monate(const char* sprache, char dezimal) {
    Model m;
    m.Sprache = sprache;
    m.Dezimalzeichen = dezimal;
    const bool en = sprache[0] == 'e';
    m.Text_Monat = en ? "month" : "Monat";
    m.Text_Jahresbilanz = en ? "yearly balance" : "Jahresbilanz";
    m.A_N = 100;
    // Index 0 is empty so that namen[i] lines up with month number i.
    const char* namen[] = {"", "Januar", "Februar", "März", "April", "Mai", "Juni",
                           "Juli", "August", "September", "Oktober", "November", "Dezember"};
    for (int i = 1; i <= 12; ++i) {
        Monatswerte& mo = m.Monate(i);
        mo.Name = en ? "M" + std::to_string(i) : namen[i];
        mo.Tage = kTage[i];
        mo.Qinf = 100.0f * i;
        mo.Qtr = 200.0f * i;
        mo.Qsol = 30.0f * i;
        mo.Qi = 40.0f * i;
        mo.Qsol_ges = 50.0f * i;
        mo.Qi_ges = 45.0f * i;
        mo.Qh = 230.0f * i;
        mo.Qk = 5.0f * i;
        mo.Kh = 1.25f * i;
        mo.Std_heiz = static_cast<int16_t>(mo.Tage * 24 / 2);
        mo.Std_ueber = static_cast<int16_t>(mo.Tage * 24 / 4);
        mo.Std_null = static_cast<int16_t>(mo.Tage * 24 - mo.Std_heiz - mo.Std_ueber);
    }
    return m;
}

// Returns a label callback over a copy of the map. at() throws for any label the test did not
// list, so a tooltip that asks for an unexpected label fails the test.
TipBeschriftung tabelle(std::map<std::string, std::string> t) {
    return [t](std::string_view l) { return t.at(std::string(l)); };
}

}  // namespace

TEST(Tooltip, MonthRuleAtColumnBorders) {
    struct Fall {
        double x;
        int monat;
    };
    // The cases show the columns: x below 57 gives month 1, and from 57 on each month spans 24
    // units (81.5 → 3, 297 → 12) up to 321. Beyond 321, and for negative x, the result falls back
    // to month 1.
    for (Fall f : {Fall{0, 1}, Fall{32.9, 1}, Fall{33, 1}, Fall{34, 1}, Fall{56.9, 1}, Fall{57, 2},
                   Fall{58, 2}, Fall{81, 2}, Fall{81.5, 3}, Fall{105, 4}, Fall{297, 12}, Fall{320.9, 12},
                   Fall{321, 12}, Fall{321.1, 1}, Fall{400, 1}, Fall{-5, 1}}) {
        EXPECT_EQ(tipMonat(f.x), f.monat) << "x = " << f.x;
    }
}

TEST(Tooltip, HeatingMonthlyBalanceGermanJune) {
    Model m = monate("d", ',');
    const auto c = tabelle({{"Label7", " Lüftungsverluste"}, {"Label8", " Transmissionsv."},
                            {"Label21", " solare Gewinne"}, {"Label25", " interne Gewinne"},
                            {"Label9", " Heizwärmebed."}});
    // June is month 6: Qinf 600 → 6,0, Qtr 1200 → 12,0, Qsol 180 → 1,8, Qi 240 → 2,4 and Qh 1380 →
    // 13,8 kWh/m². Each label is printed as given, followed by ": ".
    EXPECT_EQ(tipText(m, TipBild::Heizbilanz, 6, c),
              "Monat: Juni"
              "\r Lüftungsverluste: 6,0 kWh / (m² Monat)"
              "\r Transmissionsv.: 12,0 kWh / (m² Monat)"
              "\r solare Gewinne: 1,8 kWh / (m² Monat)"
              "\r interne Gewinne: 2,4 kWh / (m² Monat)"
              "\r Heizwärmebed.: 13,8 kWh / (m² Monat)");
}

TEST(Tooltip, HoursSharesOfTheYearAndOfFebruary) {
    Model m = monate("e", '.');
    const auto c = tabelle({{"Label32", "heating hours"}, {"Label01", "zero energy hours"}, {"Label02", "cooling hours"}});
    // The year's hours are 4380, 2190 and 2190 out of 8760, which gives 50 %, 25 % and 25 %.
    EXPECT_EQ(tipText(m, TipBild::UeberJahr, 1, c),
              "annual sum\rheating hours: 4380 h  (50.0 %)\rzero energy hours: 2190 h  (25.0 %)"
              "\rcooling hours: 2190 h  (25.0 %)");
    m.Monate(2).Std_heiz = 100;
    m.Monate(2).Std_null = 500;
    m.Monate(2).Std_ueber = 72;
    // 100 + 500 + 72 = 672 hours, which is all of February. The shares are 100/672 = 14.88 % →
    // 14.9, 500/672 → 74.4 and 72/672 → 10.7.
    EXPECT_EQ(tipText(m, TipBild::UeberGrafik, 2, c),
              "month: M2\rheating hours: 100 h  (14.9 %)\rzero energy hours: 500 h  (74.4 %)"
              "\rcooling hours: 72 h  (10.7 %)");
}

TEST(Tooltip, EnergyChartMergesLinesForElectricHeating) {
    Model m = monate("d", '.');
    m.qh_s = 27.6f;  // the year's sum of Qh per m²: January holds 2.3 of it
    m.q_HE_E = 60, m.q_HE_Strom = 2, m.q_PE_E = 66, m.q_PE_Strom = 6;
    const auto c = tabelle({{"Label8", "Heizenergiebedarf (Gas):"}, {"Label33", "Hilfsenergiebedarf (Strom):"},
                            {"Label21", "Primärenergiebedarf (Gas):"}, {"Label14", "Primärenergiebedarf (Strom):"}});
    m.Traegername = "Gas";
    // January's Qh is 2.3 of the annual 27.6 kWh/m², a share of 1/12. This gives 60/12 = 5.0, 2/12
    // = 0.167 → 0.2, 66/12 = 5.5 and 6/12 = 0.5. The labels already end in a colon, hence "::".
    EXPECT_EQ(tipText(m, TipBild::EnergieMonat, 1, c),
              "Monat: Januar\rHeizenergiebedarf (Gas):: 5.0 kWh / (m² Monat)"
              "\rHilfsenergiebedarf (Strom):: 0.2 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Gas):: 5.5 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Strom):: 0.5 kWh / (m² Monat)");
    m.Traegername = "Strom";
    // With "Strom" the auxiliary energy merges into the carrier's line: (60 + 2)/12 = 5.17 → 5.2
    // and (66 + 6)/12 = 6.0. Only two lines remain.
    EXPECT_EQ(tipText(m, TipBild::EnergieMonat, 1, c),
              "Monat: Januar\rHeizenergiebedarf (Gas):: 5.2 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Gas):: 6.0 kWh / (m² Monat)");
}

TEST(Tooltip, CoolingChartsAndTheOverheatingLine) {
    Model m = monate("d", ',');
    const auto c = tabelle({{"Label10", "Kühlbedarf"}, {"Label2", " Kühlgradstunden"}});
    // The sum of Kh is 1.25 × (1 + … + 12) = 1.25 × 78 = 97.5.
    EXPECT_EQ(tipText(m, TipBild::KuehlGradStundenJahr, 1, c), "Jahresbilanz\r Kühlgradstunden: 97,5 Kh");
    EXPECT_EQ(tipText(m, TipBild::KuehlbedarfMonat, 12, c), "Monat: Dezember\rKühlbedarf: 0,6 kWh / (m² Monat)");
    // February has 28 × 24 / 4 = 168 overheating hours over 28 days, which is 6.0 hours per day.
    EXPECT_EQ(tipText(m, TipBild::StundenProTagMonat, 2, c),
              "Monat: Februar\rDurchschnittliche Überwärmung: 6,0 Stunden pro Tag");
    EXPECT_EQ(tipText(m, TipBild::StundenProTagJahr, 1, c),
              "Jahresmittel:\rDurchschnittliche Überwärmung: 6,0 Stunden pro Tag");
    m.Sprache = "x";
    // With an unknown language this chart yields an empty text.
    EXPECT_EQ(tipText(m, TipBild::StundenProTagJahr, 1, c), "");
}

TEST(Tooltip, PlacementClampsAndFlips) {
    // Main window at (1500, 1500) twips, W at (5280, 0) twips, 7530 twips high; frame 204 x 50.
    TipPlatz p = tipPlatz(700, 300, 1500, 1500, 5280, 0, 7530, 204, 50);
    // The twip arguments match 15 twips per pixel: 1500 → 100, 5280 → 352 and 7530 → 502. The box
    // is placed left of the pointer by the frame width 204 plus 5.
    EXPECT_FLOAT_EQ(p.left, 700.0f - 100 - 352 - 204 - 5);
    EXPECT_FLOAT_EQ(p.top, 300.0f - 100 - 0 - 20);
    p = tipPlatz(500, 300, 1500, 1500, 5280, 0, 7530, 204, 50);
    // 500 − 100 − 352 − 204 − 5 = −161, which is clamped to 0.
    EXPECT_FLOAT_EQ(p.left, 0);
    // Near the lower edge (502 px high): the box opens above the pointer.
    p = tipPlatz(700, 580, 1500, 1500, 5280, 0, 7530, 204, 50);  // 460 + 50 = 510 > 502
    EXPECT_FLOAT_EQ(p.top, 580.0f - 100 - 50 - 50);
    p = tipPlatz(700, 552, 1500, 1500, 5280, 0, 7530, 204, 50);  // 432 + 50 = 482 <= 502: below
    EXPECT_FLOAT_EQ(p.top, 552.0f - 100 - 20);
}

// The remaining charts, each worked from the month fields of the fixture: month i holds
// Qh = 230 i, Qk = 5 i, Qsol = 30 i, Qsol_ges = 50 i, Qi = 40 i, Qi_ges = 45 i kWh on 100 m².
TEST(Tooltip, EveryOtherChartInBothLanguages) {
    const auto uebersicht = tabelle({{"Label9", " Heizwärmebedarf"}, {"Label1", "Kühlbedarf"}});
    const auto nutzung = tabelle({{"Label13", "usable solar gains"}, {"Label11", "non usable solar gains"},
                                  {"Label12", "usable internal gains"}, {"Label10", "non usable internal gains"}});
    const auto nutzungD = tabelle({{"Label13", "Nutzbare solare Gewinne"}, {"Label11", "Nicht nutzbare solare Gewinne"},
                                   {"Label12", "Nutzbare interne Gewinne"}, {"Label10", "Nicht nutzbare interne Gewinne"}});
    const auto heizen = tabelle({{"Label7", "vent. losses"}, {"Label8", "transm. losses"}, {"Label21", "solar gains"},
                                 {"Label25", "internal gains"}, {"Label9", "heat energy"}});
    const auto kuehlen = tabelle({{"Label10", "cooling demand"}, {"Label2", "cooling degree hours"}});

    // The German model uses the decimal comma in every number below.
    Model d = monate("d", ',');
    // March: 690 and 15 kWh; 0.15 is a half and goes up.
    EXPECT_EQ(tipText(d, TipBild::UebersichtMonatsbilanz, 3, uebersicht),
              "Monat: März\r Heizwärmebedarf: 6,9 kWh / (m² Monat)\rKühlbedarf: 0,2 kWh / (m² Monat)");
    // The year: 230 × 78 and 5 × 78 kWh.
    EXPECT_EQ(tipText(d, TipBild::UebersichtJahrBilanz, 1, uebersicht),
              "Jahresbilanz\r Heizwärmebedarf: 179,4 kWh / (m² a)\rKühlbedarf: 3,9 kWh / (m² a)");
    // Usable gains are Qsol and Qi, and non-usable gains are the totals minus those. Over the year
    // that gives 30 × 78 → 23,4, (50 − 30) × 78 → 15,6, 40 × 78 → 31,2 and (45 − 40) × 78 → 3,9.
    EXPECT_EQ(tipText(d, TipBild::NutzungsgradJahr, 1, nutzungD),
              "Jahresbilanz\rNutzbare solare Gewinne: 23,4 kWh / (m² a)"
              "\rNicht nutzbare solare Gewinne: 15,6 kWh / (m² a)\rNutzbare interne Gewinne: 31,2 kWh / (m² a)"
              "\rNicht nutzbare interne Gewinne: 3,9 kWh / (m² a)");
    EXPECT_EQ(tipText(d, TipBild::UeberJahr, 1,
                      tabelle({{"Label32", "Heizstunden"}, {"Label01", "Nullenergiestunden"}, {"Label02", "Kühlstunden"}})),
              "Jahressumme\rHeizstunden: 4380 h  (50,0 %)\rNullenergiestunden: 2190 h  (25,0 %)"
              "\rKühlstunden: 2190 h  (25,0 %)");

    Model e = monate("e", '.');
    // April: usable 120 of 200 kWh solar, 160 of 180 kWh internal gains.
    EXPECT_EQ(tipText(e, TipBild::NutzungsgradMonat, 4, nutzung),
              "month: M4\rusable solar gains: 1.2 kWh / (m² month)\rnon usable solar gains: 0.8 kWh / (m² month)"
              "\rusable internal gains: 1.6 kWh / (m² month)\rnon usable internal gains: 0.2 kWh / (m² month)");
    // The heating window's year shows the annual specific values themselves.
    e.qinfs = 78, e.qtrs = 156, e.qsols = 23.45f, e.qis = 31.2f, e.qh_s = 179.4f;
    // These charts read qinfs, qtrs, qsols, qis and qh_s directly rather than summing the months.
    // The value 23.45f shows as 23.5.
    EXPECT_EQ(tipText(e, TipBild::HeizenJahrBilanz, 1, heizen),
              "yearly balance\rvent. losses: 78.0 kWh / (m² a)\rtransm. losses: 156.0 kWh / (m² a)"
              "\rsolar gains: 23.5 kWh / (m² a)\rinternal gains: 31.2 kWh / (m² a)\rheat energy: 179.4 kWh / (m² a)");
    // Cooling over the year is 5 × 78 = 390 kWh, which is 3.9 kWh/m².
    EXPECT_EQ(tipText(e, TipBild::KuehlbedarfJahr, 1, kuehlen), "yearly balance\rcooling demand: 3.9 kWh / (m² a)");
    // April: 180 overheating hours in 30 days; the year: 2190 hours in 365 days.
    EXPECT_EQ(tipText(e, TipBild::StundenProTagMonat, 4, kuehlen),
              "month: M4\rAverage time of overheating: 6.0 hours per day");
    EXPECT_EQ(tipText(e, TipBild::StundenProTagJahr, 1, kuehlen),
              "Yearly mean:\rAverage time of overheating: 6.0 hours per day");
    // Without a known language the annual hours bar keeps its lines but has no title.
    e.Sprache = "x";
    // Each line still starts with "\r", because only the title is missing.
    EXPECT_EQ(tipText(e, TipBild::UeberJahr, 1, tabelle({{"Label32", "h"}, {"Label01", "n"}, {"Label02", "k"}})),
              "\rh: 4380 h  (50.0 %)\rn: 2190 h  (25.0 %)\rk: 2190 h  (25.0 %)");
}

// A month's degree hours are a Single and show its 7-digit value; the year's sum is formed in
// double precision and shows the double's digits: 1.15 as a Single lies just below 1.15.
TEST(Tooltip, MonthValuesAreSinglesAndYearSumsDoubles) {
    Model m = monate("e", '.');
    for (int i = 1; i <= 12; ++i) m.Monate(i).Kh = 0;
    m.Monate(5).Kh = 1.15f;
    const auto c = tabelle({{"Label2", "cooling degree hours"}});
    // The month shows the Single's seven-digit value 1.150000, an exact half, which rounds up to
    // 1.2.
    EXPECT_EQ(tipText(m, TipBild::KuehlGradStundenMonat, 5, c), "month: M5\rcooling degree hours: 1.2 Kh");
    // Widened to double, 1.15f is about 1.1499999762, so the year's sum rounds down to 1.1.
    EXPECT_EQ(tipText(m, TipBild::KuehlGradStundenJahr, 1, c), "yearly balance\rcooling degree hours: 1.1 Kh");
}

// The box's size for each chart: frame height, frame width (-1 keeps the current one), label
// height in twips.
TEST(Tooltip, SizeOfTheBoxPerChart) {
    struct Fall {
        TipBild bild;
        int hoehe, breite, label;
        bool monatlich;
    };
    for (Fall f : {Fall{TipBild::UebersichtMonatsbilanz, 50, -1, 1470, true},
                   Fall{TipBild::UebersichtJahrBilanz, 50, -1, 1470, false},
                   Fall{TipBild::UeberGrafik, 64, -1, 750, true}, Fall{TipBild::UeberJahr, 64, -1, 750, false},
                   Fall{TipBild::Heizbilanz, 94, 220, 1470, true}, Fall{TipBild::HeizenJahrBilanz, 94, 220, 1470, false},
                   Fall{TipBild::NutzungsgradMonat, 76, 280, 1470, true},
                   Fall{TipBild::NutzungsgradJahr, 76, 280, 1470, false},
                   Fall{TipBild::KuehlbedarfMonat, 36, 180, 1470, true},
                   Fall{TipBild::KuehlbedarfJahr, 36, 180, 1470, false},
                   Fall{TipBild::KuehlGradStundenMonat, 36, 140, 1470, true},
                   Fall{TipBild::KuehlGradStundenJahr, 36, 180, 1470, false},
                   Fall{TipBild::StundenProTagMonat, 36, 280, 1470, true},
                   Fall{TipBild::StundenProTagJahr, 36, 280, 1470, false},
                   Fall{TipBild::EnergieMonat, 72, -1, 1470, true}}) {
        const TipGroesse g = tipGroesse(f.bild);
        EXPECT_EQ(g.frameHoehe, f.hoehe) << int(f.bild);
        EXPECT_EQ(g.frameBreite, f.breite) << int(f.bild);
        EXPECT_EQ(g.labelHoehe, f.label) << int(f.bild);
        // Only the month charts report true. The year charts ignore the month argument, which is
        // why the tests pass 1 for them.
        EXPECT_EQ(tipMonatlich(f.bild), f.monatlich) << int(f.bild);
    }
}

// The energy chart's box explains its own bars: each line is a bar's value of that month, for
// every month and for both kinds of carrier.
TEST(Tooltip, EnergyChartLinesAreTheBarsOfTheMonth) {
    Model m = monate("e", '.');
    // With July's Qh at 0, its share of qh_s is 0, so every bar of that month is zero.
    m.Monate(7).Qh = 0;  // a month without heating shows zeros
    m.qh_s = 172.9f;
    m.q_HE_E = 131.3f, m.q_HE_Strom = 3.7f, m.q_PE_E = 144.4f, m.q_PE_Strom = 11.1f;
    const auto c = tabelle({{"Label8", "E"}, {"Label33", "H"}, {"Label21", "P"}, {"Label14", "Q"}});
    for (const char* traeger : {"Gas", "Strom"}) {
        m.Traegername = traeger;
        // The expected lines come from the same bar values that the chart draws, so the tooltip
        // and the bars cannot drift apart.
        const Monatsenergie balken = Monatsenergie_berechnen(m);
        for (int16_t i = 1; i <= 12; ++i) {
            auto zeile = [&](const char* name, float v) {
                // The "0.0" pattern together with the model's '.' decimal sign matches the
                // tooltip's own number format.
                return std::string("\r") + name + ": " + formatSingle(v, "0.0") + " kWh / (m² month)";
            };
            std::string erwartet = "month: M" + std::to_string(i) + zeile("E", balken.E(i));
            // Only for "Strom" do the auxiliary (H) and its primary (Q) lines drop out, as in the
            // merged bars.
            if (m.Traegername != "Strom") erwartet += zeile("H", balken.H(i));
            erwartet += zeile("P", balken.P(i));
            if (m.Traegername != "Strom") erwartet += zeile("Q", balken.Q(i));
            EXPECT_EQ(tipText(m, TipBild::EnergieMonat, i, c), erwartet) << traeger << " month " << i;
        }
    }
}
