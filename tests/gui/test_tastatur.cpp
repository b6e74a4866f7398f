// Keyboard use of the windows: Tab reaches every scroll bar of the input windows, the arrow
// keys move it by its small step, Page Up / Page Down by its large step, through its Change
// handler with the model value and the recalculation; the rules that read the focus still
// hold. Enter presses the focused push button of every window; dialogs with a default or an
// escape button keep them.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QWheelEvent>
#include <set>

#include "climate/klima.h"
#include "climate/klimaimport.h"
#include "input/daemmung.h"
#include "input/geometrie.h"
#include "platform/units.h"
#include "print/drucken.h"
#include "report/a_report.h"
#include "test_fenster_lauf.h"

using namespace kelo;
using kelo::test::FensterLauf;

namespace {

void taste(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent druck(QEvent::KeyPress, key, mod);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, mod);
    QApplication::sendEvent(w, &los);
}

// A key pressed where the keyboard focus is now.
void tasteAmFokus(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus);
    taste(fokus, key, mod);
}

// Shows a window of its own as the active window and gives `ziel` the focus.
void fokussieren(QWidget* fenster, QWidget* ziel) {
    fenster->show();
    QApplication::setActiveWindow(fenster);
    ziel->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), ziel) << ziel->objectName().toStdString();
}

// Both Enter keys: Return, and Enter of the keypad.
const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers mod;
} kEnter[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// The bars of a window that a user can reach now: shown and enabled.
std::vector<ScrollBar*> sichtbareBalken(QWidget* fenster) {
    std::vector<ScrollBar*> v;
    for (ScrollBar* sb : fenster->findChildren<ScrollBar*>())
        if (sb->isVisibleTo(fenster) && sb->isEnabled()) v.push_back(sb);
    return v;
}

// Presses Tab from `start` until the focus comes back to it; returns the bars of `fenster`
// that held the focus on the way.
std::set<std::string> perTabErreicht(QWidget* fenster, QWidget* start) {
    start->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), start);
    std::set<std::string> erreicht;
    for (int i = 0; i < 400; ++i) {
        QWidget* jetzt = QApplication::focusWidget();
        if (!jetzt) break;
        taste(jetzt, Qt::Key_Tab);
        QWidget* danach = QApplication::focusWidget();
        if (danach == start) break;
        if (auto* sb = qobject_cast<ScrollBar*>(danach); sb && fenster->isAncestorOf(sb))
            erreicht.insert(sb->objectName().toStdString());
    }
    return erreicht;
}

struct Lauf : FensterLauf {
    // The main window is the active window, so that its controls can hold the keyboard focus.
    explicit Lauf(const std::string& name, const char* sprache = "d") : FensterLauf(sprache, name) {
        QWidget* haupt = app->haupt();
        haupt->show();
        QApplication::setActiveWindow(haupt);
    }
    QWidget* zeigenUndHolen(const char* knopf, const char* fenster) {
        zeigen(knopf);
        QWidget* w = app->fenster(QString::fromLatin1(fenster));
        EXPECT_TRUE(w && w->isVisible()) << fenster;
        return w;
    }
};

const struct {
    const char *knopf, *fenster;
} kEingabefenster[] = {{"Geometrie", "E_Geometrie"},
                       {"Daemmung", "E_Daemmung"},
                       {"Fenster", "E_Fenster"},
                       {"Gebaeude", "E_Gebaeude"}};

}  // namespace

// Tab walks through every shown bar of each input window (also the roof-height bar of a
// heated attic and the bars of another facade's panel); each bar also takes the focus by a
// click (the policy a click asks for).
TEST(Tastatur, TabReachesEveryBarOfTheInputWindows) {
    Lauf l("ta_tab");
    auto pruefen = [](QWidget* w, const std::string& was) {
        const std::vector<ScrollBar*> balken = sichtbareBalken(w);
        ASSERT_FALSE(balken.empty()) << was;
        std::set<std::string> erwartet;
        for (ScrollBar* sb : balken) {
            erwartet.insert(sb->objectName().toStdString());
            EXPECT_EQ(sb->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus) << sb->objectName().toStdString();
        }
        std::set<std::string> erreicht = perTabErreicht(w, balken.front());
        erreicht.insert(balken.front()->objectName().toStdString());
        EXPECT_EQ(erreicht, erwartet) << was;
    };
    for (const auto& f : kEingabefenster) pruefen(l.zeigenUndHolen(f.knopf, f.fenster), f.fenster);

    auto* g = static_cast<E_Geometrie*>(l.zeigenUndHolen("Geometrie", "E_Geometrie"));
    g->Check_Dachgeschoss->setValue(1);
    ASSERT_TRUE(g->hd_sb->isVisibleTo(g));
    pruefen(g, "E_Geometrie with a heated attic");

    E_Fenster* f = l.fenster();
    l.zeigen("Fenster");
    l.c<OptionButton>(f, QStringLiteral("Option1(1)"))->click();
    l.c<QPushButton>(f, QStringLiteral("Command_HR(0)"))->click();
    ASSERT_TRUE(l.c<ScrollBar>(f, QStringLiteral("gfn_sb"))->isVisibleTo(f));
    pruefen(f, "E_Fenster, north panel");
}

// Every shown bar of the four windows: Right or Down adds the small step, Left or Up takes it
// away, Page Down adds the large step and Page Up takes it away; each move runs the bar's
// handler (changed flag, full recalculation).
TEST(Tastatur, ArrowAndPageKeysMoveEveryBarByItsSteps) {
    Lauf l("ta_schritte");
    for (const auto& f : kEingabefenster) {
        QWidget* w = l.zeigenUndHolen(f.knopf, f.fenster);
        for (ScrollBar* sb : sichtbareBalken(w)) {
            const std::string name = sb->objectName().toStdString();
            sb->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(sb->hasFocus()) << name;
            // Start inside the range, so that every key can move the bar.
            const int mitte = (sb->minimum() + sb->maximum()) / 2;
            sb->setValue(mitte);
            const int mitteIst = sb->value();  // a coupled bar may be pushed back
            const bool waagrecht = sb->orientation() == Qt::Horizontal;
            const struct {
                int key, schritt;
            } tasten[] = {{waagrecht ? Qt::Key_Right : Qt::Key_Down, sb->singleStep()},
                          {waagrecht ? Qt::Key_Left : Qt::Key_Up, -sb->singleStep()},
                          {Qt::Key_PageDown, sb->pageStep()},
                          {Qt::Key_PageUp, -sb->pageStep()}};
            for (const auto& t : tasten) {
                sb->setValue(mitteIst);
                l.m().geaendert = 0;
                const int voll = l.zaehler()->voll;
                taste(sb, t.key);
                EXPECT_EQ(sb->value(), mitteIst + t.schritt) << name << " key " << t.key;
                EXPECT_EQ(l.m().geaendert, 1) << name;
                EXPECT_GT(l.zaehler()->voll, voll) << name;
            }
        }
    }
}

// The model values of a keyboard move, worked from the bars' rules.
TEST(Tastatur, KeyboardMovesStoreTheScaledModelValues) {
    Lauf l("ta_werte");
    l.zeigen("Geometrie");
    auto* g = l.app->fenster_als<E_Geometrie>(QStringLiteral("E_Geometrie"));
    g->l_sb->setFocus();
    taste(g->l_sb, Qt::Key_Right);  // 10.0 m + 0.1
    EXPECT_FLOAT_EQ(l.m().l, 10.1f);
    taste(g->l_sb, Qt::Key_PageDown);  // + 10 steps of 0.1 m
    EXPECT_FLOAT_EQ(l.m().l, 11.1f);
    EXPECT_EQ(g->l_anz->caption(), QStringLiteral("Länge: 11.1 m"));
    // Vertical bars: Up moves the thumb up and raises the value.
    g->h_sb->setFocus();
    taste(g->h_sb, Qt::Key_Up);  // 5.2 m + 0.1
    EXPECT_FLOAT_EQ(l.m().h, 5.3f);
    g->ag_sb->setFocus();
    taste(g->ag_sb, Qt::Key_Up);  // 2 storeys + 1
    EXPECT_EQ(l.m().ag, 3.0f);
    // The orientation bar runs negative: Left turns the building towards the west.
    g->orient_sb->setFocus();
    taste(g->orient_sb, Qt::Key_Left);
    EXPECT_EQ(l.m().orient, 1);
    EXPECT_EQ(g->orient_anz->caption(), QString::fromUtf8("1°"));
    taste(g->orient_sb, Qt::Key_PageUp);
    EXPECT_EQ(l.m().orient, 6);

    l.zeigen("Daemmung");
    auto* d = l.app->fenster_als<E_Daemmung>(QStringLiteral("E_Daemmung"));
    d->ft_sb->setFocus();
    taste(d->ft_sb, Qt::Key_PageDown);  // no door + ten steps of 0.1 m²
    EXPECT_FLOAT_EQ(l.m().A_tuer, 1.0f);
    EXPECT_EQ(d->ft_anz->caption(), QStringLiteral("1.0"));
    d->kwn_sb->setValue(20);
    d->kwn_sb->setFocus();
    taste(d->kwn_sb, Qt::Key_Left);
    EXPECT_FLOAT_EQ(l.m().U_wand_n, 0.19f);
    EXPECT_EQ(d->kwn_anz->caption(), QStringLiteral("0.19"));

    l.zeigen("Gebaeude");
    auto* b = l.gebaeude();
    auto* klima = l.c<ScrollBar>(b, QStringLiteral("Klimaeffizienz_sb"));
    klima->setFocus();
    taste(klima, Qt::Key_PageDown);  // 2.5 + 10 steps of 0.1
    EXPECT_FLOAT_EQ(l.m().Klimaeffizienz, 3.5f);
    // The set-point bar stops one step below the overheating limit also from the keyboard.
    auto* troom = l.c<ScrollBar>(b, QStringLiteral("Troom_sb"));
    troom->setValue(265);
    troom->setFocus();
    taste(troom, Qt::Key_PageDown);
    EXPECT_FLOAT_EQ(l.m().Ti, 26.9f);
    EXPECT_EQ(troom->value(), 269);
}

// A glazing value moved by the keyboard is a user's move: its list switches to "Sonstiges",
// and in the same-windows mode the copies switch the other lists too. A glazing type chosen
// with the keyboard in the list moves the bars without switching.
TEST(Tastatur, KeyboardMovesKeepTheGlazingListRules) {
    Lauf l("ta_sonst");
    l.zeigen("Fenster");
    E_Fenster* f = l.fenster();
    auto* liste = l.c<ListBox>(f, QStringLiteral("fensters_typ"));
    auto* gfs = l.c<ScrollBar>(f, QStringLiteral("gfs_sb"));
    auto* ras = l.c<ScrollBar>(f, QStringLiteral("ras_sb"));
    ASSERT_EQ(liste->listIndex(), 3);
    // The frame fraction never switches the list.
    ras->setFocus();
    taste(ras, Qt::Key_Right);
    EXPECT_FLOAT_EQ(l.m().ra_s, 0.21f);
    EXPECT_EQ(liste->listIndex(), 3);
    // The g-value does.
    gfs->setFocus();
    taste(gfs, Qt::Key_Right);
    EXPECT_FLOAT_EQ(l.m().g_s, 0.59f);
    EXPECT_EQ(liste->listIndex(), 7);
    EXPECT_EQ(l.m().typ_s, 7);
    EXPECT_EQ(l.m().typ_n, 7);
    EXPECT_FLOAT_EQ(l.m().g_w, 0.59f);
    // Up in the focused list chooses entry 6: the bars follow, the list stays on it.
    liste->setFocus();
    taste(liste, Qt::Key_Up);
    EXPECT_EQ(liste->listIndex(), 6);
    EXPECT_EQ(l.m().typ_s, 6);
    EXPECT_FLOAT_EQ(l.m().g_s, 0.51f);
    EXPECT_EQ(gfs->value(), 51);
    EXPECT_EQ(l.c<ScrollBar>(f, QStringLiteral("kfgs_sb"))->value(), 50);
}

// F1 opens the help whichever bar holds the focus, and moves no bar.
TEST(Tastatur, F1OnAFocusedBarOfEachInputWindowOpensTheHelp) {
    for (const auto& f : kEingabefenster) {
        Lauf l(std::string("ta_f1_") + f.knopf);
        QWidget* w = l.zeigenUndHolen(f.knopf, f.fenster);
        ScrollBar* sb = sichtbareBalken(w).back();
        sb->setFocus();
        const int wert = sb->value();
        ASSERT_FALSE(l.app->hilfe()) << f.fenster;
        taste(sb, Qt::Key_F1);
        EXPECT_TRUE(l.app->hilfe()) << f.fenster;
        EXPECT_EQ(sb->value(), wert) << f.fenster;
    }
}

// The mouse wheel is a user's move on every bar: the bar takes the focus.
TEST(Tastatur, WheelGivesTheFocusToTheBar) {
    Lauf l("ta_rad");
    l.zeigen("Daemmung");
    auto* d = l.app->fenster_als<E_Daemmung>(QStringLiteral("E_Daemmung"));
    d->kk_sb->setValue(50);
    d->kwn_sb->setFocus();
    const QPointF mitte(d->kk_sb->width() / 2.0, d->kk_sb->height() / 2.0);
    QWheelEvent rad(mitte, d->kk_sb->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(d->kk_sb, &rad);
    EXPECT_TRUE(d->kk_sb->hasFocus());
    EXPECT_NE(d->kk_sb->value(), 50);
    EXPECT_FLOAT_EQ(l.m().U_boden, static_cast<float>(d->kk_sb->value() / 100.0));
}

// The world map's bar of the climate window moves the map by the keyboard as well.
TEST(Tastatur, WorldMapBarOfTheClimateWindow) {
    Lauf l("ta_welt");
    l.zeigen("Klima");
    auto* k = l.app->fenster_als<E_Klima>(QStringLiteral("E_Klima"));
    k->Option3->setValue(true);
    ASSERT_TRUE(k->HScroll1->isVisibleTo(k));
    const std::set<std::string> erreicht = perTabErreicht(k, k->Option3);
    EXPECT_EQ(erreicht.count("HScroll1"), 1u);
    k->HScroll1->setValue(10);
    k->HScroll1->setFocus();
    taste(k->HScroll1, Qt::Key_Right);
    EXPECT_EQ(k->HScroll1->value(), 11);
    EXPECT_EQ(k->Picture3->x(), tw(-150 * 11));
    taste(k->HScroll1, Qt::Key_PageUp);
    EXPECT_EQ(k->HScroll1->value(), 7);
}

// Each input window with a bar that the keyboard gave the focus: its thumb carries the focus
// mark.
TEST(Bildschirmfotos, InputWindowsWithAFocusedBar) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("ta_foto_") + sp, sp);
        for (const auto& f : kEingabefenster) {
            QWidget* w = l.zeigenUndHolen(f.knopf, f.fenster);
            ScrollBar* sb = sichtbareBalken(w).front();
            const QImage ohne = sb->grab().toImage();
            // Tab away and back, as a user walks the window with the keyboard.
            sb->setFocus();
            taste(sb, Qt::Key_Tab);
            taste(QApplication::focusWidget(), Qt::Key_Backtab);
            ASSERT_TRUE(sb->hasFocus()) << f.fenster;
            const QImage mit = sb->grab().toImage();
            EXPECT_NE(ohne, mit) << f.fenster << ": the focus shows on the bar";
            FensterLauf::foto(w, QString::fromLatin1(f.fenster) + QStringLiteral("_fokus_") + QString::fromLatin1(sp));
        }
    }
}

// Enter (either key) on the focused button of the print dialog, the report window, the climate
// import and a button bar runs that button, as Space does; held by a control that is no
// button, Enter runs nothing, since none of these windows has a default button.
TEST(Tastatur, EnterPressesTheFocusedButton) {
    for (const auto& k : kEnter) {
        SCOPED_TRACE(k.name);
        Lauf l("ta_enter");
        FakeDialogs& dlg = l.dialogs;
        auto* d = l.app->fenster_als<Drucken>(QStringLiteral("Drucken"));
        auto* r = l.app->fenster_als<A_Report>(QStringLiteral("A_Report"));
        auto* imp = l.app->fenster_als<E_Klimaimport>(QStringLiteral("E_Klimaimport"));
        ASSERT_TRUE(d && r && imp);
        auto anzahl = [&dlg](FakeDialogs::Call::Kind art) {
            return std::count_if(dlg.calls.begin(), dlg.calls.end(), [art](const auto& c) { return c.kind == art; });
        };
        const struct {
            QWidget* fenster;
            const char* knopf;
            std::function<bool()> gelaufen;
        } faelle[] = {
            {d, "Command3", [&] { return anzahl(FakeDialogs::Call::Printer) == 1; }},
            {d, "Command1", [&] { return l.drucker.dokumente == 1 && !d->isVisible(); }},
            {d, "Command2", [&] { return l.drucker.dokumente == 0 && !d->isVisible(); }},
            {r, "Command_Speichern", [&] { return anzahl(FakeDialogs::Call::Save) == 1; }},
            {r, "Command_Schliessen", [&] { return !r->isVisible(); }},
            {imp, "Command1", [&] { return anzahl(FakeDialogs::Call::Open) == 1; }},
            {imp, "Command3", [&] { return !imp->isVisible(); }},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fenster->objectName().toStdString() + "." + f.knopf);
            dlg.calls.clear();
            l.drucker.dokumente = 0;
            auto* b = l.c<QPushButton>(f.fenster, QString::fromLatin1(f.knopf));
            EXPECT_FALSE(b->isDefault());
            fokussieren(f.fenster, b);
            EXPECT_FALSE(f.gelaufen());
            tasteAmFokus(k.key, k.mod);
            EXPECT_TRUE(f.gelaufen());
            f.fenster->hide();
        }

        // A check box of the print dialog holds the focus: Enter neither prints nor closes.
        auto* haken = l.c<CheckBox>(d, QStringLiteral("Druckausgabe(1)"));
        fokussieren(d, haken);
        tasteAmFokus(k.key, k.mod);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(haken->value(), 1);
        EXPECT_EQ(l.drucker.dokumente, 0);
        d->hide();

        // A button of the input bar, in the main window.
        QWidget* haupt = l.app->haupt();
        auto* knopf = l.c<QPushButton>(haupt, QStringLiteral("Fenster"));
        haupt->show();
        QApplication::setActiveWindow(haupt);
        knopf->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), knopf);
        tasteAmFokus(k.key, k.mod);
        QWidget* fenster = l.app->vorhanden(QStringLiteral("E_Fenster"));
        EXPECT_TRUE(fenster && fenster->isVisible());
    }
}

// Enter with a modifier is not a press of the button.
TEST(Tastatur, EnterWithAModifierLeavesTheButton) {
    Lauf l("ta_enter_mod");
    auto* d = l.app->fenster_als<Drucken>(QStringLiteral("Drucken"));
    ASSERT_TRUE(d);
    fokussieren(d, d->Command2);
    for (auto mod : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) tasteAmFokus(Qt::Key_Return, mod);
    EXPECT_TRUE(d->isVisible());
    d->hide();
}

// The message box keeps its default and escape buttons: Enter runs the default button, which
// holds the focus when the box opens, Escape the Cancel button; a button the user moved the
// focus to takes Enter. The file dialog takes Enter in its name box as its Save button and
// Escape as Cancel.
TEST(Tastatur, DialogsKeepTheirDefaultAndEscapeButtons) {
    const struct {
        bool zweiterStandard;
        int key;
        QMessageBox::StandardButton fokus;  // NoButton: the focus as the box opens
        QMessageBox::StandardButton erwartet;
    } faelle[] = {
        {false, Qt::Key_Return, QMessageBox::NoButton, QMessageBox::Yes},
        {true, Qt::Key_Return, QMessageBox::NoButton, QMessageBox::No},
        {true, Qt::Key_Escape, QMessageBox::NoButton, QMessageBox::Cancel},
        {false, Qt::Key_Return, QMessageBox::Cancel, QMessageBox::Cancel},
        {true, Qt::Key_Return, QMessageBox::Yes, QMessageBox::Yes},
    };
    for (const auto& f : faelle) {
        auto b = buildMessageBox(nullptr, QStringLiteral("Frage"), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                 QString(), f.zweiterStandard);
        b->show();
        QApplication::setActiveWindow(b.get());
        if (f.fokus != QMessageBox::NoButton) b->button(f.fokus)->setFocus(Qt::TabFocusReason);
        tasteAmFokus(f.key);
        EXPECT_EQ(b->clickedButton(), b->button(f.erwartet)) << f.zweiterStandard << " " << f.key << " " << f.fokus;
        EXPECT_FALSE(b->isVisible());
    }

    const std::string ordner = test::tempFolder("ta_dateidialog");
    FileRequest r;
    r.filter = QStringLiteral("KELO Dateien (*.kmo)|*.kmo");
    r.startFolder = QString::fromStdString(ordner);
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        auto d = buildFileDialog(nullptr, r, true);
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        fokussieren(d.get(), name);
        name->setText(QStringLiteral("haus.kmo"));
        tasteAmFokus(key);
        EXPECT_FALSE(d->isVisible());
        if (key == Qt::Key_Return) {
            EXPECT_EQ(d->result(), QDialog::Accepted);
            ASSERT_EQ(d->selectedFiles().size(), 1);
            EXPECT_EQ(d->selectedFiles().front(), QString::fromStdString(ordner) + QStringLiteral("/haus.kmo"));
        } else {
            EXPECT_EQ(d->result(), QDialog::Rejected);
        }
    }
}
