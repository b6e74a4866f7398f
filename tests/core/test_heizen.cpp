// The heating window's figures: result texts, step tables at their bounds, and the boxes of
// the balance, window and utilisation charts at the pixels the drawing rules give.
#include <gtest/gtest.h>

#include "core/diagramm.h"
#include "core/heizen.h"
#include "fixtures.h"

using namespace kelo;

namespace {

Model leer(float an = 100) { return test::ergebnisModell(an); }

struct Px {
    int x1, y1, x2, y2;
    uint32_t farbe;
    bool operator==(const Px& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && farbe == o.farbe;
    }
};
std::ostream& operator<<(std::ostream& os, const Px& p) {
    return os << "(" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2 << ") " << std::hex << p.farbe;
}
Px px(const Kasten& k) { return {pixel(k.x1), pixel(k.y1), pixel(k.x2), pixel(k.y2), k.farbe}; }

}  // namespace

TEST(Heizen, ResultLabelsCarryTheirPatternAndATrailingBlank) {
    Model m = leer();
    m.Qh_Jahr = 1234.56f;
    m.qh_s = 7;
    m.Qtr_Jahr = 0.5f;   // a half rounds away from zero
    m.Qinf_Jahr = 2.5f;
    m.qtrs = 0.05f;
    m.qsols = 123.45f;
    Jahresbilanztexte t = jahresbilanzTexte(m);
    EXPECT_EQ(t.qh_anz, "1235 ");
    EXPECT_EQ(t.qh_s_anz, "7.0 ");
    EXPECT_EQ(t.qtr_anz, "1 ");
    EXPECT_EQ(t.qinf_anz, "3 ");
    EXPECT_EQ(t.qtrs_anz, "0.1 ");
    EXPECT_EQ(t.qsols_anz, "123.5 ");
    EXPECT_EQ(t.qis_anz, "0.0 ");
    EXPECT_EQ(t.qi_anz, "0 ");
    m.Dezimalzeichen = ',';
    t = jahresbilanzTexte(m);
    EXPECT_EQ(t.qh_s_anz, "7,0 ");
    EXPECT_EQ(t.qh_anz, "1235 ");
}

TEST(Heizen, StepTablesAtTheirBounds) {
    struct {
        double (*tabelle)(double);
        double maximum, schritt;
    } faelle[] = {
        {schrittHeizbilanzMonat, 0, 1},       {schrittHeizbilanzMonat, 1, 1},
        {schrittHeizbilanzMonat, 4.99, 1},    {schrittHeizbilanzMonat, 5, 2},
        {schrittHeizbilanzMonat, 74.9, 15},   {schrittHeizbilanzMonat, 75, 20},
        {schrittHeizbilanzMonat, 499.9, 100}, {schrittHeizbilanzMonat, 500, 1000},
        {schrittHeizbilanzMonat, 4999, 1000},
        // Past five steps of the top row the step goes on 1-2-5, so no bar leaves the picture.
        {schrittHeizbilanzMonat, 5000, 2000}, {schrittHeizbilanzMonat, 30000, 10000},
        {schrittHeizbilanzJahr, 9.99, 2},     {schrittHeizbilanzJahr, 10, 5},
        {schrittHeizbilanzJahr, 180, 50},     {schrittHeizbilanzJahr, 249.9, 50},
        {schrittHeizbilanzJahr, 250, 100},    {schrittHeizbilanzJahr, 7499, 1500},
        {schrittHeizbilanzJahr, 7500, 2000},  {schrittHeizbilanzJahr, 10000, 10000},
        {schrittHeizbilanzJahr, 49999, 10000}, {schrittHeizbilanzJahr, 50000, 20000},
        {schrittNutzungJahr, 0, 1},           {schrittNutzungJahr, 120, 50},
        {schrittNutzungJahr, 2499.9, 500},    {schrittNutzungJahr, 2500, 2500},
        {schrittNutzungJahr, 12499, 2500},    {schrittNutzungJahr, 12500, 5000},
    };
    for (auto f : faelle) EXPECT_EQ(f.tabelle(f.maximum), f.schritt) << f.maximum;
}

TEST(Heizen, MonthlyBalanceBarsEndWhereTheRulesPutThem) {
    Model m = leer(100);
    Monatswerte& jan = m.Monate(1);
    jan.Qtr = 12000, jan.Qinf = 3000, jan.Qh = 9000, jan.Qi = 4000, jan.Qsol = 2000;
    const Balkenbild b = heizbilanzDiagramm(m);
    // Largest losses 150 kWh/(m² month): step 50, 19.8 pixels a step.
    EXPECT_EQ(b.maximum, 150);
    EXPECT_EQ(b.schritt, 50);
    ASSERT_EQ(b.kaesten.size(), 60u);
    // y(120) = 116 - 47.52 = 68.48, y(150) = 56.6, y(90) = 80.36, y(130) = 64.52.
    const Px erwartet[] = {{35, 116, 43, 68, kFarbeTransmission}, {35, 68, 43, 57, kFarbeLueftung},
                           {45, 116, 53, 80, kFarbeHeizwaerme},  {45, 80, 53, 65, kFarbeIntern},
                           {45, 65, 53, 57, kFarbeSolar}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(px(b.kaesten[i]), erwartet[i]) << i;
    // A month without losses and gains draws its boxes at the base line.
    const Px dez = px(b.kaesten[59]);
    EXPECT_EQ(dez, (Px{309, 116, 317, 116, kFarbeSolar}));  // x = 35 + 11 x 24 = 299, right bar from x + 10
}

TEST(Heizen, MonthlyMaximumStartsAtOne) {
    Model m = leer(100);
    m.Monate(3).Qtr = 80;  // 0.8 kWh/(m² month)
    const Balkenbild b = heizbilanzDiagramm(m);
    EXPECT_EQ(b.maximum, 1);
    EXPECT_EQ(b.schritt, 1);
}

TEST(Heizen, AnnualBarsNearAStepBound) {
    Model m = leer();
    // 180 kWh/(m² a) of losses: step 50; both bars end at 116 - 180 / 50 x 19.8 = 44.72.
    m.qtrs = 150, m.qinfs = 30, m.qh_s = 100, m.qis = 50, m.qsols = 30;
    Balkenbild b = jahrBilanzDiagramm(m);
    EXPECT_EQ(b.schritt, 50);
    ASSERT_EQ(b.kaesten.size(), 5u);
    EXPECT_EQ(px(b.kaesten[0]), (Px{35, 116, 55, 57, kFarbeTransmission}));  // 56.6
    EXPECT_EQ(px(b.kaesten[1]), (Px{35, 57, 55, 45, kFarbeLueftung}));
    EXPECT_EQ(px(b.kaesten[2]), (Px{60, 116, 80, 76, kFarbeHeizwaerme}));  // 76.4
    EXPECT_EQ(px(b.kaesten[3]), (Px{60, 76, 80, 57, kFarbeIntern}));
    EXPECT_EQ(px(b.kaesten[4]), (Px{60, 57, 80, 45, kFarbeSolar}));
    // Just below 250 the step is 50 and the bar nearly reaches the top tick (17.04); at 250
    // the step is 100 and the bar ends at 66.5, a half that goes to the even row 66.
    m.qtrs = 249.9f, m.qinfs = 0;
    b = jahrBilanzDiagramm(m);
    EXPECT_EQ(b.schritt, 50);
    EXPECT_EQ(pixel(b.kaesten[1].y2), 17);
    m.qtrs = 250;
    b = jahrBilanzDiagramm(m);
    EXPECT_EQ(b.schritt, 100);
    EXPECT_EQ(pixel(b.kaesten[0].y2), 66);
    EXPECT_EQ(pixel(b.kaesten[1].y2), 66);
}

TEST(Heizen, WindowBarsShareOneScale) {
    Model m = leer();
    m.Qf_gew_s = 2000;
    m.Qf_verl_n = 500;
    Fensterbilanz f = fensterbilanz(m);
    EXPECT_EQ(f.maximum, 2000);
    EXPECT_EQ(f.balken[2].oben, 0);     // south gains fill the box
    EXPECT_EQ(f.balken[1].oben, 37.5f);  // north losses: 50 - 500 / 2000 x 50
    EXPECT_EQ(pixel(f.balken[1].oben), 38);
    EXPECT_EQ(f.balken[0].oben, 50);
    EXPECT_EQ(f.balken[2].farbe, kFarbeSolar);
    EXPECT_EQ(f.balken[3].farbe, kFarbeTransmission);
    // Losses of 4000 on one facade put gains of 1000 on another at a quarter of the height.
    m = leer();
    m.Qf_verl_o = 4000;
    m.Qf_gew_w = 1000;
    f = fensterbilanz(m);
    EXPECT_EQ(f.balken[5].oben, 0);
    EXPECT_EQ(f.balken[6].oben, 37.5f);
    // The order of the boxes: N, S, E (O), W, gains before losses.
    m = leer();
    m.Qf_gew_n = 8, m.Qf_verl_n = 7, m.Qf_gew_s = 6, m.Qf_verl_s = 5, m.Qf_gew_o = 4, m.Qf_verl_o = 3,
    m.Qf_gew_w = 2, m.Qf_verl_w = 1;
    f = fensterbilanz(m);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.balken[i].wert, 8 - i) << i;
}

TEST(Heizen, AHouseWithoutWindowsDrawsEightLinesAtTheBottom) {
    const Fensterbilanz f = fensterbilanz(leer());
    EXPECT_EQ(f.maximum, 1);
    for (const Fensterbalken& b : f.balken) EXPECT_EQ(b.oben, 50);
}

TEST(Heizen, UtilisationBars) {
    Model m = leer(100);
    Monatswerte& jul = m.Monate(7);
    jul.Qsol_ges = 4000, jul.Qsol = 1000, jul.Qi_ges = 2000, jul.Qi = 2000;  // 40, 10, 20, 20 per m²
    Balkenbild b = nutzungsgradMonatDiagramm(m);
    EXPECT_EQ(b.maximum, 40);
    EXPECT_EQ(b.schritt, 10);
    ASSERT_EQ(b.kaesten.size(), 48u);
    // x = 35 + 6 x 24 = 179; y(10) = 96.2, y(40) = 36.8, y(20) = 76.4.
    EXPECT_EQ(px(b.kaesten[24]), (Px{179, 116, 187, 96, kFarbeSolar}));
    EXPECT_EQ(px(b.kaesten[25]), (Px{179, 96, 187, 37, kFarbeSolarUngenutzt}));
    EXPECT_EQ(px(b.kaesten[26]), (Px{189, 116, 197, 76, kFarbeIntern}));
    // Fully usable internal gains: the brown box has no height.
    EXPECT_EQ(px(b.kaesten[27]), (Px{189, 76, 197, 76, kFarbeInternUngenutzt}));

    // The year: solar 120 against internal 40 kWh/(m² a): maximum 120, step 50.
    m = leer(10);
    for (int k = 1; k <= 12; ++k) m.Monate(k).Qsol_ges = 100, m.Monate(k).Qsol = 50, m.Monate(k).Qi_ges = m.Monate(k).Qi = 100.0f / 3;
    b = nutzungsgradJahrDiagramm(m);
    EXPECT_NEAR(b.maximum, 120, 1e-9);
    EXPECT_EQ(b.schritt, 50);
    ASSERT_EQ(b.kaesten.size(), 4u);
    // y(120) = 68.48, y(60) = 92.24, y(40) = 100.16.
    EXPECT_EQ(px(b.kaesten[0]), (Px{35, 116, 55, 68, kFarbeSolar}));
    EXPECT_EQ(px(b.kaesten[1]), (Px{35, 92, 55, 68, kFarbeSolarUngenutzt}));
    EXPECT_EQ(px(b.kaesten[2]), (Px{60, 116, 80, 100, kFarbeIntern}));
    EXPECT_EQ(px(b.kaesten[3]), (Px{60, 100, 80, 100, kFarbeInternUngenutzt}));
}

TEST(Heizen, NoGainsAtAll) {
    const Model m = leer();
    const Balkenbild mon = nutzungsgradMonatDiagramm(m), jahr = nutzungsgradJahrDiagramm(m);
    EXPECT_EQ(mon.maximum, 1);
    EXPECT_EQ(mon.schritt, 1);
    EXPECT_EQ(jahr.maximum, 0);
    EXPECT_EQ(jahr.schritt, 1);
    for (const Balkenbild* b : {&mon, &jahr})
        for (const Kasten& k : b->kaesten) {
            EXPECT_EQ(pixel(k.y1), 116);
            EXPECT_EQ(pixel(k.y2), 116);
        }
}

TEST(Heizen, SpecificValuesForTooltipsAndReport) {
    Model m = leer(80);
    m.Monate(6).Qtr = 400, m.Monate(6).Qinf = 200, m.Monate(6).Qh = 40;
    m.Monate(6).Qsol_ges = 160, m.Monate(6).Qsol = 80;
    m.Monate(2).Qi_ges = 240, m.Monate(2).Qi = 120;
    const Heizbilanzwerte h = heizbilanzMonat(m, 6);
    EXPECT_DOUBLE_EQ(h.Qtr, 5);
    EXPECT_DOUBLE_EQ(h.Qinf, 2.5);
    EXPECT_DOUBLE_EQ(h.Qh, 0.5);
    EXPECT_DOUBLE_EQ(h.Qsol, 1);
    const Nutzungswerte j = nutzungJahr(m);
    EXPECT_DOUBLE_EQ(j.Qsol_ges, 2);
    EXPECT_DOUBLE_EQ(j.Qsol, 1);
    EXPECT_DOUBLE_EQ(j.Qi_ges, 3);
    EXPECT_DOUBLE_EQ(j.Qi, 1.5);
}

TEST(Heizen, OnlyTheMonthlyLossesAreComparedAsSingles) {
    // 6023.5 kWh over 240.94 m² are 24.99999975 kWh/m², which a Single holds as 25.
    for (bool solar : {true, false}) {
        Model m = leer(240.94f);
        (solar ? m.Monate(7).Qsol_ges : m.Monate(7).Qi_ges) = 6023.5f;
        const Balkenbild b = nutzungsgradMonatDiagramm(m);
        // The gains are compared as they are: below 25 the step is 5, and the bar ends
        // at 116 - 4.99999995 x 19.8 = 17.000001, one pixel above the top tick.
        EXPECT_LT(b.maximum, 25) << solar;
        EXPECT_EQ(b.schritt, 5) << solar;
        EXPECT_EQ(pixel(b.kaesten[solar ? 25 : 27].y2), 17) << solar;
    }
    // The losses of the balance chart are rounded to a Single before the comparison: 25,
    // step 10, and the bar ends at 116 - 2.5 x 19.8 = 66.5, the even row 66.
    Model m = leer(240.94f);
    m.Monate(1).Qtr = 6023.5f;
    const Balkenbild b = heizbilanzDiagramm(m);
    EXPECT_EQ(b.maximum, 25);
    EXPECT_EQ(b.schritt, 10);
    EXPECT_EQ(pixel(b.kaesten[0].y2), 66);
}
