// The report window's temperature mode: the month table in the box, the page buttons choosing
// the month, and the export of the year through the save button.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>

#include "testlauf.h"
#include "app/app.h"
#include "core/temperaturen.h"
#include "core/textfile.h"
#include "report/a_report.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

struct Lauf {
    std::string dir;
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    explicit Lauf(const char* sprache) {
        dir = test::programmOrdner(std::string("temperaturexport_") + sprache, [](int r) {
            return test::Hour{-3.0 + (r % 24) * 0.5, r % 24 > 8 && r % 24 < 17 ? 300.0 : 0.0, 80.0};
        });
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                       [](QDialog& d) { d.show(); }));
        app->starten();
        app->model().Dezimalzeichen = ',';
        app->Berechnen();
    }
    ~Lauf() {
        if (QWidget* w = app->vorhanden(QStringLiteral("A_Report"))) w->hide();
    }
    A_Report* temperaturen() {
        app->haupt()->action(QStringLiteral("mnuTemperaturExport"))->trigger();
        return app->fenster_als<A_Report>(QStringLiteral("A_Report"));
    }
};

std::string lesen(const std::string& pfad) {
    std::string b;
    EXPECT_TRUE(readBytes(pfad, b)) << pfad;
    return b;
}

}  // namespace

TEST(Temperaturmodus, OpensOnJanuaryAndTheButtonsChooseTheMonth) {
    Lauf l("d");
    A_Report* r = l.temperaturen();
    ASSERT_TRUE(r);
    const Model& m = l.app->model();
    EXPECT_EQ(r->Temperaturtext.toStdString(), temperaturverlauf_text(m, 1));
    EXPECT_TRUE(r->Temperaturverlauf1->toPlainText().contains(QStringLiteral("           Januar\n")));
    EXPECT_EQ(r->Temperaturverlauf1->document()->blockCount(), 26 + 744 + 1);  // and the empty end
    r->Seite[2]->click();
    EXPECT_EQ(r->Temperaturtext.toStdString(), temperaturverlauf_text(m, 2));
    EXPECT_EQ(r->Temperaturverlauf1->document()->blockCount(), 26 + 672 + 1);
    r->Seite[12]->click();
    EXPECT_TRUE(r->Temperaturtext.endsWith(
        QString::fromStdString("      " + temperaturZeile(m, 12, 31, 24) + "\r\n")));
    // Reopening starts on January again.
    r->hide();
    r = l.temperaturen();
    EXPECT_EQ(r->Temperaturtext.toStdString(), temperaturverlauf_text(m, 1));
}

TEST(Temperaturmodus, SaveButtonExportsTheYear) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        A_Report* r = l.temperaturen();
        const std::string pfad = l.dir + "/jahr";  // no extension is added
        l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
        r->Command_Speichern->click();
        ASSERT_FALSE(l.dialogs.calls.empty());
        const FakeDialogs::Call& c = l.dialogs.calls.back();
        EXPECT_EQ(c.kind, FakeDialogs::Call::Save);
        EXPECT_EQ(c.file.filter, QStringLiteral("Textdatei (*.txt)|*.txt"));
        const std::vector<std::string> zeilen = temperaturexport_zeilen(l.app->model());
        std::string erwartet;
        for (const std::string& z : zeilen) erwartet += utf8ToCp1252(z) + "\r\n";
        const std::string datei = lesen(pfad);
        EXPECT_EQ(datei, erwartet);
        EXPECT_NE(datei.find("in \xB0" "C"), std::string::npos);  // cp1252 degree sign
        // The first and the last row of the year, with the decimal comma.
        const Model& m = l.app->model();
        EXPECT_EQ(zeilen[20], temperaturZeile(m, 1, 1, 1));
        EXPECT_NE(zeilen[20].find(','), std::string::npos);
        EXPECT_EQ(zeilen.back(), temperaturZeile(m, 12, 31, 24));
    }
}

TEST(Temperaturmodus, ReplacingAFileAsksAndAFailedExportKeepsTheOldFile) {
    Lauf l("d");
    A_Report* r = l.temperaturen();
    const std::string pfad = l.dir + "/alt.txt";
    std::string fehler;
    ASSERT_TRUE(writeTextFileAtomic(pfad, {"alt"}, fehler));
    // No: the dialog comes again; then Cancel: nothing written, no message.
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    l.dialogs.messageAnswers.push_back(MsgResult::No);
    r->Command_Speichern->click();
    EXPECT_EQ(lesen(pfad), "alt\r\n");
    ASSERT_EQ(l.dialogs.messages().size(), 1u);
    EXPECT_EQ(l.dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(l.dialogs.calls.back().kind, FakeDialogs::Call::Save);
    // Yes: replaced.
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    l.dialogs.messageAnswers.push_back(MsgResult::Yes);
    r->Command_Speichern->click();
    EXPECT_NE(lesen(pfad), "alt\r\n");
    // A folder that does not exist: a message, nothing else changes.
    const size_t vorher = l.dialogs.messages().size();
    l.dialogs.fileAnswers.push_back(QString::fromStdString(l.dir + "/fehlt/jahr.txt"));
    r->Command_Speichern->click();
    ASSERT_EQ(l.dialogs.messages().size(), vorher + 1);
    EXPECT_TRUE(l.dialogs.messages().back().text.startsWith(
        QStringLiteral("Die Temperaturwerte konnten nicht gespeichert werden:")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(l.dir + "/fehlt/jahr.txt")));
}

// The user agrees to replace a file, but the new one cannot be written beside it: a message,
// and the old file keeps every byte.
TEST(Temperaturmodus, AFailedReplaceKeepsTheOldFileByteForByte) {
    Lauf l("e");
    A_Report* r = l.temperaturen();
    const std::string pfad = l.dir + "/alt.txt";
    const std::string alt = "old \xB0 values\r\nsecond line";
    {
        QFile f(QString::fromStdString(pfad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt.data(), qint64(alt.size()));
    }
    // The new file cannot grow beyond its first bytes: the write fails.
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    l.dialogs.messageAnswers.push_back(MsgResult::Yes);
    {
        test::Schreibgrenze grenze(100);
        r->Command_Speichern->click();
    }
    const std::vector<FakeDialogs::Call> meldungen = l.dialogs.messages();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(meldungen[1].text.startsWith(QStringLiteral("The temperature values could not be saved:")));
    EXPECT_EQ(lesen(pfad), alt);
}

// An export that cannot be written names the file and then, in the run's language, why.
TEST(Temperaturmodus, AFailedExportNamesItsReasonInTheRunsLanguage) {
    const char* const faelle[][2] = {
        {"d", "Die Temperaturwerte konnten nicht gespeichert werden:\r\n%1\r\nDer Ordner existiert nicht."},
        {"e", "The temperature values could not be saved:\r\n%1\r\nThe folder does not exist."},
    };
    for (const auto& f : faelle) {
        Lauf l(f[0]);
        A_Report* r = l.temperaturen();
        const QString ziel = QString::fromStdString(l.dir + "/fehlt/jahr.txt");
        l.dialogs.fileAnswers.push_back(ziel);
        r->Command_Speichern->click();
        ASSERT_EQ(l.dialogs.messages().size(), 1u);
        EXPECT_EQ(l.dialogs.messages()[0].text, QString::fromUtf8(f[1]).arg(ziel));
    }
}

TEST(Temperaturmodus, ScreenshotOfTheMonthTable) {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        A_Report* r = l.temperaturen();
        r->Seite[2]->click();
        r->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/temperaturen_februar_%1.png").arg(QLatin1String(sp)));
        EXPECT_EQ(r->AktSeite->text(), QStringLiteral("2"));
    }
}

// Hours whose temperatures need ten or more characters: the saved file still reads as six
// fields split at the blanks on every row, and every other row keeps its 60 characters.
TEST(Temperaturmodus, ExportedRowsWithOverWideValuesKeepSixFields) {
    Lauf l("d");
    Model& m = l.app->model();
    m.Wetter(7, 14, 13).Ta = 32.5f;
    m.T_frei(7, 14, 13) = 10000220.0f;
    m.T_HK(7, 14, 13) = -1.0e9f;
    m.Wetter(12, 31, 24).Ta = 1.0e9f;
    A_Report* r = l.temperaturen();
    const std::string pfad = l.dir + "/breit.txt";
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    r->Command_Speichern->click();
    const std::string datei = lesen(pfad);
    std::vector<std::string> zeilen;
    for (size_t pos = 0, e; (e = datei.find("\r\n", pos)) != std::string::npos; pos = e + 2)
        zeilen.push_back(datei.substr(pos, e - pos));
    ASSERT_EQ(zeilen.size(), 20u + 8760u);
    const size_t juli = 20 + 24 * (31 + 28 + 31 + 30 + 31 + 30) + 24 * 13 + 12;
    EXPECT_EQ(zeilen[juli].substr(30), "      32,5 10000220,0 -1000000000,0");
    EXPECT_EQ(zeilen.back().substr(0, 43), "        31        12        24 1000000000,0");
    for (size_t i = 20; i < zeilen.size(); ++i) {
        std::istringstream felder(zeilen[i]);
        int n = 0;
        for (std::string t; felder >> t;) ++n;
        EXPECT_EQ(n, 6) << "line " << i << ": " << zeilen[i];
        if (i != juli && i + 1 != zeilen.size()) {
            EXPECT_EQ(zeilen[i].size(), 60u) << "line " << i;
        }
    }
}
