/*
 * Main window: a white client area for the two button bars and the child windows, and a menu bar
 * whose actions call into App. The constructor builds the client area and the menus. MDIForm_Load
 * must then run once: it creates the bars and windows, enables menu entries by what App has
 * registered, and shows the starting windows. It also sizes and centres the frame, applies English
 * captions and records the printer. Closing passes through MDIForm_QueryUnload, which the save
 * prompt can cancel. The two Sprache entries act as a pair of exclusive checks.
 */
#include "shell/haupt.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/app.h"
#include "platform/units.h"
#include "shell/buttonbar.h"

namespace kelo {

namespace {
// Windows of each side in the order the load handler places them.
const char* const kEingabe[] = {"E_Daemmung", "E_Energie", "E_Fenster", "E_Gebaeude", "E_Geometrie",
                                "E_Klima"};
const char* const kAusgabe[] = {"A_Heizen", "A_Kuehlen", "A_Klima", "A_Uebersicht", "A_Sankey"};
// Windows that get their English captions when the main window loads, in this order.
const char* const kEnglisch[] = {"E_Geometrie", "E_Daemmung", "E_Fenster", "E_Gebaeude", "E_Klima",
                                 "E_Energie", "A_Menue", "A_Uebersicht", "A_Sankey", "A_Klima",
                                 "A_Heizen", "A_Kuehlen", "A_Report", "E_Klimaimport", "A_Zoom"};
}  // namespace

Haupt::Haupt(App& app) : QMainWindow(nullptr), app_(app) {
    setObjectName(QStringLiteral("Haupt"));
    setWindowTitle(QStringLiteral("KELOmira"));
    setWindowIcon(app.programmIcon());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Arbeitsflaeche"));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    client_->setPalette(pal);
    // The client's least size comes from twips and is converted to pixels.
    client_->setMinimumSize(tw(kBreite), tw(kHoehe));
    setCentralWidget(client_);
    // Built in the constructor, so action() and menu() can find entries before MDIForm_Load runs.
    menuesAnlegen();
}

void Haupt::menuesAnlegen() {
    QMenuBar* bar = menuBar();
    // Each menu, entry and separator gets an objectName; action(), menu() and the English block
    // find them by it.
    auto addMenu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto addAction = [&](QMenu* m, const char* name, const char* caption, auto handler) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto addSeparator = [&](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    // A plain pointer that the handler lambdas capture by value.
    App* app = &app_;

    QMenu* file = addMenu("mnuFile", "&Datei");
    addAction(file, "mnuFileNeu", "&Neu", [app] { app->datei_neu(); });
    addAction(file, "mnuFileOeffnen", "Ö&ffnen", [app] { app->datei_oeffnen(QString()); });
    addAction(file, "mnuFileSpeichern", "&Speichern", [app] { app->datei_speichern(); });
    addAction(file, "mnuFileunter", "Speichern &unter...", [app] { app->datei_speichern_unter(); });
    addSeparator(file, "mnuFileSep");
    addAction(file, "mnuFileDrucken", "&Drucken...", [app] { app->modalZeigen(QStringLiteral("Drucken")); });
    addSeparator(file, "mnuFileSep2");
    addAction(file, "mnuFileExit", "&Beenden", [app] { app->programm_beenden(); });

    QMenu* ausgaben = addMenu("mnuAusgaben", "&Report");
    addAction(ausgaben, "mnuBerechnungsergebnisseExportieren", "&Report anzeigen", [this] { report(false); });
    addAction(ausgaben, "mnuTemperaturExport", "&Temperaturwerte anzeigen", [this] { report(true); });

    QMenu* win = addMenu("mnuWin", "&Arbeitsebene");
    const struct {
        const char *name, *caption, *knopf;
    } arbeitsebenen[] = {{"mnuWinGeo", "&Geometrie", "Geometrie"}, {"mnuWinFens", "&Fenster", "Fenster"},
                         {"mnuWinDaem", "&Dämmung", "Daemmung"},   {"mnuWinGeb", "Ge&bäude", "Gebaeude"},
                         {"mnuWinKlima", "&Klima", "Klima"},       {"mnuWinEnerg", "&Energie", "Energie"}};
    for (const auto& e : arbeitsebenen) {
        const QString knopf = QString::fromLatin1(e.knopf);
        // These entries press the E_Menue button through Click; eMenue_ exists only after
        // MDIForm_Load, so they must not fire before it.
        addAction(win, e.name, e.caption, [this, knopf] { eMenue_->Click(knopf); });
    }

    QMenu* extras = addMenu("mnuExtras", "&Extras");
    addAction(extras, "mnuKlimaImportieren", "&Klimadaten importieren",
              [app] { app->modalZeigen(QStringLiteral("E_Klimaimport")); });
    // Added directly to Extras, so it needs its objectName set by hand.
    QMenu* spracheMenu = extras->addMenu(QStringLiteral("&Sprache"));
    spracheMenu->setObjectName(QStringLiteral("mnuSprache"));
    QAction* de = spracheMenu->addAction(QStringLiteral("&Deutsch"));
    de->setObjectName(QStringLiteral("mnuSpracheDeutsch"));
    QAction* en = spracheMenu->addAction(QStringLiteral("&English"));
    en->setObjectName(QStringLiteral("mnuSpracheEnglisch"));
    de->setCheckable(true);
    en->setCheckable(true);
    // German starts ticked; with English in use, the English block's check entries swap the ticks.
    de->setChecked(true);
    // Each handler passes its own entry first and the other second.
    connect(de, &QAction::triggered, this, [this, de, en] { sprache(de, en, "d"); });
    connect(en, &QAction::triggered, this, [this, de, en] { sprache(en, de, "e"); });

    QMenu* quest = addMenu("mnuQuest", "&?");
    addAction(quest, "mnuQuestHilfe", "&Hilfe", [app] { app->hilfe_aufrufen(); });
    addAction(quest, "mnuQuestInfo", "&Info...", [app] { app->info_zeigen(); });
}

void Haupt::menuesFreigeben() {
    // Commands whose window or file command is not part of this build stay disabled.
    const App::Dateibefehle& d = app_.dateibefehle;
    // An entry is enabled only when App holds that file command.
    action(QStringLiteral("mnuFileNeu"))->setEnabled(bool(d.neu));
    action(QStringLiteral("mnuFileOeffnen"))->setEnabled(bool(d.oeffnen));
    action(QStringLiteral("mnuFileSpeichern"))->setEnabled(bool(d.speichern));
    action(QStringLiteral("mnuFileunter"))->setEnabled(bool(d.speichern_unter));
    action(QStringLiteral("mnuFileDrucken"))->setEnabled(app_.angemeldet(QStringLiteral("Drucken")));
    const bool report = app_.angemeldet(QStringLiteral("A_Report"));
    action(QStringLiteral("mnuBerechnungsergebnisseExportieren"))->setEnabled(report);
    action(QStringLiteral("mnuTemperaturExport"))->setEnabled(report);
    action(QStringLiteral("mnuKlimaImportieren"))->setEnabled(app_.angemeldet(QStringLiteral("E_Klimaimport")));
    const struct {
        const char *action, *fenster;
    } win[] = {{"mnuWinGeo", "E_Geometrie"}, {"mnuWinFens", "E_Fenster"}, {"mnuWinDaem", "E_Daemmung"},
               {"mnuWinGeb", "E_Gebaeude"},  {"mnuWinKlima", "E_Klima"}, {"mnuWinEnerg", "E_Energie"}};
    for (const auto& w : win)
        action(QString::fromLatin1(w.action))->setEnabled(app_.angemeldet(QString::fromLatin1(w.fenster)));
}

// findChild searches recursively, so it reaches entries inside submenus.
QAction* Haupt::action(const QString& name) const { return findChild<QAction*>(name); }
QMenu* Haupt::menu(const QString& name) const { return findChild<QMenu*>(name); }

void Haupt::MDIForm_Load() {
    // 1. Centred on the screen, 200 twips above the middle (after the size is known, below).
    // 2. The bars and the windows, created in this order.
    eMenue_ = ButtonBar::eMenue(app_, client_);
    // Both bars are placed in twips: E_Menue at the top left, A_Menue at 5280, 7530.
    placeTw(eMenue_, 0, 0, 5280, 375);
    // The returned window is dropped; the call runs only to create it.
    for (const char* f : kEingabe) app_.fenster(QString::fromLatin1(f));
    aMenue_ = ButtonBar::aMenue(app_, client_);
    placeTw(aMenue_, 5280, 7530, 6600, 375);
    for (const char* f : kAusgabe) app_.fenster(QString::fromLatin1(f));
    menuesFreigeben();
    // 3. Both bars with the geometry and the overview window.
    eMenue_->show();
    // Click shows the geometry window and disables its button.
    eMenue_->Click(QStringLiteral("Geometrie"));
    aMenue_->show();
    aMenue_->Click(QStringLiteral("Uebersicht"));
    // 4. The height: the client area below the menu bar.
    resize(tw(kBreite), menuBar()->sizeHint().height() + tw(kHoehe));
    // The smallest size the window may be dragged to (12000 x 8595 twips outside, less the frame).
    setMinimumSize(tw(12000) - 8, tw(8595) - 30);
    // Without a primary screen, the window keeps its position. For example, an available area of
    // 1920 x 1040 at 0, 0 and a frame of 900 x 700 put the left edge at 510 and the top at 170
    // less tw(200).
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - frameGeometry().width()) / 2,
             r.y() + (r.height() - frameGeometry().height()) / 2 - tw(200));
    }
    // 5. English captions.
    if (app_.model().Sprache == "e") {
        app_.beschriftung_englisch(this);
        app_.beschriftung_englisch(eMenue_);
        for (const char* f : kEnglisch) {
            const QString name = QString::fromLatin1(f);
            // A_Menue is a bar, not a registered window, so it is reached through aMenue_.
            if (name == QLatin1String("A_Menue"))
                app_.beschriftung_englisch(aMenue_);
            else if (QWidget* w = app_.fenster(name))
                app_.beschriftung_englisch(w);
        }
    }
    // 6. The printer that is current now; the last of equal names wins.
    app_.Standarddrucker_merken();
}

// Returns true to cancel closing. Only a close by the user asks about saving; a reply of 1 keeps
// the program open. Every other path resets the printer and ends the program.
bool Haupt::MDIForm_QueryUnload(bool durchBenutzer) {
    if (durchBenutzer && app_.speichern_abfragen() == 1) return true;
    app_.drucker_zuruecksetzen();
    app_.beenden();
    return false;
}

void Haupt::closeEvent(QCloseEvent* e) {
    // Spontaneous close events come from the window system, while a programmatic close() skips the
    // save prompt.
    if (MDIForm_QueryUnload(e->spontaneous()))
        e->ignore();
    else
        e->accept();
}

void Haupt::sprache(QAction* gewaehlt, QAction* andere, const char* code) {
    // The entry toggled itself: when it was ticked already, tick it again and do nothing.
    if (!gewaehlt->isChecked()) {
        gewaehlt->setChecked(true);
        return;
    }
    andere->setChecked(false);
    // Runs only after the other entry has been unticked, so exactly one language stays ticked.
    app_.sprache_aendern(code);
}

void Haupt::report(bool temperaturen) {
    QWidget* w = app_.fenster(QStringLiteral("A_Report"));
    if (!w) return;
    // Captions are set again on each call, before the window is shown.
    if (app_.model().Sprache == "e") app_.beschriftung_englisch(w);
    // The two flags are opposite, so Report1 and Temperaturverlauf1 are never visible together.
    if (auto* r = w->findChild<QWidget*>(QStringLiteral("Report1"))) r->setVisible(!temperaturen);
    if (auto* t = w->findChild<QWidget*>(QStringLiteral("Temperaturverlauf1"))) t->setVisible(temperaturen);
    app_.modalZeigen(QStringLiteral("A_Report"));
}

Beschriftungen Haupt::englisch() {
    // Entries fill control, wert, eigenschaft in that order. The two check entries tick English
    // and untick German, so the menu matches the language after loading.
    Beschriftungen b = {
        {"mnuFile", "File"},
        {"mnuFileNeu", "New"},
        {"mnuFileOeffnen", "Open ..."},
        {"mnuFileSpeichern", "Save"},
        {"mnuFileunter", "Save as ..."},
        {"mnuFileDrucken", "Print"},
        {"mnuFileExit", "Exit"},
        {"mnuAusgaben", "Report"},
        {"mnuBerechnungsergebnisseExportieren", "Show report"},
        {"mnuTemperaturExport", "Show temperature values"},
        {"mnuWin", "Working planes"},
        {"mnuWinGeo", "Geometry"},
        {"mnuWinFens", "Windows"},
        {"mnuWinDaem", "Insulation"},
        {"mnuWinGeb", "Building"},
        {"mnuWinKlima", "Climate"},
        {"mnuWinEnerg", "Energy"},
        {"mnuQuestHilfe", "Help"},
        {"mnuQuestInfo", "Info"},
        {"mnuExtras", "Extras"},
        {"mnuKlimaImportieren", "Import climatic data"},
        {"mnuSprache", "Language"},
        {"mnuSpracheDeutsch", "0", Beschriftung::Haken},
        {"mnuSpracheEnglisch", "1", Beschriftung::Haken},
    };
    return b;
}

}  // namespace kelo
