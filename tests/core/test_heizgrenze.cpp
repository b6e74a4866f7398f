#include <gtest/gtest.h>

#include "core/climate.h"
#include "core/heizgrenze.h"
#include "core/recalc.h"
#include "fixtures.h"

using namespace kelo;
using kelo::test::Hour;

namespace {
// A year whose daily mean temperature is constant within each day and set per day of the year.
Model modelWithDailyMeans(double (*mean)(int day)) {
    auto dir = test::tempFolder("heizgrenze");
    test::writeClimate(dir, "k.met", 50, -7, -1, [mean](int r) {
        const int hourOfYear = r == 1 ? 8760 : r - 1;
        return Hour{mean((hourOfYear - 1) / 24 + 1), 0, 0};
    });
    Model m;
    Standardwerte(m);
    EXPECT_TRUE(klima_laden(m, dir, "k.met").ok);
    Geometrie_berechnen(m);
    return m;
}
}  // namespace

TEST(HeatingLimit, HandWorkedNewProject) {
    Model m = modelWithDailyMeans([](int day) { return day <= 100 ? 0.0 : 15.0; });
    Heizgrenze r = heizgrenztemperatur(m);
    // H_T = 0.3 * 179.4 + 1.42 * 28.6 + 1 * 0.3 * 100 + 0.3 * 100 * 0.5 = 138.432 W/K
    // H_V = 0.6 / 3600 * 1000 * 1.29 * 416 = 89.44 W/K; Q_i = 160 * 25 * 1000 / 8760 W.
    const double HT = 0.3 * 179.4 + 1.42 * 28.6 + 30 + 15;
    const double HV = 0.6 / 3600 * 1000 * 1.29 * 416;
    const double theta = 20 - (160 * 25 * 1000 / 8760.0) / (HT + HV);
    EXPECT_NEAR(r.theta_HG, theta, 1e-4);
    ASSERT_TRUE(r.gueltig);
    // The first 100 days at 0 °C lie below the limit (about 18 °C); the rest at 15 °C too.
    EXPECT_EQ(r.heiztage, 365);
    // Degree days: 100 days at 0 °C add 20 K each; 15 °C is not below 12.
    EXPECT_FLOAT_EQ(r.gradtage, 2000.0f);
    EXPECT_EQ(r.anz_Heizgradtage, "2000");
    EXPECT_EQ(r.anz_Heiztage, "365");

    // Less roof loss (ogd 2: factor 0.6) lowers the limit.
    m.ogd = 2;
    EXPECT_LT(heizgrenztemperatur(m).theta_HG, r.theta_HG);
    m.ogd = 0;
    m.qi = 50;
    EXPECT_LT(heizgrenztemperatur(m).theta_HG, r.theta_HG);
}

TEST(HeatingLimit, BoundariesAreStrict) {
    // Daily means of exactly 12 °C add no degree days; warm days are no heating days.
    Model m = modelWithDailyMeans([](int) { return 12.0; });
    Heizgrenze r = heizgrenztemperatur(m);
    EXPECT_EQ(r.gradtage, 0.0f);
    Model warm = modelWithDailyMeans([](int) { return 25.0; });
    EXPECT_EQ(heizgrenztemperatur(warm).heiztage, 0);
}

TEST(HeatingLimit, NoHeatLossIsMarkedNotDivided) {
    Model m = modelWithDailyMeans([](int) { return 5.0; });
    m.aw_n = m.aw_s = m.aw_o = m.aw_w = 0;
    m.U_dach = m.U_boden = 0;
    m.dU_WB = 0;
    m.n_inf = 0;
    Geometrie_berechnen(m);
    Heizgrenze r = heizgrenztemperatur(m);
    EXPECT_FALSE(r.gueltig);
    EXPECT_EQ(r.anz_Heizgrenztemp, "-");
    EXPECT_EQ(r.anz_Heiztage, "-");
}

TEST(HeatingLimit, LoadTexts) {
    Model m;
    m.Heizlast = 4.56f;
    m.Kuehllast = 1.0f;
    m.A_N = 160;
    m.Dezimalzeichen = ',';
    Lasten l = lastenTexte(m);
    EXPECT_EQ(l.anz_Heizlast, "4,6");
    EXPECT_EQ(l.anz_heizlast_spez, "28,5");
    EXPECT_EQ(l.anz_kuehllast_spez, "6,3");  // 6.25 rounds away from zero
}
