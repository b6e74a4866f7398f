// The result windows, the report window and the print dialog read whole in both languages:
// at the default house and at the extremes the bars allow (the largest building glazed all
// over in the hottest station, the same building with the poorest envelope and the most air
// change in the coldest one, the smallest house without windows in the cold). Every value
// label holds its number whole: a number whose first digits are cut off reads as another
// number.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

#include "beschriftungen_pruefen.h"
#include "testlauf.h"
#include "app/app.h"
#include "platform/controls.h"
#include "results/a_heizen.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;
using kelo::test::beschriftungsMaengel;

namespace {

// A run on the program folder of the build, whose climate folder holds the world stations.
struct Lauf {
    std::string sp;
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    explicit Lauf(const char* sprache) : sp(sprache) {
        app = std::make_unique<App>(test::testOptionen(KELOMIRA_PROGRAM_DIR, QString::fromLatin1(sprache), dialogs,
                                                       &drucker, [](QDialog& d) { d.show(); }));
        app->starten();
    }
    ~Lauf() {
        for (const char* n : {"A_Report", "Drucken"})
            if (QWidget* w = app->vorhanden(QString::fromLatin1(n))) w->hide();
    }
    Model& m() { return app->model(); }
    ScrollBar* balken(const char* fenster, const char* name) {
        QWidget* w = app->fenster(QString::fromLatin1(fenster));
        auto* sb = w ? w->findChild<ScrollBar*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(sb, nullptr) << fenster << "." << name;
        return sb;
    }
    // The bar at the end that gives the larger (`gross`) or the smaller value of its input;
    // bars that run upwards have their larger value at their minimum.
    void ans_ende(const char* fenster, const char* name, bool gross) {
        if (ScrollBar* sb = balken(fenster, name)) {
            const bool umgekehrt = sb->minimum() < 0;
            sb->setValue(gross != umgekehrt ? sb->maximum() : sb->minimum());
        }
    }
    void klima(const char* datei) {
        m().Klimadatei = datei;
        ASSERT_TRUE(app->klima_laden()) << datei;
        app->Berechnen();
    }
    QWidget* ausgabe(const char* knopf, const char* fenster) {
        app->haupt()->aMenue()->Click(QString::fromLatin1(knopf));
        return app->fenster(QString::fromLatin1(fenster));
    }
    QWidget* eingabe(const char* knopf, const char* fenster) {
        app->haupt()->eMenue()->Click(QString::fromLatin1(knopf));
        return app->fenster(QString::fromLatin1(fenster));
    }
    std::string z(const char* fenster, const std::string& zustand) const {
        return std::string(fenster) + " (" + sp + ", " + zustand + ")";
    }
};

void pruefen(QWidget* w, const std::string& zustand, const QStringList& ausgenommen = {}) {
    ASSERT_NE(w, nullptr) << zustand;
    for (const std::string& m : beschriftungsMaengel(w, ausgenommen)) ADD_FAILURE() << zustand << ": " << m;
}

// The extreme houses, each set through the input windows' bars.
enum class Haus { Vorgabe, GrossVerglastHeiss, GrossUndichtKalt, KleinOhneFensterKalt, KleinUndichtKalt };

const char* name(Haus h) {
    switch (h) {
        case Haus::Vorgabe: return "default house";
        case Haus::GrossVerglastHeiss: return "largest, glazed all over, hot";
        case Haus::GrossUndichtKalt: return "largest, glazed, poorest envelope, most air change, cold";
        case Haus::KleinOhneFensterKalt: return "smallest, no windows, cold";
        case Haus::KleinUndichtKalt: return "smallest, glazed, poorest envelope, most air change, cold";
    }
    return "";
}

void einrichten(Lauf& l, Haus h) {
    if (h == Haus::Vorgabe) return;
    const bool gross = h == Haus::GrossVerglastHeiss || h == Haus::GrossUndichtKalt;
    for (const char* n : {"l_sb", "b_sb", "h_sb", "ag_sb"}) l.ans_ende("E_Geometrie", n, gross);
    l.eingabe("Fenster", "E_Fenster");
    for (const char* n : {"fn_sb", "fs_sb", "fo_sb", "fw_sb"})
        l.ans_ende("E_Fenster", n, h != Haus::KleinOhneFensterKalt);
    if (h != Haus::GrossVerglastHeiss) {
        l.eingabe("Daemmung", "E_Daemmung");
        for (const char* n : {"kwn_sb", "kws_sb", "kwo_sb", "kww_sb", "kd_sb", "kk_sb", "ft_sb", "kt_sb"})
            l.ans_ende("E_Daemmung", n, true);
        l.eingabe("Gebaeude", "E_Gebaeude");
        for (const char* n : {"Troom_sb", "infiltration_sb", "lw_sb"}) l.ans_ende("E_Gebaeude", n, true);
    } else {
        l.eingabe("Gebaeude", "E_Gebaeude");
        l.ans_ende("E_Gebaeude", "intg_sb", true);
        l.ans_ende("E_Gebaeude", "Klimaeffizienz_sb", false);
    }
    l.klima(h == Haus::GrossVerglastHeiss ? "dubai.met" : "fairbanks.met");
}

constexpr Haus kHaeuser[] = {Haus::Vorgabe, Haus::GrossVerglastHeiss, Haus::GrossUndichtKalt,
                             Haus::KleinOhneFensterKalt, Haus::KleinUndichtKalt};

}  // namespace

TEST(Ergebniswerte, ResultWindowsReadWholeAtTheExtremes) {
    for (const char* sp : {"d", "e"})
        for (Haus h : kHaeuser) {
            Lauf l(sp);
            einrichten(l, h);
            for (auto [knopf, fenster] : {std::pair{"Uebersicht", "A_Uebersicht"}, std::pair{"Heizen", "A_Heizen"},
                                          std::pair{"Kuehlen", "A_Kuehlen"}, std::pair{"Sankey", "A_Sankey"},
                                          std::pair{"Klima", "A_Klima"}}) {
                QWidget* w = l.ausgabe(knopf, fenster);
                // The highlight of the chosen month covers its button and repeats its caption.
                pruefen(w, l.z(fenster, name(h)), {QStringLiteral("AktiverMonat")});
            }
        }
}

TEST(Ergebniswerte, ReportAndPrintDialogReadWhole) {
    for (const char* sp : {"d", "e"})
        for (Haus h : {Haus::Vorgabe, Haus::GrossUndichtKalt}) {
            Lauf l(sp);
            einrichten(l, h);
            l.app->haupt()->action(QStringLiteral("mnuBerechnungsergebnisseExportieren"))->trigger();
            // The marker of the page shown lies over its button and repeats its number.
            pruefen(l.app->fenster(QStringLiteral("A_Report")), l.z("A_Report", name(h)), {QStringLiteral("AktSeite")});
            l.app->fenster(QStringLiteral("A_Report"))->hide();
            l.app->modalZeigen(QStringLiteral("Drucken"));
            pruefen(l.app->fenster(QStringLiteral("Drucken")), l.z("Drucken", name(h)));
        }
}

// The widest numbers the heating window's table can be given: the largest building with the
// poorest envelope, the most air change and the warmest room in the coldest station loses
// some 15.7 million kWh/a by ventilation (eight digits); a specific value stays below
// 10000 kWh/(m² a) (the smallest house in the same state needs about 2000). Every digit is
// as wide as any other in these fonts, so these eights stand for every such number.
TEST(Ergebniswerte, HeatingTableHoldsTheWidestNumbers) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        QWidget* w = l.ausgabe("Heizen", "A_Heizen");
        Model m = l.m();
        m.Qtr_Jahr = m.Qinf_Jahr = m.Qsol_Jahr = m.Qi_Jahr = m.Qh_Jahr = 88888880.0f;
        m.qtrs = m.qinfs = m.qsols = m.qis = m.qh_s = 8888.8f;
        Ergebnisse_anzeigen(w, m);
        ASSERT_EQ(w->findChild<Label*>(QStringLiteral("qinf_anz"))->text(), QStringLiteral("88888880 "));
        ASSERT_EQ(w->findChild<Label*>(QStringLiteral("qh_s_anz"))->text().trimmed().size(), 6);
        pruefen(w, l.z("A_Heizen", "widest numbers"));
        // The absolute column still ends before the specific one begins.
        for (const char* n : {"qtr_anz", "qinf_anz", "qsol_anz", "qi_anz", "qh_anz"})
            EXPECT_LT(w->findChild<Label*>(QString::fromLatin1(n))->geometry().right(),
                      w->findChild<Label*>(QStringLiteral("qtrs_anz"))->x())
                << n;
        QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/ergebniswerte_heizen_") + QString::fromLatin1(sp) +
                       QStringLiteral(".png"));
    }
}
