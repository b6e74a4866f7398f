#include <cmath>
#include <gtest/gtest.h>

#include "core/diagramm.h"

using namespace kelo;

TEST(Diagramm, StepTableTakesTheSmallestBoundAboveTheMaximum) {
    const Schritttabelle t{500, {{500, 100}, {250, 50}, {100, 20}, {5, 1}}};
    struct {
        double m, schritt;
    } faelle[] = {{1000, 500}, {500, 500}, {499.9, 100}, {250, 100}, {249, 50},
                  {100, 50},   {99.9, 20}, {5, 20},      {4.99, 1},  {0, 1}, {-3, 1}};
    for (auto f : faelle) EXPECT_EQ(schrittAusTabelle(t, f.m), f.schritt) << f.m;
}

TEST(Diagramm, PixelRoundsTheSingleHalfToEven) {
    struct {
        double v;
        int px;
    } faelle[] = {{6.5, 6}, {7.5, 8}, {-0.5, 0}, {116.49, 116}, {23.9, 24}, {17.5, 18}, {18.5, 18}};
    for (auto f : faelle) EXPECT_EQ(pixel(f.v), f.px) << f.v;
    // A double just below a half becomes the half in single precision and goes to even.
    EXPECT_EQ(pixel(2.4999999999), 2);
    EXPECT_EQ(pixel(3.4999999999), 4);
}

TEST(Diagramm, FramesOfTheChartFamilies) {
    const BalkenRahmen m = rahmenMonat();
    EXPECT_DOUBLE_EQ(m.tickY(5), 18.0);
    EXPECT_DOUBLE_EQ(m.tickY(0), 117.0);
    EXPECT_DOUBLE_EQ(m.yAchseOben, 17.0);
    EXPECT_DOUBLE_EQ(m.wertY(100, 50), 116 - 2 * 19.8);
    const BalkenRahmen h = rahmenMonat(4);
    EXPECT_DOUBLE_EQ(h.teilung, 24.75);
    EXPECT_DOUBLE_EQ(h.tickY(4), 18.0);
    EXPECT_DOUBLE_EQ(rahmenJahr().xAchseEnde, 85.0);
    const BalkenRahmen k = rahmenKuehlenMonat(5);
    EXPECT_DOUBLE_EQ(k.yAchseOben, 20.0);
    EXPECT_DOUBLE_EQ(k.yBalken, 109.0);
    EXPECT_NEAR(k.wertY(2499, 500), 109 - 2499.0 / 500 * 17.8, 1e-9);
    EXPECT_DOUBLE_EQ(rahmenKuehlenJahr(4).tickY(4), 21.0);
}

TEST(Diagramm, TickLabelsCarryALeadingBlankWhenNotNegative) {
    EXPECT_EQ(skalenText(0), " 0");
    EXPECT_EQ(skalenText(15), " 15");
    EXPECT_EQ(skalenText(2200), " 2200");
    EXPECT_EQ(skalenText(-10), "-10");
    EXPECT_EQ(skalenText(12500), " 12500");
}

TEST(Diagramm, StackedBarIsDrawnFromItsFullHeightDown) {
    const auto s = stapelVonOben({{300, 1}, {400, 2}, {44, 3}});
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].bis, 744);
    EXPECT_EQ(s[0].farbe, 3u);
    EXPECT_EQ(s[1].bis, 700);
    EXPECT_EQ(s[2].bis, 300);
    // A part of 0 has no box; the parts above it still stand on the full sum below.
    const auto t = stapelVonOben({{0, 1}, {700, 2}, {0, 3}});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].bis, 700);
    EXPECT_EQ(t[0].farbe, 2u);
}

// The one rule of the charts without an upper bound: the table inside, 1-2-5 past n steps of
// its top row.
TEST(Diagramm, AnOpenTableKeepsItsRowsAndContinuesItsTopRow) {
    const Schritttabelle t{500, {{500, 100}, {100, 20}}};
    struct {
        double maximum;
        int n;
        double schritt;
    } faelle[] = {{0, 5, 20},       {99.9, 5, 20},    {100, 5, 100},      {499.9, 5, 100},
                  {500, 5, 500},    {2499.9, 5, 500}, {2500, 5, 1000},    {1e9, 5, 5e8},
                  {1999.9, 4, 500}, {2000, 4, 1000},  {399.9, 4, 100}};
    for (auto f : faelle) EXPECT_EQ(schrittOffen(t, f.maximum, f.n), f.schritt) << f.maximum << " " << f.n;
    EXPECT_EQ(schrittOffen(t, 2500), 1000);  // five steps unless told
}

TEST(Diagramm, TextPlacesFromTheMeasuredWidth) {
    EXPECT_DOUBLE_EQ(links_mittig(monatMitte(1), 20), 37);
    EXPECT_DOUBLE_EQ(links_rechtsbuendig(25, 17), 8);
    EXPECT_DOUBLE_EQ(monatLinks(12), 35 + 24 * 11);
}

TEST(Diagramm, AnOutgrownTopRowContinuesOneTwoFive) {
    struct {
        double schritt, maximum;
        int n;
        double erwartet;
    } faelle[] = {
        {1000, 4999, 5, 1000},     // five steps still reach beyond it
        {1000, 5000, 5, 2000},     // exactly on five steps takes the coarser one
        {1000, 9999, 5, 2000},     {1000, 10000, 5, 5000},   {1000, 24999, 5, 5000},
        {1000, 25000, 5, 10000},   {500, 2500, 5, 1000},     {2500, 12500, 5, 5000},
        {2500, 12499, 5, 2500},    {10000, 1e9, 5, 5e8},     {6, 24, 4, 10},
        {6, 23.9, 4, 6},
    };
    for (auto f : faelle)
        EXPECT_EQ(schrittFortsetzen(f.schritt, f.maximum, f.n), f.erwartet) << f.schritt << " " << f.maximum;
    // Values that are no numbers keep the step instead of searching for ever.
    EXPECT_EQ(schrittFortsetzen(500, INFINITY, 5), 500);
    EXPECT_EQ(schrittFortsetzen(500, NAN, 5), 500);
    // Every continued step covers its maximum with n steps, up to the largest single value.
    for (double m = 2500; m < 3e38; m *= 1.7) {
        const double s = schrittFortsetzen(500, m, 5);
        EXPECT_LT(m, 5 * s) << m;
        EXPECT_GE(m, 5 * s / 2.5 - 1e-9 * m) << m;  // and is no coarser than the next 1-2-5 value needs
    }
}

// A tick label keeps its chart's size while it fits its room; one that does not fit takes the
// largest quarter-point size at which it does. Widths here grow in proportion to the size
// (digits of 0.196 mm per point, as Arial's), or a little faster where metrics round up.
TEST(Diagramm, ATickLabelThatDoesNotFitTakesTheLargestSizeThatDoes) {
    auto ziffern = [](int n) { return [n](double g) { return n * 0.196 * g; }; };
    struct {
        int stellen;
        double platz;
        double erwartet;
    } faelle[] = {
        {5, 8.0, 8},      // "50000" (7.84 mm at 8 pt) fits 8 mm: unchanged
        {5, 7.84, 8},     // exactly as wide as its room still fits
        {6, 8.0, 6.75},   // "100000": 9.408 mm; 8 pt * 8 / 9.408 = 6.80 pt, down to the quarter
        {7, 8.0, 5.75},   // "1000000": 10.976 mm; 5.83 pt
        {8, 23.0, 8},     // the window chart's room holds eight digits
        {3, 0.5, 1},      // nothing fits: the smallest size
    };
    for (auto f : faelle)
        EXPECT_EQ(skalenSchriftgroesse(8, f.platz, ziffern(f.stellen)), f.erwartet) << f.stellen << " " << f.platz;
    for (int stellen = 6; stellen <= 9; ++stellen) {
        const double g = skalenSchriftgroesse(8, 8.0, ziffern(stellen));
        EXPECT_LE(ziffern(stellen)(g), 8.0) << stellen;
        EXPECT_GT(ziffern(stellen)(g + 0.25), 8.0) << stellen;
    }
    // Metrics that round every width up to the next 0.25 mm: the size steps down until it fits.
    auto gerundet = [](double g) { return std::ceil(6 * 0.196 * g * 4) / 4; };
    const double g = skalenSchriftgroesse(8, 8.0, gerundet);
    EXPECT_LE(gerundet(g), 8.0);
    EXPECT_GT(gerundet(g + 0.25), 8.0);
    EXPECT_EQ(g, 6.75);
}
