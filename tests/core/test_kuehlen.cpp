// The cooling window's figures: the three quantities, their step tables at the bounds (with
// the steps of the annual degree hours from 2500 on), the bars at the pixels the rules give,
// and every bar inside its picture for the most extreme buildings the inputs allow.
#include <gtest/gtest.h>

#include "core/climate.h"
#include "core/diagramm.h"
#include "core/heizen.h"
#include "core/kuehlen.h"
#include "core/numbers.h"
#include "core/recalc.h"
#include "fixtures.h"

using namespace kelo;

namespace {

Model leer(float an = 100) { return test::ergebnisModell(an); }

constexpr Kuehlpaar kPaare[] = {Kuehlpaar::StundenProTag, Kuehlpaar::Kuehlbedarf, Kuehlpaar::Kuehlgradstunden};

}  // namespace

TEST(Kuehlen, ValuesOfThePairs) {
    Model m = leer(50);
    m.Monate(7).Std_ueber = 186;
    m.Monate(2).Std_ueber = 14;
    m.Monate(7).Qk = 500;
    m.Monate(8).Qk = 250;
    m.Monate(7).Kh = 1200.5f;
    m.Monate(8).Kh = 99.5f;
    const Kuehlwerte h = kuehlwerte(m, Kuehlpaar::StundenProTag);
    EXPECT_DOUBLE_EQ(h.monat[7], 6);
    EXPECT_DOUBLE_EQ(h.monat[2], 0.5);
    EXPECT_DOUBLE_EQ(h.jahr, 200.0 / 365);
    const Kuehlwerte q = kuehlwerte(m, Kuehlpaar::Kuehlbedarf);
    EXPECT_DOUBLE_EQ(q.monat[7], 10);
    EXPECT_DOUBLE_EQ(q.jahr, 15);
    const Kuehlwerte k = kuehlwerte(m, Kuehlpaar::Kuehlgradstunden);
    EXPECT_DOUBLE_EQ(k.monat[8], 99.5);
    EXPECT_DOUBLE_EQ(k.jahr, 1300);
}

TEST(Kuehlen, StepTablesAtTheirBounds) {
    using P = Kuehlpaar;
    struct {
        P p;
        bool jahr;
        double maximum, schritt;
    } faelle[] = {
        {P::StundenProTag, false, 1, 1},       {P::StundenProTag, false, 3.99, 1},
        {P::StundenProTag, false, 4, 2},       {P::StundenProTag, false, 6, 2},
        {P::StundenProTag, true, 19.9, 5},     {P::StundenProTag, true, 20, 6},
        {P::StundenProTag, false, 24, 6},  // the whole day: four steps of 6, still inside
        {P::Kuehlbedarf, false, 499, 100},     {P::Kuehlbedarf, false, 500, 500},
        {P::Kuehlbedarf, false, 2499, 500},    {P::Kuehlbedarf, false, 2500, 1000},
        {P::Kuehlbedarf, true, 30, 10},        {P::Kuehlbedarf, true, 749, 150},
        {P::Kuehlbedarf, true, 750, 200},      {P::Kuehlbedarf, true, 2499, 500},
        {P::Kuehlbedarf, true, 2500, 2500},    {P::Kuehlbedarf, true, 12500, 5000},
        {P::Kuehlgradstunden, false, 4.9, 1},  {P::Kuehlgradstunden, false, 5, 2},
        {P::Kuehlgradstunden, false, 2499, 500}, {P::Kuehlgradstunden, false, 2500, 1000},
        {P::Kuehlgradstunden, false, 4999, 1000}, {P::Kuehlgradstunden, false, 5000, 2000},
        {P::Kuehlgradstunden, false, 9999, 2000}, {P::Kuehlgradstunden, false, 10000, 5000},
        // The year's degree hours from 2500 on: 1000 below 5000, 2000 below 10000, then
        // 5000, 10000, 20000, 50000 ... each while five steps exceed the sum.
        {P::Kuehlgradstunden, true, 2499, 500},  {P::Kuehlgradstunden, true, 2500, 1000},
        {P::Kuehlgradstunden, true, 4999, 1000}, {P::Kuehlgradstunden, true, 5000, 2000},
        {P::Kuehlgradstunden, true, 9999, 2000}, {P::Kuehlgradstunden, true, 10000, 5000},
        {P::Kuehlgradstunden, true, 24999, 5000}, {P::Kuehlgradstunden, true, 25000, 10000},
        {P::Kuehlgradstunden, true, 50000, 20000}, {P::Kuehlgradstunden, true, 1e6, 500000},
    };
    for (auto f : faelle)
        EXPECT_EQ(kuehlSchritt(f.p, f.jahr, f.maximum), f.schritt)
            << static_cast<int>(f.p) << " " << f.jahr << " " << f.maximum;
}

TEST(Kuehlen, JulyWithSixOverheatedHoursADay) {
    Model m = leer();
    m.Monate(7).Std_ueber = 186;
    const Kuehldiagramme d = kuehlDiagramme(m, Kuehlpaar::StundenProTag);
    EXPECT_EQ(d.monat.maximum, 6);
    EXPECT_EQ(d.monat.schritt, 2);
    ASSERT_EQ(d.monat.kaesten.size(), 1u);
    // x = 35 + 6 x 24 = 179; y = 109 - 6 / 2 x 22.25 = 42.25.
    const Kasten& k = d.monat.kaesten[0];
    EXPECT_EQ(pixel(k.x1), 179);
    EXPECT_EQ(pixel(k.x2), 197);
    EXPECT_EQ(pixel(k.y1), 109);
    EXPECT_EQ(pixel(k.y2), 42);
    EXPECT_EQ(k.farbe, kFarbeUeberwaermung);
    // The year: 186 / 365 hours a day, step 1, one bar from 45 to 70.
    ASSERT_EQ(d.jahr.kaesten.size(), 1u);
    EXPECT_EQ(d.jahr.schritt, 1);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].x1), 45);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].x2), 70);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].y2), pixel(109 - 186.0 / 365 * 22.25));
}

TEST(Kuehlen, AnnualDegreeHoursNearTheOpenStepBound) {
    Model m = leer();
    // 2499 K h: step 500, the bar reaches 109 - 2499 / 500 x 17.8 = 20.04.
    m.Monate(7).Kh = 2499;
    Kuehldiagramme d = kuehlDiagramme(m, Kuehlpaar::Kuehlgradstunden);
    EXPECT_EQ(d.jahr.schritt, 500);
    ASSERT_EQ(d.jahr.kaesten.size(), 1u);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].y2), 20);
    EXPECT_EQ(pixel(d.monat.kaesten[0].y2), 20);
    // 2500 K h: step 1000, the bar ends at 109 - 2.5 x 17.8 = 64.5, a half going to 64.
    m.Monate(7).Kh = 1250;
    m.Monate(8).Kh = 1250;
    d = kuehlDiagramme(m, Kuehlpaar::Kuehlgradstunden);
    EXPECT_EQ(d.jahr.schritt, 1000);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].y2), 64);
    EXPECT_EQ(d.monat.schritt, 500);
    ASSERT_EQ(d.monat.kaesten.size(), 2u);
    EXPECT_EQ(pixel(d.monat.kaesten[1].x1), 35 + 7 * 24);
    EXPECT_EQ(pixel(d.monat.kaesten[1].y2), pixel(109 - 2.5 * 17.8));  // 64.5 -> 64
}

TEST(Kuehlen, AnnualCoolingDemandSteps) {
    Model m = leer(1);
    m.Monate(6).Qk = 2500;
    EXPECT_EQ(kuehlDiagramme(m, Kuehlpaar::Kuehlbedarf).jahr.schritt, 2500);
    m.Monate(6).Qk = 30;
    const Kuehldiagramme d = kuehlDiagramme(m, Kuehlpaar::Kuehlbedarf);
    EXPECT_EQ(d.jahr.schritt, 10);
    EXPECT_EQ(pixel(d.jahr.kaesten[0].y2), pixel(109 - 3 * 17.8));  // 55.6 -> 56
    EXPECT_EQ(d.jahr.kaesten[0].farbe, kFarbeKuehlbedarf);
}

TEST(Kuehlen, ABuildingThatNeverOverheatsDrawsNoBar) {
    const Model m = leer();
    for (Kuehlpaar p : kPaare) {
        const Kuehldiagramme d = kuehlDiagramme(m, p);
        EXPECT_EQ(d.monat.maximum, p == Kuehlpaar::StundenProTag ? 1 : 0);
        EXPECT_EQ(d.monat.schritt, 1);
        EXPECT_EQ(d.jahr.maximum, 0);
        EXPECT_EQ(d.jahr.schritt, 1);
        EXPECT_TRUE(d.monat.kaesten.empty());
        EXPECT_TRUE(d.jahr.kaesten.empty());
    }
}

TEST(Kuehlen, TextsOfThePairs) {
    Model m = leer();
    Kuehltexte t = kuehlTexte(m, Kuehlpaar::StundenProTag);
    EXPECT_EQ(t.einheitMonat, "Std. / Tag");
    EXPECT_EQ(t.jahrTitel, "Jahresmittel");
    EXPECT_EQ(t.einheitMonatX, 3);
    EXPECT_EQ(t.einheitJahrX, 5);
    m.Sprache = "e";
    m.Text_Jahresbilanz = "yearly balance";
    t = kuehlTexte(m, Kuehlpaar::StundenProTag);
    EXPECT_EQ(t.einheitJahr, "h / d");
    EXPECT_EQ(t.jahrTitel, "yearly mean");
    t = kuehlTexte(m, Kuehlpaar::Kuehlbedarf);
    EXPECT_EQ(t.einheitMonat, "kWh/(m² month)");
    EXPECT_EQ(t.einheitJahr, "kWh/(m²a)");
    EXPECT_EQ(t.jahrTitel, "yearly balance");
    t = kuehlTexte(m, Kuehlpaar::Kuehlgradstunden);
    EXPECT_EQ(t.einheitMonat, "Kh");
    EXPECT_EQ(t.einheitMonatX, 20);
    EXPECT_EQ(t.jahrTitel, "yearly sum");
    // Another language code leaves the language's texts out; the balance caption stays.
    m.Sprache = "x";
    EXPECT_EQ(kuehlTexte(m, Kuehlpaar::StundenProTag).jahrTitel, "");
    EXPECT_EQ(kuehlTexte(m, Kuehlpaar::Kuehlgradstunden).einheitJahr, "Kh");
    EXPECT_EQ(kuehlTexte(m, Kuehlpaar::Kuehlbedarf).jahrTitel, "yearly balance");
    EXPECT_EQ(kuehlTexte(m, Kuehlpaar::Kuehlbedarf).einheitMonat, "");
}

namespace {

// Every box of a chart lies between the top row of its picture and its base line.
void imBild(const Balkenbild& b, double basis, const char* was) {
    EXPECT_GT(b.schritt, 0) << was;
    for (const Kasten& k : b.kaesten) {
        EXPECT_GE(pixel(k.y1), 0) << was << " max " << b.maximum;
        EXPECT_GE(pixel(k.y2), 0) << was << " max " << b.maximum;
        EXPECT_LE(pixel(k.y1), basis) << was;
        EXPECT_LE(pixel(k.y2), basis) << was;
    }
}

void alleImBild(const Model& m) {
    imBild(heizbilanzDiagramm(m), 116, "Heizbilanz");
    imBild(jahrBilanzDiagramm(m), 116, "JahrBilanz");
    imBild(nutzungsgradMonatDiagramm(m), 116, "NutzungsgradMonat");
    imBild(nutzungsgradJahrDiagramm(m), 116, "NutzungsgradJahr");
    for (Kuehlpaar p : kPaare) {
        const Kuehldiagramme d = kuehlDiagramme(m, p);
        imBild(d.monat, 109, "Kuehlen Monat");
        imBild(d.jahr, 109, "Kuehlen Jahr");
    }
}

}  // namespace

TEST(Kuehlen, EveryBarStaysInsideItsPictureForAnyMaximum) {
    Model m = leer(1);
    for (double v = 0.5; v < 1e30; v *= 1.37) {
        for (int k = 1; k <= 12; ++k) {
            Monatswerte& w = m.Monate(k);
            w.Qk = w.Kh = w.Qtr = w.Qh = w.Qsol_ges = w.Qi_ges = sng(v / 12);
            w.Qinf = w.Qsol = w.Qi = 0;
        }
        m.qtrs = m.qh_s = sng(v);
        alleImBild(m);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(Kuehlen, TheHottestAndColdestBuildingsTheInputsAllowStayInsideTheirPictures) {
    const std::string dir = test::tempFolder("kuehlen_extrem");
    test::writeClimate(dir, "heiss.met", 25, -50, -3, [](int r) {
        const int h = (r + 22) % 24;
        const double sonne = h >= 6 && h <= 18 ? 1000 : 0;
        return test::Hour{45, sonne, sonne * 0.2};
    });
    test::writeClimate(dir, "kalt.met", 65, 147, 10, [](int) { return test::Hour{-45, 0, 0}; });

    // A hot, glazed, airtight building with the largest internal gains and the lowest
    // overheating limit: the degree hours of a year run into the millions.
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    ASSERT_TRUE(klima_laden(m, dir, "heiss.met").ok);
    m.qi = 400, m.n_inf = 0, m.n_mech = 0, m.T_ueber = 10, m.Ti = -10;
    m.U_wand_n = m.U_wand_s = m.U_wand_o = m.U_wand_w = 0.01f;
    m.U_dach = m.U_boden = 0, m.U_tuer = 0, m.dU_WB = 0;
    m.fn = m.fs = m.fo = m.fw = 100;
    m.g_n = m.g_s = m.g_o = m.g_w = 1;
    m.ra_n = m.ra_s = m.ra_o = m.ra_w = 0;
    m.versch_n = m.versch_s = m.versch_o = m.versch_w = 0;
    m.Uw_n = m.Uw_s = m.Uw_o = m.Uw_w = 0;
    Berechnen(m);
    EXPECT_GT(kuehlwerte(m, Kuehlpaar::Kuehlgradstunden).jahr, 1e6);
    alleImBild(m);

    // A small cold building with the worst envelope, the most air change and the warmest
    // set-point: months of thousands of kWh per m².
    Model k;
    Standardwerte(k);
    k.Sprache = "d";
    ASSERT_TRUE(klima_laden(k, dir, "kalt.met").ok);
    k.l = k.b = 2, k.h = 2, k.ag = 1, k.Ti = 40, k.n_inf = 10, k.n_mech = 10;
    k.U_wand_n = k.U_wand_s = k.U_wand_o = k.U_wand_w = 1.5f;
    k.U_dach = k.U_boden = 1.5f, k.U_tuer = 20, k.A_tuer = 50, k.dU_WB = 1;
    Berechnen(k);
    EXPECT_GT(k.qtrs + k.qinfs, 5000);
    alleImBild(k);
}

TEST(Kuehlen, MonthlyValuesAreComparedAsComputed) {
    // 6023.5 kWh over 240.94 m² are 24.99999975 kWh/m², which a Single would hold as 25:
    // the monthly maximum stays below 25 and takes step 5, and the bar ends at
    // 109 - 4.99999995 x 17.8 = 20.000001, one pixel above the top tick (a maximum of 25
    // would take step 10 and end the bar at 64.5).
    Model m = leer(240.94f);
    m.Monate(8).Qk = 6023.5f;
    const Kuehldiagramme d = kuehlDiagramme(m, Kuehlpaar::Kuehlbedarf);
    EXPECT_LT(d.monat.maximum, 25);
    EXPECT_EQ(d.monat.schritt, 5);
    ASSERT_EQ(d.monat.kaesten.size(), 1u);
    EXPECT_EQ(pixel(d.monat.kaesten[0].y2), 20);
    EXPECT_EQ(d.jahr.schritt, 5);
}
