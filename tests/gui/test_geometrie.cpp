// The geometry window, driven through its real controls in a started program.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "platform/units.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "test_geometrie_programm.h"

using namespace kelo;
using kelo::test::Programm;
using kelo::test::text;

namespace {

// Where the gable's value stands with the ridge east-west: designed at left -10, partly left of
// the sketch, moved right just enough that its centred text starts inside the sketch.
int giebelOstWest(const E_Geometrie* g) {
    // breite is the width in pixels of the gable label's current text in the label's own font, so
    // the result depends on the number shown.
    const int breite = g->Giebel_anz->fontMetrics().horizontalAdvance(g->Giebel_anz->text());
    // The centred text starts at x + (width - breite) / 2, and this keeps that start at 1 or more.
    // For example, width 60 and breite 30 give 1 - 15 = -14, so the design's -10 wins; breite 50
    // gives 1 - 5 = -4, so the label moves 6 right.
    return std::max(-10, 1 - (g->Giebel_anz->width() - breite) / 2);
}


// An exact match with 0x0000FF and no tolerance; the rest of the file calls this colour red.
bool rot(const PictureBox* p, int x, int y) { return p->point(x, y) == 0x0000FF; }

// Red anywhere in the 3 x 3 pixels around (x, y).
bool rotNahe(const PictureBox* p, int x, int y) {
    // The 3 x 3 search allows for a line end that lands one pixel off the position the test rounds
    // with lround.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (rot(p, x + dx, y + dy)) return true;
    return false;
}

}  // namespace

// Defaults checked here: a 10 m x 10 m floor, 5.2 m high, 2 storeys, orientation 0 and no heated
// attic, with every derived label and the compactness column.
TEST(Geometrie, NewProjectShowsTheDefaultHouse) {
    // Programm starts the program in German with '.' as decimal sign on the fixture folder.
    Programm p;
    E_Geometrie* g = p.geo();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());  // the input window shown after start-up
    // Starting up leaves the changed flag clear.
    EXPECT_EQ(p.m().geaendert, 0);
    EXPECT_EQ(g->l_sb->value(), 100);
    EXPECT_EQ(g->b_sb->value(), 100);
    // The height bar runs negative: -52 stands for 5.2 m, because the value is multiplied by -0.1
    // (see BarsStoreTheSinglePrecisionProductOfTheValue).
    EXPECT_EQ(g->h_sb->value(), -52);
    EXPECT_EQ(g->hd_sb->value(), 0);  // the attic box of the design was cleared
    // Here -2 means 2 storeys.
    EXPECT_EQ(g->ag_sb->value(), -2);
    EXPECT_EQ(g->orient_sb->value(), 0);
    EXPECT_EQ(g->Check_Dachgeschoss->value(), 0);
    EXPECT_EQ(p.m().Check_Dachgeschoss, 0);
    EXPECT_EQ(p.m().hd, 0.0f);
    // The figures follow from the defaults: volume 10 x 10 x 5.2 = 520, air volume 0.8 x 520 =
    // 416, each facade 10 x 5.2 = 52, and A/V = (2 x 100 + 4 x 52) / 520 = 408 / 520 = 0.78.
    const struct {
        const char* label;
        const char* text;
    } labels[] = {{"l_anz", "Länge: 10.0 m"}, {"b_anz", "Breite: 10.0 m"}, {"h_anz", "5.2 m"},
                  {"hd_anz", "0.0 m"},        {"ag_anz", "2"},              {"f_nfa_anz", " 52.0"},
                  {"f_wfa_anz", " 52.0"},     {"f_nutz_anz", " 160.0"},     {"f_gd_anz", " 100.0"},
                  {"v_geb_anz", " 520.0"},    {"v_luft_anz", " 416.0"},     {"orient_anz", "0°"},
                  {"av_anz", " 0.78"},        {"AV_Kugel", "0.60"},         {"AV_Wuerfel", "0.75"},
                  {"AV_Tetraeder", "0.90"}};
    // text() finds the control by name and reads its caption; streaming l.label names the row that
    // fails.
    for (const auto& l : labels) EXPECT_EQ(text(g, l.label), QString::fromUtf8(l.text)) << l.label;
    // Without a heated attic its bar and labels are hidden and the ridge cannot be chosen.
    for (const char* n : {"hd_sb", "label9", "Label6", "Label4", "hd_anz", "dachfläche_anz", "Giebel_anz"})
        EXPECT_TRUE(static_cast<QWidget*>(findControl(g, QString::fromUtf8(n)))->isHidden()) << n;
    // The ridge options are indexed 1 and 2; with no heated attic, option 1 is disabled along with
    // Frame3.
    EXPECT_FALSE(g->Option_Dachfirst[1]->isEnabled());
    EXPECT_FALSE(g->Frame3->isEnabled());
    // Compactness: c = 0.7846 x 520^(1/3) = 6.309, so the column reaches y 66.
    EXPECT_TRUE(rot(g->AV_Picture, 47, 66));
    EXPECT_TRUE(rot(g->AV_Picture, 47, 123));
    // The pixel just above is white, so the column's top is exactly row 66.
    EXPECT_EQ(g->AV_Picture->point(47, 65), 0xFFFFFF);
    // The value label's y follows the top of the column: 58 here, and 5 when the column fills the
    // tube.
    EXPECT_EQ(g->av_anz->y(), 58);
}

// This test builds the App itself and never calls starten(), so the window keeps its design
// values: the box ticked, ridge option 1 and the bar at -10.
TEST(Geometrie, DesignTicksTheAtticBoxButHidesItsLabels) {
    FakeDialogs dialogs;
    // No print device is passed, unlike Programm.
    App app(kelo::test::testOptionen(kelo::test::eingabeOrdner(), QStringLiteral("d"), dialogs));
    auto* g = app.fenster_als<E_Geometrie>(QStringLiteral("E_Geometrie"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Check_Dachgeschoss->value(), 1);
    EXPECT_TRUE(g->Option_Dachfirst[1]->value());
    EXPECT_EQ(g->hd_sb->value(), -10);
    EXPECT_FALSE(g->hd_sb->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{g->label9, g->Label6, g->dachflaeche_anz, g->Giebel_anz,
                                                      g->Label4, g->hd_anz})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Label10 is hidden as well.
    EXPECT_TRUE(g->Label10->isHidden());
}

// One bar position to try, and what the model and labels must then show.
struct BalkenFall {
    const char* bar;
    int wert;
    bool dach;  // with a heated attic
    // A pointer to a float member of Model; when it is null, the test reads m().orient and casts
    // it to float.
    float Model::*feld;  // null: orient
    float modell;
    const char* label;
    const char* text;
    const char* abhaengig;  // a label the recalculation writes from the new value
    // Only checked when abhaengig is not null.
    const char* abhaengigText;
};

TEST(Geometrie, EachBarAtBothEndsStoresAndRecalculates) {
    // Worked values: l 2 m gives ground area 2 x 10 = 20; l 50 m gives north facade 50 x 5.2 =
    // 260; b 2 m gives west facade 2 x 5.2 = 10.4; h 50 m gives volume 100 x 50 = 5000; h 2 m
    // gives air volume 0.8 x 200 = 160. A 5 m roof adds 100 x 5 / 2 = 250, so 770. With a 0 m roof
    // each face is 10 x sqrt(25 + 0) = 50. 20 storeys give 0.8 x 100 x 20 = 1600. The orientation
    // bar's sign is inverted: -45 stores 45.
    const BalkenFall faelle[] = {
        {"l_sb", 20, false, &Model::l, 2.0f, "l_anz", "Länge: 2.0 m", "f_gd_anz", " 20.0"},
        {"l_sb", 500, false, &Model::l, 50.0f, "l_anz", "Länge: 50.0 m", "f_nfa_anz", " 260.0"},
        {"b_sb", 20, false, &Model::b, 2.0f, "b_anz", "Breite: 2.0 m", "f_wfa_anz", " 10.4"},
        {"b_sb", 500, false, &Model::b, 50.0f, "b_anz", "Breite: 50.0 m", "f_gd_anz", " 500.0"},
        {"h_sb", -500, false, &Model::h, 50.0f, "h_anz", "50.0 m", "v_geb_anz", " 5000.0"},
        {"h_sb", -20, false, &Model::h, 2.0f, "h_anz", "2.0 m", "v_luft_anz", " 160.0"},
        {"hd_sb", -50, true, &Model::hd, 5.0f, "hd_anz", "5.0 m", "v_geb_anz", " 770.0"},
        {"hd_sb", 0, true, &Model::hd, 0.0f, "hd_anz", "0.0 m", "dachfläche_anz", " 50.0 m²"},
        {"ag_sb", -20, false, &Model::ag, 20.0f, "ag_anz", "20", "f_nutz_anz", " 1600.0"},
        {"ag_sb", -1, false, &Model::ag, 1.0f, "ag_anz", "1", "f_nutz_anz", " 80.0"},
        {"orient_sb", -45, false, nullptr, 45.0f, "orient_anz", "45°", nullptr, nullptr},
        {"orient_sb", 45, false, nullptr, -45.0f, "orient_anz", "-45°", nullptr, nullptr},
    };
    for (const BalkenFall& f : faelle) {
        // Each case starts a fresh program, so no case sees the state an earlier one left behind.
        Programm p;
        E_Geometrie* g = p.geo();
        // With the box ticked, hd_sb is shown and its cases recompute the roof values.
        if (f.dach) g->Check_Dachgeschoss->setValue(1);
        // The flag is cleared after the box was ticked, because the box moves hd_sb, and that sets
        // it.
        p.m().geaendert = 0;
        auto* bar = qobject_cast<ScrollBar*>(findControl(g, QString::fromLatin1(f.bar)));
        ASSERT_NE(bar, nullptr) << f.bar;
        ASSERT_TRUE(bar->setValueChecked(f.wert)) << f.bar;
        EXPECT_EQ(p.m().geaendert, 1) << f.bar << " " << f.wert;
        const float stored = f.feld ? p.m().*(f.feld) : static_cast<float>(p.m().orient);
        EXPECT_EQ(stored, f.modell) << f.bar << " " << f.wert;
        // EXPECT_EQ treats -0.0f as equal to 0.0f, so the sign bit is tested on its own; 0 x -0.1
        // yields -0.0 in IEEE arithmetic.
        EXPECT_FALSE(std::signbit(stored) && stored == 0) << f.bar << ": no negative zero";
        EXPECT_EQ(text(g, f.label), QString::fromUtf8(f.text)) << f.bar << " " << f.wert;
        if (f.abhaengig) {
            EXPECT_EQ(text(g, f.abhaengig), QString::fromUtf8(f.abhaengigText)) << f.bar << " " << f.wert;
        }
        // The bar's ends bound it.
        EXPECT_FALSE(bar->setValueChecked(f.wert < 0 ? bar->minimum() - 1 : bar->maximum() + 1));
    }
}

// The comparisons are exact, so the stored float must equal bit for bit what sng makes of the
// double product; a product formed a different way could differ in the last bit.
TEST(Geometrie, BarsStoreTheSinglePrecisionProductOfTheValue) {
    Programm p;
    E_Geometrie* g = p.geo();
    g->l_sb->setValue(123);
    EXPECT_EQ(p.m().l, sng(123 * 0.1));
    g->h_sb->setValue(-77);
    EXPECT_EQ(p.m().h, sng(-77 * -0.1));
}

TEST(Geometrie, OrientationTurnsThePlanViewAndTheFacadeIrradiation) {
    Programm p;
    E_Geometrie* g = p.geo();
    PictureBox* plan = g->Picture1;
    // The centre of the plan view, in the picture's scale units.
    const double cx = plan->scaleWidth() / 2.0, cy = plan->scaleHeight() / 2.0;
    // Orientation 0: the arrow points down (south) from the centre, the ridge runs east-west.
    g->Orientierung_zeichnen();
    // At orientation 0, the arrow's tip 10 units below the centre is red, and the point 10 units
    // left of the centre is ridge grey 0xC0C0C0.
    EXPECT_TRUE(rotNahe(plan, static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy + 10))));
    EXPECT_EQ(plan->point(std::lround(cx - 10), std::lround(cy)), 0xC0C0C0);  // ridge
    // These save June's east and south facade irradiation, so the test can show that turning the
    // house changes them.
    const int16_t ostVorher = p.m().Monate(6).Hsol_o;
    const int16_t suedVorher = p.m().Monate(6).Hsol_s;
    // The left end ("WEST"): 45 degrees, the arrow points down-left.
    g->orient_sb->setValue(-45);
    // The bar's sign is inverted: bar -45 stores orientation 45.
    EXPECT_EQ(p.m().orient, 45);
    EXPECT_EQ(text(g, "orient_anz"), QStringLiteral("45°"));
    // An arrow of length 14 x 0.7 = 9.8 at 45 degrees moves 9.8 x sqrt(0.5) = 6.93, about 7, along
    // each axis.
    const double s = 14 * 0.7 * std::sqrt(0.5);
    EXPECT_TRUE(rotNahe(plan, static_cast<int>(std::lround(cx - s)), static_cast<int>(std::lround(cy + s))));
    // The mirrored point must not be red, which tells down-left from down-right.
    EXPECT_FALSE(rotNahe(plan, static_cast<int>(std::lround(cx + s)), static_cast<int>(std::lround(cy + s))));
    // The monthly facade irradiation follows the turned building before the recalculation.
    EXPECT_NE(p.m().Monate(6).Hsol_o, ostVorher);
    EXPECT_NE(p.m().Monate(6).Hsol_s, suedVorher);
    // The right end ("OST"): -45 degrees, the arrow points down-right.
    g->orient_sb->setValue(45);
    EXPECT_EQ(text(g, "orient_anz"), QStringLiteral("-45°"));
    EXPECT_TRUE(rotNahe(plan, static_cast<int>(std::lround(cx + s)), static_cast<int>(std::lround(cy + s))));
    EXPECT_FALSE(rotNahe(plan, static_cast<int>(std::lround(cx - s)), static_cast<int>(std::lround(cy + s))));
}

TEST(Geometrie, AtticBoxForcesTheRoofHeightAndSwitchesTheUpperBoundary) {
    Programm p;
    E_Geometrie* g = p.geo();
    E_Daemmung* d = p.daem();
    ASSERT_NE(d, nullptr);
    // The insulation window's second list and its two list controls follow the attic box.
    EXPECT_EQ(d->liste2->title(), QStringLiteral("Obere Geschoßdecke"));
    EXPECT_TRUE(d->ogd_Dach->isHidden());
    EXPECT_FALSE(d->ogd->isHidden());
    // The height bar is 1455 twips tall from 1665; with the attic it runs 1200 from 1920, and both
    // end at 3120.
    EXPECT_EQ(g->h_sb->geometry(), QRect(tw(E_Geometrie::kHoeheLinks), tw(1665), tw(255), tw(1455)));

    // Ticking the box forces hd_sb to -10, that is 1.0 m.
    g->Check_Dachgeschoss->setValue(1);
    EXPECT_EQ(p.m().Check_Dachgeschoss, 1);
    EXPECT_EQ(g->hd_sb->value(), -10);
    EXPECT_EQ(p.m().hd, 1.0f);
    EXPECT_EQ(p.m().geaendert, 1);  // through the roof-height bar, which moved
    EXPECT_EQ(text(g, "hd_anz"), QStringLiteral("1.0 m"));
    // 520 plus a 1 m roof of 100 x 1 / 2 = 50 gives 570.
    EXPECT_EQ(text(g, "v_geb_anz"), QStringLiteral(" 570.0"));
    // Each roof face is 10 x sqrt(25 + 1) = 50.99, shown as 51.0; each gable is 10 x 1 / 2 = 5.
    EXPECT_EQ(text(g, "dachfläche_anz"), QStringLiteral(" 51.0 m²"));
    EXPECT_EQ(text(g, "Giebel_anz"), QStringLiteral(" 5.0 m²"));
    for (QWidget* w : std::initializer_list<QWidget*>{g->hd_sb, g->label9, g->Label6, g->Label4, g->hd_anz,
                                                      g->dachflaeche_anz, g->Giebel_anz})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    // Ridge option 2 becomes available with the attic.
    EXPECT_TRUE(g->Option_Dachfirst[2]->isEnabled());
    EXPECT_EQ(g->h_sb->geometry(), QRect(tw(E_Geometrie::kHoeheLinks), tw(1920), tw(255), tw(1200)));
    EXPECT_EQ(d->liste2->title(), QStringLiteral("Dach"));
    EXPECT_FALSE(d->ogd_Dach->isHidden());
    EXPECT_TRUE(d->ogd->isHidden());

    // Clearing: roof height 0, the attic's bar and labels hidden, the top-floor ceiling list.
    g->hd_sb->setValue(-30);
    g->Check_Dachgeschoss->setValue(0);
    EXPECT_EQ(p.m().Check_Dachgeschoss, 0);
    EXPECT_EQ(p.m().hd, 0.0f);
    EXPECT_EQ(text(g, "v_geb_anz"), QStringLiteral(" 520.0"));
    EXPECT_TRUE(g->hd_sb->isHidden());
    EXPECT_TRUE(g->hd_anz->isHidden());
    EXPECT_EQ(d->liste2->title(), QStringLiteral("Obere Geschoßdecke"));
    EXPECT_TRUE(d->ogd_Dach->isHidden());
    EXPECT_FALSE(d->ogd->isHidden());
    EXPECT_EQ(g->h_sb->geometry(), QRect(tw(E_Geometrie::kHoeheLinks), tw(1665), tw(255), tw(1455)));
}

// The box alone must not set the changed flag; only a move of the roof-height bar does.
TEST(Geometrie, AtticBoxSetsTheChangedFlagOnlyThroughAMovedRoofBar) {
    Programm p;
    E_Geometrie* g = p.geo();
    // The bar already stands where the box would force it, so ticking the box does not move it.
    g->hd_sb->setValue(-10);  // the roof height the box will force
    p.m().geaendert = 0;
    g->Check_Dachgeschoss->setValue(1);
    EXPECT_EQ(p.m().geaendert, 0);
    EXPECT_EQ(p.m().Check_Dachgeschoss, 1);
    EXPECT_EQ(text(g, "v_geb_anz"), QStringLiteral(" 570.0"));  // recalculated all the same
    // The ridge options do not set it either.
    g->Option_Dachfirst[2]->setValue(true);
    EXPECT_EQ(p.m().geaendert, 0);
}

TEST(Geometrie, RidgeDirectionsPlaceTheRoofLabels) {
    Programm p;
    E_Geometrie* g = p.geo();
    g->Check_Dachgeschoss->setValue(1);
    // At 3 m the roof face is 10 x sqrt(25 + 9) = 58.31, the gable 10 x 3 / 2 = 15, and the volume
    // 520 + 150 = 670.
    g->hd_sb->setValue(-30);
    EXPECT_EQ(text(g, "dachfläche_anz"), QStringLiteral(" 58.3 m²"));
    EXPECT_EQ(text(g, "Giebel_anz"), QStringLiteral(" 15.0 m²"));
    EXPECT_EQ(text(g, "f_nutz_anz"), QStringLiteral(" 200.0"));
    EXPECT_EQ(text(g, "v_geb_anz"), QStringLiteral(" 670.0"));
    // Before option 2 is chosen, the roof area is held in A_dach_o.
    EXPECT_NEAR(p.m().A_dach_o, 58.31f, 0.01f);

    // Choosing option 2 clears the model's Option_Dachfirst1, moves the roof area to A_dach_s and
    // zeroes A_dach_o.
    g->Option_Dachfirst[2]->setValue(true);
    EXPECT_FALSE(p.m().Option_Dachfirst1);
    EXPECT_EQ(text(g, "label9"), QStringLiteral("Giebel:"));
    EXPECT_EQ(text(g, "Label6"), QStringLiteral("Dachfläche (Süd):"));
    // Designed at (-10, 70), partly left of the sketch: it moves right just enough that its
    // centred text starts inside the sketch.
    EXPECT_EQ(g->Giebel_anz->pos(), QPoint(giebelOstWest(g), 70));
    // The left edge of the centred text must not fall left of the sketch.
    EXPECT_GE(g->Giebel_anz->x() + (g->Giebel_anz->width() -
                                   g->Giebel_anz->fontMetrics().horizontalAdvance(g->Giebel_anz->text())) / 2,
              0);
    EXPECT_EQ(g->dachflaeche_anz->pos(), QPoint(80, 84));
    EXPECT_EQ(g->label9->pos(), QPoint(4, 56));
    EXPECT_EQ(g->Label6->pos(), QPoint(48, 68));
    // The same areas, now on the north and south roof faces and the west and east gables.
    EXPECT_EQ(text(g, "dachfläche_anz"), QStringLiteral(" 58.3 m²"));
    EXPECT_EQ(text(g, "Giebel_anz"), QStringLiteral(" 15.0 m²"));
    EXPECT_NEAR(p.m().A_dach_s, 58.31f, 0.01f);
    EXPECT_EQ(p.m().A_dach_o, 0.0f);

    // Option 1 moves every roof label back to its own positions and swaps the captions.
    g->Option_Dachfirst[1]->setValue(true);
    EXPECT_TRUE(p.m().Option_Dachfirst1);
    EXPECT_EQ(text(g, "label9"), QStringLiteral("Dachfläche (West):"));
    EXPECT_EQ(text(g, "Label6"), QStringLiteral("Giebel"));
    EXPECT_EQ(g->label9->pos(), QPoint(26, 48));
    EXPECT_EQ(g->Label6->pos(), QPoint(88, 72));
    EXPECT_EQ(g->dachflaeche_anz->pos(), QPoint(24, 76));
    EXPECT_EQ(g->Giebel_anz->pos(), QPoint(72, 88));
}

// Without a heated attic, choosing the ridge must neither recalculate nor move labels.
TEST(Geometrie, RidgeChosenWithoutHeatedAtticChangesNothing) {
    Programm p;
    E_Geometrie* g = p.geo();
    const QPoint vorher = g->Giebel_anz->pos();
    // The sentinel reveals any recalculation.
    p.m().V_geb = 12345;  // a recalculation would overwrite it
    g->Option_Dachfirst[2]->setValue(true);
    EXPECT_EQ(p.m().V_geb, 12345);
    EXPECT_EQ(p.m().geaendert, 0);
    EXPECT_EQ(g->Giebel_anz->pos(), vorher);
    EXPECT_FALSE(p.m().Option_Dachfirst1);  // the model mirrors the option all the same
    // Ticking the box afterwards shows the labels of the east-west ridge.
    g->Check_Dachgeschoss->setValue(1);
    // Ticking the box places the gable label for the east-west ridge that was chosen earlier.
    EXPECT_EQ(g->Giebel_anz->pos(), QPoint(giebelOstWest(g), 70));
    EXPECT_EQ(text(g, "Label6"), QStringLiteral("Dachfläche (Süd):"));
    // Ticking the box forced the roof to 1 m, so the north face is 10 x sqrt(26).
    EXPECT_NEAR(p.m().A_dach_n, 10 * std::sqrt(25.0 + 1.0), 0.01);
}

TEST(Geometrie, CompactColumnStopsAtTheTopOfTheTube) {
    Programm p;
    E_Geometrie* g = p.geo();
    // 50 m x 2 m x 2 m: c = 2.04 x 200^(1/3) = 11.9, beyond the tube.
    g->l_sb->setValue(500);
    g->b_sb->setValue(20);
    g->h_sb->setValue(-20);
    // The surface is 2 x 100 + 2 x 100 + 2 x 4 = 408 over a volume of 200, which gives 2.04.
    EXPECT_EQ(text(g, "av_anz"), QStringLiteral(" 2.04"));
    // Every row from 7 to 123 is red, so the column fills the thermometer's open tube.
    for (int y = 7; y <= 123; ++y) ASSERT_TRUE(rot(g->AV_Picture, 47, y)) << y;
    EXPECT_EQ(g->av_anz->y(), 5);
    // Back to the default house: the white box erases the taller column above y 66.
    g->l_sb->setValue(100);
    g->b_sb->setValue(100);
    g->h_sb->setValue(-52);
    // Rows 7 and 65 turn white again, so the taller column left nothing behind.
    EXPECT_EQ(g->AV_Picture->point(47, 7), 0xFFFFFF);
    EXPECT_EQ(g->AV_Picture->point(47, 65), 0xFFFFFF);
    EXPECT_TRUE(rot(g->AV_Picture, 47, 66));
}

TEST(Geometrie, HousePicturesAreLoadedAndAMissingOneKeepsThePrevious) {
    // Programm needs a climate file in the folder, so trier.met is copied from the fixture folder.
    const std::string dir = kelo::test::tempFolder("hausbilder");
    QDir().mkpath(QString::fromStdString(dir + "/klima"));
    QDir().mkpath(QString::fromStdString(dir + "/Grafiken"));
    QFile::copy(QString::fromStdString(kelo::test::eingabeOrdner() + "/klima/trier.met"),
                QString::fromStdString(dir + "/klima/trier.met"));
    // PictureBox::point reports red 200 as 0x0000C8 and green 200 as 0x00C800, which the checks
    // below expect.
    const QRgb farben[] = {qRgb(200, 0, 0), qRgb(0, 200, 0)};
    for (int i = 0; i < 2; ++i) {
        // 153 x 164 is the size of the house sketches checked in test_grafiken.
        QImage bild(153, 164, QImage::Format_RGB32);
        bild.fill(farben[i]);
        // Only haus0 and haus1 are written, so haus2 is missing.
        ASSERT_TRUE(bild.save(QString::fromStdString(dir + "/Grafiken/haus" + std::to_string(i) + ".bmp"), "BMP"));
    }
    Programm p("d", '.', dir);
    E_Geometrie* g = p.geo();
    EXPECT_EQ(g->Picture3->point(2, 2), 0x0000C8);  // haus0.bmp after the box was cleared
    g->Check_Dachgeschoss->setValue(1);
    EXPECT_EQ(g->Picture3->point(2, 2), 0x00C800);  // haus1.bmp
    g->Option_Dachfirst[2]->setValue(true);         // haus2.bmp is missing
    EXPECT_EQ(g->Picture3->point(2, 2), 0x00C800);
    EXPECT_EQ(g->Giebel_anz->pos(), QPoint(giebelOstWest(g), 70));  // the rest of the procedure ran
}

TEST(Geometrie, TransferFollowsTheMirroredChoicesAndKeepsTheStoredRoofHeight) {
    Programm p;
    E_Geometrie* g = p.geo();
    Model& m = p.m();
    {
        Laden laden(m);
        m.Check_Dachgeschoss = 1;
        m.Option_Dachfirst1 = false;
        // hd 3.0 appears as bar -30, l 12.5 as bar 125, and orientation -20 as bar 20.
        m.hd = 3.0f;
        m.l = 12.5f;
        m.orient = -20;
        p.app->Eingaben_anzeigen();
    }
    EXPECT_TRUE(g->transferFehler.isEmpty());
    EXPECT_EQ(g->Check_Dachgeschoss->value(), 1);
    EXPECT_TRUE(g->Option_Dachfirst[2]->value());
    EXPECT_EQ(g->hd_sb->value(), -30);
    // hd stays 3.0, although ticking the box by hand would force 1.0.
    EXPECT_EQ(m.hd, 3.0f);
    EXPECT_EQ(g->l_sb->value(), 125);
    EXPECT_EQ(g->orient_sb->value(), 20);
    EXPECT_EQ(g->Giebel_anz->pos(), QPoint(giebelOstWest(g), 70));
    // Showing stored values does not count as a change.
    EXPECT_EQ(m.geaendert, 0);
    EXPECT_EQ(m.laden, 0);
    // A value the bar cannot show stops the transfer at that bar.
    m.l = 60;
    m.b = 7;
    p.app->Eingaben_anzeigen();
    EXPECT_EQ(g->transferFehler, QStringLiteral("l_sb"));
    EXPECT_EQ(g->l_sb->value(), 125);
    EXPECT_EQ(g->b_sb->value(), 100);
}

TEST(Geometrie, NewProjectClearsTheAtticOrKeepsItsRoofHeight) {
    Programm p;
    E_Geometrie* g = p.geo();
    Model& m = p.m();
    // A new project: defaults and transfer while Laden is in scope, then a recalculation.
    auto neu = [&] {
        {
            Laden laden(m);
            p.app->Standardwerte();
            p.app->Eingaben_anzeigen();
        }
        p.app->Berechnen();
    };
    // The box already clear: hd keeps the new project's 2.0 m.
    neu();
    EXPECT_EQ(m.hd, 2.0f);
    // A clear box keeps the default 2.0 m as bar -20.
    EXPECT_EQ(g->hd_sb->value(), -20);
    // The box ticked: its cascade sets the roof height to 0.
    g->Check_Dachgeschoss->setValue(1);
    g->l_sb->setValue(300);
    neu();
    EXPECT_EQ(g->Check_Dachgeschoss->value(), 0);
    EXPECT_EQ(m.Check_Dachgeschoss, 0);
    EXPECT_EQ(m.hd, 0.0f);
    EXPECT_EQ(g->l_sb->value(), 100);
    EXPECT_EQ(text(g, "l_anz"), QStringLiteral("Länge: 10.0 m"));
    // The new project leaves the changed flag clear.
    EXPECT_EQ(m.geaendert, 0);
}

TEST(Geometrie, ActivateRecalculatesAndTheButtonBarShowsAndHides) {
    Programm p;
    E_Geometrie* g = p.geo();
    Haupt* h = p.app->haupt();
    // Clicking a menu button by name switches the visible input window.
    h->eMenue()->Click(QStringLiteral("Daemmung"));
    EXPECT_FALSE(g->Visible());
    EXPECT_TRUE(p.daem()->Visible());
    // The sentinel shows that activation recalculates.
    p.m().V_geb = 12345;
    h->eMenue()->Click(QStringLiteral("Geometrie"));
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(p.m().V_geb, 520.0f);
    // The window's rectangle in twips; the screenshots expect the same size.
    EXPECT_EQ(g->geometry(), QRect(0, tw(375), tw(5280), tw(7530)));
}

TEST(Geometrie, EnglishCaptionsAndOverlays) {
    Programm p("e");
    E_Geometrie* g = p.geo();
    // apply returns nothing for this window.
    EXPECT_TRUE(p.app->englischeTexte().apply(g, p.m()).isEmpty());
    EXPECT_EQ(text(g, "Label30"), QStringLiteral("EAST"));
    EXPECT_EQ(text(g, "Frame5"), QStringLiteral("S/V-ratio in 1/m"));
    EXPECT_EQ(text(g, "Label11"), QStringLiteral("tethrahed."));
    EXPECT_EQ(text(g, "Check_Dachgeschoss"), QStringLiteral("heated roof"));
    EXPECT_EQ(text(g, "l_anz"), QStringLiteral("length: 10.0 m"));
    // These overlays show only in an English run.
    for (const char* n : {"Label10", "Label36", "Label11", "Label34", "Label35"})
        EXPECT_FALSE(static_cast<QWidget*>(findControl(g, QString::fromLatin1(n)))->isHidden()) << n;
    g->Check_Dachgeschoss->setValue(1);
    EXPECT_EQ(p.daem()->liste2->title(), QStringLiteral("roof"));
    g->Option_Dachfirst[2]->setValue(true);
    EXPECT_EQ(text(g, "label9"), QStringLiteral("gable:"));
    EXPECT_EQ(text(g, "Label6"), QStringLiteral("roof area (south):"));
    g->Check_Dachgeschoss->setValue(0);
    EXPECT_EQ(p.daem()->liste2->title(), QStringLiteral("upper floor"));
    // In a German run the overlays stay hidden.
    Programm d("d");
    EXPECT_TRUE(static_cast<QWidget*>(findControl(d.geo(), QStringLiteral("Label36")))->isHidden());
}

TEST(Bildschirmfotos, GeometryAndInsulationWindowsInBothLanguages) {
    // The screenshot folder is created before saving.
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        Programm p(sp);
        // A heated attic with an east-west ridge and a door too large, so that every label shows.
        p.geo()->Check_Dachgeschoss->setValue(1);
        p.geo()->hd_sb->setValue(-30);
        p.geo()->orient_sb->setValue(-20);
        p.geo()->Option_Dachfirst[2]->setValue(true);
        p.daem()->ft_sb->setValue(500);
        const struct {
            const char* knopf;
            const char* fenster;
        } fenster[] = {{"Geometrie", "E_Geometrie"}, {"Daemmung", "E_Daemmung"}};
        for (const auto& f : fenster) {
            p.app->haupt()->eMenue()->Click(QString::fromLatin1(f.knopf));
            QWidget* w = p.app->fenster(QString::fromLatin1(f.fenster));
            // The click must have shown this window before it is grabbed.
            ASSERT_TRUE(w->isVisible());
            const QImage bild = w->grab().toImage();
            EXPECT_EQ(bild.size(), QSize(tw(5280), tw(7530)));
            EXPECT_TRUE(bild.save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/") + QString::fromLatin1(f.fenster) +
                                  QStringLiteral("_") + QString::fromLatin1(sp) + QStringLiteral(".png")));
        }
    }
}
