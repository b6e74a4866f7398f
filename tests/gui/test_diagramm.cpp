// The chart helpers on a picture: axes, ticks, labels and bars land on the pixels the frame
// gives, with halves rounded to the even neighbour.
#include <gtest/gtest.h>

#include "core/diagramm.h"
#include "core/model.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"
#include "tickbeschriftung_pruefen.h"

using namespace kelo;

namespace {

struct Bild {
    PictureBox p;
    Bild(int w, int h) {
        p.setBorder(PictureBox::Border::None);
        p.resize(w, h);
        p.setBackColor(0xFFFFFF);
    }
    int64_t at(int x, int y) const { return p.point(x, y); }
};

}  // namespace

TEST(DiagrammZeichnen, FrameLinesAndTicksLieOnTheirPixels) {
    Bild b(332, 142);
    const BalkenRahmen r = rahmenMonat();
    diagramm::achsen(&b.p, r);
    diagramm::ticks(&b.p, r);
    // The value axis runs from 117 up to, not including, 17; the category axis to 324.
    EXPECT_EQ(b.at(30, 117), 0);
    EXPECT_EQ(b.at(30, 18), 0);
    EXPECT_EQ(b.at(30, 17), 0xFFFFFF);
    EXPECT_EQ(b.at(324, 117), 0);
    EXPECT_EQ(b.at(325, 117), 0xFFFFFF);
    // Tick 1 at 117 - 19.8 = 97.2 -> 97; tick 3 at 57.6 -> 58; tick 5 at 18.
    for (int y : {97, 58, 18}) {
        EXPECT_EQ(b.at(27, y), 0) << y;
        EXPECT_EQ(b.at(26, y), 0xFFFFFF) << y;
    }
}

TEST(DiagrammZeichnen, BarTopRoundsHalfToEven) {
    Bild b(332, 142);
    const BalkenRahmen r = rahmenMonat(4);
    // A top of 103.5 and one of 104.5 both go to the even row 104.
    diagramm::kasten(&b.p, 35, 116, 53, 103.5, 0x0000FF);
    diagramm::kasten(&b.p, 59, 116, 77, 104.5, 0xFF0000);
    EXPECT_EQ(b.at(40, 104), 0x0000FF);
    EXPECT_EQ(b.at(40, 103), 0xFFFFFF);
    EXPECT_EQ(b.at(60, 104), 0xFF0000);
    EXPECT_EQ(b.at(60, 103), 0xFFFFFF);
    // 100 hours on a step of 200: 116 - 0.5 * 24.75 = 103.625 -> 104.
    diagramm::balken(&b.p, r, 83, 101, 100, 200, 0x00FFFF);
    EXPECT_EQ(b.at(90, 104), 0x00FFFF);
    EXPECT_EQ(b.at(90, 103), 0xFFFFFF);
    EXPECT_EQ(b.at(90, 116), 0x00FFFF);
    EXPECT_EQ(b.at(90, 117), 0xFFFFFF);
}

TEST(DiagrammZeichnen, StackedBarShowsEachPartInItsColour) {
    Bild b(332, 142);
    const BalkenRahmen r = rahmenMonat(4);
    // 400 heating hours (to 116 - 49.5 = 66.5 -> 66), 200 neutral (to 41.75 -> 42), 144 above
    // (744 in all: 116 - 92.07 = 23.93 -> 24).
    diagramm::stapel(&b.p, r, 35, 53, 200, {{400, 0x0000FF}, {200, 0x00FFFF}, {144, 0xFF0000}});
    EXPECT_EQ(b.at(40, 116), 0x0000FF);
    EXPECT_EQ(b.at(40, 66), 0x0000FF);
    EXPECT_EQ(b.at(40, 65), 0x00FFFF);
    EXPECT_EQ(b.at(40, 42), 0x00FFFF);
    EXPECT_EQ(b.at(40, 41), 0xFF0000);
    EXPECT_EQ(b.at(40, 24), 0xFF0000);
    EXPECT_EQ(b.at(40, 23), 0xFFFFFF);
}

TEST(DiagrammZeichnen, SegmentRunsBetweenTheRowsOfItsTwoSums) {
    Bild b(90, 142);
    const BalkenRahmen r = rahmenJahr();
    // 180 kWh/m² of losses on a step of 50 end at 116 - 3.6 x 19.8 = 44.72 -> 45; the lower part
    // of 100 ends at 116 - 39.6 = 76.4 -> 76.
    diagramm::balken(&b.p, r, 35, 55, 100, 50, 0x880000);
    diagramm::segment(&b.p, r, 35, 55, 100, 180, 50, 0xFF6666);
    EXPECT_EQ(b.at(40, 116), 0x880000);
    EXPECT_EQ(b.at(40, 77), 0x880000);
    EXPECT_EQ(b.at(40, 76), 0xFF6666);
    EXPECT_EQ(b.at(40, 45), 0xFF6666);
    EXPECT_EQ(b.at(40, 44), 0xFFFFFF);
}

TEST(DiagrammZeichnen, TickLabelsEndAtTheLabelEdge) {
    Bild b(332, 142);
    const BalkenRahmen r = rahmenMonat();
    diagramm::tickBeschriftung(&b.p, r, 100);
    // The widest label " 500" ends left of x = 26 and something of it is drawn in its row.
    bool tinte = false;
    for (int x = 0; x < 332; ++x)
        for (int y = 13; y < 26; ++y)
            if (b.at(x, y) != 0xFFFFFF) {
                tinte = true;
                EXPECT_LE(x, 25) << x << "," << y;
            }
    EXPECT_TRUE(tinte);
}

TEST(DiagrammZeichnen, TickLabelsTooWideForTheirRoomStayWholeAndClearOfTheAxis) {
    // Steps whose labels outgrow the 25 pixels left of the label edge, up to seven digits: each
    // label is drawn whole, ends left of the ticks (x = 27) and leaves the bars (from x = 35)
    // alone; a label that fits keeps the picture's font and its place.
    for (double schritt : {1000.0, 10000.0, 100000.0, 2000000.0}) {
        Bild b(90, 142);
        const BalkenRahmen r = rahmenJahr();
        b.p.setDrawFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
        diagramm::achsen(&b.p, r);
        diagramm::ticks(&b.p, r);
        diagramm::tickBeschriftung(&b.p, r, schritt);
        diagramm::kasten(&b.p, 35, 116, 55, 18, 0x0000FF);
        for (int i = 0; i <= 5; ++i) {
            const QString t = QString::fromStdString(skalenText(i * schritt));
            const diagramm::TickPlatz platz = diagramm::tickPlatz(&b.p, 25, 25, r.tickY(i) - 5, t);
            const test::TickPruefung e = test::tickPruefen(b.p, platz, t);
            EXPECT_TRUE(e.ganz) << t.toStdString() << " misses " << e.fehlt;
            EXPECT_GT(e.tinte, 0) << t.toStdString();
            EXPECT_GE(e.links, 0) << t.toStdString();
            EXPECT_LE(e.rechts, 25) << t.toStdString();
            const bool passt = b.p.textWidth(t.trimmed()) <= 25;
            EXPECT_EQ(platz.schrift == b.p.drawFont(), passt) << t.toStdString();
            if (passt) {
                EXPECT_EQ(platz.x, 25 - b.p.textWidth(t)) << t.toStdString();
            }
        }
        // Between the labels and the ticks no ink, and the bar keeps its colour to its edge.
        for (int y = 10; y < 125; ++y) {
            EXPECT_EQ(b.at(26, y), 0xFFFFFF) << schritt << " " << y;
            EXPECT_EQ(b.at(35, y < 18 ? 18 : std::min(y, 116)), 0x0000FF) << schritt << " " << y;
        }
    }
}

TEST(DiagrammZeichnen, ATickLabelTooWideForItsPlaceMayReachUpToItsLimit) {
    // The temperature axis: labels end at x = 20, but one too wide for that may reach x = 24,
    // a pixel before its tick. " 100" fits at its place (only its blank falls left of the
    // picture); " 1000" fits up to the limit in its own font; the wider ones are drawn
    // narrower or smaller, and all stay whole and end before x = 24.
    Bild muster(1, 1);
    muster.p.setDrawFont(vbFont(QStringLiteral("Arial"), 8));
    const QFont schrift = muster.p.drawFont();
    struct Fall {
        const char* text;
        bool eigeneSchrift;
        double rechts;  // right edge of the text's advance
    };
    for (const Fall& f : {Fall{" 100", true, 20}, Fall{" 1000", true, 24}, Fall{"-1000", false, 24},
                          Fall{" 900000", false, 24}, Fall{"-1000000", false, 24}, Fall{" 10000000", false, 24}}) {
        Bild b(200, 100);
        b.p.setDrawFont(schrift);
        const QString t = QString::fromLatin1(f.text);
        diagramm::tickText(&b.p, 20, 24, 40, t);
        const diagramm::TickPlatz platz = diagramm::tickPlatz(&b.p, 20, 24, 40, t);
        EXPECT_EQ(platz.schrift == schrift, f.eigeneSchrift) << f.text;
        EXPECT_EQ(b.p.drawFont(), schrift) << f.text;  // the picture's font stays
        b.p.setDrawFont(platz.schrift);
        EXPECT_DOUBLE_EQ(platz.x + b.p.textWidth(t), f.rechts) << f.text;
        const test::TickPruefung e = test::tickPruefen(b.p, platz, t);
        EXPECT_TRUE(e.ganz) << f.text << " misses " << e.fehlt;
        EXPECT_GE(e.links, 0) << f.text;
        EXPECT_LE(e.rechts, 23) << f.text;
    }
}

TEST(DiagrammZeichnen, EnergyChartFramesClearTheirPictureAndWriteTheUnitByLanguage) {
    Model m;
    m.Text_Jahresbilanz = "Jahresbilanz";
    for (const char* sp : {"d", "x"}) {
        m.Sprache = sp;
        Bild b(332, 142);
        b.p.boxFilled(100, 100, 110, 110, 0x0000FF);
        diagramm::monatsrahmenEnergie(&b.p, m, 50);
        EXPECT_EQ(b.at(105, 105), 0xFFFFFF);  // cleared
        EXPECT_EQ(b.at(30, 117), 0);
        EXPECT_EQ(b.at(324, 117), 0);
        bool einheit = false;
        for (int y = 0; y < 12; ++y)
            for (int x = 3; x < 60; ++x) einheit |= b.at(x, y) != 0xFFFFFF;
        EXPECT_EQ(einheit, std::string(sp) == "d") << sp;
    }
    Bild j(90, 142);
    diagramm::jahresrahmenEnergie(&j.p, m, 50);
    EXPECT_EQ(j.at(84, 117), 0);  // the category axis runs to 85
    EXPECT_EQ(j.at(85, 117), 0xFFFFFF);
    bool titel = false;
    for (int y = 124; y < 137; ++y)
        for (int x = 40; x <= 83; ++x) titel |= j.at(x, y) != 0xFFFFFF;
    EXPECT_TRUE(titel);
}
