#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numbers.h"
#include "core/uebersicht.h"

using namespace kelo;

namespace {

// A model with month lengths and a usable floor area of 100 m², nothing else.
Model leer() {
    Model m;
    for (int i = 1; i <= 12; ++i) m.Monate(i).Tage = kTage[i];
    m.A_N = 100;
    return m;
}

}  // namespace

TEST(Uebersicht, MonthlyBalanceStepAtItsBounds) {
    struct {
        double m, schritt;
    } faelle[] = {{2600, 500}, {500, 500}, {499.9, 100}, {250, 100}, {249.9, 50}, {100, 50},
                  {99.9, 20},  {75, 20},   {74.9, 15},   {50, 15},   {49.9, 10},  {25, 10},
                  {24.9, 5},   {10, 5},    {9.9, 2},     {5, 2},     {4.9, 1},    {0, 1}};
    for (auto f : faelle) EXPECT_EQ(schrittAusTabelle(kSchrittMonatsbilanz, f.m), f.schritt) << f.m;
}

TEST(Uebersicht, AnnualBalanceStepAtItsBounds) {
    struct {
        double m, schritt;
    } faelle[] = {{9000, 2500}, {2500, 2500}, {2499, 500}, {1000, 500}, {999, 200}, {750, 200},
                  {749, 150},   {500, 150},   {499, 100},  {250, 100},  {249, 50},  {100, 50},
                  {99, 20},     {75, 20},     {74, 15},    {50, 15},    {49, 10},   {25, 10},
                  {24, 5},      {10, 5},      {9, 2},      {5, 2},      {4, 1},     {0, 1}};
    for (auto f : faelle) EXPECT_EQ(schrittAusTabelle(kSchrittJahrbilanz, f.m), f.schritt) << f.m;
}

TEST(Uebersicht, MonthlyBalanceTakesTheLargestDemandPerSquareMetre) {
    Model m = leer();
    m.Monate(1).Qh = 10000;  // 100 kWh/m²: on the bound, the coarser step 50
    m.Monate(7).Qk = 3000;
    m.Monate(3).Qh = -5;     // no bar for a negative demand
    const Monatsbilanz b = monatsbilanz(m);
    EXPECT_DOUBLE_EQ(b.maximum, 100);
    EXPECT_EQ(b.schritt, 50);
    EXPECT_DOUBLE_EQ(b.heiz[1], 100);
    EXPECT_DOUBLE_EQ(b.kuehl[7], 30);
    EXPECT_TRUE(b.heizBalken[1]);
    EXPECT_FALSE(b.kuehlBalken[1]);
    EXPECT_FALSE(b.heizBalken[3]);
    EXPECT_TRUE(b.kuehlBalken[7]);
    m.Monate(1).Qh = 9990;  // 99.9: step 20, axis top 100
    EXPECT_EQ(monatsbilanz(m).schritt, 20);
}

TEST(Uebersicht, AnnualBalanceOfHeatingAndCooling) {
    Model m = leer();
    m.qh_s = 60;
    for (int i = 5; i <= 9; ++i) m.Monate(i).Qk = 1000;  // 5000 kWh: 50 kWh/m²
    Jahrbilanz j = jahrbilanz(m);
    EXPECT_DOUBLE_EQ(j.heiz, 60);
    EXPECT_DOUBLE_EQ(j.kuehl, 50);
    EXPECT_DOUBLE_EQ(j.maximum, 60);
    EXPECT_EQ(j.schritt, 15);
    m.qh_s = 10;
    j = jahrbilanz(m);
    EXPECT_DOUBLE_EQ(j.maximum, 50);
    EXPECT_EQ(j.schritt, 15);  // 50 is on the bound of "below 50"
}

// Past five steps of the top row (2500 a month, 12500 a year) the demand charts' step goes
// on 1-2-5, so that no bar rises above its picture; up to there the top row holds.
TEST(Uebersicht, DemandChartsGoOnOneTwoFivePastTheirTopRow) {
    struct Fall {
        double monat, schrittMonat;  // kWh/m² in January
        double jahr, schrittJahr;    // qh_s
    } faelle[] = {
        {2499.9, 500, 12499, 2500},  {2500, 1000, 12500, 5000}, {4999, 1000, 24999, 5000},
        {5000, 2000, 25000, 10000},  {1e6, 5e5, 1e6, 5e5},      {1e9, 5e8, 1e9, 5e8},
    };
    for (const Fall& f : faelle) {
        Model m = leer();
        m.Monate(1).Qh = sng(f.monat * 100);
        const Monatsbilanz b = monatsbilanz(m);
        EXPECT_EQ(b.schritt, f.schrittMonat) << f.monat;
        EXPECT_LT(b.heiz[1], 5 * b.schritt) << f.monat;
        m.qh_s = sng(f.jahr);
        const Jahrbilanz j = jahrbilanz(m);
        EXPECT_EQ(j.schritt, f.schrittJahr) << f.jahr;
        EXPECT_LT(j.heiz, 5 * j.schritt) << f.jahr;
        // A cooling demand as large scales the chart alike.
        Model k = leer();
        for (int i = 1; i <= 12; ++i) k.Monate(i).Qk = sng(f.jahr * 100 / 12);
        EXPECT_LT(jahrbilanz(k).kuehl, 5 * jahrbilanz(k).schritt) << f.jahr;
    }
}

TEST(Uebersicht, HourSumsAndTexts) {
    Model m = leer();
    for (int i = 1; i <= 12; ++i) {
        m.Monate(i).Std_heiz = static_cast<int16_t>(kTage[i] * 10);
        m.Monate(i).Std_null = static_cast<int16_t>(kTage[i] * 10);
        m.Monate(i).Std_ueber = static_cast<int16_t>(kTage[i] * 4);
    }
    const Stunden s = stundenJahr(m);
    EXPECT_EQ(s.heiz, 3650);
    EXPECT_EQ(s.null, 3650);
    EXPECT_EQ(s.ueber, 1460);
    EXPECT_EQ(stundenMonat(m, 2).heiz, 280);
    EXPECT_EQ(einheitStundenMonat("d"), "Std./Monat");
    EXPECT_EQ(einheitStundenMonat("e"), "h/month");
    EXPECT_EQ(textJahressumme("e"), "annual sum");
    EXPECT_EQ(einheitStundenJahr("d"), "Std.");
    EXPECT_EQ(einheitMonatsbilanz("e"), "kWh/(m² month)");
    EXPECT_EQ(einheitMonatsbilanz("x"), "");
}

TEST(Uebersicht, TemperatureStepChoices) {
    struct {
        double bereich, s;
    } faelle[] = {{33.2, 5}, {10, 2}, {9.99, 1}, {1, 1}, {19.99, 2}, {20, 5}, {49.9, 5}, {50, 10},
                  {99, 10},  {100, 20}, {4999999, 500000},
                  // Past the table the steps go on along 1, 2, 5 x 10^k.
                  {5000000, 1000000}, {9999999, 1000000}, {10000000, 2000000}, {19999999, 2000000},
                  {20000000, 5000000}, {50000000, 10000000}, {1e9, 2e8}};
    for (auto f : faelle) EXPECT_EQ(temperaturSchritt(f.bereich), f.s) << f.bereich;
}

TEST(Uebersicht, TemperatureStepIsTheSmallestOfOneTwoFiveWithFewerThanTenSteps) {
    // Every bound of the table and its neighbours, and ranges far beyond it: the step is the
    // smallest of 1, 2, 5, 10, 20, 50 ... under which the range is less than ten steps.
    auto erwartet = [](double bereich) {
        for (double dekade = 1;; dekade *= 10)
            for (double f : {1.0, 2.0, 5.0})
                if (bereich < 10 * f * dekade) return f * dekade;
    };
    std::vector<double> bereiche = {0, 0.5};
    for (double dekade = 1; dekade <= 1e8; dekade *= 10)
        for (double f : {1.0, 2.0, 5.0})
            for (double b : {f * dekade, std::nextafter(f * dekade, 0.0), f * dekade * 1.37})
                bereiche.push_back(b);
    for (double b : bereiche) EXPECT_EQ(temperaturSchritt(b), erwartet(b)) << b;
}

TEST(Uebersicht, TemperatureAxisKeepsAboutADozenStepsForAnyRange) {
    // A building that loses no heat runs to millions of degrees: the axis still has at most
    // a dozen or so steps, reaches beyond both extremes and starts at 0 without frost.
    for (double tmax : {1.0, 37.4, 999.0, 1234.5, 49999.0, 4.9e6, 5.03572e6, 6.67684e6, 9.99e6, 1e7, 3.3e7}) {
        for (double tmin : {0.0, -5.6, -60.0}) {
            const Temperaturachse a = temperaturachse(static_cast<float>(tmax), static_cast<float>(tmin));
            const TemperaturRahmen r = temperaturRahmen(426, 171, a);
            const int schritte = r.schrittOben - r.schrittUnten;
            EXPECT_GE(schritte, 2) << tmax << " " << tmin;
            EXPECT_LE(schritte, 13) << tmax << " " << tmin;
            EXPECT_GT(a.yMax, static_cast<float>(tmax)) << tmax;
            EXPECT_LE(a.yMin, tmin) << tmax << " " << tmin;
            if (tmin == 0) {
                EXPECT_EQ(a.yMin, 0) << tmax;
            }
            // The labels are whole multiples of the step, from yMin to yMax.
            EXPECT_EQ(temperaturLabel(r, r.schrittOben), a.yMax) << tmax;
            EXPECT_EQ(temperaturLabel(r, r.schrittUnten), a.yMin) << tmax;
        }
    }
    // The lossless building of the overview's test, September to December.
    const Temperaturachse a = temperaturachse(6676840.0f, -5.6f);
    EXPECT_EQ(a.s, 1000000);
    EXPECT_EQ(a.yMax, 8000000);
    EXPECT_EQ(a.yMin, -1000000);
}

TEST(Uebersicht, TemperatureAxisExamples) {
    Temperaturachse a = temperaturachse(30.2f, -3);
    EXPECT_EQ(a.s, 5);
    EXPECT_EQ(a.yMax, 35);
    EXPECT_EQ(a.yMin, -10);
    // Halves go to the even neighbour.
    EXPECT_EQ(temperaturachse(27.5, 0).yMax, 30);
    EXPECT_EQ(temperaturachse(32.5, 0).yMax, 40);
    // No temperature below 0: the axis starts at 0.
    EXPECT_EQ(temperaturachse(25, 0).yMin, 0);
    // All temperatures below 1 °C: the top is s x nint(1/s + 1) = 2 for s = 1.
    a = temperaturachse(1, -2);
    EXPECT_EQ(a.s, 1);
    EXPECT_EQ(a.yMax, 2);
    EXPECT_EQ(a.yMin, -3);
}

TEST(Uebersicht, TemperatureRangeIsTakenInDoublePrecision) {
    // Tmax the largest single below 10, Tmin = -3 x 2^-22: the range 10 - 2^-22 is below 10
    // and keeps s = 1, although in single precision it would round to 10 (s = 2).
    const float tmax = 10.0f - 1.0f / (1 << 20);
    const float tmin = -3.0f / (1 << 22);
    ASSERT_EQ(static_cast<float>(static_cast<double>(tmax) - tmin), 10.0f);
    const Temperaturachse a = temperaturachse(tmax, tmin);
    EXPECT_EQ(a.s, 1);
    EXPECT_EQ(a.yMax, 11);  // nint(10.999999)
    EXPECT_EQ(a.yMin, -1);  // nint(-1.0000007)
}

TEST(Uebersicht, ExtremesIncludeOneAndZeroAndOnlyTheDaysOfTheMonth) {
    Model m = leer();
    m.Wetter(2, 28, 24).Ta = -4;
    m.T_frei(2, 10, 3) = 0.5f;
    m.Wetter(2, 30, 1).Ta = 50;  // past February's end: never read
    EXPECT_EQ(max_suchen(m, 2), 1.0f);
    EXPECT_EQ(min_suchen(m, 2), -4.0f);
    m.T_frei(2, 1, 1) = 23.5f;
    EXPECT_EQ(max_suchen(m, 2), 23.5f);
}

TEST(Uebersicht, FrameAndMappingOfTheOverviewPicture) {
    // The overview's picture: 426 x 171 outside; July from 12 to 30.2 °C.
    const Temperaturachse a = temperaturachse(30.2f, 0);
    EXPECT_EQ(a.s, 5);
    const TemperaturRahmen r = temperaturRahmen(426, 171, a);
    EXPECT_DOUBLE_EQ(r.xR, 416);
    EXPECT_DOUBLE_EQ(r.yU, 151);
    EXPECT_DOUBLE_EQ(r.sx, 386.0 / 31);
    EXPECT_DOUBLE_EQ(r.sy, 116.0 / 35);
    EXPECT_EQ(r.y0, 151);
    EXPECT_EQ(r.schrittUnten, 0);
    EXPECT_EQ(r.schrittOben, 7);
    EXPECT_DOUBLE_EQ(temperaturY(r, 7), 35);
    EXPECT_EQ(temperaturLabel(r, 3), 15);
    EXPECT_DOUBLE_EQ(tagX(r, 31), 416);
    EXPECT_DOUBLE_EQ(tagLabelMitte(r, 1), 30 + 0.5 * 386 / 31);
    EXPECT_EQ(X_(30, 1.0 / 24, 386.0 / 31), 31);  // 30.52
    EXPECT_EQ(X_(0, 6.5, 1), 6);
    EXPECT_EQ(X_(0, 7.5, 1), 8);
    EXPECT_EQ(Y_(151, 20, 116.0 / 35), 85);       // 151 - 66.29
    EXPECT_EQ(Y_(0, -6.5, 1), 6);
}

TEST(Uebersicht, OnlyOddDaysAreLabelledUpToAnInnerWidthOf600) {
    EXPECT_TRUE(tagBeschriftet(600, 1));
    EXPECT_FALSE(tagBeschriftet(600, 2));
    EXPECT_FALSE(tagBeschriftet(600, 0));
    EXPECT_TRUE(tagBeschriftet(601, 0));
    EXPECT_TRUE(tagBeschriftet(601, 2));
}

TEST(Uebersicht, CurvePointsOfEveryHour) {
    Model m = leer();
    for (int d = 1; d <= 28; ++d)
        for (int h = 1; h <= 24; ++h) {
            m.Wetter(2, d, h).Ta = 10;
            m.T_frei(2, d, h) = 20;
        }
    m.Wetter(2, 1, 1).Ta = 5;
    const TemperaturRahmen r = temperaturRahmen(426, 171, temperaturachse(20, 0));
    const std::vector<Punkt> p = kurve(m, 2, false, r);
    ASSERT_EQ(p.size(), 1u + 28 * 24);  // the first hour twice, then every hour of February
    EXPECT_EQ(p[0].x, p[1].x);
    EXPECT_EQ(p[0].y, p[1].y);
    // s = 5, yMax = 5 x nint(5) = 25: sy = 116 / 25, 5 °C at 151 - 23.2 = 127.8 -> 128.
    EXPECT_EQ(p[1].y, 128);
    EXPECT_EQ(p[2].y, Y_(151, 10, 116.0 / 25));
    // The last hour of day 28 lies at day 28.
    EXPECT_EQ(p.back().x, X_(30, 28, 386.0 / 31));
    const std::vector<Punkt> q = kurve(m, 2, true, r);
    EXPECT_EQ(q[5].y, Y_(151, 20, 116.0 / 25));
}

TEST(Uebersicht, ZoomLayoutAtTheDesignSize) {
    const ZoomLayout z = zoomLayout(592, 432, 1);
    EXPECT_EQ(z.bildBreite, 576);
    EXPECT_EQ(z.bildHoehe, 376);
    EXPECT_EQ(z.knopfLinks, 448);
    EXPECT_EQ(z.knopfOben, 399);
    const int links[] = {0, 48, 96, 144, 191, 239, 287, 335, 383, 430, 478, 526};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(z.monatLinks[i], links[i - 1]) << i;
        // Each button reaches one pixel into its right neighbour; the last to the inner width.
        const int naechster = i < 12 ? links[i] : 574;
        EXPECT_EQ(z.monatLinks[i] + z.monatBreite[i], naechster + 1) << i;
    }
}

TEST(Uebersicht, ZoomLayoutAtTheMinimumKeepsEverySizePositive) {
    const ZoomLayout z = zoomLayout(kZoomMinBreite, kZoomMinHoehe, 1);
    EXPECT_GT(z.bildBreite, 0);
    EXPECT_GT(z.bildHoehe, 0);
    EXPECT_GE(z.knopfLinks, 0);
    EXPECT_GE(z.knopfOben, z.bildHoehe);
    for (int i = 1; i <= 12; ++i) EXPECT_GT(z.monatBreite[i], 0) << i;
    // The diagram's plot frame still has room: bottom below top, right of left.
    const TemperaturRahmen r = temperaturRahmen(z.bildBreite, z.bildHoehe, temperaturachse(20, 0));
    EXPECT_GT(r.yU, r.yO);
    EXPECT_GT(r.xR, r.xL);
}
