#include <gtest/gtest.h>

#include <map>

#include "core/model.h"
#include "core/tooltips.h"

using namespace kelo;

namespace {

Model monate(const char* sprache, char dezimal) {
    Model m;
    m.Sprache = sprache;
    m.Dezimalzeichen = dezimal;
    const bool en = sprache[0] == 'e';
    m.Text_Monat = en ? "month" : "Monat";
    m.Text_Jahresbilanz = en ? "yearly balance" : "Jahresbilanz";
    m.A_N = 100;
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

TipBeschriftung tabelle(std::map<std::string, std::string> t) {
    return [t](std::string_view l) { return t.at(std::string(l)); };
}

}  // namespace

TEST(Tooltip, MonthRuleAtColumnBorders) {
    struct Fall {
        double x;
        int monat;
    };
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
    EXPECT_EQ(tipText(m, TipBild::UeberJahr, 1, c),
              "annual sum\rheating hours: 4380 h  (50.0 %)\rzero energy hours: 2190 h  (25.0 %)"
              "\rcooling hours: 2190 h  (25.0 %)");
    m.Monate(2).Std_heiz = 100;
    m.Monate(2).Std_null = 500;
    m.Monate(2).Std_ueber = 72;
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
    EXPECT_EQ(tipText(m, TipBild::EnergieMonat, 1, c),
              "Monat: Januar\rHeizenergiebedarf (Gas):: 5.0 kWh / (m² Monat)"
              "\rHilfsenergiebedarf (Strom):: 0.2 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Gas):: 5.5 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Strom):: 0.5 kWh / (m² Monat)");
    m.Traegername = "Strom";
    EXPECT_EQ(tipText(m, TipBild::EnergieMonat, 1, c),
              "Monat: Januar\rHeizenergiebedarf (Gas):: 5.2 kWh / (m² Monat)"
              "\rPrimärenergiebedarf (Gas):: 6.0 kWh / (m² Monat)");
}

TEST(Tooltip, CoolingChartsAndTheOverheatingLine) {
    Model m = monate("d", ',');
    const auto c = tabelle({{"Label10", "Kühlbedarf"}, {"Label2", " Kühlgradstunden"}});
    EXPECT_EQ(tipText(m, TipBild::KuehlGradStundenJahr, 1, c), "Jahresbilanz\r Kühlgradstunden: 97,5 Kh");
    EXPECT_EQ(tipText(m, TipBild::KuehlbedarfMonat, 12, c), "Monat: Dezember\rKühlbedarf: 0,6 kWh / (m² Monat)");
    EXPECT_EQ(tipText(m, TipBild::StundenProTagMonat, 2, c),
              "Monat: Februar\rDurchschnittliche Überwärmung: 6,0 Stunden pro Tag");
    EXPECT_EQ(tipText(m, TipBild::StundenProTagJahr, 1, c),
              "Jahresmittel:\rDurchschnittliche Überwärmung: 6,0 Stunden pro Tag");
    m.Sprache = "x";
    EXPECT_EQ(tipText(m, TipBild::StundenProTagJahr, 1, c), "");
}

TEST(Tooltip, PlacementClampsAndFlips) {
    // Main window at (1500, 1500) twips, W at (5280, 0) twips, 7530 twips high; frame 204 x 50.
    TipPlatz p = tipPlatz(700, 300, 1500, 1500, 5280, 0, 7530, 204, 50);
    EXPECT_FLOAT_EQ(p.left, 700.0f - 100 - 352 - 204 - 5);
    EXPECT_FLOAT_EQ(p.top, 300.0f - 100 - 0 - 20);
    p = tipPlatz(500, 300, 1500, 1500, 5280, 0, 7530, 204, 50);
    EXPECT_FLOAT_EQ(p.left, 0);
    // Near the lower edge (502 px high): the box opens above the pointer.
    p = tipPlatz(700, 580, 1500, 1500, 5280, 0, 7530, 204, 50);  // 460 + 50 = 510 > 502
    EXPECT_FLOAT_EQ(p.top, 580.0f - 100 - 50 - 50);
    p = tipPlatz(700, 552, 1500, 1500, 5280, 0, 7530, 204, 50);  // 432 + 50 = 482 <= 502: below
    EXPECT_FLOAT_EQ(p.top, 552.0f - 100 - 20);
}
