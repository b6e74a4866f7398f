// The energy-flow diagrams: the drawing primitives broken down into the picture's operations,
// the scale, widths and reference lines of the heating diagram, the widths of the cooling
// diagram, their elements and texts, and that no band leaves its picture.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/climate.h"
#include "core/energie.h"
#include "core/numbers.h"
#include "core/recalc.h"
#include "core/sankey.h"

using namespace kelo;

namespace {

using Punkt = std::pair<int, int>;
using Punkte = std::set<Punkt>;

// The pixels a picture's line sets: from the first point up to, not including, the last.
Punkte pixelDerStriche(const std::vector<Malschritt>& ops) {
    Punkte p;
    for (const Malschritt& s : ops) {
        EXPECT_EQ(s.art, Malschritt::Strich);
        int x = s.x1, y = s.y1;
        const int dx = std::abs(s.x2 - s.x1), dy = -std::abs(s.y2 - s.y1);
        const int sx = s.x1 < s.x2 ? 1 : -1, sy = s.y1 < s.y2 ? 1 : -1;
        int err = dx + dy;
        while (x != s.x2 || y != s.y2) {
            p.insert({x, y});
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
    }
    return p;
}

Punkte dreieck(int xMin, int xMax, int yMin, int yMax, const std::function<bool(int, int)>& drin) {
    Punkte p;
    for (int x = xMin; x <= xMax; ++x)
        for (int y = yMin; y <= yMax; ++y)
            if (drin(x, y)) p.insert({x, y});
    return p;
}

template <typename T>
std::vector<T> alle(const SankeyBild& b) {
    std::vector<T> out;
    for (const SankeySchritt& s : b.schritte)
        if (const T* t = std::get_if<T>(&s)) out.push_back(*t);
    return out;
}

// The text line of a diagram that starts with `anfang`; fails when there is none.
SText textMit(const SankeyBild& b, const std::string& anfang) {
    for (const SText& t : alle<SText>(b))
        if (t.text.rfind(anfang, 0) == 0) return t;
    ADD_FAILURE() << "no text starting with " << anfang;
    return {};
}
bool hatText(const SankeyBild& b, const std::string& anfang) {
    for (const SText& t : alle<SText>(b))
        if (t.text.rfind(anfang, 0) == 0) return true;
    return false;
}

// The pixels a band operation covers at most: the box of a line's points, of a box, or of a
// pie's sector; white discs only erase.
struct Ausdehnung {
    int xMin = 1 << 20, yMin = 1 << 20, xMax = -(1 << 20), yMax = -(1 << 20);
    void add(double x, double y) {
        xMin = std::min(xMin, static_cast<int>(std::floor(x)));
        yMin = std::min(yMin, static_cast<int>(std::floor(y)));
        xMax = std::max(xMax, static_cast<int>(std::ceil(x)));
        yMax = std::max(yMax, static_cast<int>(std::ceil(y)));
    }
};
Ausdehnung ausdehnung(const SankeyBild& b) {
    Ausdehnung a;
    for (const SankeySchritt& s : b.schritte)
        for (const Malschritt& m : malschritte(s, b.farbe)) switch (m.art) {
                case Malschritt::Strich: {
                    // The last point handed to the line is one step past the drawn end.
                    const int ex = m.x2 != m.x1 ? m.x2 - 1 : m.x2;
                    const int ey = m.y2 != m.y1 ? m.y2 + (m.y2 > m.y1 ? -1 : 1) : m.y2;
                    if (m.farbe == kSankeyWeiss) break;
                    a.add(m.x1, m.y1);
                    a.add(ex, ey);
                    break;
                }
                case Malschritt::Kasten:
                    a.add(m.x1, m.y1);
                    a.add(m.x2, m.y2);
                    break;
                case Malschritt::Torte: {
                    a.add(m.x1, m.y1);
                    double ende = m.ende;
                    while (ende <= m.start) ende += 2 * M_PI;
                    auto rand = [&](double w) { a.add(m.x1 + m.radius * std::cos(w), m.y1 - m.radius * std::sin(w)); };
                    rand(m.start);
                    rand(ende);
                    for (int k = -4; k <= 8; ++k)
                        if (k * M_PI / 2 > m.start && k * M_PI / 2 < ende) rand(k * M_PI / 2);
                    break;
                }
                case Malschritt::Scheibe:
                    break;
            }
    return a;
}

void erwarteImBild(const SankeyBild& b) {
    const Ausdehnung a = ausdehnung(b);
    EXPECT_GE(a.xMin, 0);
    EXPECT_GE(a.yMin, 0);
    EXPECT_LE(a.xMax, kSankeyZeichenbreite - 1);
    EXPECT_LE(a.yMax, kSankeyZeichenhoehe - 1);
}

// A model with the heating results set by hand (kWh/(m² a)), on 100 m² of usable floor.
Model heizmodell(float qh, float qi, float qs, float qinf, float qtr, float heE, float heStrom, float peE,
                 float peStrom, const char* sprache = "d") {
    Model m;
    m.Sprache = sprache;
    m.A_N = 100;
    m.qh_s = qh;
    m.qis = qi;
    m.qsols = qs;
    m.qinfs = qinf;
    m.qtrs = qtr;
    m.q_HE_E = heE;
    m.q_HE_Strom = heStrom;
    m.q_PE_E = peE;
    m.q_PE_Strom = peStrom;
    m.Qtr_Jahr = qtr * 100;
    m.Qtr_boden = 550;
    m.Qtr_tuer = 55;
    m.Qtr_wand = 2200;
    m.Qtr_fenster = 1650;
    m.Qtr_dach = 1045;
    return m;
}

// The worked example: demand 50, internal 10, solar 20, ventilation 25, transmission 55;
// end energy 55 + 1, primary 60.5 + 3.
Model beispiel(const char* sprache = "d") { return heizmodell(50, 10, 20, 25, 55, 55, 1, 60.5f, 3, sprache); }

// A model whose cooling demand of the year (kWh) by cause lies in July, on 100 m².
Model kuehlmodell(float tr, float inf, float sol, float in, float effizienz, const char* sprache = "d") {
    Model m;
    m.Sprache = sprache;
    m.A_N = 100;
    m.Klimaeffizienz = effizienz;
    m.Monate(7).Qk_tr = tr;
    m.Monate(7).Qk_inf = inf;
    m.Monate(7).Qk_sol = sol;
    m.Monate(7).Qk_int = in;
    return m;
}

}  // namespace

// --- Primitives ---

TEST(SankeyPrimitive, LineIncludesBothEndPoints) {
    struct Fall {
        double x1, y1, x2, y2;
        Malschritt erwartet;
    };
    auto s = [](int x1, int y1, int x2, int y2) {
        Malschritt m;
        m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2, m.farbe = 7;
        return m;
    };
    const Fall faelle[] = {
        {10, 5, 3, 5, s(3, 5, 11, 5)},     // right to left: exchanged, one pixel onward
        {4, 4, 4, 4, s(4, 4, 5, 4)},       // a single point
        {7, 2, 7, 9, s(7, 2, 7, 10)},      // down
        {7, 9, 7, 2, s(7, 9, 7, 1)},       // up
        {1, 1, 6, 6, s(1, 1, 7, 7)},       // slanted down
        {6, 1, 1, 6, s(1, 6, 7, 0)},       // slanted, exchanged, going up
        {2.5, 3, 3.5, 3, s(2, 3, 5, 3)},   // halves to the even pixel
    };
    for (const Fall& f : faelle) EXPECT_EQ(linie(f.x1, f.y1, f.x2, f.y2, 7), f.erwartet) << f.x1 << "," << f.y1;
    EXPECT_EQ(pixelDerStriche({linie(10, 5, 3, 5, 7)}),
              dreieck(3, 10, 5, 5, [](int, int) { return true; }));
    EXPECT_EQ(pixelDerStriche({linie(4, 4, 4, 4, 7)}), (Punkte{{4, 4}}));
}

TEST(SankeyPrimitive, ArrowHeadsOnEveryEdge) {
    // Vertical edge, lower end first: the triangle (5, 10), (5, 20), (10, 15) pointing right.
    EXPECT_EQ(pixelDerStriche(pfeilspitze(5, 20, 5, 10, 1)),
              dreieck(5, 10, 10, 20, [](int x, int y) { return x - 5 <= std::min(y - 10, 20 - y); }));
    // Horizontal edge from right to left: pointing up, 5 pixels above row 30.
    EXPECT_EQ(pixelDerStriche(pfeilspitze(20, 30, 10, 30, 1)),
              dreieck(10, 20, 25, 30, [](int x, int y) { return 30 - y <= std::min(x - 10, 20 - x); }));
    // From left to right: pointing down.
    EXPECT_EQ(pixelDerStriche(pfeilspitze(10, 30, 20, 30, 1)),
              dreieck(10, 20, 30, 35, [](int x, int y) { return y - 30 <= std::min(x - 10, 20 - x); }));
    // A slanted edge draws nothing; an edge of length 1 only its end pixels.
    EXPECT_TRUE(pfeilspitze(5, 20, 8, 10, 1).empty());
    EXPECT_EQ(pixelDerStriche(pfeilspitze(5, 11, 5, 10, 1)), (Punkte{{5, 10}, {5, 11}}));
    // An edge on a half pixel is moved as a whole, so every row starts on the same column.
    EXPECT_EQ(pixelDerStriche(pfeilspitze(327.5, 20, 327.5, 10, 1)),
              dreieck(328, 333, 10, 20, [](int x, int y) { return x - 328 <= std::min(y - 10, 20 - y); }));
}

TEST(SankeyPrimitive, BandIsParallelLinesReachingUpward) {
    const std::vector<Malschritt> b = band(200, 50, 230, 40, 3, 9);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b.front(), linie(200, 50, 230, 40, 9));
    EXPECT_EQ(b.back(), linie(200, 47, 230, 37, 9));
    EXPECT_EQ(b.back().x2, 231);
    EXPECT_EQ(b.back().y2, 36);
}

TEST(SankeyPrimitive, BendIsAPieAndAWhiteDisc) {
    // Width 0 still gives a pie of the radius itself; the disc of radius 9 wipes the inside.
    const std::vector<Malschritt> b = bogen(100, 50, 360, 90, 0, 10, kSankeyHeizenFarbe);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].art, Malschritt::Torte);
    EXPECT_EQ(b[0].radius, 10);
    EXPECT_EQ(b[0].farbe, kSankeyHeizenFarbe);
    EXPECT_DOUBLE_EQ(b[0].start, 360 * 3.1415927 / 180);
    EXPECT_DOUBLE_EQ(b[0].ende, 90 * 3.1415927 / 180);
    EXPECT_EQ(b[1].art, Malschritt::Scheibe);
    EXPECT_EQ(b[1].radius, 9);
    EXPECT_EQ(b[1].farbe, kSankeyWeiss);
    EXPECT_EQ(b[1].x1, 100);
    EXPECT_EQ(b[1].y1, 50);
    const std::vector<Malschritt> breit = bogen(80, 40, 270, 360, 13, 10, kSankeyHeizenFarbe);
    EXPECT_EQ(breit[0].radius, 23);
    EXPECT_EQ(breit[1].radius, 9);
}

TEST(SankeyPrimitive, ScaleAndSStep) {
    EXPECT_DOUBLE_EQ(Massstab(148, 20, 218), 1.0);
    EXPECT_DOUBLE_EQ(Massstab(74, 20, 218), 0.5);
    struct Fall {
        int w, r;
        double winkel;
    };
    const Fall faelle[] = {
        {20, 15, 90 - std::atan(40.0 / 30) * 180 / 3.1416},  // 25 - 10: the sectors meet at 36.87 degrees
        {45, 2, 90 - std::atan(39.0 / 30) * 180 / 3.1416},   // 2.5 goes to 2
        {47, 2, 90 - std::atan(41.0 / 30) * 180 / 3.1416},   // 1.5 goes to 2
        {48, 1, 90 - std::atan(40.0 / 30) * 180 / 3.1416},
        {49, 0, 90 - std::atan(39.0 / 30) * 180 / 3.1416},   // 0.5 goes to 0: a slanted band instead
        {60, -5, 90 - std::atan(40.0 / 30) * 180 / 3.1416},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(sStufe(f.w).r, f.r) << f.w;
        EXPECT_NEAR(sStufe(f.w).winkel, f.winkel, 1e-9) << f.w;
    }
    EXPECT_NEAR(sStufe(20).winkel, 36.87, 0.01);
}

// --- Heating ---

TEST(SankeyHeizen, ScaleWidthsAndLinesOfTheWorkedExample) {
    const SankeyHeizenMasse g = sankeyHeizenMasse(beispiel());
    EXPECT_EQ(g.P, 63.5f);
    EXPECT_EQ(g.E, 56.0f);
    EXPECT_EQ(g.dE, 6.0f);
    EXPECT_EQ(g.dP, 7.5f);
    // Candidates 20 + 50 + 12 = 82, 15 + 50 + 12 = 77, 15 + 50 + 10 = 75, 20 + 50 + 10 = 80.
    EXPECT_DOUBLE_EQ(g.s, 82.0 / 148);
    EXPECT_EQ(g.wP, 114);  // 63.5 / s = 114.6
    EXPECT_EQ(g.wU, 13);   // 13.5
    EXPECT_EQ(g.wE, 101);  // 101.1
    EXPECT_EQ(g.wV, 10);   // 10.8
    EXPECT_EQ(g.wH, 90);   // 90.2
    EXPECT_EQ(g.wI, 18);   // 18.0
    EXPECT_EQ(g.wS, 36);   // 36.1
    EXPECT_EQ(g.wL, 45);   // 45.1
    EXPECT_EQ(g.wT, 99);   // 99.3
    EXPECT_EQ(g.B, 45);    // 2 wV >= wI: wV + 35
    EXPECT_EQ(g.y0, 175);
    EXPECT_EQ(g.y1, 74);
    EXPECT_EQ(g.y2, 165);
    EXPECT_EQ(g.y3, 75);
    EXPECT_EQ(g.y4, 183);
    EXPECT_EQ(g.y5, 84);
    EXPECT_EQ(g.yA, 175);
}

TEST(SankeyHeizen, ScaleCandidatesByTheSignOfTheSystemLosses) {
    struct Fall {
        const char* was;
        Model m;
        double s;
    };
    const Fall faelle[] = {
        // Losses of the system: 2 dP + qh + 2 dE = 80 + 50 + 12 wins.
        {"large conversion losses", heizmodell(50, 10, 20, 25, 55, 55, 1, 90, 6), 142.0 / 148},
        // Gains from the environment (a heat pump: end 20, primary 60): dE = -30;
        // 2 dP + qh + |dE| = 80 + 50 + 30 wins over 20 + 50 + 10 and 20 + 50 + 30.
        {"heat pump", heizmodell(50, 10, 20, 25, 55, 19, 1, 57, 3), 160.0 / 148},
        // Internal gains above everything: qs + qh + qi.
        {"internal gains", heizmodell(50, 60, 20, 25, 105, 50, 0, 50, 0), 130.0 / 148},
        // Nothing at all: every candidate 0, the scale 1.
        {"nothing", heizmodell(0, 0, 0, 0, 0, 0, 0, 0, 0), 1.0},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(sankeyHeizenMasse(f.m).s, f.s) << f.was;
}

TEST(SankeyHeizen, GainsFromTheEnvironmentLiftTheMainBand) {
    // Heat pump: E = 20, dE = -30, s = 160 / 148.
    const SankeyHeizenMasse g = sankeyHeizenMasse(heizmodell(50, 10, 20, 25, 55, 19, 1, 57, 3));
    EXPECT_EQ(g.wV, -28);  // -27.75 goes down
    EXPECT_EQ(g.wI, 9);
    EXPECT_EQ(g.B, 2 * 28 + 35);  // |wV| >= wI
    EXPECT_EQ(g.y2, g.y0 + 28);
    EXPECT_EQ(g.yA, g.y2);
    const SankeyHeizenMasse h = sankeyHeizenMasse(heizmodell(50, 40, 20, 25, 85, 19, 1, 57, 3));
    EXPECT_LT(std::abs(h.wV), h.wI);
    EXPECT_EQ(h.B, std::abs(h.wV) + h.wI + 35);
    // Either way the lowest row of the internal gains' entry stays 25 pixels above the box's
    // height, and reaches it when the gains are the wider.
    EXPECT_LE(g.y4 + 10, kSankeyHoehe - 25);
    EXPECT_EQ(h.y4 + 10, kSankeyHoehe - 25);
}

TEST(SankeyHeizen, ElementsOfTheWorkedExample) {
    const SankeyBild b = sankeyHeizen(beispiel());
    EXPECT_EQ(b.farbe, kSankeyHeizenFarbe);
    const std::vector<SBogen> boegen = alle<SBogen>(b);
    ASSERT_EQ(boegen.size(), 8u);  // conversion, system, and two sectors for each of three S-steps
    auto gleich = [](const SBogen& a, const SBogen& e) {
        EXPECT_DOUBLE_EQ(a.cx, e.cx);
        EXPECT_DOUBLE_EQ(a.cy, e.cy);
        EXPECT_NEAR(a.winkel1, e.winkel1, 1e-9);
        EXPECT_NEAR(a.winkel2, e.winkel2, 1e-9);
        EXPECT_DOUBLE_EQ(a.breite, e.breite);
        EXPECT_DOUBLE_EQ(a.radius, e.radius);
    };
    gleich(boegen[0], {80, 74 - 13 - 10, 270, 360, 13, 10});
    gleich(boegen[1], {120, 185, 360, 90, 10, 10});
    const double a16 = sStufe(18).winkel;  // internal gains: r = 16
    gleich(boegen[2], {230, 183 + 16, 90, 90 + a16, 18, 16});
    gleich(boegen[3], {200, 183 + 16 - 40, 270, 270 + a16, 18, 16});
    const double a7 = sStufe(36).winkel;  // solar gains: r = 7
    gleich(boegen[4], {230, 75 - 36 - 7, 270 - a7, 270, 36, 7});
    gleich(boegen[5], {200, 75 - 36 - 7 + 40, 90 - a7, 90, 36, 7});
    const double a2 = sStufe(45).winkel;  // ventilation: r = 2
    gleich(boegen[6], {280, 84 - 45 - 2, 270, 270 + a2, 45, 2});
    gleich(boegen[7], {310, 84 - 45 - 2 + 39, 90, 90 + a2, 45, 2});
    // The bends come before every band.
    EXPECT_TRUE(std::holds_alternative<SBogen>(b.schritte[7]));
    EXPECT_TRUE(std::holds_alternative<SKasten>(b.schritte[8]));

    const std::vector<SKasten> k = alle<SKasten>(b);
    auto box = [](const SKasten& a, double x1, double y1, double x2, double y2) {
        EXPECT_DOUBLE_EQ(a.x1, x1);
        EXPECT_DOUBLE_EQ(a.y1, y1);
        EXPECT_DOUBLE_EQ(a.x2, x2);
        EXPECT_DOUBLE_EQ(a.y2, y2);
    };
    box(k[0], 5, 175, 80, 175 - 114 + 1);        // primary energy
    box(k[1], 90, 74 - 13 - 10, 90 + 13, 31.5);  // conversion losses up to 13 / 2 + 25
    box(k[2], 80, 175, 120, 175 - 101 + 1);      // end energy
    box(k[3], 130, 185, 140, 218 - 25 - 5);      // system losses
    box(k[4], 120, 165, 230, 75);                // heating demand
    box(k[5], 180, 193, 200, 175);               // internal gains entry
    box(k[6], 150, 65, 200, 29);                 // solar gains entry
    box(k[7], 230, 183, 280, 39);                // all losses
    box(k[8], 310, 74, 350 - 22.5, 29);          // ventilation exit
    box(k[9], 280, 183, 310, 84);                // transmission

    const std::vector<SPfeilspitze> p = alle<SPfeilspitze>(b);
    auto spitze = [](const SPfeilspitze& a, double x1, double y1, double x2, double y2, uint32_t farbe) {
        EXPECT_DOUBLE_EQ(a.x1, x1);
        EXPECT_DOUBLE_EQ(a.y1, y1);
        EXPECT_DOUBLE_EQ(a.x2, x2);
        EXPECT_DOUBLE_EQ(a.y2, y2);
        EXPECT_EQ(a.farbe, farbe);
    };
    spitze(p[0], 5, 175, 5, 62, kSankeyWeiss);                     // the notched tail
    spitze(p[1], 103, 31, 90, 31, kSankeyHeizenFarbe);             // Int(31.5): pointing up
    spitze(p[2], 130, 188, 140, 188, kSankeyHeizenFarbe);          // pointing down
    spitze(p[3], 180, 193, 180, 175, kSankeyWeiss);
    spitze(p[4], 150, 65, 150, 29, kSankeyWeiss);
    spitze(p[5], 327.5, 74, 327.5, 29, kSankeyHeizenFarbe);        // pointing right
}

TEST(SankeyHeizen, TransmissionSplitKeepsASmallDoorVisible) {
    const SankeyBild b = sankeyHeizen(beispiel());
    // y4 = 183, wT = 99 of 5500 kWh: floor 550, door 55, walls 2200, windows 1650, roof 1045.
    // yB = Int(173.1), yD = Int(172.11) is one row above and becomes yB - 2, yW = Int(132.51),
    // yF = Int(102.81).
    const std::vector<SLinie> trenner = alle<SLinie>(b);
    ASSERT_EQ(trenner.size(), 4u);
    const double zeilen[4] = {173, 171, 132, 102};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(trenner[i].y1, zeilen[i]);
        EXPECT_DOUBLE_EQ(trenner[i].x1, 310);
        EXPECT_DOUBLE_EQ(trenner[i].x2, 350);
        EXPECT_EQ(trenner[i].farbe, kSankeyWeiss);
    }
    const std::vector<SKasten> k = alle<SKasten>(b);
    ASSERT_EQ(k.size(), 15u);
    const double teil[5][3] = {{183, 174, 550}, {172, 172, 55}, {170, 133, 2200}, {131, 103, 1650}, {101, 84, 1045}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(k[10 + i].y1, teil[i][0]);
        EXPECT_DOUBLE_EQ(k[10 + i].y2, teil[i][1]);
        EXPECT_DOUBLE_EQ(k[10 + i].x2, 350 - 99 * teil[i][2] / 5500 / 2);
    }
    // Five arrows after the five boxes, each on its box's right edge.
    const std::vector<SPfeilspitze> p = alle<SPfeilspitze>(b);
    ASSERT_EQ(p.size(), 11u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(p[6 + i].x1, k[10 + i].x2);
        EXPECT_DOUBLE_EQ(p[6 + i].y1, k[10 + i].y1);
        EXPECT_DOUBLE_EQ(p[6 + i].y2, k[10 + i].y2);
    }
    // The list from the roof down, its first line at min(183 - 49.5, 166) - 30.
    const std::vector<SText> t = alle<SText>(b);
    std::vector<SText> liste;
    for (const SText& s : t)
        if (s.x == 356) liste.push_back(s);
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0].text, "Dach (19 %)");
    EXPECT_DOUBLE_EQ(liste[0].y, 103.5);
    EXPECT_FALSE(liste[0].folgezeile);
    EXPECT_EQ(liste[1].text, "Fenster (30 %)");
    EXPECT_EQ(liste[2].text, "Wände (40 %)");
    EXPECT_EQ(liste[3].text, "Tür (1 %)");
    EXPECT_EQ(liste[4].text, "Boden (10 %)");
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(liste[i].folgezeile);
}

TEST(SankeyHeizen, WithoutDoorOrTransmissionLosses) {
    Model ohneTuer = beispiel("e");
    ohneTuer.Qtr_tuer = 0;
    ohneTuer.Qtr_wand = 2255;
    const SankeyBild b = sankeyHeizen(ohneTuer);
    EXPECT_EQ(alle<SKasten>(b).size(), 14u);
    EXPECT_EQ(alle<SLinie>(b).size(), 4u);  // the separator of the door's row is still drawn
    EXPECT_FALSE(hatText(b, "door ("));
    EXPECT_EQ(textMit(b, "ground (").text, "ground (10 %)");
    EXPECT_EQ(textMit(b, "roof (").y, 103.5);

    // No transmission losses at all: no split, no separator, no list; the band ends at 310.
    Model ohne = beispiel();
    ohne.Qtr_Jahr = 0;
    const SankeyBild n = sankeyHeizen(ohne);
    EXPECT_TRUE(alle<SLinie>(n).empty());
    EXPECT_EQ(alle<SKasten>(n).size(), 10u);
    EXPECT_DOUBLE_EQ(alle<SKasten>(n).back().x2, 310);
    for (const SPfeilspitze& p : alle<SPfeilspitze>(n)) EXPECT_LT(p.x1, 330);
    for (const SText& t : alle<SText>(n)) EXPECT_EQ(t.text.find('%'), std::string::npos) << t.text;
}

TEST(SankeyHeizen, TextsInBothLanguages) {
    const SankeyBild de = sankeyHeizen(beispiel());
    struct Zeile {
        const char* text;
        double x, y;
        SText::Ausrichtung a;
    };
    const Zeile deutsch[] = {
        {"Primärenergiebedarf", 2, 175 - 114 - 24, SText::Links},
        {"63.5 kWh/(m² a)", 2, 175 - 114 - 12, SText::Links},
        {"Umwandlungs- und Transport-", 90, 0, SText::Mitte},
        {"verluste 7.5 kWh/(m² a)", 90, 12, SText::Mitte},
        {"nutzbare solare Gewinne", 215, 0, SText::Mitte},
        {"20.0 kWh/(m² a)", 215, 12, SText::Mitte},
        {"Lüftungsverluste", 415, 0, SText::Rechts},
        {"25.0 kWh/(m² a)", 415, 12, SText::Rechts},
        {"Verluste Heizungssystem", 123, 180, SText::Rechts},
        {"6.0 kWh/(m² a)", 123, 192, SText::Rechts},
        {"nutzbare interne Gewinne", 200, 195, SText::Mitte},
        {"10.0 kWh/(m² a)", 200, 207, SText::Mitte},
        {"Transmissionsverluste", 415, 195, SText::Rechts},
        {"55.0 kWh/(m² a)", 415, 207, SText::Rechts},
        {"Heizwärmebedarf", 175, 165 - 45 - 12, SText::Mitte},
        {"50.0 kWh/(m² a)", 175, 165 - 45, SText::Mitte},
    };
    const std::vector<SText> t = alle<SText>(de);
    ASSERT_GE(t.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t[i].text, deutsch[i].text);
        EXPECT_DOUBLE_EQ(t[i].x, deutsch[i].x) << deutsch[i].text;
        EXPECT_DOUBLE_EQ(t[i].y, deutsch[i].y) << deutsch[i].text;
        EXPECT_EQ(t[i].ausrichtung, deutsch[i].a) << deutsch[i].text;
    }
    EXPECT_TRUE(t[2].nichtUeberLinkenRand);

    const SankeyBild en = sankeyHeizen(beispiel("e"));
    for (const char* s : {"primary energy demand", "losses for transformation", "and transport 7.5 kWh/(m² a)",
                          "usable solar gains", "ventilation losses", "losses of the heating", "usable internal gains",
                          "transmission losses", "heat energy demand", "roof (19 %)", "windows (30 %)",
                          "walls (40 %)", "door (1 %)", "ground (10 %)"})
        EXPECT_TRUE(hatText(en, s)) << s;

    // The decimal sign of the user's locale.
    Model komma = beispiel();
    komma.Dezimalzeichen = ',';
    EXPECT_TRUE(hatText(sankeyHeizen(komma), "63,5 kWh/(m² a)"));
}

TEST(SankeyHeizen, RenewableShareComesDownAndStaysInsideThePicture) {
    // District heat without primary energy of its own: P = 3 (auxiliary), E = 56, dP = -53.
    // Fitted to the height alone (s = 82 / 148) the share would be 96 pixels wide and reach
    // x = -26; it is held to 64 pixels, s = 53 / 64.
    const Model m = heizmodell(50, 10, 20, 25, 55, 55, 1, 0, 3);
    const SankeyHeizenMasse g = sankeyHeizenMasse(m);
    EXPECT_DOUBLE_EQ(g.s, 53.0 / 64);
    EXPECT_EQ(g.wU, -64);
    const SankeyBild b = sankeyHeizen(m);
    const std::vector<SBogen> boegen = alle<SBogen>(b);
    EXPECT_DOUBLE_EQ(boegen[0].cx, 80);
    EXPECT_DOUBLE_EQ(boegen[0].cy, g.y1 - 10);
    EXPECT_DOUBLE_EQ(boegen[0].winkel1, 180);
    EXPECT_DOUBLE_EQ(boegen[0].winkel2, 270);
    EXPECT_DOUBLE_EQ(boegen[0].breite, 64);
    const std::vector<SKasten> k = alle<SKasten>(b);
    EXPECT_DOUBLE_EQ(k[1].x1, 6);
    EXPECT_DOUBLE_EQ(k[1].y1, g.y1 - 10);
    EXPECT_DOUBLE_EQ(k[1].x2, 70);
    EXPECT_DOUBLE_EQ(k[1].y2, 25);
    const SPfeilspitze kerbe = alle<SPfeilspitze>(b)[1];
    EXPECT_DOUBLE_EQ(kerbe.x1, 6);
    EXPECT_DOUBLE_EQ(kerbe.x2, 70);
    EXPECT_EQ(kerbe.farbe, kSankeyWeiss);
    EXPECT_EQ(textMit(b, "Erneuerbare").x, 70 - 32);
    EXPECT_EQ(textMit(b, " 53.0").text, " 53.0 kWh/(m² a)");
    EXPECT_TRUE(hatText(sankeyHeizen(heizmodell(50, 10, 20, 25, 55, 55, 1, 0, 3, "e")), "53.0 kWh/(m² a)"));
    erwarteImBild(b);
    // A share that fits keeps the scale of the height.
    EXPECT_DOUBLE_EQ(sankeyHeizenMasse(heizmodell(50, 10, 20, 25, 55, 55, 1, 40, 3)).s, 82.0 / 148);
    // 0 <= dP < s: the loss bend one pixel wide, the renewable caption with the small value.
    const Model klein = heizmodell(50, 10, 20, 25, 55, 55, 1, 55.2f, 1);
    EXPECT_EQ(sankeyHeizenMasse(klein).wU, 0);
    EXPECT_TRUE(hatText(sankeyHeizen(klein), "Erneuerbare Energien"));
    EXPECT_DOUBLE_EQ(alle<SBogen>(sankeyHeizen(klein))[0].winkel1, 270);
}

// A renewable share that the scale of the height already draws inside the picture keeps
// that scale, and so does every band. The firewood boiler in the default house: the scale is
// the largest candidate sum over SH - 70, worked here from the results the diagram reads.
TEST(SankeyHeizen, FirewoodInTheDefaultHouseKeepsTheScaleOfTheHeight) {
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    m.hd = 0;
    ASSERT_TRUE(klima_laden(m, std::string(KELOMIRA_PROGRAM_DIR) + "/klima", m.Klimadatei).ok);
    m.Anlage = 4;
    m.Energietraeger = 2;
    Berechnen(m);
    ASSERT_EQ(m.Traegername, "Holz");

    const double P = sng(static_cast<double>(m.q_PE_E) + m.q_PE_Strom);
    const double E = sng(static_cast<double>(m.q_HE_E) + m.q_HE_Strom);
    const double dE = sng(E - m.qh_s);
    const double dP = sng(P - m.q_HE_E - m.q_HE_Strom);
    const double qh = m.qh_s, qi = m.qis, qs = m.qsols;
    ASSERT_GE(dE, 0);
    const double groesste = std::max({qs + qh + 2 * dE, 2 * dP + qh + 2 * dE, 2 * dP + qh + qi, qs + qh + qi});
    const double s = groesste / (218 - 70);
    ASSERT_LT(dP, 0) << "wood's primary-energy factor of 0.2 leaves a renewable share";
    ASSERT_GE(70 + std::floor(dP / s), 0) << "the share fits the picture at the scale of the height";
    ASSERT_GT(std::abs(dP) / 64, s) << "a share narrower than 64 pixels would not tell the rules apart";

    const SankeyHeizenMasse g = sankeyHeizenMasse(m);
    EXPECT_DOUBLE_EQ(g.s, s);
    EXPECT_EQ(g.wP, static_cast<int>(std::floor(P / s)));
    EXPECT_EQ(g.wU, static_cast<int>(std::floor(dP / s)));
    EXPECT_EQ(g.wE, static_cast<int>(std::floor(E / s)));
    EXPECT_EQ(g.wH, static_cast<int>(std::floor(qh / s)));
    EXPECT_EQ(g.wT, static_cast<int>(std::floor(m.qtrs / s)));
    erwarteImBild(sankeyHeizen(m));
}

// Where the share starts on the picture's first column it keeps the scale of the height; one
// pixel further left it would leave the picture, and the scale widens to hold it to 64 pixels.
TEST(SankeyHeizen, OnlyAShareLeftOfThePictureWidensTheScale) {
    struct Fall {
        float peE;
        double s;
        int wU;
    } faelle[] = {
        {14.5f, 82.0 / 148, -70},  // dP = -38.5: 69.5 pixels, from x = 0
        {14.0f, 39.0 / 64, -64},   // dP = -39: 70.4 pixels would start at x = -1
    };
    for (const Fall& f : faelle) {
        const Model m = heizmodell(50, 10, 20, 25, 55, 55, 1, f.peE, 3);
        const SankeyHeizenMasse g = sankeyHeizenMasse(m);
        EXPECT_DOUBLE_EQ(g.s, f.s) << f.peE;
        EXPECT_EQ(g.wU, f.wU) << f.peE;
        const SankeyBild b = sankeyHeizen(m);
        EXPECT_DOUBLE_EQ(alle<SKasten>(b)[1].x1, 70 + f.wU) << f.peE;
        erwarteImBild(b);
    }
}

// A house without heating demand and without gains: the demand's floor of 1e-10 and the end
// and primary energy formed from it are all the diagram holds. Such traces draw no band wider
// than the one pixel a rounding toward minus infinity gives, whatever the boiler; a demand of
// a thousandth of a kWh is measured and scaled as any other.
TEST(SankeyHeizen, TracesOfTheDemandsFloorDrawNoBands) {
    for (float eg : {0.9f, 1.08f, 1.3f}) {
        const float qh = 1e-10f;
        const Model m = heizmodell(qh, 0, 0, 0, 0, sng(qh * eg), 0, sng(qh * eg * 1.1), 0);
        const SankeyHeizenMasse g = sankeyHeizenMasse(m);
        EXPECT_EQ(g.s, 1) << eg;
        for (int w : {g.wP, g.wU, g.wE, g.wV, g.wH, g.wI, g.wS, g.wL, g.wT}) {
            EXPECT_LE(w, 0) << eg;
            EXPECT_GE(w, -1) << eg;
        }
        erwarteImBild(sankeyHeizen(m));
    }
    const Model messbar = heizmodell(1e-3f, 0, 0, 0, 0, 1.08e-3f, 0, 1.188e-3f, 0);
    const SankeyHeizenMasse g = sankeyHeizenMasse(messbar);
    EXPECT_LT(g.s, 1e-4);
    EXPECT_GT(g.wH, 100);  // the demand fills most of the height
}

// --- Cooling ---

TEST(SankeyKuehlen, WidthsWithEfficiency2p5) {
    // 5 + 3 + 10 + 2 = 20 kWh/(m² a); e = 8, p = 24; f = 128 / 28.
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(kuehlmodell(500, 300, 1000, 200, 2.5f));
    EXPECT_EQ(k.q_tr, 5.0f);
    EXPECT_EQ(k.qk, 20.0f);
    EXPECT_EQ(k.e, 8.0f);
    EXPECT_EQ(k.p, 24.0f);
    EXPECT_EQ(k.v, 16.0f);
    EXPECT_DOUBLE_EQ(k.f, 128.0 / 28);
    EXPECT_EQ(k.wTr, 22);  // 22.9
    EXPECT_EQ(k.wInf, 13);
    EXPECT_EQ(k.wSol, 45);
    EXPECT_EQ(k.wInt, 9);
    EXPECT_EQ(k.wK, 89);
    EXPECT_EQ(k.wE, 35);   // 89 / 2.5 = 35.6
    EXPECT_EQ(k.wP, 106);  // 106.8
    EXPECT_EQ(k.wV, 71);
    EXPECT_EQ(k.y0, 30);
    EXPECT_FALSE(k.verkleinert);

    const SankeyBild b = sankeyKuehlen(kuehlmodell(500, 300, 1000, 200, 2.5f));
    EXPECT_EQ(b.farbe, kSankeyKuehlenFarbe);
    const std::vector<SKasten> kasten = alle<SKasten>(b);
    EXPECT_DOUBLE_EQ(kasten[0].x1, 160);
    EXPECT_DOUBLE_EQ(kasten[0].y1, 30);
    // The loss arrow's tip near (70 + 35.5, 25), both outflow arrows ending near x = 410.
    const std::vector<SPfeilspitze> p = alle<SPfeilspitze>(b);
    EXPECT_DOUBLE_EQ(p[4].y1, 25 + 35.5);
    EXPECT_DOUBLE_EQ(p[4].x1, 141);
    EXPECT_DOUBLE_EQ(p[6].x1, 410 - 44.5);
    EXPECT_DOUBLE_EQ(p[7].x1, 410 - 17.5);
    erwarteImBild(b);
}

TEST(SankeyKuehlen, LowEfficiencyShrinksTheWidths) {
    // e = 40, p = 120; f = 128 / 60 gives 10, 6, 21, 4 and wV = 246 - 82 = 164 > 80: the parts
    // shrink by 80 / 164 to 4, 2, 10, 1, and the diagram moves down.
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(kuehlmodell(500, 300, 1000, 200, 0.5f));
    EXPECT_TRUE(k.verkleinert);
    EXPECT_EQ(k.wTr, 4);
    EXPECT_EQ(k.wInf, 2);
    EXPECT_EQ(k.wSol, 10);
    EXPECT_EQ(k.wInt, 1);
    EXPECT_EQ(k.wK, 17);
    EXPECT_EQ(k.wE, 34);
    EXPECT_EQ(k.wP, 102);
    EXPECT_EQ(k.wV, 68);
    EXPECT_EQ(k.y0, 218 - 17 - 34 - 60);
    EXPECT_EQ(k.e, 40.0f);
    erwarteImBild(sankeyKuehlen(kuehlmodell(500, 300, 1000, 200, 0.5f)));
}

TEST(SankeyKuehlen, TextsAreTheExactValues) {
    // 0.4 kWh/(m² a) of transmission reads 0.4 although its band is a pixel high.
    const SankeyBild b = sankeyKuehlen(kuehlmodell(40, 300, 1000, 200, 2.5f, "e"));
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(kuehlmodell(40, 300, 1000, 200, 2.5f));
    EXPECT_EQ(k.wTr, 2);
    EXPECT_EQ(textMit(b, " - transmission gains: ").text, " - transmission gains: 0.4 kWh/(m² a)");
    EXPECT_EQ(textMit(b, "Heat removed").x, 415);
    EXPECT_EQ(textMit(b, "(= cooling demand)").y, 12);
    EXPECT_EQ(textMit(b, "15.4 kWh/(m² a)").y, 24);
    const SText surplus = textMit(b, "Surplus");
    EXPECT_DOUBLE_EQ(surplus.y, 30 + (k.wK + 30) / 2.0 - 30);
    EXPECT_EQ(textMit(b, "losses for transformation").x, std::min(70 + k.wV / 2.0, 90.0));
    EXPECT_FALSE(textMit(b, "losses for transformation").nichtUeberLinkenRand);
    EXPECT_EQ(textMit(b, "and transport ").text, "and transport 12.3 kWh/(m² a)");
    EXPECT_EQ(textMit(b, "Waste heat").y, 30 + k.wK + k.wE + 31);

    const SankeyBild de = sankeyKuehlen(kuehlmodell(500, 300, 1000, 200, 2.5f));
    for (const char* s : {"Primärenergiebedarf", "24.0 kWh/(m² a)", "Umwandlungs- und Transport-",
                          "verluste 16.0 kWh/(m² a)", "End-Kühlenergiebedarf", "8.0 kWh/(m² a)",
                          "Aus dem Gebäude abgeführte Wärme", "(= Kühlbedarf)", "20.0 kWh/(m² a)",
                          "Abwärme Kühlgerät", "Überschüssige", " - Transmissionsgewinne: 5.0 kWh/(m² a)",
                          " - Lüftungsgewinne: 3.0 kWh/(m² a)", " - solare Gewinne: 10.0 kWh/(m² a)",
                          " - interne Gewinne: 2.0 kWh/(m² a)"})
        EXPECT_TRUE(hatText(de, s)) << s;
}

TEST(SankeyKuehlen, WithoutAnEfficiencyTheUnitDrawsNoElectricity) {
    // A project file may hold a cooling efficiency of 0: no end or primary energy, no division.
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(kuehlmodell(500, 300, 1000, 200, 0));
    EXPECT_EQ(k.e, 0.0f);
    EXPECT_DOUBLE_EQ(k.f, 128.0 / 20);
    EXPECT_EQ(k.wK, 32 + 19 + 64 + 12);
    EXPECT_EQ(k.wE, 0);
    EXPECT_EQ(k.wP, 0);
    EXPECT_EQ(k.wV, 0);
    EXPECT_EQ(k.y0, 30);
    const SankeyBild b = sankeyKuehlen(kuehlmodell(500, 300, 1000, 200, 0));
    EXPECT_TRUE(hatText(b, "End-Kühlenergiebedarf"));
    erwarteImBild(b);
}

TEST(SankeyKuehlen, NoCoolingDemandShowsOnlyTheMessage) {
    for (const char* sp : {"d", "e"}) {
        const SankeyBild b = sankeyKuehlen(kuehlmodell(0, 0, 0, 0, 3, sp));
        ASSERT_EQ(b.schritte.size(), 1u);
        const SText t = std::get<SText>(b.schritte[0]);
        EXPECT_EQ(t.text, sp[0] == 'e' ? "The building has no cooling demand." : "Kein Kühlbedarf vorhanden.");
        EXPECT_EQ(t.ausrichtung, SText::Mitte);
        // Centred on the box's width with its border (426), at half the drawing height
        // (218) less 6.
        EXPECT_DOUBLE_EQ(t.x, 213);
        EXPECT_DOUBLE_EQ(t.y, 218 / 2.0 - 6);
    }
}

// --- No band leaves its picture ---

TEST(SankeyBereich, HeatingForEverySystemAndBalance) {
    Model m;
    m.Sprache = "d";
    for (float A_N : {3.2f, 160.0f, 41400.0f})
        for (int S = 1; S <= 9; ++S)
            for (int U = 1; U <= 2; ++U)
                for (int E = 1; E <= 4; ++E)
                    for (float qh : {0.0f, 0.05f, 8.0f, 60.0f, 400.0f})
                        for (float qs : {0.0f, 3.0f, 80.0f})
                            for (float qi : {0.0f, 2.0f, 40.0f})
                                for (float anteilTr : {0.0f, 0.4f, 1.0f}) {
                                    m.Anlage = static_cast<int16_t>(S);
                                    m.Uebergabe = static_cast<int16_t>(U);
                                    m.Energietraeger = static_cast<int16_t>(E);
                                    m.A_N = A_N;
                                    m.qh_s = qh;
                                    m.qsols = qs;
                                    m.qis = qi;
                                    Energie_berechnen(m);
                                    // The losses are what demand and usable gains cover.
                                    const double verluste = static_cast<double>(qh) + qs + qi;
                                    m.qtrs = sng(verluste * anteilTr);
                                    m.qinfs = sng(verluste - m.qtrs);
                                    m.Qtr_Jahr = sng(m.qtrs * A_N);
                                    m.Qtr_tuer = sng(m.Qtr_Jahr * 0.002);
                                    m.Qtr_boden = sng(m.Qtr_Jahr * 0.198);
                                    m.Qtr_wand = sng(m.Qtr_Jahr * 0.3);
                                    m.Qtr_fenster = sng(m.Qtr_Jahr * 0.45);
                                    m.Qtr_dach = sng(m.Qtr_Jahr * 0.05);
                                    SCOPED_TRACE(testing::Message() << "S " << S << " U " << U << " E " << E << " A_N "
                                                                    << A_N << " qh " << qh << " qs " << qs << " qi "
                                                                    << qi << " tr " << anteilTr);
                                    erwarteImBild(sankeyHeizen(m));
                                    if (HasFailure()) return;
                                }
}

TEST(SankeyBereich, CoolingForEveryEfficiencyAndShare) {
    const float teile[][4] = {{1, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0.001f, 0.01f, 5, 0.2f},
                              {3, 3, 0, 0}, {0.2f, 0.1f, 50, 20}};
    for (int zehntel = 5; zehntel <= 80; ++zehntel)
        for (const auto& t : teile)
            for (float menge : {0.5f, 300.0f, 4e6f}) {
                Model m = kuehlmodell(t[0] * menge, t[1] * menge, t[2] * menge, t[3] * menge, sng(zehntel / 10.0));
                SCOPED_TRACE(testing::Message() << "efficiency " << zehntel / 10.0 << " amount " << menge);
                erwarteImBild(sankeyKuehlen(m));
                if (HasFailure()) return;
            }
}
