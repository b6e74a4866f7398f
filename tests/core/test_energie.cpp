#include <cmath>

#include <gtest/gtest.h>

#include "core/energie.h"
#include "core/numbers.h"
#include "core/recalc.h"

using namespace kelo;

namespace {

Model anlage(int S, int U, int E, float A_N, float qh_s, const char* sprache = "d") {
    Model m;
    m.Anlage = static_cast<int16_t>(S);
    m.Uebergabe = static_cast<int16_t>(U);
    m.Energietraeger = static_cast<int16_t>(E);
    m.A_N = A_N;
    m.qh_s = qh_s;
    m.Sprache = sprache;
    return m;
}

Model gerechnet(int S, int U, int E, float A_N, float qh_s, const char* sprache = "d") {
    Model m = anlage(S, U, E, A_N, qh_s, sprache);
    Energie_berechnen(m);
    return m;
}

}  // namespace

TEST(Energie, InterpolationIsTheLineThroughBothPoints) {
    EXPECT_EQ(interpolieren(160, 150, 200, 2.5, 2.3), sng(2.46));
    EXPECT_EQ(interpolieren(175, 150, 200, 1.0, 2.0), 1.5f);
    // Evaluated in double in this grouping, then stored in single precision.
    const double x = 123.4, x1 = 100, x2 = 150, y1 = 0.63, y2 = 0.43;
    EXPECT_EQ(interpolieren(x, x1, x2, y1, y2),
              sng(x * (y1 - y2) / (x1 - x2) + (x1 * y2 - x2 * y1) / (x1 - x2)));
}

TEST(Energie, TableLookupAtAndBeyondItsEnds) {
    const double p[3] = {100, 150, 200}, w[3] = {3.0, 2.0, 1.0};
    const Aufwandstabelle t{p, w, 3};
    EXPECT_EQ(Tabellenwert(40, t), 3.0f);
    EXPECT_EQ(Tabellenwert(100, t), 3.0f);
    EXPECT_EQ(Tabellenwert(160, t), sng(1.8));
    EXPECT_EQ(Tabellenwert(199.9f, t), interpolieren(199.9f, 150, 200, 2.0, 1.0));
    EXPECT_EQ(Tabellenwert(200, t), 1.0f);
    EXPECT_EQ(Tabellenwert(1e6f, t), 1.0f);
}

TEST(Energie, BoilerWithGasWorkedExample) {
    Model m = gerechnet(1, 1, 2, 160, 50);
    EXPECT_EQ(m.Energie.q_d, sng(2.46));
    EXPECT_EQ(m.Energie.q_d_he, sng(1.182));
    EXPECT_EQ(m.Energie.q_g_he, sng(0.644));
    EXPECT_EQ(m.Energie.q_ce, sng(1.1));
    EXPECT_EQ(m.Energie.e_g, sng(1.08));
    EXPECT_EQ(m.Energie.f_p, sng(1.1));
    EXPECT_NEAR(m.q_HE_E, (50 + 1.1 + 2.46) * 1.08, 1e-4);
    EXPECT_NEAR(m.q_HE_Strom, 1.182 + 0.644, 1e-5);
    EXPECT_EQ(m.Traegername, "Erdgas");
    EXPECT_EQ(m.Traegername_englisch, "natural gas");

    EnergieAnzeige a = Energie_Anzeige(m);
    EXPECT_EQ(a.anz_qhs_sum, "50.0");
    EXPECT_EQ(a.anz_q_verlust, "3.6");
    EXPECT_EQ(a.anz_e_g, "1.08");
    EXPECT_EQ(a.anz_q_HE_Energietraeger, "57.8");
    EXPECT_EQ(a.anz_q_HE_Strom, "1.8");
    EXPECT_EQ(a.anz_q_PE_Energietraeger, "63.6");
    EXPECT_EQ(a.anz_q_PE_Strom, "5.5");
    EXPECT_EQ(a.anz_Primaerenergiefaktor_Energietraeger, "1.1");
    EXPECT_EQ(a.anz_Primaerenergiefaktor_Strom, "3.0");
    EXPECT_EQ(a.Label8, "Heizenergiebedarf (Erdgas):");
    EXPECT_EQ(a.Label21, "Primärenergiebedarf (Erdgas):");
    EXPECT_EQ(a.Label27, "Erdgas:");
    EXPECT_TRUE(a.stromZeilenSichtbar);
    EXPECT_EQ(a.anz_q_d, "2.5");
    EXPECT_EQ(a.anz_q_d_he, "1.2");
    EXPECT_EQ(a.anz_q_g_he, "0.6");
    EXPECT_EQ(a.anz_q_s, "0.0");
    EXPECT_EQ(a.anz_q_s_he, "0.0");
    EXPECT_EQ(a.anz_q_ce, "1.1");
}

TEST(Energie, HeatPumpWorkedExample) {
    Model m = gerechnet(7, 1, 1, 160, 50);
    EXPECT_EQ(m.Energie.q_s, sng(0.2));
    EXPECT_EQ(m.Energie.q_s_he, sng(0.412));
    EXPECT_EQ(m.Energie.q_d, sng(1.76));
    EXPECT_EQ(m.Energie.q_d_he, sng(1.292));
    EXPECT_NEAR(m.Energie.q_g_he, 1.144, 1e-3);
    EXPECT_EQ(m.Energie.q_g_he, sng(1.9 * std::pow(160.0, -0.1)));
    EXPECT_EQ(m.Energie.e_g, sng(0.27));
    EXPECT_EQ(m.Traegername, "Strom");
    EnergieAnzeige a = Energie_Anzeige(m);
    EXPECT_EQ(a.anz_q_verlust, "3.1");
    EXPECT_EQ(a.anz_q_HE_Energietraeger, "14.3");
    EXPECT_EQ(a.anz_q_HE_Strom, "2.8");
    // One primary energy of carrier and auxiliary electricity together.
    EXPECT_EQ(a.anz_q_PE_Energietraeger, "51.5");
    EXPECT_FALSE(a.stromZeilenSichtbar);
    EXPECT_EQ(a.Label27, "Strom:");
}

TEST(Energie, EveryTableAtItsFirstPointBelowAndItsLastAbove) {
    // 40 m² and 100 m² give the first values, 10000 m² and more the last ones.
    for (float A_N : {40.0f, 100.0f}) {
        Model m = gerechnet(1, 1, 1, A_N, 50);
        EXPECT_EQ(m.Energie.q_d, sng(2.9));
        EXPECT_EQ(m.Energie.q_d_he, sng(1.85));
        EXPECT_EQ(m.Energie.q_g_he, sng(0.79));
        Model wp = gerechnet(7, 2, 1, A_N, 50);
        EXPECT_EQ(wp.Energie.q_s, sng(0.1));
        EXPECT_EQ(wp.Energie.q_s_he, sng(0.63));
        EXPECT_EQ(wp.Energie.q_d, sng(0.7));
        EXPECT_EQ(wp.Energie.q_d_he, sng(3.52));
        Model holz = gerechnet(4, 1, 2, A_N, 50);
        EXPECT_EQ(holz.Energie.e_g, sng(1.75));
        EXPECT_EQ(holz.Energie.q_g_he, sng(0.19));
    }
    for (float A_N : {10000.0f, 41400.0f}) {
        Model m = gerechnet(2, 1, 1, A_N, 50);
        EXPECT_EQ(m.Energie.q_d, sng(1.7));
        EXPECT_EQ(m.Energie.q_d_he, sng(0.20));
        EXPECT_EQ(m.Energie.q_g_he, sng(0.09));
        Model wp = gerechnet(7, 1, 1, A_N, 50);
        EXPECT_EQ(wp.Energie.q_s, 0.0f);
        EXPECT_EQ(wp.Energie.q_s_he, sng(0.05));
        EXPECT_EQ(wp.Energie.q_d, sng(1.2));
        EXPECT_EQ(wp.Energie.q_d_he, sng(0.28));
        Model pellets = gerechnet(5, 2, 1, A_N, 50);
        EXPECT_EQ(pellets.Energie.e_g, sng(1.36));
        EXPECT_EQ(pellets.Energie.q_g_he, sng(1.73));
    }
    // The short tables of the boilers' underfloor variants.
    EXPECT_EQ(gerechnet(1, 2, 1, 100, 50).Energie.e_g, sng(1.10));
    EXPECT_EQ(gerechnet(1, 2, 1, 175, 50).Energie.e_g, interpolieren(175, 150, 200, 1.10, 1.09));
    EXPECT_EQ(gerechnet(1, 2, 1, 200, 50).Energie.e_g, sng(1.09));
    EXPECT_EQ(gerechnet(2, 2, 1, 299, 50).Energie.e_g, sng(0.99));
    EXPECT_EQ(gerechnet(2, 2, 1, 400, 50).Energie.e_g, interpolieren(400, 300, 500, 0.99, 0.98));
    EXPECT_EQ(gerechnet(2, 2, 1, 500, 50).Energie.e_g, sng(0.98));
    EXPECT_EQ(gerechnet(3, 2, 2, 500, 50).Energie.e_g, sng(0.94));
}

TEST(Energie, SmallDemandDropsLossesAndAuxiliaryButKeepsFactors) {
    Model m = gerechnet(1, 1, 1, 160, 0.05f);
    EXPECT_EQ(m.Energie.q_ce, 0.0f);
    EXPECT_EQ(m.Energie.q_d, 0.0f);
    EXPECT_EQ(m.Energie.q_g_he, 0.0f);
    EXPECT_EQ(m.Energie.q_d_he, 0.0f);
    EXPECT_EQ(m.Energie.e_g, sng(1.08));
    EXPECT_EQ(m.Energie.f_p, sng(1.1));
    EXPECT_EQ(m.q_HE_E, sng(0.05f * static_cast<double>(sng(1.08))));
    EXPECT_EQ(m.q_HE_Strom, 0.0f);
    EnergieAnzeige a = Energie_Anzeige(m);
    for (const std::string* s : {&a.anz_q_verlust, &a.anz_q_HE_Strom, &a.anz_q_ce, &a.anz_q_d,
                                 &a.anz_q_s, &a.anz_q_d_he, &a.anz_q_s_he, &a.anz_q_g_he})
        EXPECT_EQ(*s, "0.0");
    // The threshold itself still counts as a demand.
    EXPECT_EQ(gerechnet(1, 1, 1, 160, 0.1f).Energie.q_ce, sng(1.1));
    EXPECT_EQ(gerechnet(7, 1, 1, 160, 0.0999f).Energie.q_s_he, 0.0f);
}

TEST(Energie, ZeroDemandIsRaisedToTheFloorAndShownAsZero) {
    Model m = gerechnet(1, 1, 1, 160, 0);
    EXPECT_EQ(m.qh_s, sng(1e-10));
    // The end energy is formed from the raised demand: no demand, no losses, e_g 1.08.
    EXPECT_EQ(m.q_HE_E, sng(static_cast<double>(sng(1e-10)) * sng(1.08)));
    EXPECT_EQ(Energie_Anzeige(m).anz_qhs_sum, "0.0");
    EXPECT_EQ(Energie_Anzeige(m).anz_q_HE_Energietraeger, "0.0");
    // A second refresh (the window's activation) shows the same labels.
    const EnergieAnzeige erst = Energie_Anzeige(m);
    Energie_berechnen(m);
    EXPECT_EQ(m.qh_s, sng(1e-10));
    EXPECT_EQ(Energie_Anzeige(m).anz_q_HE_Energietraeger, erst.anz_q_HE_Energietraeger);
    // A negative value (never produced by the balance) is raised as well.
    EXPECT_EQ(gerechnet(1, 1, 1, 160, -3).qh_s, sng(1e-10));
}

// Gains far above the losses leave the balance a rounding rest of about -1e-7 as the demand.
// A demand of 0 or less is no demand: whatever the system, the four results are those of the
// raised demand, never negative, the pictures have no size and read 0 of their unit, and a
// second refresh (the energy window's activation) changes nothing.
TEST(Energie, ADemandOfZeroOrLessIsNoDemandForEverySystem) {
    for (float qh : {0.0f, -1e-7f, -3.0f})
        for (int S = 1; S <= 9; ++S)
            for (int E = 1; E <= (S == 6 ? 4 : 2); ++E) {
                SCOPED_TRACE(testing::Message() << "S " << S << " E " << E << " qh " << qh);
                Model m = gerechnet(S, 1, E, 160, qh);
                ASSERT_EQ(m.qh_s, sng(1e-10));
                const Model::Heizenergie& w = m.Energie;
                for (float v : {w.q_ce, w.q_s, w.q_d, w.q_s_he, w.q_d_he, w.q_g_he}) EXPECT_EQ(v, 0.0f);
                EXPECT_EQ(m.q_HE_E, sng(static_cast<double>(sng(1e-10)) * w.e_g));
                EXPECT_EQ(m.q_HE_Strom, 0.0f);
                EXPECT_EQ(m.q_PE_E, sng(static_cast<double>(m.q_HE_E) * w.f_p));
                EXPECT_EQ(m.q_PE_Strom, 0.0f);
                EXPECT_GE(m.q_HE_E, 0.0f);
                EXPECT_GE(m.q_PE_E, 0.0f);

                const Traegerbilder b = Traegerbilder_berechnen(m);
                for (const Traegerbild* t : {&b.links, &b.rechts}) {
                    EXPECT_GE(t->x, 0.0f);
                    // Not even the gas symbol, 8 s = 4 sqrt(x) high, reaches half a pixel.
                    EXPECT_LT(4 * std::sqrt(static_cast<double>(t->x)), 0.5);
                    EXPECT_GE(t->menge, 0.0);
                    if (t->symbol != Traegersymbol::Keins) {
                        EXPECT_EQ(t->mengentext.substr(0, 2), "0 ");
                    }
                }
                const EnergieAnzeige a = Energie_Anzeige(m);
                for (const std::string* s : {&a.anz_qhs_sum, &a.anz_q_HE_Energietraeger,
                                             &a.anz_q_PE_Energietraeger, &a.anz_q_HE_Strom})
                    EXPECT_EQ(*s, "0.0");

                Model wieder = m;
                Energie_berechnen(wieder);
                EXPECT_EQ(wieder.q_HE_E, m.q_HE_E);
                EXPECT_EQ(wieder.q_HE_Strom, m.q_HE_Strom);
                EXPECT_EQ(wieder.q_PE_E, m.q_PE_E);
                EXPECT_EQ(wieder.q_PE_Strom, m.q_PE_Strom);
                EXPECT_EQ(wieder.qh_s, m.qh_s);
            }
}

TEST(Energie, ElectricHeatersAndDistrictHeat) {
    Model direkt = gerechnet(8, 1, 1, 160, 50);
    EXPECT_EQ(direkt.Energie.q_ce, sng(0.7));
    EXPECT_EQ(direkt.Energie.q_d, 0.0f);
    EXPECT_EQ(direkt.Energie.q_s, 0.0f);
    EXPECT_EQ(direkt.q_HE_Strom, 0.0f);
    EXPECT_EQ(direkt.q_HE_E, sng(50.7));
    EXPECT_EQ(direkt.q_PE_E, sng(static_cast<double>(sng(50.7)) * 3.0));
    Model speicher = gerechnet(9, 1, 1, 160, 50);
    EXPECT_EQ(speicher.Energie.q_ce, sng(4.4));
    EXPECT_EQ(Energie_Anzeige(speicher).anz_q_verlust, "4.4");
    // Renewable district heat has no primary energy of its own.
    Model fern = gerechnet(6, 1, 2, 160, 50);
    EXPECT_EQ(Energie_Anzeige(fern).anz_q_PE_Energietraeger, "0.0");
    EXPECT_EQ(fern.Energie.e_g, sng(1.01));
    const float fp[5] = {0, 0.7f, 0.0f, 1.3f, 0.1f};
    for (int E = 1; E <= 4; ++E) EXPECT_EQ(gerechnet(6, 2, E, 160, 50).Energie.f_p, fp[E]);
}

TEST(Energie, CarrierNamesAndTheirEnglishCaptions) {
    struct Fall {
        int S, E;
        const char *de, *en;
    };
    const Fall faelle[] = {{1, 1, "Heizöl", "fuel oil"},      {3, 2, "Erdgas", "natural gas"},
                           {4, 2, "Holz", "wood"},            {5, 1, "Holz", "wood"},
                           {6, 3, "Nah-/Fernwärme", "district heat"},
                           {9, 1, "Strom", "electricity"}};
    for (const Fall& f : faelle) {
        Model m = gerechnet(f.S, 1, f.E, 160, 50, "e");
        EXPECT_EQ(m.Traegername, f.de);
        EXPECT_EQ(m.Traegername_englisch, f.en);
        EnergieAnzeige a = Energie_Anzeige(m);
        EXPECT_EQ(a.Label8, std::string("heating energy demand (") + f.en + "):");
        EXPECT_EQ(a.Label21, std::string("primary energy demand (") + f.en + "):");
        EXPECT_EQ(a.Label27, std::string(f.en) + ":");
    }
    // A boiler with a carrier index it does not list keeps the previous names.
    Model m = gerechnet(2, 1, 2, 160, 50);
    m.Energietraeger = 3;
    Energie_berechnen(m);
    EXPECT_EQ(m.Traegername, "Erdgas");
}

TEST(Energie, EveryChoiceAtTheSmallestAndLargestFloorAreaGivesFiniteNumbers) {
    // Floor areas of the smallest building (2 m x 2 m, one storey) and the largest (50 m x
    // 50 m, 20 storeys and a 5 m heated attic), computed by the geometry itself.
    Model klein;
    Standardwerte(klein);
    klein.l = klein.b = 2;
    klein.ag = 1;
    Geometrie_berechnen(klein);
    Model gross;
    Standardwerte(gross);
    gross.l = gross.b = 50;
    gross.ag = 20;
    gross.Check_Dachgeschoss = 1;
    gross.hd = 5;
    Geometrie_berechnen(gross);
    ASSERT_EQ(klein.A_N, sng(3.2));
    ASSERT_EQ(gross.A_N, 41400.0f);
    for (float A_N : {klein.A_N, gross.A_N})
        for (float qh : {0.0f, 0.05f, 50.0f, 2000.0f})
            for (int S = 1; S <= 9; ++S)
                for (int U = 1; U <= 2; ++U)
                    for (int E = 1; E <= 4; ++E) {
                        Model m = anlage(S, U, E, A_N, qh);
                        for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Qh = qh * A_N / 12;
                        Energie_berechnen(m);
                        SCOPED_TRACE(testing::Message() << "S " << S << " U " << U << " E " << E
                                                        << " A_N " << A_N << " qh " << qh);
                        for (float v : {m.q_HE_E, m.q_HE_Strom, m.q_PE_E, m.q_PE_Strom, m.qh_s}) {
                            EXPECT_TRUE(std::isfinite(v));
                            EXPECT_GE(v, 0.0f);
                        }
                        EnergieAnzeige a = Energie_Anzeige(m);
                        EXPECT_EQ(a.stromZeilenSichtbar, S <= 6);
                        Traegerbilder b = Traegerbilder_berechnen(m);
                        EXPECT_TRUE(std::isfinite(b.links.menge) && std::isfinite(b.rechts.menge));
                        EXPECT_EQ(b.rechts.symbol == Traegersymbol::Keins, S >= 7);
                        Monatsenergie me = Monatsenergie_berechnen(m);
                        EXPECT_TRUE(std::isfinite(me.M));
                        EXPECT_GE(3.0 * me.S, me.M);
                    }
}

TEST(Energie, HeatingSystemTableInBothLanguages) {
    auto de = Anlagentabelle("d");
    auto en = Anlagentabelle("e");
    EXPECT_EQ(de(1).System,
              "Niedertemperaturkessel, Kessel und Verteilleitungen innerhalb der thermischen Hülle");
    EXPECT_EQ(en(4).Traeger[1], "wool pellets");
    EXPECT_EQ(en(7).Uebergaben[1],
              "radiators (outside walls), thermostatic valves (layout temperature: 1K), system "
              "temperature: 55/45°C");
    EXPECT_EQ(de(6).Traeger[4], "Wärme aus Heizkraftwerken, erneuerbarer Brennstoff");
    for (int i = 1; i <= 9; ++i)
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(de(i).Traeger[k].empty(), en(i).Traeger[k].empty());
            if (k <= 2) {
                EXPECT_EQ(de(i).Uebergaben[k].empty(), en(i).Uebergaben[k].empty());
            }
            // Filled from the first entry on.
            if (k > 1 && de(i).Traeger[k - 1].empty()) {
                EXPECT_TRUE(de(i).Traeger[k].empty());
            }
            if (!de(i).Traeger[k].empty()) {
                EXPECT_NE(de(i).Traeger[k], en(i).Traeger[k]);
            }
        }
    EXPECT_TRUE(de(5).Traeger[2].empty());
    for (int i : {7, 8, 9}) {
        EXPECT_EQ(de(i).Traeger[1], "Strom");
        EXPECT_TRUE(de(i).Traeger[2].empty());
    }
    for (int i : {8, 9}) EXPECT_TRUE(de(i).Uebergaben[1].empty() && de(i).Uebergaben[2].empty());
    EXPECT_EQ(de(6).Traeger[4].empty(), false);
    Model m;
    m.Sprache = "e";
    Anlagen_fuellen(m);
    EXPECT_EQ(m.Anlagen(9).System, "electric storage heating");
}

TEST(Energie, PicturesOfTheCarrierAndTheAuxiliaryElectricity) {
    Model m = gerechnet(1, 1, 2, 160, 50);
    Traegerbilder b = Traegerbilder_berechnen(m);
    EXPECT_EQ(b.links.symbol, Traegersymbol::Erdgas);
    EXPECT_EQ(b.links.x, sng(m.q_HE_E / 2.0));
    EXPECT_EQ(b.links.name, "Erdgas:");
    // 160 m² x 57.8448 kWh/(m² a) / 10.4 kWh/m³ = 889.9 m³
    EXPECT_EQ(b.links.mengentext, "890 m³/a");
    EXPECT_EQ(b.rechts.symbol, Traegersymbol::Strom);
    EXPECT_EQ(b.rechts.name, "Strom:");
    EXPECT_EQ(b.rechts.x, sng(20.0 * m.q_HE_Strom));
    EXPECT_EQ(b.rechts.mengentext, "292 kWh/a");  // 160 x 1.826

    struct Fall {
        int S, E;
        Traegersymbol symbol;
        double kWhJeEinheit;
        const char* einheit;
    };
    for (const Fall& f : {Fall{2, 1, Traegersymbol::Heizoel, 10.08, " l/a"},
                          Fall{4, 2, Traegersymbol::Holz, 4.6, " kg/a"},
                          Fall{6, 1, Traegersymbol::Fernwaerme, 1.0, " kWh/a"}}) {
        Model k = gerechnet(f.S, 1, f.E, 500, 250);
        Traegerbild l = Traegerbilder_berechnen(k).links;
        EXPECT_EQ(l.symbol, f.symbol);
        EXPECT_DOUBLE_EQ(l.menge, 500.0 * k.q_HE_E / f.kWhJeEinheit);
        EXPECT_EQ(l.mengentext, formatPattern(l.menge, "0", '.', 15) + f.einheit);
        EXPECT_EQ(l.x, 100.0f);  // a demand of 200 kWh/(m² a) and more is drawn at full size
    }

    // Electric systems: carrier and auxiliary electricity together on the left, nothing right.
    Model wp = gerechnet(7, 1, 1, 160, 50, "e");
    b = Traegerbilder_berechnen(wp);
    EXPECT_EQ(b.links.symbol, Traegersymbol::Strom);
    EXPECT_EQ(b.links.name, "electricity:");
    EXPECT_EQ(b.links.x, sng((static_cast<double>(wp.q_HE_Strom) + wp.q_HE_E) / 2));
    EXPECT_EQ(b.rechts.symbol, Traegersymbol::Keins);

    // No carrier name yet: the left picture is blank, the right one still shows the auxiliary.
    Model leer = anlage(1, 1, 3, 160, 50);
    Energie_berechnen(leer);
    b = Traegerbilder_berechnen(leer);
    EXPECT_EQ(b.links.symbol, Traegersymbol::Keins);
    EXPECT_EQ(b.rechts.symbol, Traegersymbol::Strom);

    // Line widths of the lightning: 1 below 2.5 kWh/(m² a) of auxiliary electricity, 2 up to 5.
    EXPECT_EQ(Blitz_Linienbreite(sng(20 * 2.49)), 1);
    EXPECT_EQ(Blitz_Linienbreite(sng(20 * 2.5)), 2);
    EXPECT_EQ(Blitz_Linienbreite(100), 3);

    // Zero end energy reads 0.
    Model null = gerechnet(1, 1, 1, 160, 0);
    EXPECT_EQ(Traegerbilder_berechnen(null).links.mengentext, "0 l/a");
}

TEST(Energie, AxisStepAtItsThresholds) {
    struct Fall {
        float M;
        int32_t S;
    };
    const Fall faelle[] = {{0, 10},         {29.9f, 10},    {30, 20},        {59.99f, 20},
                           {60, 50},        {149.9f, 50},   {150, 100},      {299, 100},
                           {300, 200},      {600, 500},     {1499, 500},     {1500, 1000},
                           {3000, 2000},    {6000, 5000},   {14999, 5000},   {15000, 10000},
                           {29999, 10000},  {30000, 50000}, {149999, 50000}};
    for (const Fall& f : faelle) EXPECT_EQ(Energie_Achsenschritt(f.M), f.S) << f.M;
}

// Three steps of the top row hold every largest bar below 150000; from there the step goes on
// 1-2-5, so that three steps always reach beyond the bar: the poorest valid house in Fairbanks
// with electric storage heating (175857 kWh/(m² month)) takes 100000. The step stays a 32-bit
// integer: 2000000000 is its last.
TEST(Energie, AxisStepGoesOnBeyondItsTable) {
    struct Fall {
        float M;
        int32_t S;
    };
    const Fall faelle[] = {{149999, 50000},    {150000, 100000},       {175857, 100000},
                           {299999, 100000},   {300000, 200000},       {599999, 200000},
                           {600000, 500000},   {1.5e6f, 1000000},      {2.9e6f, 1000000},
                           {3e6f, 2000000},    {5.99e9f, 2000000000},  {1e12f, 2000000000}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Energie_Achsenschritt(f.M), f.S) << f.M;
        if (f.M < 6e9f) EXPECT_GT(3.0 * f.S, f.M) << f.M;
    }
}

TEST(Energie, MonthlyChartSpreadsTheYearByHeatingDemand) {
    Model m = anlage(1, 1, 2, 100, 0);
    // 60 % of the demand in January, 40 % in December, none in summer (and one negative
    // month, which gets no bar).
    m.Monate(1).Qh = 3000;
    m.Monate(12).Qh = 2000;
    m.Monate(7).Qh = -5;
    m.qh_s = 50;
    Energie_berechnen(m);
    Monatsenergie me = Monatsenergie_berechnen(m);
    EXPECT_EQ(me.E(1), sng(0.6 * m.q_HE_E));
    EXPECT_EQ(me.H(12), sng(0.4 * m.q_HE_Strom));
    EXPECT_EQ(me.P(1), sng(0.6 * m.q_PE_E));
    EXPECT_EQ(me.Q(1), sng(0.6 * m.q_PE_Strom));
    EXPECT_EQ(me.E(6), 0.0f);
    EXPECT_LT(me.E(7), 0.0f);
    EXPECT_EQ(me.M, sng(static_cast<double>(me.P(1)) + me.Q(1)));
    EXPECT_EQ(me.S, 20);

    // Electric systems merge the auxiliary electricity into the carrier.
    m.Anlage = 8;
    Energie_berechnen(m);
    me = Monatsenergie_berechnen(m);
    EXPECT_EQ(me.E(1), sng(0.6 * (static_cast<double>(m.q_HE_Strom) + m.q_HE_E)));
    EXPECT_EQ(me.H(1), 0.0f);
    EXPECT_EQ(me.Q(1), 0.0f);

    // No heating demand at all: no bars, step 10.
    Model leer = anlage(2, 1, 1, 100, 0);
    Energie_berechnen(leer);
    me = Monatsenergie_berechnen(leer);
    EXPECT_EQ(me.M, 0.0f);
    EXPECT_EQ(me.S, 10);

    // Before any refresh (qh_s still 0) the shares are 0, not a division by zero.
    Model roh = anlage(1, 1, 1, 100, 0);
    roh.Monate(1).Qh = 100;
    EXPECT_EQ(Monatsanteil(roh, 1), 0.0);
}

TEST(Energie, CoolingEnergyFromTheEfficiencyFactor) {
    Model m;
    m.A_N = 100;
    m.Klimaeffizienz = 2.5f;
    m.Monate(7).Qk = 500;  // 5.0 kWh/m²
    m.Monate(8).Qk = 250;
    Kuehlenergie juli = Kuehlenergie_Monat(m, 7);
    EXPECT_EQ(formatPattern(juli.qk, "0.0"), "5.0");
    EXPECT_EQ(formatPattern(juli.e, "0.0"), "2.0");
    EXPECT_EQ(formatPattern(juli.p, "0.0"), "6.0");
    Kuehlenergie jahr = Kuehlenergie_Jahr(m);
    EXPECT_EQ(jahr.qk, 7.5f);
    EXPECT_EQ(jahr.e, 3.0f);
    EXPECT_EQ(jahr.p, 9.0f);
    m.Klimaeffizienz = 3.0f;
    EXPECT_EQ(Kuehlenergie_Monat(m, 7).p, Kuehlenergie_Monat(m, 7).qk);
    EXPECT_EQ(Kuehlenergie_Monat(m, 1).p, 0.0f);
    EXPECT_EQ(Kuehl_Endenergie(m, 9.0), 3.0f);
    EXPECT_EQ(Kuehl_Primaerenergie(2.0), 6.0f);
    // A model whose efficiency was never set divides by nothing.
    m.Klimaeffizienz = 0;
    EXPECT_EQ(Kuehlenergie_Jahr(m).e, 0.0f);
}

TEST(Energie, TheRecalculationComputesTheEnergyOnEveryFullRun) {
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    // Without a climate the house still has a heating demand from its losses.
    for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Tage = kTage[mon];
    Berechnen(m);
    EXPECT_EQ(m.Traegername, "Heizöl");
    EXPECT_GT(m.q_HE_E, m.qh_s);
    const float vorher = m.q_HE_E;
    m.laden = 1;
    m.Anlage = 6;
    Berechnen(m);
    EXPECT_EQ(m.q_HE_E, vorher);  // the busy flag skips the refresh
    m.laden = 0;
    Berechnen(m);
    EXPECT_EQ(m.Traegername, "Nah-/Fernwärme");
}
