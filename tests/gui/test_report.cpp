// The report window driven through the real App and its menu command, the rich-text reader,
// and the saved report read back by Debian's rich-text converter.
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "climate/klima.h"
#include "core/report.h"
#include "energy/e_energie.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/richtext.h"
#include "platform/units.h"
#include "report/a_report.h"
#include "report/fremdtexte.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

// Creates the screenshot folder named by the build macro, if it does not exist yet, and returns it
// with a trailing slash so that file names can simply be appended.
QString bildschirmfotoOrdner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

// One headless run of the program; a modal window is only shown, so that its activation runs.
struct Lauf {
    // Program folder of this run, named after the run name and the language.
    std::string dir;
    // Scripted answers for file and message dialogs; calls and messages are recorded for the
    // checks.
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    // Object names of the dialogs the App asked to show modally, in order.
    std::vector<QString> modal;
    std::unique_ptr<App> app;

    // Builds the folder with a synthetic climate. For hour r, the first value is 5 + (r % 24) *
    // 0.5, running from 5.0 at hour 0 to 16.5 at hour 23. The second is 300 for hours 9..16 of
    // each day and 0 otherwise.
    explicit Lauf(const char* sprache, const std::string& name = "gui_report") {
        dir = test::programmOrdner(name + "_" + sprache, [](int r) {
            return test::Hour{5.0 + (r % 24) * 0.5, r % 24 > 8 && r % 24 < 17 ? 300.0 : 0.0, 80.0};
        });
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                       [this](QDialog& d) {
                                                           modal.push_back(d.objectName());
                                                           d.show();
                                                       }));
        app->starten();
        // The decimal comma is set before Berechnen, so the computed results and the report show
        // values such as "10,0".
        app->model().Dezimalzeichen = ',';
        app->Berechnen();
    }
    // Hides the report window, if one was created, while the App still exists.
    ~Lauf() {
        if (QWidget* w = app->vorhanden(QStringLiteral("A_Report"))) w->hide();
    }
    // Opens the report the way a user does, through the menu action, and returns the App's
    // A_Report window.
    A_Report* oeffnen() {
        app->haupt()->action(QStringLiteral("mnuBerechnungsergebnisseExportieren"))->trigger();
        return app->fenster_als<A_Report>(QStringLiteral("A_Report"));
    }
    // Writes page p independently of the window, with the same foreign texts, the language's
    // writer and the window's text width. The tests compare this with what the window shows; page
    // 0 is used for the whole saved file.
    std::string seite(int p) {
        const ReportFremdtexte t = fremdtexte_lesen(*app, false);
        return app->model().Sprache == "e"
                   ? report_schreiben_englisch(app->model(), t, p, &A_Report::textbreite)
                   : report_schreiben(app->model(), t, p, &A_Report::textbreite);
    }
};

// The visible text of a report as a reader independent of ours sees it: control words and
// braces dropped, escaped symbols kept, whitespace and characters beyond ASCII left out (the
// converter skips raw 8-bit characters).
std::string kern(const std::string& rtf) {
    std::string out;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        // A control word is a backslash, letters, an optional minus and digits. One following
        // space belongs to it and is swallowed. Otherwise i steps back one, so the loop's ++i
        // lands on the next character. Example: "\fs20 x" leaves "x", and in "\par\tab" the second
        // backslash is read again.
        if (c == '\\' && i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            ++i;
            while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
            if (i < rtf.size() && rtf[i] == '-') ++i;
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
            if (i >= rtf.size() || rtf[i] != ' ') --i;
            continue;
        }
        // A control symbol, a backslash before a non-letter, keeps the character after it: "\{"
        // gives "{" and "\\" gives a single backslash.
        if (c == '\\' && i + 1 < rtf.size()) {
            out.push_back(rtf[++i]);
            continue;
        }
        if (c == '{' || c == '}') continue;
        // Only non-space ASCII is kept, the same filter unrtf below applies, so the two strings
        // can be compared directly.
        if (static_cast<unsigned char>(c) < 0x80 && !std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
    }
    return out;
}

// Runs the unrtf tool in text mode and waits up to 20 seconds for it. On a non-zero exit code its
// standard error is shown. Lines beginning with "###" or with a row of dashes are dropped, and the
// rest is filtered like kern.
std::string unrtf(const std::string& pfad) {
    QProcess p;
    p.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), QString::fromStdString(pfad)});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::string out;
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
        if (zeile.startsWith("###") || zeile.startsWith("-----------------")) continue;
        for (char c : zeile)
            if (static_cast<unsigned char>(c) < 0x80 && !std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
    }
    return out;
}

}  // namespace

TEST(AReport, MenuOpensPageOneWithTheMarkerOnButtonOne) {
    Lauf l("d");
    A_Report* r = l.oeffnen();
    ASSERT_TRUE(r);
    // Opening through the menu shows A_Report modally exactly once.
    ASSERT_EQ(l.modal, std::vector<QString>{QStringLiteral("A_Report")});
    EXPECT_TRUE(r->Report1->isVisibleTo(r));
    EXPECT_FALSE(r->Temperaturverlauf1->isVisibleTo(r));
    // In report mode only page buttons 1 to 7 are visible; buttons 8 to 12 are hidden.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r->Seite[size_t(i)]->isVisibleTo(r), i <= 7) << i;
    // The page marker sits 2 pixels right of and below the current page's button and shows its
    // number.
    EXPECT_EQ(r->AktSeite->pos(), r->Seite[1]->pos() + QPoint(2, 2));
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("1"));
    // The window's text equals the independently written page 1, and the text box returns exactly
    // that rich text.
    EXPECT_EQ(r->Reporttext, l.seite(1));
    EXPECT_EQ(r->Report1->textRTF().toStdString(), r->Reporttext);
    const QString text = r->Report1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Datenblatt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Länge der Nord- und Südfassade: \t10,0 m"))) << text.toStdString();
    // The texts of the input windows as they show them.
    EXPECT_TRUE(text.contains(QStringLiteral("Wärmebrücken: \tU-Werte aller Umfassungsflächen um 0,10 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Art der Außenwände: \t"))) << text.toStdString();

    // A page button: the marker over it, its page shown.
    r->Seite[5]->click();
    EXPECT_EQ(r->AktSeite->pos(), r->Seite[5]->pos() + QPoint(2, 2));
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("5"));
    EXPECT_TRUE(r->Report1->toPlainText().contains(QStringLiteral("Ausgabe: Kühlbilanz")));
    EXPECT_EQ(r->Reporttext, l.seite(5));
    // Closing and reopening starts on page 1 again.
    r->Command_Schliessen->click();
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(l.oeffnen(), r);
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("1"));
    EXPECT_EQ(r->AktSeite->pos(), r->Seite[1]->pos() + QPoint(2, 2));
    EXPECT_TRUE(r->Report1->toPlainText().contains(QStringLiteral("Datenblatt")));
}

TEST(AReport, RestoringFromMinimizedIsNoNewOpening) {
    // Only an opening starts on page 1: when the window system hides and shows the window again
    // (the program minimized and restored), the page and the marker stay.
    Lauf l("d", "gui_report_minimiert");
    A_Report* r = l.oeffnen();
    ASSERT_TRUE(r);
    r->Seite[5]->click();
    const std::string seite5 = r->Reporttext;
    // The events are processed after each state change so that the hide and show really reach the
    // window.
    r->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    r->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("5"));
    EXPECT_TRUE(r->Reporttext == seite5);
    EXPECT_TRUE(r->Report1->toPlainText().contains(QStringLiteral("Ausgabe: Kühlbilanz")));
}

TEST(AReport, TemperatureModeOffersTwelveButtons) {
    Lauf l("d", "gui_report_temp");
    // The temperature export command uses the same window, with the temperature chart instead of
    // the text box and all twelve page buttons.
    l.app->haupt()->action(QStringLiteral("mnuTemperaturExport"))->trigger();
    A_Report* r = l.app->fenster_als<A_Report>(QStringLiteral("A_Report"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Report1->isVisibleTo(r));
    EXPECT_TRUE(r->Temperaturverlauf1->isVisibleTo(r));
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(r->Seite[size_t(i)]->isVisibleTo(r)) << i;
    r->Seite[8]->click();
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("8"));
    // The save button writes no rich-text file in this mode.
    r->Command_Speichern->click();
    // Either no dialog was opened at all, or the last one was not the RTF save dialog.
    EXPECT_TRUE(l.dialogs.calls.empty() ||
                l.dialogs.calls.back().file.filter != QStringLiteral("Rich Text Format (*.rtf)|*.rtf"));
}

TEST(AReport, ResizeKeepsTheWidthAndTheLeastHeight) {
    Lauf l("d", "gui_report_groesse");
    A_Report* r = l.oeffnen();
    ASSERT_TRUE(r);
    // 622 x 536 is the design size; the buttons row starts at y = 503.
    EXPECT_EQ(r->width(), 622);
    EXPECT_EQ(r->height(), 536);
    // At the design size the rows stand where the design puts them.
    EXPECT_EQ(r->Seite[1]->geometry(), QRect(16, 503, 25, 25));
    EXPECT_EQ(r->Seite[12]->x(), 280);
    EXPECT_EQ(r->Command_Speichern->y(), 503);
    EXPECT_EQ(r->Report1->geometry(), QRect(8, 8, 605, 480));
    // The width stays at 622 whatever is asked for. The height cannot fall below 6855 / 15 - 25 =
    // 457 - 25 = 432.
    r->resize(900, 300);
    EXPECT_EQ(r->width(), 622);
    EXPECT_EQ(r->height(), 6855 / 15 - 25);
    r->resize(622, 700);
    EXPECT_EQ(r->height(), 700);
    // At a height of 700 the button row sits 33 pixels above the bottom (667), the marker 2 pixels
    // lower (669), and both views are 700 - 56 = 644 high.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r->Seite[size_t(i)]->y(), 700 - 33);
    EXPECT_EQ(r->Command_Schliessen->y(), 700 - 33);
    EXPECT_EQ(r->AktSeite->y(), 700 - 33 + 2);
    EXPECT_EQ(r->Report1->height(), 700 - 56);
    EXPECT_EQ(r->Temperaturverlauf1->height(), 700 - 56);
}

TEST(AReport, SaveWritesAllPagesThroughTheDialogAndOffersTheFileAgain) {
    Lauf l("e", "gui_report_speichern");
    A_Report* r = l.oeffnen();
    ASSERT_TRUE(r);
    // Page 4 is shown before saving, to check that saving writes every page while the screen keeps
    // page 4.
    r->Seite[4]->click();
    const QString vorher = r->Report1->toPlainText();
    const std::string pfad = joinPath(l.dir, "bericht");
    // The answer has no extension; the saved file must appear as "bericht.rtf".
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    r->Command_Speichern->click();
    ASSERT_EQ(l.dialogs.calls.size(), 1u);
    EXPECT_EQ(l.dialogs.calls[0].kind, FakeDialogs::Call::Save);
    EXPECT_EQ(l.dialogs.calls[0].file.filter, QStringLiteral("Rich Text Format (*.rtf)|*.rtf"));
    EXPECT_EQ(l.dialogs.calls[0].file.filterIndex, 1);
    // The default extension; the whole report, CR LF after it; the screen unchanged.
    std::string bytes;
    ASSERT_TRUE(readBytes(pfad + ".rtf", bytes));
    // The file holds the whole report (page 0) in its file form and ends in the closing brace
    // followed by CR LF.
    EXPECT_EQ(bytes, report_dateiinhalt(l.seite(0)));
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "}\r\n");
    EXPECT_EQ(r->Report1->toPlainText(), vorher);
    EXPECT_EQ(r->AktSeite->text(), QStringLiteral("4"));
    EXPECT_TRUE(l.dialogs.messages().empty());

    // The next save offers the same file; Cancel writes nothing and says nothing.
    r->Command_Speichern->click();
    ASSERT_EQ(l.dialogs.calls.size(), 2u);
    EXPECT_EQ(l.dialogs.calls[1].file.startFolder, QString::fromStdString(pfad + ".rtf"));
    EXPECT_TRUE(l.dialogs.messages().empty());

    // A file that cannot be written: a message, and the old file stays byte for byte.
    l.app->model().Ti = 23;
    l.app->Berechnen();
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad + ".rtf"));
    {
        // The write limit holds only while the save runs. The save must fail with one message and
        // leave the old file byte for byte.
        test::Schreibgrenze grenze(100);
        r->Command_Speichern->click();
    }
    ASSERT_EQ(l.dialogs.messages().size(), 1u);
    EXPECT_TRUE(l.dialogs.messages()[0].text.startsWith(QStringLiteral("The report could not be saved:")));
    std::string nachher;
    ASSERT_TRUE(readBytes(pfad + ".rtf", nachher));
    EXPECT_EQ(nachher, bytes);
}

// A report that cannot be saved names the file and then, in the run's language, why.
TEST(AReport, AFailedSaveNamesItsReasonInTheRunsLanguage) {
    // Each case pairs a language with its expected message; %1 stands for the target path.
    const char* const faelle[][2] = {
        {"d", "Der Report konnte nicht gespeichert werden:\r\n%1\r\nDort gibt es bereits einen Ordner dieses Namens."},
        {"e", "The report could not be saved:\r\n%1\r\nA folder of that name is already there."},
    };
    for (const auto& f : faelle) {
        Lauf l(f[0], "gui_report_grund");
        A_Report* r = l.oeffnen();
        ASSERT_TRUE(r);
        const QString ziel = QString::fromStdString(joinPath(l.dir, "ordner.rtf"));
        // A folder with the target's name makes writing impossible, and the message gives that
        // reason.
        ASSERT_TRUE(QDir().mkpath(ziel));
        l.dialogs.fileAnswers.push_back(ziel);
        r->Command_Speichern->click();
        ASSERT_EQ(l.dialogs.messages().size(), 1u);
        EXPECT_EQ(l.dialogs.messages()[0].text, QString::fromUtf8(f[1]).arg(ziel));
        // The failed save leaves nothing inside that folder.
        EXPECT_TRUE(QDir(ziel).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

TEST(AReport, SavedFileReadsBackPageByPageInDebiansConverter) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp, "gui_report_unrtf");
        A_Report* r = l.oeffnen();
        ASSERT_TRUE(r);
        const std::string pfad = joinPath(l.dir, "bericht.rtf");
        l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
        r->Command_Speichern->click();
        // The whole report is read back through unrtf, in both languages.
        const std::string gelesen = unrtf(pfad);
        // Every page begins with the product name: cut the converter's text there.
        std::vector<std::string> seiten;
        size_t pos = gelesen.find("KELOmira");
        // The converted text must start with the product name, and each further occurrence starts
        // the next page.
        ASSERT_EQ(pos, 0u) << gelesen.substr(0, 80);
        while (pos != std::string::npos) {
            const size_t naechste = gelesen.find("KELOmira", pos + 1);
            seiten.push_back(gelesen.substr(pos, naechste == std::string::npos ? std::string::npos : naechste - pos));
            pos = naechste;
        }
        // Exactly seven pages are expected, one per report button.
        ASSERT_EQ(seiten.size(), 7u);
        for (int p = 1; p <= 7; ++p) {
            // The report header kReportAnfang is cut from each expected page before reducing it
            // with kern. The check that each page has more than 200 characters keeps two
            // near-empty strings from matching.
            const std::string erwartet = kern(l.seite(p).substr(std::string(kReportAnfang).size()));
            EXPECT_EQ(seiten[size_t(p - 1)], erwartet) << sp << " page " << p;
            EXPECT_GT(erwartet.size(), 200u);
        }
    }
}

TEST(RichText, StationNameWithBracesBackslashAndUmlautRoundTrips) {
    Model m;
    Standardwerte(m);
    m.A_N = 100;
    ReportFremdtexte t;
    t.Option2 = true;
    // The station name holds braces, a backslash, a Latin-1 umlaut and letters outside cp1252,
    // which all need escaping in the rich text.
    t.Klimaregionwahl2 = "Zürich {Kloten} C:\\klima Łódź";
    const std::string report = report_schreiben(m, t, 1, &A_Report::textbreite);
    const std::string dir = test::tempFolder("report_rundreise");
    const std::string pfad = joinPath(dir, "r.rtf");
    std::string fehler;
    ASSERT_TRUE(report_speichern(pfad, report, fehler)) << fehler;
    std::string bytes;
    ASSERT_TRUE(readBytes(pfad, bytes));
    // Our reader, from the file's bytes as a word processor gets them.
    QTextDocument doc;
    // The file's bytes are converted from cp1252 to UTF-8 before being handed to the reader.
    rtfLesen(QString::fromStdString(cp1252ToUtf8(bytes)), doc, QFont());
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Klimastation: \tZürich {Kloten} C:\\klima Łódź")))
        << doc.toPlainText().toStdString();
    // Debian's converter keeps the braces and the backslash and reads the Unicode escapes.
    const std::string u = unrtf(pfad);
    // The filter removes spaces and non-ASCII characters, so the name shows up as
    // "{Kloten}C:\klima".
    EXPECT_NE(u.find("{Kloten}C:\\klima"), std::string::npos);
}

TEST(RichText, ReaderTakesTheSubsetTheProgramWrites) {
    QTextDocument doc;
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\par \\qc\\plain\\b\\i\\fs60 KELO\\plain\\b\\fs60 mira \\plain "
        "\\par \\ql \\pard\\tx4300\\tx1800 a\\tab b{\\sub x}y\\ul u\\ul0 \\cf1 r\\cf0 \\'e4\\u8364?z\\{\\}\\\\"
        "\\par \\page\\par neu}");
    rtfLesen(rtf, doc, QFont(QStringLiteral("Times New Roman")));
    ASSERT_EQ(doc.blockCount(), 5);
    // There are five paragraphs: an empty one from the leading \par, the header, the tab line, the
    // empty paragraph from \page and "neu".
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("\nKELOmira \na\tbxyurä€z{}\\\n\nneu"));
    const QTextBlock kopf = doc.findBlockByNumber(1);
    EXPECT_EQ(kopf.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The cursor moves zeichen + 1 steps into the block and reads the format of the character
    // before it, that is the character at index zeichen.
    auto formatBei = [&](int block, int zeichen) {
        QTextCursor c(doc.findBlockByNumber(block));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, zeichen + 1);
        return c.charFormat();
    };
    EXPECT_TRUE(formatBei(1, 0).font().bold());
    EXPECT_TRUE(formatBei(1, 0).font().italic());
    // Index 5 is the "i" of "mira", which follows \plain\b, so it stays bold but is no longer
    // italic.
    EXPECT_FALSE(formatBei(1, 5).font().italic());
    EXPECT_EQ(formatBei(1, 0).font().pixelSize(), 40);  // 30 pt at 96 dpi
    const QTextBlock zeile = doc.findBlockByNumber(2);
    EXPECT_EQ(zeile.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    ASSERT_EQ(zeile.blockFormat().tabPositions().size(), 2);
    // \tx gives the stop in twips: 4300 / 15 is about 286.7 pixels.
    EXPECT_DOUBLE_EQ(zeile.blockFormat().tabPositions()[0].position, 4300 / 15.0);
    EXPECT_EQ(formatBei(2, 3).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatBei(2, 4).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_TRUE(formatBei(2, 5).font().underline());
    EXPECT_FALSE(formatBei(2, 6).font().underline());
    EXPECT_EQ(formatBei(2, 6).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatBei(2, 7).foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(formatBei(2, 5).font().pixelSize(), 16);  // \plain: 12 pt
    // The page break goes before the paragraph after "\page".
    EXPECT_EQ(doc.findBlockByNumber(3).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

TEST(RichText, EmptyParagraphTakesTheSizeInForceAtItsEnd) {
    // The page header: two rules in 5 pt, then "\fs20 " alone, an empty paragraph in 10 pt. An
    // empty paragraph is as high as the characters in force where it ends, whatever came before.
    QTextDocument doc;
    // There are six blocks: an empty one, the 5 pt rule, an empty 10 pt paragraph, "x" in 10 pt,
    // an empty 30 pt paragraph and a final empty one.
    rtfLesen(QStringLiteral("{\\rtf1\\ansi\\par \\fs10 ____\\par \\fs20 \\par \\fs20 x\\par \\fs60 \\par }"), doc,
             vbFont(QStringLiteral("Times New Roman"), 9.75));
    ASSERT_EQ(doc.blockCount(), 6);
    auto hoehe = [&](int block) { return doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(block)).height(); };
    // 10 pt at 96 dpi is 13.33 pixels, rounded to 13.
    EXPECT_EQ(doc.findBlockByNumber(2).charFormat().font().pixelSize(), 13);  // 10 pt at 96 dpi
    // The empty 10 pt paragraph is as high as the line "x" in 10 pt and higher than the 5 pt rule.
    // The empty 30 pt paragraph is higher still.
    EXPECT_EQ(hoehe(2), hoehe(3));
    EXPECT_GT(hoehe(2), hoehe(1));
    EXPECT_GT(hoehe(4), hoehe(3));
}

TEST(RichText, TabBeyondTheLastStopGoesToTheDefaultGridOf720Twips) {
    // A long label runs past the 4300-twip stop: its tab goes to the next multiple of 720 twips
    // (48 px), as in every rich-text reader; with no stops at all the first is at 720 twips.
    const QFont grund = vbFont(QStringLiteral("Times New Roman"), 9.75);
    QTextDocument doc;
    const QString lang = QStringLiteral("     End energy demand auxiliary energy (electricity): ");
    // Block 1 has no tab stops, block 2 has a label longer than its only stop, and block 3 has a
    // short label before the same stop.
    rtfLesen(QStringLiteral("{\\rtf1\\ansi\\par a\\tab b\\par \\pard\\tx4300 ") + lang +
                 QStringLiteral("\\tab 1,8\\par \\pard\\tx4300 kurz\\tab 2}"),
             doc, grund);
    ASSERT_EQ(doc.blockCount(), 4);
    auto xNachTab = [&](int block) {
        const QTextBlock b = doc.findBlockByNumber(block);
        // The block is laid out first so that its layout has lines to ask.
        doc.documentLayout()->blockBoundingRect(b);  // lays the block out
        const int tab = b.text().indexOf(QLatin1Char('\t'));
        // cursorToX of the position after the tab gives the x where the text behind the tab
        // starts.
        return b.layout()->lineAt(0).cursorToX(tab + 1);
    };
    EXPECT_NEAR(xNachTab(1), 48.0, 0.05);
    QFont f = grund;
    f.setPixelSize(qRound(12 * 96.0 / 72.0));  // \plain: 12 pt
    const qreal ende = QFontMetricsF(f).horizontalAdvance(lang);
    ASSERT_GT(ende, 4300 / 15.0);
    // The next multiple of 48 past the label's end: if ende were 300 px, floor(300 / 48) + 1 = 7
    // gives 336.
    EXPECT_NEAR(xNachTab(2), (std::floor(ende / 48.0) + 1) * 48.0, 0.05);
    EXPECT_NEAR(xNachTab(3), 4300 / 15.0, 0.05);
}

TEST(AReport, Screenshots) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp, "gui_report_bild");
        A_Report* r = l.oeffnen();
        ASSERT_TRUE(r);
        // The save button's caption follows the run's language.
        if (QString::fromLatin1(sp) == QLatin1String("e"))
            EXPECT_EQ(r->Command_Speichern->text(), QStringLiteral("Save report"));
        else
            EXPECT_EQ(r->Command_Speichern->text(), QStringLiteral("Report speichern"));
        // Pages 1 and 6 are shown and grabbed in turn. Each is saved as
        // a_report_<page>_<language>.png and checked for the window's ground colour at (3,3).
        for (int p : {1, 6}) {
            r->Seite[size_t(p)]->click();
            const QImage bild = r->grab().toImage();
            EXPECT_TRUE(bild.save(bildschirmfotoOrdner() + QStringLiteral("a_report_%1_%2.png").arg(p).arg(QString::fromLatin1(sp))));
            // The light yellow ground beside the text box.
            EXPECT_EQ(bild.pixelColor(3, 3), QColor(255, 255, 128));
        }
    }
}

TEST(AReport, CloseBoxUnloadsAndTheNextCommandLoadsTheDesignState) {
    Lauf l("d", "gui_report_entladen");
    A_Report* r = l.oeffnen();
    ASSERT_TRUE(r);
    const std::string pfad = joinPath(l.dir, "erster.rtf");
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    r->Command_Speichern->click();
    r->resize(622, 700);
    QPointer<A_Report> alt(r);
    // Unlike the close button, closing the window deletes it once the deferred deletions are
    // processed, as the null QPointer shows.
    r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    A_Report* neu = l.oeffnen();
    ASSERT_TRUE(neu);
    // The new window has the design height again, despite the earlier resize to 700, and starts on
    // page 1.
    EXPECT_EQ(neu->height(), 536);
    EXPECT_EQ(neu->AktSeite->text(), QStringLiteral("1"));
    // The new window no longer remembers the file of the old one.
    neu->Command_Speichern->click();
    ASSERT_EQ(l.dialogs.calls.size(), 2u);
    EXPECT_NE(l.dialogs.calls[1].file.startFolder, QString::fromStdString(pfad));
}

TEST(AReport, TextWidthsAreThoseOfTheTimesSubstitute) {
    // Times New Roman is served by Liberation Serif; 9.75 pt are 13 pixels at 96 dpi.
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(13);
    const QFontMetrics fm(f);
    // The Times New Roman request must resolve to Liberation Serif, or the widths compared below
    // would refer to another font.
    ASSERT_EQ(QFontInfo(vbFont(QStringLiteral("Times New Roman"), 9.75)).family(), QStringLiteral("Liberation Serif"));
    // textbreite must match the advance of Liberation Serif at 13 pixels for each sample,
    // including the empty string.
    for (const char* t : {"Auslegungsproportionalbereich: 1K, ", "Niedertemperaturkessel, Kessel und ", "W", ""})
        EXPECT_EQ(A_Report::textbreite(t), fm.horizontalAdvance(QString::fromUtf8(t))) << t;
    EXPECT_GT(A_Report::textbreite("Niedertemperaturkessel, Kessel und Verteilleitungen innerhalb"), 280);
}

TEST(AReport, EnergyLinesQuoteWhatTheEnergyWindowShows) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp, "gui_report_energie");
        auto* e = l.app->fenster_als<E_Energie>(QStringLiteral("E_Energie"));
        ASSERT_TRUE(e);
        for (int anlage : {2, 8}) {
            // Selecting a system in the energy window must set the model's Anlage, for system 2
            // and for system 8.
            e->Command_Click(E_Energie::System);
            e->Label_Auswahl_Click(anlage);
            ASSERT_EQ(l.app->model().Anlage, anlage);
            // Reads a label's caption from the energy window and reports any label that is
            // missing, returning an empty string for it.
            auto label = [&](const char* name) {
                auto* w = e->findChild<Label*>(QString::fromUtf8(name));
                EXPECT_TRUE(w) << name;
                return w ? w->caption().toStdString() : std::string();
            };
            const bool en = std::string(sp) == "e";
            // The report uses Label27's caption without its last character.
            std::string traeger = label("Label27");
            traeger.pop_back();
            const std::string seite6 = l.seite(6);
            const std::string u = " kWh/(m² a)";
            // Each energy row on page 6 must read label, ": \tab ", the window's value and the
            // unit, exactly as the energy window shows it.
            EXPECT_NE(seite6.find((en ? "End energy demand " : "Endenergiebedarf ") + traeger + ": \\tab " +
                                  label("anz_q_HE_Energieträger") + u),
                      std::string::npos)
                << sp << anlage;
            EXPECT_NE(seite6.find(": \\tab " + label("anz_q_HE_Strom") + u), std::string::npos);
            EXPECT_NE(seite6.find(": \\tab " + label("anz_e_g") + "\\par "), std::string::npos);
            EXPECT_NE(seite6.find(": \\tab " + label("anz_q_PE_Energieträger") + u), std::string::npos);
            // The separate electricity rows exactly while the window shows them.
            const bool stromZeilen = e->findChild<Label*>(QStringLiteral("anz_Primärenergiefaktor_Strom"))->isVisibleTo(e);
            EXPECT_EQ(stromZeilen, anlage == 2);
            // The electricity factor must be present and stand before the first "\pard\tx1800": a
            // missing factor gives npos, which is never smaller.
            EXPECT_EQ(seite6.find(en ? "Primary energy factor electricity: \\tab 3" : "Primärenergiefaktor Strom: \\tab 3") <
                          seite6.find("\\pard\\tx1800"),
                      true);
            // The two-stop layout "\pard\tx1800\tx5100" appears only for system 8.
            EXPECT_EQ(seite6.find("\\pard\\tx1800\\tx5100") != std::string::npos, anlage == 8);
            // Page 1 carries the system text of the energy window's label, wrapped.
            const std::string seite1 = l.seite(1);
            const std::string vor = en ? "Heating system: \\tab " : "Heizungssystem: \\tab ";
            const size_t a = seite1.find(vor);
            const size_t b = seite1.find(en ? "\\par      Heat transfer" : "\\par      Wärmeübergabe");
            ASSERT_LT(a, b);
            std::string system = seite1.substr(a + vor.size(), b - a - vor.size());
            // Each continuation break "\par      \tab " is 15 characters long. Removing every one
            // gives back the unwrapped system text, which must equal Label_System's caption.
            for (size_t k; (k = system.find("\\par      \\tab ")) != std::string::npos;) system.erase(k, 15);
            EXPECT_EQ(system, label("Label_System"));
        }
    }
}
