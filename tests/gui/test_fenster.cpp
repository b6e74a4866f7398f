// The windows window, driven through its real controls in a started program.
#include <QGroupBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QApplication>

#include "core/numbers.h"
#include "platform/units.h"
#include "test_fenster_lauf.h"

using namespace kelo;
using kelo::test::FensterLauf;

namespace {

// Facade letters in index order 0 to 3. The English captions test shows Command_HR(0) to (3) read
// north, south, east and west, so index 1 is south in every loop below.
const char kBuchstabe[4] = {'n', 's', 'o', 'w'};

// Builds a control name from a prefix, the facade letter and a suffix. For example, n("kfg", 1,
// "_sb") gives "kfgs_sb" and n("fenster", 3, "_typ") gives "fensterw_typ".
QString n(const char* praefix, int f, const char* suffix) {
    return QString::fromLatin1(praefix) + QLatin1Char(kBuchstabe[f]) + QString::fromLatin1(suffix);
}

// Pointers to one facade's model members, so one test body can read any facade's field as
// s.m().*kF[f].Uw. The share f and the type typ are int16_t members; all the others are float.
struct Fassade {
    float Model::*g, Model::*Ug, Model::*Uf, Model::*Uw, Model::*ra, Model::*versch;
    int16_t Model::*f, Model::*typ;
    float Model::*Af;
};
// One row per facade, in the order of kBuchstabe. A row out of that order would check one facade's
// controls against another facade's model fields.
const Fassade kF[4] = {
    {&Model::g_n, &Model::Ug_n, &Model::Uf_n, &Model::Uw_n, &Model::ra_n, &Model::versch_n, &Model::fn, &Model::typ_n,
     &Model::Af_n},
    {&Model::g_s, &Model::Ug_s, &Model::Uf_s, &Model::Uw_s, &Model::ra_s, &Model::versch_s, &Model::fs, &Model::typ_s,
     &Model::Af_s},
    {&Model::g_o, &Model::Ug_o, &Model::Uf_o, &Model::Uw_o, &Model::ra_o, &Model::versch_o, &Model::fo, &Model::typ_o,
     &Model::Af_o},
    {&Model::g_w, &Model::Ug_w, &Model::Uf_w, &Model::Uw_w, &Model::ra_w, &Model::versch_w, &Model::fw, &Model::typ_w,
     &Model::Af_w},
};

// Runs the program under the given run name and language, shows the windows window through
// zeigen("Fenster") and keeps its pointer in w. The helpers below find a facade's controls by the
// names that n() builds.
struct Sicht : FensterLauf {
    E_Fenster* w;
    explicit Sicht(const std::string& name, const char* sprache = "d") : FensterLauf(sprache, name) {
        zeigen("Fenster");
        w = fenster();
    }
    // sb() returns the bar "<p><letter>_sb" and anz() returns the text of its label
    // "<p><letter>_anz". Bars hold hundredths, so 140 shows as "1.40".
    ScrollBar* sb(const char* p, int f) { return c<ScrollBar>(w, n(p, f, "_sb")); }
    QString anz(const char* p, int f) { return text(w, n(p, f, "_anz")); }
    // The glazing-type list of facade f. Entries 0 to 6 are table glazings and entry 7 is "others"
    // ("Sonstiges").
    ListBox* liste(int f) { return c<ListBox>(w, n("fenster", f, "_typ")); }
    // Selects the individual-per-facade mode. Tests that touch north, east or west call this
    // first, because in the default same-windows mode only the south panel is shown.
    void individuell() { c<OptionButton>(w, QStringLiteral("Option1(1)"))->click(); }
};

}  // namespace

TEST(Fenster, StartsShownWithTheDefaultsOfANewProject) {
    Sicht s("fe_start");
    EXPECT_TRUE(s.w->Visible());
    EXPECT_EQ(s.w->geometry(), QRect(0, tw(375), tw(5280), tw(7530)));
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("KELOmira - Fenster"));
    for (int f = 0; f < 4; ++f) {
        // Entry 3 is the default on every facade. The glazing table below gives it Ug 140, g 58
        // and Uf 150, which are the bar values checked next.
        EXPECT_EQ(s.liste(f)->listIndex(), 3);
        EXPECT_EQ(s.liste(f)->listCount(), 8);
        EXPECT_EQ(s.sb("kfg", f)->value(), 140);
        EXPECT_EQ(s.sb("kfr", f)->value(), 150);
        EXPECT_EQ(s.sb("gf", f)->value(), 58);
        EXPECT_EQ(s.sb("ra", f)->value(), 20);
        EXPECT_EQ(s.sb("versch", f)->value(), 20);
        EXPECT_EQ(s.anz("ra", f), QStringLiteral("20"));
        EXPECT_EQ(s.anz("versch", f), QStringLiteral("20"));
        EXPECT_EQ(s.anz("gf", f), QStringLiteral("0.58"));
        // With the default frame fraction of 20 %, Uw = 0.8·1.40 + 0.2·1.50 = 1.12 + 0.30 = 1.42.
        EXPECT_FLOAT_EQ(s.m().*kF[f].Uw, 1.42f);
    }
    // The shares differ per facade even in same-windows mode: 40 % south and 5 % north.
    EXPECT_EQ(s.sb("f", 1)->value(), 40);
    EXPECT_EQ(s.anz("f", 1), QStringLiteral("40"));
    EXPECT_EQ(s.anz("f", 0), QStringLiteral("5"));
    // Starting the program leaves both model flags at 0; later tests expect them back at 0 after
    // every action.
    EXPECT_EQ(s.m().geaendert, 0);
    EXPECT_EQ(s.m().laden, 0);
    // Same-windows mode: only the south panel, no facade buttons.
    EXPECT_TRUE(s.c<OptionButton>(s.w, QStringLiteral("Option1(0)"))->value());
    for (const char* p : {"Frame_Nord", "Frame_Ost", "Frame_West"}) EXPECT_FALSE(s.c<QGroupBox>(s.w, QString::fromLatin1(p))->isVisible());
    EXPECT_TRUE(s.c<QGroupBox>(s.w, QStringLiteral("Frame_Sued"))->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.c<QPushButton>(s.w, QStringLiteral("Command_HR(%1)").arg(i))->isVisible());
    // The computed labels of the default house (10 m x 5.2 m facades).
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_sf_anz")), QStringLiteral("20.8 "));
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_nf_anz")), QStringLiteral("2.6 "));
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_gf_anz")), QStringLiteral("28.6 "));
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_vf_anz")), QStringLiteral("22.9 "));
    EXPECT_EQ(s.text(s.w, QStringLiteral("kf_anz")), QStringLiteral("1.42 "));
    EXPECT_EQ(s.text(s.w, QStringLiteral("gfm_anz")), QStringLiteral("0.58 "));
}

// Every bar at both ends of its range stores the specified model value, shows it and starts
// the recalculation whose labels follow.
TEST(Fenster, EveryBarAtBothEndsStoresItsValueAndRecalculates) {
    Sicht s("fe_enden");
    s.individuell();
    // One bar move per case: the raw bar value, the Fassade member it writes, the model value
    // expected and the label text. Percent bars ra and versch show 1.0 as "100", while U and g
    // bars show two decimals.
    struct Fall {
        const char* p;
        int wert;
        float Model::*Fassade::*feld;
        float erwartet;
        const char* label;
    };
    const Fall faelle[] = {
        {"gf", 0, &Fassade::g, 0.0f, "0.00"},       {"gf", 100, &Fassade::g, 1.0f, "1.00"},
        {"kfg", 0, &Fassade::Ug, 0.0f, "0.00"},     {"kfg", 600, &Fassade::Ug, 6.0f, "6.00"},
        {"kfr", 0, &Fassade::Uf, 0.0f, "0.00"},     {"kfr", 600, &Fassade::Uf, 6.0f, "6.00"},
        {"ra", 0, &Fassade::ra, 0.0f, "0"},         {"ra", 100, &Fassade::ra, 1.0f, "100"},
        {"versch", 0, &Fassade::versch, 0.0f, "0"}, {"versch", 100, &Fassade::versch, 1.0f, "100"},
    };
    // The cases run per facade. The ra case at 100 runs after kfr at 600, so every facade ends
    // with its frame U as its window U.
    for (int f = 0; f < 4; ++f) {
        // After switching to individual mode the south panel is shown and its button is disabled
        // (see the mode-switch test), so only the other three buttons are clicked.
        if (f != 1) s.c<QPushButton>(s.w, QStringLiteral("Command_HR(%1)").arg(f))->click();
        for (const Fall& fall : faelle) {
            // geaendert is cleared before each move, so the check after it proves that this very
            // move set the flag and ran exactly one full recalculation.
            const int vorher = s.zaehler()->voll;
            s.m().geaendert = 0;
            s.sb(fall.p, f)->setValue(fall.wert);
            EXPECT_FLOAT_EQ(s.m().*(kF[f].*fall.feld), fall.erwartet) << fall.p << f;
            EXPECT_EQ(s.anz(fall.p, f), QString::fromLatin1(fall.label)) << fall.p << f;
            EXPECT_EQ(s.m().geaendert, 1);
            EXPECT_EQ(s.zaehler()->voll, vorher + 1) << fall.p << f;
        }
        // With the frame fraction at 100 % the window U is the frame U (6.00), its mean label too.
        EXPECT_FLOAT_EQ(s.m().*kF[f].Uw, 6.0f);
    }
    // All four facades now have frame U 6.00 and a 100 % frame fraction, so the mean over all
    // windows is 6.00 too.
    EXPECT_EQ(s.text(s.w, QStringLiteral("kf_anz")), QStringLiteral("6.00 "));
    // Frames cover every window: no glass, no mean g-value.
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_vf_anz")), QStringLiteral("0.0 "));
    // With no glazing area left, no mean g-value can be formed and its label stays empty.
    EXPECT_EQ(s.text(s.w, QStringLiteral("gfm_anz")), QString());
    // The window shares, in both modes per facade, with the area labels of the recalculation.
    const char* flaeche[4] = {"f_nf_anz", "f_sf_anz", "f_of_anz", "f_wf_anz"};
    // Each facade goes to share 0 and then 100; 100 % of its 52 m² reads "52.0 ". Every facade
    // ends at 100, so the total becomes 4·52 = 208.0.
    for (int f = 0; f < 4; ++f) {
        for (auto [wert, text] : {std::pair{0, "0.0 "}, std::pair{100, "52.0 "}}) {
            s.sb("f", f)->setValue(wert);
            EXPECT_EQ(s.m().*kF[f].f, wert);
            EXPECT_EQ(s.anz("f", f), QString::number(wert));
            EXPECT_EQ(s.text(s.w, QString::fromLatin1(flaeche[f])), QString::fromLatin1(text)) << f;
        }
    }
    EXPECT_EQ(s.text(s.w, QStringLiteral("f_gf_anz")), QStringLiteral("208.0 "));
}

TEST(Fenster, GlazingTypeFillsTheThreeBarsAndTheWindowU) {
    Sicht s("fe_typ");
    s.individuell();
    ListBox* l = s.liste(1);
    // The list starts at entry 0 so that choosing entry 3 is a real change that fills all three
    // bars.
    l->setListIndex(0);
    const int vorher = s.zaehler()->voll;
    l->setListIndex(3);
    EXPECT_EQ(s.zaehler()->voll, vorher + 1);  // one full recalculation for the whole choice
    EXPECT_EQ(s.sb("kfg", 1)->value(), 140);
    EXPECT_EQ(s.sb("kfr", 1)->value(), 150);
    EXPECT_EQ(s.sb("gf", 1)->value(), 58);
    EXPECT_EQ(s.anz("kfg", 1), QStringLiteral("1.40"));
    EXPECT_EQ(s.anz("kfr", 1), QStringLiteral("1.50"));
    EXPECT_EQ(s.anz("gf", 1), QStringLiteral("0.58"));
    EXPECT_FLOAT_EQ(s.m().Uw_s, 1.42f);
    EXPECT_EQ(l->listIndex(), 3);
    EXPECT_EQ(s.m().typ_s, 3);
    // The glazing choice sets laden only while it runs; afterwards the flag is back at 0.
    EXPECT_EQ(s.m().laden, 0);
    // From entry 6 to entry 5 only the glazing-U bar moves.
    l->setListIndex(6);
    int kfg = 0, kfr = 0, gf = 0;
    QObject::connect(s.sb("kfg", 1), &ScrollBar::Change, [&] { ++kfg; });
    QObject::connect(s.sb("kfr", 1), &ScrollBar::Change, [&] { ++kfr; });
    QObject::connect(s.sb("gf", 1), &ScrollBar::Change, [&] { ++gf; });
    l->setListIndex(5);
    EXPECT_EQ(kfg, 1);
    EXPECT_EQ(kfr, 0);
    EXPECT_EQ(gf, 0);
    EXPECT_EQ(s.sb("kfg", 1)->value(), 70);
    // Every table entry, on another facade in the individual mode.
    const struct {
        int ug, g, uf;
    } tabelle[7] = {{580, 92, 350}, {300, 80, 280}, {190, 70, 200}, {140, 58, 150},
                    {100, 52, 150}, {70, 51, 70},   {50, 51, 70}};
    for (int i = 0; i < 7; ++i) {
        s.liste(2)->setListIndex(i);
        EXPECT_EQ(s.sb("kfg", 2)->value(), tabelle[i].ug) << i;
        EXPECT_EQ(s.sb("gf", 2)->value(), tabelle[i].g) << i;
        EXPECT_EQ(s.sb("kfr", 2)->value(), tabelle[i].uf) << i;
        // Uw = 0.8·Ug + 0.2·Uf at the default 20 % frame. For entry 0 this is 0.8·5.80 + 0.2·3.50
        // = 4.64 + 0.70 = 5.34.
        EXPECT_FLOAT_EQ(s.m().Uw_o, sng(0.8 * (tabelle[i].ug / 100.0) + (tabelle[i].uf / 100.0) * 0.2)) << i;
        EXPECT_EQ(s.m().typ_o, i);
    }
    // Facade 2 (east) was changed, so south keeps entry 5 from the earlier choice.
    EXPECT_EQ(s.m().typ_s, 5);  // the other facades stay
}

TEST(Fenster, MovingAValueBarByHandSwitchesToOthers) {
    Sicht s("fe_sonst");
    s.individuell();
    s.c<QPushButton>(s.w, QStringLiteral("Command_HR(0)"))->click();
    // A user's move of the north g-value bar to 60 switches the list to entry 7. Ug and Uf keep
    // the values of entry 3 (1.40 and 1.50).
    FensterLauf::ziehen(s.sb("gf", 0), 60);
    EXPECT_FLOAT_EQ(s.m().g_n, 0.6f);
    EXPECT_EQ(s.anz("gf", 0), QStringLiteral("0.60"));
    EXPECT_EQ(s.liste(0)->listIndex(), 7);
    EXPECT_EQ(s.m().typ_n, 7);
    EXPECT_FLOAT_EQ(s.m().Ug_n, 1.4f);
    EXPECT_FLOAT_EQ(s.m().Uf_n, 1.5f);
    EXPECT_EQ(s.liste(1)->listIndex(), 3);  // individual mode: the south facade stays
    // Choosing "Sonstiges" again moves no bar.
    s.liste(0)->setListIndex(3);
    s.liste(0)->setFocus();
    s.liste(0)->setListIndex(7);
    EXPECT_EQ(s.sb("gf", 0)->value(), 58);
    EXPECT_EQ(s.sb("kfg", 0)->value(), 140);
    // The frame fraction and the shading never switch the list.
    s.liste(0)->setListIndex(2);
    FensterLauf::ziehen(s.sb("ra", 0), 0);
    EXPECT_FLOAT_EQ(s.m().Uw_n, 1.9f);  // no frame: the glazing U
    FensterLauf::ziehen(s.sb("versch", 0), 50);
    EXPECT_EQ(s.liste(0)->listIndex(), 2);
}

// The mouse wheel is a user's move too: the bar takes the focus and its list switches.
TEST(Fenster, WheelOnAValueBarSwitchesToOthers) {
    Sicht s("fe_rad");
    s.individuell();
    s.c<QPushButton>(s.w, QStringLiteral("Command_HR(0)"))->click();
    ScrollBar* sb = s.sb("gf", 0);
    // The list holds the focus before the wheel event, so the switch to entry 7 comes from the
    // wheel on the bar alone.
    s.liste(0)->setFocus();
    const QPointF mitte(sb->width() / 2.0, sb->height() / 2.0);
    // A delta of -120 is one notch of the wheel downwards.
    QWheelEvent rad(mitte, sb->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(sb, &rad);
    // The test stops here unless the bar actually left the default 58; otherwise the following
    // checks would prove nothing.
    ASSERT_NE(sb->value(), 58);
    EXPECT_FLOAT_EQ(s.m().g_n, sb->value() / 100.0f);
    EXPECT_EQ(s.liste(0)->listIndex(), 7);
    EXPECT_EQ(s.m().typ_n, 7);
    EXPECT_FLOAT_EQ(s.m().Ug_n, 1.4f);
}

TEST(Fenster, SameWindowsModeCopiesSouthToTheOtherFacades) {
    Sicht s("fe_gleich");
    // In same-windows mode, one move of the south shading bar writes all four facades and still
    // recalculates only once.
    const int vorher = s.zaehler()->voll;
    FensterLauf::ziehen(s.sb("versch", 1), 35);
    EXPECT_EQ(s.zaehler()->voll, vorher + 1);
    for (int f = 0; f < 4; ++f) {
        EXPECT_FLOAT_EQ(s.m().*kF[f].versch, 0.35f) << f;
        EXPECT_EQ(s.anz("versch", f), QStringLiteral("35")) << f;
    }
    // Window shares are not copied: north keeps 5 and south keeps 40.
    EXPECT_EQ(s.m().fn, 5);  // shares stay per facade
    EXPECT_EQ(s.m().fs, 40);
    s.liste(1)->setFocus();
    s.liste(1)->setListIndex(1);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(s.liste(f)->listIndex(), 1) << f;
        EXPECT_FLOAT_EQ(s.m().*kF[f].Ug, 3.0f);
        EXPECT_FLOAT_EQ(s.m().*kF[f].g, 0.8f);
        EXPECT_FLOAT_EQ(s.m().*kF[f].Uf, 2.8f);
        // Entry 1: 0.8·3.0 + 0.2·2.8 = 2.4 + 0.56 = 2.96.
        EXPECT_FLOAT_EQ(s.m().*kF[f].Uw, sng(0.8 * 3.0 + 2.8 * 0.2));
    }
    // Moving the south glazing-U bar by hand switches all four lists.
    FensterLauf::ziehen(s.sb("kfg", 1), 250);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(s.liste(f)->listIndex(), 7) << f;
        EXPECT_FLOAT_EQ(s.m().*kF[f].Ug, 2.5f) << f;
        EXPECT_EQ(s.anz("kfg", f), QStringLiteral("2.50"));
    }
    EXPECT_EQ(s.m().laden, 0);
}

TEST(Fenster, ModeSwitchCopiesSouthAndBackChangesNothing) {
    Sicht s("fe_modus");
    s.individuell();
    EXPECT_FALSE(s.m().gleicheFenster);
    // All four facade buttons appear; south's is disabled because its panel is the one shown.
    for (int i = 0; i < 4; ++i) {
        auto* k = s.c<QPushButton>(s.w, QStringLiteral("Command_HR(%1)").arg(i));
        EXPECT_TRUE(k->isVisible());
        EXPECT_EQ(k->isEnabled(), i != 1);
    }
    // Individual values: north gets its own.
    s.c<QPushButton>(s.w, QStringLiteral("Command_HR(0)"))->click();
    EXPECT_TRUE(s.c<QGroupBox>(s.w, QStringLiteral("Frame_Nord"))->isVisible());
    EXPECT_FALSE(s.c<QGroupBox>(s.w, QStringLiteral("Frame_Sued"))->isVisible());
    // North is made to differ from south (entry 0, shading 0.70) so that the later copy is
    // visible.
    s.liste(0)->setListIndex(0);
    s.sb("versch", 0)->setValue(70);
    const int vorher = s.zaehler()->voll;
    s.sb("versch", 0)->setValue(71);
    EXPECT_EQ(s.zaehler()->voll, vorher + 1);  // north in the individual mode: recalculates once
    // A north move in individual mode never writes south, which keeps 0.2.
    EXPECT_FLOAT_EQ(s.m().versch_s, 0.2f);
    // South's frame fraction is set to 30 % before the mode switch. The switch then copies south's
    // list, shading and frame onto every facade and marks the project changed.
    s.sb("ra", 1)->setValue(30);
    s.m().geaendert = 0;
    s.c<OptionButton>(s.w, QStringLiteral("Option1(0)"))->click();
    EXPECT_TRUE(s.m().gleicheFenster);
    EXPECT_EQ(s.liste(0)->listIndex(), 3);
    EXPECT_FLOAT_EQ(s.m().versch_n, 0.2f);
    for (int f = 0; f < 4; ++f) EXPECT_FLOAT_EQ(s.m().*kF[f].ra, 0.3f);
    EXPECT_EQ(s.m().geaendert, 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.c<QPushButton>(s.w, QStringLiteral("Command_HR(%1)").arg(i))->isVisible());
    EXPECT_TRUE(s.c<QGroupBox>(s.w, QStringLiteral("Frame_Sued"))->isVisible());
    // Back to individual: no value changes, nor the changed flag.
    s.m().geaendert = 0;
    const Model vorherModell = s.m();
    s.individuell();
    EXPECT_EQ(s.m().geaendert, 0);
    for (int f = 0; f < 4; ++f) EXPECT_FLOAT_EQ(s.m().*kF[f].ra, vorherModell.*kF[f].ra);
    EXPECT_TRUE(s.c<QGroupBox>(s.w, QStringLiteral("Frame_Sued"))->isVisible());
    // A facade button index outside 0..3 leaves every panel hidden.
    s.w->Command_HR_Click(4);
    for (const char* p : {"Frame_Nord", "Frame_Sued", "Frame_Ost", "Frame_West"})
        EXPECT_FALSE(s.c<QGroupBox>(s.w, QString::fromLatin1(p))->isVisible());
}

// The busy flag survives a glazing choice inside an outer writer, and a choice made by code
// never switches a list to "Sonstiges", even while a bar holds the focus.
TEST(Fenster, BusyFlagIsNestingSafeAndCodeNeverSwitchesToOthers) {
    Sicht s("fe_laden");
    {
        // While an outer Laden guard is alive, a glazing choice leaves laden at -1 instead of
        // clearing it. The end of the block brings it back to 0.
        Laden aussen(s.m());
        s.liste(1)->setListIndex(2);
        EXPECT_EQ(s.m().laden, -1);
    }
    EXPECT_EQ(s.m().laden, 0);
    // Hidden window: the flag is left as it is, also when unset.
    s.zeigen("Gebaeude");
    EXPECT_FALSE(s.w->Visible());
    s.liste(1)->setListIndex(4);
    EXPECT_EQ(s.m().laden, 0);
    EXPECT_EQ(s.liste(1)->listIndex(), 4);
    s.zeigen("Fenster");
    // A transfer while the south glazing-U bar holds the focus.
    FensterLauf::ziehen(s.sb("kfg", 1), 250);
    ASSERT_EQ(s.liste(1)->listIndex(), 7);
    // Type 1 moves the focused bar itself to 300, which then equals the focused control's value.
    s.m().typ_n = s.m().typ_s = s.m().typ_o = s.m().typ_w = 1;
    s.app->Eingaben_anzeigen();
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(s.liste(f)->listIndex(), 1) << f;
        EXPECT_EQ(s.m().*kF[f].typ, 1) << f;
        EXPECT_FLOAT_EQ(s.m().*kF[f].Ug, 3.0f);
    }
    EXPECT_EQ(s.m().geaendert, 0);
}

// The transfer shows every value of the model and keeps the window U in step with it, also
// when a list keeps its type.
TEST(Fenster, TransferShowsTheModelAndKeepsTheWindowUInStep) {
    Sicht s("fe_transfer");
    Model& m = s.m();
    // A frame fraction of 0.5 weighs glazing and frame equally. South gives 0.5·1.4 + 0.5·1.5 =
    // 1.45 and west gives 0.5·2.2 + 0.5·1.1 = 1.65.
    m.ra_s = m.ra_n = m.ra_o = m.ra_w = 0.5f;
    m.versch_o = 0.65f;
    m.fw = 17;
    m.typ_w = 7;
    m.Ug_w = 2.2f;
    m.Uf_w = 1.1f;
    m.g_w = 0.33f;
    // The transfer reads the mode from the model too, so the individual option must come up
    // selected.
    m.gleicheFenster = false;
    s.app->Eingaben_anzeigen();
    EXPECT_FALSE(s.c<OptionButton>(s.w, QStringLiteral("Option1(0)"))->value());
    EXPECT_TRUE(s.c<OptionButton>(s.w, QStringLiteral("Option1(1)"))->value());
    EXPECT_FLOAT_EQ(m.Uw_s, sng(0.5 * 1.4 + 1.5 * 0.5));
    EXPECT_EQ(s.anz("ra", 1), QStringLiteral("50"));
    EXPECT_EQ(s.sb("versch", 2)->value(), 65);
    EXPECT_EQ(s.anz("versch", 2), QStringLiteral("65"));
    EXPECT_EQ(s.sb("f", 3)->value(), 17);
    EXPECT_EQ(s.liste(3)->listIndex(), 7);
    EXPECT_EQ(s.sb("kfg", 3)->value(), 220);
    EXPECT_EQ(s.sb("kfr", 3)->value(), 110);
    EXPECT_EQ(s.sb("gf", 3)->value(), 33);
    EXPECT_EQ(s.anz("gf", 3), QStringLiteral("0.33"));
    EXPECT_FLOAT_EQ(m.Uw_w, sng(0.5 * 2.2 + 1.1 * 0.5));
    // In individual mode the transfer copies nothing from south onto the other facades, and
    // nothing from them onto south.
    EXPECT_EQ(m.typ_s, 3);  // individual mode: the south list copied nothing
    EXPECT_EQ(m.geaendert, 0);
    // Back to the same-windows mode from the model.
    m.gleicheFenster = true;
    s.app->Eingaben_anzeigen();
    EXPECT_TRUE(s.c<OptionButton>(s.w, QStringLiteral("Option1(0)"))->value());
}

TEST(Fenster, EnglishCaptionsAndGlazingNames) {
    Sicht s("fe_englisch", "e");
    // The English texts apply to this window with nothing reported back.
    EXPECT_TRUE(s.app->englischeTexte().apply(s.w, s.m()).isEmpty());
    const struct {
        const char *control, *text;
    } tabelle[] = {
        {"Frame10", "window areas"}, {"Label16", "fraction of wall    window area"},
        {"Label64", "north"}, {"Command_HR(0)", "north"}, {"Label58", "south"}, {"Command_HR(1)", "south"},
        {"Label49", "east"}, {"Command_HR(2)", "east"}, {"Label41", "west"}, {"Command_HR(3)", "west"},
        {"Option1(0)", "the same windows at all facades"},
        {"Option1(1)", "window properties individual for every facade"}, {"Frame_Sued", "window type"},
        {"Frame_Nord/Label46", "U-value glazing"}, {"Frame_West/Label62", "U-value glazing"},
        {"Frame_Ost/Label44", "U-value glazing"}, {"Frame_Sued/Label7", "U-value glazing"},
        {"Frame_Nord/Label17", "U-value frame"}, {"Frame_West/Label59", "U-value frame"},
        {"Frame_Ost/Label52", "U-value frame"}, {"Frame_Sued/Label35", "U-value frame"},
        {"Frame_Nord/Label45", "g-value"}, {"Frame_West/Label63", "g-value"},
        {"Frame_Ost/Label47", "g-value"}, {"Frame_Sued/Label14", "g-value"},
        {"Frame_Nord/Label37", "fraction of frame"}, {"Frame_West/Label72", "fraction of frame"},
        {"Frame_Ost/Label56", "fraction of frame"}, {"Frame_Sued/Label30", "fraction of frame"},
        {"Frame_Nord/Label36", "shading"}, {"Frame_West/Label73", "shading"},
        {"Frame_Ost/Label57", "shading"}, {"Frame_Sued/Label31", "shading"},
        {"Frame6", "total area of all windows"}, {"Frame5", "glazing area of all windows"},
        {"Frame7", "mean U-value of all windows"}, {"Frame8", "mean g-value of all windows"},
        // Not in the block: the three other facade frames keep their German captions.
        {"Frame_Nord", "Nord"}, {"Frame_Ost", "Ost"}, {"Frame_West", "West"},
    };
    for (const auto& t : tabelle)
        EXPECT_EQ(caption(findControl(s.w, QString::fromLatin1(t.control))), QString::fromUtf8(t.text)) << t.control;
    // Every facade's list carries the same English glazing names.
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(s.liste(f)->list(0), QStringLiteral("single glazing"));
        EXPECT_EQ(s.liste(f)->list(4), QString::fromUtf8("heat protection double glazing (U = 1.0 W/(m² K))"));
        EXPECT_EQ(s.liste(f)->list(7), QStringLiteral("others"));
    }
    // A second run in German checks the German list entries and caption of the same controls.
    Sicht d("fe_deutsch");
    EXPECT_EQ(d.liste(3)->list(2), QString::fromUtf8("Wärmeschutz-Doppelverglasung (U = 1,9 W/(m² K))"));
    EXPECT_EQ(d.liste(3)->list(7), QStringLiteral("Sonstiges"));
    EXPECT_EQ(caption(findControl(d.w, QStringLiteral("Label16"))), QStringLiteral("   Wandanteil   Fensterfläche"));
}

// F1 on a focused bar opens the help without moving the bar from its default 20.
TEST(Fenster, F1OnAScrollBarOpensTheHelp) {
    Sicht s("fe_hilfe");
    ScrollBar* sb = s.sb("ra", 1);
    sb->setFocus();
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(sb, &ev);
    EXPECT_TRUE(s.app->hilfe());
    EXPECT_EQ(sb->value(), 20);
}

// Pictures in both languages: the default same-windows view, then the individual mode with the
// east panel opened through Command_HR(2).
TEST(Bildschirmfotos, Fenster) {
    for (const char* sp : {"d", "e"}) {
        Sicht s(std::string("fe_foto_") + sp, sp);
        FensterLauf::foto(s.w, QStringLiteral("E_Fenster_") + QString::fromLatin1(sp));
        s.individuell();
        s.c<QPushButton>(s.w, QStringLiteral("Command_HR(2)"))->click();
        FensterLauf::foto(s.w, QStringLiteral("E_Fenster_individuell_") + QString::fromLatin1(sp));
    }
}
