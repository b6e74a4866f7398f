/*
 * Builds one program run around a single model: the constructor takes dialogs, printer, path and
 * command line from the options, creating its own Qt services only where none are given. Windows
 * are registered as entries and created on first request by fenster(), which places column windows
 * in the main window's client area and hides every new window. Start-up, defaults and the climate
 * then reach the input windows through the kTransfer list. The recalculation passes the model and
 * this App as RecalcView to kelo::Berechnen, whose callbacks fan out to the created child windows.
 * The file commands and the end go through the dateibefehle slots.
 */
#include "app/app.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "core/climate.h"
#include "core/klimawahl.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/helpviewer.h"
#include "platform/units.h"
#include "shell/buttonbar.h"
#include "shell/childwindow.h"
#include "shell/haupt.h"
#include "shell/sprache.h"
#include "shell/sprachwahl.h"
#include "shell/start.h"

namespace kelo {

namespace {
// The input windows in the order the model is copied into their controls.
const char* const kTransfer[] = {"E_Geometrie", "E_Daemmung", "E_Fenster", "E_Gebaeude", "E_Energie",
                                 "E_Klima"};
// The windows whose results the central recalculation redraws, each only while visible.
const char* const kNeuZeichnen[] = {"E_Geometrie", "A_Uebersicht", "A_Sankey", "A_Heizen", "A_Kuehlen",
                                    "A_Klima"};

// Joins every argument after the program name with single spaces, so "prog d x" gives "d x" and no
// arguments give an empty string.
std::string kommandozeileDesProgramms() {
    const QStringList args = QCoreApplication::arguments();
    QStringList rest = args.mid(1);
    return rest.join(QLatin1Char(' ')).toStdString();
}
}  // namespace

// The program path is settled before the command line is read, because kommandozeile_lesen
// receives it; the own dialogs and printer exist only when the options leave those pointers null.
App::App(Optionen o) : opt_(std::move(o)) {
    programmpfad_ = opt_.programmpfad.isEmpty() ? QCoreApplication::applicationDirPath() : opt_.programmpfad;
    const std::string zeile =
        opt_.kommandozeile ? opt_.kommandozeile->toStdString() : kommandozeileDesProgramms();
    kommandozeile_ = kommandozeile_lesen(zeile, programmpfad_.toStdString());
    if (!opt_.dialogs) eigeneDialogs_ = std::make_unique<QtDialogs>();
    dialogs_ = opt_.dialogs ? opt_.dialogs : eigeneDialogs_.get();
    if (!opt_.drucker) eigenerDrucker_ = std::make_unique<QtPrintDevice>();
    drucker_ = opt_.drucker ? opt_.drucker : eigenerDrucker_.get();
    // The system locale's first decimal character, e.g. ',' in a German locale; an empty result,
    // or one toLatin1 turns into 0, falls back to '.'.
    const QString punkt = QLocale::system().decimalPoint();
    model_.Dezimalzeichen = punkt.isEmpty() ? '.' : punkt.at(0).toLatin1();
    if (model_.Dezimalzeichen == 0) model_.Dezimalzeichen = '.';
    // The program ends through its own commands and close handlers only.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Enter presses the focused button in every window, as on the desktop.
    enterPressesFocusedButton();

    // The two menu blocks call haupt(), so applying them creates the main window if it does not
    // exist yet.
    englisch_.add(QStringLiteral("Haupt"), [](const Model&) { return Haupt::englisch(); });
    englisch_.add(QStringLiteral("Start"), [](const Model&) { return StartFenster::englisch(); });
    englisch_.add(QStringLiteral("E_Menue"), [this](const Model&) { return haupt()->eMenue()->englisch(); });
    englisch_.add(QStringLiteral("A_Menue"), [this](const Model&) { return haupt()->aMenue()->englisch(); });
    // Without registration, fenster() returns null for every name and the dateibefehle slots stay
    // empty, so the file methods do nothing and programm_beenden takes its default path.
    if (opt_.fensterAnmelden) {
        fenster_anmelden(*this);
        dateibefehle_einrichten(*this);
    }
}

// Parentless windows are deleted before the main window, which takes its children with it; the
// QPointer skips any window already destroyed.
App::~App() {
    delete start_;
    for (const QPointer<QWidget>& w : fenster_)
        if (w && !w->parent()) delete w.data();
    delete haupt_;
}

QIcon App::programmIcon() const {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(60, 50, 40), 1));
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(6, 15, 20, 14);
    p.setBrush(QColor(170, 50, 40));
    p.drawPolygon(QPolygon({QPoint(3, 16), QPoint(16, 4), QPoint(29, 16)}));
    p.setBrush(QColor(255, 215, 40));
    p.drawEllipse(QPointF(26, 6), 3.5, 3.5);
    return QIcon(pm);
}

// --- Windows ---

void App::anmelden(FensterEintrag e) {
    // A later registration under the same name replaces the earlier entry.
    if (e.englisch) englisch_.add(e.name, e.englisch);
    eintraege_.insert(e.name, std::move(e));
}

// A window destroyed elsewhere yields null through its QPointer although its name stays in the
// map.
QWidget* App::vorhanden(const QString& name) const {
    auto it = fenster_.find(name);
    return it == fenster_.end() ? nullptr : it.value().data();
}

QWidget* App::fenster(const QString& name) {
    if (QWidget* w = vorhanden(name)) return w;
    auto it = eintraege_.find(name);
    if (it == eintraege_.end()) return nullptr;
    const FensterEintrag& e = it.value();
    QWidget* parent = nullptr;
    if (e.seite != Seite::Sonstige) {
        // The columns live in the main window, which places them when it loads.
        parent = haupt()->clientArea();
        // haupt() may have just created the main window, and its load handler may create this
        // window, so the check is repeated to avoid a second instance.
        if (QWidget* w = vorhanden(name)) return w;
    } else {
        parent = haupt_;
    }
    QWidget* w = e.erzeugen(*this, parent);
    // The registered name is set only when the creator left the object name empty.
    if (w->objectName().isEmpty()) w->setObjectName(name);
    fenster_.insert(name, w);
    reihenfolge_.push_back(name);
    // The output column starts at x 5280, exactly where the input column's width ends; both share
    // the height 7530.
    if (e.seite == Seite::Eingabe)
        placeTw(w, 0, 375, 5280, 7530);
    else if (e.seite == Seite::Ausgabe)
        placeTw(w, 5280, 0, 6600, 7530);
    auto* f = qobject_cast<Form*>(w);
    if (f && e.seite != Seite::Sonstige) {
        // The input windows see F1 before their controls, the output windows only while
        // none of their controls holds the focus; windows outside the two columns (report,
        // print dialog, climate import ...) have no help key.
        f->keyPreview = e.seite == Seite::Eingabe;
        f->helpKey = [this] { hilfe_aufrufen(); };
    }
    // Every new window starts hidden; callers decide when to show it.
    w->hide();
    return w;
}

Haupt* App::haupt() {
    if (!haupt_) {
        haupt_ = new Haupt(*this);
        haupt_->MDIForm_Load();
    }
    return haupt_;
}

// Creation order is kept, and windows that are destroyed or not ChildWindows are skipped.
std::vector<ChildWindow*> App::kindfenster() const {
    std::vector<ChildWindow*> out;
    for (const QString& n : reihenfolge_)
        if (auto* c = qobject_cast<ChildWindow*>(vorhanden(n))) out.push_back(c);
    return out;
}

// A modal function from the options replaces exec(), so runs with one never enter a nested event
// loop.
void App::modal(QDialog& d) {
    if (opt_.modal)
        opt_.modal(d);
    else
        d.exec();
}

// A non-dialog window is only shown, without blocking; an unknown name does nothing.
void App::modalZeigen(const QString& name) {
    QWidget* w = fenster(name);
    if (auto* d = qobject_cast<QDialog*>(w))
        modal(*d);
    else if (w)
        w->show();
}

// Does nothing before starten() has created the start window.
void App::info_zeigen() {
    if (start_) modal(*start_);
}

// --- Start-up ---

void App::starten() {
    // The start window is created once, but its load handler runs on every call; it is shown only
    // while gestartet is 0.
    if (!start_) start_ = new StartFenster(*this);
    start_->Form_Load();
    if (model_.gestartet == 0) start_->show();
}

void App::sprache_lesen() {
    const std::string pfad = sprachdatei(model_.Programmpfad);
    if (datei_existiert(pfad)) {
        const std::string sp = sprache_aus_datei(model_.Programmpfad);
        // A setting the program does not know counts as missing.
        if (istSprache(sp)) {
            model_.Sprache = sp;
            return;
        }
    }
    // Reached when the setting file is missing or names an unknown language.
    Sprachwahl dlg(*this);
    modal(dlg);
    // Closed without a choice: German for this run; nothing is written, so the next start asks again.
    if (!dlg.gewaehlt()) model_.Sprache = "d";
}

// Model defaults come first so the windows' neues_Projekt sees them; a language other than "d" or
// "e" keeps the caption unchanged.
void App::Standardwerte() {
    kelo::Standardwerte(model_);
    for (const char* n : kTransfer)
        if (auto* c = qobject_cast<ChildWindow*>(fenster(QString::fromLatin1(n)))) c->neues_Projekt();
    if (model_.Sprache == "d")
        haupt()->setWindowTitle(QStringLiteral("KELOmira - [unbenannt]"));
    else if (model_.Sprache == "e")
        haupt()->setWindowTitle(QStringLiteral("KELOmira - [no name]"));
}

bool App::klima_laden() {
    const std::string ordner = joinPath(model_.Programmpfad, "klima");
    // The loader gets the name mapped by dateiAufPlatte, while the error message shows the name as
    // stored in the model.
    const KlimaResult r = kelo::klima_laden(model_, ordner, dateiAufPlatte(ordner, model_.Klimadatei));
    if (r.ok) return true;
    const QString datei = QString::fromStdString(joinPath(joinPath(model_.Programmpfad, "klima"), model_.Klimadatei) +
                                                 klimaFehlerZeile(r, model_.Sprache));
    const QString text = model_.Sprache == "e"
                             ? QStringLiteral("The climatic data file cannot be read:\r") + datei
                             : QStringLiteral("Die Klimadatei kann nicht gelesen werden:\r") + datei;
    dialogs_->messageBox(text, MsgButtons::OK, MsgIcon::Exclamation,
                         QString::fromStdString(model_.Text_Klima_fehlt));
    return false;
}

void App::klima_und_eingaben() {
    auto* klima = qobject_cast<ChildWindow*>(fenster(QStringLiteral("E_Klima")));
    if (!klima || !klima->laedtKlima()) klima_laden();
    Eingaben_anzeigen();
}

// The changed flag is cleared only after every window has received its values.
void App::Eingaben_anzeigen() {
    for (const char* n : kTransfer)
        if (auto* c = qobject_cast<ChildWindow*>(fenster(QString::fromLatin1(n)))) c->Eingaben_anzeigen();
    model_.geaendert = 0;
}

// --- The central recalculation ---

void App::Berechnen() { kelo::Berechnen(model_, this); }

// The show callbacks reach every created child window, visible or not, unlike refreshViews.
void App::showGeometryLabels(const GeometryLabels& l) {
    for (ChildWindow* c : kindfenster()) c->showGeometryLabels(l);
}
void App::showWindowLabels(const WindowLabels& l) {
    for (ChildWindow* c : kindfenster()) c->showWindowLabels(l);
}
void App::showCapacity(const CapacityDisplay& d) {
    for (ChildWindow* c : kindfenster()) c->showCapacity(d);
}
void App::showKeyFigures(const KeyFigures& k) {
    for (ChildWindow* c : kindfenster()) c->showKeyFigures(k);
}
void App::energRefresh() {
    for (ChildWindow* c : kindfenster()) c->energRefresh();
}
// Only windows of kNeuZeichnen that already exist and are visible are redrawn; a hidden or
// never-created one is skipped and not created.
void App::refreshViews() {
    for (const char* n : kNeuZeichnen) {
        auto* c = qobject_cast<ChildWindow*>(vorhanden(QString::fromLatin1(n)));
        if (c && c->Visible()) c->ergebnisse_zeichnen();
    }
}

// --- Language, captions, help ---

void App::beschriftung_englisch(QWidget* frm) {
    // apply returns the control names the caption block lists but the form lacks; these produce
    // only a warning.
    const QStringList fehlt = englisch_.apply(frm, model_);
    if (!fehlt.isEmpty())
        qWarning("English captions of %s name missing controls: %s", qPrintable(frm->objectName()),
                 qPrintable(fehlt.join(QStringLiteral(", "))));
}

bool App::sprache_speichern(const std::string& sp) {
    std::string fehler;
    int ursache = 0;
    if (sprache_schreiben(model_.Programmpfad, sp, fehler, &ursache)) return true;
    // The setting is written when a language is chosen or changed: the message speaks both.
    std::string zeilen = schreibfehlerZeilen(sprachdatei(model_.Programmpfad), ursache, false);
    // The reason is appended in its second wording only when the two differ, so e.g. a reason
    // worded identically in both languages is not printed twice.
    if (ursache != 0 && schreibgrund(ursache, true) != schreibgrund(ursache, false))
        zeilen += "\r\n" + schreibgrund(ursache, true);
    dialogs_->messageBox(QStringLiteral("Die Spracheinstellung konnte nicht gespeichert werden.\r"
                                        "The language setting could not be saved.\r\r") +
                             QString::fromStdString(zeilen),
                         MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

// The notice comes first, then the setting is saved; a failing save adds its own second message.
void App::sprache_aendern(const char* sp) {
    dialogs_->messageBox(QString::fromStdString(model_.Text_Sprache), MsgButtons::OK, MsgIcon::Information,
                         kProgrammTitel);
    sprache_speichern(sp);
}

// E.g. path "/p" and language "e" give "/p/KELOmira_e.html".
QString App::hilfedatei() const {
    return QString::fromStdString(model_.Programmpfad) + QStringLiteral("/KELOmira_") +
           QString::fromStdString(model_.Sprache) + QStringLiteral(".html");
}

void App::hilfe_aufrufen() {
    // One viewer is created on first use and reused for every later call.
    if (!hilfe_) hilfe_ = std::make_unique<HelpViewer>();
    hilfe_->open(hilfedatei());
}

// --- File commands and the end ---

void App::datei_neu() {
    // Each file command does nothing while its slot is empty.
    if (dateibefehle.neu) dateibefehle.neu();
}
void App::datei_oeffnen(const QString& name) {
    if (dateibefehle.oeffnen) dateibefehle.oeffnen(name);
}
void App::datei_speichern() {
    if (dateibefehle.speichern) dateibefehle.speichern();
}
void App::datei_speichern_unter() {
    if (dateibefehle.speichern_unter) dateibefehle.speichern_unter();
}
// Without a slot the answer is 0, so callers go on as if nothing needed saving.
int App::speichern_abfragen() { return dateibefehle.speichern_abfragen ? dateibefehle.speichern_abfragen() : 0; }

bool App::ersetzen_erlaubt(const QString& pfad) {
    const QFileInfo info(pfad);
    // Only an existing, readable regular file triggers the question; a missing path, a folder or
    // an unreadable file allows the save at once.
    if (!(info.exists() && info.isFile() && info.isReadable())) return true;
    return dialogs_->messageBox(pfad + QStringLiteral("\n") + QString::fromStdString(model_.Text_vorhanden),
                                MsgButtons::YesNo, MsgIcon::Exclamation, kProgrammTitel, true) == MsgResult::Yes;
}

void App::programm_beenden() {
    // A set slot replaces the whole default sequence; the default returns on 1 (cancelled), then
    // resets the printer and ends.
    if (dateibefehle.programm_beenden) {
        dateibefehle.programm_beenden();
        return;
    }
    if (speichern_abfragen() == 1) return;
    drucker_zuruecksetzen();
    beenden();
}

void App::Standarddrucker_merken() {
    const QStringList drucker = drucker_->installedPrinters();
    const QString aktuell = drucker_->currentPrinter();
    // With duplicate names the last match wins; when no entry matches the current printer, the
    // stored index stays unchanged.
    for (int i = 0; i < drucker.size(); ++i)
        if (drucker[i] == aktuell) model_.Standarddrucker = static_cast<int16_t>(i);
}

void App::drucker_zuruecksetzen() {
    const QStringList drucker = drucker_->installedPrinters();
    // With an empty list or an index at or past the end nothing changes, e.g. three printers and
    // index 3.
    if (!drucker.isEmpty() && model_.Standarddrucker < drucker.size())
        drucker_->setCurrentPrinter(drucker[model_.Standarddrucker]);
}

void App::beenden() {
    // The options' end function replaces quit(), so a run can end without leaving the event loop.
    if (opt_.beenden)
        opt_.beenden();
    else
        QCoreApplication::quit();
}

}  // namespace kelo
