// The result windows, the report window and the print dialog read whole in both languages:
// at the default house and at the extremes the bars allow (the largest building glazed all
// over in the hottest station; the largest, the smallest and a one-storey tower on the
// smallest footprint with the poorest envelope and windows, the most air change and the
// warmest room in the coldest station; the smallest house without windows there), and on the
// energy window with every heating system, heat emission and energy carrier. Every value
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
#include "climate/klima.h"
#include "core/klimawahl.h"
#include "energy/e_energie.h"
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
    // bars that run upwards count below zero and have their larger value at their minimum.
    void ans_ende(const char* fenster, const char* name, bool gross) {
        if (ScrollBar* sb = balken(fenster, name)) {
            const bool umgekehrt = sb->maximum() <= 0;
            sb->setValue(gross != umgekehrt ? sb->maximum() : sb->minimum());
        }
    }
    // A world station chosen on the climate window, as a user does.
    void klima(const char* datei) {
        auto* k = static_cast<E_Klima*>(eingabe("Klima", "E_Klima"));
        ASSERT_NE(k, nullptr);
        k->Option3->setValue(true);
        const int zeile = stationsZeile(k->stationen().welt, datei);
        ASSERT_GE(zeile, 0) << datei;
        k->Klimaregionwahl2->setListIndex(zeile);
        ASSERT_EQ(m().Klimadatei, datei);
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
enum class Haus { Vorgabe, GrossVerglastHeiss, GrossUndichtKalt, KleinOhneFensterKalt, KleinUndichtKalt, TurmUndichtKalt };

const char* name(Haus h) {
    switch (h) {
        case Haus::Vorgabe: return "default house";
        case Haus::GrossVerglastHeiss: return "largest, glazed all over, hot";
        case Haus::GrossUndichtKalt: return "largest, glazed, poorest envelope, most air change, cold";
        case Haus::KleinOhneFensterKalt: return "smallest, no windows, cold";
        case Haus::KleinUndichtKalt: return "smallest, glazed, poorest envelope, most air change, cold";
        case Haus::TurmUndichtKalt: return "smallest footprint, highest single storey, glazed, poorest, cold";
    }
    return "";
}

void einrichten(Lauf& l, Haus h) {
    if (h == Haus::Vorgabe) return;
    const bool gross = h == Haus::GrossVerglastHeiss || h == Haus::GrossUndichtKalt;
    for (const char* n : {"l_sb", "b_sb", "h_sb", "ag_sb"}) l.ans_ende("E_Geometrie", n, gross);
    if (h == Haus::TurmUndichtKalt) {  // the most volume and wall per m² of floor
        l.ans_ende("E_Geometrie", "h_sb", true);
        l.ans_ende("E_Geometrie", "ag_sb", false);
    }
    l.eingabe("Fenster", "E_Fenster");
    for (const char* n : {"fn_sb", "fs_sb", "fo_sb", "fw_sb"})
        l.ans_ende("E_Fenster", n, h != Haus::KleinOhneFensterKalt);
    if (h != Haus::GrossVerglastHeiss) {
        // The poorest windows, without sun (the south panel's bars hold for every facade).
        for (const char* n : {"kfgs_sb", "kfrs_sb", "verschs_sb"}) l.ans_ende("E_Fenster", n, true);
        l.ans_ende("E_Fenster", "gfs_sb", false);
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
                             Haus::KleinOhneFensterKalt, Haus::KleinUndichtKalt, Haus::TurmUndichtKalt};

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
                if (h == Haus::GrossUndichtKalt && std::string(fenster) == "A_Heizen") {
                    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
                    w->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/ergebniswerte_heizen_kalt_") +
                                   QString::fromLatin1(sp) + QStringLiteral(".png"));
                }
            }
        }
}

TEST(Ergebniswerte, EnergyWindowReadsWholeForEverySystem) {
    for (const char* sp : {"d", "e"})
        for (Haus h : kHaeuser) {
            Lauf l(sp);
            einrichten(l, h);
            auto* e = static_cast<E_Energie*>(l.eingabe("Energie", "E_Energie"));
            ASSERT_NE(e, nullptr);
            for (int s = 1; s <= 9; ++s)
                for (int u = 1; u <= 2; ++u)
                    for (int t = 1; t <= 4; ++t) {
                        e->Command_Click(E_Energie::System);
                        e->Label_Auswahl_Click(s);
                        if (u > 1) {
                            if (l.m().Anlagen(s).Uebergaben[u].empty()) continue;
                            e->Command_Click(E_Energie::Uebergabe);
                            e->Label_Auswahl_Click(u);
                        }
                        if (l.m().Anlagen(s).Traeger[t].empty()) continue;
                        e->Command_Click(E_Energie::Traeger);
                        e->Label_Auswahl_Click(t);
                        pruefen(e, l.z("E_Energie", std::string(name(h)) + ", system " + std::to_string(s) + "/" +
                                                        std::to_string(u) + "/" + std::to_string(t)));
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
// poorest envelope, the most air change and the warmest room in the coldest station needs
// some 193 million kWh/a of heat (nine digits); a one-storey tower of 2 m x 2 m x 50 m glazed
// all over in the same state some 276000 kWh/(m² a) (six digits before the decimal sign).
// Every digit is as wide as any other in these fonts, so these numbers stand for every such
// number.
TEST(Ergebniswerte, HeatingTableHoldsTheWidestNumbers) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        QWidget* w = l.ausgabe("Heizen", "A_Heizen");
        Model m = l.m();
        m.Qtr_Jahr = m.Qinf_Jahr = m.Qsol_Jahr = m.Qi_Jahr = m.Qh_Jahr = 888888832.0f;
        m.qtrs = m.qinfs = m.qsols = m.qis = m.qh_s = 888888.8f;
        Ergebnisse_anzeigen(w, m);
        ASSERT_EQ(w->findChild<Label*>(QStringLiteral("qinf_anz"))->text().size(), 10);  // nine digits, a blank
        ASSERT_EQ(w->findChild<Label*>(QStringLiteral("qh_s_anz"))->text().trimmed().size(), 8);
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

// District heat names its primary energy "Primärenergiebedarf (Nah-/Fernwärme):", wider in
// the font in use than its designed 2880 twips: the column of values and the column of units
// move right by as much (one value column, the designed 75 twips before the units) and stay
// in the frame; with captions that fit, they stand at their designed places (values at 3000,
// units at 3960 twips).
TEST(Ergebniswerte, EnergyRowsMakeRoomForTheDistrictHeatCaption) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* e = static_cast<E_Energie*>(l.eingabe("Energie", "E_Energie"));
        ASSERT_NE(e, nullptr);
        auto* wert = e->findChild<Label*>(QStringLiteral("anz_q_PE_Energieträger"));
        auto* einheit = e->findChild<Label*>(QStringLiteral("Label10"));
        auto* caption = e->findChild<Label*>(QStringLiteral("Label21"));
        ASSERT_TRUE(wert && einheit && caption);
        EXPECT_EQ(wert->x(), 200);
        EXPECT_EQ(einheit->x(), 264);
        e->Command_Click(E_Energie::System);
        e->Label_Auswahl_Click(6);
        pruefen(e, l.z("E_Energie", "district heat"));
        const int ende = beschriftungsEnde(caption);
        // The English caption "primary energy demand (district heat):" fits its place.
        if (std::string(sp) == "d")
            EXPECT_GT(wert->x(), 200);
        else
            EXPECT_EQ(wert->x(), 200);
        EXPECT_GE(wert->x(), ende + 1);
        EXPECT_EQ(einheit->x(), wert->geometry().right() + 1 + 5);
        EXPECT_LE(einheit->x() + einheit->fontMetrics().horizontalAdvance(einheit->text()),
                  einheit->parentWidget()->width());
        for (const char* n : {"anz_qhs_sum", "anz_q_verlust", "anz_e_g", "anz_q_HE_Energieträger", "anz_q_HE_Strom",
                              "anz_q_PE_Strom"})
            EXPECT_EQ(e->findChild<Label*>(QString::fromUtf8(n))->x(), wert->x()) << n;
        QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
        e->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/ergebniswerte_energie_fernwaerme_") +
                       QString::fromLatin1(sp) + QStringLiteral(".png"));
        // Back to a system whose captions fit: the designed places again.
        e->Command_Click(E_Energie::System);
        e->Label_Auswahl_Click(1);
        EXPECT_EQ(wert->x(), 200);
        EXPECT_EQ(einheit->x(), 264);
        EXPECT_EQ(caption->width(), 192);
    }
}
