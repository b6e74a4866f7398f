#include <gtest/gtest.h>

#include <cmath>

#include "core/climate.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;
using kelo::test::Hour;

namespace {
Model freshModel() {
    Model m;
    Standardwerte(m);
    return m;
}

// Hour of the year (1..8760) of (month, day, hour).
int hourOfYear(int mon, int d, int h) {
    int days = 0;
    for (int k = 1; k < mon; ++k) days += kTage[k];
    return (days + d - 1) * 24 + h;
}
}  // namespace

TEST(ClimateReader, RecordOrderFirstRecordIsLastHourOfYear) {
    auto dir = test::tempFolder("order");
    // Record r carries a temperature that encodes r, so the placement can be checked.
    test::writeClimate(dir, "t.met", 50, -7, -1, [](int r) {
        if (r == 1) return Hour{5.0, 0, 0};
        if (r == 2) return Hour{-2.0, 0, 0};
        return Hour{(r % 500) / 10.0, 0, 0};
    });
    Model m = freshModel();
    auto res = klima_laden(m, dir, "t.met");
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_FLOAT_EQ(m.Wetter(12, 31, 24).Ta, 5.0f);
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 1).Ta, -2.0f);
    // Record k + 1 serves hour k of the year.
    for (int k : {2, 100, 4000, 8759}) {
        int mon = 1, d = 1, hr = 0;
        int rem = k - 1;
        while (rem >= kTage[mon] * 24) { rem -= kTage[mon] * 24; ++mon; }
        d = rem / 24 + 1;
        hr = rem % 24 + 1;
        ASSERT_EQ(hourOfYear(mon, d, hr), k);
        EXPECT_FLOAT_EQ(m.Wetter(mon, d, hr).Ta, static_cast<float>(((k + 1) % 500) / 10.0)) << k;
    }
    for (int mon = 1; mon <= 12; ++mon) EXPECT_EQ(m.Monate(mon).Tage, kTage[mon]);
    EXPECT_FLOAT_EQ(m.Dach(1).Faktor, 0.8f);
    EXPECT_EQ(m.Dach(0).Bezeichnung, "Außen oder nicht gedämmte");
    EXPECT_EQ(m.Dach(2).Bezeichnung, "Voll gedämmtes Dach      ");
}

TEST(ClimateReader, UnusedDaysStayZeroAndDayFieldIsIgnored) {
    auto dir = test::tempFolder("days");
    auto hours = [](int r) { return Hour{10.0 + (r % 7), 400, 100}; };
    test::writeClimate(dir, "a.met", 49, -7, -1, hours);
    // Same values, but every day field scrambled.
    std::string path = test::writeClimate(dir, "b.met", 49, -7, -1, hours);
    auto tf = readTextFile(path);
    ASSERT_TRUE(tf.ok);
    for (size_t i = 6; i < tf.lines.size(); ++i) tf.lines[i].replace(0, 5, "  999");
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(path, tf.lines, err));
    Model a = freshModel(), b = freshModel();
    ASSERT_TRUE(klima_laden(a, dir, "a.met").ok);
    ASSERT_TRUE(klima_laden(b, dir, "b.met").ok);
    for (int mon = 1; mon <= 12; ++mon)
        for (int d = 1; d <= 31; ++d)
            for (int h = 1; h <= 24; ++h) {
                EXPECT_EQ(a.Wetter(mon, d, h).Ta, b.Wetter(mon, d, h).Ta);
                EXPECT_EQ(a.Wetter(mon, d, h).I_dir, b.Wetter(mon, d, h).I_dir);
                if (d > kTage[mon]) {
                    EXPECT_EQ(a.Wetter(mon, d, h).Ta, 0.0f);
                    EXPECT_EQ(a.Wetter(mon, d, h).I_dir, 0.0f);
                    EXPECT_EQ(a.Wetter(mon, d, h).I_diff, 0.0f);
                }
            }
}

TEST(ClimateReader, FieldsByColumnWindows) {
    auto dir = test::tempFolder("fields");
    std::vector<std::string> lines = {"X", "Breitengrad:   49.7512345678", "Längengrad:   -6.6",
                                      "Zeitzone:     -1", "", "   dy   Ta G_Gh G_Dh"};
    // Hour 1 of 1 January (record 2): a widened diffuse field reads as 123.
    // Hour 2 (record 3): global below diffuse gives no beam. Hour 3: zero and negative fields.
    lines.push_back(test::record(1, "5.0", "0", "0"));
    lines.push_back(test::record(1, "-2.0", "300", " 123.4"));
    lines.push_back(test::record(1, "0.0", "50", "87.3"));
    lines.push_back(test::record(1, "-0.4", "0", ".5"));
    while (lines.size() < 8766) lines.push_back(test::record(1, "1.0", "0", "0"));
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(joinPath(dir, "f.met"), lines, err));
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "f.met").ok);
    EXPECT_FLOAT_EQ(m.phi, static_cast<float>(49.751234 * 0.01745));
    EXPECT_FLOAT_EQ(m.dL, static_cast<float>(-6.6 - 15 * -1.0));
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 1).I_diff, 123.0f);
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 2).I_diff, 87.3f);
    EXPECT_EQ(m.Wetter(1, 1, 2).I_dir, 0.0f);  // G < D
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 3).Ta, -0.4f);
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 3).I_diff, 0.5f);
    EXPECT_EQ(m.Wetter(1, 1, 1).I_dir, 0.0f);  // night at 1 o'clock
}

TEST(ClimateReader, BeamAboveSolarConstantIsDropped) {
    auto dir = test::tempFolder("beam");
    // Global 1000, diffuse 0 around the clock in a high-latitude winter: the low sun gives a
    // large zenith factor, so the beam at normal incidence exceeds 1370 and is dropped.
    test::writeClimate(dir, "b.met", 60, -10, -1, [](int) { return Hour{0, 1000, 0}; });
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "b.met").ok);
    bool sawDropped = false, sawKept = false;
    for (int d = 1; d <= 31; ++d)
        for (int h = 1; h <= 24; ++h) {
            float v = m.Wetter(1, d, h).I_dir;
            EXPECT_LE(v, 1370.0f);
            if (v == 0) sawDropped = true;
            else sawKept = true;
        }
    EXPECT_TRUE(sawDropped);
    // In June at noon the sun stands high: 1000 W/m² on the horizontal stays below 1370.
    for (int h = 12; h <= 14; ++h) {
        float v = m.Wetter(6, 21, h).I_dir;
        EXPECT_GT(v, 1000.0f);
        EXPECT_LE(v, 1370.0f);
        sawKept = true;
    }
    EXPECT_TRUE(sawKept);
}

TEST(ClimateReader, PolarNightAndPolarDay) {
    auto dir = test::tempFolder("polar");
    test::writeClimate(dir, "p.met", 80, -15, -1, [](int) { return Hour{-10, 300, 100}; });
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "p.met").ok);
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(m.Wetter(12, 21, h).I_dir, 0.0f) << h;
    int sunlit = 0;
    for (int h = 1; h <= 24; ++h)
        if (m.Wetter(6, 21, h).I_dir > 0) ++sunlit;
    EXPECT_EQ(sunlit, 24);
    EXPECT_EQ(m.Monate(12).Hsol_s, m.Monate(12).Hsol_n);  // only diffuse in the polar night
}

TEST(SolarGeometry, HandWorkedValues) {
    // Equator, day 81: B = 0 so E = -7.53 min; the declination is almost 0. With dL = 0 the sun
    // culminates at 12 + 7.53/60 h: the zenith factor there is 1.
    EXPECT_NEAR(Zenitfaktor(0.0f, 81, 0.0f, 12.0f + 7.53f / 60.0f), 1.0f, 1e-4);
    // Six hours later the sun is on the horizon: factor 0.
    EXPECT_EQ(Zenitfaktor(0.0f, 81, 0.0f, 18.2f), 0.0f);
    // A horizontal surface at the same moment: cos 0 = 1 gives 1 * (1 - 0^2.5) = 1.
    EXPECT_NEAR(Einstrahlfaktor(0.0f, 0, 81, 0.0f, 12, 0.0f, 0.0f), 0.9997f, 2e-3);
    // A vertical south facade at the equator at noon of the equinox sees the sun grazing: ~0.
    EXPECT_NEAR(Einstrahlfaktor(0.0f, 0, 81, 0.0f, 12, 0.0f, 90.0f), 0.0f, 1e-2);
    // At night the factor is 0 whatever the surface.
    EXPECT_EQ(Einstrahlfaktor(0.87f, 0, 172, 0.0f, 1, 0.0f, 90.0f), 0.0f);
    EXPECT_NEAR(arccos(0.0f), 1.5708, 1e-9);
    EXPECT_NEAR(arccos(0.5f), 1.0472, 1e-4);
}

TEST(MonthlyValues, FacadeSumsAndOrientation) {
    auto dir = test::tempFolder("month");
    test::writeClimate(dir, "m.met", 50, -7, -1, [](int r) {
        int hourOfDay = (r + 23) % 24;  // record r serves hour r-1 of the year
        double g = (hourOfDay >= 8 && hourOfDay <= 16) ? 500 : 0;
        return Hour{(r % 24) * 0.5, g, g * 0.3};
    });
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "m.met").ok);
    Monatswerte jan = m.Monate(1);
    EXPECT_GT(jan.Hsol_s, jan.Hsol_n);
    EXPECT_GT(jan.Hsol_n, 0);
    // Mean temperature of January from the records, summed in single precision.
    EXPECT_NEAR(jan.Te, 5.75, 0.01);
    float te[13];
    int16_t hs[13], ho[13];
    for (int k = 1; k <= 12; ++k) te[k] = m.Monate(k).Te, hs[k] = m.Monate(k).Hsol_s, ho[k] = m.Monate(k).Hsol_o;
    m.orient = 45;
    Monatswerte_berechnen(m);
    bool changed = false;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(m.Monate(k).Te, te[k]);
        if (m.Monate(k).Hsol_s != hs[k] || m.Monate(k).Hsol_o != ho[k]) changed = true;
    }
    EXPECT_TRUE(changed);
}

TEST(MonthlyValues, DiffuseOnlyGivesHandWorkedFacadeValue) {
    auto dir = test::tempFolder("diffuse");
    // Diffuse 100 W/m² all day and no beam: every facade gets 0.5*100 + 0.125*100 = 62.5 W/m²
    // in every hour, so January sums 62.5 * 744 = 46500 Wh/m² = 167.4 MJ/m² -> 167.
    test::writeClimate(dir, "d.met", 50, -7, -1, [](int) { return Hour{0, 100, 100}; });
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "d.met").ok);
    EXPECT_EQ(m.Monate(1).Hsol_n, 167);
    EXPECT_EQ(m.Monate(1).Hsol_s, 167);
    EXPECT_EQ(m.Monate(2).Hsol_o, 151);  // 62.5 * 672 * 3.6 / 1000 = 151.2
}

TEST(ClimateReader, FailuresKeepThePreviousClimate) {
    auto dir = test::tempFolder("fail");
    test::writeClimate(dir, "good.met", 50, -7, -1, [](int r) { return Hour{r % 30 * 1.0, 0, 0}; });
    test::writeClimate(dir, "short.met", 50, -7, -1, [](int) { return Hour{99, 0, 0}; }, 8759);
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "good.met").ok);
    Model before = m;
    for (const char* name : {"short.met", "missing.met", ""}) {
        auto res = klima_laden(m, dir, name);
        EXPECT_FALSE(res.ok) << name;
        EXPECT_NE(res.error.find(name), std::string::npos) << res.error;
        EXPECT_TRUE(m.Wetter == before.Wetter);
        EXPECT_EQ(m.phi, before.phi);
        EXPECT_EQ(m.Monate(3).Te, before.Monate(3).Te);
    }
    // A folder named like a file is not a climate file either.
    ASSERT_EQ(system(("mkdir -p '" + dir + "/sub.met'").c_str()), 0);
    EXPECT_FALSE(klima_laden(m, dir, "sub.met").ok);
}

// A header outside the globe or a record value beyond single precision is refused like an
// unreadable file, naming the line; the previous climate stays.
TEST(ClimateReader, ValuesNoClimateCanHoldAreRefusedWithTheirLine) {
    auto dir = test::tempFolder("unmoeglich");
    const std::string gut = test::writeClimate(dir, "gut.met", 50, -7, -1, [](int r) { return Hour{r % 30 * 1.0, 300, 100}; });
    const std::vector<std::string> zeilen = readTextFile(gut).lines;
    struct Fall {
        size_t zeile;  // 1-based line of the file
        const char* text;
        bool ok;
    } faelle[] = {
        {2, "Breitengrad:  1E308", false}, {2, "Breitengrad:  -90.001", false},
        {2, "Breitengrad:  -90", true},    {2, "Breitengrad:  90", true},
        {3, "Längengrad:   1E39", false},  {3, "Längengrad:   180.5", false},
        {3, "Längengrad:   -180", true},   {3, "Längengrad:   180", true},
        {4, "Zeitzone:     14.5", false},  {4, "Zeitzone:     -15", false},
        {4, "Zeitzone:     -14", true},    {4, "Zeitzone:     14", true},
        {7, "    1 1E39  300  100", false},           // the last hour of the year
        {8, "    1  5.0 1E39  100", false},
        {9, "    1  5.0  300-1E39", false},
        {8766, "  365-1E39  300  100", false},
        {8, "    1 1E38 1E38 1E38", true},            // large, but a single holds it
    };
    Model m = freshModel();
    ASSERT_TRUE(klima_laden(m, dir, "gut.met").ok);
    const Model vorher = m;
    for (const Fall& f : faelle) {
        std::vector<std::string> l = zeilen;
        l[f.zeile - 1] = f.text;
        std::string err;
        ASSERT_TRUE(writeTextFileAtomic(dir + "/falsch.met", l, err)) << err;
        const KlimaResult r = klima_laden(m, dir, "falsch.met");
        EXPECT_EQ(r.ok, f.ok) << f.text;
        if (f.ok) {
            m = vorher;
            continue;
        }
        EXPECT_EQ(r.zeile, static_cast<int>(f.zeile)) << f.text;
        EXPECT_NE(r.error.find("falsch.met"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("Zeile " + std::to_string(f.zeile)), std::string::npos) << r.error;
        EXPECT_EQ(klimaFehlerZeile(r, "e"), "\rLine " + std::to_string(f.zeile) + ": invalid value");
        EXPECT_TRUE(m.Wetter == vorher.Wetter) << f.text;
        EXPECT_EQ(m.dL, vorher.dL) << f.text;
        EXPECT_EQ(m.Monate(1).Te, vorher.Monate(1).Te) << f.text;
    }
    EXPECT_EQ(klimaFehlerZeile(KlimaResult{}, "d"), "");
}

// Sunrise and sunset come from the same solar time as Zenitfaktor: solar time = clock time +
// (E - 4 dL) / 60, hour angle -ws at sunrise and +ws at sunset, so
//   tr = 12 - (ws / 0.01745 - dL) / 15 - E / 60,   ts = 12 + (ws / 0.01745 + dL) / 15 - E / 60.
// Far west of the zone meridian (40.45° N, dL = 18.55°), 21 June (day 172): ws = 111.720°,
// E = -1.4964 min: tr = 12 - 93.170 / 15 + 0.02494 = 5.8136, ts = 12 + 130.270 / 15 + 0.02494
// = 20.7096. Far east (47.5° N, dL = -7.5°), day 172: ws = 118.267°: tr = 3.6405, ts = 19.4094.
TEST(SolarGeometry, SunriseAndSunsetFollowTheSolarTimeOfZenitfaktor) {
    const struct {
        double breite, dL;
        int tag;
        double tr, ts;
        int hTr, hTs;  // the hours that hold them
    } faelle[] = {
        {40.45, 18.55, 172, 5.8136, 20.7096, 6, 21},  {40.45, 18.55, 355, 8.6648, 17.7734, 9, 18},
        {47.5, -7.5, 172, 3.6405, 19.4094, 4, 20},    {47.5, -7.5, 355, 7.3646, 15.6003, 8, 16},
    };
    for (const auto& f : faelle) {
        const float phi = static_cast<float>(f.breite * 0.01745);
        const float dL = static_cast<float>(f.dL);
        const Sonnenzeiten s = sonnenzeiten(phi, dL, f.tag);
        EXPECT_NEAR(s.tr, f.tr, 5e-4) << f.breite << " day " << f.tag;
        EXPECT_NEAR(s.ts, f.ts, 5e-4) << f.breite << " day " << f.tag;
        // The sun of Zenitfaktor rises and sets at these very times.
        EXPECT_EQ(Zenitfaktor(phi, f.tag, dL, static_cast<float>(s.tr - 0.02)), 0.0f);
        EXPECT_GT(Zenitfaktor(phi, f.tag, dL, static_cast<float>(s.tr + 0.02)), 0.0f);
        EXPECT_GT(Zenitfaktor(phi, f.tag, dL, s.ts - 0.02f), 0.0f);
        EXPECT_EQ(Zenitfaktor(phi, f.tag, dL, s.ts + 0.02f), 0.0f);
        // Evaluated in the middle of the sunlit part of those hours, else in the middle.
        for (int h = 1; h <= 24; ++h) {
            double t = h - 0.5;
            if (h == f.hTr) t = (f.tr + h) / 2;
            if (h == f.hTs) t = (h - 1 + f.ts) / 2;
            EXPECT_NEAR(auswertezeit(s, h), t, 5e-4) << f.breite << " day " << f.tag << " hour " << h;
        }
    }
}

// The hours of sunrise and sunset of real weather files: a little horizontal beam at the edge
// of the day stays a little beam at normal incidence.
TEST(ClimateReader, BeamOfSunriseAndSunsetHoursStaysSmall) {
    auto dir = test::tempFolder("sonnenrand");
    const struct {
        const char* datei;
        double breite, laengeWest, zoneWest;
        int tag, stunde;
        double beam, min, max;  // horizontal beam and the range of the beam at normal incidence
    } faelle[] = {
        // Chicago, 28 October hour 7: sunrise at 6.458, evaluated at 6.729 where 1 / cos z is
        // about 20.2: 9 W/m² become about 182 W/m² (1156 W/m² with the sun taken at 6.5, when it
        // was barely above the horizon).
        {"chicago.met", 41.98, 87.92, 6, 301, 7, 9, 150, 220},
        // Mannheim, 19 November hour 17: sunset at 16.522, evaluated at 16.261 (about 27.0).
        {"mannheim.met", 49.5, -8.47, -1, 323, 17, 4, 80, 130},
    };
    for (const auto& f : faelle) {
        const int k = (f.tag - 1) * 24 + f.stunde;  // hour of the year, served by record k + 1
        test::writeClimate(dir, f.datei, f.breite, f.laengeWest, f.zoneWest, [&](int r) {
            return r == k + 1 ? Hour{5, 20 + f.beam, 20} : Hour{5, 0, 0};
        });
        Model m = freshModel();
        ASSERT_TRUE(klima_laden(m, dir, f.datei).ok);
        int mon = 1, tag = f.tag;
        while (tag > kTage[mon]) tag -= kTage[mon++];
        const float idir = m.Wetter(mon, tag, f.stunde).I_dir;
        EXPECT_GT(idir, f.min) << f.datei;
        EXPECT_LT(idir, f.max) << f.datei;
    }
}
