// The printout through the real App: the print dialog, the document on the recording printer
// and a real PDF written by QPrinter, read back with the poppler tools.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "platform/controls.h"
#include "print/drucken.h"
#include "print/textprimitive.h"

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
        ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), datei,
                                                bildordner() + QStringLiteral("druck_") + QString::fromLatin1(sprache)});
    }
}
