// The numbers of the printed document: page plan, the printed charts' scale steps at their
// bounds, the hours charts' heights and the values of the printed tables, worked by hand.
#include <gtest/gtest.h>

#include "core/druck.h"
#include "core/climate.h"
#include "core/energie.h"
#include "core/uebersicht.h"
#include "core/numbers.h"
#include "core/recalc.h"
#include "fixtures.h"

using namespace kelo;

namespace {

std::array<bool, 8> haken(std::initializer_list<int> k) {
    std::array<bool, 8> h{};
    for (int i : k) h[static_cast<size_t>(i)] = true;
    return h;
}

// A model whose month records are filled by hand; nothing is recalculated.
Model monate() {
    Model m;
    m.A_N = 100;
    for (int i = 1; i <= 12; ++i) m.Monate(i).Tage = kTage[static_cast<size_t>(i)];
    return m;
}

}  // namespace

TEST(DruckSeitenplan, NoBoxOneBoxAndAll) {
    EXPECT_TRUE(druckSeitenplan(haken({})).empty());

    const auto datenblatt = druckSeitenplan(haken({1}));
    ASSERT_EQ(datenblatt.size(), 2u);
    EXPECT_EQ(druckSeitentitel(datenblatt[0], "d"), "Datenblatt (Teil 1):");
    EXPECT_EQ(druckSeitentitel(datenblatt[1], "d"), "Datenblatt (Teil 2):");

    const auto zwei = druckSeitenplan(haken({3, 6}));
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(druckSeitentitel(zwei[0], "e"), "Output: Heat balance");
    EXPECT_EQ(druckSeitentitel(zwei[1], "e"), "Output: Primary and end energy demand for heating");

    const auto alle = druckSeitenplan(haken({1, 2, 3, 4, 5, 6, 7}));
    const char* const titel[] = {"Datenblatt (Teil 1):", "Datenblatt (Teil 2):", "Ausgabe: Heiz- und Kühlstunden",
                                 "Ausgabe: Wärmebilanz", "Ausgabe: Kühlbilanz", "Ausgabe: Fensterbilanz",
                                 "Ausgabe: Primär- und Endenergiebedarf Heizung",
                                 "Ausgabe: Primär- und Endenergiebedarf Kühlung"};
    ASSERT_EQ(alle.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(druckSeitentitel(alle[i], "d"), titel[i]) << i;
    // Any language code but "e" is German.
    EXPECT_EQ(druckSeitentitel(alle[2], ""), "Ausgabe: Heiz- und Kühlstunden");
    EXPECT_EQ(druckSeitentitel(alle[7], "e"), "Output: Primary and end energy demand for cooling");
}

TEST(DruckStufen, AtTheirBounds) {
    struct Fall {
        double (*stufe)(double);
        double wert, soll;
    } faelle[] = {
        {druckStufeJahresbilanz, 0, 2},          {druckStufeJahresbilanz, 99.9, 20},
        {druckStufeJahresbilanz, 100, 50},       {druckStufeJahresbilanz, 9999, 2000},
        {druckStufeJahresbilanz, 10000, 10000},  {druckStufeJahresbilanz, 60000, 20000},
        {druckStufeMonatsbilanz, 0, 1},          {druckStufeMonatsbilanz, 24.9, 5},
        {druckStufeMonatsbilanz, 25, 10},        {druckStufeMonatsbilanz, 999, 200},
        {druckStufeMonatsbilanz, 1000, 500},     {druckStufeMonatsbilanz, 5, 2},
        {druckStufeUeberwaermung, 0, 1},         {druckStufeUeberwaermung, 3.9, 1},
        {druckStufeUeberwaermung, 4, 2},         {druckStufeUeberwaermung, 23, 6},
        {druckStufeUeberwaermung, 24, 6},        {druckStufeFenster, 0, 200},
        {druckStufeFenster, 999.9, 200},         {druckStufeFenster, 1000, 500},
        {druckStufeFenster, 7499, 1500},         {druckStufeFenster, 249999, 50000},
        {druckStufeFenster, 250000, 200000},     {druckStufeEnergieMonat, 0, 1},
        {druckStufeEnergieMonat, 4.99, 1},       {druckStufeEnergieMonat, 5, 2},
        {druckStufeEnergieMonat, 249.9, 50},     {druckStufeEnergieMonat, 250, 100},
        {druckStufeEnergieMonat, 49999, 10000},  {druckStufeEnergieMonat, 50000, 50000},
        {druckStufeEnergieJahr, 0, 1},           {druckStufeEnergieJahr, 99, 20},
        {druckStufeEnergieJahr, 499, 100},       {druckStufeEnergieJahr, 600, 500},
        // Past five steps of the top row the step goes on 1-2-5; up to there the row holds.
        {druckStufeJahresbilanz, 49999.9, 10000}, {druckStufeJahresbilanz, 50000, 20000},
        {druckStufeJahresbilanz, 99999, 20000},   {druckStufeJahresbilanz, 100000, 50000},
        {druckStufeJahresbilanz, 1e6, 5e5},       {druckStufeJahresbilanz, 1e9, 5e8},
        {druckStufeMonatsbilanz, 2499.9, 500},    {druckStufeMonatsbilanz, 2500, 1000},
        {druckStufeMonatsbilanz, 4999, 1000},     {druckStufeMonatsbilanz, 5000, 2000},
        {druckStufeMonatsbilanz, 1e6, 5e5},       {druckStufeMonatsbilanz, 1e9, 5e8},
        {druckStufeFenster, 999999, 200000},      {druckStufeFenster, 1e6, 5e5},
        {druckStufeFenster, 2.5e6, 1e6},          {druckStufeFenster, 1e9, 5e8},
        {druckStufeEnergieMonat, 249999, 50000},  {druckStufeEnergieMonat, 250000, 100000},
        {druckStufeEnergieMonat, 1e6, 5e5},       {druckStufeEnergieMonat, 1e9, 5e8},
        {druckStufeEnergieJahr, 2499.9, 500},     {druckStufeEnergieJahr, 2500, 1000},
        {druckStufeEnergieJahr, 9999, 2000},      {druckStufeEnergieJahr, 10000, 5000},
        {druckStufeEnergieJahr, 1e6, 5e5},        {druckStufeEnergieJahr, 1e9, 5e8},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.stufe(f.wert), f.soll) << f.wert;
}

TEST(DruckStufen, TickLabelsKeepTheirBlankAndNoGrouping) {
    EXPECT_EQ(druckSkalentext(0), " 0");
    EXPECT_EQ(druckSkalentext(800), " 800");
    EXPECT_EQ(druckSkalentext(7500), " 7500");
    EXPECT_EQ(druckSkalentext(1000000), " 1000000");
}

TEST(DruckStunden, HeightsOfTheHoursCharts) {
    // A 31-day month on the monthly scale of 200 h per 15 mm, the whole year on 2200 h.
    EXPECT_FLOAT_EQ(druckStundenY(744, 200), 149.2f);
    EXPECT_FLOAT_EQ(druckStundenY(8760, 2200), 205 - 8760.0f / 2200 * 15);
    EXPECT_NEAR(druckStundenY(8760, 2200), 145.27, 0.005);
    EXPECT_EQ(druckStundenY(0, 200), 205.0f);
    EXPECT_EQ(druckStundenY(800, 200), 145.0f);
}

// Each step of 205 - h / step * 60 / 4 is a single-precision operation; annual sums such as
// 327 or 388 hours land one unit of the last place away from a double result rounded once.
TEST(DruckStunden, HeightsAreSinglePrecisionStepByStep) {
    for (int h : {327, 388, 437, 498, 5810, 8760}) {
        const float einzeln = 205.0f - static_cast<float>(h) / 2200.0f * 60.0f / 4.0f;
        EXPECT_EQ(druckStundenY(h, 2200), einzeln) << h;
    }
    EXPECT_NE(static_cast<float>(205 - 327 / 2200.0 * 60 / 4), 205.0f - 327.0f / 2200.0f * 60.0f / 4.0f);
    for (int h = 0; h <= 744; ++h)
        EXPECT_EQ(druckStundenY(h, 200), 205.0f - static_cast<float>(h) / 200.0f * 60.0f / 4.0f) << h;
}

TEST(DruckStunden, SumsAndShares) {
    Model m = monate();
    for (int i = 1; i <= 12; ++i) {
        const int h = 24 * m.Monate(i).Tage;
        m.Monate(i).Std_ueber = static_cast<int16_t>(i == 7 ? 100 : 0);
        m.Monate(i).Std_null = static_cast<int16_t>(i >= 5 && i <= 9 ? 300 : 0);
        m.Monate(i).Std_heiz = static_cast<int16_t>(h - m.Monate(i).Std_ueber - m.Monate(i).Std_null);
    }
    const DruckStunden s = druckStunden(m);
    EXPECT_EQ(s.summeUeber, 100);
    EXPECT_EQ(s.summeNull, 1500);
    EXPECT_EQ(s.summeHeiz, 8760 - 1600);
    EXPECT_EQ(s.summeHeiz + s.summeNull + s.summeUeber, 8760);
    EXPECT_NEAR(s.anteilNull, 1500 / 87.6, 1e-12);
    EXPECT_NEAR(s.anteilHeiz + s.anteilNull + s.anteilUeber, 100.0, 1e-9);
    EXPECT_EQ(s.heiz[1], 744);
    EXPECT_EQ(s.ueber[7], 100);
}

TEST(DruckBilanz, SpecificMonthlyValuesAndTheChartMaximum) {
    Model m = monate();
    m.Monate(1).Qtr = 1200;
    m.Monate(1).Qinf = 300;
    m.Monate(1).Qi = 200;
    m.Monate(1).Qsol = 100;
    m.Monate(1).eta = 0.98f;
    m.Monate(1).Qh = 1200;
    m.Monate(7).Qtr = 1600;  // the largest losses may lie in any month
    m.Monate(7).Qinf = 0;
    const DruckBilanzzeile z = druckBilanzMonat(m, 1);
    EXPECT_FLOAT_EQ(z.tr, 12);
    EXPECT_FLOAT_EQ(z.inf, 3);
    EXPECT_FLOAT_EQ(z.verluste, 15);
    EXPECT_FLOAT_EQ(z.qi, 2);
    EXPECT_FLOAT_EQ(z.qsol, 1);
    EXPECT_FLOAT_EQ(z.eta, 0.98f);
    EXPECT_FLOAT_EQ(z.qh, 12);
    EXPECT_FLOAT_EQ(druckBilanzMaximum(m), 16);
    EXPECT_EQ(druckStufeMonatsbilanz(druckBilanzMaximum(m)), 5);

    m.Qtr_Jahr = 5000;
    m.Qinf_Jahr = 1000;
    m.qtrs = 50;
    m.qinfs = 10;
    EXPECT_FLOAT_EQ(druckBilanzJahrAbsolut(m).verluste, 6000);
    EXPECT_FLOAT_EQ(druckBilanzJahrSpezifisch(m).verluste, 60);
}

TEST(DruckKuehlen, MonthlyAndAnnualRows) {
    Model m = monate();
    m.Monate(7).Qk = 310;
    m.Monate(7).Std_ueber = 62;  // 2 hours a day in July
    m.Monate(7).Kh = 40.5f;
    m.Monate(8).Qk = 90;
    m.Monate(8).Std_ueber = 303;
    const DruckKuehlzeile juli = druckKuehlMonat(m, 7);
    EXPECT_FLOAT_EQ(juli.bedarf, 3.1f);
    EXPECT_FLOAT_EQ(juli.ueberProTag, 2);
    EXPECT_FLOAT_EQ(juli.gradstunden, 40.5f);
    const DruckKuehlzeile jahr = druckKuehlJahr(m);
    EXPECT_FLOAT_EQ(jahr.bedarf, 4);
    EXPECT_FLOAT_EQ(jahr.ueberProTag, 1);  // 365 hours in 365 days
    EXPECT_FLOAT_EQ(jahr.gradstunden, 40.5f);
    EXPECT_EQ(Qk_Jahr(m), 400);
    // A month without days (no climate read) shares nothing and divides by nothing.
    m.Monate(7).Tage = 0;
    EXPECT_EQ(druckKuehlMonat(m, 7).ueberProTag, 0);
}

TEST(DruckFenster, ColumnsByFacadeLetterAndTheTotalBalance) {
    Model m;
    m.Qf_gew_n = 100, m.Qf_gew_s = 4000, m.Qf_gew_o = 300, m.Qf_gew_w = 400;
    m.Qf_verl_n = 150, m.Qf_verl_s = 2500, m.Qf_verl_o = 310, m.Qf_verl_w = 320;
    const DruckFensterbilanz f = druckFensterbilanz(m);
    const std::array<float, 4> gew = {100, 4000, 300, 400}, verl = {150, 2500, 310, 320};
    EXPECT_EQ(f.gewinne, gew);
    EXPECT_EQ(f.verluste, verl);
    EXPECT_FLOAT_EQ(f.bilanz[0], -50);
    EXPECT_FLOAT_EQ(f.bilanz[1], 1500);
    EXPECT_FLOAT_EQ(f.gewinneGesamt, 4800);
    EXPECT_FLOAT_EQ(f.verlusteGesamt, 3280);
    EXPECT_FLOAT_EQ(f.bilanzGesamt, 1520);
    EXPECT_FLOAT_EQ(f.maximum, 4000);
    EXPECT_EQ(druckStufeFenster(f.maximum), 1000);
    // Nothing: the largest stays 0.
    EXPECT_EQ(druckFensterbilanz(Model()).maximum, 0);
}

TEST(DruckHeizenergie, MonthlySharesOfTheAnnualFigures) {
    Model m = monate();
    m.qh_s = 50;
    m.Monate(1).Qh = 1000;  // 10 kWh/m² of 50: a fifth of the year
    m.q_HE_E = 60, m.q_HE_Strom = 2, m.q_PE_E = 66, m.q_PE_Strom = 6;
    const DruckEnergiezeile z = druckHeizenergieMonat(m, 1);
    EXPECT_FLOAT_EQ(z.endTraeger, 12);
    EXPECT_FLOAT_EQ(z.endStrom, 0.4f);
    EXPECT_FLOAT_EQ(z.endSumme, 12.4f);
    EXPECT_FLOAT_EQ(z.primTraeger, 13.2f);
    EXPECT_FLOAT_EQ(z.primSumme, 14.4f);
    EXPECT_FLOAT_EQ(druckHeizenergieJahr(m, true).endSumme, 6200);
    EXPECT_FLOAT_EQ(druckHeizenergieJahr(m, false).primSumme, 72);
    // No heating demand at all: every month prints 0 and nothing divides by it.
    m.qh_s = 0;
    const DruckEnergiezeile null = druckHeizenergieMonat(m, 1);
    EXPECT_EQ(null.endTraeger, 0);
    EXPECT_EQ(null.primSumme, 0);
}

// Every row of the printed charts' step tables, as the rules list them from the top down:
// just below a bound the row's step holds, on the bound the next coarser one (the start
// value above the first bound).
TEST(DruckStufen, EveryRowOfTheTables) {
    struct Tabelle {
        double (*stufe)(double);
        double start;
        std::vector<std::pair<double, double>> zeilen;  // bound, step below it
    } tabellen[] = {
        {druckStufeJahresbilanz, 10000, {{10000, 2000}, {7500, 1500}, {5000, 1000}, {2500, 500}, {1000, 200},
                                         {750, 150}, {500, 100}, {250, 50}, {100, 20}, {75, 15}, {50, 10},
                                         {25, 5}, {10, 2}}},
        {druckStufeMonatsbilanz, 500, {{1000, 200}, {750, 150}, {500, 100}, {250, 50}, {100, 20}, {75, 15},
                                       {50, 10}, {25, 5}, {10, 2}, {5, 1}}},
        {druckStufeFenster, 200000, {{250000, 50000}, {100000, 20000}, {75000, 15000}, {50000, 10000},
                                     {25000, 5000}, {10000, 2000}, {7500, 1500}, {5000, 1000}, {2500, 500},
                                     {1000, 200}}},
        {druckStufeEnergieMonat, 50000, {{50000, 10000}, {25000, 5000}, {10000, 2000}, {5000, 1000}, {2500, 500},
                                         {1000, 200}, {500, 100}, {250, 50}, {100, 20}, {50, 10}, {25, 5},
                                         {10, 2}, {5, 1}}},
        {druckStufeEnergieJahr, 500, {{500, 100}, {250, 50}, {100, 20}, {50, 10}, {25, 5}, {10, 2}, {5, 1}}},
    };
    for (const Tabelle& t : tabellen) {
        double darueber = t.start;
        for (const auto& [grenze, stufe] : t.zeilen) {
            EXPECT_EQ(t.stufe(grenze), darueber) << grenze;
            EXPECT_EQ(t.stufe(grenze * (1 - 1e-9)), stufe) << grenze;
            darueber = stufe;
        }
    }
}

// Whatever the largest value, five steps of the printed scale reach beyond it, so that no
// printed bar leaves its frame, and a larger value never takes a finer step.
TEST(DruckStufen, FiveStepsReachBeyondEveryValue) {
    for (auto stufe : {druckStufeJahresbilanz, druckStufeMonatsbilanz, druckStufeFenster, druckStufeEnergieMonat,
                       druckStufeEnergieJahr}) {
        double vorher = stufe(0);
        for (double m = 0.5; m < 3e38; m *= 1.37) {
            const double s = stufe(m);
            EXPECT_LT(m, 5 * s) << m;
            EXPECT_GE(s, vorher) << m;
            vorher = s;
        }
    }
}

// The annual balance charts are scaled by the specific annual losses, which the monthly
// balance leaves in q_max_Jahresbilanz.
TEST(DruckBilanz, TheMonthlyBalanceLeavesTheAnnualScaleMaximum) {
    const std::string dir = test::tempFolder("druck_qmax");
    test::writeClimate(dir, "kalt.met", 49.75, -6.6, -1, [](int) { return test::Hour{2.0, 0, 0}; });
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    ASSERT_TRUE(klima_laden(m, dir, "kalt.met").ok);
    Berechnen(m);
    ASSERT_GT(m.qtrs, 0);
    EXPECT_EQ(m.q_max_Jahresbilanz, sng(m.qinfs + m.qtrs));
}
