// The building-use window, driven through its real controls in a started program.
#include <QGroupBox>

#include "core/balance.h"
#include "core/numbers.h"
#include "core/recalc.h"
#include "platform/units.h"
#include "test_fenster_lauf.h"

using namespace kelo;
using kelo::test::FensterLauf;

namespace {

// Fixture for the building-use tests. It starts a program run in the given language, opens the
// building-use window through the input button bar and keeps that window in w, so the helpers
// below can look up its controls by object name.
struct Sicht : FensterLauf {
    E_Gebaeude* w;
    // The language defaults to "d". The name picks the run's own program folder, and each test
    // passes a different one.
    explicit Sicht(const std::string& name, const char* sprache = "d") : FensterLauf(sprache, name) {
        zeigen("Gebaeude");
        w = gebaeude();
    }
    // Each look-up goes through c, so a missing control fails the test with its name and gives a
    // null pointer.
    ScrollBar* sb(const char* name) { return c<ScrollBar>(w, QString::fromLatin1(name)); }
    QString anz(const char* name) { return text(w, QString::fromLatin1(name)); }
    CheckBox* box(const char* name) { return c<CheckBox>(w, QString::fromLatin1(name)); }
    ListBox* liste(const char* name) { return c<ListBox>(w, QString::fromLatin1(name)); }
};

}  // namespace

// Checks a freshly started project: the window is visible, every bar and its label hold the
// defaults, both wall-type lists sit on their middle entry, no neighbour box is ticked, and
// starting does not count as a change.
TEST(Gebaeude, StartsWithTheDefaultsOfANewProject) {
    Sicht s("ge_start");
    EXPECT_TRUE(s.w->Visible());
    // The expected rectangle is written in twips and turned into pixels by tw.
    EXPECT_EQ(s.w->geometry(), QRect(0, tw(375), tw(5280), tw(7530)));
    // Each row pairs a bar's raw value with its label's text, which shows the bar's scale:
    // Troom_sb 200 shows 20.0 (tenths), intg_sb 50 shows 25.0 (halves), infiltration_sb 60 shows
    // 0.60 (hundredths), and Klimaeffizienz_sb 25 shows 2.5.
    const struct {
        const char* bar;
        int wert;
        const char* label;
        const char* text;
    } tabelle[] = {{"Troom_sb", 200, "troom_anz", "20.0"},      {"Tueber_sb", 270, "Tueber_anz", "27.0"},
                   {"intg_sb", 50, "intg_anz", "25.0"},         {"infiltration_sb", 60, "infiltration_anz", "0.60"},
                   {"lw_sb", 0, "lw_anz", "0.00"},              {"WRG_Sb", 0, "WRG_anz", "0"},
                   {"Klimaeffizienz_sb", 25, "KlimaEffizienz_anz", "2.5"}};
    for (const auto& t : tabelle) {
        EXPECT_EQ(s.sb(t.bar)->value(), t.wert) << t.bar;
        EXPECT_EQ(s.anz(t.label), QString::fromLatin1(t.text)) << t.label;
    }
    EXPECT_EQ(s.anz("intg_anz2"), QStringLiteral("2.9"));  // 25 * 1000 / 8760 = 2.85
    // Both wall-type lists have three entries and start on index 1, the middle entry.
    for (const char* l : {"Aussenwandart", "Innenwandart"}) {
        EXPECT_EQ(s.liste(l)->listCount(), 3);
        EXPECT_EQ(s.liste(l)->listIndex(), 1);
        EXPECT_EQ(s.liste(l)->list(0), QStringLiteral("Schwere Bauweise"));
    }
    for (const char* b : {"awn_cb", "aws_cb", "aww_cb", "awo_cb"}) EXPECT_EQ(s.box(b)->value(), 0);
    EXPECT_EQ(s.m().geaendert, 0);
    // The heat capacity is already shown after the start, before any control is moved.
    EXPECT_FALSE(s.anz("Cwirk_anz").isEmpty());
}

// Every bar at both ends: the stored model value, its labels and a full recalculation.
TEST(Gebaeude, EveryBarAtBothEndsStoresItsValueAndRecalculates) {
    // The rows run in order and depend on each other through the coupling of set-point and limit.
    // Troom_sb 400 first stops at 26.9 because the limit is still 27.0. After Tueber_sb 400 raises
    // the limit to 40.0, the same value reaches 39.9. The set-point goes back to 20.0 before
    // Tueber_sb 100, which then stops at 20.1.
    Sicht s("ge_enden");
    const struct {
        const char* bar;
        int wert;
        float Model::*feld;
        float erwartet;
        const char* label;
        const char* text;
    } faelle[] = {
        {"Troom_sb", -100, &Model::Ti, -10.0f, "troom_anz", "-10.0"},
        {"Troom_sb", 400, &Model::Ti, 26.9f, "troom_anz", "26.9"},  // held below the limit 27.0
        {"Tueber_sb", 400, &Model::T_ueber, 40.0f, "Tueber_anz", "40.0"},
        {"Troom_sb", 400, &Model::Ti, 39.9f, "troom_anz", "39.9"},
        {"Troom_sb", 200, &Model::Ti, 20.0f, "troom_anz", "20.0"},
        {"Tueber_sb", 100, &Model::T_ueber, 20.1f, "Tueber_anz", "20.1"},  // held above 20.0
        {"intg_sb", 0, &Model::qi, 0.0f, "intg_anz", "0.0"},
        {"intg_sb", 800, &Model::qi, 400.0f, "intg_anz", "400.0"},
        {"infiltration_sb", 0, &Model::n_inf, 0.0f, "infiltration_anz", "0.00"},
        {"infiltration_sb", 1000, &Model::n_inf, 10.0f, "infiltration_anz", "10.00"},
        {"lw_sb", 1000, &Model::n_mech, 10.0f, "lw_anz", "10.00"},
        {"lw_sb", 0, &Model::n_mech, 0.0f, "lw_anz", "0.00"},
        {"WRG_Sb", 100, &Model::eta_WRG, 1.0f, "WRG_anz", "100"},
        {"WRG_Sb", 0, &Model::eta_WRG, 0.0f, "WRG_anz", "0"},
        {"Klimaeffizienz_sb", 5, &Model::Klimaeffizienz, 0.5f, "KlimaEffizienz_anz", "0.5"},
        {"Klimaeffizienz_sb", 80, &Model::Klimaeffizienz, 8.0f, "KlimaEffizienz_anz", "8.0"},
    };
    // Resetting geaendert and reading the full-recalculation count before each setValue shows that
    // this one move marks the project changed and triggers a full recalculation.
    for (const auto& f : faelle) {
        s.m().geaendert = 0;
        const int vorher = s.zaehler()->voll;
        s.sb(f.bar)->setValue(f.wert);
        EXPECT_FLOAT_EQ(s.m().*f.feld, f.erwartet) << f.bar << " " << f.wert;
        EXPECT_EQ(s.anz(f.label), QString::fromLatin1(f.text)) << f.bar << " " << f.wert;
        EXPECT_EQ(s.m().geaendert, 1);
        EXPECT_GT(s.zaehler()->voll, vorher) << f.bar;
        // After every row the set-point stays below the overheating limit.
        EXPECT_LT(s.m().Ti, s.m().T_ueber);
    }
    s.sb("intg_sb")->setValue(800);
    EXPECT_EQ(s.anz("intg_anz2"), QStringLiteral("45.7"));  // 400 * 1000 / 8760 = 45.66
    s.sb("intg_sb")->setValue(0);
    EXPECT_EQ(s.anz("intg_anz2"), QStringLiteral("0.0"));
}

// Uses ziehen, which gives the bar the focus before changing it, so the change counts as a user's
// move. A move past the other temperature sets the moved bar back to one step short of it.
TEST(Gebaeude, TemperatureCouplingPushesTheMovedBarBack) {
    Sicht s("ge_kopplung");
    // Set-point up to the limit 27.0: stops at 26.9.
    FensterLauf::ziehen(s.sb("Troom_sb"), 280);
    // 280 would pass the limit 270, so the bar lands on 269.
    EXPECT_EQ(s.sb("Troom_sb")->value(), 269);
    EXPECT_FLOAT_EQ(s.m().Ti, 26.9f);
    EXPECT_EQ(s.anz("troom_anz"), QStringLiteral("26.9"));
    EXPECT_EQ(s.sb("Tueber_sb")->value(), 270);  // the other bar stays
    // Limit down to the set-point 20.0: stops at 20.1.
    s.sb("Troom_sb")->setValue(200);
    // Dragging the limit to 150, below the set-point 200, puts it back at 201. The set-point
    // itself stays at 20.0.
    FensterLauf::ziehen(s.sb("Tueber_sb"), 150);
    EXPECT_EQ(s.sb("Tueber_sb")->value(), 201);
    EXPECT_FLOAT_EQ(s.m().T_ueber, 20.1f);
    EXPECT_EQ(s.anz("Tueber_anz"), QStringLiteral("20.1"));
    EXPECT_FLOAT_EQ(s.m().Ti, 20.0f);
    // Worked examples of the other bars.
    s.sb("WRG_Sb")->setValue(35);
    // The bar counts in percent: 35 is stored as 0.35 and shown as "35".
    EXPECT_FLOAT_EQ(s.m().eta_WRG, 0.35f);
    EXPECT_EQ(s.anz("WRG_anz"), QStringLiteral("35"));
}

// Ticking a wall's box stores 0 in that wall's aw field. In the window dialog, the matching share
// bar is then disabled, its label text takes the background colour, and the wall's window area
// shows "0.0 ".
TEST(Gebaeude, NeighbourBoxesDisableTheWindowShareBars) {
    Sicht s("ge_nachbar");
    E_Fenster* f = s.fenster();
    const struct {
        const char *box, *bar, *label, *flaeche;
        int16_t Model::*aw;
    } waende[] = {{"awn_cb", "fn_sb", "fn_anz", "f_nf_anz", &Model::aw_n},
                  {"aws_cb", "fs_sb", "fs_anz", "f_sf_anz", &Model::aw_s},
                  {"aww_cb", "fw_sb", "fw_anz", "f_wf_anz", &Model::aw_w},
                  {"awo_cb", "fo_sb", "fo_anz", "f_of_anz", &Model::aw_o}};
    for (const auto& w : waende) {
        s.m().geaendert = 0;
        s.box(w.box)->click();
        EXPECT_EQ(s.m().*w.aw, 0) << w.box;
        EXPECT_EQ(s.m().geaendert, 1);
        EXPECT_FALSE(s.c<ScrollBar>(f, QString::fromLatin1(w.bar))->isEnabled()) << w.bar;
        Label* l = s.c<Label>(f, QString::fromLatin1(w.label));
        EXPECT_EQ(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window)) << w.label;
        EXPECT_EQ(s.text(f, QString::fromLatin1(w.flaeche)), QStringLiteral("0.0 ")) << w.flaeche;
    }
    // Only the area drops to zero. The south share itself stays 40.
    EXPECT_EQ(s.m().fs, 40);  // the share keeps its value
    // With all four walls ticked, the total window area is zero as well.
    EXPECT_EQ(s.text(f, QStringLiteral("f_gf_anz")), QStringLiteral("0.0 "));
    // Unticking restores aw_s to 1, enables the bar again, gives the label the normal text colour,
    // and shows an area of 20.8 for the kept share of 40.
    s.box("aws_cb")->click();
    EXPECT_EQ(s.m().aw_s, 1);
    EXPECT_TRUE(s.c<ScrollBar>(f, QStringLiteral("fs_sb"))->isEnabled());
    EXPECT_EQ(s.c<Label>(f, QStringLiteral("fs_anz"))->palette().color(QPalette::WindowText), vbColor(kButtonText));
    EXPECT_EQ(s.text(f, QStringLiteral("f_sf_anz")), QStringLiteral("20.8 "));
    // The transfer sets the boxes from the model and the share controls follow.
    s.m().aw_n = 1;
    s.m().aw_s = 0;
    // The transfer sets each box to the inverse of its aw field: aw_n 1 clears awn_cb and aw_s 0
    // ticks aws_cb. The share bars follow the boxes.
    s.app->Eingaben_anzeigen();
    EXPECT_EQ(s.box("awn_cb")->value(), 0);
    EXPECT_EQ(s.box("aws_cb")->value(), 1);
    EXPECT_TRUE(s.c<ScrollBar>(f, QStringLiteral("fn_sb"))->isEnabled());
    EXPECT_FALSE(s.c<ScrollBar>(f, QStringLiteral("fs_sb"))->isEnabled());
}

// The wall types drive the model's mirror and the heat capacity with its weight picture.
TEST(Gebaeude, WallTypesSetTheHeatCapacityAndTheWeightPicture) {
    // Computes the expected display on a copy of the model, so the check itself leaves the
    // window's model untouched.
    Sicht s("ge_waende");
    auto erwartet = [&] {
        Model kopie = s.m();
        CapacityDisplay d;
        Waermekapazitaet(kopie, &d);
        return d;
    };
    auto pruefen = [&](const char* fall) {
        const CapacityDisplay d = erwartet();
        EXPECT_EQ(s.anz("Cwirk_anz").toStdString(), d.Cwirk_anz) << fall;
        EXPECT_EQ(s.anz("cges_anz").toStdString(), d.cges_anz) << fall;
        QWidget* g1 = s.c<QWidget>(s.w, QStringLiteral("Gewicht1"));
        QWidget* g2 = s.c<QWidget>(s.w, QStringLiteral("Gewicht2"));
        // The shapes are checked against whole-twip heights. The upper shape starts 10 twips below
        // the top of the lower one, so the two overlap by 10.
        const int h1 = static_cast<int>(std::lround(d.gewicht1Height));
        const int h2 = static_cast<int>(std::lround(d.gewicht2Height));
        EXPECT_EQ(g1->y(), tw(1500 - h1)) << fall;
        EXPECT_EQ(g1->height(), tw(h1)) << fall;
        EXPECT_EQ(g2->y(), tw(1500 - h1 - h2 + 10)) << fall;
        EXPECT_EQ(g2->height(), tw(h2)) << fall;
        // The body stands on the line 1500 of the frame.
        EXPECT_NEAR(g1->y() + g1->height(), tw(1500), 1) << fall;
    };
    pruefen("medium");
    // Keeps the text for the medium types to show later that heavy walls give a different
    // capacity.
    const QString mittel = s.anz("Cwirk_anz");
    s.m().geaendert = 0;
    // Picking an entry writes its index into the model and marks the project changed.
    s.liste("Aussenwandart")->setListIndex(0);
    EXPECT_EQ(s.m().Aussenwandart, 0);
    EXPECT_EQ(s.m().geaendert, 1);
    s.liste("Innenwandart")->setListIndex(0);
    EXPECT_EQ(s.m().Innenwandart, 0);
    pruefen("heavy");
    EXPECT_NE(s.anz("Cwirk_anz"), mittel);
    s.liste("Aussenwandart")->setListIndex(2);
    s.liste("Innenwandart")->setListIndex(2);
    pruefen("light");
    // New project: both lists back to medium; a loaded project's types are shown.
    s.app->Standardwerte();
    // Standardwerte puts both lists back on index 1.
    EXPECT_EQ(s.liste("Aussenwandart")->listIndex(), 1);
    EXPECT_EQ(s.liste("Innenwandart")->listIndex(), 1);
    // The model is set directly and then transferred. Showing the types must not write them back
    // or mark the project changed.
    s.m().Innenwandart = 2;
    s.m().Aussenwandart = 0;
    s.app->Eingaben_anzeigen();
    EXPECT_EQ(s.liste("Aussenwandart")->listIndex(), 0);
    EXPECT_EQ(s.liste("Innenwandart")->listIndex(), 2);
    EXPECT_EQ(s.m().Innenwandart, 2);
    EXPECT_EQ(s.m().geaendert, 0);
}

// The weight's shapes are placed from the whole-twip heights they hold, not from the
// unrounded heights: 1500 - 437 - 195 + 10 = 878 twips (pixel 59), where the unrounded
// sum 877.4 would give pixel 58.
TEST(Gebaeude, WeightShapesArePlacedFromTheirWholeTwipHeights) {
    // Passes a hand-made display with fractional heights straight to showCapacity. The upper shape
    // lands at 1500 - 437 = 1063 twips.
    Sicht s("ge_gewicht");
    CapacityDisplay d;
    d.gewicht1Height = 437.3;
    d.gewicht2Height = 195.3;
    d.gewicht1Top = 1500 - d.gewicht1Height;
    d.gewicht2Top = 1500 - d.gewicht1Height - d.gewicht2Height + 10;
    s.w->showCapacity(d);
    EXPECT_EQ(s.c<QWidget>(s.w, QStringLiteral("Gewicht1"))->y(), tw(1063));
    EXPECT_EQ(s.c<QWidget>(s.w, QStringLiteral("Gewicht2"))->y(), tw(878));
    EXPECT_EQ(tw(878), 59);
}

TEST(Gebaeude, TransferWritesBarsAndLabels) {
    Sicht s("ge_transfer");
    Model& m = s.m();
    m.qi = 12.75f;
    m.Ti = 18.5f;
    m.T_ueber = 30;
    m.n_inf = 1.25f;
    m.eta_WRG = 0.8f;
    m.Klimaeffizienz = 3.0f;
    s.app->Eingaben_anzeigen();
    // 25.5: the half goes to the even neighbour; the bar's handler stores it at its resolution.
    EXPECT_EQ(s.sb("intg_sb")->value(), 26);
    EXPECT_FLOAT_EQ(m.qi, 13.0f);
    EXPECT_EQ(s.anz("intg_anz"), QStringLiteral("13.0"));
    EXPECT_EQ(s.sb("Troom_sb")->value(), 185);
    EXPECT_EQ(s.sb("Tueber_sb")->value(), 300);
    EXPECT_EQ(s.anz("Tueber_anz"), QStringLiteral("30.0"));
    EXPECT_EQ(s.anz("infiltration_anz"), QStringLiteral("1.25"));
    EXPECT_EQ(s.anz("WRG_anz"), QStringLiteral("80"));
    EXPECT_EQ(s.anz("KlimaEffizienz_anz"), QStringLiteral("3.0"));
    // Although the handler changed qi, the transfer leaves geaendert at 0.
    EXPECT_EQ(m.geaendert, 0);
}

// Runs in English. Applying the English texts to the window gives an empty result, and every
// listed control's caption must match its English text.
TEST(Gebaeude, EnglishCaptionsAndListEntries) {
    Sicht s("ge_englisch", "e");
    EXPECT_TRUE(s.app->englischeTexte().apply(s.w, s.m()).isEmpty());
    const struct {
        const char *control, *text;
    } tabelle[] = {{"Frame3", "indoor set temperature"},
                   {"Frame4", "ventilation"},
                   {"Label1", "mechanical ventilation"},
                   {"Label5", "natural ventilation"},
                   {"Label4", "heat recovery"},
                   {"Frame2", "internal gains"},
                   {"Frame7", "overheating"},
                   {"Label19", "overheating starts at an indoor temperature larger than ..."},
                   {"Frame5", "construction types of interior walls"},
                   {"Frame6", "construction types of exterior walls"},
                   {"Frame1", "wall against heated area"},
                   {"aww_cb", "W"},
                   {"awo_cb", "E"},
                   {"awn_cb", "N"},
                   {"Traegheit", "heat storage"},
                   {"Frame8", "effective"},
                   {"Label7", "heat capacity"},
                   {"Frame9", "efficiency factor of air conditioning"},
                   {"Label9", "cool"},
                   {"Label10", "electr."}};
    for (const auto& t : tabelle)
        EXPECT_EQ(caption(findControl(s.w, QString::fromLatin1(t.control))), QString::fromUtf8(t.text)) << t.control;
    // Both wall-type lists show the English entries in the same order: heavy, medium, light.
    for (const char* l : {"Aussenwandart", "Innenwandart"}) {
        EXPECT_EQ(s.liste(l)->list(0), QStringLiteral("heavy construction"));
        EXPECT_EQ(s.liste(l)->list(1), QStringLiteral("medium construction"));
        EXPECT_EQ(s.liste(l)->list(2), QStringLiteral("light construction"));
    }
}

// Saves one picture per language. Each run has its own folder, and the west box is ticked first so
// the picture shows a ticked neighbour wall.
TEST(Bildschirmfotos, Gebaeude) {
    for (const char* sp : {"d", "e"}) {
        Sicht s(std::string("ge_foto_") + sp, sp);
        s.box("aww_cb")->click();
        FensterLauf::foto(s.w, QStringLiteral("E_Gebaeude_") + QString::fromLatin1(sp));
    }
}
