// Every way the program saves a file, each through the command a user gives: a replaced file
// keeps who may read it, and a write that the file-size limit stops is a failed save like
// any other (its message, the old file whole, nothing left behind, the program running on).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLineEdit>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "climate/klimaimport.h"
#include "print/drucken.h"
#include "report/a_report.h"
#include "shell/haupt.h"
#include "shell/sprache.h"
#include "testlauf.h"

using namespace kelo;

namespace {

// One run with the PDF printer of the desktop, so that the printout really writes its file.
struct Lauf {
    FakeDialogs dialogs;
    QtPrintDevice pdf;
    std::string dir;
    std::unique_ptr<App> app;

    Lauf(const char* sprache, const std::string& name) {
        dir = test::programmOrdner(name + "_" + sprache);
        AppOptionen o =
            test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, nullptr, [](QDialog& d) { d.show(); });
        o.drucker = &pdf;
        app = std::make_unique<App>(o);
        app->starten();
        pdf.setAusgabedatei(QString());  // a PDF file also where a printer is installed
    }
    ~Lauf() {
        for (const char* f : {"A_Report", "E_Klimaimport", "Drucken"})
            if (QWidget* w = app->vorhanden(QString::fromLatin1(f))) w->hide();
    }
    QAction* menue(const char* name) { return app->haupt()->action(QString::fromLatin1(name)); }
    A_Report* bericht() { return app->fenster_als<A_Report>(QStringLiteral("A_Report")); }
};

// A save path: the file it writes in a run, what the user does before (open its window,
// choose a source), and the steps that save. An existing file is replaced where asked.
struct Speicherweg {
    const char* name;
    std::function<std::string(Lauf&)> ziel;
    std::function<void(Lauf&)> vorbereiten;
    std::function<void(Lauf&, const std::string&)> speichern;
};

// The file dialog answers `pfad`, a question about replacing it Yes.
void antworten(Lauf& l, const std::string& pfad) {
    l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
    l.dialogs.messageAnswers.push_back(MsgResult::Yes);
}

const Speicherweg kWege[] = {
    {"project", [](Lauf& l) { return l.dir + "/projekt.kmo"; }, [](Lauf&) {},
     [](Lauf& l, const std::string& pfad) {
         antworten(l, pfad);
         l.menue("mnuFileunter")->trigger();
     }},
    {"report", [](Lauf& l) { return l.dir + "/bericht.rtf"; },
     [](Lauf& l) { l.menue("mnuBerechnungsergebnisseExportieren")->trigger(); },
     [](Lauf& l, const std::string& pfad) {
         l.dialogs.fileAnswers.push_back(QString::fromStdString(pfad));
         l.bericht()->Command_Speichern->click();
     }},
    {"temperature export", [](Lauf& l) { return l.dir + "/jahr.txt"; },
     [](Lauf& l) { l.menue("mnuTemperaturExport")->trigger(); },
     [](Lauf& l, const std::string& pfad) {
         antworten(l, pfad);
         l.bericht()->Command_Speichern->click();
     }},
    {"PDF printout", [](Lauf& l) { return l.dir + "/druck.pdf"; }, [](Lauf&) {},
     [](Lauf& l, const std::string& pfad) {
         antworten(l, pfad);
         l.app->fenster_als<Drucken>(QStringLiteral("Drucken"))->Command1_Click();
     }},
    {"climate import", [](Lauf& l) { return l.dir + "/klima/wien.met"; },
     [](Lauf& l) {
         std::string quelle = "\"Wien\"\r\n48.2,-16.4,-1\r\nirgendwas\r\nm\th\tTa\tG_Gh\tG_Dh\r\n";
         for (int k = 1; k <= 8760; ++k) quelle += "1\t" + std::to_string((k - 1) % 24 + 1) + "\t5.0\t0\t0.0\r\n";
         std::string fehler;
         ASSERT_TRUE(writeBytesAtomic(l.dir + "/Wien.dat", quelle, fehler)) << fehler;
         auto* w = l.app->fenster_als<E_Klimaimport>(QStringLiteral("E_Klimaimport"));
         l.dialogs.fileAnswers.push_back(QString::fromStdString(l.dir + "/Wien.dat"));
         w->Command1->click();
         w->Land->setText(QStringLiteral("AT"));
     },
     [](Lauf& l, const std::string&) {
         l.dialogs.inputAnswers.push_back(QStringLiteral("wien"));
         l.dialogs.messageAnswers.push_back(MsgResult::Yes);
         l.app->fenster_als<E_Klimaimport>(QStringLiteral("E_Klimaimport"))->Command2->click();
     }},
    {"language setting", [](Lauf& l) { return sprachdatei(l.dir); }, [](Lauf&) {},
     [](Lauf& l, const std::string&) {
         // The language not ticked yet.
         QAction* en = l.menue("mnuSpracheEnglisch");
         (en->isChecked() ? l.menue("mnuSpracheDeutsch") : en)->trigger();
     }},
};

std::string lesen(const std::string& pfad) {
    std::string b;
    readBytes(pfad, b);
    return b;
}

QStringList eintraege(const std::string& ordner) {
    return QDir(QString::fromStdString(ordner)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::string ordnerVon(const std::string& pfad) { return pfad.substr(0, pfad.find_last_of('/')); }

// The old file of a save path, private to its owner.
void altesAnlegen(const std::string& pfad) {
    std::string fehler;
    ASSERT_TRUE(writeBytesAtomic(pfad, "alt", fehler)) << fehler;
    ASSERT_EQ(::chmod(pfad.c_str(), 0600), 0);
}

mode_t rechte(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// A file only its owner may read stays so after every kind of save, with no message.
TEST(Speichern, EverySavePathKeepsAPrivateFilePrivate) {
    for (const Speicherweg& w : kWege) {
        Lauf l("d", std::string("rechte_") + std::to_string(&w - kWege));
        const std::string pfad = w.ziel(l);
        w.vorbereiten(l);
        altesAnlegen(pfad);
        const QStringList vorher = eintraege(ordnerVon(pfad));
        w.speichern(l, pfad);
        EXPECT_NE(lesen(pfad), "alt") << w.name;
        EXPECT_EQ(rechte(pfad), 0600u) << w.name << ": " << std::oct << rechte(pfad);
        EXPECT_EQ(eintraege(ordnerVon(pfad)), vorher) << w.name;
        // Only questions and notes: no failure.
        for (const auto& m : l.dialogs.messages())
            EXPECT_FALSE(m.buttons == MsgButtons::OK && m.icon == MsgIcon::Exclamation)
                << w.name << ": " << m.text.toStdString();
    }
}

// Under a file-size limit every save fails with the program's reason in the run's language,
// keeps the old file byte for byte and leaves nothing behind; the program goes on and saves
// once the limit is gone.
TEST(Speichern, AFileSizeLimitIsAFailedSaveOnEveryPath) {
    for (const char* sp : {"d", "e"}) {
        const QString grund = QString::fromStdString(schreibgrund(EFBIG, std::string(sp) == "e"));
        for (const Speicherweg& w : kWege) {
            Lauf l(sp, std::string("grenze_") + std::to_string(&w - kWege));
            const std::string pfad = w.ziel(l);
            w.vorbereiten(l);
            altesAnlegen(pfad);
            const QStringList vorher = eintraege(ordnerVon(pfad));
            {
                test::Schreibgrenze grenze(1);
                w.speichern(l, pfad);
            }
            const std::vector<FakeDialogs::Call> meldungen = l.dialogs.messages();
            ASSERT_FALSE(meldungen.empty()) << w.name;
            EXPECT_EQ(meldungen.back().buttons, MsgButtons::OK) << w.name;
            EXPECT_TRUE(meldungen.back().text.contains(QString::fromStdString(pfad))) << w.name;
            EXPECT_TRUE(meldungen.back().text.contains(grund)) << w.name << ": " << meldungen.back().text.toStdString();
            EXPECT_EQ(lesen(pfad), "alt") << w.name;
            EXPECT_EQ(eintraege(ordnerVon(pfad)), vorher) << w.name;
            w.speichern(l, pfad);
            EXPECT_NE(lesen(pfad), "alt") << w.name;
        }
    }
}

namespace {
const Speicherweg& weg(const std::string& name) {
    for (const Speicherweg& w : kWege)
        if (name == w.name) return w;
    throw std::invalid_argument(name);
}
}  // namespace

// The save dialogs of the report, the temperature export and the PDF printout: a failure in a
// folder that cannot take the file (/proc, which the dialog may hang listing) leads the next
// dialog to the last file saved well, before any to the start folder; a good save offers its
// own place again. The export offers no name, only the folder.
TEST(Speichern, AfterAFailedSaveTheNextDialogStartsAtTheLastGoodFileOrTheStartFolder) {
    const struct {
        const char* weg;
        const char* endung;
        bool mitName;
    } faelle[] = {{"report", ".rtf", true}, {"temperature export", ".txt", false}, {"PDF printout", ".pdf", true}};
    for (const auto& f : faelle) {
        const Speicherweg& w = weg(f.weg);
        Lauf l("e", std::string("ablage_") + (f.endung + 1));
        const QString start = QString::fromStdString(l.app->model().Startverzeichnis);
        const std::string gescheitert = std::string("/proc/kelomira") + f.endung;
        const std::string gut = l.dir + "/ablage/gut" + f.endung;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(l.dir + "/ablage")));
        w.vorbereiten(l);
        for (const std::string& pfad : {gescheitert, gut, gescheitert, gut}) w.speichern(l, pfad);
        QStringList starts;
        for (const FakeDialogs::Call& c : l.dialogs.calls)
            if (c.kind == FakeDialogs::Call::Save) starts << c.file.startFolder;
        const QString gutQ = QString::fromStdString(gut);
        const QStringList erwartet =
            f.mitName ? QStringList{start, start + QStringLiteral("/kelomira") + QLatin1String(f.endung), gutQ, gutQ}
                      : QStringList{start, start, QFileInfo(gutQ).path(), QFileInfo(gutQ).path()};
        EXPECT_EQ(starts, erwartet) << f.weg;
    }
}
