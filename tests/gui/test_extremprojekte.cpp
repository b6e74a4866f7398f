// Extreme but valid projects, each saved as a project file and opened as a user opens it, run
// through the whole result path in both languages: the overview in every month, the heating,
// cooling, energy and energy-flow windows, the printout and the year's temperature export.
// What a user must never meet there: a temperature axis of thousands of steps, a bar or band
// outside its picture or printed frame, a number that is not finite or not whole, an export
// row that runs into its neighbour.
#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include <sstream>
#include <gtest/gtest.h>

#include "beschriftungen_pruefen.h"
#include "druck_pruefen.h"
#include "testlauf.h"
#include "core/project.h"
#include "core/sankey.h"
#include "core/temperaturen.h"
#include "core/uebersicht.h"
#include "energy/e_energie.h"
#include "print/drucken.h"
#include "results/a_uebersicht.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

struct Extremprojekt {
    const char* name;
    const char* klima;
    void (*setzen)(Model&);
};

// Windows of our own values ("other" glazing) filling `anteil` % of every facade.
void alleFassaden(Model& m, int16_t anteil, float ug, float uf) {
    m.typ_n = m.typ_s = m.typ_o = m.typ_w = 7;
    m.fn = m.fs = m.fo = m.fw = anteil;
    m.Ug_n = m.Ug_s = m.Ug_o = m.Ug_w = ug;
    m.Uf_n = m.Uf_s = m.Uf_o = m.Uf_w = uf;
}

// The poorest envelope, the most air change and the warmest room the fields allow.
void schlechtesteHuelle(Model& m) {
    m.U_wand_n = m.U_wand_s = m.U_wand_o = m.U_wand_w = 1.5f;
    m.U_dach = m.U_boden = 1.5f;
    m.n_inf = 10;
    m.Ti = 40;
}

const Extremprojekt kProjekte[] = {
    {"vorgabe", "trier.met", [](Model&) {}},
    // A one-storey glass box on the smallest footprint that loses no heat at all: the sun, let
    // in whole, and the internal gains heat it without end through the year.
    {"glasbox", "trier.met",
     [](Model& m) {
         m.l = m.b = m.h = 2;
         m.ag = 1;
         alleFassaden(m, 100, 0, 0);
         m.U_dach = m.U_boden = 0;
         m.A_tuer = 0;
         m.dU_WB = 0;
         m.n_inf = 0;
         m.n_mech = 0;
         m.g_n = m.g_s = m.g_o = m.g_w = 1;
         m.ra_n = m.ra_s = m.ra_o = m.ra_w = 0;
         m.versch_n = m.versch_s = m.versch_o = m.versch_w = 0;
         m.qi = 400;
     }},
    // Heat recovery at the top of its field with the most mechanical ventilation.
    {"waermerueckgewinnung", "fairbanks.met",
     [](Model& m) {
         alleFassaden(m, 40, 1.4f, 1.4f);
         m.eta_WRG = 1;
         m.n_mech = 10;
         m.g_n = m.g_s = m.g_o = m.g_w = 1;
         m.ra_n = m.ra_s = m.ra_o = m.ra_w = 0;
     }},
    // Internal gains far above every loss, in the hottest station.
    {"gewinne", "dubai.met",
     [](Model& m) {
         m.qi = 400;
         m.U_wand_n = m.U_wand_s = m.U_wand_o = m.U_wand_w = 0.01f;
         m.U_dach = m.U_boden = 0;
         m.dU_WB = 0;
         m.n_inf = 0;
     }},
    // A one-storey tower on the smallest footprint, glazed all over, in the coldest station.
    {"turm", "fairbanks.met",
     [](Model& m) {
         m.l = m.b = 2;
         m.h = 50;
         m.ag = 1;
         alleFassaden(m, 100, 6, 6);
         schlechtesteHuelle(m);
     }},
    // The largest cube, glazed all over, in the coldest station.
    {"glaswuerfel", "fairbanks.met",
     [](Model& m) {
         m.l = m.b = m.h = 50;
         alleFassaden(m, 100, 6, 6);
         schlechtesteHuelle(m);
     }},
    // The default house raised to 50 m with an air change of 9.99 per hour.
    {"amsterdam", "amsterdam.met",
     [](Model& m) {
         m.h = 50;
         m.n_inf = 9.99f;
     }},
};

// A run on the program folder of the build, whose climate folder holds the world stations.
struct Lauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    explicit Lauf(const char* sprache) {
        app = std::make_unique<App>(test::testOptionen(KELOMIRA_PROGRAM_DIR, QString::fromLatin1(sprache), dialogs,
                                                       &drucker, [](QDialog& d) { d.show(); }));
        app->starten();
    }
    ~Lauf() {
        if (QWidget* w = app->vorhanden(QStringLiteral("Drucken"))) w->hide();
    }
    QWidget* ausgabe(const char* knopf, const char* fenster) {
        app->haupt()->aMenue()->Click(QString::fromLatin1(knopf));
        return app->fenster(QString::fromLatin1(fenster));
    }
};

std::string projektdatei(const Extremprojekt& p) {
    Model m;
    Standardwerte(m);
    m.Klimadatei = p.klima;
    p.setzen(m);
    const std::string pfad = test::tempFolder(std::string("extrem_") + p.name) + "/" + p.name + ".kmo";
    std::string fehler;
    EXPECT_TRUE(projektSchreiben(m, pfad, fehler)) << fehler;
    return pfad;
}

// A number that is not finite reads "nan" or "inf" in any of the program's forms.
bool unendlich(const QString& text) {
    static const QRegularExpression re(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

void fensterPruefen(QWidget* w, const std::string& wo) {
    ASSERT_NE(w, nullptr) << wo;
    // The highlight of the chosen month covers its button and repeats its caption.
    for (const std::string& m : test::beschriftungsMaengel(w, {QStringLiteral("AktiverMonat")}))
        ADD_FAILURE() << wo << ": " << m;
    for (const QLabel* l : w->findChildren<QLabel*>())
        EXPECT_FALSE(unendlich(l->text())) << wo << ": " << l->objectName().toStdString() << " "
                                            << l->text().toStdString();
}

// Every drawing step of an energy-flow diagram stays inside its picture.
void sankeyPruefen(const SankeyBild& b, int breite, int hoehe, const std::string& wo) {
    std::vector<Malschritt> alle;
    for (const SankeySchritt& schritt : b.schritte)
        for (const Malschritt& s : malschritte(schritt, b.farbe)) alle.push_back(s);
    for (const Malschritt& s : alle) {
        const bool drin = s.x1 >= -1 && s.x1 <= breite + 1 && s.y1 >= -1 && s.y1 <= hoehe + 1 &&
                          (s.art == Malschritt::Torte || s.art == Malschritt::Scheibe ||
                           (s.x2 >= -1 && s.x2 <= breite + 1 && s.y2 >= -1 && s.y2 <= hoehe + 1));
        EXPECT_TRUE(drin) << wo << ": step " << s.art << " (" << s.x1 << ", " << s.y1 << ") - (" << s.x2 << ", "
                          << s.y2 << ")";
        EXPECT_TRUE(std::isfinite(s.start) && std::isfinite(s.ende)) << wo;
    }
}

void screenshot(QWidget* w, const std::string& name) {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    w->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/") + QString::fromStdString(name) + QStringLiteral(".png"));
}

}  // namespace

TEST(Extremprojekte, TheWholeResultPathStaysWholeAndInsideItsPictures) {
    for (const char* sp : {"d", "e"})
        for (const Extremprojekt& p : kProjekte) {
            const std::string wo = std::string(p.name) + " (" + sp + ")";
            Lauf l(sp);
            const std::string pfad = projektdatei(p);
            l.app->datei_oeffnen(QString::fromStdString(pfad));
            const Model& m = l.app->model();
            ASSERT_TRUE(l.dialogs.messages().empty()) << wo << ": " << l.dialogs.messages()[0].text.toStdString();
            ASSERT_EQ(m.Klimadatei, p.klima) << wo;

            // The temperature axis of every month keeps about a dozen steps.
            float hoechste = 0;
            for (int mo = 1; mo <= 12; ++mo) {
                const Temperaturachse a = temperaturachse(max_suchen(m, mo), min_suchen(m, mo));
                EXPECT_LE((a.yMax - a.yMin) / a.s, 13) << wo << ", month " << mo;
                hoechste = std::max(hoechste, max_suchen(m, mo));
            }
            if (std::string(p.name) == "glasbox") EXPECT_GT(hoechste, 1e5) << "the glass box must run away";

            // Every result window reads whole; the overview in every month.
            auto* u = static_cast<A_Uebersicht*>(l.ausgabe("Uebersicht", "A_Uebersicht"));
            ASSERT_NE(u, nullptr);
            for (int mo = 1; mo <= 12; ++mo) {
                u->Monatsbutton_Click(mo);
                fensterPruefen(u, wo + ", overview, month " + std::to_string(mo));
            }
            screenshot(u, std::string("extremprojekt_") + p.name + "_uebersicht_" + sp);
            for (auto [knopf, fenster] : {std::pair{"Heizen", "A_Heizen"}, std::pair{"Kuehlen", "A_Kuehlen"},
                                          std::pair{"Sankey", "A_Sankey"}}) {
                QWidget* w = l.ausgabe(knopf, fenster);
                fensterPruefen(w, wo + ", " + fenster);
                if (std::string(fenster) != "A_Kuehlen")
                    screenshot(w, std::string("extremprojekt_") + p.name + "_" + fenster + "_" + sp);
            }
            l.app->haupt()->eMenue()->Click(QStringLiteral("Energie"));
            fensterPruefen(l.app->fenster(QStringLiteral("E_Energie")), wo + ", E_Energie");

            sankeyPruefen(sankeyHeizen(m), kSankeyBreite, kSankeyHoehe, wo + ", heating flows");
            sankeyPruefen(sankeyKuehlen(m), kSankeyBreite, kSankeyHoehe, wo + ", cooling flows");

            // The printout: every bar inside its chart's frame, every output finite and on the page.
            l.app->modalZeigen(QStringLiteral("Drucken"));
            l.app->fenster_als<Drucken>(QStringLiteral("Drucken"))->Command1_Click();
            ASSERT_EQ(l.drucker.seiten(), 8) << wo;
            for (int s = 3; s <= 8; ++s)
                for (const std::string& b : test::ausserhalbDerRahmen(l.drucker, s))
                    ADD_FAILURE() << wo << ", page " << s << ": " << b;
            for (const FakePrintDevice::Ausgabe& a : l.drucker.ausgaben) {
                EXPECT_TRUE(std::isfinite(a.x1) && std::isfinite(a.y1) && std::isfinite(a.x2) && std::isfinite(a.y2))
                    << wo << ", page " << a.seite;
                EXPECT_FALSE(unendlich(a.text)) << wo << ", page " << a.seite << ": " << a.text.toStdString();
            }

            // The export: six fields split at blanks on every hour's row.
            const std::vector<std::string> zeilen = temperaturexport_zeilen(m);
            ASSERT_EQ(zeilen.size(), 20u + 8760u) << wo;
            for (size_t i = 20; i < zeilen.size(); ++i) {
                std::istringstream felder(zeilen[i]);
                int n = 0;
                for (std::string t; felder >> t;) ++n;
                EXPECT_EQ(n, 6) << wo << ", export line " << i << ": " << zeilen[i];
                EXPECT_FALSE(unendlich(QString::fromStdString(zeilen[i]))) << wo << ": " << zeilen[i];
            }
        }
}
