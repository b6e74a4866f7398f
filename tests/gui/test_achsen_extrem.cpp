// Chart axes at runaway values, in both languages: a glass box that loses no heat at all runs
// to millions of degrees, and a one-storey tower on the smallest footprint needs hundreds of
// thousands of kWh per m² of floor. The temperature diagram of the overview and of the
// enlarged view keep a handful of steps, and every tick label, on those and on the heating
// window's charts, is drawn whole and clear of the ticks, the axis and the bars.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "uebersicht_lauf.h"
#include "tickbeschriftung_pruefen.h"
#include "app/app.h"
#include "core/diagramm.h"
#include "core/heizen.h"
#include "core/kuehlen.h"
#include "core/uebersicht.h"
#include "platform/picturebox.h"
#include "results/a_heizen.h"
#include "results/a_kuehlen.h"
#include "results/a_uebersicht.h"
#include "results/a_zoom.h"
#include "results/temperaturdiagramm.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

using test::fotoOrdner;
using test::jahreszeiten;
using test::klick;
using test::Lauf;

// A single storey on the smallest footprint, `hoehe` metres high, glazed all over, with the
// given window U-value and losses through roof and floor, thermal-bridge surcharge and air
// change.
void verglast(Model& m, float hoehe, float uw, float u, float n) {
    m.l = m.b = 2;
    m.h = hoehe;
    m.ag = 1;
    m.fn = m.fs = m.fo = m.fw = 100;
    m.Ug_n = m.Ug_s = m.Ug_o = m.Ug_w = m.Uf_n = m.Uf_s = m.Uf_o = m.Uf_w = uw;
    m.Uw_n = m.Uw_s = m.Uw_o = m.Uw_w = uw;
    m.U_dach = m.U_boden = u;
    m.dU_WB = u > 0 ? 1 : 0;
    m.n_inf = m.n_mech = n;
    m.eta_WRG = 0;
}

// A small glass box that loses no heat: windows, roof and floor without losses, no thermal
// bridges, no air change; the sun, let in whole, and the internal gains heat it without end.
void glasBox(Model& m) {
    verglast(m, 2, 0, 0, 0);
    m.g_n = m.g_s = m.g_o = m.g_w = 1;
    m.ra_n = m.ra_s = m.ra_o = m.ra_w = 0;
    m.versch_n = m.versch_s = m.versch_o = m.versch_w = 0;
    m.qi = 400;
}

// A one-storey tower of 2 m x 2 m x 50 m glazed all over with the poorest windows and
// envelope, the most air change and a warm room.
void turm(Model& m) {
    verglast(m, 50, 6, 1.5f, 10);
    m.Ti = 40;
}

// The temperature axis of a diagram drawn on `p` for the model's month: a handful of ticks,
// and every label whole, left of the tick with a free pixel between.
void temperaturachsePruefen(PictureBox* p, const Model& m, const std::string& wo) {
    const int monat = m.MonatAuswahl;
    const TemperaturRahmen r =
        temperaturRahmen(p->width(), p->height(), temperaturachse(max_suchen(m, monat), min_suchen(m, monat)));
    EXPECT_LE(r.schrittOben - r.schrittUnten, 13) << wo;
    // The ticks in the column x = 27: one per step, none else.
    int ticks = 0;
    for (int y = 0; y < p->scaleHeight(); ++y)
        if (p->point(27, y) == 0 && (y == 0 || p->point(27, y - 1) != 0)) ++ticks;
    EXPECT_EQ(ticks, r.schrittOben - r.schrittUnten + 1) << wo;
    const double hoehe = p->textHeight();
    for (int i = r.schrittUnten; i <= r.schrittOben; ++i) {
        const QString t = QString::fromStdString(skalenText(temperaturLabel(r, i)));
        const diagramm::TickPlatz platz =
            diagramm::tickPlatz(p, r.xL - 10, r.xL - 6, temperaturY(r, i) - hoehe / 2, t);
        const test::TickPruefung e = test::tickPruefen(*p, platz, t);
        EXPECT_TRUE(e.ganz) << wo << ": " << t.toStdString() << " misses " << e.fehlt;
        EXPECT_GT(e.tinte, 0) << wo << ": " << t.toStdString();
        EXPECT_GE(e.links, 0) << wo << ": " << t.toStdString();
        EXPECT_LE(e.rechts, r.xL - 7) << wo << ": " << t.toStdString();
    }
}

// The tick labels of a bar chart with the frame `r` and step `schritt`: whole, ending at the
// label edge, and nothing drawn between them and the ticks.
void balkenachsePruefen(PictureBox* p, const BalkenRahmen& r, double schritt, const std::string& wo) {
    for (int i = 0; i <= r.n; ++i) {
        const QString t = QString::fromStdString(skalenText(static_cast<float>(i * schritt)));
        const diagramm::TickPlatz platz =
            diagramm::tickPlatz(p, r.xLabelRechts, r.xLabelRechts, r.tickY(i) - r.labelHoch, t);
        const test::TickPruefung e = test::tickPruefen(*p, platz, t);
        EXPECT_TRUE(e.ganz) << wo << ": " << t.toStdString() << " misses " << e.fehlt;
        EXPECT_GT(e.tinte, 0) << wo << ": " << t.toStdString();
        EXPECT_LE(e.rechts, r.xLabelRechts) << wo << ": " << t.toStdString();
    }
    const int64_t grund = p->point(p->scaleWidth() - 1, p->scaleHeight() - 1);
    for (int y = pixel(r.tickY(r.n) - r.labelHoch); y <= pixel(r.yAchse) + 8; ++y)
        EXPECT_EQ(p->point(r.xLabelRechts + 1, y), grund) << wo << " at y = " << y;
}

}  // namespace

TEST(AchsenExtrem, LosslessGlassBoxKeepsItsTemperatureAxisShortAndItsLabelsWhole) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("glasbox_") + sp, sp);
        glasBox(l.m());
        l.app->Berechnen();
        // Far beyond the step table by the end of the year, and thousands of degrees in January.
        ASSERT_GT(max_suchen(l.m(), 12), 5e6);
        ASSERT_GT(max_suchen(l.m(), 1), 1000);
        A_Uebersicht* u = l.u();
        for (int k = 1; k <= 12; ++k) {
            u->monate->Monatsbutton[k]->click();
            ASSERT_EQ(l.m().MonatAuswahl, k);
            temperaturachsePruefen(u->Temperaturen, l.m(), std::string("overview ") + sp + ", month " + std::to_string(k));
            if (k == 1) {
                EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("extrem_glasbox_uebersicht_jan_%1.png")
                                                              .arg(QString::fromLatin1(sp))));
            }
        }
        const QString s = QString::fromLatin1(sp);
        EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("extrem_glasbox_uebersicht_%1.png").arg(s)));

        // The enlarged view, in its design size and widened, in January and December.
        bool gesehen = false;
        l.beiModal = [&](QDialog& d) {
            auto& z = static_cast<A_Zoom&>(d);
            d.show();
            gesehen = true;
            for (QSize groesse : {QSize(592, 432), QSize(760, 520)}) {
                z.resize(groesse);
                for (int k : {1, 12}) {
                    z.monate->Monatsbutton[k]->click();
                    temperaturachsePruefen(z.Temperaturen, l.m(),
                                           std::string("zoom ") + sp + ", month " + std::to_string(k) + ", width " +
                                               std::to_string(groesse.width()));
                }
            }
            EXPECT_TRUE(d.grab().save(fotoOrdner() + QStringLiteral("extrem_glasbox_zoom_%1.png").arg(s)));
            z.Command_Schliessen->click();
        };
        klick(u->Temperaturen, QPoint(200, 100));
        EXPECT_TRUE(gesehen);
        // The month chosen last in the enlarged view is the overview's, drawn the same way.
        temperaturachsePruefen(u->Temperaturen, l.m(), std::string("overview after zoom ") + sp);
    }
}

TEST(AchsenExtrem, TowerHeatingChartsKeepTheirLabelsWholeAndClearOfTheBars) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("turm_") + sp, sp);
        turm(l.m());
        l.app->Berechnen();
        l.app->haupt()->aMenue()->knopf(QStringLiteral("Heizen"))->click();
        auto* h = l.app->fenster_als<A_Heizen>(QStringLiteral("A_Heizen"));
        ASSERT_NE(h, nullptr);
        const Model& m = l.m();
        const Balkenbild jahr = jahrBilanzDiagramm(m);
        // Six-digit labels on the annual balance.
        ASSERT_GE(jahr.schritt * 5, 100000);
        const std::string wo = std::string("heating ") + sp;
        balkenachsePruefen(h->JahrBilanz, rahmenJahr(), jahr.schritt, wo + ", annual balance");
        balkenachsePruefen(h->Heizbilanz, rahmenMonat(), heizbilanzDiagramm(m).schritt, wo + ", monthly balance");
        balkenachsePruefen(h->NutzungsgradMonat, rahmenMonat(), nutzungsgradMonatDiagramm(m).schritt,
                           wo + ", monthly gains");
        balkenachsePruefen(h->NutzungsgradJahr, rahmenJahr(), nutzungsgradJahrDiagramm(m).schritt,
                           wo + ", annual gains");
        EXPECT_TRUE(h->grab().save(fotoOrdner() + QStringLiteral("extrem_turm_heizen_%1.png").arg(QString::fromLatin1(sp))));
    }
}

TEST(AchsenExtrem, GlassBoxCoolingChartsKeepTheirLabelsWholeAndClearOfTheBars) {
    // The lossless glass box overheats all year: millions of degree hours, seven-digit labels.
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("glaskuehlen_") + sp, sp);
        glasBox(l.m());
        l.app->Berechnen();
        l.app->haupt()->aMenue()->knopf(QStringLiteral("Kuehlen"))->click();
        auto* k = l.app->fenster_als<A_Kuehlen>(QStringLiteral("A_Kuehlen"));
        ASSERT_NE(k, nullptr);
        const Model& m = l.m();
        const std::string wo = std::string("cooling ") + sp;
        struct Paar {
            Kuehlpaar paar;
            PictureBox *monat, *jahr;
            const char* name;
        };
        for (const Paar& p : {Paar{Kuehlpaar::StundenProTag, k->StundenProTagMonat, k->StundenProTagJahr, "hours"},
                              Paar{Kuehlpaar::Kuehlbedarf, k->KuehlbedarfMonat, k->KuehlbedarfJahr, "demand"},
                              Paar{Kuehlpaar::Kuehlgradstunden, k->KuehlGradStundenMonat, k->KuehlGradStundenJahr,
                                   "degree hours"}}) {
            const Kuehldiagramme d = kuehlDiagramme(m, p.paar);
            const int n = kuehlIntervalle(p.paar);
            balkenachsePruefen(p.monat, rahmenKuehlenMonat(n), d.monat.schritt, wo + ", monthly " + p.name);
            balkenachsePruefen(p.jahr, rahmenKuehlenJahr(n), d.jahr.schritt, wo + ", annual " + p.name);
        }
        EXPECT_GE(kuehlDiagramme(m, Kuehlpaar::Kuehlgradstunden).jahr.schritt * kuehlIntervalle(Kuehlpaar::Kuehlgradstunden),
                  1e6);
        EXPECT_TRUE(k->grab().save(fotoOrdner() + QStringLiteral("extrem_glasbox_kuehlen_%1.png").arg(QString::fromLatin1(sp))));
    }
}
