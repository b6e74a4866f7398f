// Start-up, main window, button bars, languages and help, driven through the real App with
// a fixture program folder and scripted dialogs.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "core/textfile.h"
#include "platform/helpviewer.h"
#include "shell/buttonbar.h"
#include "shell/childwindow.h"
#include "shell/haupt.h"
#include "shell/kommandozeile.h"
#include "shell/sprache.h"
#include "shell/sprachwahl.h"
#include "shell/start.h"

using namespace kelo;

namespace {

const char* const kEingabe[] = {"E_Geometrie", "E_Fenster", "E_Daemmung", "E_Gebaeude", "E_Klima", "E_Energie"};
const char* const kAusgabe[] = {"A_Uebersicht", "A_Klima", "A_Sankey", "A_Heizen", "A_Kuehlen"};

// A stand-in window of a column: counts what the App asks of it and has one control.
class TestFenster : public ChildWindow {
public:
    TestFenster(App& a, QWidget* parent, const QString& name) : ChildWindow(a, parent, name) {
        knopf = new QPushButton(QStringLiteral("Knopf"), this);
        knopf->setObjectName(QStringLiteral("Knopf"));
        knopf->move(20, 40);
        setAutoFillBackground(true);
    }
    void Form_Activate() override {
        ++aktiviert;
        ChildWindow::Form_Activate();
    }
    void Eingaben_anzeigen() override { ++transfers; }
    void neues_Projekt() override { ++neu; }
    void ergebnisse_zeichnen() override { ++gezeichnet; }
    void showGeometryLabels(const GeometryLabels& l) override { volumen = l.v_geb_anz; }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawText(rect(), Qt::AlignCenter, objectName());
    }
    QPushButton* knopf;
    int aktiviert = 0, transfers = 0, neu = 0, gezeichnet = 0;
    std::string volumen;
};

// Creates a fresh temporary program folder with its "klima" subfolder and returns the program
// folder itself, without "klima". The setting file and the climate files are both written into
// that subfolder.
std::string programmordner(const std::string& name) {
    std::string dir = test::tempFolder(name);
    QDir().mkpath(QString::fromStdString(dir + "/klima"));
    return dir;
}

// Writes a climate file whose hours all share the same value, because the lambda ignores its
// index. The start test reads that 5.0 back as the outdoor temperature Wetter(1, 1, 1).Ta.
void klimadatei(const std::string& dir) {
    test::writeClimate(dir + "/klima", "trier.met", 49.75, -6.66, -1,
                       [](int) { return test::Hour{5.0, 0, 0}; });
}

// ASSERT_TRUE inside a void helper aborts only this helper. The calling test goes on, and the
// message carries the error text from writeBytesAtomic.
void typdat(const std::string& dir, const std::string& inhalt) {
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/klima/typ.dat", inhalt, err)) << err;
}

// Returns the raw bytes so that tests can compare the "\r\n" line endings of the setting file
// exactly.
std::string lesen(const std::string& pfad) {
    std::string s;
    readBytes(pfad, s);
    return s;
}

// Sends the press and the release straight to the widget at its centre, without the window system.
// The press reports the left button as held; the release reports no button held, as a real release
// would.
void klick(QWidget* w) {
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Sends only a key press for F1 to the given widget. If that widget ignores the event, Qt passes
// the key on to its parents, which lets the help tests check which window reacts.
void f1(QWidget* w) {
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// One run of the program on a fixture folder.
struct Lauf {
    // Records every message box the App shows; tests read it through calls and messages().
    FakeDialogs dialogs;
    // Supplies the printer list and the current printer, which the printer test changes and
    // checks.
    FakePrintDevice drucker;
    // Object names of the dialogs the App ran modally, in the order they were run.
    std::vector<QString> modal;
    // Optional hook called while a modal dialog is open, so a test can click inside it before it
    // returns. Without a hook, the dialog returns with no choice made.
    std::function<void(QDialog&)> beiModal;
    // Project names handed to the open command. Tests can then see which project would be loaded
    // without loading it.
    std::vector<QString> geoeffnet;
    // Counts calls of the quit callback; the printer test expects one more for each way the
    // program ends.
    int beendet = 0;
    std::string dir;
    // Held by pointer so the App can be built in the constructor body, after its options are
    // filled in, and is destroyed with the Lauf.
    std::unique_ptr<App> app;

    // With testfenster false no column window is registered; the menu test uses this to check that
    // the commands of absent windows are off.
    Lauf(const std::string& ordner, const QString& zeile, bool testfenster = true) : dir(ordner) {
        AppOptionen o = test::testOptionen(
            dir, zeile, dialogs, &drucker,
            [this](QDialog& d) {
                modal.push_back(d.objectName());
                if (beiModal) beiModal(d);
            },
            [this] { ++beendet; });
        o.fensterAnmelden = false;
        app = std::make_unique<App>(o);
        // Replaced after construction but before starten, so a project named on the command line
        // is only recorded here.
        app->dateibefehle.oeffnen = [this](const QString& n) { geoeffnet.push_back(n); };
        if (testfenster) {
            // The windows are registered before starten because the start-up tests expect them to
            // receive the first transfer and the first new-project call.
            for (const char* n : kEingabe) anmelden(n, Seite::Eingabe);
            for (const char* n : kAusgabe) anmelden(n, Seite::Ausgabe);
        }
    }
    void anmelden(const char* name, Seite s) {
        // Each registration gives a name, a side and a factory that builds a TestFenster with an
        // empty name; the fourth entry is left empty.
        app->anmelden({QString::fromLatin1(name), s, [](App& a, QWidget* p) -> QWidget* {
                           return new TestFenster(a, p, QString());
                       },
                       {}});
    }
    // Gives nullptr when no window of that name exists yet, or when it is not a TestFenster. The
    // splash test relies on the window not existing before the initialisation.
    TestFenster* fenster(const char* n) { return dynamic_cast<TestFenster*>(app->vorhanden(QString::fromLatin1(n))); }
    Model& m() { return app->model(); }
    Haupt* haupt() { return app->haupt(); }
    // Looks up the control by object name inside w and returns its visible caption.
    QString caption(QWidget* w, const char* control) { return kelo::caption(findControl(w, QString::fromLatin1(control))); }
};

}  // namespace

// --- Command line ---

struct KommandozeilenFall {
    // The raw command line as the program receives it, either one string or two parts split by
    // "|".
    const char* zeile;
    const char* sprache;
    const char* start;  // "*" = the program folder
    const char* projekt;
};

TEST(Kommandozeile, LanguageStartFolderAndProject) {
    // Worked cases: "/home/u|/home/u/p.kmo" keeps the part after "|" as both start folder and
    // project, while "/home/u|" leaves both empty. The name "x.kmoZ" gives no project because the
    // extension must end the line. The name ".kmo" gives none because there is nothing before the
    // extension. Quotes stay in the start folder but are stripped from the project.
    const KommandozeilenFall faelle[] = {
        {"", "", "*", ""},
        {"d", "d", "*", ""},
        {"e", "e", "*", ""},
        {"D", "", "*", ""},  // not a language, one character: the start folder stays
        {"|", "", "*", ""},
        {"/home/u/Haus.KMO", "", "/home/u/Haus.KMO", "/home/u/Haus.KMO"},  // the case is kept
        {"\"/home/u/mein haus.kmo\"", "", "\"/home/u/mein haus.kmo\"", "/home/u/mein haus.kmo"},
        {"/home/u|/home/u/p.kmo", "", "/home/u/p.kmo", "/home/u/p.kmo"},
        {"/home/u|\"/home/u/p.kmo\"", "", "\"/home/u/p.kmo\"", "/home/u/p.kmo"},
        {"/home/u|", "", "", ""},
        {"x.kmo", "", "x.kmo", "x.kmo"},
        {".kmo", "", ".kmo", ""},
        {"\".kmo\"", "", "\".kmo\"", ""},
        {"\"x.kmo", "", "\"x.kmo", "\"x.kmo"},  // a lone quote is part of the name
        {"x.kmoZ", "", "x.kmoZ", ""},
        {"/home/u/Projekte", "", "/home/u/Projekte", ""},
    };
    // Each case is checked on its own; the trailing message names the failing line.
    for (const auto& f : faelle) {
        const Kommandozeile k = kommandozeile_lesen(f.zeile, "/opt/kelo");
        EXPECT_EQ(k.sprache, f.sprache) << f.zeile;
        // A "*" in the table means the program folder handed in, "/opt/kelo".
        EXPECT_EQ(k.startverzeichnis, std::string(f.start) == "*" ? "/opt/kelo" : f.start) << f.zeile;
        EXPECT_EQ(k.projekt, f.projekt) << f.zeile;
    }
    // Drops argv[0] and joins the other arguments with one space each.
    const char* argv[] = {"kelomira", "/home/u/a", "b.kmo"};
    EXPECT_EQ(kommandozeile_aus_argumenten(3, argv), "/home/u/a b.kmo");
}

// --- Message texts and the setting file ---

TEST(Sprache, MessageTextsAndMonthNamesInBothLanguages) {
    // "x" is a language the program does not know, and shows what the texts fall back to.
    Model d, e, x;
    d.Sprache = "d";
    e.Sprache = "e";
    x.Sprache = "x";
    for (Model* m : {&d, &e, &x}) sprachtexte_setzen(*m);
    // The notice is bilingual and separated by "\r\r", so all three models, even "x", get the same
    // text.
    const std::string notice =
        "Sprache wird beim nächsten Start des Programms geändert!\r\r"
        "Language will be changed after the next start of the program!";
    EXPECT_EQ(d.Text_Sprache, notice);
    EXPECT_EQ(e.Text_Sprache, notice);
    EXPECT_EQ(x.Text_Sprache, notice);
    EXPECT_EQ(d.Text_geaendert, "          Ihr Projekt wurde geändert.\n\nMöchten Sie die Änderungen speichern?");
    EXPECT_EQ(e.Text_geaendert, "        The project has been changed.\n\nDo you want to save the changes?");
    EXPECT_EQ(d.Titel_speichern, "Änderungen speichern ?");
    EXPECT_EQ(e.Titel_speichern, "Save changes ?");
    EXPECT_EQ(d.Text_vorhanden, "Diese Datei ist bereits vorhanden.\n\nVorhandene Datei ersetzen?");
    EXPECT_EQ(e.Text_vorhanden, "This file already exists.\n\n      Overwrite it?");
    EXPECT_EQ(d.Text_Klima_default, "   Klimadatensatz nicht gefunden!\rDefault-Klimadatensatz wird geladen!");
    EXPECT_EQ(e.Text_Klima_default, "     Climatic data not found!\rDefault climatic data will be loaded!");
    EXPECT_EQ(d.Text_Klima_fehlt, "Klimadatensatz nicht vorhanden");
    EXPECT_EQ(e.Text_Klima_fehlt, "Climatic data not found!");
    EXPECT_EQ(d.Text_Monat + d.Text_Jahresbilanz + d.Text_Raumluft + d.Text_Aussenluft,
              "MonatJahresbilanzRaumlufttemperaturAußenlufttemperatur");
    EXPECT_EQ(e.Text_Monat + "|" + e.Text_Jahresbilanz + "|" + e.Text_Raumluft + "|" + e.Text_Aussenluft,
              "month|yearly balance|room air temperature|outdoor air temperature");
    const char* kurzD[] = {"Jan.", "Feb.", "Mär.", "Apr.", "Mai", "Jun.", "Jul.", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    const char* kurzE[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May", "Jun.", "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    const char* nameD[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"};
    const char* nameE[] = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
    // Months are numbered 1 to 12, hence the i - 1 when indexing the tables.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(d.Monate(i).Kurzname, kurzD[i - 1]);
        EXPECT_EQ(e.Monate(i).Kurzname, kurzE[i - 1]);
        EXPECT_EQ(d.Monate(i).Name, nameD[i - 1]);
        EXPECT_EQ(e.Monate(i).Name, nameE[i - 1]);
        // An unknown language leaves every month name and, below, the other message texts empty.
        EXPECT_EQ(x.Monate(i).Name, "");
    }
    EXPECT_EQ(x.Text_geaendert, "");
}

TEST(Sprache, SettingFileIsReadByItsFirstField) {
    const std::string dir = programmordner("typdat");
    // Worked cases: leading blanks are skipped, a comma ends the field and quotes are removed.
    // Case is kept, so "E" comes back as "E", and an empty file gives "". Judging the value is
    // left to the caller.
    const struct {
        const char* inhalt;
        const char* sprache;
    } faelle[] = {{"e\r\n", "e"}, {"  d,x\r\n", "d"}, {"\"e\"\r\n", "e"}, {"", ""}, {"x\r\n", "x"}, {"E\r\n", "E"}};
    for (const auto& f : faelle) {
        typdat(dir, f.inhalt);
        EXPECT_EQ(sprache_aus_datei(dir), f.sprache) << f.inhalt;
    }
    std::string err;
    // Writing stores the choice followed by "\r\n".
    ASSERT_TRUE(sprache_schreiben(dir, "e", err));
    EXPECT_EQ(lesen(dir + "/klima/typ.dat"), "e\r\n");
    EXPECT_TRUE(datei_existiert(dir + "/klima/typ.dat"));
    // datei_existiert is false for the klima folder, so it reports files only.
    EXPECT_FALSE(datei_existiert(dir + "/klima"));
    // With no klima folder under the given path, the write fails and returns false.
    EXPECT_FALSE(sprache_schreiben(dir + "/fehlt", "e", err));
}

// --- Start-up ---

TEST(Start, LanguageOnTheCommandLineStartsAtOnceInGerman) {
    // typ.dat says "e", but the command-line "d" wins and the file is neither read nor rewritten.
    const std::string dir = programmordner("start_d");
    klimadatei(dir);
    typdat(dir, "e\r\n");
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    EXPECT_EQ(l.m().Sprache, "d");
    // A language on the command line skips the splash. The initialisation runs once, at once, and
    // leaves the model no longer in its loading state.
    EXPECT_EQ(l.m().gestartet, 1);
    EXPECT_EQ(l.m().laden, 0);
    EXPECT_FALSE(l.app->start()->isVisible());
    EXPECT_TRUE(l.haupt()->isVisible());
    EXPECT_FALSE(l.app->start()->timer()->isActive());
    // An unsaved project shows the untitled name of the run's language in the title.
    EXPECT_EQ(l.haupt()->windowTitle(), QStringLiteral("KELOmira - [unbenannt]"));
    EXPECT_EQ(l.m().Programmpfad, dir);
    EXPECT_EQ(l.m().Startverzeichnis, dir);
    EXPECT_EQ(l.m().Projektdatei, "default.kmo");
    EXPECT_EQ(l.m().Text_Monat, "Monat");
    EXPECT_EQ(lesen(dir + "/klima/typ.dat"), "e\r\n");  // neither read nor written
    EXPECT_TRUE(l.dialogs.calls.empty());
    EXPECT_TRUE(l.modal.empty());
    EXPECT_TRUE(l.geoeffnet.empty());
    // The climate was read and the first recalculation ran on the defaults.
    EXPECT_FLOAT_EQ(l.m().Wetter(1, 1, 1).Ta, 5.0f);
    EXPECT_FLOAT_EQ(l.m().l, 10.0f);
    EXPECT_FALSE(l.fenster("E_Geometrie")->volumen.empty());
    // Each input window receives exactly one transfer of inputs during start-up.
    EXPECT_EQ(l.fenster("E_Geometrie")->transfers, 1);
    EXPECT_EQ(l.fenster("E_Energie")->transfers, 1);
    EXPECT_EQ(l.fenster("E_Geometrie")->neu, 1);
    // German captions as designed.
    EXPECT_EQ(l.caption(l.haupt(), "mnuFile"), QStringLiteral("&Datei"));
    EXPECT_EQ(l.caption(l.haupt(), "mnuWinGeb"), QStringLiteral("Ge&bäude"));
    EXPECT_EQ(l.caption(l.haupt()->aMenue(), "Uebersicht"), QStringLiteral("Übersicht"));
    EXPECT_TRUE(l.haupt()->action(QStringLiteral("mnuSpracheDeutsch"))->isChecked());
    EXPECT_FALSE(l.haupt()->action(QStringLiteral("mnuSpracheEnglisch"))->isChecked());
    // The start window gets its German captions too, although it stays hidden in this run.
    EXPECT_TRUE(l.caption(l.app->start(), "Label4").startsWith(QStringLiteral("Nach jeder Änderung")));
}

TEST(Start, EnglishRunHasTheEnglishCaptions) {
    const std::string dir = programmordner("start_e");
    klimadatei(dir);
    typdat(dir, "d\r\n");
    Lauf l(dir, QStringLiteral("e"));
    l.app->starten();
    EXPECT_EQ(l.m().Sprache, "e");
    EXPECT_EQ(lesen(dir + "/klima/typ.dat"), "d\r\n");
    EXPECT_EQ(l.haupt()->windowTitle(), QStringLiteral("KELOmira - [no name]"));
    EXPECT_EQ(l.m().Monate(5).Kurzname, "May");
    const struct {
        const char *control, *text;
    } menue[] = {{"mnuFile", "File"}, {"mnuFileNeu", "New"}, {"mnuFileOeffnen", "Open ..."},
                 {"mnuFileSpeichern", "Save"}, {"mnuFileunter", "Save as ..."}, {"mnuFileDrucken", "Print"},
                 {"mnuFileExit", "Exit"}, {"mnuAusgaben", "Report"},
                 {"mnuBerechnungsergebnisseExportieren", "Show report"},
                 {"mnuTemperaturExport", "Show temperature values"}, {"mnuWin", "Working planes"},
                 {"mnuWinGeo", "Geometry"}, {"mnuWinFens", "Windows"}, {"mnuWinDaem", "Insulation"},
                 {"mnuWinGeb", "Building"}, {"mnuWinKlima", "Climate"}, {"mnuWinEnerg", "Energy"},
                 {"mnuQuestHilfe", "Help"}, {"mnuQuestInfo", "Info"}, {"mnuExtras", "Extras"},
                 {"mnuKlimaImportieren", "Import climatic data"}, {"mnuSprache", "Language"},
                 {"mnuQuest", "&?"}, {"mnuSpracheDeutsch", "&Deutsch"}, {"mnuSpracheEnglisch", "&English"}};
    // mnuQuest and the two language entries keep the same captions in both languages.
    for (const auto& e : menue) EXPECT_EQ(l.caption(l.haupt(), e.control), QString::fromUtf8(e.text)) << e.control;
    EXPECT_FALSE(l.haupt()->action(QStringLiteral("mnuSpracheDeutsch"))->isChecked());
    EXPECT_TRUE(l.haupt()->action(QStringLiteral("mnuSpracheEnglisch"))->isChecked());
    const struct {
        const char *control, *text;
    } eBar[] = {{"Geometrie", "Geometry"}, {"Fenster", "Windows"}, {"Daemmung", "Insulation"},
                {"Gebaeude", "Building"}, {"Klima", "Climate"}, {"Energie", "Energy"}},
      aBar[] = {{"Uebersicht", "Preview"}, {"Klima", "Climate / building"}, {"Sankey", "Energy flows"},
                {"Heizen", "Heating"}, {"Kuehlen", "Cooling"}};
    for (const auto& e : eBar) EXPECT_EQ(l.caption(l.haupt()->eMenue(), e.control), QString::fromUtf8(e.text));
    for (const auto& e : aBar) EXPECT_EQ(l.caption(l.haupt()->aMenue(), e.control), QString::fromUtf8(e.text));
    EXPECT_EQ(l.caption(l.app->start(), "Label5"),
              QStringLiteral("An Educational Software for Heating\nand Cooling Energy Demand as well as\n"
                             "the Temperature Behaviour in Buildings"));
    EXPECT_EQ(l.caption(l.app->start(), "Label9"), QStringLiteral("KELOmira"));
    EXPECT_EQ(l.caption(l.app->start(), "Label1"), QStringLiteral("( Version 3.3.08 )"));
    // Every control the blocks of these windows name exists.
    for (QWidget* w : std::initializer_list<QWidget*>{l.haupt(), l.haupt()->eMenue(), l.haupt()->aMenue(), l.app->start()})
        EXPECT_TRUE(l.app->englischeTexte().apply(w, l.m()).isEmpty()) << w->objectName().toStdString();
}

TEST(Start, SplashWaitsForOkOrTheTimerAndRunsTheInitialisationOnce) {
    const std::string dir = programmordner("splash");
    klimadatei(dir);
    typdat(dir, "e\r\n");
    // An empty line and "D" both name no language, so typ.dat decides ("e") and the splash is
    // shown.
    for (const char* zeile : {"", "D"}) {
        Lauf l(dir, QString::fromLatin1(zeile));
        l.app->starten();
        EXPECT_EQ(l.m().Sprache, "e") << zeile;
        EXPECT_TRUE(l.app->start()->isVisible());
        EXPECT_TRUE(l.app->start()->timer()->isActive());
        // The splash waits up to 10000 ms. Until OK or the timer fires, nothing is initialised and
        // the input windows do not exist yet.
        EXPECT_EQ(l.app->start()->timer()->interval(), 10000);
        EXPECT_EQ(l.m().gestartet, 0);
        EXPECT_EQ(l.app->vorhanden(QStringLiteral("E_Geometrie")), nullptr);
        EXPECT_EQ(l.m().Startverzeichnis, dir);
        // OK runs the deferred initialisation once, hides the splash and stops its timer.
        l.app->start()->findChild<QPushButton*>(QStringLiteral("OK_Button"))->click();
        EXPECT_EQ(l.m().gestartet, 1);
        EXPECT_FALSE(l.app->start()->isVisible());
        EXPECT_FALSE(l.app->start()->timer()->isActive());
        EXPECT_TRUE(l.haupt()->isVisible());
        // A timer that fires after OK does nothing, so the transfer count stays 1.
        l.app->start()->Timer1_Timer();  // a late timer does nothing
        EXPECT_EQ(l.fenster("E_Geometrie")->transfers, 1);
        EXPECT_TRUE(l.geoeffnet.empty());
        // Afterwards the window is the information box: Info shows it, OK hides it.
        l.haupt()->action(QStringLiteral("mnuQuestInfo"))->trigger();
        EXPECT_EQ(l.modal, std::vector<QString>{QStringLiteral("Start")});
        // Shown again without a modal run, its OK button only hides it and does not initialise a
        // second time.
        l.app->start()->show();
        l.app->start()->findChild<QPushButton*>(QStringLiteral("OK_Button"))->click();
        EXPECT_FALSE(l.app->start()->isVisible());
    }
}

TEST(Start, ProjectNamedOnTheCommandLineIsOpenedAfterTheSplash) {
    const std::string dir = programmordner("projekt");
    klimadatei(dir);
    typdat(dir, "d\r\n");
    const struct {
        const char *zeile, *projekt;
    } faelle[] = {{"/home/u/Mein.KMO", "/home/u/Mein.KMO"},
                  {"\"/home/u/mein haus.kmo\"", "/home/u/mein haus.kmo"},
                  {"/home/u|/home/u/p.kmo", "/home/u/p.kmo"}};
    // Worked cases: the case of "Mein.KMO" is kept, the quotes around "mein haus.kmo" are
    // stripped, and after "|" only the project path counts.
    for (const auto& f : faelle) {
        Lauf l(dir, QString::fromUtf8(f.zeile));
        l.app->starten();
        EXPECT_TRUE(l.geoeffnet.empty());
        l.app->start()->Timer1_Timer();
        EXPECT_EQ(l.geoeffnet, std::vector<QString>{QString::fromUtf8(f.projekt)}) << f.zeile;
        EXPECT_TRUE(l.haupt()->isVisible());
    }
}

TEST(Start, MissingDefaultClimateIsReportedAndTheProgramStillStarts) {
    const std::string dir = programmordner("ohne_klima");
    // No climate file is written, and "e" on the command line avoids the language dialog, so the
    // only message is the climate warning.
    Lauf l(dir, QStringLiteral("e"));
    l.app->starten();
    // Exactly one message: an exclamation box titled with the English missing-climate text and
    // naming the expected file. Start-up still completes.
    ASSERT_EQ(l.dialogs.messages().size(), 1u);
    const auto msg = l.dialogs.messages()[0];
    EXPECT_EQ(msg.title, QStringLiteral("Climatic data not found!"));
    EXPECT_TRUE(msg.text.contains(QStringLiteral("trier.met")));
    EXPECT_EQ(msg.icon, MsgIcon::Exclamation);
    EXPECT_EQ(l.m().gestartet, 1);
    EXPECT_TRUE(l.haupt()->isVisible());
}

// --- The language dialog ---

TEST(Sprachwahl, MissingOrUnknownSettingShowsTheDialogWhichWritesTheChoice) {
    // With no setting file, an unknown value "x" or an empty first field, the dialog appears.
    // Label5 and Image2 choose English; Label4 and Image1 choose German.
    const struct {
        const char* inhalt;  // nullptr: no file
        const char* klick;
        const char* sprache;
    } faelle[] = {{nullptr, "Label5", "e"}, {nullptr, "Image2", "e"}, {nullptr, "Label4", "d"},
                  {nullptr, "Image1", "d"}, {"x\r\n", "Label5", "e"}, {"\r\n", "Image1", "d"}};
    for (const auto& f : faelle) {
        const std::string dir = programmordner("sprachwahl");
        klimadatei(dir);
        if (f.inhalt) typdat(dir, f.inhalt);
        Lauf l(dir, QString());
        QString titel;
        // Runs while the dialog is modal: it records the title and clicks the control named by the
        // case.
        l.beiModal = [&](QDialog& d) {
            titel = d.windowTitle();
            klick(d.findChild<QWidget*>(QString::fromLatin1(f.klick)));
        };
        l.app->starten();
        EXPECT_EQ(l.modal, std::vector<QString>{QStringLiteral("Sprachwahl")}) << f.klick;
        EXPECT_EQ(titel, QStringLiteral("KELOmira"));
        EXPECT_EQ(l.m().Sprache, f.sprache) << f.klick;
        // The choice is written at once and followed by "\r\n".
        EXPECT_EQ(lesen(dir + "/klima/typ.dat"), std::string(f.sprache) + "\r\n");
        // The message texts of the chosen language hold from this run on.
        EXPECT_EQ(l.m().Text_Monat, std::string(f.sprache) == "e" ? "month" : "Monat");
    }
}

// With no file and no click, the run falls back to German and no setting file is created.
TEST(Sprachwahl, ClosedWithoutAChoiceRunsGermanAndWritesNothing) {
    const std::string dir = programmordner("sprachwahl_zu");
    klimadatei(dir);
    Lauf l(dir, QString());
    l.app->starten();  // the fake shows the dialog and nobody chooses
    EXPECT_EQ(l.modal.size(), 1u);
    EXPECT_EQ(l.m().Sprache, "d");
    EXPECT_EQ(l.m().Text_Monat, "Monat");
    EXPECT_FALSE(datei_existiert(dir + "/klima/typ.dat"));
}

TEST(Sprachwahl, FailedWriteIsReportedAndTheChoiceHoldsForTheRun) {
    // No klima folder is created here, so writing the chosen language must fail.
    const std::string dir = test::tempFolder("sprachwahl_ohne_klima");  // no klima folder
    Lauf l(dir, QString());
    l.beiModal = [&](QDialog& d) { klick(d.findChild<QWidget*>(QStringLiteral("Label5"))); };
    l.app->starten();
    // The English choice still holds for this run.
    EXPECT_EQ(l.m().Sprache, "e");
    ASSERT_FALSE(l.dialogs.messages().empty());
    // The failure is reported, and its text begins in German.
    EXPECT_TRUE(l.dialogs.messages()[0].text.startsWith(QStringLiteral("Die Spracheinstellung")));
}

TEST(Sprache, MenuWritesTheSettingShowsTheNoticeAndChangesNoCaption) {
    const std::string dir = programmordner("menue_sprache");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    // The two entries act as a pair: ticking one unticks the other.
    QAction* de = l.haupt()->action(QStringLiteral("mnuSpracheDeutsch"));
    QAction* en = l.haupt()->action(QStringLiteral("mnuSpracheEnglisch"));
    // Triggering the ticked entry shows nothing and writes no file.
    de->trigger();  // ticked already: nothing happens
    EXPECT_TRUE(de->isChecked());
    EXPECT_TRUE(l.dialogs.calls.empty());
    EXPECT_FALSE(datei_existiert(dir + "/klima/typ.dat"));
    // The other entry writes its language, shows the bilingual notice as an OK-only information
    // box, and moves the tick.
    en->trigger();
    EXPECT_TRUE(en->isChecked());
    EXPECT_FALSE(de->isChecked());
    ASSERT_EQ(l.dialogs.messages().size(), 1u);
    const auto msg = l.dialogs.messages()[0];
    EXPECT_EQ(msg.text.toStdString(), l.m().Text_Sprache);
    EXPECT_EQ(msg.title, QStringLiteral("KELOmira"));
    EXPECT_EQ(msg.icon, MsgIcon::Information);
    EXPECT_EQ(msg.buttons, MsgButtons::OK);
    EXPECT_EQ(lesen(dir + "/klima/typ.dat"), "e\r\n");
    // Language, texts and captions of the running program stay German; the file decides only at
    // the next start.
    EXPECT_EQ(l.m().Sprache, "d");
    EXPECT_EQ(l.m().Text_Monat, "Monat");
    EXPECT_EQ(l.caption(l.haupt(), "mnuFile"), QStringLiteral("&Datei"));
    // Switching back rewrites the file with "d".
    de->trigger();
    EXPECT_EQ(lesen(dir + "/klima/typ.dat"), "d\r\n");
}

// --- Button bars and menus ---

TEST(Knopfleisten, ExactlyOneWindowPerSideAndItsButtonDisabled) {
    const std::string dir = programmordner("leisten");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    // Checks that each column shows exactly its named window. Across both bars exactly two buttons
    // are off: one per bar, for the window on display.
    auto pruefen = [&](const char* eingabe, const char* ausgabe) {
        for (const char* n : kEingabe)
            EXPECT_EQ(l.fenster(n)->Visible(), std::string(n) == eingabe) << n << " / " << eingabe;
        for (const char* n : kAusgabe)
            EXPECT_EQ(l.fenster(n)->Visible(), std::string(n) == ausgabe) << n << " / " << ausgabe;
        int aus = 0;
        for (ButtonBar* bar : {l.haupt()->eMenue(), l.haupt()->aMenue()})
            for (QPushButton* b : bar->findChildren<QPushButton*>()) aus += !b->isEnabled();
        EXPECT_EQ(aus, 2);
    };
    pruefen("E_Geometrie", "A_Uebersicht");
    EXPECT_FALSE(l.haupt()->eMenue()->knopf(QStringLiteral("Geometrie"))->isEnabled());
    EXPECT_FALSE(l.haupt()->aMenue()->knopf(QStringLiteral("Uebersicht"))->isEnabled());
    const struct {
        const char *knopf, *fenster;
    } eingabe[] = {{"Fenster", "E_Fenster"}, {"Daemmung", "E_Daemmung"}, {"Gebaeude", "E_Gebaeude"},
                   {"Klima", "E_Klima"}, {"Energie", "E_Energie"}, {"Geometrie", "E_Geometrie"}},
      ausgabe[] = {{"Klima", "A_Klima"}, {"Sankey", "A_Sankey"}, {"Heizen", "A_Heizen"},
                   {"Kuehlen", "A_Kuehlen"}, {"Uebersicht", "A_Uebersicht"}};
    // Tracks the input window on display, because clicking output buttons must leave the input
    // side as it is.
    const char* links = "E_Geometrie";
    for (const auto& e : eingabe) {
        TestFenster* f = l.fenster(e.fenster);
        const int vorher = f->aktiviert;
        l.haupt()->eMenue()->knopf(QString::fromLatin1(e.knopf))->click();
        links = e.fenster;
        pruefen(links, "A_Uebersicht");
        EXPECT_FALSE(l.haupt()->eMenue()->knopf(QString::fromLatin1(e.knopf))->isEnabled());
        // Each button click activates its window exactly once more than before the click.
        EXPECT_EQ(f->aktiviert, vorher + 1) << e.fenster;  // showing activates: a recalculation
    }
    for (const auto& a : ausgabe) {
        l.haupt()->aMenue()->knopf(QString::fromLatin1(a.knopf))->click();
        pruefen(links, a.fenster);
    }
    // The working-plane menu: the window on display is shown again, its button stays off.
    l.haupt()->action(QStringLiteral("mnuWinFens"))->trigger();
    pruefen("E_Fenster", "A_Uebersicht");
    l.haupt()->action(QStringLiteral("mnuWinFens"))->trigger();
    pruefen("E_Fenster", "A_Uebersicht");
    // The output button "Energieflüsse" lies left of "Heizen" though last in the tab order.
    EXPECT_LT(l.haupt()->aMenue()->knopf(QStringLiteral("Sankey"))->x(),
              l.haupt()->aMenue()->knopf(QStringLiteral("Heizen"))->x());
}

TEST(Knopfleisten, ClickingIntoTheOtherColumnActivatesIt) {
    const std::string dir = programmordner("aktivieren");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    TestFenster* geo = l.fenster("E_Geometrie");
    TestFenster* ueb = l.fenster("A_Uebersicht");
    // After start-up the overview, shown last, is the active window.
    const int g = geo->aktiviert, u = ueb->aktiviert;
    // Clicking the window that is already active does not activate it again.
    klick(ueb);
    EXPECT_EQ(ueb->aktiviert, u);
    // A click on a control of the other column activates that window once.
    klick(geo->knopf);
    EXPECT_EQ(geo->aktiviert, g + 1);
    klick(geo);
    EXPECT_EQ(geo->aktiviert, g + 1);  // still the active window
    klick(ueb);
    EXPECT_EQ(ueb->aktiviert, u + 1);
}

// Berechnen redraws the visible windows, both the input and the output window on display, and
// leaves hidden result windows alone.
TEST(Knopfleisten, RecalculationRedrawsOnlyVisibleResultWindows) {
    const std::string dir = programmordner("neuzeichnen");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    // Resets the counters so only the redraws of the next Berechnen are counted.
    for (const char* n : kAusgabe) l.fenster(n)->gezeichnet = 0;
    l.fenster("E_Geometrie")->gezeichnet = 0;
    l.app->Berechnen();
    EXPECT_EQ(l.fenster("A_Uebersicht")->gezeichnet, 1);
    EXPECT_EQ(l.fenster("E_Geometrie")->gezeichnet, 1);
    EXPECT_EQ(l.fenster("A_Heizen")->gezeichnet, 0);
    {
        // While this Laden object lives, the model counts as loading; Berechnen then recalculates
        // without redrawing.
        Laden laden(l.m());
        l.app->Berechnen();  // busy: geometry only, no redraws
    }
    EXPECT_EQ(l.fenster("A_Uebersicht")->gezeichnet, 1);
}

TEST(Menues, CommandsOfMissingWindowsStayDisabled) {
    const std::string dir = programmordner("ohne_fenster");
    klimadatei(dir);
    // No windows are registered and the open command is removed, so every command that needs them
    // has nothing to act on.
    Lauf l(dir, QStringLiteral("d"), false);
    l.app->dateibefehle.oeffnen = nullptr;
    l.app->starten();
    for (const char* a : {"mnuFileNeu", "mnuFileOeffnen", "mnuFileSpeichern", "mnuFileunter", "mnuFileDrucken",
                          "mnuBerechnungsergebnisseExportieren", "mnuTemperaturExport", "mnuWinGeo", "mnuWinEnerg",
                          "mnuKlimaImportieren"})
        EXPECT_FALSE(l.haupt()->action(QString::fromLatin1(a))->isEnabled()) << a;
    // Exit, help, info and the language entry do not depend on the column windows.
    for (const char* a : {"mnuFileExit", "mnuQuestHilfe", "mnuQuestInfo", "mnuSpracheDeutsch"})
        EXPECT_TRUE(l.haupt()->action(QString::fromLatin1(a))->isEnabled()) << a;
    for (QPushButton* b : l.haupt()->eMenue()->findChildren<QPushButton*>()) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(l.haupt()->action(QStringLiteral("mnuFileSep"))->isSeparator(), true);
}

TEST(Menues, PrinterIsRecordedAndRestoredWhenTheProgramEnds) {
    const std::string dir = programmordner("drucker");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    // The list holds "A" twice; the first "A" and the last have indices 0 and 2.
    l.drucker.printers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
    l.drucker.current = QStringLiteral("A");
    l.app->starten();
    // The last of equal names counts, so the recorded printer is index 2.
    EXPECT_EQ(l.m().Standarddrucker, 2);  // the last of equal names
    l.drucker.current = QStringLiteral("B");
    // speichern_abfragen returning 1 cancels; 0 lets the program end.
    int frage = 1;  // Cancel keeps the program running and the printer as it is
    l.app->dateibefehle.speichern_abfragen = [&] { return frage; };
    // A cancelled close returns true to keep the program, does not quit and leaves the printer at
    // "B".
    EXPECT_TRUE(l.haupt()->MDIForm_QueryUnload(true));
    EXPECT_EQ(l.beendet, 0);
    EXPECT_EQ(l.drucker.current, QStringLiteral("B"));
    l.haupt()->action(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_EQ(l.beendet, 0);
    frage = 0;
    l.haupt()->action(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_EQ(l.beendet, 1);
    // Ending the program restores the printer recorded at start, "A".
    EXPECT_EQ(l.drucker.current, QStringLiteral("A"));
    // A close request of another kind asks nothing.
    frage = 1;
    // A close request of the other kind ends at once, returns false and asks nothing, even with
    // frage at 1.
    EXPECT_FALSE(l.haupt()->MDIForm_QueryUnload(false));
    EXPECT_EQ(l.beendet, 2);
    // The start window's close box asks too; Cancel keeps the program.
    EXPECT_TRUE(l.app->start()->Form_QueryUnload(true));
    frage = 0;
    EXPECT_FALSE(l.app->start()->Form_QueryUnload(true));
    EXPECT_EQ(l.beendet, 3);
}

// --- Help ---

TEST(Hilfe, F1AndTheMenuOpenTheHelpOfTheRunsLanguage) {
    for (const char* sp : {"d", "e"}) {
        const std::string dir = programmordner(std::string("hilfe_") + sp);
        klimadatei(dir);
        // Each run looks for its help file next to the program as KELOmira_<language>.html, so the
        // file from the source tree is copied there.
        const QString datei = QString::fromStdString(dir) + QStringLiteral("/KELOmira_") + QString::fromLatin1(sp) +
                              QStringLiteral(".html");
        QFile::copy(QStringLiteral(KELOMIRA_SOURCE_DIR "/data/help/KELOmira_") + QString::fromLatin1(sp) +
                        QStringLiteral(".html"),
                    datei);
        Lauf l(dir, QString::fromLatin1(sp));
        l.app->starten();
        // The main window must be the active window, or setFocus below would not make the button
        // the application's focus widget.
        QApplication::setActiveWindow(l.haupt());
        // The help viewer is created only on the first request.
        EXPECT_EQ(l.app->hilfe(), nullptr);
        // An input window sees F1 first, whichever control holds the focus.
        TestFenster* geo = l.fenster("E_Geometrie");
        geo->knopf->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), geo->knopf);
        // Sent to the focused button of an input window, F1 opens the help file of the run's
        // language.
        f1(geo->knopf);
        ASSERT_NE(l.app->hilfe(), nullptr);
        EXPECT_EQ(l.app->hilfe()->currentFile(), datei);
        EXPECT_TRUE(l.app->hilfe()->isVisible());
        EXPECT_TRUE(l.app->hilfe()->browser()->toPlainText().contains(
            std::string(sp) == "e" ? QStringLiteral("The main window") : QStringLiteral("Aufbau des Hauptfensters")));
        l.app->hilfe()->hide();
        // An output window only while none of its controls holds the focus.
        TestFenster* ueb = l.fenster("A_Uebersicht");
        ueb->knopf->setFocus();
        // In an output window F1 on a focused control opens no help; only F1 on the window itself
        // does.
        f1(ueb->knopf);
        EXPECT_FALSE(l.app->hilfe()->isVisible());
        ueb->setFocus();
        f1(ueb);
        EXPECT_TRUE(l.app->hilfe()->isVisible());
        l.app->hilfe()->hide();
        // The menu entry.
        l.haupt()->action(QStringLiteral("mnuQuestHilfe"))->trigger();
        EXPECT_TRUE(l.app->hilfe()->isVisible());
        // The bars, the start window and the windows outside the two columns have no help key.
        l.app->hilfe()->hide();
        // None of these open the help: the button bar, the start window, and a window registered
        // as Seite::Sonstige, whether the window or its control has the focus.
        f1(l.haupt()->eMenue()->knopf(QStringLiteral("Fenster")));
        f1(l.app->start());
        l.anmelden("A_Zoom", Seite::Sonstige);
        auto* zoom = dynamic_cast<TestFenster*>(l.app->fenster(QStringLiteral("A_Zoom")));
        ASSERT_NE(zoom, nullptr);
        zoom->show();
        zoom->setFocus();
        f1(zoom);
        zoom->knopf->setFocus();
        f1(zoom->knopf);
        EXPECT_FALSE(l.app->hilfe()->isVisible());
    }
}

// Escape closes the help window, whether its text or the window holds the focus; other keys
// and Escape with a modifier leave it open.
TEST(Hilfe, EscapeClosesTheHelpWindow) {
    const std::string dir = programmordner("hilfe_escape");
    klimadatei(dir);
    Lauf l(dir, QStringLiteral("d"));
    l.app->starten();
    l.haupt()->action(QStringLiteral("mnuQuestHilfe"))->trigger();
    // One viewer is reused; each later trigger of the menu shows that same viewer again.
    HelpViewer* h = l.app->hilfe();
    ASSERT_NE(h, nullptr);
    auto taste = [](QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent ev(QEvent::KeyPress, key, mod);
        QApplication::sendEvent(w, &ev);
    };
    // Runs once with the text view holding the keys and once with the viewer window itself.
    for (QWidget* fokus : {static_cast<QWidget*>(h->browser()), static_cast<QWidget*>(h)}) {
        l.haupt()->action(QStringLiteral("mnuQuestHilfe"))->trigger();
        ASSERT_TRUE(h->isVisible());
        // The arrow key and Shift+Escape must both leave the viewer open.
        taste(fokus, Qt::Key_Down);
        taste(fokus, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_TRUE(h->isVisible());
        taste(fokus, Qt::Key_Escape);
        EXPECT_FALSE(h->isVisible()) << fokus->metaObject()->className();
    }
}

// --- Screenshots for the reviewer ---

TEST(Bildschirmfotos, MainWindowStartWindowAndLanguageDialog) {
    // Creates the target folder first, because saving a QImage does not create missing folders.
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        const std::string dir = programmordner(std::string("foto_") + sp);
        klimadatei(dir);
        Lauf l(dir, QString::fromLatin1(sp));
        l.app->starten();
        l.haupt()->menu(QStringLiteral("mnuFile"));
        const QImage haupt = l.haupt()->grab().toImage();
        // The main window must be grabbed at least 786 pixels wide.
        EXPECT_GE(haupt.width(), 786);
        EXPECT_TRUE(haupt.save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/haupt_") + QString::fromLatin1(sp) +
                               QStringLiteral(".png")));
        // The start window is shown only for the grab and hidden again.
        l.app->start()->show();
        EXPECT_TRUE(l.app->start()->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/start_") +
                                                QString::fromLatin1(sp) + QStringLiteral(".png")));
        l.app->start()->hide();
        // The menus of the main window, opened one by one.
        for (const char* m : {"mnuFile", "mnuExtras"}) {
            QMenu* menu = l.haupt()->menu(QString::fromLatin1(m));
            // A menu is popped up at the corner so it has been laid out before it is grabbed, and
            // is hidden after.
            menu->popup(QPoint(0, 0));
            EXPECT_TRUE(menu->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/") + QString::fromLatin1(m) +
                                          QStringLiteral("_") + QString::fromLatin1(sp) + QStringLiteral(".png")));
            menu->hide();
        }
    }
    const std::string dir = programmordner("foto_sprachwahl");
    Lauf l(dir, QString());
    // The language dialog is built directly from the App, without starten, so no setting file is
    // read or written.
    Sprachwahl dlg(*l.app);
    dlg.show();
    // The dialog is expected at a fixed 314 by 205 pixels.
    EXPECT_EQ(dlg.size(), QSize(314, 205));
    EXPECT_TRUE(dlg.grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/sprachwahl.png")));
}
