// The climate import dialog driven through its controls, with scripted dialogs and generated
// sources in a private temporary folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <gtest/gtest.h>

#include <functional>

#include "testlauf.h"
#include "app/app.h"
#include "climate/klimaimport.h"
#include "core/climate.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/printdevice.h"
#include "platform/units.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

std::string zahl(double v, int stellen) { return test::num(v, stellen); }
// Hourly temperature that depends only on the hour k, so tests can work out the expected value of
// any imported hour. (k*3)%201 lies in 0..200, giving -10.0 to 10.0: k=1 gives (3-100)/10 = -9.7,
// and k=67 gives (201%201-100)/10 = -10.0.
double temperatur(int k) { return ((k * 3) % 201 - 100) / 10.0; }
// Diffuse radiation is 40.5 in hours 8 to 16 of each 24-hour block (k%24) and 0 otherwise: k=10
// gives 40.5, k=20 gives 0.
double diffus(int k) { return k % 24 >= 8 && k % 24 <= 16 ? 40.5 : 0.0; }
// Global radiation is non-zero exactly where diffus is, as 100 + k%300, so it is at least 100
// there and above the 40.5 diffuse value; k=10 gives 110. This keeps the screenshot source's
// global minus diffuse column non-negative.
double global(int k) { return diffus(k) > 0 ? 100 + k % 300 : 0.0; }

// The program folder of one run, with its climate folder, and the dialog in it.
struct Import {
    // Holds the answer lists that tests fill before the click that asks, and records every dialog
    // call in calls. Declared before app, so it is built before the options that take it and
    // destroyed only after app and w.
    FakeDialogs dialogs;
    // The run's program folder; imports are written to its klima subfolder, which klima() and
    // klimaordner() read.
    std::string dir;
    std::unique_ptr<App> app;
    // Declared after app, so the dialog is destroyed before the App it was built with.
    std::unique_ptr<E_Klimaimport> w;

    // Each test name and language gets its own folder, so the German ("d") and English ("e") runs
    // of one test never share files.
    explicit Import(const char* sprache, const char* name = "gui_import") {
        dir = test::programmOrdner(std::string(name) + "_" + sprache, {}, false);
        AppOptionen o = test::testOptionen(dir, QString::fromLatin1(sprache), dialogs);
        // Window registration is off in the options and is done by the explicit fenster_anmelden
        // call once app exists.
        o.fensterAnmelden = false;
        app = std::make_unique<App>(o);
        fenster_anmelden(*app);  // the English captions of the dialog
        // The model is set before the dialog is built, so the dialog starts with this language,
        // its open dialog starts in dir, and '.' is the decimal sign that number checks use until
        // a test changes it.
        Model& m = app->model();
        m.Sprache = sprache;
        m.Programmpfad = dir;
        m.Startverzeichnis = dir;
        m.Dezimalzeichen = '.';
        // No parent, so the dialog is a top-level window and show() and isVisible() act on it
        // directly.
        w = std::make_unique<E_Klimaimport>(*app, nullptr);
    }

    // Writes a source into dir: each header line, then one line from zeile for k = 1..stunden, all
    // ended with CRLF. The default of 8760 is one value for each hour of a 365-day year. A failed
    // write fails the test, but the path is still returned, so later steps report their own
    // errors.
    std::string quelle(const std::string& name, const std::vector<std::string>& kopf,
                       const std::function<std::string(int)>& zeile, int stunden = 8760) {
        std::string bytes;
        for (const auto& z : kopf) bytes += z + "\r\n";
        // k starts at 1, so the generators can treat it as the hour number of the year.
        for (int k = 1; k <= stunden; ++k) bytes += zeile(k) + "\r\n";
        std::string err;
        const std::string pfad = joinPath(dir, name);
        EXPECT_TRUE(writeBytesAtomic(pfad, bytes, err)) << err;
        return pfad;
    }
    // Writes a source in the header format the dialog recognises: a quoted place name,
    // "latitude,longitude,time zone", a free line, and the column names on the fourth line. Each
    // data line holds month 1, the hour of day (k-1)%24+1 (k=25 gives 1), then temperature, global
    // and diffuse radiation, so these sit in source columns 3, 4 and 5.
    std::string meteonorm(const std::string& name = "Wien.dat", const std::string& zeile4 = "m\th\tTa\tG_Gh\tG_Dh") {
        return quelle(name, {"\"Wien\"", "48.2,-16.4,-1", "irgendwas", zeile4}, [](int k) {
            return "1\t" + std::to_string((k - 1) % 24 + 1) + "\t" + zahl(temperatur(k), 1) + "\t" +
                   zahl(global(k), 0) + "\t" + zahl(diffus(k), 1);
        });
    }
    // Chooses a source through the open dialog.
    void waehlen(const std::string& pfad) {
        // The answer must be in the list before the click, because the click opens the file dialog
        // and takes it from there.
        dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
        w->Command1->click();
    }
    // r is the grid row and i the grid column, not the source column. Grid column 0 shows the
    // source column chosen by HScroll1, and data rows are counted from 1.
    QString zelle(int r, int i) const { return w->Zeile[size_t(r)][size_t(i)]->text(); }
    // Cells the dialog can read are drawn in vbColor(kSchwarz). Empty, placeholder and unreadable
    // cells are drawn in vbColor(0x000000FF), and the tests compare against that.
    QColor farbe(int r, int i) const { return w->Zeile[size_t(r)][size_t(i)]->palette().color(QPalette::WindowText); }
    // A source with a recognised header fills the name, coordinates and time zone itself, so the
    // country is the one field still missing for the import button.
    void ortEingeben() {
        w->Land->setText(QStringLiteral("AT"));
    }
    // Only the texts of message boxes, in order; the file and input dialogs recorded in
    // dialogs.calls are left out.
    std::vector<QString> meldungen() const {
        std::vector<QString> t;
        for (const auto& c : dialogs.messages()) t.push_back(c.text);
        return t;
    }
    std::string klima(const std::string& datei) const { return dir + "/klima/" + datei; }
    QStringList klimaordner() const {
        // Hidden files are listed too, so any dot file or leftover an import writes fails the
        // tests that expect an empty folder or exactly one file.
        return QDir(QString::fromStdString(dir + "/klima")).entryList(QDir::Files | QDir::Hidden);
    }
};

// Types zeichen into w key by key, so the widget's own key handling accepts, changes or drops each
// character as it would for a user; setText would bypass that handling.
void tippen(QWidget* w, const QString& zeichen) {
    for (QChar c : zeichen) {
        // Key codes of printable ASCII characters are their upper-case codes.
        QKeyEvent ev(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        // sendEvent delivers the event at once, so the box text can be checked as soon as tippen
        // returns. Only key presses are sent.
        QApplication::sendEvent(w, &ev);
    }
}

}  // namespace

// Checked in both languages: before a source is chosen only the source frame works, and the lists
// show no choice or their default.
TEST(KlimaImportFenster, StartsWithOnlyTheSourceFrameUsable) {
    for (const char* sp : {"d", "e"}) {
        Import i(sp);
        for (QGroupBox* f : {i.w->Frame2, i.w->Frame3, i.w->Frame4, i.w->Frame5}) EXPECT_FALSE(f->isEnabled());
        EXPECT_TRUE(i.w->Frame1->isEnabled());
        EXPECT_FALSE(i.w->Command2->isEnabled());
        EXPECT_TRUE(i.w->Datentrennung[0]->value());
        EXPECT_EQ(i.w->Kopfzeilen->text(), "0");
        EXPECT_EQ(i.w->Dezimalzeichen->listIndex(), -1);
        EXPECT_EQ(i.w->GMT->listIndex(), -1);
        const bool en = std::string(sp) == "e";
        // The entries of the column-type lists follow the type constants, since listIndex is
        // compared with kTemperatur, kDiffus and the others below; entry 1 is the temperature and
        // entry 4 the diffuse radiation.
        EXPECT_EQ(i.w->Datenreihe[5]->itemText(1), en ? "Outdoor air temperature" : "Außenlufttemperatur");
        EXPECT_EQ(i.w->Datenreihe[0]->itemText(4), en ? "Diffuse radiation" : "Diffusstrahlung");
        EXPECT_EQ(i.w->Breitezusatz->itemText(1), en ? "South" : "Süd");
        EXPECT_EQ(i.w->Laengezusatz->itemText(0), en ? "East" : "Ost");
        EXPECT_EQ(i.w->Dezimalzeichen->itemText(1), en ? "Comma (,)" : "Komma (,)");
        // The GMT entries have the same text in both languages.
        EXPECT_EQ(i.w->GMT->itemText(1), "GMT - ");
    }
}

TEST(KlimaImportFenster, CancelledOrMissingSourceChangesNothingElse) {
    Import i("d");
    // An empty optional stands for Cancel in the file dialog, so the name box stays empty.
    i.dialogs.fileAnswers.push_back(std::nullopt);
    i.w->Command1->click();
    ASSERT_EQ(i.dialogs.calls.size(), 1u);
    // The filter is a display text and a pattern joined by '|'.
    EXPECT_EQ(i.dialogs.calls[0].file.filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(i.dialogs.calls[0].file.startFolder, QString::fromStdString(i.dir));
    EXPECT_TRUE(i.w->DateinameBox->text().isEmpty());
    // A path that does not exist is still shown in the name box, but nothing is read: the grid
    // frame stays disabled and the file view stays empty.
    i.waehlen(i.dir + "/gibtsnicht.txt");
    EXPECT_EQ(i.w->DateinameBox->text(), QString::fromStdString(i.dir + "/gibtsnicht.txt"));
    EXPECT_FALSE(i.w->Frame5->isEnabled());
    EXPECT_TRUE(i.w->Dateiansicht->toPlainText().isEmpty());
}

TEST(KlimaImportFenster, MeteonormSourceFillsLocationFormatAndColumns) {
    Import i("d");
    i.waehlen(i.meteonorm());
    // The header count of 4 comes from recognising the format, and the location from the second
    // line "48.2,-16.4,-1".
    EXPECT_EQ(i.w->Kopfzeilen->text(), "4");
    EXPECT_EQ(i.w->Standortname->text(), "Wien");
    EXPECT_EQ(i.w->Breitengrad->text(), "48.2");
    EXPECT_EQ(i.w->Breitezusatz->listIndex(), 0);
    // The source's -16.4 is shown without sign as 16.4, with direction entry 1, which is not East
    // (entry 0). In the same way the source's time zone -1 is shown as 1 with GMT entry 0, the
    // entry other than "GMT - ".
    EXPECT_EQ(i.w->Laengengrad->text(), "16.4");
    EXPECT_EQ(i.w->Laengezusatz->listIndex(), 1);
    EXPECT_EQ(i.w->Zeitzone->text(), "1");
    EXPECT_EQ(i.w->GMT->listIndex(), 0);
    EXPECT_EQ(i.w->Dezimalzeichen->listIndex(), 0);
    EXPECT_TRUE(i.w->Datentrennung[0]->value());
    for (QGroupBox* f : {i.w->Frame2, i.w->Frame3, i.w->Frame4, i.w->Frame5}) EXPECT_TRUE(f->isEnabled());
    // Spaltentyp is indexed by source column from 1, in step with the fourth header line m, h, Ta,
    // G_Gh, G_Dh.
    EXPECT_EQ(i.w->Spaltentyp()[3], kTemperatur);
    EXPECT_EQ(i.w->Spaltentyp()[4], kGlobal);
    EXPECT_EQ(i.w->Spaltentyp()[5], kDiffus);
    // The grid: the first data line is line 5 of the file.
    EXPECT_EQ(i.w->Zeilenzaehler[1]->text(), "5");
    EXPECT_EQ(i.w->Zeilenzaehler[6]->text(), "10");
    // The horizontal scroll starts at 1, so grid column 0 is source column 1 and grid column 2
    // shows the type of source column 3.
    EXPECT_EQ(i.w->Spalte[0]->text(), "1");
    EXPECT_EQ(i.w->Datenreihe[2]->listIndex(), kTemperatur);
    EXPECT_EQ(i.w->Datenreihe[4]->listIndex(), kDiffus);
    EXPECT_EQ(i.w->Datenreihe[0]->listIndex(), kUnbenutzt);
    // A readable cell shows the value as read and formatted back through RealToString; here it is
    // the value of hour 1, -9.7.
    EXPECT_EQ(i.zelle(1, 2), QString::fromStdString(RealToString(float(temperatur(1)))));
    EXPECT_EQ(i.farbe(1, 2), vbColor(kSchwarz));
    EXPECT_EQ(i.zelle(1, 5), "");  // no sixth column: an empty red cell
    EXPECT_EQ(i.farbe(1, 5), vbColor(0x000000FF));
    // The five source columns fit in the six grid columns, so there is nothing to scroll.
    EXPECT_FALSE(i.w->HScroll1->isEnabled());
    // The country is still missing.
    EXPECT_FALSE(i.w->Command2->isEnabled());
    i.ortEingeben();
    EXPECT_TRUE(i.w->Command2->isEnabled());
    // The file view shows the raw lines with CRLF turned into '\n'. The source has 8764 lines,
    // more than the view keeps, so the view ends with "...".
    EXPECT_TRUE(i.w->Dateiansicht->toPlainText().startsWith("\"Wien\"\n48.2,-16.4,-1\n"));
    EXPECT_TRUE(i.w->Dateiansicht->toPlainText().endsWith("..."));
}

// Recognition looks at the fourth line only. With the column names on the fifth line nothing is
// filled in, and the header count stays 0.
TEST(KlimaImportFenster, MeteonormIsRecognisedByTheFourthLineOnly) {
    Import i("d");
    const std::string pfad = i.quelle("spaet.dat", {"\"Wien\"", "48.2,-16.4,-1", "x", "y", "Ta\tG_Gh\tG_Dh"},
                                      [](int) { return std::string("1\t2\t3"); }, 10);
    i.waehlen(pfad);
    EXPECT_EQ(i.w->Kopfzeilen->text(), "0");
    EXPECT_TRUE(i.w->Standortname->text().isEmpty());
    EXPECT_EQ(i.w->Spaltentyp()[1], kUnbenutzt);
}

// Line k of each source is just "k". The mark appears once the line count reaches 250, so 250
// lines already end with it and 249 do not. The view holds at most 250 line breaks, giving 249,
// 250 and 250 for the three sizes.
TEST(KlimaImportFenster, FileViewShowsAtMost250LinesAndMarksTheCut) {
    Import i("d");
    for (int n : {249, 250, 251}) {
        i.waehlen(i.quelle("n.txt", {}, [](int k) { return std::to_string(k); }, n));
        const QString text = i.w->Dateiansicht->toPlainText();
        EXPECT_EQ(text.endsWith("..."), n >= 250) << n;
        EXPECT_EQ(text.count('\n'), std::min(n, 250)) << n;
    }
}

// An English run on a source with one header line "kopf" and 20 data lines of nine tab fields: k,
// then 20, 30 ... 90.
TEST(KlimaImportFenster, WideSourceScrollsAndTypesStayWithTheirColumns) {
    Import i("e");
    i.waehlen(i.quelle("breit.txt", {"kopf"}, [](int k) {
        std::string z = std::to_string(k);
        for (int c = 2; c <= 9; ++c) z += "\t" + std::to_string(c * 10);
        return z;
    }, 20));
    // Line 1 is the header only when the count says so.
    EXPECT_EQ(i.zelle(1, 0), "kopf");
    // Read as a data row, "kopf" is not a number, so it gets the unreadable colour.
    EXPECT_EQ(i.farbe(1, 0), vbColor(0x000000FF));
    i.w->Kopfzeilen->setText("1");
    EXPECT_EQ(i.w->Spaltenzahl(), 9);
    EXPECT_TRUE(i.w->HScroll1->isEnabled());
    // Nine columns in a six-column grid: the scroll value is the first source column shown, from 1
    // to 9 - 6 + 1 = 4.
    EXPECT_EQ(i.w->HScroll1->maximum(), 4);
    // Readable numbers are shown with a leading space.
    EXPECT_EQ(i.zelle(1, 0), " 1");
    EXPECT_EQ(i.zelle(1, 1), " 20");

    // At scroll value 1, grid column g is source column g + 1.
    i.w->Datenreihe[1]->setListIndex(kGlobal);  // source column 2
    EXPECT_EQ(i.w->Spaltentyp()[2], kGlobal);
    i.w->HScroll1->setValue(3);
    // At value 3, grid column 0 is source column 3. Its value is 30 and its type is still unused,
    // because each type list shows the type of the source column now under it.
    EXPECT_EQ(i.w->Spalte[0]->text(), "3");
    EXPECT_EQ(i.zelle(1, 0), " 30");
    EXPECT_EQ(i.w->Datenreihe[0]->listIndex(), kUnbenutzt);
    // 3 + 5 gives source column 8.
    i.w->Datenreihe[5]->setListIndex(kDiffus);  // source column 8
    EXPECT_EQ(i.w->Spaltentyp()[8], kDiffus);
    i.w->HScroll1->setValue(1);
    // Back at value 1, grid column 1 shows kGlobal again, because types are kept per source column
    // in Spaltentyp and not per grid column.
    EXPECT_EQ(i.w->Datenreihe[1]->listIndex(), kGlobal);

    // Scrolling down shows later lines with their numbers in the file.
    i.w->VScroll1->setValue(5);
    EXPECT_EQ(i.w->Zeilenzaehler[1]->text(), "7");
    EXPECT_EQ(i.zelle(1, 0), " 6");
    // A new header count starts the view at the top again.
    i.w->Kopfzeilen->setText("2");
    EXPECT_EQ(i.w->VScroll1->value(), 0);
    EXPECT_EQ(i.w->Zeilenzaehler[1]->text(), "3");
}

TEST(KlimaImportFenster, HeaderCountPastTheEndShowsPlaceholders) {
    Import i("d");
    // A source of only three lines, each "k\t1".
    i.waehlen(i.quelle("kurz.txt", {}, [](int k) { return std::to_string(k) + "\t1"; }, 3));
    for (const char* k : {"2", "50", "99999"}) {
        i.w->Kopfzeilen->setText(k);
        // Grid rows past the last line of the file show ten x's in the unreadable colour, whether
        // the count runs just past the end or far past it.
        EXPECT_EQ(i.zelle(6, 0), "xxxxxxxxxx") << k;
        EXPECT_EQ(i.farbe(6, 0), vbColor(0x000000FF)) << k;
    }
    i.w->Kopfzeilen->setText("2");
    EXPECT_EQ(i.zelle(1, 0), " 3");
    EXPECT_EQ(i.zelle(2, 0), "xxxxxxxxxx");
    // Fixed columns with the count past the end: no columns.
    i.w->Kopfzeilen->setText("99999");
    i.w->Datentrennung[2]->click();
    // Right-aligned fixed columns are found from the first data line. Past the end there is no
    // such line, so the first start is 0 and the column count is 0.
    EXPECT_EQ(i.w->Spaltenstart()[1], 0);
    EXPECT_EQ(i.w->Spaltenzahl(), 0);
}

TEST(KlimaImportFenster, FixedColumnsAreFoundFromTheFirstDataLine) {
    Import i("d");
    // The header has irregular spaces and is not used for the columns. The first data line is "
    // 12,5   300"; later lines add a third field "  4".
    i.waehlen(i.quelle("fest.txt", {"Kopf mit  vielen   Worten"}, [](int k) {
        return "  12,5   300" + std::string(k > 1 ? "  4" : "");
    }, 10));
    i.w->Kopfzeilen->setText("1");
    i.w->Datentrennung[2]->click();
    // Right-aligned: each entry is one past the last character of a field in the first data line.
    // "12,5" ends at position 6 and "300" at 12, which gives 7 and 13, and the third field of the
    // later lines is not counted.
    EXPECT_EQ(i.w->Spaltenstart()[1], 7);
    EXPECT_EQ(i.w->Spaltenstart()[2], 13);
    EXPECT_EQ(i.w->Spaltenzahl(), 2);
    // The cell holds positions 1 to 6 as raw text, which is not readable while '.' is the decimal
    // sign.
    EXPECT_EQ(i.zelle(1, 0), "  12,5");  // the point setting does not read the comma
    EXPECT_EQ(i.farbe(1, 0), vbColor(0x000000FF));
    // Entry 1 is the comma, so the same cell now reads as 12.5.
    i.w->Dezimalzeichen->setListIndex(1);
    EXPECT_EQ(i.zelle(1, 0), " 12.5");
    EXPECT_EQ(i.zelle(1, 1), " 300");
    i.w->Datentrennung[1]->click();
    // Left-aligned: each entry is the position where a field begins in the first data line, 3 for
    // "12,5" and 10 for "300".
    EXPECT_EQ(i.w->Spaltenstart()[1], 3);
    EXPECT_EQ(i.w->Spaltenstart()[2], 10);

    // A new source in the same format gets its own columns, also when neither the header count
    // nor the decimal sign changes on the way.
    i.w->Kopfzeilen->setText("0");
    // With both settings reset here, choosing fest2.txt changes neither of them. The left-aligned
    // fields of "1 2 3 4" start at 1, 3, 5 and 7.
    i.w->Dezimalzeichen->setListIndex(0);
    i.waehlen(i.quelle("fest2.txt", {}, [](int) { return std::string("1 2 3 4"); }, 10));
    EXPECT_EQ(i.w->Spaltenstart()[4], 7);
    EXPECT_EQ(i.w->Spaltenzahl(), 4);
}

TEST(KlimaImportFenster, KeyFiltersOfTheNumberBoxes) {
    Import i("d");
    // A source is chosen first so that the number boxes are enabled.
    i.waehlen(i.quelle("q.txt", {}, [](int) { return std::string("1"); }, 3));
    tippen(i.w->Breitengrad, "5a,1,-2.");
    // Traced: '5' stays, 'a' is dropped, the first ',' becomes '.', '1' stays, the second ',' and
    // the '-' are dropped, '2' stays, and the final '.' is dropped as a second separator.
    EXPECT_EQ(i.w->Breitengrad->text(), "5.12");
    tippen(i.w->Kopfzeilen, "x3.");
    // The header box keeps only digits and appends them to the "0" already there.
    EXPECT_EQ(i.w->Kopfzeilen->text(), "03");
    i.w->Kopfzeilen->clear();
    QFocusEvent aus(QEvent::FocusOut);
    QApplication::sendEvent(i.w->Kopfzeilen, &aus);
    // An empty header box is set back to "0" when it loses focus.
    EXPECT_EQ(i.w->Kopfzeilen->text(), "0");
}

TEST(KlimaImportFenster, ImportButtonNeedsNamesNumbersAndDirections) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    ASSERT_TRUE(i.w->Command2->isEnabled());
    // Each change breaks one input, and its second call puts the value back, so each input is
    // checked on its own: an empty name, country or longitude, a latitude with two points, and a
    // letter as time zone.
    const std::function<void(E_Klimaimport&, bool)> aenderungen[] = {
        [](E_Klimaimport& w, bool zurueck) { w.Standortname->setText(zurueck ? "Wien" : ""); },
        [](E_Klimaimport& w, bool zurueck) { w.Land->setText(zurueck ? "AT" : ""); },
        [](E_Klimaimport& w, bool zurueck) { w.Breitengrad->setText(zurueck ? "48.2" : "48.2.1"); },
        [](E_Klimaimport& w, bool zurueck) { w.Laengengrad->setText(zurueck ? "16.4" : ""); },
        [](E_Klimaimport& w, bool zurueck) { w.Zeitzone->setText(zurueck ? "1" : "x"); },
    };
    for (const auto& a : aenderungen) {
        a(*i.w, false);
        EXPECT_FALSE(i.w->Command2->isEnabled());
        a(*i.w, true);
        EXPECT_TRUE(i.w->Command2->isEnabled());
    }
    // The locale's decimal comma counts as a number on screen.
    i.app->model().Dezimalzeichen = ',';
    i.w->Breitengrad->setText("48,2");
    EXPECT_TRUE(i.w->Command2->isEnabled());
}

TEST(KlimaImportFenster, MeteonormImportIsWrittenInLowerCaseAndReadBack) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    // The name asked for when saving. show() makes the later isVisible check meaningful.
    i.dialogs.inputAnswers.push_back("Wien");
    i.w->show();
    i.w->Command2->click();
    // calls holds the file dialog, the name input and the closing message.
    ASSERT_EQ(i.dialogs.calls.size(), 3u);  // open, name, final message
    const auto& name = i.dialogs.calls[1];
    EXPECT_EQ(name.kind, FakeDialogs::Call::Input);
    // The set is named by place and country, "Wien (AT)".
    EXPECT_EQ(name.text, "Bitte geben Sie einen (beliebigen) Dateinamen ein, unter dem der neue Klimadatensatz "
                         "'Wien (AT)' gespeichert werden soll:");
    EXPECT_EQ(name.title, "Klimadatensatz speichern unter ...");
    EXPECT_EQ(i.meldungen().back(), "Klimadatenimport beendet! Biite starten Sie KELOmira neu, um die gerade "
                                    "importierten Daten verwenden zu können.");
    EXPECT_EQ(i.dialogs.messages().back().title, kProgrammTitel);
    // A finished import hides the dialog.
    EXPECT_FALSE(i.w->isVisible());
    // The entered name "Wien" is written in lower case with the .met extension, and no other file
    // is left.
    EXPECT_EQ(i.klimaordner(), QStringList{"wien.met"});

    // A fresh model with default values reads the file back, so the check covers the written file
    // and not the dialog's state.
    Model m;
    Standardwerte(m);
    ASSERT_TRUE(klima_laden(m, i.dir + "/klima", "wien.met").ok);
    // Wetter takes month, day and hour. January 1, hour 1 is source hour k = 1; hour 10 of that
    // day is k = 10 with diffuse radiation 40.5; December 31, hour 24 is k = 8760.
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 1).Ta, float(temperatur(1)));
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 10).I_diff, float(diffus(10)));
    EXPECT_FLOAT_EQ(m.Wetter(12, 31, 24).Ta, float(temperatur(8760)));
    // With a longitude of 16.4 the value read back is 16.4 + 15 = 31.4.
    EXPECT_NEAR(m.dL, 16.4 + 15, 1e-4);
    const TextFile f = readTextFile(i.klima("wien.met"));
    EXPECT_EQ(f.lines[0], "Wien (AT)");
    // The time zone shown as 1 with GMT entry 0 is written as -1, the sign the source had.
    EXPECT_EQ(f.lines[3], "Zeitzone:     -1");
}

TEST(KlimaImportFenster, EnglishDialogsOfTheImport) {
    Import i("e");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    // The English name "Vienna" gives vienna.met, while the prompt still names the set after the
    // source, "Wien (AT)".
    i.dialogs.inputAnswers.push_back("Vienna");
    i.w->Command2->click();
    ASSERT_EQ(i.dialogs.calls.size(), 3u);
    EXPECT_EQ(i.dialogs.calls[1].text, "Please input a filename for the new set 'Wien (AT)' of climatic data:");
    EXPECT_EQ(i.dialogs.calls[1].title, "Save climatic data as ...");
    EXPECT_EQ(i.dialogs.calls[2].text, "Import finished. Please re-start KELOmira to use the new imported data.");
    EXPECT_TRUE(fileExists(i.klima("vienna.met")));
}

TEST(KlimaImportFenster, ColumnChecksComeFirstInTheirOrder) {
    // Each case sets the types of grid columns 0 and 1, which are source columns 1 and 2 while the
    // scroll is at its start.
    const struct {
        const char* sp;
        std::vector<std::pair<int, int>> typen;  // (grid column, type)
        const char* text;
    } faelle[] = {
        {"d", {{0, kTemperatur}, {1, kDiffus}}, "Benötigt werden entweder Daten zur Gestamt- oder zur Direktstrahlung"},
        {"e", {{0, kTemperatur}, {1, kDiffus}}, "Data for total or direct radiation are necessary"},
        {"d", {{1, kDirekt}}, "Keine Temperaturdaten vorhanden!"},
        {"e", {{1, kDirekt}}, "No temperature values found!"},
        {"d", {{0, kTemperatur}, {1, kGlobal}}, "Keine Daten zur Diffusstrahlung vorhanden!"},
        {"e", {{0, kTemperatur}, {1, kGlobal}}, "No data for diffuse rediation!"},
    };
    // The source has only ten lines, yet the message is about columns, so these checks run before
    // the line count is checked. The case with only direct radiation gets the temperature message,
    // so temperature is checked before diffuse radiation.
    for (const auto& f : faelle) {
        Import i(f.sp);
        i.waehlen(i.quelle("q.txt", {}, [](int) { return std::string("1\t2\t3"); }, 10));
        i.w->Standortname->setText("A");
        i.ortEingeben();
        for (auto [spalte, typ] : f.typen) i.w->Datenreihe[size_t(spalte)]->setListIndex(typ);
        i.w->Breitengrad->setText("1");
        i.w->Laengengrad->setText("1");
        i.w->Zeitzone->setText("1");
        // All three direction lists get entry 0, so the location inputs are complete and only the
        // column types decide.
        for (ComboBox* c : {i.w->Breitezusatz, i.w->Laengezusatz, i.w->GMT}) c->setListIndex(0);
        ASSERT_TRUE(i.w->Command2->isEnabled());
        i.w->Command2->click();
        const auto m = i.dialogs.messages();
        ASSERT_EQ(m.size(), 1u) << f.text;
        EXPECT_EQ(m[0].text, f.text);
        // The title follows the language, and the message has no icon.
        EXPECT_EQ(m[0].title, std::string(f.sp) == "e" ? "Error" : "Fehler");
        EXPECT_EQ(m[0].icon, MsgIcon::None);
        // A failed check writes nothing.
        EXPECT_TRUE(i.klimaordner().isEmpty());
    }
}

TEST(KlimaImportFenster, FaultyLineIsReportedAndNothingIsWritten) {
    for (const char* sp : {"d", "e"}) {
        Import i(sp);
        const std::string pfad = i.quelle("kaputt.dat", {"\"Wien\"", "48.2,-16.4,-1", "x", "Ta\tG_Gh\tG_Dh"}, [](int k) {
            return k == 10 || k == 20 ? std::string("1\t12,5\t3") : std::string("1\t2\t3");
        });
        i.waehlen(pfad);
        i.ortEingeben();
        i.w->show();
        i.w->Command2->click();
        const auto m = i.dialogs.messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].text, std::string(sp) == "d" ? "Fehler in Zeile  14\r\nKlimadatenimport wurde abgebrochen!"
                                                    : "Error in line  14\r\nImport has been aborted!");
        EXPECT_EQ(m[0].title, kProgrammTitel);
        // Only the file dialog and this message appear, because lines are checked before a name is
        // asked for.
        EXPECT_EQ(i.dialogs.calls.size(), 2u);  // no name was asked for
        EXPECT_TRUE(i.klimaordner().isEmpty());
        // The dialog stays open after the error.
        EXPECT_TRUE(i.w->isVisible());
    }
}

TEST(KlimaImportFenster, RefusedSourcesAndInputsGiveAMessageAndWriteNothing) {
    const std::string drei = "1\t2\t3";
    std::string breit = drei;
    for (int c = 0; c < 98; ++c) breit += "\t0";  // 101 columns
    using Vorher = std::function<void(Import&, const std::string& pfad)>;
    // Each case starts from a valid three-column source with all inputs filled in, then breaks one
    // thing in vorher before the import click.
    const struct {
        const char* was;
        std::string zeile;
        int stunden;
        Vorher vorher;
        const char* meldung;
    } faelle[] = {
        {"too few", drei, 8759, nullptr, "Fehler! - Zu wenig Daten. Benötigt werden 8760 Stundenwerte!"},
        {"header past the end", drei, 10, [](Import& i, const std::string&) { i.w->Kopfzeilen->setText("20"); },
         "Fehler! - Zu wenig Daten. Benötigt werden 8760 Stundenwerte!"},
        {"vanished", drei, 8760, [](Import&, const std::string& p) { QFile::remove(QString::fromStdString(p)); },
         "Die Quelldatei kann nicht gelesen werden:\r\n"},
        {"101 columns", breit, 8760, nullptr, "Die Quelldatei hat mehr als 100 Spalten."},
        {"header count", drei, 8760, [](Import& i, const std::string&) { i.w->Kopfzeilen->setText("99999"); },
         "Die Anzahl der Kopfzeilen muss zwischen 0 und 32767 liegen."},
        {"latitude", drei, 8760, [](Import& i, const std::string&) { i.w->Breitengrad->setText("91"); },
         "Die Standortdaten sind ungültig"},
        {"longitude", drei, 8760, [](Import& i, const std::string&) { i.w->Laengengrad->setText("180.5"); },
         "Die Standortdaten sind ungültig"},
        {"time zone", drei, 8760,
         [](Import& i, const std::string&) {
             // Time zone 13 together with GMT entry 1.
             i.w->Zeitzone->setText("13");
             i.w->GMT->setListIndex(1);
         },
         "Die Standortdaten sind ungültig"},
    };
    // Messages are compared by their beginning only; the message for the vanished file goes on
    // after its line break.
    for (const auto& f : faelle) {
        Import i("d");
        const std::string pfad = i.quelle("q.txt", {}, [&](int) { return f.zeile; }, f.stunden);
        i.waehlen(pfad);
        i.w->Standortname->setText("A");
        i.ortEingeben();
        i.w->Breitengrad->setText("1");
        i.w->Laengengrad->setText("1");
        i.w->Zeitzone->setText("1");
        for (ComboBox* c : {i.w->Breitezusatz, i.w->Laengezusatz, i.w->GMT}) c->setListIndex(0);
        // Grid columns 0, 1 and 2 (source columns 1 to 3) get temperature, global and diffuse
        // radiation, so the column checks pass and the later checks are reached.
        for (int s = 0; s < 3; ++s)
            i.w->Datenreihe[size_t(s)]->setListIndex(s == 0 ? kTemperatur : s == 1 ? kGlobal : kDiffus);
        // vorher runs after the source has been chosen and shown, so the removed file and the
        // changed inputs affect only the import.
        if (f.vorher) f.vorher(i, pfad);
        // Every case still leaves the button enabled: these inputs pass the on-screen checks and
        // are refused only by the import.
        ASSERT_TRUE(i.w->Command2->isEnabled()) << f.was;
        // A name is queued, but each refusal comes before the name input, as the call count shows.
        i.dialogs.inputAnswers.push_back("neu");
        i.w->Command2->click();
        ASSERT_EQ(i.meldungen().size(), 1u) << f.was;
        EXPECT_TRUE(i.meldungen()[0].startsWith(QString::fromUtf8(f.meldung))) << f.was << ": "
                                                                                << i.meldungen()[0].toStdString();
        EXPECT_EQ(i.dialogs.calls.size(), 2u) << f.was;  // the open dialog and the message, no name
        EXPECT_TRUE(i.klimaordner().isEmpty()) << f.was;
    }
}

TEST(KlimaImportFenster, TheViewKeepsToHundredColumns) {
    Import i("d");
    // Each line has 120 tab fields, but the view stops at 100 columns, the same limit at which the
    // import refuses a source.
    i.waehlen(i.quelle("breit.txt", {}, [](int) {
        std::string z = "1";
        for (int c = 2; c <= 120; ++c) z += "\t" + std::to_string(c);
        return z;
    }, 10));
    EXPECT_EQ(i.w->Spaltenzahl(), 100);
    // 100 - 6 + 1 = 95.
    EXPECT_EQ(i.w->HScroll1->maximum(), 95);
    i.w->HScroll1->setValue(95);
    // At value 95, grid column 5 is source column 95 + 5 = 100.
    EXPECT_EQ(i.w->Spalte[5]->text(), "100");
    EXPECT_EQ(i.zelle(1, 5), " 100");
    i.w->Datenreihe[5]->setListIndex(kDiffus);
    EXPECT_EQ(i.w->Spaltentyp()[100], kDiffus);
}

TEST(KlimaImportFenster, UnsafeNamesAreRefusedAndAnEmptyAnswerEndsSilently) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    // Each refused name gives exactly one message titled "Fehler" and no file, and the next click
    // asks for a name again.
    for (const char* name : {"../weg", "a/b", "..", ".versteckt", "KLIMA", "   ", "a\tb"}) {
        i.dialogs.inputAnswers.push_back(QString::fromUtf8(name));
        const size_t vorher = i.dialogs.messages().size();
        i.w->Command2->click();
        ASSERT_EQ(i.dialogs.messages().size(), vorher + 1) << name;
        EXPECT_EQ(i.dialogs.messages().back().title, "Fehler") << name;
    }
    EXPECT_TRUE(i.klimaordner().isEmpty());
    // "../weg" did not reach the program folder either.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(i.dir + "/weg.met")));
    const size_t vorher = i.dialogs.calls.size();
    // No answer is queued, and the input dialog takes that as Cancel.
    i.w->Command2->click();  // Cancel in the name dialog
    // Only the input call is added: Cancel ends the import without a message.
    EXPECT_EQ(i.dialogs.calls.size(), vorher + 1);
    EXPECT_TRUE(i.klimaordner().isEmpty());
}

TEST(KlimaImportFenster, OverwriteIsAskedAndNoKeepsTheOldFile) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    std::string err;
    // A file named wien.met exists before the import.
    ASSERT_TRUE(writeBytesAtomic(i.klima("wien.met"), "alt", err));
    // "WIEN" is lowered to wien.met and meets the existing file.
    i.dialogs.inputAnswers.push_back("WIEN");
    i.dialogs.messageAnswers.push_back(MsgResult::No);
    i.w->Command2->click();
    const auto frage = i.dialogs.messages().back();
    EXPECT_EQ(frage.text, "Der angegebene Dateiname wird bereits verwendet. Soll der unter diesem Namen vorhandene "
                          "Datensatz überschrieben werden?");
    // The question offers Yes and No, and No is the answer here.
    EXPECT_EQ(frage.buttons, MsgButtons::YesNo);
    std::string inhalt;
    readBytes(i.klima("wien.met"), inhalt);
    // No leaves the old content in place and ends the import.
    EXPECT_EQ(inhalt, "alt");

    i.dialogs.inputAnswers.push_back("wien");
    i.dialogs.messageAnswers.push_back(MsgResult::Yes);
    i.w->Command2->click();
    readBytes(i.klima("wien.met"), inhalt);
    // Yes replaces the file with the new set, whose first line is the set name, and no second file
    // is left behind.
    EXPECT_EQ(inhalt.substr(0, 11), "Wien (AT)\r\n");
    EXPECT_EQ(i.klimaordner(), QStringList{"wien.met"});
}

TEST(KlimaImportFenster, AFailedWriteIsReportedAndLeavesNoFile) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.ortEingeben();
    // With the climate folder removed, writing must fail.
    QDir(QString::fromStdString(i.dir + "/klima")).removeRecursively();
    i.dialogs.inputAnswers.push_back("wien");
    i.w->show();
    i.w->Command2->click();
    EXPECT_TRUE(i.meldungen().back().startsWith("Die Klimadatei konnte nicht geschrieben werden:"));
    // The message gives the target path, then the reason after a CRLF.
    EXPECT_TRUE(i.meldungen().back().endsWith("/klima/wien.met\r\nDer Ordner existiert nicht.")) << i.meldungen().back().toStdString();
    // The folder is not created again.
    EXPECT_FALSE(QDir(QString::fromStdString(i.dir + "/klima")).exists());
    // The dialog stays open, so the import can be repeated.
    EXPECT_TRUE(i.w->isVisible());
}

TEST(KlimaImportFenster, AbortHidesAndTheFieldsStay) {
    Import i("d");
    i.waehlen(i.meteonorm());
    i.w->show();
    // Command3 only hides the dialog; the chosen values stay in its controls.
    i.w->Command3->click();
    EXPECT_FALSE(i.w->isVisible());
    EXPECT_EQ(i.w->Standortname->text(), "Wien");
}

// --- Through the main window ----------------------------------------------------------------

TEST(KlimaImportFenster, MenuCommandShowsTheRegisteredDialogWithItsEnglishCaptions) {
    for (const char* sp : {"d", "e"}) {
        const std::string dir = test::programmOrdner(std::string("gui_import_menu_") + sp, {}, false);
        FakeDialogs dialogs;
        FakePrintDevice drucker;
        std::vector<QString> modal;
        // modal collects the object name of each dialog shown modally through the options' hook,
        // so the test sees what the menu command opens.
        AppOptionen o = test::testOptionen(dir, QString::fromLatin1(sp), dialogs, &drucker,
                                           [&](QDialog& d) { modal.push_back(d.objectName()); });
        o.fensterAnmelden = false;
        App app(o);
        fenster_anmelden(app);
        app.model().Sprache = sp;
        // The menu action is looked up on the main window by its object name.
        QAction* a = app.haupt()->action(QStringLiteral("mnuKlimaImportieren"));
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        ASSERT_EQ(modal, std::vector<QString>{"E_Klimaimport"});
        // app.vorhanden finds the dialog by name, and it must be a child of the main window.
        QWidget* w = app.vorhanden(QStringLiteral("E_Klimaimport"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->parentWidget(), app.haupt());
        if (std::string(sp) == "e") {
            ASSERT_TRUE(app.englischeTexte().has(QStringLiteral("E_Klimaimport")));
            // Applying the English texts gives an empty result, and afterwards the captions are
            // English. Controls in arrays are found by names such as "Datentrennung(2)".
            EXPECT_TRUE(app.englischeTexte().apply(w, app.model()).isEmpty());
            EXPECT_EQ(w->windowTitle(), "Import climatic data");
            EXPECT_EQ(caption(findControl(w, "Datentrennung(2)")), "Data in columns (separated by blanks, right-aligned)");
            EXPECT_EQ(caption(findControl(w, "Command3")), "Abort");
        } else {
            // A German run keeps the German captions.
            EXPECT_EQ(w->windowTitle(), "Klimadaten importieren");
            EXPECT_EQ(caption(findControl(w, "Datentrennung(1)")),
                      "Daten in festen Spalten (Leerzeichen getrtennt, linksbündig)");
        }
    }
}

// --- Screenshots for the reviewer -----------------------------------------------------------

TEST(KlimaImportFenster, Screenshots) {
    // The screenshot folder must exist before bild.save.
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        Import i(sp, "gui_import_bild");
        if (std::string(sp) == "e") {
            ASSERT_TRUE(i.app->englischeTexte().has(QStringLiteral("E_Klimaimport")));
            EXPECT_TRUE(i.app->englischeTexte().apply(i.w.get(), i.app->model()).isEmpty());
        }
        i.waehlen(i.quelle("Wien.dat", {"\"Wien\"", "48.2,-16.4,-1", "Meteonorm-Stundenwerte", "m\th\tTa\tG_Gh\tG_Dh\tG_Bh\tFF"},
                           [](int k) {
                               return "1\t" + std::to_string((k - 1) % 24 + 1) + "\t" + zahl(temperatur(k), 1) + "\t" +
                                      zahl(global(k), 0) + "\t" + zahl(diffus(k), 1) + "\t" +
                                      zahl(global(k) - diffus(k), 1) + "\t" + (k == 10 ? "n/a" : "3.5");
                           }));
        // The country is given in the language of the run.
        i.w->Land->setText(std::string(sp) == "e" ? "Austria" : "Österreich");
        i.w->VScroll1->setValue(6);
        i.w->HScroll1->setValue(2);
        const QImage bild = i.w->grab().toImage();
        EXPECT_EQ(bild.width(), tw(13065));
        EXPECT_TRUE(bild.save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/klimaimport_") + QString::fromLatin1(sp) +
                              QStringLiteral(".png")));
    }
}

// The column-type lists are as narrow as the grid's columns: their field shows every entry
// whole in a smaller size where needed (the caption check measures it), and the opened list
// shows the entries in the window's size, each whole: the list drawn wider shows nothing more
// of any entry.
TEST(KlimaImportFenster, ColumnTypeListsOpenWithTheirEntriesWholeInFullSize) {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        Import i(sp, "gui_import_liste");
        i.w->show();
        const QFont voll = i.w->font();
        for (ComboBox* c : i.w->Datenreihe) {
            // A list's field may use a smaller font than the window.
            EXPECT_LE(c->font().pixelSize(), voll.pixelSize());
            // showPopup opens the list, so its view and entries can be read and grabbed.
            c->showPopup();
            QAbstractItemView* liste = c->view();
            // Every entry of the opened list carries the window's full pixel size as its font
            // role.
            for (int k = 0; k < c->count(); ++k)
                EXPECT_EQ(qvariant_cast<QFont>(liste->model()->index(k, 0).data(Qt::FontRole)).pixelSize(),
                          voll.pixelSize())
                    << sp << " " << k;
            // The list as opened, before any resize.
            const QImage offen = liste->viewport()->grab().toImage();
            // Only the second list is saved as a picture in each language.
            if (c == i.w->Datenreihe[1])
                liste->window()->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/klimaimport_liste_") +
                                             QString::fromLatin1(sp) + QStringLiteral(".png"));
            QWidget* fenster = liste->window();
            // The popup is widened by 200 pixels, and the left part of its view must match the
            // picture taken before. That holds only if no entry was cut at the old width.
            fenster->resize(fenster->width() + 200, fenster->height());
            const QImage breit = liste->viewport()->grab().toImage();
            EXPECT_EQ(breit.copy(offen.rect()), offen) << sp << " " << c->objectName().toStdString();
            // Closed before the next list is opened.
            c->hidePopup();
        }
        i.w->hide();
    }
}

// A source of a leap year (8784 data lines) loses its 29 February, and the final message says
// so in the language of the run.
TEST(KlimaImportFenster, LeapYearSourceLeavesOut29FebruaryAndSaysSo) {
    for (const char* sprache : {"d", "e"}) {
        Import i(sprache, "gui_schaltjahr");
        const std::string pfad = i.quelle("Schalt.dat", {"\"Wien\"", "48.2,-16.4,-1", "irgendwas", "m\th\tTa\tG_Gh\tG_Dh"},
                                          [](int k) {
                                              // 29 February (lines 1417 to 1440) is marked 29.9 °C.
                                              const double ta = k >= 1417 && k <= 1440 ? 29.9 : temperatur(k);
                                              return "1\t1\t" + zahl(ta, 1) + "\t" + zahl(global(k), 0) + "\t" +
                                                     zahl(diffus(k), 1);
                                          },
                                          8784);
        i.waehlen(pfad);
        i.ortEingeben();
        i.dialogs.inputAnswers.push_back("Schalt");
        i.w->show();
        i.w->Command2->click();
        const bool en = std::string(sprache) == "e";
        // The leap-year note follows the usual closing text after a blank line.
        EXPECT_EQ(i.meldungen().back(),
                  en ? "Import finished. Please re-start KELOmira to use the new imported data.\r\n\r\n"
                       "The source file holds 8784 hourly values (leap year): the values of 29 February have been "
                       "left out."
                     : "Klimadatenimport beendet! Biite starten Sie KELOmira neu, um die gerade importierten Daten "
                       "verwenden zu können.\r\n\r\nDie Quelldatei enthält 8784 Stundenwerte (Schaltjahr): Die Werte "
                       "des 29. Februar wurden ausgelassen.")
            << sprache;
        Model m;
        Standardwerte(m);
        ASSERT_TRUE(klima_laden(m, i.dir + "/klima", "schalt.met").ok) << sprache;
        // February 28, hour 24 is source hour 1416 and March 1, hour 1 is 1441, so the 24 hours
        // between them are gone and every later hour moves up by 24, up to December 31, hour 24 =
        // 8784.
        EXPECT_FLOAT_EQ(m.Wetter(2, 28, 24).Ta, float(temperatur(1416)));
        EXPECT_FLOAT_EQ(m.Wetter(3, 1, 1).Ta, float(temperatur(1441)));
        EXPECT_FLOAT_EQ(m.Wetter(12, 31, 24).Ta, float(temperatur(8784)));
        // temperatur stays within -10.0 and 10.0, so 29.9 can only come from a 29 February line,
        // and no day may hold it. kTage gives the days of each month, indexed from 1.
        for (int mon = 1; mon <= 12; ++mon)
            for (int d = 1; d <= kTage[mon]; ++d)
                for (int h = 1; h <= 24; ++h) ASSERT_NE(m.Wetter(mon, d, h).Ta, 29.9f) << mon << "/" << d << " " << h;
    }
}
