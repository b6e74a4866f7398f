// A project file opens to one state, whatever was open before: hand-edited files opened at
// start-up, after another project, after New and twice in a row, in both languages, give the
// same model, the same input windows, the same heating window and name the same climate in
// the report and the printout. Values beyond the ends of their controls are refused.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "climate/klima.h"
#include "core/energie.h"
#include "core/numbers.h"
#include "core/project.h"
#include "core/report.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "print/drucken.h"
#include "report/a_report.h"
#include "report/fremdtexte.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "shell/sprache.h"
#include "shell/start.h"

using namespace kelo;

namespace {

const char* const kKlimadateien[] = {"trier.met", "singapur.met", "paris.met", "chicago.met"};

// A program folder with real station climates; the language is stored, so that a start with
// a project on the command line asks nothing.
std::string ordner(const std::string& name, const char* sprache) {
    const std::string dir = test::programmOrdner(name, [](int) { return test::Hour{5.0, 0, 0}; }, false);
    for (const char* k : kKlimadateien)
        QFile::copy(QStringLiteral(KELOMIRA_PROGRAM_DIR "/klima/") + QString::fromUtf8(k),
                    QString::fromStdString(dir + "/klima/") + QString::fromUtf8(k));
    std::string err;
    EXPECT_TRUE(sprache_schreiben(dir, sprache, err)) << err;
    return dir;
}

struct Lauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;
    Lauf(const std::string& dir, const std::string& zeile) {
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromStdString(zeile), dialogs, &drucker));
        app->starten();
        // Without a language on the command line the start window waits for its timer or OK;
        // then it opens the project named there.
        if (app->model().gestartet == 0) app->start()->OK_Button_Click();
    }
    Model& m() { return app->model(); }
    void oeffnen(const std::string& pfad) { app->datei_oeffnen(QString::fromStdString(pfad)); }
    QStringList meldungen() {
        QStringList t;
        for (const auto& c : dialogs.messages()) t << c.text;
        return t;
    }
};

// Everything a user can read of the project: its lines, the state of every control of the
// input windows, the labels of the heating window, page 1 of the report and the printed
// climate.
QStringList zustand(Lauf& l) {
    QStringList z;
    for (const std::string& s : projektZeilen(l.m())) z << QString::fromStdString(s);
    for (const char* f : {"E_Geometrie", "E_Daemmung", "E_Fenster", "E_Gebaeude", "E_Klima", "E_Energie"}) {
        QWidget* w = l.app->fenster(QString::fromLatin1(f));
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // A hidden control shows nothing (the gable captions of an unheated attic).
            if (!c->isVisibleTo(w)) continue;
            const QString n = QString::fromLatin1(f) + QLatin1Char('.') + c->objectName() + QLatin1Char('=');
            // Where the world map is scrolled to, and the station under the mouse, are no values.
            if (c->objectName() == QLatin1String("HScroll1") || c->objectName() == QLatin1String("MausRegion")) continue;
            if (auto* sb = qobject_cast<QScrollBar*>(c))
                z << n + QString::number(sb->value());
            else if (auto* cb = qobject_cast<QComboBox*>(c))
                z << n + QString::number(cb->currentIndex()) + cb->currentText() + QLatin1Char('|') +
                         (cb->currentIndex() < 0 ? cb->placeholderText() : QString());
            else if (auto* lb = qobject_cast<QListWidget*>(c))
                z << n + QString::number(lb->currentRow());
            else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
                z << n + QString::number(b->isChecked());
            else if (auto* t = qobject_cast<Label*>(c))
                z << n + t->caption();
        }
    }
    l.app->haupt()->aMenue()->knopf(QStringLiteral("Heizen"))->click();
    for (Label* t : l.app->fenster(QStringLiteral("A_Heizen"))->findChildren<Label*>())
        z << QStringLiteral("A_Heizen.") + t->objectName() + QLatin1Char('=') + t->caption();
    const ReportFremdtexte t = fremdtexte_lesen(*l.app, false);
    z << QString::fromStdString(l.m().Sprache == "e" ? report_schreiben_englisch(l.m(), t, 1, &A_Report::textbreite)
                                                     : report_schreiben(l.m(), t, 1, &A_Report::textbreite));
    l.drucker.ausgaben.clear();
    l.app->fenster_als<Drucken>(QStringLiteral("Drucken"))->Command1_Click();
    z << l.drucker.texte(1).join(QLatin1Char('|'));
    return z;
}

// The first entry in which two states differ, for the failure message.
std::string unterschied(const QStringList& a, const QStringList& b) {
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return (a[i] + QStringLiteral("  <>  ") + b[i]).toStdString();
    return a.size() == b.size() ? std::string() : "lengths differ";
}

struct Datei {
    const char* name;
    std::vector<std::pair<int, const char*>> zeilen;  // 1-based line, its text
    bool gut;
};

// The hand-edited files, each changed from the file of a new project.
const Datei kDateien[] = {
    {"gewinne_negativ", {{9, "-.09255"}, {56, "chicago.met"}, {64, " 3"}}, false},
    {"luft_negativ", {{6, "-.004142"}, {56, "paris.met"}}, false},
    {"gewinne_ueber", {{9, " 400.1"}}, false},
    {"laenge", {{2, " 50.04"}}, false},
    {"tuer_negativ", {{26, "-.04"}}, false},
    {"zwischen", {{9, " 2.3"}}, true},
    {"zwischen_schritten", {{2, " 12.34"}, {4, " 3.333"}, {20, " .456"}, {27, " 1.25"}, {68, " .6049"}}, true},
    {"enden", {{2, " 50"}, {3, " 2"}, {63, " .5"}, {20, " .01"}, {9, " 400"}, {10, "-10"}, {61, " 0"}}, true},
    {"kopplung", {{10, " 30"}, {11, " 27"}}, true},
    {"gleiche_fenster",
     {{62, "0"}, {16, " 7"}, {17, " 7"}, {18, " 7"}, {19, " 7"}, {44, " 1.234"}, {45, " 2.5"}, {46, " 3"},
      {47, " .9"}, {36, " .7"}, {41, " .33"}, {52, " .4"}}, true},
    {"klima_quelle", {{56, "singapur.met"}, {64, " 1"}}, true},
    {"ohne_quelle", {{56, "singapur.met"}, {64, " 0"}}, true},
};

void PrintTo(const Datei& d, std::ostream* os) { *os << d.name; }

std::string schreiben(const std::string& dir, const char* name, const std::vector<std::string>& zeilen) {
    const std::string pfad = dir + "/" + name + ".kmo";
    std::string err;
    EXPECT_TRUE(writeTextFileAtomic(pfad, zeilen, err)) << err;
    return pfad;
}

// The file of a new project, and another project that moves nearly every control away from
// it (its bars standing where the hand-edited values round to, where it can).
std::vector<std::string> neuesProjekt() {
    Model m;
    Standardwerte(m);
    return projektZeilen(m);
}
std::vector<std::string> anderesProjekt() {
    auto z = neuesProjekt();
    const std::pair<int, const char*> aenderungen[] = {
        {2, " 12.3"}, {3, " 7.7"}, {4, " 3.3"}, {5, " 3"}, {6, " .5"}, {7, " .8"}, {8, "-15"}, {9, " 2.5"},
        {10, " 21"}, {11, " 26"}, {16, " 7"}, {17, " 7"}, {18, " 7"}, {19, " 7"}, {20, " .46"}, {27, " 1.2"},
        {36, " .35"}, {41, " .3"}, {44, " 1.23"}, {45, " .8"}, {46, " 2.2"}, {47, " 1.1"}, {52, " .45"},
        {56, "chicago.met"}, {59, " 1"}, {61, " 3.3"}, {62, "1"}, {63, " 4.2"}, {64, " 3"}, {65, " 9"},
        {68, " .61"}};
    for (const auto& [zeile, text] : aenderungen) z[static_cast<size_t>(zeile - 1)] = text;
    return z;
}

}  // namespace

class Oeffnen : public ::testing::TestWithParam<std::tuple<const char*, Datei>> {};

TEST_P(Oeffnen, AHandEditedFileOpensToOneStateWhateverWasOpenBefore) {
    const char* sp = std::get<0>(GetParam());
    const Datei& d = std::get<1>(GetParam());
    {
        const std::string dir = ordner(std::string("oeffnen_") + sp + "_" + d.name, sp);
        const std::string anderes = schreiben(dir, "anderes", anderesProjekt());
        {
            auto zeilen = neuesProjekt();
            for (const auto& [zeile, text] : d.zeilen) zeilen[static_cast<size_t>(zeile - 1)] = text;
            const std::string pfad = schreiben(dir, d.name, zeilen);

            // At start-up, from the command line.
            Lauf start(dir, pfad);
            // After another project.
            Lauf danach(dir, sp);
            const auto gestartet = projektZeilen(danach.m());
            danach.oeffnen(anderes);
            ASSERT_TRUE(danach.meldungen().isEmpty()) << danach.meldungen().join(QLatin1Char('|')).toStdString();
            const auto vorher = projektZeilen(danach.m());
            danach.oeffnen(pfad);
            // After another project and New.
            Lauf neu(dir, sp);
            neu.oeffnen(anderes);
            neu.app->datei_neu();
            const auto erneuert = projektZeilen(neu.m());
            neu.oeffnen(pfad);
            // Twice in a row.
            Lauf zweimal(dir, sp);
            zweimal.oeffnen(pfad);
            zweimal.oeffnen(pfad);

            if (!d.gut) {
                const QStringList fehler(QStringLiteral("Dateifehler!"));
                for (Lauf* l : {&start, &danach, &neu})
                    EXPECT_EQ(l->meldungen(), fehler);
                EXPECT_EQ(zweimal.meldungen(), fehler + fehler);
                // The project open before stays as it was.
                for (Lauf* l : {&start, &neu, &zweimal}) EXPECT_EQ(l->m().Projektdatei, "default.kmo");
                EXPECT_EQ(projektZeilen(start.m()), gestartet);
                EXPECT_EQ(projektZeilen(zweimal.m()), gestartet);
                EXPECT_EQ(projektZeilen(neu.m()), erneuert);
                EXPECT_EQ(danach.m().Projektdatei, anderes);
                EXPECT_EQ(projektZeilen(danach.m()), vorher);
                return;
            }
            const QStringList soll = zustand(start);
            for (Lauf* l : {&start, &danach, &neu, &zweimal}) {
                EXPECT_TRUE(l->meldungen().isEmpty()) << l->meldungen().join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(l->m().geaendert, 0);
                const QStringList ist = zustand(*l);
                EXPECT_EQ(ist, soll) << unterschied(ist, soll);
            }
            // What the model holds: the values its bars show, the set-point below the limit,
            // the south windows everywhere in the same-windows mode, the climate named where
            // it is computed.
            const Model& m = start.m();
            const std::string name = d.name;
            if (name == "zwischen") EXPECT_EQ(m.qi, 2.5f);
            if (name == "zwischen_schritten") {
                EXPECT_EQ(m.l, 12.3f);
                EXPECT_EQ(m.h, 3.3f);
                EXPECT_EQ(m.U_wand_n, 0.46f);
                EXPECT_EQ(m.U_tuer, 1.2f);
                EXPECT_EQ(m.n_inf, 0.6f);
            }
            if (name == "kopplung") {
                EXPECT_EQ(m.Ti, 26.9f);
                EXPECT_EQ(m.T_ueber, 27.0f);
            }
            if (name == "gleiche_fenster") {
                for (float v : {m.Ug_n, m.Ug_o, m.Ug_w}) EXPECT_EQ(v, 2.5f);
                for (float v : {m.versch_n, m.versch_o, m.versch_w}) EXPECT_EQ(v, m.versch_s);
                for (float v : {m.ra_n, m.ra_o, m.ra_w}) EXPECT_EQ(v, m.ra_s);
                for (float v : {m.g_n, m.g_o, m.g_w}) EXPECT_EQ(v, m.g_s);
            }
            if (name == "klima_quelle" || name == "ohne_quelle") {
                EXPECT_EQ(m.Klimadatei, "singapur.met");
                EXPECT_EQ(m.Klimawahl, name == "klima_quelle" ? 1 : 3);
                EXPECT_GT(m.Monate(1).Te, 20.0f);  // Singapore's weather was computed
                const QString station = QStringLiteral("Singapur (Singapur)");
                auto* klima = start.app->fenster_als<E_Klima>(QStringLiteral("E_Klima"));
                EXPECT_EQ(name == "klima_quelle" ? klima->Klimaregionwahl_Text() : klima->Klimaregionwahl2_Text(), station);
                EXPECT_TRUE(soll[soll.size() - 2].contains(station)) << "report page 1";
                EXPECT_TRUE(soll.last().contains(station)) << "printed page 1";
                EXPECT_FALSE(soll.last().contains(QStringLiteral("Trier"))) << "printed page 1";
                QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
                EXPECT_TRUE(klima->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/oeffnen_") +
                                               QString::fromStdString(name) + QLatin1Char('_') +
                                               QString::fromLatin1(sp) + QStringLiteral(".png")));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dateien, Oeffnen, ::testing::Combine(::testing::Values("d", "e"), ::testing::ValuesIn(kDateien)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// Files of random values inside every range, also between the steps of the bars, with every
// list, box and option drawn too: each opens to the same state at start-up and after a random
// other project of the same kind.
class OeffnenZufall : public ::testing::TestWithParam<int> {};

TEST_P(OeffnenZufall, RandomFilesOpenToOneStateWhateverWasOpenBefore) {
    uint64_t zustandZahl = 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(GetParam() + 1);
    auto zufall = [&zustandZahl](int n) {
        zustandZahl = zustandZahl * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustandZahl >> 33) % static_cast<uint64_t>(n));
    };
    // Line, scale, ends of the control, and whether it holds a single (else an integer).
    struct Feld {
        int zeile;
        double skala;
        int lo, hi;
        bool single;
    };
    const Feld felder[] = {
        {2, 10, 20, 500, true},   {3, 10, 20, 500, true},   {4, 10, 20, 500, true},   {5, 1, 1, 20, true},
        {6, 100, 0, 1000, true},  {7, 100, 0, 100, true},   {8, 1, -45, 45, false},   {9, 2, 0, 800, true},
        {10, 10, -100, 400, true}, {11, 10, 100, 400, true}, {12, 1, 0, 1, false},    {13, 1, 0, 1, false},
        {14, 1, 0, 1, false},     {15, 1, 0, 1, false},     {16, 1, 0, 7, false},     {17, 1, 0, 7, false},
        {18, 1, 0, 7, false},     {19, 1, 0, 7, false},     {20, 100, 1, 150, true},  {21, 100, 1, 150, true},
        {22, 100, 1, 150, true},  {23, 100, 1, 150, true},  {24, 100, 0, 150, true},  {25, 100, 0, 150, true},
        {26, 10, 0, 500, true},   {27, 10, 0, 200, true},   {28, 1, 0, 2, false},     {29, 1, 0, 4, false},
        {30, 100, 0, 100, true},  {31, 1, 0, 1, false},     {32, 1, 0, 100, false},   {33, 1, 0, 100, false},
        {34, 1, 0, 100, false},   {35, 1, 0, 100, false},   {57, 1, 0, 2, false},     {58, 1, 0, 2, false},
        {59, 1, 0, 1, false},     {61, 10, 0, 50, true},    {63, 10, 5, 80, true},    {64, 1, 0, 3, false},
        {68, 100, 0, 1000, true},
    };
    auto datei = [&] {
        auto z = neuesProjekt();
        auto setzen = [&z](int zeile, const std::string& text) { z[static_cast<size_t>(zeile - 1)] = text; };
        std::vector<Feld> alle(std::begin(felder), std::end(felder));
        for (int zeile = 36; zeile <= 55; ++zeile) alle.push_back({zeile, 100, 0, zeile < 44 || zeile > 51 ? 100 : 600, true});
        for (const Feld& f : alle) {
            if (zufall(3) == 0) continue;  // some lines keep the new project's value
            const int stellung = f.lo + zufall(f.hi - f.lo + 1);
            if (!f.single) {
                setzen(f.zeile, dataNumber(static_cast<int16_t>(stellung)));
                continue;
            }
            // Between two steps, but never beyond an end.
            double wert = stellung / f.skala;
            if (zufall(2) == 0) wert += (zufall(2) ? 1 : -1) * zufall(100) / 200.0 / f.skala;
            wert = std::min(std::max(wert, f.lo / f.skala), f.hi / f.skala);
            setzen(f.zeile, dataNumber(sng(wert)));
        }
        // A heating system with one of its own heat emissions and carriers.
        int anlage, uebergabe, traeger;
        do {
            anlage = 1 + zufall(9), uebergabe = 1 + zufall(2), traeger = 1 + zufall(4);
        } while (!anlagenwahlMoeglich(anlage, uebergabe, traeger));
        for (const auto& [zeile, wert] : {std::pair{65, anlage}, {66, uebergabe}, {67, traeger}})
            setzen(zeile, dataNumber(static_cast<int16_t>(wert)));
        setzen(60, zufall(2) ? "1" : "2");
        setzen(62, zufall(2) ? "0" : "1");
        setzen(56, kKlimadateien[zufall(4)]);
        return z;
    };
    for (const char* sp : {"d", "e"}) {
        const std::string dir = ordner("oeffnen_zufall_" + std::to_string(GetParam()) + sp, sp);
        for (int versuch = 0; versuch < 3; ++versuch) {
            SCOPED_TRACE(std::string(sp) + " " + std::to_string(versuch));
            const std::string pfad = schreiben(dir, "zufall", datei());
            const std::string anderes = schreiben(dir, "anderes", datei());
            Lauf start(dir, pfad);
            Lauf danach(dir, sp);
            danach.oeffnen(anderes);
            danach.oeffnen(pfad);
            const QStringList soll = zustand(start);
            const QStringList ist = zustand(danach);
            EXPECT_EQ(ist, soll) << unterschied(ist, soll);
            EXPECT_TRUE(start.meldungen().isEmpty()) << start.meldungen().join(QLatin1Char('|')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dateien, OeffnenZufall, ::testing::Range(0, 6));
