#include <gtest/gtest.h>

#include <cmath>

#include "core/balance.h"
#include "core/climate.h"
#include "core/energie.h"
#include "core/numbers.h"
#include "core/recalc.h"
#include "core/sankey.h"
#include "fixtures.h"

using namespace kelo;
using kelo::test::Hour;

namespace {

// A plausible central-European year: seasonal and daily temperature swing, sun by day.
Hour mildYear(int r) {
    const int hourOfYear = r == 1 ? 8760 : r - 1;
    const int day = (hourOfYear - 1) / 24;
    const int hod = (hourOfYear - 1) % 24 + 1;
    const double season = -std::cos(2 * M_PI * (day - 15) / 365.0);  // -1 in January
    const double ta = 9.5 + 9.5 * season + 4.0 * std::sin(2 * M_PI * (hod - 9) / 24.0);
    const double sunny = std::max(0.0, std::sin(M_PI * (hod - 6) / 13.0));
    const double g = hod >= 6 && hod <= 19 ? sunny * (350 + 300 * season) : 0.0;
    return Hour{ta, std::round(g), std::round(g * 0.45 * 10) / 10};
}

const std::string& climateDir() {
    static std::string dir = [] {
        std::string d = test::tempFolder("recalc");
        test::writeClimate(d, "mild.met", 49.75, -6.6, -1, mildYear);
        test::writeClimate(d, "hot.met", 30, -31, -2, [](int r) {
            Hour h = mildYear(r);
            h.ta += 22;
            h.g = std::min(1000.0, h.g * 1.8);
            h.d = std::round(h.g * 0.3);
            return h;
        });
        return d;
    }();
    return dir;
}

Model newProject(const char* climate = "mild.met") {
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    m.hd = 0;  // the attic box starts ticked in the window and is cleared: hd ends at 0
    auto res = klima_laden(m, climateDir(), climate);
    EXPECT_TRUE(res.ok) << res.error;
    return m;
}

struct LabelView : RecalcView {
    GeometryLabels geo;
    WindowLabels win;
    KeyFigures keys;
    CapacityDisplay cap;
    int energ = 0, views = 0, capacity = 0, keyCalls = 0;
    void showGeometryLabels(const GeometryLabels& g) override { geo = g; }
    void showWindowLabels(const WindowLabels& w) override { win = w; }
    void showCapacity(const CapacityDisplay& c) override { cap = c, ++capacity; }
    void showKeyFigures(const KeyFigures& k) override { keys = k, ++keyCalls; }
    void energRefresh() override { ++energ; }
    void refreshViews() override { ++views; }
};

void expectAllFinite(const Model& m) {
    for (int mon = 1; mon <= 12; ++mon) {
        const Monatswerte& w = m.Monate(mon);
        for (float v : {w.eta, w.Qtr, w.Qinf, w.Qsol, w.Qi, w.Qh, w.Qk, w.Kh, w.Qk_sol, w.Qk_int, w.Qk_tr, w.Qk_inf})
            ASSERT_TRUE(std::isfinite(v)) << "month " << mon;
    }
    for (float v : {m.C_wirk, m.tau, m.Qh_Jahr, m.qh_s, m.Heizlast, m.Kuehllast, m.AV})
        ASSERT_TRUE(std::isfinite(v));
    for (int i = 0; i < YearArray<float>::kSize; ++i) {
        ASSERT_TRUE(std::isfinite(m.T_frei.data()[i]));
        ASSERT_TRUE(std::isfinite(m.T_HK.data()[i]));
        ASSERT_TRUE(std::isfinite(m.Q_heiz.data()[i]));
        ASSERT_TRUE(std::isfinite(m.Q_kuehl.data()[i]));
    }
}

}  // namespace

TEST(Geometry, NewProjectFiguresAndLabels) {
    Model m = newProject();
    LabelView v;
    Berechnen(m, &v);
    for (float a : {m.A_wand_n, m.A_wand_s, m.A_wand_w, m.A_wand_o}) EXPECT_FLOAT_EQ(a, 52.0f);
    EXPECT_FLOAT_EQ(m.A_grund, 100);
    EXPECT_FLOAT_EQ(m.A_flachdach, 100);
    EXPECT_FLOAT_EQ(m.V_geb, 520);
    EXPECT_FLOAT_EQ(m.V_luft, 416);
    EXPECT_FLOAT_EQ(m.A_N, 160);
    EXPECT_NEAR(m.AV, 408.0 / 520.0, 1e-6);
    EXPECT_NEAR(m.AV, 0.7846, 5e-5);
    EXPECT_FLOAT_EQ(m.Fx_unten, 0.50f);
    EXPECT_FLOAT_EQ(m.Af_s, 20.8f);
    EXPECT_FLOAT_EQ(m.Af_n, 2.6f);
    EXPECT_FLOAT_EQ(m.Af_ges, 28.6f);
    EXPECT_EQ(v.geo.l_anz, "Länge: 10.0 m");
    EXPECT_EQ(v.geo.b_anz, "Breite: 10.0 m");
    EXPECT_EQ(v.geo.h_anz, "5.2 m");
    EXPECT_EQ(v.geo.ag_anz, "2");
    EXPECT_EQ(v.geo.f_nutz_anz, " 160.0");
    EXPECT_EQ(v.geo.f_nfa_anz, " 52.0");
    EXPECT_EQ(v.geo.v_geb_anz, " 520.0");
    EXPECT_EQ(v.geo.v_luft_anz, " 416.0");
    EXPECT_EQ(v.geo.Giebel_anz, " 0.0 m²");
    EXPECT_EQ(v.win.f_sf_anz, "20.8 ");
    EXPECT_EQ(v.win.f_gf_anz, "28.6 ");
    EXPECT_EQ(v.win.f_vf_anz, "22.9 ");
    EXPECT_EQ(v.win.kf_anz, "1.42 ");
    EXPECT_EQ(v.win.gfm_anz, "0.58 ");
    EXPECT_EQ(v.energ, 1);
    EXPECT_EQ(v.views, 1);

    m.Sprache = "e";
    m.Dezimalzeichen = ',';
    Berechnen(m, &v);
    EXPECT_EQ(v.geo.l_anz, "length: 10,0 m");
    EXPECT_EQ(v.geo.b_anz, "width: 10,0 m");
}

TEST(Geometry, HeatedAtticBothRidgeDirections) {
    Model m = newProject();
    m.Check_Dachgeschoss = 1;
    m.hd = 3.0f;
    m.Option_Dachfirst1 = true;
    LabelView v;
    Berechnen(m, &v);
    EXPECT_NEAR(m.A_dach_o, 58.31, 0.005);
    EXPECT_EQ(m.A_dach_o, m.A_dach_w);
    EXPECT_EQ(m.A_dach_n, 0);
    EXPECT_FLOAT_EQ(m.A_giebel_n, 15.0f);
    EXPECT_FLOAT_EQ(m.A_giebel_s, 15.0f);
    EXPECT_NEAR(m.Dachneigung, 30.96, 0.005);
    EXPECT_FLOAT_EQ(m.A_N, 200.0f);
    EXPECT_FLOAT_EQ(m.V_geb, 670.0f);
    EXPECT_EQ(m.A_flachdach, 0);
    EXPECT_EQ(v.geo.dachflaeche_anz, " 58.3 m²");
    EXPECT_EQ(v.geo.Giebel_anz, " 15.0 m²");

    m.Option_Dachfirst1 = false;
    Berechnen(m, &v);
    EXPECT_NEAR(m.A_dach_n, 58.31, 0.005);
    EXPECT_EQ(m.A_dach_n, m.A_dach_s);
    EXPECT_EQ(m.A_dach_o, 0);
    EXPECT_FLOAT_EQ(m.A_giebel_w, 15.0f);
    EXPECT_FLOAT_EQ(m.A_giebel_o, 15.0f);
    EXPECT_EQ(v.geo.dachflaeche_anz, " 58.3 m²");

    struct { float hd, AN, Vgeb, neigung; } cases[] = {
        {2.0f, 180.0f, 620.0f, -1}, {1.0f, 160.0f, 570.0f, -1}, {0.0f, 160.0f, 520.0f, 0.0f}};
    for (auto c : cases) {
        m.hd = c.hd;
        Berechnen(m, &v);
        EXPECT_FLOAT_EQ(m.A_N, c.AN) << c.hd;
        EXPECT_FLOAT_EQ(m.V_geb, c.Vgeb) << c.hd;
        if (c.neigung >= 0) {
            EXPECT_EQ(m.Dachneigung, c.neigung);
            EXPECT_FLOAT_EQ(m.A_dach_n, 50.0f);  // two faces of half the ground area
        }
    }
}

TEST(Geometry, LowerBoundaryFactorColumns) {
    Model m = newProject();
    struct { float l, b; int16_t ugd; float fx; } cases[] = {
        {10, 10, 0, 0.50f},  // B' exactly 5 takes the middle column
        {20, 20, 0, 0.50f},  // B' exactly 10 too
        {8, 8, 1, 0.70f},    // B' 4
        {30, 30, 3, 0.25f},  // B' 15
        {10, 10, 2, 0.25f},
        {10, 10, 4, 0.90f},
    };
    for (auto c : cases) {
        m.l = c.l, m.b = c.b, m.ugd = c.ugd;
        Geometrie_berechnen(m);
        EXPECT_FLOAT_EQ(m.Fx_unten, c.fx) << c.l << " " << c.ugd;
    }
    m.ugd = 9;  // not a list entry: the factor stays
    Geometrie_berechnen(m);
    EXPECT_FLOAT_EQ(m.Fx_unten, 0.90f);
}

TEST(Geometry, EnvelopeAreaIsASingleBeforeTheRatio) {
    // The envelope area is summed, rounded to single precision, and only then divided by the
    // volume. These buildings are ones where dividing the unrounded sum gives another AV.
    struct { float l, b, h; int16_t attic; } cases[] = {
        {2.0f, 2.0f, 3.3f, 0}, {2.0f, 2.0f, 11.1f, 1}, {2.0f, 2.0f, 30.6f, 1}};
    for (auto c : cases) {
        Model m = newProject();
        m.l = c.l, m.b = c.b, m.h = c.h;
        m.Check_Dachgeschoss = c.attic;
        m.Option_Dachfirst1 = true;
        m.hd = 3.7f;
        Geometrie_berechnen(m);
        const double A = static_cast<double>(m.A_wand_s) + m.A_wand_n + m.A_wand_w + m.A_wand_o +
                         m.A_grund + m.A_dach_n + m.A_dach_s + m.A_dach_o + m.A_dach_w +
                         m.A_giebel_n + m.A_giebel_s + m.A_giebel_o + m.A_giebel_w + m.A_flachdach;
        const float expected = sng(static_cast<double>(sng(A)) / m.V_geb);
        ASSERT_NE(expected, sng(A / m.V_geb)) << "case does not tell the two apart: " << c.h;
        EXPECT_EQ(m.AV, expected) << c.h;
    }
}

TEST(Geometry, FacadeAgainstHeatedSpaceAndNoWindows) {
    Model m = newProject();
    m.aw_s = 0;
    m.fn = m.fo = m.fw = 0;
    LabelView v;
    Berechnen(m, &v);
    EXPECT_EQ(m.A_wand_s, 0);
    EXPECT_EQ(m.Af_s, 0);  // 40 % of nothing
    EXPECT_EQ(v.win.f_gf_anz, "0.0 ");
    EXPECT_EQ(v.win.f_vf_anz, "0.0 ");
    EXPECT_EQ(v.win.kf_anz, "");
    EXPECT_EQ(v.win.gfm_anz, "");
    EXPECT_EQ(v.geo.f_nfa_anz, " 52.0");  // the label shows the full facade
    expectAllFinite(m);
}

TEST(Geometry, FramesCoveringAllWindowsLeaveTheMeanGValueEmpty) {
    Model m = newProject();
    m.ra_n = m.ra_s = m.ra_o = m.ra_w = 1.0f;
    LabelView v;
    Berechnen(m, &v);
    EXPECT_EQ(v.win.kf_anz, "1.42 ");
    EXPECT_EQ(v.win.gfm_anz, "");
    expectAllFinite(m);
}

TEST(Geometry, DoorIsLimitedToTheOpaqueNorthWall) {
    // The default north wall: 52 m² gross, 2.6 m² of windows, 49.4 m² opaque.
    struct Fall {
        const char* name;
        float A_tuer;
        int16_t aw_n;
        float wirk, opak;
    };
    const Fall faelle[] = {
        {"small door", 2.0f, 1, 2.0f, 47.4f},
        {"door fills the wall", 49.4f, 1, 49.4f, 0.0f},
        {"door larger than the wall", 50.0f, 1, 49.4f, 0.0f},
        {"north wall against heated space", 2.0f, 0, 0.0f, 0.0f},
    };
    for (const Fall& f : faelle) {
        Model m = newProject();
        m.A_tuer = f.A_tuer;
        m.aw_n = f.aw_n;
        Berechnen(m);
        EXPECT_NEAR(m.A_tuer_wirk, f.wirk, 1e-4) << f.name;
        EXPECT_NEAR(m.Aopak_n, f.opak, 1e-4) << f.name;
        EXPECT_GE(m.Aopak_n, 0.0f) << f.name;
        EXPECT_EQ(m.A_tuer, f.A_tuer) << f.name;  // the input stays as entered
        // Door and opaque wall together never exceed the wall beside its windows.
        EXPECT_NEAR(m.A_tuer_wirk + m.Aopak_n, m.A_wand_n - m.Af_n, 1e-4) << f.name;
        expectAllFinite(m);
    }
    // A door that does not fit loses exactly what a door of the wall's size loses.
    Model gross = newProject(), passend = newProject();
    gross.A_tuer = 50.0f;
    passend.A_tuer = 49.4f;
    Berechnen(gross);
    Berechnen(passend);
    EXPECT_FLOAT_EQ(gross.Qtr_tuer, passend.Qtr_tuer);
    EXPECT_FLOAT_EQ(gross.Qh_Jahr, passend.Qh_Jahr);
    EXPECT_NEAR(HT_Koeffizient(gross), HT_Koeffizient(passend), 1e-9);
    // A north wall against heated space has no door losses.
    Model innen = newProject();
    innen.aw_n = 0;
    innen.A_tuer = 2.0f;
    Berechnen(innen);
    EXPECT_EQ(innen.Qtr_tuer, 0.0f);
}

TEST(Recalc, BusyFlagStopsAfterTheGeometry) {
    Model m = newProject();
    LabelView v;
    Berechnen(m, &v);
    const float qh = m.Qh_Jahr;
    const float tfrei = m.T_frei(7, 1, 12);
    m.l = 20;
    m.laden = -1;
    Berechnen(m, &v);
    EXPECT_FLOAT_EQ(m.A_grund, 200);
    EXPECT_EQ(v.geo.l_anz, "Länge: 20.0 m");
    EXPECT_EQ(m.Qh_Jahr, qh);
    EXPECT_EQ(m.T_frei(7, 1, 12), tfrei);
    EXPECT_EQ(v.energ, 1);
    EXPECT_EQ(v.views, 1);
    m.laden = 0;
    Berechnen(m, &v);
    EXPECT_NE(m.Qh_Jahr, qh);
    EXPECT_EQ(v.views, 2);
}

TEST(Balance, UtilisationFactor) {
    EXPECT_FLOAT_EQ(Ausnutzungsgrad_tau(57600, 1.0f), 2.0f / 3.0f);
    EXPECT_NEAR(Ausnutzungsgrad_tau(57600, 0.5f), 0.75 / 0.875, 1e-6);
    EXPECT_FLOAT_EQ(Ausnutzungsgrad_tau(57600, 0.0f), 1.0f);
    // Powers beyond double range: the limit 1 / gamma, not NaN.
    EXPECT_FLOAT_EQ(Ausnutzungsgrad_tau(3.6e9f, 50.0f), 1.0f / 50.0f);
    EXPECT_FLOAT_EQ(Ausnutzungsgrad_tau(3.6e9f, 0.9f), 1.0f);
    EXPECT_FLOAT_EQ(Ausnutzungsgrad_tau(0.0f, 4.0f), 0.25f);
    for (float g : {1e-6f, 0.3f, 0.999f, 1.001f, 2.0f, 1e6f})
        for (float tau : {3600.0f, 57600.0f, 1e6f, 1e9f}) {
            float eta = Ausnutzungsgrad_tau(tau, g);
            EXPECT_TRUE(std::isfinite(eta));
            EXPECT_GT(eta, 0.0f);
            EXPECT_LE(eta, 1.0f);
        }
}

TEST(Balance, HeatCapacityAndDisplay) {
    Model m = newProject();
    LabelView v;
    Berechnen(m, &v);
    // Hand-worked for the new project (medium walls, 65000 J/(m²K)):
    // opaque walls 208 - 28.6 = 179.4 m²; partitions 16 * 4 * sqrt(10) * 2.6 - 208 m²;
    // floors and ceilings 2 * 2 * 100 m²; air 416 * 1290.
    const double ai = 16 * 4 * std::sqrt(10.0) * 2.6 - 208;
    const double C = 179.4 * 65000 + ai * 65000 + 400 * 65000 + 416 * 1290.0;
    EXPECT_NEAR(m.C_wirk, C, C * 1e-6);
    const double HT = 0.3 * 179.4 + 0.3 * 100 + 0.3 * 100 + 1.42 * 28.6;
    const double HV = 0.6 / 3600 * 1000 * 1.29 * 416;
    EXPECT_NEAR(m.tau, C / (HT + HV), 1.0);
    EXPECT_GE(v.capacity, 1);
    const double c = C / 520 / 3600;
    EXPECT_EQ(v.cap.Cwirk_anz, formatPattern(static_cast<float>(c), "#0.0"));
    EXPECT_NEAR(v.cap.gewicht1Height, 100 * std::sqrt(c), 1e-3);
    EXPECT_NEAR(v.cap.gewicht1Top, 1500 - 100 * std::sqrt(c), 1e-3);
    // Key figures written by the simulation.
    EXPECT_EQ(v.keyCalls, 1);
    EXPECT_EQ(v.keys.anz_Vspez, formatPattern(HV, "0.0"));
    EXPECT_NEAR(v.keys.HT_HV, HT + HV, 1e-3);
    EXPECT_NEAR(v.keys.Umittel, HT / (179.4 + 28.6 + 200), 1e-6);
}

TEST(Balance, WeightPictureLimits) {
    // c = 36 Wh/(m³K): heights 600 and 266.7, tops 900 and 643.3; from 81 on 900/400.
    Model m = newProject();
    Geometrie_berechnen(m);
    CapacityDisplay d;
    // Scale the building volume so that c comes out at the wanted value.
    Waermekapazitaet(m, &d);
    m.V_geb = static_cast<float>(m.C_wirk / 36.0 / 3600.0);
    Waermekapazitaet(m, &d);
    EXPECT_NEAR(d.gewicht1Height, 600, 0.05);
    EXPECT_NEAR(d.gewicht2Height, 266.7, 0.05);
    EXPECT_NEAR(d.gewicht1Top, 900, 0.05);
    EXPECT_NEAR(d.gewicht2Top, 643.3, 0.05);
    m.V_geb = static_cast<float>(m.C_wirk / 100.0 / 3600.0);
    Waermekapazitaet(m, &d);
    EXPECT_EQ(d.gewicht1Height, 900);
    EXPECT_EQ(d.gewicht2Height, 400);
    EXPECT_EQ(d.gewicht1Top, 600);
    EXPECT_EQ(d.gewicht2Top, 210);
}

TEST(Balance, DoorLossHandWorked) {
    // A door of 2 m² with U 1.5 in a 31-day month at 0 °C with Ti 20 °C: 44.64 kWh.
    auto dir = test::tempFolder("door");
    test::writeClimate(dir, "zero.met", 50, -7, -1, [](int) { return Hour{0, 0, 0}; });
    Model m;
    Standardwerte(m);
    ASSERT_TRUE(klima_laden(m, dir, "zero.met").ok);
    m.A_tuer = 2;
    Berechnen(m);
    // Every month adds 2 * 0.024 * 1.5 * (20 * days); January alone is 44.64 kWh.
    EXPECT_NEAR(m.Qtr_tuer, 365 * 2 * 0.024 * 1.5 * 20, 1e-2);
    // The window losses of the month kept as working values are December's (31 days).
    EXPECT_NEAR(m.Qf_mon_s, 1.42 * 20.8 * 20 * 31 * 0.024, 1e-2);
    // Roof factor: with a heated attic the factor is 1.0 whatever ogd says.
    m.ogd = 2;
    Berechnen(m);
    const float withFactor = m.Qtr_dach;
    m.Check_Dachgeschoss = 1;
    m.hd = 0;  // pitched faces of the heated attic equal the flat area at pitch 0
    Berechnen(m);
    EXPECT_NEAR(m.Qtr_dach, withFactor * 2.0f, 1e-1);
}

TEST(Balance, MonthWarmerThanSetPointHasNoDemand) {
    Model m = newProject("hot.met");
    Berechnen(m);
    bool sawWarm = false;
    for (int mon = 1; mon <= 12; ++mon) {
        const Monatswerte& w = m.Monate(mon);
        if (w.Te >= m.Ti) {
            sawWarm = true;
            EXPECT_EQ(w.Qtr, 0);
            EXPECT_EQ(w.Qinf, 0);
            EXPECT_EQ(w.eta, 0);
            EXPECT_EQ(w.Qh, 0);
            EXPECT_GT(w.Qsol_ges, 0);
            EXPECT_GT(w.Qi_ges, 0);
        }
    }
    EXPECT_TRUE(sawWarm);
}

TEST(Simulation, HourCountsBoundsAndShares) {
    for (const char* climate : {"mild.met", "hot.met"}) {
        Model m = newProject(climate);
        Berechnen(m);
        expectAllFinite(m);
        float kuehl = 0;
        for (int mon = 1; mon <= 12; ++mon) {
            const Monatswerte& w = m.Monate(mon);
            EXPECT_EQ(w.Std_heiz + w.Std_ueber + w.Std_null, 24 * w.Tage) << climate << mon;
            EXPECT_NEAR(w.Qk_sol + w.Qk_int + w.Qk_tr + w.Qk_inf, w.Qk, 1e-3 * (1 + w.Qk));
            kuehl += w.Qk;
            int ueber = 0;
            double kh = 0;
            for (int d = 1; d <= w.Tage; ++d)
                for (int h = 1; h <= 24; ++h) {
                    const float t2 = m.T_HK(mon, d, h);
                    EXPECT_GE(t2, m.Ti);
                    EXPECT_LE(t2, m.T_ueber);
                    EXPECT_FALSE(m.Q_heiz(mon, d, h) > 0 && m.Q_kuehl(mon, d, h) > 0);
                    if (m.T_frei(mon, d, h) > m.T_ueber) {
                        ++ueber;
                        kh += m.T_frei(mon, d, h) - m.T_ueber;
                    }
                }
            // Counts and degree hours follow the free-running temperature.
            EXPECT_EQ(w.Std_ueber, ueber);
            EXPECT_NEAR(w.Kh, kh, 1e-3 * (1 + kh));
        }
        EXPECT_GE(m.Heizlast, 0);
        if (std::string(climate) == "hot.met") {
            EXPECT_GT(kuehl, 0);
        }
        // Unused days stay 0.
        EXPECT_EQ(m.T_frei(2, 29, 12), 0);
        EXPECT_EQ(m.T_HK(4, 31, 1), 0);
        EXPECT_EQ(m.Q_heiz(11, 31, 5), 0);
    }
}

TEST(Simulation, HeatingHourHandWorked) {
    auto dir = test::tempFolder("adiabatic");
    test::writeClimate(dir, "cold.met", 50, -7, -1, [](int) { return Hour{-10, 0, 0}; });
    Model m;
    Standardwerte(m);
    ASSERT_TRUE(klima_laden(m, dir, "cold.met").ok);
    Berechnen(m);
    // In steady cold the controlled room is held at Ti and every hour needs the same heat.
    EXPECT_FLOAT_EQ(m.T_HK(1, 15, 3), m.Ti);
    EXPECT_NEAR(m.Q_heiz(1, 15, 3), m.Q_heiz(1, 16, 3), 1e-5);
    EXPECT_GT(m.Heizlast, 0);
    EXPECT_FLOAT_EQ(m.Heizlast, m.Q_heiz(1, 15, 3));
    EXPECT_EQ(m.Monate(1).Std_heiz, 744);
}

TEST(Simulation, BuildingsWithoutLossesOrCapacityStayFinite) {
    // Every facade against heated space, no windows, roof and floor without losses, no
    // ventilation: no heat loss at all.
    Model m = newProject();
    m.aw_n = m.aw_s = m.aw_o = m.aw_w = 0;
    m.U_dach = m.U_boden = 0;
    m.dU_WB = 0;
    m.n_inf = 0;
    Berechnen(m);
    expectAllFinite(m);
    EXPECT_EQ(m.tau, 0);
    // A tiny building with light outer and heavy inner walls.
    Model s = newProject();
    s.l = s.b = 2;
    s.h = 2;
    s.ag = 1;
    s.Aussenwandart = 2;
    s.Innenwandart = 0;
    s.fs = s.fn = s.fo = s.fw = 100;
    Berechnen(s);
    expectAllFinite(s);
    EXPECT_GT(s.C_wirk, 0);
    // A door larger than its wall is limited to the wall and keeps numbers finite.
    Model d = newProject();
    d.A_tuer = 50;
    Berechnen(d);
    expectAllFinite(d);
}

TEST(Simulation, FastPathMatchesReferenceBitForBit) {
    for (const char* climate : {"mild.met", "hot.met"}) {
        Model m = newProject(climate);
        m.Check_Dachgeschoss = 1;
        m.hd = 3.5f;
        m.orient = 30;
        m.nicht_hinterlueftet = 1;
        Monatswerte_berechnen(m);
        Model r = m;
        r.solar.reset();
        Monatswerte_berechnen_referenz(r);
        for (int mon = 1; mon <= 12; ++mon) {
            EXPECT_EQ(m.Monate(mon).Hsol_s, r.Monate(mon).Hsol_s);
            EXPECT_EQ(m.Monate(mon).Hsol_o, r.Monate(mon).Hsol_o);
        }
        for (bool nordSued : {true, false}) {
            m.Option_Dachfirst1 = r.Option_Dachfirst1 = nordSued;
            Geometrie_berechnen(m);
            Geometrie_berechnen(r);
            Monatsbilanz_berechnen(m);
            Monatsbilanz_berechnen(r);
            Stundenwerte_berechnen(m);
            Stundenwerte_berechnen_referenz(r);
            EXPECT_TRUE(m.T_frei == r.T_frei);
            EXPECT_TRUE(m.T_HK == r.T_HK);
            EXPECT_TRUE(m.Q_heiz == r.Q_heiz);
            EXPECT_TRUE(m.Q_kuehl == r.Q_kuehl);
            EXPECT_EQ(m.Heizlast, r.Heizlast);
            EXPECT_EQ(m.Kuehllast, r.Kuehllast);
            for (int mon = 1; mon <= 12; ++mon) EXPECT_EQ(m.Monate(mon).Qk_sol, r.Monate(mon).Qk_sol);
        }
        // And with the flat roof.
        m.Check_Dachgeschoss = r.Check_Dachgeschoss = 0;
        Geometrie_berechnen(m);
        Geometrie_berechnen(r);
        Stundenwerte_berechnen(m);
        Stundenwerte_berechnen_referenz(r);
        EXPECT_TRUE(m.T_frei == r.T_frei);
    }
}

TEST(Simulation, BackVentilatedRoofSeesOnlyTheAir) {
    Model m = newProject();
    Berechnen(m);
    const float sunny = m.T_frei(7, 15, 14);
    m.nicht_hinterlueftet = 0;
    Berechnen(m);
    EXPECT_LT(m.T_frei(7, 15, 14), sunny);
    // Orientation changes the facades but the flat roof sees the same sun.
    Model a = newProject(), b = newProject();
    a.alpha = b.alpha = 0.5f;
    a.fs = a.fn = a.fo = a.fw = 0;
    b.fs = b.fn = b.fo = b.fw = 0;
    a.U_wand_n = a.U_wand_s = a.U_wand_o = a.U_wand_w = 0.01f;
    b.orient = 45;
    Monatswerte_berechnen(b);
    Berechnen(a);
    Berechnen(b);
    EXPECT_NE(a.Monate(7).Hsol_s, b.Monate(7).Hsol_s);
    EXPECT_EQ(a.Monate(7).Te, b.Monate(7).Te);
}

// Gains far above the losses: ten storeys on the default footprint with 100 kWh/(m² a) of
// internal gains, heated to 10 °C. The utilised gains match the losses in every month, and the
// balance leaves a rounding rest below zero as the year's demand. A recalculation alone (the
// energy window never activated) shows a house without heating demand: no negative end
// energy, fuel pictures without size, a monthly chart without bars and a heating diagram
// whose bands are never negative; the energy window's second refresh changes none of it.
TEST(Energiepfad, GainsFarAboveTheLossesGiveNoNegativeEnergy) {
    Model m = newProject();
    m.qi = 100;
    m.Ti = 10;
    m.ag = 10;
    for (int S = 1; S <= 9; ++S)
        for (int E = 1; E <= 2; ++E) {
            SCOPED_TRACE(testing::Message() << "S " << S << " E " << E);
            m.Anlage = static_cast<int16_t>(S);
            m.Energietraeger = static_cast<int16_t>(E);
            Berechnen(m);
            ASSERT_LT(m.Qh_Jahr, 0.0f) << "the balance leaves a negative rest";
            EXPECT_EQ(m.qh_s, sng(1e-10));
            for (float v : {m.q_HE_E, m.q_HE_Strom, m.q_PE_E, m.q_PE_Strom}) {
                EXPECT_GE(v, 0.0f);
                EXPECT_LT(v, 1e-9f);
            }

            const Traegerbilder b = Traegerbilder_berechnen(m);
            for (const Traegerbild* t : {&b.links, &b.rechts}) {
                EXPECT_GE(t->x, 0.0f);
                EXPECT_LT(4 * std::sqrt(static_cast<double>(t->x)), 0.5);  // the gas symbol's height
                if (t->symbol != Traegersymbol::Keins) {
                    EXPECT_EQ(t->mengentext.substr(0, 2), "0 ");
                }
            }
            const Monatsenergie me = Monatsenergie_berechnen(m);
            for (int mon = 1; mon <= 12; ++mon)
                for (float v : {me.E(mon), me.H(mon), me.P(mon), me.Q(mon)}) {
                    EXPECT_TRUE(std::isfinite(v));
                    EXPECT_LT(std::abs(v), 0.01f);  // under a tenth of a pixel of the smallest step
                }
            EXPECT_EQ(me.S, 10);

            const SankeyHeizenMasse g = sankeyHeizenMasse(m);
            for (int w : {g.wP, g.wE, g.wH, g.wI, g.wS, g.wL, g.wT}) EXPECT_GE(w, 0);
            EXPECT_EQ(g.wP, 0);
            EXPECT_EQ(g.wE, 0);
            EXPECT_EQ(g.wH, 0);
            // What the pictures draw after this recalculation, and after the energy window's
            // activation refreshed the energy once more.
            auto malen = [](const Model& x) {
                std::vector<Malschritt> ops;
                std::vector<std::string> texte;
                for (const SankeySchritt& st : sankeyHeizen(x).schritte) {
                    for (const Malschritt& op : malschritte(st, kSankeyHeizenFarbe)) ops.push_back(op);
                    if (const SText* t = std::get_if<SText>(&st)) texte.push_back(t->text);
                }
                return std::make_pair(ops, texte);
            };
            const auto vorher = malen(m);
            const Traegerbilder bVorher = Traegerbilder_berechnen(m);
            Energie_berechnen(m);
            EXPECT_TRUE(malen(m) == vorher);
            EXPECT_EQ(Traegerbilder_berechnen(m).links.mengentext, bVorher.links.mengentext);
            EXPECT_EQ(Traegerbilder_berechnen(m).links.x, bVorher.links.x);
        }
}
