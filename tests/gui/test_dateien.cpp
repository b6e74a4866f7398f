// The project file commands through the real App with scripted dialogs: nothing the user
// has done may be lost on the way.
#include <QDir>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "core/project.h"
#include "core/textfile.h"
#include "climate/klima.h"
#include "platform/controls.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

// Starts a real App in its own folder, with scripted dialogs, a fake printer and an exit counter.
// The members are destroyed in reverse order of declaration. The app therefore goes before the
// dialogs and the printer that were passed to it.
struct Programm {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    int beendet = 0;
    std::string dir;
    std::unique_ptr<App> app;

    explicit Programm(const std::string& name, const char* sprache = "d") {
        // The program's own climate and bremen.met are written with different hourly values. A
        // test that opens a project can so tell which climate was read.
        dir = test::programmOrdner(name, [](int r) { return test::Hour{5.0 + r % 24, 0, 0}; });
        test::writeClimate(dir + "/klima", "bremen.met", 53.05, -8.8, -1,
                           [](int r) { return test::Hour{2.0 + r % 12, 0, 0}; });
        // The dialog hook does nothing. The exit callback counts exit requests in beendet, and it
        // captures this, so the object must stay where it was built.
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                       [](QDialog&) {}, [this] { ++beendet; }));
        app->starten();
    }
    Model& m() { return app->model(); }
    QString titel() { return app->haupt()->windowTitle(); }
    std::string pfad(const char* name) { return dir + "/" + name; }
    // The number of message boxes shown so far.
    int meldungen() { return static_cast<int>(dialogs.messages().size()); }
};

// Reads the whole file as raw bytes, so line endings and encoding are compared exactly.
std::string lesen(const std::string& pfad) {
    std::string s;
    readBytes(pfad, s);
    return s;
}

}  // namespace

// Saving an untitled project asks for a name, and the answer "haus" gets the .kmo extension added.
// The file holds each project line converted to cp1252 and ended by CRLF. After that the path is
// stored, the change flag is cleared and the title shows the file name in capitals.
TEST(Dateien, SaveAsWritesTheProjectAndNamesIt) {
    Programm p("saveas");
    EXPECT_EQ(p.titel(), "KELOmira - [unbenannt]");
    p.m().l = 12.5f;
    p.m().geaendert = 1;
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.pfad("haus")));
    p.app->datei_speichern();  // untitled: asks for a name
    ASSERT_EQ(p.dialogs.calls.size(), 1u);
    EXPECT_EQ(p.dialogs.calls[0].kind, FakeDialogs::Call::Save);
    EXPECT_EQ(p.dialogs.calls[0].file.filter, "KELO Dateien (*.kmo)|*.kmo");
    std::string soll;
    for (const auto& l : projektZeilen(p.m())) soll += utf8ToCp1252(l) + "\r\n";
    EXPECT_EQ(lesen(p.pfad("haus.kmo")), soll);
    EXPECT_EQ(p.m().Projektdatei, p.pfad("haus.kmo"));
    EXPECT_EQ(p.m().geaendert, 0);
    EXPECT_EQ(p.titel(), "KELOmira - HAUS.KMO");
    // Save after Save As writes without a question.
    p.m().l = 13;
    p.app->datei_speichern();
    EXPECT_EQ(p.dialogs.calls.size(), 1u);
    EXPECT_NE(lesen(p.pfad("haus.kmo")).find(" 13\r\n"), std::string::npos);
}

// The target already exists. Answering No to the overwrite question shows the file dialog again,
// and the empty answer cancels it. The question shows the path and Text_vorhanden, offers Yes and
// No, and defaults to the second button. The old file, the stored path and the title stay as they
// were.
TEST(Dateien, OverwriteQuestionAndCancelWriteNothing) {
    Programm p("overwrite");
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(p.pfad("alt.kmo"), "ALT", err));
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.pfad("alt")));
    p.dialogs.messageAnswers.push_back(MsgResult::No);  // do not overwrite: the dialog again
    p.dialogs.fileAnswers.push_back(std::nullopt);      // then cancelled
    p.app->datei_speichern_unter();
    auto msgs = p.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QString::fromStdString(p.pfad("alt.kmo")) + "\n" +
                                QString::fromStdString(p.m().Text_vorhanden));
    EXPECT_EQ(msgs[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(msgs[0].secondDefault);
    EXPECT_EQ(lesen(p.pfad("alt.kmo")), "ALT");
    EXPECT_EQ(p.m().Projektdatei, "default.kmo");
    EXPECT_EQ(p.titel(), "KELOmira - [unbenannt]");
}

// The first save creates gut.kmo. The stored path then points into a folder that does not exist,
// so the save shows one message and keeps the flag, the path and the old file's bytes.
TEST(Dateien, FailedSaveKeepsNameFlagAndOldFile) {
    Programm p("failsave");
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.pfad("gut.kmo")));
    p.app->datei_speichern_unter();
    const std::string vorher = lesen(p.pfad("gut.kmo"));
    // The folder of the project disappears: the save must say so and keep everything.
    p.m().l = 20;
    p.m().geaendert = 1;
    p.m().Projektdatei = p.dir + "/weg/gut.kmo";
    p.app->datei_speichern();
    EXPECT_EQ(p.meldungen(), 1);
    EXPECT_EQ(p.m().geaendert, 1);
    EXPECT_EQ(p.m().Projektdatei, p.dir + "/weg/gut.kmo");
    EXPECT_EQ(lesen(p.pfad("gut.kmo")), vorher);
}

// A save that fails names the file and then, in the run's language, why.
TEST(Dateien, AFailedSaveNamesItsReasonInTheRunsLanguage) {
    // Each message holds %1, which QString::arg replaces with the chosen path.
    struct Fall {
        const char* sprache;
        const char* datei;
        const char* meldung;  // caption and reason around the file
    };
    const Fall faelle[] = {
        {"d", "ordner.kmo", "Das Projekt konnte nicht gespeichert werden:\r\n%1\r\nDort gibt es bereits einen Ordner dieses Namens."},
        {"e", "ordner.kmo", "The project could not be saved:\r\n%1\r\nA folder of that name is already there."},
        {"d", "fehlt/p.kmo", "Das Projekt konnte nicht gespeichert werden:\r\n%1\r\nDer Ordner existiert nicht."},
        {"e", "fehlt/p.kmo", "The project could not be saved:\r\n%1\r\nThe folder does not exist."},
    };
    for (const Fall& f : faelle) {
        Programm p(std::string("grund_") + f.sprache, f.sprache);
        // A folder named ordner.kmo is created, so a save to it meets a folder. The path
        // fehlt/p.kmo lies in a folder that does not exist. In both cases the folder ordner.kmo
        // must stay empty afterwards.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(p.pfad("ordner.kmo"))));
        const QString ziel = QString::fromStdString(p.pfad(f.datei));
        p.dialogs.fileAnswers.push_back(ziel);
        p.app->datei_speichern_unter();
        const auto msgs = p.dialogs.messages();
        ASSERT_EQ(msgs.size(), 1u) << f.datei;
        EXPECT_EQ(msgs[0].text, QString::fromUtf8(f.meldung).arg(ziel));
        EXPECT_EQ(p.m().Datei_offen, 0);
        EXPECT_EQ(QDir(QString::fromStdString(p.pfad("ordner.kmo"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// A project with its own length and the bremen.met climate is written. The empty argument to
// datei_oeffnen makes the open dialog ask for the file, with filter index 2 preset.
TEST(Dateien, OpenReadsTheProjectAndItsClimate) {
    Programm p("open");
    Model other = p.m();
    other.l = 17.3f;
    other.Klimadatei = "bremen.met";
    other.Klimawahl = 1;
    std::string err;
    ASSERT_TRUE(projektSchreiben(other, p.pfad("bremen haus.kmo"), err));
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.pfad("bremen haus.kmo")));
    p.app->datei_oeffnen(QString());
    ASSERT_EQ(p.dialogs.calls.size(), 1u);
    EXPECT_EQ(p.dialogs.calls[0].file.filterIndex, 2);
    EXPECT_FLOAT_EQ(p.m().l, 17.3f);
    EXPECT_EQ(p.m().Klimadatei, "bremen.met");
    // The temperature comes from bremen.met's values, not from the program's own climate.
    EXPECT_FLOAT_EQ(p.m().Wetter(1, 1, 1).Ta, 2.0f + 2 % 12);  // the project's climate was read
    EXPECT_EQ(p.m().geaendert, 0);
    EXPECT_EQ(p.m().laden, 0);
    EXPECT_EQ(p.titel(), "KELOmira - BREMEN HAUS.KMO");
    EXPECT_GT(p.m().Qh_Jahr, 0);  // recalculated
}

// Three files are refused: one with foreign content, one cut to its first 30 lines, and one that
// does not exist. Because unsaved changes exist, each open first asks whether to save them,
// answered No, so the error is the second message. The model, the path, the flag and the title all
// stay unchanged.
TEST(Dateien, RefusedAndBrokenFilesChangeNothing) {
    Programm p("refuse");
    p.dialogs.fileAnswers.push_back(QString::fromStdString(p.pfad("gut.kmo")));
    p.app->datei_speichern_unter();
    p.m().l = 14;
    p.m().geaendert = 1;
    const auto vorher = projektZeilen(p.m());
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(p.pfad("fremd.kmo"), "irgendwas\r\n", err));
    auto kurz = projektZeilen(p.m());
    kurz.resize(30);
    ASSERT_TRUE(writeTextFileAtomic(p.pfad("kurz.kmo"), kurz, err));

    struct Fall {
        const char* datei;
        const char* meldung;
    } faelle[] = {{"fremd.kmo", "Dies ist keine gültige KELOmira-Datendatei.\r\n\r\nDaten konnten nicht geladen werden!"},
                  {"kurz.kmo", "Dateifehler!"},
                  {"fehlt.kmo", "Dateifehler!"}};
    for (const Fall& f : faelle) {
        p.dialogs.calls.clear();
        p.dialogs.messageAnswers.push_back(MsgResult::No);  // do not save the changes
        p.app->datei_oeffnen(QString::fromStdString(p.pfad(f.datei)));
        auto msgs = p.dialogs.messages();
        ASSERT_EQ(msgs.size(), 2u) << f.datei;
        EXPECT_EQ(msgs[1].text, QString::fromUtf8(f.meldung)) << f.datei;
        EXPECT_EQ(projektZeilen(p.m()), vorher) << f.datei;
        EXPECT_EQ(p.m().Projektdatei, p.pfad("gut.kmo"));
        EXPECT_EQ(p.m().geaendert, 1);  // the unsaved changes are still there
        EXPECT_EQ(p.titel(), "KELOmira - GUT.KMO");
    }
    // The next Save writes the project's own file, never the one that failed.
    p.app->datei_speichern();
    EXPECT_EQ(lesen(p.pfad("fremd.kmo")), "irgendwas\r\n");
}

// A fraction of a project file (heat recovery, shading, frame share, g-value) above 1 or
// below 0 is refused with the file error of every value its window cannot take, in both
// languages, also when the bar already stands at its end: 1.004999 and 1.005 would land on
// the bar's position 100 and so never reach the model through the bar's change.
TEST(Dateien, AFractionBeyondOneIsRefusedAlsoWhenItsBarStandsAtTheEnd) {
    // The same checks run with German and English texts. In both, the refusal reads
    // "Dateifehler!".
    for (const char* sp : {"d", "e"}) {
        SCOPED_TRACE(sp);
        Programm p(std::string("bruch_") + sp, sp);
        auto zeilen = projektZeilen(p.m());
        zeilen[6] = " 1";  // heat recovery
        for (size_t i = 15; i <= 18; ++i) zeilen[i] = " 7";  // glazing of the user's own values
        for (size_t i = 51; i <= 54; ++i) zeilen[i] = " 1";  // their g-values
        std::string err;
        ASSERT_TRUE(writeTextFileAtomic(p.pfad("voll.kmo"), zeilen, err));
        struct Fall {
            const char* datei;
            size_t zeile;
            const char* text;
        } faelle[] = {{"wrg.kmo", 6, " 1.004999"}, {"g.kmo", 51, " 1.005"}, {"rahmen.kmo", 42, " 1.004999"},
                      {"schatten.kmo", 35, "-.004999"}};
        for (const Fall& f : faelle) {
            auto z = zeilen;
            z[f.zeile] = f.text;
            ASSERT_TRUE(writeTextFileAtomic(p.pfad(f.datei), z, err));
        }
        auto* wrg = p.app->fenster(QStringLiteral("E_Gebaeude"))->findChild<ScrollBar*>(QStringLiteral("WRG_Sb"));
        auto* g = p.app->fenster(QStringLiteral("E_Fenster"))->findChild<ScrollBar*>(QStringLiteral("gfs_sb"));
        ASSERT_TRUE(wrg && g);

        // The file at the ends opens; the bars stand at 100.
        p.app->datei_oeffnen(QString::fromStdString(p.pfad("voll.kmo")));
        ASSERT_EQ(p.meldungen(), 0);
        EXPECT_EQ(p.m().eta_WRG, 1.0f);
        EXPECT_EQ(p.m().g_s, 1.0f);
        EXPECT_EQ(wrg->value(), 100);
        EXPECT_EQ(g->value(), 100);
        // The opened model writes back exactly the lines it was read from.
        ASSERT_EQ(projektZeilen(p.m()), zeilen);
        for (const Fall& f : faelle) {
            p.dialogs.calls.clear();
            p.app->datei_oeffnen(QString::fromStdString(p.pfad(f.datei)));
            const auto msgs = p.dialogs.messages();
            // Only one message appears, so opening the full file left no unsaved change to ask
            // about.
            ASSERT_EQ(msgs.size(), 1u) << f.datei;
            EXPECT_EQ(msgs[0].text, QStringLiteral("Dateifehler!")) << f.datei;
            EXPECT_EQ(msgs[0].title, QStringLiteral("KELOmira"));
            EXPECT_EQ(msgs[0].buttons, MsgButtons::OK);
            EXPECT_EQ(msgs[0].icon, MsgIcon::None);
            // The project opened before stays, value for value.
            EXPECT_EQ(projektZeilen(p.m()), zeilen) << f.datei;
            EXPECT_EQ(p.m().eta_WRG, 1.0f);
            // g_n is read from the g-value lines, which were all set to 1, so it also stays 1.
            EXPECT_EQ(p.m().g_n, 1.0f);
            EXPECT_EQ(wrg->value(), 100);
            EXPECT_EQ(p.titel(), "KELOmira - VOLL.KMO");
        }
        // Opened once more, the file at the ends gives the same values.
        p.dialogs.calls.clear();
        p.app->datei_oeffnen(QString::fromStdString(p.pfad("voll.kmo")));
        EXPECT_EQ(p.meldungen(), 0);
        EXPECT_EQ(projektZeilen(p.m()), zeilen);
    }
}

// The save question shows Text_geaendert under Titel_speichern, with Yes, No and Cancel and an
// exclamation icon. Yes followed by a cancelled save dialog keeps the project as it is.
TEST(Dateien, SaveQuestionPaths) {
    // New on a changed untitled project: Yes, then the save dialog cancelled: nothing happens.
    Programm p("question");
    p.m().l = 22;
    p.m().geaendert = 1;
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    p.dialogs.fileAnswers.push_back(std::nullopt);
    p.app->datei_neu();
    EXPECT_FLOAT_EQ(p.m().l, 22);
    EXPECT_EQ(p.m().geaendert, 1);
    auto msgs = p.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QString::fromStdString(p.m().Text_geaendert));
    EXPECT_EQ(msgs[0].title, QString::fromStdString(p.m().Titel_speichern));
    EXPECT_EQ(msgs[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(msgs[0].icon, MsgIcon::Exclamation);

    // Cancel keeps everything; No drops the changes.
    p.dialogs.messageAnswers.push_back(MsgResult::Cancel);
    p.app->datei_neu();
    EXPECT_FLOAT_EQ(p.m().l, 22);
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    p.app->datei_neu();
    // No drops the changes, and the new project's default length of 10 applies.
    EXPECT_FLOAT_EQ(p.m().l, 10);
    EXPECT_EQ(p.m().geaendert, 0);
    // Without changes nothing is asked.
    p.dialogs.calls.clear();
    p.app->datei_neu();
    EXPECT_TRUE(p.dialogs.calls.empty());

    // Exit: Yes and a cancelled save dialog keep the program running; No ends it.
    p.m().geaendert = 1;
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    p.dialogs.fileAnswers.push_back(std::nullopt);
    p.app->programm_beenden();
    EXPECT_EQ(p.beendet, 0);
    p.dialogs.messageAnswers.push_back(MsgResult::Cancel);
    // speichern_abfragen returns 1 after Cancel and 0 after No.
    EXPECT_EQ(p.app->speichern_abfragen(), 1);
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    EXPECT_EQ(p.app->speichern_abfragen(), 0);
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    p.app->programm_beenden();
    EXPECT_EQ(p.beendet, 1);
}

TEST(Dateien, AfterOpenEveryInputWindowShowsTheLoadedBuilding) {
    Programm p("transfer");
    Model other = p.m();
    other.l = 12.3f, other.h = 8.1f, other.ag = 3;
    other.U_wand_n = 0.35f, other.ugd = 3;
    other.fs = 55, other.typ_s = 7, other.g_s = 0.41f, other.Ug_s = 0.9f, other.Uf_s = 1.2f;
    other.gleicheFenster = false;
    other.Ti = 21.5f, other.T_ueber = 26, other.Aussenwandart = 0, other.Innenwandart = 2;
    other.Check_Dachgeschoss = 1, other.Option_Dachfirst1 = false, other.hd = 3.5f;
    std::string err;
    ASSERT_TRUE(projektSchreiben(other, p.pfad("alles.kmo"), err));
    p.app->datei_oeffnen(QString::fromStdString(p.pfad("alles.kmo")));
    ASSERT_EQ(p.dialogs.messages().size(), 0u);

    // A missing bar is reported and yields -99999, so the comparison fails without dereferencing
    // null.
    auto bar = [&](const char* fenster, const char* name) {
        auto* b = p.app->fenster(QString::fromLatin1(fenster))->findChild<ScrollBar*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b ? b->value() : -99999;
    };
    EXPECT_EQ(bar("E_Geometrie", "l_sb"), 123);
    EXPECT_EQ(bar("E_Geometrie", "h_sb"), -81);
    EXPECT_EQ(bar("E_Geometrie", "ag_sb"), -3);
    EXPECT_EQ(bar("E_Geometrie", "hd_sb"), -35);
    EXPECT_EQ(bar("E_Daemmung", "kwn_sb"), 35);
    EXPECT_EQ(bar("E_Fenster", "fs_sb"), 55);
    EXPECT_EQ(bar("E_Fenster", "gfs_sb"), 41);
    EXPECT_EQ(bar("E_Gebaeude", "Troom_sb"), 215);
    EXPECT_EQ(bar("E_Gebaeude", "Tueber_sb"), 260);
    auto* box = p.app->fenster("E_Geometrie")->findChild<CheckBox*>("Check_Dachgeschoss");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value(), 1);
    auto* aussen = p.app->fenster("E_Gebaeude")->findChild<ListBox*>("Aussenwandart");
    ASSERT_NE(aussen, nullptr);
    EXPECT_EQ(aussen->listIndex(), 0);
    // The model holds the loaded building, the window U-value derived from the loaded glazing.
    EXPECT_FLOAT_EQ(p.m().l, 12.3f);
    EXPECT_FLOAT_EQ(p.m().hd, 3.5f);
    EXPECT_EQ(p.m().Option_Dachfirst1, false);
    EXPECT_EQ(p.m().gleicheFenster, false);
    // The window U-value is 0.8 times Ug plus 0.2 times Uf: 0.72 + 0.24 = 0.96.
    EXPECT_NEAR(p.m().Uw_s, 0.8 * 0.9 + 0.2 * 1.2, 1e-5);
    EXPECT_EQ(p.m().Innenwandart, 2);
    EXPECT_EQ(p.m().geaendert, 0);
    // Saving it again gives the same file.
    p.app->datei_speichern();
    EXPECT_EQ(projektZeilen(p.m()), projektZeilen(other));
}

// ladungen counts climate reads: one at start-up, then one for each new project and each opened
// project.
TEST(Dateien, StartNewAndOpenReadTheClimateOnce) {
    Programm p("einmal");
    auto* klima = p.app->fenster_als<E_Klima>(QStringLiteral("E_Klima"));
    ASSERT_NE(klima, nullptr);
    EXPECT_EQ(klima->ladungen(), 1);  // start-up
    p.app->datei_neu();
    EXPECT_EQ(klima->ladungen(), 2);
    std::string err;
    ASSERT_TRUE(projektSchreiben(p.m(), p.pfad("p.kmo"), err));
    p.app->datei_oeffnen(QString::fromStdString(p.pfad("p.kmo")));
    EXPECT_EQ(klima->ladungen(), 3);
}
