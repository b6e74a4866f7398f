// The printout through the real App: the print dialog, the document on the recording printer
// and a real PDF written by the Qt printer, read back with the poppler tools.
#include <QDir>
#include <QImage>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

#include "druck_pruefen.h"
#include "testlauf.h"
#include "app/app.h"
#include "platform/controls.h"
#include "print/drucken.h"
#include "print/textprimitive.h"
#include "report/fremdtexte.h"
#include "core/numbers.h"
#include "core/energie.h"
#include "core/uebersicht.h"
#include "shell/haupt.h"
#include <QAction>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QGroupBox>
#include <QPrintDialog>
#include <QTabWidget>
#include <QPushButton>
#include <QRegularExpression>

using namespace kelo;

namespace {

// A run of the program on the generated Trier climate.
struct Druckprogramm {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::string dir;
    std::unique_ptr<App> app;

    Druckprogramm(const std::string& name, const char* sprache, PrintDevice* echt = nullptr) {
        dir = test::programmOrdner(name, [](int) { return test::Hour{5.0, 0, 0}; }, false);
        QFile::copy(QStringLiteral(KELOMIRA_PROGRAM_DIR "/klima/trier.met"),
                    QString::fromStdString(dir + "/klima/trier.met"));
        AppOptionen o = test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker);
        if (echt) o.drucker = echt;
        app = std::make_unique<App>(o);
        app->starten();
    }
    Model& m() { return app->model(); }
    Drucken* dialog() { return app->fenster_als<Drucken>(QStringLiteral("Drucken")); }
};

QString bildordner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

QString ausfuehren(const QString& programm, const QStringList& args) {
    QProcess p;
    p.start(programm, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prints every page of `p` on the PDF printer `pdf` into `name`.pdf in the picture folder and
// leaves pages `von` to `bis` beside it as `name`-k.png at `dpi` dots per inch.
void druckeAlsBilder(Druckprogramm& p, QtPrintDevice& pdf, const QString& name, int von, int bis, int dpi) {
    const QString datei = bildordner() + name + QStringLiteral(".pdf");
    QFile::remove(datei);
    p.dialogs.fileAnswers.push_back(datei);
    pdf.setAusgabedatei(QString());
    p.dialog()->Command1_Click();
    ASSERT_TRUE(QFile::exists(datei)) << qPrintable(name);
    ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                            QString::number(von), QStringLiteral("-l"), QString::number(bis),
                                            QStringLiteral("-png"), datei, bildordner() + name});
}

}  // namespace

TEST(DruckPdf, AllPagesInBothLanguages) {
    for (const char* sprache : {"d", "e"}) {
        auto* pdf = new QtPrintDevice;
        std::unique_ptr<QtPrintDevice> halter(pdf);
        Druckprogramm p(std::string("pdf_") + sprache, sprache, pdf);
        const QString datei = bildordner() + QStringLiteral("druck_") + QString::fromLatin1(sprache) + QStringLiteral(".pdf");
        QFile::remove(datei);
        p.dialogs.fileAnswers.push_back(datei);
        Drucken* d = p.dialog();
        ASSERT_NE(d, nullptr);
        pdf->setAusgabedatei(QString());  // a PDF printer without a file yet: the run asks
        d->Command1_Click();
        ASSERT_TRUE(QFile::exists(datei));
        const QString info = ausfuehren(QStringLiteral("pdfinfo"), {datei});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("A4"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("KELOmira"))) << info.toStdString();
        // Key texts and numbers of every page, as pdftotext reads them back.
        const Model& m = p.m();
        const bool en = std::string(sprache) == "e";
        auto f = [&m](double v, const char* muster) { return QString::fromStdString(formatPattern(v, muster, m.Dezimalzeichen, 7)); };
        const float kuehlEnd = Kuehl_Endenergie(m, Qk_Jahr(m));
        const QStringList erwartet[8] = {
            {en ? "Data sheet (1):" : "Datenblatt (Teil 1):", en ? "Geomerty:" : "Geometrie:", f(m.A_N, "0.0") + " m²",
             en ? "Sketch:" : "Skizze:"},
            {en ? "Data sheet (2):" : "Datenblatt (Teil 2):", en ? "Windows area:" : "Fensterfläche:", f(m.Af_s, "0.0") + " m²"},
            {en ? "Output: Heating and cooling hours" : "Ausgabe: Heiz- und Kühlstunden",
             QString::number(druckStunden(m).summeHeiz), en ? "Zero energy hours" : "Nullenergiestunden"},
            {en ? "Output: Heat balance" : "Ausgabe: Wärmebilanz", f(m.Qh_Jahr, "0"), f(m.qtrs, "0.0"),
             en ? "yearly balance" : "Jahresbilanz"},
            {en ? "Output: Cooling balance" : "Ausgabe: Kühlbilanz", f(druckKuehlJahr(m).gradstunden, "0.0"),
             en ? "Mean value / yearly sum" : "Jahresmittel / Jahressumme"},
            {en ? "Output: Balance of windows" : "Ausgabe: Fensterbilanz", f(druckFensterbilanz(m).gewinneGesamt, "0.0"),
             en ? "North windows" : "Nord-Fenster"},
            {en ? "Output: Primary and end energy demand for heating" : "Ausgabe: Primär- und Endenergiebedarf Heizung",
             f(m.q_HE_E, "0.0") + " kWh/(m² a)", f((m.q_PE_E + m.q_PE_Strom) * m.A_N, "0")},
            {en ? "Output: Primary and end energy demand for cooling" : "Ausgabe: Primär- und Endenergiebedarf Kühlung",
             f(kuehlEnd, "0.0"), f(m.Klimaeffizienz, "0.0")},
        };
        for (int s = 1; s <= 8; ++s) {
            const QString text = ausfuehren(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-f"), QString::number(s), QStringLiteral("-l"), QString::number(s),
                                             QStringLiteral("-layout"), datei, QStringLiteral("-")});
            EXPECT_TRUE(text.contains(QStringLiteral("- %1 %2 / 8 -").arg(en ? "Page" : "Seite").arg(s))) << s;
            for (const QString& e : erwartet[s - 1])
                EXPECT_TRUE(text.contains(e)) << sprache << " page " << s << ": " << e.toStdString() << "\n"
                                              << text.toStdString();
        }
        ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-png"), datei,
                                                bildordner() + QStringLiteral("druck_") + QString::fromLatin1(sprache)});
        // Millimetres land where they belong on the A4 sheet, 5 mm in from its corner: the
        // upper rule at y 35 and January's heating hours (red) on the hours page.
        EXPECT_NEAR(pdf->scaleWidth(), 200, 0.01);
        const QImage seite3(bildordner() + QStringLiteral("druck_") + QString::fromLatin1(sprache) + QStringLiteral("-3.png"));
        ASSERT_FALSE(seite3.isNull());
        auto px = [](double mm) { return static_cast<int>((mm + 5) / 25.4 * 90); };
        bool regel = false;
        for (int dy = -1; dy <= 1; ++dy) regel = regel || qGray(seite3.pixel(px(100), px(35) + dy)) < 128;
        EXPECT_TRUE(regel);
        EXPECT_GT(qGray(seite3.pixel(px(100), px(33))), 200);  // white above it
        EXPECT_EQ(seite3.pixelColor(px(39), px(200)), QColor(255, 0, 0));
    }
}

namespace {

using Art = FakePrintDevice::Ausgabe;

// The texts printed at a place (within 0.01 mm), in printing order.
std::vector<Art> textBei(const FakePrintDevice& d, int seite, const QString& text) {
    std::vector<Art> out;
    for (const Art& a : d.aufSeite(seite, Art::Text))
        if (a.text == text) out.push_back(a);
    return out;
}

bool hatFlaeche(const FakePrintDevice& d, int seite, double x1, double y1, double x2, double y2, QRgb farbe) {
    for (const Art& a : d.aufSeite(seite, Art::Flaeche))
        if (std::abs(a.x1 - x1) < 1e-6 && std::abs(a.y1 - y1) < 1e-6 && std::abs(a.x2 - x2) < 1e-6 &&
            std::abs(a.y2 - y2) < 1e-4 && a.farbe == farbe)
            return true;
    return false;
}

void nurHaken(Drucken* d, std::initializer_list<int> k) {
    for (int i = 1; i <= 7; ++i) d->Druckausgabe[static_cast<size_t>(i)]->setValue(0);
    for (int i : k) d->Druckausgabe[static_cast<size_t>(i)]->setValue(1);
}

QString zahl(const Model& m, double v, const char* muster) {
    return QString::fromStdString(formatPattern(v, muster, m.Dezimalzeichen, 7));
}

}  // namespace

// --- Text primitives ---

TEST(DruckText, NumbersEndAtTheirX) {
    FakePrintDevice d;
    d.setFontSize(8);
    d.CurrentY = 66;
    drucke_zahl_rechts(d, 2.25f, 104, 1, ',');
    ASSERT_EQ(d.ausgaben.size(), 1u);
    EXPECT_EQ(d.ausgaben[0].text, "2,3");
    EXPECT_NEAR(d.ausgaben[0].x2, 104, 1e-9);
    EXPECT_EQ(d.ausgaben[0].y1, 66);
    EXPECT_NEAR(d.CurrentX, 104, 1e-9);
    EXPECT_EQ(d.CurrentY, 66);  // the line goes on
    drucke_zahl_rechts(d, int32_t{4380}, 139, 0, ',');
    EXPECT_EQ(d.ausgaben.back().text, "4380");
    EXPECT_NEAR(d.ausgaben.back().x2, 139, 1e-9);
    // Three decimals: nothing printed, the position at x.
    const size_t vorher = d.ausgaben.size();
    drucke_zahl_rechts(d, 1.5, 150, 3, ',');
    EXPECT_EQ(d.ausgaben.size(), vorher);
    EXPECT_EQ(d.CurrentX, 150);
    drucke_zahl_rechts(d, -0.04f, 160, 1, '.');
    EXPECT_EQ(d.ausgaben.back().text, "0.0");
}

TEST(DruckText, RightAlignedTextAndItsSubscript) {
    FakePrintDevice d;
    d.setFontSize(8);
    d.CurrentY = 54;
    drucke_text_rechts(d, QStringLiteral("Heiz-"), 104);
    ASSERT_FALSE(d.ausgaben.empty());
    EXPECT_NEAR(d.ausgaben.back().x2, 104, 0.05);  // printed letter by letter
    EXPECT_EQ(d.ausgaben.front().text, "H");

    FakePrintDevice s;
    s.setFontSize(10);
    s.CurrentY = 50.4;
    drucke_text_rechts(s, QStringLiteral("U\u0060ab\u00B4x"), 120);
    QStringList texte;
    for (const Art& a : s.ausgaben) texte << a.text;
    EXPECT_EQ(texte, (QStringList{"U", " ", "a", "b", "x"}));
    EXPECT_NEAR(s.ausgaben[0].x1, 120 - druckTextbreite(QStringLiteral("U\u0060ab\u00B4x"), DruckFont()), 1e-9);
    EXPECT_EQ(s.ausgaben[1].font.size, 5);
    EXPECT_EQ(s.ausgaben[1].y1, 52.4);   // 2 mm lower
    EXPECT_EQ(s.ausgaben[3].font.size, 5);
    EXPECT_EQ(s.ausgaben[4].font.size, 10);
    EXPECT_EQ(s.ausgaben[4].y1, 50);     // back at the saved height, a whole millimetre
}

TEST(DruckText, WordWrap) {
    FakePrintDevice d;
    d.setFontSize(10);
    // Narrow enough: one line, unchanged.
    EXPECT_EQ(Zeilenumbruch(d, QStringLiteral("Heizöl EL"), 55), QStringList{"Heizöl EL"});
    // A long text: every line narrower than 55 mm, split only after blanks and hyphens.
    const QString lang = QStringLiteral(
        "Heizflächen (Außenwand), Thermostatventile, Auslegungs- proportionalbereich: 1K, Systemtemperatur: 70/55°C");
    const QStringList z = Zeilenumbruch(d, lang, 55);
    ASSERT_GT(z.size(), 1);
    for (const QString& l : z) EXPECT_LT(roundHalfEven32(d.textWidth(l)), 55) << l.toStdString();
    EXPECT_EQ(z.join(QString()).remove(QStringLiteral("- ")), QString(lang).remove(QStringLiteral("- ")));
    // "Nah- " and "oder " fit on one line: the hyphen and blank vanish.
    const QStringList n = Zeilenumbruch(d, QStringLiteral("Nah- oder Fernwärme aus einem Heizkraftwerk mit Kohle"), 55);
    EXPECT_TRUE(n[0].startsWith(QStringLiteral("Nahoder Fernwärme"))) << n[0].toStdString();
    // A line that begins with "und" keeps its hyphen.
    const QStringList u = Zeilenumbruch(d, QStringLiteral("und Nah- oder Fernwärme aus einem Heizkraftwerk mit Kohle"), 55);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("und Nah- oder"))) << u[0].toStdString();
    // A word wider than the width stays whole on a line of its own.
    const QString wort = QStringLiteral("Primärenergiebedarfsberechnungsverfahrensbeschreibung");
    const QStringList w = Zeilenumbruch(d, QStringLiteral("ab ") + wort + QStringLiteral(" cd"), 55);
    EXPECT_TRUE(w.contains(wort + QLatin1Char(' ')));
}

// --- The dialog ---

TEST(DruckDialog, EnglishCaptionsTicksAndPrinterChoice) {
    Druckprogramm p("dialog_e", "e");
    p.drucker.printers = {"Laser", "Tinte"};
    p.drucker.current = "Laser";
    Drucken* d = p.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Print");
    EXPECT_EQ(d->Frame1->title(), "Printer");
    EXPECT_EQ(d->Frame2->title(), "Output");
    EXPECT_EQ(d->Command1->text(), "OK");
    EXPECT_EQ(d->Command2->text(), "Cancel");
    EXPECT_EQ(d->Command3->text(), "Change");
    EXPECT_EQ(d->Druckausgabe[5]->text(), "Solar gains / transmission losses of the windows (1 page)");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(d->Druckausgabe[static_cast<size_t>(k)]->value(), 1);
    EXPECT_EQ(d->DruckerName->caption(), "Laser");
    EXPECT_TRUE(d->grab().save(bildordner() + QStringLiteral("Drucken_e.png")));
    // Unticked boxes stay unticked after Cancel and the next showing.
    d->Druckausgabe[2]->setValue(0);
    d->Command2_Click();
    p.app->modalZeigen(QStringLiteral("Drucken"));
    EXPECT_EQ(p.dialog(), d);
    EXPECT_EQ(d->Druckausgabe[2]->value(), 0);
    EXPECT_TRUE(p.drucker.ausgaben.empty());
    // Another printer chosen: shown at once. Cancelled setup: unchanged.
    p.dialogs.printerAnswers.push_back(true);
    p.drucker.current = "Tinte";
    d->Command3_Click();
    EXPECT_EQ(d->DruckerName->caption(), "Tinte");
    d->Command3_Click();
    EXPECT_EQ(d->DruckerName->caption(), "Tinte");
    QAction* menue = p.app->haupt()->findChild<QAction*>(QStringLiteral("mnuFileDrucken"));
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->isEnabled());
    EXPECT_EQ(menue->text(), "Print");
}

TEST(DruckDialog, TheMenuCommandCreatesTheDialogOnce) {
    Druckprogramm p("menue", "d");
    EXPECT_EQ(p.app->vorhanden(QStringLiteral("Drucken")), nullptr);
    QAction* menue = p.app->haupt()->findChild<QAction*>(QStringLiteral("mnuFileDrucken"));
    ASSERT_NE(menue, nullptr);
    menue->trigger();
    QWidget* d = p.app->vorhanden(QStringLiteral("Drucken"));
    ASSERT_NE(d, nullptr);
    menue->trigger();
    EXPECT_EQ(p.app->vorhanden(QStringLiteral("Drucken")), d);
}

TEST(DruckDialog, PagePlanThroughTheDialog) {
    Druckprogramm p("plan", "d");
    Drucken* d = p.dialog();
    EXPECT_EQ(d->windowTitle(), "Drucken");
    EXPECT_EQ(d->Command2->text(), "Abbrechen");
    EXPECT_TRUE(d->grab().save(bildordner() + QStringLiteral("Drucken_d.png")));
    nurHaken(d, {});
    d->Command1_Click();
    EXPECT_EQ(p.drucker.dokumente, 0);
    EXPECT_TRUE(p.drucker.ausgaben.empty());
    EXPECT_TRUE(d->isHidden());

    nurHaken(d, {1});
    d->Command1_Click();
    EXPECT_EQ(p.drucker.dokumente, 1);
    EXPECT_EQ(p.drucker.seiten(), 2);
    EXPECT_TRUE(p.drucker.texte(1).contains("Datenblatt (Teil 1):"));
    EXPECT_TRUE(p.drucker.texte(1).contains("- Seite 1 / 2 -"));
    EXPECT_TRUE(p.drucker.texte(2).contains("Datenblatt (Teil 2):"));
    EXPECT_TRUE(p.drucker.texte(2).contains("- Seite 2 / 2 -"));

    p.drucker.ausgaben.clear();
    nurHaken(d, {3, 6});
    d->Command1_Click();
    EXPECT_EQ(p.drucker.seiten(), 2);
    EXPECT_TRUE(p.drucker.texte(1).contains("Ausgabe: Wärmebilanz"));
    EXPECT_TRUE(p.drucker.texte(2).contains("- Seite 2 / 2 -"));

    p.drucker.ausgaben.clear();
    nurHaken(d, {1, 2, 3, 4, 5, 6, 7});
    d->Command1_Click();
    EXPECT_EQ(p.drucker.seiten(), 8);
    EXPECT_TRUE(p.drucker.texte(8).contains("- Seite 8 / 8 -"));
    EXPECT_TRUE(p.drucker.texte(8).contains("Ausgabe: Primär- und Endenergiebedarf Kühlung"));
    EXPECT_TRUE(p.dialogs.messages().empty());
}

TEST(DruckDialog, APrinterFailureIsReported) {
    Druckprogramm p("fehler", "d");
    p.drucker.current = "Laser";
    p.drucker.oeffnenScheitert = true;
    p.dialog()->Command1_Click();
    EXPECT_EQ(p.drucker.dokumente, 0);
    const auto msgs = p.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.startsWith("Das Dokument konnte nicht gedruckt werden:")) << msgs[0].text.toStdString();
    EXPECT_TRUE(msgs[0].text.contains("Laser"));
}

namespace {
// Dialogs and a printer that note whether the hourglass shows when they are used.
struct ZeigerDialoge : FakeDialogs {
    std::vector<bool> sanduhr;
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                         bool secondDefault) override {
        sanduhr.push_back(QGuiApplication::overrideCursor() != nullptr);
        return FakeDialogs::messageBox(text, buttons, icon, title, secondDefault);
    }
    std::optional<QString> saveFile(const FileRequest& r) override {
        sanduhr.push_back(QGuiApplication::overrideCursor() != nullptr);
        return FakeDialogs::saveFile(r);
    }
};
struct ZeigerDrucker : FakePrintDevice {
    std::vector<bool> sanduhr;
    bool beginDoc() override {
        const QCursor* c = QGuiApplication::overrideCursor();
        sanduhr.push_back(c && c->shape() == Qt::WaitCursor);
        return FakePrintDevice::beginDoc();
    }
};
}  // namespace

// The user names the PDF file and reads a failure with the normal pointer; the hourglass
// shows while the pages print and is gone afterwards.
TEST(DruckDialog, TheHourglassShowsWhileThePagesPrintOnly) {
    ZeigerDialoge dialoge;
    ZeigerDrucker drucker;
    drucker.inDatei = true;
    const std::string dir = test::programmOrdner("sanduhr");
    App app(test::testOptionen(dir, QStringLiteral("d"), dialoge, &drucker));
    app.starten();
    auto* d = app.fenster_als<Drucken>(QStringLiteral("Drucken"));
    ASSERT_NE(d, nullptr);
    nurHaken(d, {2});
    dialoge.fileAnswers.push_back(QString::fromStdString(dir + "/stunden.pdf"));
    d->Command1_Click();
    EXPECT_EQ(dialoge.sanduhr, std::vector<bool>{false});
    EXPECT_EQ(drucker.sanduhr, std::vector<bool>{true});
    EXPECT_EQ(drucker.seiten(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A document that cannot be opened: its message comes with the normal pointer.
    drucker.oeffnenScheitert = true;
    dialoge.fileAnswers.push_back(QString::fromStdString(dir + "/zweiter.pdf"));
    d->Command1_Click();
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_EQ(dialoge.sanduhr, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(DruckDialog, WithoutPrinterTheUserNamesAPdfFile) {
    Druckprogramm p("ohne", "d");
    p.drucker.inDatei = true;
    Drucken* d = p.dialog();
    nurHaken(d, {2});
    // Cancelled: nothing printed.
    p.dialogs.fileAnswers.push_back(std::nullopt);
    d->Command1_Click();
    EXPECT_TRUE(p.drucker.ausgaben.empty());
    ASSERT_EQ(p.dialogs.calls.size(), 1u);
    EXPECT_EQ(p.dialogs.calls[0].file.filter, "PDF-Dateien (*.pdf)|*.pdf");
    // A name without extension gets ".pdf".
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.dir + "/ausdruck"));
    d->Command1_Click();
    EXPECT_EQ(p.drucker.ausgabedatei(), QString::fromStdString(p.dir + "/ausdruck.pdf"));
    EXPECT_EQ(p.drucker.seiten(), 1);
    // An existing file is replaced only when the user agrees.
    QFile vorhanden(QString::fromStdString(p.dir + "/alt.pdf"));
    ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    vorhanden.close();
    p.drucker.ausgaben.clear();
    p.dialogs.fileAnswers.push_back(vorhanden.fileName());
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    d->Command1_Click();
    EXPECT_TRUE(p.drucker.ausgaben.empty());
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    EXPECT_EQ(p.dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(p.dialogs.messages()[0].text.startsWith(vorhanden.fileName()));
    p.dialogs.fileAnswers.push_back(vorhanden.fileName());
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    d->Command1_Click();
    EXPECT_EQ(p.drucker.ausgabedatei(), vorhanden.fileName());
    EXPECT_EQ(p.drucker.seiten(), 1);
}

// Only a print dialog closed with OK names the file of the next printout.
TEST(DruckDialog, OnlyAnAcceptedPrintDialogNamesTheFile) {
    Druckprogramm p("dialogdatei", "e");
    p.drucker.inDatei = true;
    p.drucker.dialogdatei = QString::fromStdString(p.dir + "/dialog.pdf");
    Drucken* d = p.dialog();
    nurHaken(d, {2});
    p.dialogs.printerAnswers.push_back(false);
    d->Command3_Click();
    p.dialogs.fileAnswers.push_back(std::nullopt);
    d->Command1_Click();
    ASSERT_EQ(p.dialogs.calls.size(), 2u);
    EXPECT_EQ(p.dialogs.calls[1].kind, FakeDialogs::Call::Save);
    EXPECT_EQ(p.drucker.dokumente, 0);
    p.dialogs.printerAnswers.push_back(true);
    d->Command3_Click();
    d->Command1_Click();
    EXPECT_EQ(p.dialogs.calls.size(), 3u);
    EXPECT_EQ(p.drucker.ausgabedatei(), p.drucker.dialogdatei);
    EXPECT_EQ(p.drucker.dokumente, 1);
    EXPECT_TRUE(p.dialogs.messages().empty());
}

// --- The document on the recording printer ---

// The English frame of two pages: the date as day.month.year read anew for each page and
// ending at x 175, the page line one 10-pt line under the file line and centred on 100, and
// the font the frame leaves for its section.
TEST(DruckDokument, EnglishFrameAndItsDate) {
    FakePrintDevice d;
    Model m;
    m.Sprache = "e";
    m.Projektdatei = "/home/kim/Häuser/reihenhaus.kmo";
    Druckdokument doc(d, m, ReportFremdtexte{});
    int tag = 6;
    doc.heute = [&tag] { return QDate(2026, 3, ++tag); };
    std::array<bool, 8> haken{};
    haken[2] = haken[3] = true;
    EXPECT_EQ(doc.Ausdrucken(haken), 2);
    DruckFont kursiv;
    kursiv.italic = true;
    const double zeile10 = druckZeilenhoehe(kursiv);
    for (int seite = 1; seite <= 2; ++seite) {
        const std::vector<Art> t = d.aufSeite(seite, Art::Text);
        ASSERT_GE(t.size(), 6u);
        EXPECT_EQ(t[2].text, "File: /HOME/KIM/HÄUSER/REIHENHAUS.KMO ");
        EXPECT_EQ(t[2].x1, 25);
        EXPECT_EQ(t[2].y1, 261);
        EXPECT_TRUE(t[2].font.italic && !t[2].font.bold && !t[2].font.underline && t[2].font.size == 10);
        EXPECT_EQ(t[3].text, QStringLiteral("%1.03.2026").arg(6 + seite, 2, 10, QLatin1Char('0')));
        EXPECT_NEAR(t[3].x2, 175, 1e-9);
        EXPECT_EQ(t[3].y1, 261);
        EXPECT_EQ(t[4].text, QStringLiteral("- Page %1 / 2 -").arg(seite));
        EXPECT_NEAR((t[4].x1 + t[4].x2) / 2, 100, 1e-9);
        EXPECT_NEAR(t[4].y1, 261 + zeile10, 1e-9);
        EXPECT_EQ(t[5].text, seite == 1 ? "Output: Heating and cooling hours" : "Output: Heat balance");
        EXPECT_TRUE(!t[5].font.italic && !t[5].font.bold && !t[5].font.underline && t[5].font.size == 16);
        EXPECT_EQ(t[5].y1, 40);
        // The product heading centred on the width of the whole name, taken upright.
        DruckFont kopf;
        kopf.size = 20;
        kopf.bold = kopf.underline = true;
        EXPECT_EQ(t[0].text, "KELO");
        EXPECT_NEAR(t[0].x1, (200 - druckTextbreite(QStringLiteral("KELOmira"), kopf)) / 2, 1e-9);
        EXPECT_EQ(t[0].y1, 20);
        EXPECT_EQ(t[1].text, "mira");
        EXPECT_TRUE(t[1].font.bold && t[1].font.underline && !t[1].font.italic);
    }
    EXPECT_EQ(tag, 8);  // the date read once per page
}

TEST(DruckDokument, FrameAndHoursPageOfAKnownModel) {
    Druckprogramm p("stunden", "d");
    Model& m = p.m();
    Drucken* d = p.dialog();
    nurHaken(d, {2});
    d->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    // Frame: title centred on 100, footer file line and page line.
    const auto titel = textBei(f, 1, QStringLiteral("Ausgabe: Heiz- und Kühlstunden"));
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_NEAR((titel[0].x1 + titel[0].x2) / 2, 100, 1e-9);
    EXPECT_EQ(titel[0].y1, 40);
    EXPECT_EQ(titel[0].font.size, 16);
    const auto datei = textBei(f, 1, QStringLiteral("Datei: DEFAULT.KMO "));
    ASSERT_EQ(datei.size(), 1u);
    EXPECT_EQ(datei[0].x1, 25);
    EXPECT_EQ(datei[0].y1, 261);
    EXPECT_TRUE(datei[0].font.italic);
    const auto seite = textBei(f, 1, QStringLiteral("- Seite 1 / 1 -"));
    ASSERT_EQ(seite.size(), 1u);
    EXPECT_NEAR(seite[0].y1, 261 + druckZeilenhoehe(seite[0].font), 1e-9);
    EXPECT_NEAR((seite[0].x1 + seite[0].x2) / 2, 100, 1e-9);
    const auto kelo = textBei(f, 1, QStringLiteral("KELO"));
    ASSERT_EQ(kelo.size(), 1u);
    EXPECT_TRUE(kelo[0].font.bold && kelo[0].font.italic && kelo[0].font.underline);

    // January's heating hours end at 104 on the row at y 66.
    const Monatswerte& jan = m.Monate(1);
    bool gefunden = false;
    for (const Art& a : textBei(f, 1, QString::number(jan.Std_heiz)))
        if (a.y1 == 66 && std::abs(a.x2 - 104) < 1e-9) gefunden = true;
    EXPECT_TRUE(gefunden);
    // Its red column part on the scale of 200 h per 15 mm.
    EXPECT_TRUE(hatFlaeche(f, 1, 36, 205, 42, 205 - jan.Std_heiz / 200.0f * 60 / 4, qRgb(255, 0, 0)));
    // The annual column, from the sums.
    const DruckStunden s = druckStunden(m);
    EXPECT_TRUE(hatFlaeche(f, 1, 154, 205, 168, druckStundenY(s.summeHeiz, 2200), qRgb(255, 0, 0)));
    // Tick label " 800" right-aligned at 33.5 with its blank.
    const auto acht = textBei(f, 1, QStringLiteral(" 800"));
    ASSERT_EQ(acht.size(), 1u);
    EXPECT_NEAR(acht[0].x2, 33.5, 1e-9);
    EXPECT_EQ(acht[0].y1, 205 - 60 - 1.5);
}

TEST(DruckDokument, HeatAndWindowBalanceCells) {
    Druckprogramm p("bilanz", "d");
    Model& m = p.m();
    m.Dezimalzeichen = ',';
    Drucken* d = p.dialog();
    nurHaken(d, {3, 5});
    d->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    // Heat balance: January's transmission losses per m² at 72, the specific annual heating
    // demand at 174 on y 123.
    const QString tr = zahl(m, m.Monate(1).Qtr / m.A_N, "0.0");
    EXPECT_TRUE(tr.contains(','));
    bool jan = false, jahr = false;
    for (const Art& a : textBei(f, 1, tr))
        if (a.y1 == 66 && std::abs(a.x2 - 72) < 1e-9) jan = true;
    for (const Art& a : textBei(f, 1, zahl(m, m.qh_s, "0.0")))
        if (a.y1 == 123 && std::abs(a.x2 - 174) < 1e-9) jahr = true;
    EXPECT_TRUE(jan);
    EXPECT_TRUE(jahr);
    // The annual losses bar on its step.
    const double stufe = druckStufeJahresbilanz(m.q_max_Jahresbilanz);
    EXPECT_TRUE(hatFlaeche(f, 1, 151, 205, 160, 205 - m.qtrs / stufe * 60 / 5, qRgb(0, 255, 255)));
    // Window balance, page 2: the south column (120) holds the south gains, although the
    // model keeps north, west, south, east.
    bool sued = false;
    for (const Art& a : textBei(f, 2, zahl(m, m.Qf_gew_s, "0.0")))
        if (a.y1 == 110 && std::abs(a.x2 - 120) < 1e-9) sued = true;
    EXPECT_TRUE(sued);
    const double fstufe = druckStufeFenster(druckFensterbilanz(m).maximum);
    EXPECT_TRUE(hatFlaeche(f, 2, 84, 201, 94, 201 - m.Qf_gew_s / fstufe * 60 / 5, qRgb(255, 255, 0)));
    EXPECT_TRUE(hatFlaeche(f, 2, 126, 201, 136, 201 - m.Qf_verl_o / fstufe * 60 / 5, qRgb(0, 255, 255)));
}

TEST(DruckDokument, DataSheetRowsFollowTheModel) {
    Druckprogramm p("datenblatt", "d");
    Model& m = p.m();
    m.Check_Dachgeschoss = 1;
    m.Option_Dachfirst1 = false;
    m.orient = -15;
    m.aw_n = 0;
    m.aw_w = 0;
    nurHaken(p.dialog(), {1});
    p.dialog()->Command1_Click();
    const QStringList t = p.drucker.texte(1);
    EXPECT_TRUE(t.contains("Dachfirst:"));
    EXPECT_TRUE(t.contains("Ost-West-Richtung"));
    EXPECT_TRUE(t.contains("-15"));
    const int wand = static_cast<int>(t.indexOf("Wände, die an eine beheizte Zone grenzen:"));
    ASSERT_GE(wand, 0);
    EXPECT_EQ(t.mid(wand + 1, 4), (QStringList{"2 - ", "Nord", ", ", "West"}));
    // The default climate: region 4 whatever the region list shows.
    const int klima = static_cast<int>(t.indexOf("Klimadaten:"));
    ASSERT_GE(klima, 0);
    EXPECT_EQ(t.mid(klima + 1, 3),
              (QStringList{"4 -", " Nördliche und westliche Mittel-", " gebirge ohne Hochlagen"}));
    // The sketch lies 15 mm lower with a heated attic; its heading stays at 50.
    const auto skizze = textBei(p.drucker, 1, QStringLiteral("Skizze:"));
    ASSERT_EQ(skizze.size(), 1u);
    EXPECT_EQ(skizze[0].y1, 50);
    EXPECT_NEAR(skizze[0].x1, 200 - 25 - 40, 1e-9);
    const auto sued = textBei(p.drucker, 1, QStringLiteral("Süd-Fassade"));
    ASSERT_EQ(sued.size(), 1u);
    EXPECT_NEAR(sued[0].x1, 200 - 25 - 31.2 + 14.4, 1e-9);
    EXPECT_NEAR(sued[0].y1, 72 + 26.4, 1e-9);
}

namespace {

// Walks the rows of a data-sheet page from y 50 down, as the rules lay them out: headings at
// x 25 (12 pt, underlined, then a 7-pt gap), rows one 10-pt line apart, numbers ending at x 120
// with their unit starting there, texts from controls starting at 120 less the width of their
// sample.
struct Zeilenfolge {
    std::vector<Art> texte;
    char dz;
    double y = 50;

    static double hoehe(double pt) {
        DruckFont font;
        font.size = pt;
        return druckZeilenhoehe(font);
    }
    static double breite10(const QString& t) {
        DruckFont font;
        font.size = 10;
        return druckTextbreite(t, font);
    }
    QString z(double v, const char* muster) const { return QString::fromStdString(formatPattern(v, muster, dz, 7)); }
    // The first text at (x, y) that reads `t`, or null.
    const Art* bei(const QString& t, double x, double yy) const {
        for (const Art& a : texte)
            if (a.text == t && std::abs(a.x1 - x) < 1e-9 && std::abs(a.y1 - yy) < 1e-9) return &a;
        return nullptr;
    }
    void ueberschrift(const char* t) {
        const Art* a = bei(QString::fromUtf8(t), 25, y);
        EXPECT_NE(a, nullptr) << t << " at " << y;
        if (a) EXPECT_TRUE(a->font.size == 12 && a->font.underline) << t;
        y += hoehe(12) + hoehe(7);
    }
    void luecke() { y += hoehe(7); }
    // A label at x and, when given, the number ending at 120 with its unit starting there.
    void zeile(const std::string& label, double x, const QString& zahl = QString(), const char* einheit = "") {
        const Art* a = bei(QString::fromStdString(label), x, y);
        EXPECT_NE(a, nullptr) << label << " at " << y;
        if (a) EXPECT_TRUE(a->font.size == 10 && !a->font.underline) << label;
        if (!zahl.isEmpty()) {
            bool gefunden = false;
            for (const Art& t : texte)
                gefunden = gefunden || (t.text == zahl && std::abs(t.x2 - 120) < 1e-9 && std::abs(t.y1 - y) < 1e-9);
            EXPECT_TRUE(gefunden) << label << ": " << zahl.toStdString();
            EXPECT_NE(bei(QString::fromUtf8(einheit), 120, y), nullptr) << label;
        }
        y += hoehe(10);
    }
    // A text from a window on the row of `label` (none: a row of its own).
    void text(const std::string& label, const std::string& inhalt, const char* muster, double x = 30) {
        EXPECT_NE(bei(QString::fromStdString(inhalt), 120 - breite10(QString::fromUtf8(muster)), y), nullptr)
            << label << ": " << inhalt;
        if (!label.empty()) zeile(label, x);
        else y += hoehe(10);
    }
    // A text wrapped to 55 mm: every line from 120 less the width of "00,0", each narrower than
    // 55 mm, together the whole text (none of these texts holds "- ").
    void umbruch(const std::string& label, const std::string& inhalt) {
        const Art* l = bei(QString::fromStdString(label), 30, y);
        EXPECT_NE(l, nullptr) << label;
        const double x = 120 - breite10(QStringLiteral("00,0"));
        QString gedruckt;
        int zeilen = 0;
        // The lines printed right after the label, one under the other.
        for (size_t i = l ? static_cast<size_t>(l - texte.data()) + 1 : texte.size(); i < texte.size(); ++i) {
            const Art& a = texte[i];
            if (std::abs(a.x1 - x) >= 1e-9 || std::abs(a.y1 - (y + zeilen * hoehe(10))) >= 1e-9) break;
            EXPECT_LT(roundHalfEven32(a.x2 - a.x1), 55) << a.text.toStdString();
            gedruckt += a.text;
            ++zeilen;
        }
        EXPECT_GE(zeilen, 1);
        EXPECT_EQ(gedruckt.toStdString(), inhalt) << label;
        y += std::max(zeilen, 1) * hoehe(10);
    }
};

}  // namespace

// Every row of the first data sheet where the rules put it, facade U-values at x 40.
TEST(DruckDokument, DataSheetRowsStandWhereTheRulesPutThem) {
    Druckprogramm p("datenblatt_zeilen", "d");
    Model& m = p.m();
    m.Check_Dachgeschoss = 1;
    m.nicht_hinterlueftet = 0;
    m.aw_o = 0;
    m.dU_WB = 0.05f;
    nurHaken(p.dialog(), {1});
    p.dialog()->Command1_Click();
    Zeilenfolge s{p.drucker.aufSeite(1, Art::Text), m.Dezimalzeichen};
    const ReportFremdtexte t = fremdtexte_lesen(*p.app, false);

    s.ueberschrift("Geometrie:");
    s.zeile("Länge der Nord- und Südfassade:", 30, s.z(m.l, "0.0"), " m");
    s.zeile("Länge der Ost- und Westfassade:", 30, s.z(m.b, "0.0"), " m");
    s.zeile("Höhe (ohne Dach):", 30, s.z(m.h, "0.0"), " m");
    s.zeile("Anzahl Geschosse", 30, s.z(m.ag, "0"), " ");
    s.text("Dachfirst:", m.Option_Dachfirst1 ? "Nord-Süd-Richtung" : "Ost-West-Richtung", "0,0");
    s.zeile("Dachhöhe:", 30, s.z(m.hd, "0.0"), " m");
    s.zeile("Südabweichung (gegen Westen positiv):", 30, s.z(m.orient, "0"), " °");
    s.luecke();
    s.zeile("Nutzfläche:", 30, s.z(m.A_N, "0.0"), " m²");
    s.zeile("Luftvolumen:", 30, s.z(m.V_luft, "0.0"), " m³");
    s.zeile("Gebäudehüllfläche/Volumen (A/V-Verhältnis):", 30, s.z(m.AV, "0.00"), " 1/m");
    s.luecke();
    s.zeile("Fassadenfläche: Nord bzw. Süd", 30, s.z(sng(m.l * m.h), "0.0"), " m²");
    s.zeile("Fassadenfläche: Ost bzw. West", 30, s.z(sng(m.b * m.h), "0.0"), " m²");
    s.luecke();
    s.ueberschrift("Dämmung:");
    s.zeile("U-Werte der Wände:", 30);
    s.zeile("Nord:", 40, s.z(m.U_wand_n, "0.00"), " W/(m² K)");
    s.zeile("Süd:", 40, s.z(m.U_wand_s, "0.00"), " W/(m² K)");
    s.zeile("Ost:", 40, s.z(m.U_wand_o, "0.00"), " W/(m² K)");
    s.zeile("West:", 40, s.z(m.U_wand_w, "0.00"), " W/(m² K)");
    // The absorptance starts where "0,00 " would, whatever its own form.
    bool alpha = false;
    for (const Art& a : s.texte)
        alpha = alpha || (std::abs(a.y1 - s.y) < 1e-9 && std::abs(a.x1 - (120 - s.breite10(QStringLiteral("0,00 ")))) < 1e-9);
    EXPECT_TRUE(alpha);
    s.zeile(t.Frame4 + ":", 30);
    s.text("Obere Geschoßdecke gegen:", t.ogd, "0,0");
    s.text("", t.cbk_hDach, "0,0");  // the back-ventilated roof, without a label
    s.zeile("U-Wert der oberen Geschoßdecke:", 30, s.z(m.U_dach, "0.00"), " W/(m² K)");
    s.text("Untere Geschoßdecke gegen:", t.ugd, "0,0");
    s.zeile("U-Wert der unteren Geschoßdecke:", 30, s.z(m.U_boden, "0.00"), " W/(m² K)");
    s.zeile("Türfläche (Standard Nord):", 30, s.z(m.A_tuer, "0.0"), " m²");
    s.zeile("U-Wert der Tür:", 30, s.z(m.U_tuer, "0.00"), " W/(m² K)");
    s.umbruch("Wärembrücken:", t.Waermebruecken_opt[3] + " " + t.Label5);
    s.luecke();
    s.ueberschrift("Gebäude:");
    s.zeile("Soll-Raumlufttemperatur:", 30, s.z(m.Ti, "0.0"), " °C");
    s.zeile("Überwärmung ab einer Raumlufttemperatur über:", 30, s.z(m.T_ueber, "0.0"), " °C");
    s.zeile("Freie Lüftung:", 30, s.z(m.n_inf, "0.00"), " 1/h");
    s.zeile("Mechanische Lüftung:", 30, s.z(m.n_mech, "0.00"), " 1/h");
    s.zeile("Wärmerückgewinnung (nur mech. Lüftung):", 30, s.z(sng(m.eta_WRG * 100), "0"), " %");
    s.zeile(t.Frame9 + ":", 30, s.z(m.Klimaeffizienz, "0.0"), " kWh(kühl)/kWh(Strom)");
    s.zeile("Interne Gewinne:", 30, s.z(m.qi, "0.0"), " kWh/(m^2 a)");
    s.text("Art der Außenwände:", t.Aussenwandart, "00,0");
    s.text("Art der Innenwände:", t.Innenwandart, "00,0");
    // One facade towards a heated zone: its count and dash end at 120.
    EXPECT_NE(s.bei(QStringLiteral("1 - "), 120 - s.breite10(QStringLiteral("1 -")), s.y), nullptr);
    s.zeile("Wände, die an eine beheizte Zone grenzen:", 30);
    s.luecke();
    s.luecke();
    s.ueberschrift("Klima:");
    EXPECT_NE(s.bei(QStringLiteral(" gebirge ohne Hochlagen"), 120, s.y + s.hoehe(10)), nullptr);
    s.zeile("Klimadaten:", 30);
}

// The second data sheet in English: four facade blocks in the order north, south, east, west
// (names at x 30, rows at x 40, a gap after each), then the three energy texts wrapped.
TEST(DruckDokument, SecondDataSheetRowsStandWhereTheRulesPutThem) {
    Druckprogramm p("datenblatt2_zeilen", "e");
    Model& m = p.m();
    nurHaken(p.dialog(), {1});
    p.dialog()->Command1_Click();
    Zeilenfolge s{p.drucker.aufSeite(2, Art::Text), m.Dezimalzeichen};
    const ReportFremdtexte t = fremdtexte_lesen(*p.app, false);
    const struct {
        const char* name;
        float af;
        int16_t anteil;
        const std::string& typ;
        float ug, uf, g, ra, versch;
    } fassaden[] = {
        {"North:", m.Af_n, m.fn, t.fenstern_typ, m.Ug_n, m.Uf_n, m.g_n, m.ra_n, m.versch_n},
        {"South:", m.Af_s, m.fs, t.fensters_typ, m.Ug_s, m.Uf_s, m.g_s, m.ra_s, m.versch_s},
        {"East:", m.Af_o, m.fo, t.fenstero_typ, m.Ug_o, m.Uf_o, m.g_o, m.ra_o, m.versch_o},
        {"West:", m.Af_w, m.fw, t.fensterw_typ, m.Ug_w, m.Uf_w, m.g_w, m.ra_w, m.versch_w},
    };
    s.ueberschrift("Windows");
    for (const auto& f : fassaden) {
        s.zeile(f.name, 30);
        s.zeile("Windows area:", 40, s.z(f.af, "0.0"), " m²");
        s.zeile("Fraction of windows area at the facade:", 40, s.z(f.anteil, "0.0"), " %");
        s.text("Kind of windows:", f.typ, "0,0", 40);
        s.zeile("U value glazing:", 40, s.z(f.ug, "0.00"), " W/(m² K)");
        s.zeile("U value frame:", 40, s.z(f.uf, "0.00"), " W/(m² K)");
        s.zeile("g value glazing:", 40, s.z(f.g, "0.00"), " ");
        s.zeile("Fraction of frame:", 40, s.z(sng(f.ra * 100), "0.0"), " %");
        s.zeile("Shading:", 40, s.z(sng(f.versch * 100), "0.0"), " %");
        s.luecke();
    }
    s.ueberschrift("Energy:");
    const Anlagentyp& a = m.Anlagen(m.Anlage);
    s.umbruch("Heating system:", a.System);
    s.umbruch("Heat transfer / system temperature:", a.Uebergaben[static_cast<size_t>(m.Uebergabe)]);
    s.umbruch("Source of energy:", a.Traeger[static_cast<size_t>(m.Energietraeger)]);
}

namespace {
bool linieDa(const std::vector<Art>& linien, double x1, double y1, double x2, double y2) {
    for (const Art& a : linien)
        if (std::abs(a.x1 - x1) < 1e-9 && std::abs(a.y1 - y1) < 1e-9 && std::abs(a.x2 - x2) < 1e-9 &&
            std::abs(a.y2 - y2) < 1e-9 && a.farbe == qRgb(0, 0, 0))
            return true;
    return false;
}
}  // namespace

// The building sketch with its ridge east-west, unheated attic, on a sheet 190 mm wide: the
// pictogram from x0 = 190 - 25 - 31.2 and y0 = 57, its texts with the decimal comma.
TEST(DruckDokument, BuildingSketchWithTheRidgeEastWest) {
    Druckprogramm p("skizze_ow", "e");
    Model& m = p.m();
    m.Check_Dachgeschoss = 0;
    m.Option_Dachfirst1 = false;
    m.l = 10;
    m.b = 8;
    m.h = 5.2f;
    m.Dezimalzeichen = ',';
    p.drucker.breite = 190;
    nurHaken(p.dialog(), {1});
    p.dialog()->Command1_Click();
    const double x0 = 190 - 25 - 31.2, y0 = 57;
    const std::vector<Art> linien = p.drucker.aufSeite(1, Art::Linie);
    auto l = [&](double ax, double ay, double bx, double by) { return linieDa(linien, x0 + ax, y0 + ay, x0 + bx, y0 + by); };
    EXPECT_TRUE(l(0.8, 17.4, 0.8, 28.6));
    EXPECT_TRUE(l(0.8, 28.6, 12, 35));
    EXPECT_TRUE(l(0.8, 17.4, 12, 23.8));
    EXPECT_TRUE(l(0.8, 17.4, 6.6, 11.4));
    EXPECT_TRUE(l(12, 23.8, 6.6, 11.4));
    EXPECT_TRUE(l(6.6, 11.4, 25.8, 11.4));
    EXPECT_TRUE(l(31.2, 23.8, 25.8, 11.4));
    EXPECT_FALSE(l(10.4, 7.8, 21.6, 14.2));  // no north-south ridge
    EXPECT_TRUE(l(20.6, 1.6, 26.8, 7.8));
    EXPECT_TRUE(l(19, 4.8, 28.4, 4.8));
    bool fassade = false;
    for (const Art& a : p.drucker.aufSeite(1, Art::Rahmen))
        fassade = fassade || (std::abs(a.x1 - (x0 + 12)) < 1e-9 && std::abs(a.y1 - (y0 + 23.8)) < 1e-9 &&
                              std::abs(a.x2 - (x0 + 31.2)) < 1e-9 && std::abs(a.y2 - (y0 + 35)) < 1e-9);
    EXPECT_TRUE(fassade);

    Zeilenfolge s{p.drucker.aufSeite(1, Art::Text), ','};
    const Art* kopf = s.bei(QStringLiteral("Sketch:"), 190 - 25 - 40, 50);
    ASSERT_NE(kopf, nullptr);
    EXPECT_TRUE(kopf->font.size == 12 && kopf->font.underline);
    DruckFont sieben;
    sieben.size = 7;
    const struct {
        const char* text;
        double dx, dy, pt;
    } texte[] = {
        {"south facade", 14.4, 26.4, 7},
        {"52,0 m²", 20, 29.1, 7},
        {"west", 1.6, 21.3, 7},
        {"facade", 1.6, 24, 7},
        {"41,6 m²", 2.2, 26.7, 7},
        {"10,0 m", 21.6 - druckTextbreite(QStringLiteral("10,0 m"), sieben) / 2, 35.5, 7},
        {"8,0 m", 6.4 - druckTextbreite(QStringLiteral("8,0 m"), sieben), 32.5, 7},
        {"5,2 m", 0.3 - druckTextbreite(QStringLiteral("5,2 m"), sieben), 22, 7},
        {"N", 18.3, -1.6, 8},
        {"S", 26.7, 7.8, 8},
        {"W", 16.8, 3.4, 8},
        {"E", 29, 3.4, 8},
    };
    for (const auto& t : texte) {
        const Art* a = s.bei(QString::fromUtf8(t.text), x0 + t.dx, y0 + t.dy);
        ASSERT_NE(a, nullptr) << t.text;
        EXPECT_EQ(a->font.size, t.pt) << t.text;
        EXPECT_FALSE(a->font.underline) << t.text;
    }
}

// The hours page's ruled table and the frames, ticks, labels and legend of its charts.
TEST(DruckDokument, HoursTableRulesAndChartFrames) {
    Druckprogramm p("stunden_regeln", "e");
    Model& m = p.m();
    nurHaken(p.dialog(), {2});
    p.dialog()->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    const std::vector<Art> linien = f.aufSeite(1, Art::Linie);
    std::vector<double> waagrecht, senkrecht;
    for (const Art& a : linien) {
        if (a.y1 == a.y2 && a.x1 == 25 && a.x2 == 175) waagrecht.push_back(a.y1);
        if (a.x1 == a.x2 && a.y1 == 53 && a.y2 == 130) senkrecht.push_back(a.x1);
    }
    std::vector<double> sollW = {35, 260, 53, 64};  // the frame's rules first
    for (int mo = 1; mo <= 12; ++mo) sollW.push_back(4 * mo + 61);
    for (double y : {113, 114, 122, 130}) sollW.push_back(y);
    EXPECT_EQ(waagrecht, sollW);
    EXPECT_EQ(senkrecht, (std::vector<double>{25, 70, 69, 105, 140, 175}));

    Zeilenfolge s{f.aufSeite(1, Art::Text), m.Dezimalzeichen};
    DruckFont acht;
    acht.size = 8;
    const double zh = druckZeilenhoehe(acht);
    // The column headings end at 104, 139 and 174 on three 8-pt lines from y 54.
    const char* const kopf[3][3] = {{"Heating", "Zero energy", "Cooling"}, {"hours", "hours", "hours"}, {"in h", "in h", "in h"}};
    const double rechts[3] = {104, 139, 174};
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            const QString t = QString::fromUtf8(kopf[zeile][spalte]);
            const double x = rechts[spalte] - druckTextbreite(t, acht);
            EXPECT_NE(s.bei(t.left(1), x, 54 + zeile * zh), nullptr) << t.toStdString();
        }
    const DruckStunden st = druckStunden(m);
    for (int mo = 1; mo <= 12; ++mo) EXPECT_NE(s.bei(QString::fromStdString(m.Monate(mo).Name), 26, 4 * mo + 62), nullptr) << mo;
    EXPECT_NE(s.bei(QStringLiteral("Total"), 26, 115), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("in h"), 26, 118), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("Total"), 26, 123), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("in %"), 26, 126), nullptr);
    const double anteile[3] = {st.summeHeiz / 87.6, st.summeNull / 87.6, st.summeUeber / 87.6};
    for (int spalte = 0; spalte < 3; ++spalte) {
        const QString t = QString::fromStdString(formatPattern(anteile[spalte], "0.0", m.Dezimalzeichen, 15));
        EXPECT_NE(s.bei(t, rechts[spalte] - druckTextbreite(t, acht), 123), nullptr) << t.toStdString();
    }

    // Chart frames, axes and ticks.
    std::vector<Art> rahmen = f.aufSeite(1, Art::Rahmen);
    auto rahmenDa = [&](double x1, double y1, double x2, double y2) {
        for (const Art& a : rahmen)
            if (a.x1 == x1 && a.y1 == y1 && a.x2 == x2 && a.y2 == y2) return true;
        return false;
    };
    EXPECT_TRUE(rahmenDa(25, 139, 133, 211));
    EXPECT_TRUE(rahmenDa(140, 139, 175, 211));
    EXPECT_TRUE(rahmenDa(25, 215, 175, 255));
    EXPECT_TRUE(linieDa(linien, 35, 205, 35, 145));
    EXPECT_TRUE(linieDa(linien, 35, 205, 131, 205));
    EXPECT_TRUE(linieDa(linien, 150, 205, 150, 145));
    EXPECT_TRUE(linieDa(linien, 150, 205, 172, 205));
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(linieDa(linien, 34, 205 - 15 * i, 35, 205 - 15 * i)) << i;
        EXPECT_TRUE(linieDa(linien, 149, 205 - 15 * i, 150, 205 - 15 * i)) << i;
        const QString links = QStringLiteral(" %1").arg(200 * i), rechtsT = QStringLiteral(" %1").arg(2200 * i);
        EXPECT_NE(s.bei(links, 33.5 - druckTextbreite(links, acht), 205 - 15 * i - 1.5), nullptr) << i;
        EXPECT_NE(s.bei(rechtsT, 148.5 - druckTextbreite(rechtsT, acht), 205 - 15 * i - 1.5), nullptr) << i;
    }
    EXPECT_NE(s.bei(QStringLiteral("  Jan.   Feb.   Mar.   Apr.    May     Jun.    Jul.    Aug.   Sep.    Oct.   Nov.   Dec."), 35, 206), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("annual sum"), 153.5, 206), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("hours"), 29, 140), nullptr);
    EXPECT_NE(s.bei(QStringLiteral("hours"), 144, 140), nullptr);

    // The legend: its underlined 10-pt heading, then each entry at x 85 beside its colour box.
    const Art* legende = s.bei(QStringLiteral("Legend:"), 30, 218);
    ASSERT_NE(legende, nullptr);
    EXPECT_TRUE(legende->font.size == 10 && legende->font.underline);
    const struct {
        const char* text;
        double y, von, bis;
        QRgb farbe;
    } eintraege[] = {{"Cooling hours", 226.5, 224, 234, qRgb(0, 0, 255)},
                     {"Zero energy hours", 236.5, 234, 244, qRgb(255, 255, 0)},
                     {"Heating hours", 246.5, 244, 254, qRgb(255, 0, 0)}};
    for (const auto& e : eintraege) {
        const Art* a = s.bei(QString::fromUtf8(e.text), 85, e.y);
        ASSERT_NE(a, nullptr) << e.text;
        EXPECT_TRUE(a->font.size == 10 && !a->font.underline) << e.text;
        EXPECT_TRUE(hatFlaeche(f, 1, 65, e.von, 80, e.bis, e.farbe)) << e.text;
    }
}

// No input the controls allow lets a row of a page run into the footer below the rule at 260.
TEST(DruckDokument, NoRowRunsIntoTheFooter) {
    for (const char* sprache : {"d", "e"}) {
        Druckprogramm p(std::string("fuss_") + sprache, sprache);
        Model& m = p.m();
        // The longest data sheet: heated attic, back-ventilated roof, wrapped thermal bridges,
        // every facade towards a heated zone.
        m.Check_Dachgeschoss = 1;
        m.nicht_hinterlueftet = 0;
        m.aw_n = m.aw_s = m.aw_o = m.aw_w = 0;
        for (float wb : {0.1f, 0.05f}) {
            m.dU_WB = wb;
            for (int16_t anlage = 1; anlage <= 9; ++anlage)
                for (int16_t ueb = 1; ueb <= 2; ++ueb)
                    for (int16_t tr = 1; tr <= 4; ++tr) {
                        m.Anlage = anlage, m.Uebergabe = ueb, m.Energietraeger = tr;
                        p.drucker.ausgaben.clear();
                        nurHaken(p.dialog(), {1, 6});
                        p.dialog()->Ausdrucken(0);
                        for (const Art& a : p.drucker.ausgaben) {
                            if (a.art != Art::Text || a.y1 >= 261) continue;
                            EXPECT_LE(a.y1 + druckZeilenhoehe(a.font), 260.0)
                                << sprache << " system " << anlage << "/" << ueb << "/" << tr << " page " << a.seite
                                << ": " << a.text.toStdString();
                        }
                    }
        }
    }
}

// An electric heating system: the primary energy of carrier and auxiliary electricity merged,
// only the two total columns, no vertical rules between the others and one legend row.
TEST(DruckDokument, ElectricHeatingPrintsTheTotalsOnly) {
    Druckprogramm p("strom", "d");
    Model& m = p.m();
    m.Anlage = 7;
    m.Uebergabe = 1;
    m.Energietraeger = 1;
    p.app->Berechnen();
    ASSERT_TRUE(Traeger_ist_Strom(m));
    nurHaken(p.dialog(), {6});
    p.dialog()->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    const EnergieAnzeige a = Energie_Anzeige(m);
    const auto faktor = textBei(f, 1, QStringLiteral("Primärenergiefaktor Strom:"));
    ASSERT_EQ(faktor.size(), 1u);
    EXPECT_EQ(faktor[0].x1, 25);
    EXPECT_TRUE(textBei(f, 1, QString::fromStdString(a.anz_q_PE_Energietraeger) + " kWh/(m² a)").size() == 1);
    EXPECT_TRUE(textBei(f, 1, QStringLiteral("Primärenergiebedarf Hilfsenergie (Strom):")).empty());
    // January's row (y 143): numbers end at 114 and 174 only.
    std::vector<double> enden;
    for (const Art& t : f.aufSeite(1, Art::Text))
        if (t.y1 == 143 && t.x1 > 60) enden.push_back(std::round(t.x2));
    EXPECT_EQ(enden, (std::vector<double>{114, 174}));
    const DruckEnergiezeile jan = druckHeizenergieMonat(m, 1);
    EXPECT_EQ(textBei(f, 1, zahl(m, jan.endSumme, "0.0")).front().y1, 143);
    int senkrecht = 0;
    for (const Art& l : f.aufSeite(1, Art::Linie))
        if (l.x1 == l.x2 && l.y1 == 130 && l.y2 == 207) ++senkrecht;
    EXPECT_EQ(senkrecht, 5);
    // No orange legend box of the auxiliary electricity.
    EXPECT_FALSE(hatFlaeche(f, 1, 65, 245, 73, 251, qRgb(255, 128, 0)));
    EXPECT_TRUE(hatFlaeche(f, 1, 65, 251, 73, 257, qRgb(255, 0, 0)));
}

namespace {
bool hatLinie(const FakePrintDevice& d, int seite, double x1, double y1, double x2, double y2, QRgb farbe = qRgb(0, 0, 0)) {
    for (const Art& a : d.aufSeite(seite, Art::Linie))
        if (std::abs(a.x1 - x1) < 1e-3 && std::abs(a.y1 - y1) < 1e-3 && std::abs(a.x2 - x2) < 1e-3 &&
            std::abs(a.y2 - y2) < 1e-3 && a.farbe == farbe)
            return true;
    return false;
}
}  // namespace

// The plan sketch turns with the orientation and stays centred on the printable width.
TEST(DruckDokument, OrientationSketch) {
    Druckprogramm p("orient", "e");
    Model& m = p.m();
    nurHaken(p.dialog(), {5});
    m.orient = 0;
    p.dialog()->Command1_Click();
    // o = 0: an axis-parallel square around (115, 75), the ridge horizontal, the arrow's head
    // 4.5 mm below the centre.
    const double c = 100 + 15, r = 9 * std::cos(45 * 0.01745), h = 9 * std::sin(45 * 0.01745);
    EXPECT_TRUE(hatLinie(p.drucker, 1, c - r, 75 - h, c + r, 75 - h));
    EXPECT_TRUE(hatLinie(p.drucker, 1, c - 2 * r / 3, 75, c + 2 * r / 3, 75));
    EXPECT_TRUE(hatLinie(p.drucker, 1, c, 79.5, c, 70.5, qRgb(255, 0, 0)));
    bool ost = false;
    for (const Art& a : textBei(p.drucker, 1, QStringLiteral("E"))) ost = ost || (a.x1 == 85 + 6 && a.y1 == 73);
    EXPECT_TRUE(ost);
    const QStringList t = p.drucker.texte(1);
    const int zeile = static_cast<int>(t.indexOf("Deviation from South direction:"));
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(t.mid(zeile + 1, 4), (QStringList{"  ", "0", " ° ", " "}));  // no direction at 0

    // o = 45 on a 190-mm printable area: the corners on the axes through the centre.
    p.drucker.ausgaben.clear();
    p.drucker.breite = 190;
    m.orient = 45;
    p.dialog()->Command1_Click();
    const double c2 = 95 + 15;
    EXPECT_TRUE(hatLinie(p.drucker, 1, c2 - 9 * std::cos(90 * 0.01745), 75 - 9 * std::sin(90 * 0.01745), c2 + 9, 75));
    EXPECT_TRUE(p.drucker.texte(1).contains("to West"));
    bool rahmen = false;
    for (const Art& a : p.drucker.aufSeite(1, Art::Rahmen))
        if (a.x1 == 95 - 30 && a.y1 == 65 && a.x2 == 95 + 30 && a.y2 == 85) rahmen = true;
    EXPECT_TRUE(rahmen);
}

// The cooling page's charts: the overheating bars on the hours rule, the demand bars on the
// printed demand table.
TEST(DruckDokument, CoolingChartBars) {
    Druckprogramm p("kuehl", "d");
    Model& m = p.m();
    nurHaken(p.dialog(), {4});
    p.dialog()->Command1_Click();
    float maxU = 0, maxD = 0;
    for (int mo = 1; mo <= 12; ++mo) {
        maxU = std::max(maxU, sng(druckKuehlMonat(m, mo).ueberProTag));
        maxD = std::max(maxD, sng(druckKuehlMonat(m, mo).bedarf));
    }
    ASSERT_GT(maxU, 0);  // the Trier year overheats in summer
    const double su = druckStufeUeberwaermung(maxU), sd = druckStufeMonatsbilanz(maxD);
    const DruckKuehlzeile aug = druckKuehlMonat(m, 8);
    EXPECT_TRUE(hatFlaeche(p.drucker, 1, 36 + 8 * 7, 200, 42 + 8 * 7, 200 - (aug.ueberProTag / su) * 30 / 4, qRgb(255, 128, 0)));
    EXPECT_TRUE(hatFlaeche(p.drucker, 1, 36 + 8 * 7, 155, 42 + 8 * 7, 155 - (aug.bedarf / sd) * 30 / 5, qRgb(0, 0, 255)));
    // January has neither: no bar at its place.
    for (const Art& a : p.drucker.aufSeite(1, Art::Flaeche)) EXPECT_FALSE(a.x1 == 36 && (a.y1 == 200 || a.y1 == 155));
    // The tick labels of the hours chart end 1.5 mm left of the axis.
    const auto top = textBei(p.drucker, 1, QString::fromStdString(druckSkalentext(4 * su)));
    ASSERT_FALSE(top.empty());
    EXPECT_NEAR(top[0].x2, 33.5, 1e-9);
}

namespace {
// The text that ends at x on the line whose top is y, or "" when none does.
std::string zelle(const FakePrintDevice& d, int seite, double x, double y) {
    for (const Art& a : d.aufSeite(seite, Art::Text))
        if (std::abs(a.y1 - y) < 1e-9 && std::abs(a.x2 - x) < 1e-6 && !a.text.isEmpty()) return a.text.toStdString();
    return {};
}
}  // namespace

// The year's cooling demand is one sum on both cooling pages and in both annual rows of the
// cooling energy page: 100000 kWh in July and 0.05 kWh in August make 100000.05 kWh, which
// prints 100000.1, although a Single running sum would have lost the 0.05.
TEST(DruckDokument, TheYearsCoolingDemandIsOneSum) {
    Druckprogramm p("kuehlsumme", "d");
    Model& m = p.m();
    m.Dezimalzeichen = ',';
    m.A_N = 1;
    m.Klimaeffizienz = 2.5f;
    for (int mo = 1; mo <= 12; ++mo) m.Monate(mo).Qk = 0;
    m.Monate(7).Qk = 100000;
    m.Monate(8).Qk = 0.05f;
    nurHaken(p.dialog(), {4, 7});
    p.dialog()->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    EXPECT_EQ(zelle(f, 1, 104, 109), "100000,1");  // cooling balance, annual row
    EXPECT_EQ(zelle(f, 2, 94, 132), "100000,1");   // cooling energy, specific sum (A_N 1)
    EXPECT_EQ(zelle(f, 2, 94, 140), "100000,1");   // cooling energy, absolute sum
    // End energy 100000.05 / 2.5 and primary energy three times that.
    EXPECT_EQ(zelle(f, 2, 134, 140), "40000,0");
    EXPECT_EQ(zelle(f, 2, 174, 140), "120000,1");
}

// The heat balance prints the model's Singles as Singles, as the report does: a utilisation
// factor of 0.645 rounds half away from zero to 0.65 and specific transmission losses of
// 1.15 to 1.2 (their binary values lie just below the half).
TEST(DruckDokument, HeatBalancePrintsSinglesAsTheReportDoes) {
    Druckprogramm p("bilanz_single", "d");
    Model& m = p.m();
    m.Dezimalzeichen = ',';
    m.Monate(1).eta = 0.645f;
    m.qtrs = 1.15f;
    m.Qtr_Jahr = 2.5f;
    nurHaken(p.dialog(), {3});
    p.dialog()->Command1_Click();
    EXPECT_EQ(zelle(p.drucker, 1, 157, 66), "0,65");   // January, utilisation factor
    EXPECT_EQ(zelle(p.drucker, 1, 72, 123), "1,2");    // specific annual transmission losses
    EXPECT_EQ(zelle(p.drucker, 1, 72, 115), "3");      // absolute, whole kWh, half away from zero
}

// A month's cooling demand per m² and its degree hours print as the Singles the cooling
// window's tooltips and the report show: 1.15 K h rounds half away from zero to 1.2.
TEST(DruckDokument, CoolingMonthsPrintTheirSingles) {
    Druckprogramm p("kuehl_single", "d");
    Model& m = p.m();
    m.Dezimalzeichen = ',';
    m.A_N = 1;
    m.Monate(7).Kh = 1.15f;
    m.Monate(7).Qk = 2.25f;
    nurHaken(p.dialog(), {4});
    p.dialog()->Command1_Click();
    EXPECT_EQ(zelle(p.drucker, 1, 174, 4 * 7 + 56), "1,2");  // July, degree hours
    EXPECT_EQ(zelle(p.drucker, 1, 104, 4 * 7 + 56), "2,3");  // July, demand per m²
}

// The heating energy charts of a year whose heating demand all falls in January: January's
// share is 1000 kWh / 100 m² / 10 kWh/(m² a) = 1, so its bars are the annual figures
// themselves, stacked 10.4 (end) and 11.4 (primary) high: step 5 on both charts, 0.8 mm per
// kWh/m² above the base line at 235.
TEST(DruckDokument, HeatingEnergyBarsOnTheirSteps) {
    Druckprogramm p("heizbalken", "d");
    Model& m = p.m();
    ASSERT_FALSE(Traeger_ist_Strom(m));
    m.A_N = 100;
    m.qh_s = 10;
    for (int mo = 1; mo <= 12; ++mo) m.Monate(mo).Qh = 0;
    m.Monate(1).Qh = 1000;
    m.q_HE_E = 10, m.q_HE_Strom = 0.4f, m.q_PE_E = 10, m.q_PE_Strom = 1.4f;
    nurHaken(p.dialog(), {6});
    p.dialog()->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    const QRgb rot = qRgb(255, 0, 0), orange = qRgb(255, 128, 0), dunkelrot = qRgb(128, 0, 0), braun = qRgb(192, 64, 0);
    EXPECT_TRUE(hatFlaeche(f, 1, 36, 235, 39, 235 - 10 * 0.8, rot));
    EXPECT_TRUE(hatFlaeche(f, 1, 36, 235 - 10 * 0.8, 39, 235 - 10.4 * 0.8, orange));
    EXPECT_TRUE(hatFlaeche(f, 1, 39, 235, 42, 235 - 10 * 0.8, dunkelrot));
    EXPECT_TRUE(hatFlaeche(f, 1, 39, 235 - 10 * 0.8, 42, 235 - 11.4 * 0.8, braun));
    EXPECT_TRUE(hatFlaeche(f, 1, 151, 235, 160, 235 - 10 * 0.8, rot));
    EXPECT_TRUE(hatFlaeche(f, 1, 162, 235 - 10 * 0.8, 171, 235 - 11.4 * 0.8, braun));
    // February has no share and no bar.
    for (const Art& a : f.aufSeite(1, Art::Flaeche)) EXPECT_FALSE(a.x1 == 44 && a.y1 == 235);
    // The top tick labels " 25" of both charts, ending 1.5 mm left of their axes.
    const auto oben = textBei(f, 1, QStringLiteral(" 25"));
    ASSERT_EQ(oben.size(), 2u);
    EXPECT_NEAR(oben[0].x2, 33.5, 1e-9);
    EXPECT_NEAR(oben[1].x2, 148.5, 1e-9);
    EXPECT_NEAR(oben[0].y1, 235 - 20 - 1.5, 1e-9);
}

// The deviation line prints the size of the turn and its direction in words.
TEST(DruckDokument, DeviationLineInBothDirections) {
    Druckprogramm p("abweichung", "d");
    Model& m = p.m();
    nurHaken(p.dialog(), {5});
    const struct {
        int16_t orient;
        QStringList zeile;
    } faelle[] = {{-30, {"  ", "30", " ° ", "nach Osten"}}, {45, {"  ", "45", " ° ", "nach Westen"}}};
    for (const auto& fall : faelle) {
        p.drucker.ausgaben.clear();
        m.orient = fall.orient;
        p.dialog()->Command1_Click();
        const QStringList t = p.drucker.texte(1);
        const int zeile = static_cast<int>(t.indexOf("Südabweichung:"));
        ASSERT_GE(zeile, 0);
        EXPECT_EQ(t.mid(zeile + 1, 4), fall.zeile) << fall.orient;
        EXPECT_EQ(textBei(p.drucker, 1, QStringLiteral("Südabweichung:")).front().x1, 30);
    }
}

// The legends, captions and unit labels of the balance and cooling pages where the rules put
// them: each text by its left edge (or its right edge, `rechts`), top and size, each swatch
// by its corners and colour.
TEST(DruckDokument, LegendsAndCaptionsOfTheBalancePages) {
    Druckprogramm p("legenden", "d");
    nurHaken(p.dialog(), {3, 4, 5, 7});
    p.dialog()->Command1_Click();
    const FakePrintDevice& f = p.drucker;
    const struct {
        int seite;
        const char* text;
        double x, y;
        bool rechts;
        double groesse;
    } texte[] = {
        {1, "Legende", 30, 218, false, 10},          {1, "Lüftungsverluste", 75, 229, true, 10},
        {1, "Transmissionsverluste", 75, 244, true, 10}, {1, "Heizwärmebedarf", 125, 226.5, false, 10},
        {1, "Solare Gewinne", 125, 236.5, false, 10}, {1, "Interne Gewinne", 125, 246.5, false, 10},
        {1, "Jahresbilanz", 152.5, 206, false, 8},   {1, "kWh/(m² a)", 143, 140, false, 8},
        {1, "kWh/(m² Monat)", 31.5, 140, false, 8},
        {2, "Legende:", 30, 215, false, 10},         {2, "Kühlbedarf", 85, 223.5, false, 10},
        {2, "in kWh / m²", 85, 228.5, false, 10},    {2, "Durchschnittliche Überwärmung", 85, 241.5, false, 10},
        {2, "pro Tag in Stunden", 85, 246.5, false, 10}, {2, "Std./Tag", 29, 165, false, 8},
        {2, "Std./Tag", 144, 165, false, 8},         {2, "Jahresmittel", 153.5, 201, false, 8},
        {2, "Jahressumme", 153.5, 156, false, 8},    {2, "kWh/(m² Monat)", 29, 120, false, 8},
        {2, "kWh/(m² a)", 144, 120, false, 8},
        {3, "Orientierung:", 25, 50, false, 12},     {3, "Gewinne / Verluste:", 25, 90, false, 12},
        {3, "Legende:", 30, 223, false, 10},         {3, "Solare Gewinne", 75, 234, true, 10},
        {3, "Transmissionsverluste", 125, 231.5, false, 10}, {3, "durch Fenster", 125, 236.5, false, 10},
        {3, "kWh/a", 45, 136, false, 8},
        {4, "Effizienzfaktor Klimaanlage:", 25, 50, false, 10}, {4, "Legende:", 30, 233, false, 10},
        {4, "Kühlenergiebedarf", 75, 244, true, 10}, {4, "Primärenergiebedarf", 125, 244, false, 10},
        {4, "Jahresbedarf", 153.5, 221, false, 8},   {4, "kWh/(m² a)", 26, 155, false, 8},
    };
    for (const auto& t : texte) {
        bool da = false;
        for (const Art& a : textBei(f, t.seite, QString::fromUtf8(t.text)))
            da = da || (std::abs((t.rechts ? a.x2 : a.x1) - t.x) < 1e-6 && std::abs(a.y1 - t.y) < 1e-9 &&
                        a.font.size == t.groesse);
        EXPECT_TRUE(da) << "page " << t.seite << ": " << t.text;
    }
    const struct {
        int seite;
        double x1, y1, x2, y2;
        QRgb farbe;
    } felder[] = {
        {1, 80, 224, 95, 239, qRgb(255, 0, 255)},  {1, 80, 239, 95, 254, qRgb(0, 255, 255)},
        {1, 105, 224, 120, 234, qRgb(255, 0, 0)},  {1, 105, 234, 120, 244, qRgb(255, 255, 0)},
        {1, 105, 244, 120, 254, qRgb(0, 0, 255)},  {2, 65, 221, 80, 236, qRgb(0, 0, 255)},
        {2, 65, 239, 80, 254, qRgb(255, 128, 0)},  {3, 80, 229, 95, 244, qRgb(255, 255, 0)},
        {3, 120, 229, 105, 244, qRgb(0, 255, 255)}, {4, 80, 239, 95, 254, qRgb(0, 0, 255)},
        {4, 120, 239, 105, 254, qRgb(0, 0, 64)},
    };
    for (const auto& b : felder)
        EXPECT_TRUE(hatFlaeche(f, b.seite, b.x1, b.y1, b.x2, b.y2, b.farbe)) << "page " << b.seite << " " << b.x1 << " " << b.y1;
    // The loss and gain headings of the heat balance legend centred on 87.5 and 112.5.
    const auto verluste = textBei(f, 1, QStringLiteral("Verluste")), gewinne = textBei(f, 1, QStringLiteral("Gewinne"));
    ASSERT_EQ(verluste.size(), 1u);
    EXPECT_NEAR((verluste[0].x1 + verluste[0].x2) / 2, 87.5, 1e-6);
    bool mitte = false;
    for (const Art& a : gewinne) mitte = mitte || (a.y1 == 218 && std::abs((a.x1 + a.x2) / 2 - 112.5) < 1e-6);
    EXPECT_TRUE(mitte);
    // The unit of the annual cooling energy chart centred on its axis at 150.
    bool einheit = false;
    for (const Art& a : textBei(f, 4, QStringLiteral("kWh/(m² a)")))
        einheit = einheit || (a.y1 == 155 && std::abs((a.x1 + a.x2) / 2 - 150) < 1e-6);
    EXPECT_TRUE(einheit);
}

// A PDF file that cannot be created is reported, and nothing claims success.
TEST(DruckPdf, AFileThatCannotBeWrittenIsReported) {
    QtPrintDevice pdf;
    Druckprogramm p("pdf_fehler", "e", &pdf);
    const QString datei = QString::fromStdString(p.dir + "/fehlt/ausdruck.pdf");  // no such folder
    p.dialogs.fileAnswers.push_back(datei);
    pdf.setAusgabedatei(QString());
    nurHaken(p.dialog(), {2});
    p.dialog()->Command1_Click();
    EXPECT_FALSE(QFile::exists(datei));
    const auto msgs = p.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.startsWith("The document could not be printed:")) << msgs[0].text.toStdString();
    EXPECT_TRUE(msgs[0].text.contains(datei));
    // The next run into a good file works.
    const QString gut = QString::fromStdString(p.dir + "/ausdruck.pdf");
    p.dialogs.fileAnswers.push_back(gut);
    p.dialog()->Command1_Click();
    EXPECT_TRUE(QFile::exists(gut));
    EXPECT_EQ(p.dialogs.messages().size(), 1u);
}

namespace {

// A project with `w` kWh per m² in every month as its losses, heating and cooling demand
// (on 1 m²), its window gains and losses, and end and primary energy of that order: the
// printout draws the figures of the last recalculation as the model holds them.
void riesigerBedarf(Model& m, double w) {
    m.A_N = 1;
    for (int mo = 1; mo <= 12; ++mo) {
        Monatswerte& z = m.Monate(mo);
        z.Qtr = sng(0.6 * w), z.Qinf = sng(0.4 * w), z.Qi = sng(0.1 * w), z.Qsol = sng(0.1 * w), z.Qh = sng(0.8 * w);
        z.eta = 1;
        z.Qk = sng(w);
    }
    m.qtrs = sng(7.2 * w), m.qinfs = sng(4.8 * w), m.qis = sng(1.2 * w), m.qsols = sng(1.2 * w), m.qh_s = sng(9.6 * w);
    m.q_max_Jahresbilanz = sng(12 * w);
    for (float* f : {&m.Qf_gew_n, &m.Qf_gew_s, &m.Qf_gew_o, &m.Qf_gew_w, &m.Qf_verl_n, &m.Qf_verl_s, &m.Qf_verl_o,
                     &m.Qf_verl_w})
        *f = sng(12 * w);
    m.q_HE_E = sng(9.6 * w), m.q_HE_Strom = sng(0.5 * w), m.q_PE_E = sng(10.6 * w), m.q_PE_Strom = sng(1.5 * w);
    m.Klimaeffizienz = 0.5f;
}

}  // namespace

// Charts whose largest value outgrows the top row of their table: the step goes on 1-2-5, so
// that every printed bar stays inside its chart's frame, below the page title and the table
// above. First the 50 m high house with an air change of 9.99 per hour in Amsterdam, then
// projects whose every figure is a million and a billion kWh per m².
TEST(DruckDokument, EveryBarStaysInsideItsFrameAtTheExtremes) {
    Druckprogramm p("rahmen_hoch", "d");
    test::hohesUndichtesHaus(*p.app, p.dir);
    const Model& m = p.m();
    ASSERT_EQ(m.Klimadatei, "amsterdam.met");
    ASSERT_FLOAT_EQ(m.h, 50.0f);
    ASSERT_FLOAT_EQ(m.n_inf, 9.99f);
    p.dialog()->Command1_Click();
    ASSERT_EQ(p.drucker.seiten(), 8);
    // Its year needs more heating energy than five steps of the annual table's top row reach.
    ASSERT_GE(std::max(sng(m.q_HE_E + m.q_HE_Strom), sng(m.q_PE_E + m.q_PE_Strom)), 2500);
    for (int s = 3; s <= 8; ++s)
        for (const std::string& b : test::ausserhalbDerRahmen(p.drucker, s)) ADD_FAILURE() << "page " << s << ": " << b;
    for (double w : {1e6, 1e9}) {
        Druckprogramm g("rahmen_gross", "e");
        riesigerBedarf(g.m(), w);
        g.dialog()->Command1_Click();
        ASSERT_EQ(g.drucker.seiten(), 8);
        for (int s = 3; s <= 8; ++s)
            for (const std::string& b : test::ausserhalbDerRahmen(g.drucker, s))
                ADD_FAILURE() << w << ", page " << s << ": " << b;
    }
}

// The extreme projects printed to PDF: the window balance (page 6) and the heating energy
// (page 7) are left as pictures to look at. Above the annual heating energy chart, between the
// page's table and the frame at 209 mm, no bar colour shows.
TEST(DruckPdf, ExtremeProjectsPrintTheirBarsInsideTheFrames) {
    struct Fall {
        const char* name;
        const char* sprache;
        double bedarf;  // 0: the 50 m high house in Amsterdam
    } faelle[] = {{"hoch", "d", 0}, {"riesig", "e", 1e9}};
    for (const Fall& f : faelle) {
        auto* pdf = new QtPrintDevice;
        std::unique_ptr<QtPrintDevice> halter(pdf);
        Druckprogramm p(std::string("pdf_") + f.name, f.sprache, pdf);
        if (f.bedarf > 0)
            riesigerBedarf(p.m(), f.bedarf);
        else
            test::hohesUndichtesHaus(*p.app, p.dir);
        const QString name = QStringLiteral("druck_extrem_") + QString::fromLatin1(f.name);
        druckeAlsBilder(p, *pdf, name, 6, 7, 90);
        const QImage seite7(bildordner() + name + QStringLiteral("-7.png"));
        ASSERT_FALSE(seite7.isNull()) << f.name;
        ASSERT_FALSE(QImage(bildordner() + name + QStringLiteral("-6.png")).isNull()) << f.name;
        auto px = [](double mm) { return static_cast<int>((mm + 5) / 25.4 * 90); };
        const QColor balken[] = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(128, 0, 0), QColor(192, 64, 0)};
        for (double x : {155.5, 166.5})
            for (int y = px(150); y < px(208.5); ++y)
                for (const QColor& c : balken) EXPECT_NE(seite7.pixelColor(px(x), y), c) << f.name << " " << x << " " << y;
        // The bars themselves are there, inside the frame.
        EXPECT_EQ(seite7.pixelColor(px(155.5), px(233)), balken[0]) << f.name;
    }
}

// A PDF that cannot be written names the file and then, in the run's language, why; the
// file of that name keeps what it was.
TEST(DruckPdf, AFailedPrintNamesItsReasonInTheRunsLanguage) {
    const char* const faelle[][2] = {
        {"d", "Das Dokument konnte nicht gedruckt werden:\r%1\r\nDort gibt es bereits einen Ordner dieses Namens."},
        {"e", "The document could not be printed:\r%1\r\nA folder of that name is already there."},
    };
    for (const auto& f : faelle) {
        QtPrintDevice pdf;
        Druckprogramm p(std::string("pdf_grund_") + f[0], f[0], &pdf);
        const QString ziel = QString::fromStdString(p.dir + "/ordner.pdf");
        ASSERT_TRUE(QDir().mkpath(ziel));
        p.dialogs.fileAnswers.push_back(ziel);
        pdf.setAusgabedatei(QString());
        nurHaken(p.dialog(), {2});
        p.dialog()->Command1_Click();
        const auto msgs = p.dialogs.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, QString::fromUtf8(f[1]).arg(ziel));
        EXPECT_TRUE(QDir(ziel).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        EXPECT_EQ(QDir(QString::fromStdString(p.dir)).entryList({QStringLiteral("*.pdf*"), QStringLiteral(".*pdf*")},
                                                                  QDir::Files | QDir::Hidden),
                  QStringList());
    }
    // A PDF that cannot grow past its first bytes: the old file of that name stays as it was.
    QtPrintDevice pdf;
    Druckprogramm p("pdf_grenze", "d", &pdf);
    const QString ziel = QString::fromStdString(p.dir + "/alt.pdf");
    {
        QFile alt(ziel);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    p.dialogs.fileAnswers.push_back(ziel);
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);  // replace it
    pdf.setAusgabedatei(QString());
    nurHaken(p.dialog(), {2});
    {
        test::Schreibgrenze grenze(1000);
        p.dialog()->Command1_Click();
    }
    const auto msgs = p.dialogs.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[1].text.startsWith(QStringLiteral("Das Dokument konnte nicht gedruckt werden:\r") + ziel +
                                        QStringLiteral("\r\n")))
        << msgs[1].text.toStdString();
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(QString::fromStdString(p.dir)).entryList({QStringLiteral("*.pdf*"), QStringLiteral(".*pdf*")},
                                                              QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("alt.pdf")});
}

// After a print into a folder that cannot take a file (/proc, whose files can block a
// reader), the next file dialog starts from the last file printed into, or from the start
// folder, and so does the file the platform's print dialog shows.
TEST(DruckPdf, AfterAFailedPrintTheNextDialogStartsInAListableFolder) {
    QtPrintDevice pdf;
    Druckprogramm p("pdf_proc", "e", &pdf);
    Drucken* d = p.dialog();
    nurHaken(d, {2});
    pdf.setAusgabedatei(QString());
    const QString proc = QStringLiteral("/proc/kelomira.pdf");
    p.dialogs.fileAnswers.push_back(proc);
    d->Command1_Click();
    ASSERT_EQ(p.dialogs.messages().size(), 1u);
    const QString start = QString::fromStdString(joinPath(p.m().Startverzeichnis, "kelomira.pdf"));
    EXPECT_EQ(pdf.ausgabedatei(), start);
    p.dialogs.fileAnswers.push_back(std::nullopt);
    d->Command1_Click();
    ASSERT_EQ(p.dialogs.calls.back().kind, FakeDialogs::Call::Save);
    EXPECT_EQ(p.dialogs.calls.back().file.startFolder, start);
    // After a good print, a failed one leads back to the good file.
    const QString gut = QString::fromStdString(p.dir + "/gut.pdf");
    p.dialogs.fileAnswers.push_back(gut);
    d->Command1_Click();
    ASSERT_TRUE(QFile::exists(gut));
    p.dialogs.fileAnswers.push_back(QStringLiteral("/proc/self/kelomira.pdf"));
    d->Command1_Click();
    ASSERT_EQ(p.dialogs.messages().size(), 2u);
    EXPECT_EQ(pdf.ausgabedatei(), gut);
    p.dialogs.fileAnswers.push_back(std::nullopt);
    d->Command1_Click();
    EXPECT_EQ(p.dialogs.calls.back().file.startFolder, gut);
}

namespace {
// The platform's print dialog as it leaves the printer when the user prints to a file named
// in its own file field (having asked there before replacing it).
struct DateiImDruckdialog : FakeDialogs {
    QString datei;
    bool printerSetup(PrintDevice& drucker) override {
        FakeDialogs::printerSetup(drucker);
        drucker.printer()->setOutputFormat(QPrinter::PdfFormat);
        drucker.printer()->setOutputFileName(datei);
        return true;
    }
};
}  // namespace

// A file named in the platform's print dialog is the file of the next printout: OK asks for
// no other file and asks nothing about replacing it. The printout after that asks again.
TEST(DruckPdf, TheFileNamedInThePrintDialogIsUsedWithoutAskingAgain) {
    DateiImDruckdialog dialoge;
    QtPrintDevice pdf;
    const std::string dir = test::programmOrdner("pdf_druckdialog");
    FakePrintDevice unbenutzt;
    AppOptionen o = test::testOptionen(dir, QStringLiteral("d"), dialoge, &unbenutzt);
    o.drucker = &pdf;
    App app(o);
    app.starten();
    auto* d = app.fenster_als<Drucken>(QStringLiteral("Drucken"));
    ASSERT_NE(d, nullptr);
    nurHaken(d, {2});
    dialoge.datei = QString::fromStdString(dir + "/vorhanden.pdf");
    {
        QFile alt(dialoge.datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    d->Command3_Click();
    d->Command1_Click();
    ASSERT_EQ(dialoge.calls.size(), 1u);
    EXPECT_EQ(dialoge.calls[0].kind, FakeDialogs::Call::Printer);
    QFile neu(dialoge.datei);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_TRUE(neu.readAll().startsWith("%PDF"));
    // The next printout asks for its file, offering this one.
    dialoge.fileAnswers.push_back(std::nullopt);
    d->Command1_Click();
    ASSERT_EQ(dialoge.calls.size(), 2u);
    EXPECT_EQ(dialoge.calls[1].kind, FakeDialogs::Call::Save);
    EXPECT_EQ(dialoge.calls[1].file.startFolder, dialoge.datei);
}

namespace {

// The texts of a page that leave the page or cross a frame line or a table's vertical line
// with their visible part (blanks print nothing), as "'text' from..to at y".
QStringList kreuzendeTexte(const FakePrintDevice& d, int seite) {
    struct Kante {
        double x, oben, unten;
    };
    std::vector<Kante> kanten;
    for (const Art& k : d.aufSeite(seite, Art::Rahmen))
        for (double x : {k.x1, k.x2}) kanten.push_back({x, std::min(k.y1, k.y2), std::max(k.y1, k.y2)});
    for (const Art& k : d.aufSeite(seite, Art::Linie))
        if (k.x1 == k.x2) kanten.push_back({k.x1, std::min(k.y1, k.y2), std::max(k.y1, k.y2)});
    QStringList r;
    for (const Art& t : d.aufSeite(seite, Art::Text)) {
        const QString sichtbar = t.text.trimmed();
        if (sichtbar.isEmpty()) continue;
        const int vorne = static_cast<int>(t.text.indexOf(sichtbar));
        const double links = t.x1 + druckTextbreite(t.text.left(vorne), t.font);
        const double rechts = links + druckTextbreite(sichtbar, t.font);
        const double oben = t.y1, unten = t.y1 + druckOberlaenge(t.font);
        bool kreuzt = links < 0 || rechts > d.scaleWidth();
        for (const Kante& k : kanten) kreuzt = kreuzt || (links < k.x && k.x < rechts && oben < k.unten && k.oben < unten);
        if (kreuzt) r << QStringLiteral("'%1' %2..%3 at %4").arg(t.text).arg(links).arg(rechts).arg(oben);
    }
    return r;
}

// The tick labels of a page: a blank and a number.
std::vector<Art> skalentexte(const FakePrintDevice& d, int seite) {
    static const QRegularExpression zahl(QStringLiteral("^ [0-9E+.]+$"));
    std::vector<Art> r;
    for (const Art& t : d.aufSeite(seite, Art::Text))
        if (zahl.match(t.text).hasMatch()) r.push_back(t);
    return r;
}

}  // namespace

// The largest figures valid inputs reach: the poorest 2 m x 2 m house 50 m high in Fairbanks
// (up to 1446020 kWh/(m² a) of primary energy, 175857 in its largest month, losses of 58619
// per m² in a month), the same on 50 m x 50 m (847 million kWh/a of primary energy, window
// losses of 5.4 million kWh/a on one facade) and the hottest house in Phoenix (a cooling demand
// of 115340 kWh/(m² a), 692042 of primary energy). On pages 3 to 8 every tick label and every
// table number lies inside the page and keeps clear of its frame and cell lines: the labels
// of six and seven digits that no longer fit at 8 pt are printed smaller, every other tick
// label keeps its 8 pt.
TEST(DruckDokument, TickLabelsAndTableNumbersStayClearOfTheirLinesAtTheExtremes) {
    struct Fall {
        const char* name;
        int art;  // 0 the poorest house (seite 20 or 500), 1 the hottest
        int seite;
        int kleineSeite;  // a page with labels printed smaller
    } faelle[] = {{"kalt_klein", 0, 20, 7}, {"kalt_gross", 0, 500, 7}, {"heiss", 1, 20, 8}};
    for (const Fall& f : faelle)
        for (const char* sprache : {"d", "e"}) {
            SCOPED_TRACE(std::string(f.name) + " " + sprache);
            Druckprogramm p(std::string("skala_") + f.name, sprache);
            if (f.art == 0)
                test::kaeltestesHaus(*p.app, p.dir, f.seite);
            else
                test::heissestesHaus(*p.app, p.dir);
            const Model& m = p.m();
            ASSERT_FLOAT_EQ(m.h, 50.0f);
            ASSERT_FLOAT_EQ(m.l, f.seite / 10.0f);
            p.dialog()->Command1_Click();
            ASSERT_EQ(p.drucker.seiten(), 8);
            int kleiner = 0;
            for (int s = 3; s <= 8; ++s) {
                for (const QString& k : kreuzendeTexte(p.drucker, s)) ADD_FAILURE() << "page " << s << ": " << qPrintable(k);
                for (const Art& t : skalentexte(p.drucker, s)) {
                    const double breite8 = druckTextbreite(t.text.trimmed(), DruckFont{t.font.name, 8});
                    // A label of the right size: 8 pt where it fits, smaller only where it does not.
                    if (t.font.size < 8) {
                        ++kleiner;
                        EXPECT_GT(breite8, 8.0) << qPrintable(t.text);
                        EXPECT_GE(t.font.size, 5.5) << qPrintable(t.text);
                        EXPECT_EQ(std::fmod(t.font.size * 4, 1.0), 0.0) << t.font.size;
                    } else {
                        EXPECT_EQ(t.font.size, 8) << qPrintable(t.text);
                    }
                }
            }
            EXPECT_GT(kleiner, 0);
            bool klein = false;
            for (const Art& t : skalentexte(p.drucker, f.kleineSeite)) klein = klein || t.font.size < 8;
            EXPECT_TRUE(klein) << "page " << f.kleineSeite;
        }
}

// The default project prints every tick label of pages 3 to 8 at 8 pt, right-aligned to its
// place, and no text of those pages crosses a line.
TEST(DruckDokument, TickLabelsOfAnOrdinaryProjectKeepTheirSize) {
    Druckprogramm p("skala_normal", "d");
    p.dialog()->Command1_Click();
    ASSERT_EQ(p.drucker.seiten(), 8);
    for (int s = 3; s <= 8; ++s) {
        EXPECT_TRUE(kreuzendeTexte(p.drucker, s).isEmpty()) << s;
        const std::vector<Art> labels = skalentexte(p.drucker, s);
        EXPECT_FALSE(labels.empty()) << s;
        for (const Art& t : labels) {
            EXPECT_EQ(t.font.size, 8) << qPrintable(t.text);
            const double rechts = t.x1 + druckTextbreite(t.text, t.font);
            bool anSeinemPlatz = false;
            for (double x : {33.5, 148.5, 48.5}) anSeinemPlatz = anSeinemPlatz || std::abs(rechts - x) < 1e-9;
            EXPECT_TRUE(anSeinemPlatz) << qPrintable(t.text) << " " << rechts;
        }
    }
}

// The extreme projects printed to PDF: pages 3 to 8 of the poorest house in Fairbanks and of
// the hottest in Phoenix are left as pictures to look at.
TEST(DruckPdf, ExtremeProjectsPrintWholeTickLabels) {
    struct Fall {
        const char* name;
        const char* sprache;
        bool heiss;
    } faelle[] = {{"kalt", "d", false}, {"heiss", "e", true}};
    for (const Fall& f : faelle) {
        auto* pdf = new QtPrintDevice;
        std::unique_ptr<QtPrintDevice> halter(pdf);
        Druckprogramm p(std::string("pdf_skala_") + f.name, f.sprache, pdf);
        if (f.heiss)
            test::heissestesHaus(*p.app, p.dir);
        else
            test::kaeltestesHaus(*p.app, p.dir);
        const QString name = QStringLiteral("druck_skala_") + QString::fromLatin1(f.name);
        druckeAlsBilder(p, *pdf, name, 3, 8, 150);
        for (int s = 3; s <= 8; ++s)
            EXPECT_FALSE(QImage(bildordner() + name + QStringLiteral("-%1.png").arg(s)).isNull()) << f.name << " " << s;
    }
}

namespace {

// The texts a dialog shows the user, without mnemonic marks: captions, labels, frames and tabs.
QStringList sichtbareTexte(QWidget* dialog) {
    QStringList texte;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texte << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texte << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texte << g->title();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texte << t->tabText(i);
    }
    for (QString& t : texte) t.remove(QLatin1Char('&'));
    return texte;
}

}  // namespace

// The printer setup behind "Auswählen" / "Change" offers the printer, its properties and a
// file, but no choice of pages and no copies: the document always prints whole, once, first
// page first, and a printer set otherwise before is set so. Each show of the dialog, with its
// options unfolded as a user unfolds them, in both languages.
TEST(Druckereinrichtung, OffersNeitherPagesNorCopies) {
    const QStringList kNamen = {QStringLiteral("printRange"),  QStringLiteral("pagesRadioButton"),
                                QStringLiteral("printCurrentPage"), QStringLiteral("printSelection"),
                                QStringLiteral("from"),        QStringLiteral("to"),
                                QStringLiteral("pagesLineEdit"), QStringLiteral("pageSetCombo"),
                                QStringLiteral("copies"),      QStringLiteral("collate"),
                                QStringLiteral("reverse")};
    const QStringList kTexte = {QStringLiteral("Page"),   QStringLiteral("Selection"), QStringLiteral("Cop"),
                                QStringLiteral("Collate"), QStringLiteral("Reverse"),  QStringLiteral("range")};
    for (const char* sp : {"d", "e"}) {
        Druckprogramm p(std::string("einrichtung_") + sp, sp);
        QPrinter drucker;
        drucker.setCopyCount(3);
        drucker.setCollateCopies(false);
        drucker.setPageOrder(QPrinter::LastPageFirst);
        drucker.setPrintRange(QPrinter::PageRange);
        drucker.setFromTo(2, 2);
        const std::unique_ptr<QPrintDialog> dlg = buildPrinterSetup(&drucker, nullptr);
        for (auto o : {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintSelection,
                       QAbstractPrintDialog::PrintCurrentPage, QAbstractPrintDialog::PrintCollateCopies})
            EXPECT_FALSE(dlg->testOption(o)) << o;
        EXPECT_TRUE(dlg->testOption(QAbstractPrintDialog::PrintToFile));
        for (int mal = 1; mal <= 2; ++mal) {
            dlg->show();
            if (mal == 1) {
                auto* knoepfe = dlg->findChild<QDialogButtonBox*>();
                ASSERT_TRUE(knoepfe);
                for (QAbstractButton* b : knoepfe->buttons())
                    if (knoepfe->buttonRole(b) == QDialogButtonBox::ResetRole) b->click();  // "Options >>"
            }
            QCoreApplication::processEvents();
            // The options are open: the colour mode shows.
            auto* farbe = dlg->findChild<QWidget*>(QStringLiteral("color"));
            ASSERT_TRUE(farbe);
            EXPECT_TRUE(farbe->isVisibleTo(dlg.get())) << sp << mal;
            for (QWidget* w : dlg->findChildren<QWidget*>())
                EXPECT_FALSE(kNamen.contains(w->objectName()) && w->isVisibleTo(dlg.get()))
                    << sp << mal << " " << w->objectName().toStdString();
            if (std::string(sp) == "e")
                for (const QString& t : sichtbareTexte(dlg.get()))
                    for (const QString& wort : kTexte)
                        EXPECT_FALSE(t.contains(wort, Qt::CaseInsensitive)) << mal << " " << t.toStdString();
            if (mal == 1) dlg->grab().save(bildordner() + QStringLiteral("druckereinrichtung_%1.png").arg(QLatin1String(sp)));
            dlg->hide();
        }
        dlg->accept();
        EXPECT_EQ(drucker.copyCount(), 1);
        EXPECT_EQ(drucker.pageOrder(), QPrinter::FirstPageFirst);
        EXPECT_EQ(drucker.printRange(), QPrinter::AllPages);
    }
}
