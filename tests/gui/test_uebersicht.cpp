// The overview window and the enlarged temperature view: start-up, the charts on their
// pixels for known results, the month buttons of both views, the layout of the enlarged view,
// English captions and screenshots.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "uebersicht_lauf.h"
#include "app/app.h"
#include "core/uebersicht.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "results/a_uebersicht.h"
#include "results/a_zoom.h"
#include "results/temperaturdiagramm.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

constexpr int64_t kRot = 0x0000FF, kBlauW = 0xFF0000, kGelb = 0x00FFFF;

using test::fotoOrdner;
using test::jahreszeiten;
using test::klick;
using test::Lauf;

}  // namespace


// Puts known results into the model: heating and cooling demand, hours and the temperatures
// of February and August.
void bekannteErgebnisse(Model& m) {
    m.A_N = 100;
    for (int i = 1; i <= 12; ++i) {
        Monatswerte& mo = m.Monate(i);
        mo.Qh = mo.Qk = 0;
        mo.Std_heiz = mo.Std_null = mo.Std_ueber = 0;
    }
    m.Monate(1).Qh = 4000;   // 40 kWh/m²: the largest value, step 10
    m.Monate(3).Qh = -50;    // no bar
    m.Monate(7).Qk = 1000;   // 10 kWh/m²
    m.qh_s = 45;
    // January: 400 heating hours (top 116 - 49.5 = 66.5, to even 66), 300 neutral, 44 above.
    m.Monate(1).Std_heiz = 400;
    m.Monate(1).Std_null = 300;
    m.Monate(1).Std_ueber = 44;
    // February: no overheating; its yellow part reaches the full 672 hours.
    m.Monate(2).Std_heiz = 72;
    m.Monate(2).Std_null = 600;
    // The rest of the year: 8760 hours in all, neutral.
    for (int i = 3; i <= 12; ++i) m.Monate(i).Std_null = static_cast<int16_t>(kTage[i] * 24);
    for (int d = 1; d <= 31; ++d)
        for (int h = 1; h <= 24; ++h) {
            m.Wetter(2, d, h).Ta = d <= 28 ? -3.0f : 0.0f;
            m.T_frei(2, d, h) = d <= 28 ? 30.2f : 0.0f;
            m.Wetter(8, d, h).Ta = 12;
            m.T_frei(8, d, h) = 22;
        }
}

TEST(AUebersicht, StartsAsTheFirstOutputWindowOnJuly) {
    Lauf l("start");
    A_Uebersicht* u = l.u();
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->Visible());
    EXPECT_EQ(u->geometry(), QRect(352, 0, 440, 502));
    EXPECT_FALSE(l.app->haupt()->aMenue()->knopf(QStringLiteral("Uebersicht"))->isEnabled());
    EXPECT_EQ(l.m().MonatAuswahl, 7);
    // F1 opens the help while none of its controls holds the focus.
    EXPECT_TRUE(bool(u->helpKey));
    EXPECT_FALSE(u->keyPreview);
    EXPECT_EQ(u->monate->AktiverMonat1->caption(), QStringLiteral("Jul."));
    EXPECT_EQ(u->monate->AktiverMonat->geometry(), u->monate->Monatsbutton[7]->geometry());
    // The recalculation of the start drew all three charts: red room air in the diagram, bars.
    auto hatFarbe = [](PictureBox* p, int64_t farbe) {
        const QImage& img = p->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (p->point(x, y) == farbe) return true;
        return false;
    };
    EXPECT_TRUE(hatFarbe(u->Temperaturen, kRot));
    EXPECT_TRUE(hatFarbe(u->Temperaturen, kBlauW));
    EXPECT_TRUE(hatFarbe(u->Monatsbilanz, kRot));
    EXPECT_TRUE(hatFarbe(u->UeberGrafik, kRot) || hatFarbe(u->UeberGrafik, kGelb));
}

TEST(AUebersicht, LegendLabelsShowTheirCaptionColourInsideASingleBorder) {
    Lauf l("legende");
    A_Uebersicht* u = l.u();
    const QRgb schwarz = qRgb(0, 0, 0);
    struct {
        Label* label;
        QRgb text, grund;
    } faelle[] = {{u->Label9, qRgb(255, 255, 255), qRgb(255, 0, 0)},
                  {u->Label1, qRgb(255, 255, 255), qRgb(0, 0, 255)},
                  {u->Label32, qRgb(255, 255, 255), qRgb(255, 0, 0)},
                  {u->Label01, schwarz, qRgb(255, 255, 0)},
                  {u->Label02, qRgb(255, 255, 255), qRgb(0, 0, 255)}};
    for (const auto& f : faelle) {
        const QImage bild = f.label->grab().toImage();
        const int w = bild.width(), h = bild.height();
        ASSERT_EQ(h, 17) << f.label->objectName().toStdString();
        // The border is one line on all four sides, in black whatever the caption's colour.
        for (QPoint p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1), QPoint(0, h / 2)})
            EXPECT_EQ(bild.pixel(p) & 0xFFFFFF, schwarz & 0xFFFFFF) << f.label->objectName().toStdString();
        EXPECT_EQ(bild.pixel(1, 1) & 0xFFFFFF, f.grund & 0xFFFFFF) << f.label->objectName().toStdString();
        // The caption inside, in its own colour (smoothed edges lie between both colours).
        auto abstand = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        };
        bool textGesehen = false;
        for (int y = 1; y < h - 1 && !textGesehen; ++y)
            for (int x = 1; x < w - 1; ++x)
                if (abstand(bild.pixel(x, y), f.text) < abstand(bild.pixel(x, y), f.grund)) textGesehen = true;
        EXPECT_TRUE(textGesehen) << f.label->objectName().toStdString();
    }
}

TEST(AUebersicht, BalanceBarsStandOnTheirPixels) {
    Lauf l("bilanz");
    bekannteErgebnisse(l.m());
    A_Uebersicht* u = l.u();
    MonatsbilanzZeichnen(u, l.m());
    PictureBox* p = u->Monatsbilanz;
    // January's heating bar: columns 35 to 43, top 116 - 40 / 10 x 19.8 = 36.8 -> 37.
    EXPECT_EQ(p->point(35, 116), kRot);
    EXPECT_EQ(p->point(43, 37), kRot);
    EXPECT_NE(p->point(39, 36), kRot);
    EXPECT_NE(p->point(44, 100), kRot);
    EXPECT_NE(p->point(49, 116), kBlauW);  // January has no cooling
    // July: no heating bar, a cooling bar from 189 to 197 up to 116 - 19.8 = 96.2 -> 96.
    EXPECT_NE(p->point(183, 116), kRot);
    EXPECT_EQ(p->point(193, 96), kBlauW);
    EXPECT_NE(p->point(193, 95), kBlauW);
    // March's negative demand draws nothing.
    EXPECT_NE(p->point(87, 116), kRot);

    PictureBox* j = u->JahrBilanz;
    // Step 10 for the larger 45: heating to 116 - 89.1 = 26.9 -> 27, cooling 10 to 96.
    EXPECT_EQ(j->point(35, 27), kRot);
    EXPECT_EQ(j->point(55, 116), kRot);
    EXPECT_NE(j->point(45, 26), kRot);
    EXPECT_EQ(j->point(70, 96), kBlauW);
    EXPECT_NE(j->point(70, 95), kBlauW);
    // Without cooling the blue box is a line on the base from 60 to 80.
    for (int i = 1; i <= 12; ++i) l.m().Monate(i).Qk = 0;
    MonatsbilanzZeichnen(u, l.m());
    EXPECT_EQ(j->point(60, 116), kBlauW);
    EXPECT_EQ(j->point(80, 116), kBlauW);
    EXPECT_NE(j->point(70, 115), kBlauW);
    EXPECT_NE(j->point(59, 116), kBlauW);
}

TEST(AUebersicht, HoursBarsStackRedYellowBlue) {
    Lauf l("stunden");
    bekannteErgebnisse(l.m());
    A_Uebersicht* u = l.u();
    UeberGrafikZeichnen(u, l.m());
    PictureBox* p = u->UeberGrafik;
    // January: red to 66.5 -> 66 (half to even), yellow to 116 - 700 / 200 x 24.75 = 29.375 -> 29,
    // blue to 744: 23.925 -> 24.
    EXPECT_EQ(p->point(40, 116), kRot);
    EXPECT_EQ(p->point(40, 66), kRot);
    EXPECT_EQ(p->point(40, 65), kGelb);
    EXPECT_EQ(p->point(40, 29), kGelb);
    EXPECT_EQ(p->point(40, 28), kBlauW);
    EXPECT_EQ(p->point(53, 24), kBlauW);
    EXPECT_NE(p->point(40, 23), kBlauW);
    EXPECT_NE(p->point(54, 50), kBlauW);
    // February: no blue, yellow reaches 672 hours: 116 - 83.16 = 32.84 -> 33.
    EXPECT_EQ(p->point(64, 33), kGelb);
    EXPECT_NE(p->point(64, 32), kGelb);
    EXPECT_NE(p->point(64, 32), kBlauW);
    // The year: 8760 hours reach 116 - 98.55 = 17.45 -> 17, just above the top tick at 18.
    PictureBox* j = u->UeberJahr;
    EXPECT_EQ(j->point(45, 17), kBlauW);
    EXPECT_EQ(j->point(70, 116), kRot);
    EXPECT_NE(j->point(57, 16), kBlauW);
}

TEST(AUebersicht, TemperatureCurvesAxisAndGridOnTheirPixels) {
    Lauf l("kurven");
    bekannteErgebnisse(l.m());
    A_Uebersicht* u = l.u();
    u->Monatsbutton_Click(2);
    PictureBox* p = u->Temperaturen;
    // 30.2 and -3 °C: s = 5, axis -10 to 35; sy = 116 / 45, y0 = nint(151 - 25.78) = 125.
    EXPECT_EQ(p->point(100, 47), kRot);     // 125 - 30.2 x 2.578 = 47.15
    EXPECT_EQ(p->point(100, 133), kBlauW);  // 125 + 7.73 = 132.73
    EXPECT_EQ(p->point(31, 47), kRot);      // the first hour at 1/24 day: 30.52 -> 31
    EXPECT_EQ(p->point(379, 47), kRot);     // the last hour of day 28: 378.6 -> 379
    EXPECT_NE(p->point(385, 47), kRot);     // days 29 to 31 stay empty
    EXPECT_EQ(p->point(200, 125), 0);       // the black 0 °C line
    EXPECT_EQ(p->point(200, 112), 0xC0C0C0);  // the grid line of 5 °C: 125 - 12.89
    EXPECT_EQ(p->point(30, 60), 0);         // day 0 is the black left axis
    EXPECT_EQ(p->point(25, 125), 0);        // tick of 0 °C from x = 25 to 30
    // The legend lines at the right edge of the drawing area (424 inside).
    EXPECT_EQ(p->point(424 - 280, 27), kRot);
    EXPECT_EQ(p->point(424 - 130, 27), kBlauW);
}

TEST(AUebersicht, MonthButtonMovesTheHighlightAndRedrawsTheDiagram) {
    Lauf l("monat");
    bekannteErgebnisse(l.m());
    A_Uebersicht* u = l.u();
    u->monate->Monatsbutton[8]->click();
    EXPECT_EQ(l.m().MonatAuswahl, 8);
    EXPECT_EQ(u->monate->AktiverMonat->geometry(), u->monate->Monatsbutton[8]->geometry());
    EXPECT_EQ(u->monate->AktiverMonat1->caption(), QStringLiteral("Aug."));
    // August: 12 and 22 °C, s = 5, axis 0 to 25: sy = 116 / 25, 22 °C at 151 - 102.08 -> 49.
    EXPECT_EQ(u->Temperaturen->point(200, 49), kRot);
    EXPECT_EQ(u->Temperaturen->point(200, 95), kBlauW);  // 151 - 55.68 = 95.32
    u->monate->Monatsbutton[10]->click();
    EXPECT_EQ(u->monate->AktiverMonat->geometry(), QRect(1 + 316, 1, 37, 17));
    // The highlight label has no click handler: a click on it changes nothing and opens nothing.
    klick(u->monate->AktiverMonat1);
    EXPECT_EQ(l.m().MonatAuswahl, 10);
    EXPECT_TRUE(l.modal.empty());
}

TEST(AUebersicht, PaintOfOnePictureRedrawsItsPair) {
    Lauf l("paint");
    A_Uebersicht* u = l.u();
    const QImage monat = u->Monatsbilanz->image().copy();
    const QImage stunden = u->UeberJahr->image().copy();
    u->Monatsbilanz->cls();
    u->UeberJahr->cls();
    EXPECT_NE(u->Monatsbilanz->image(), monat);
    u->JahrBilanz_Paint();
    EXPECT_EQ(u->Monatsbilanz->image(), monat);
    u->UeberGrafik_Paint();
    EXPECT_EQ(u->UeberJahr->image(), stunden);
}

TEST(AUebersicht, RecalculationRedrawsOnlyWhileVisible) {
    Lauf l("sichtbar");
    A_Uebersicht* u = l.u();
    const QImage vorher = u->Temperaturen->image().copy();
    l.app->haupt()->aMenue()->Click(QStringLiteral("Klima"));
    EXPECT_FALSE(u->Visible());
    u->Temperaturen->cls();
    u->Monatsbilanz->cls();
    const QImage leer = u->Temperaturen->image().copy();
    l.app->Berechnen();
    EXPECT_EQ(u->Temperaturen->image(), leer);
    l.app->haupt()->aMenue()->Click(QStringLiteral("Uebersicht"));
    EXPECT_TRUE(u->Visible());
    EXPECT_EQ(u->Temperaturen->image(), vorher);
}

TEST(AZoom, OpensModallyWithTheDesignLayoutAndSharesTheMonth) {
    Lauf l("zoom");
    bekannteErgebnisse(l.m());
    A_Uebersicht* u = l.u();
    u->Monatsbutton_Click(5);
    bool gesehen = false;
    l.beiModal = [&](QDialog& d) {
        auto& z = static_cast<A_Zoom&>(d);
        d.show();
        gesehen = true;
        EXPECT_EQ(z.size(), QSize(592, 432));
        EXPECT_EQ(z.Temperaturen->geometry(), QRect(8, 8, 576, 376));
        EXPECT_EQ(z.Command_Schliessen->pos(), QPoint(448, 399));
        const int links[] = {0, 48, 96, 144, 191, 239, 287, 335, 383, 430, 478, 526};
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(z.monate->Monatsbutton[i]->x(), 1 + links[i - 1]) << i;
        // Opened on May: the highlight lies on May, one pixel wider inside.
        EXPECT_EQ(z.monate->AktiverMonat->geometry(), z.monate->Monatsbutton[5]->geometry());
        EXPECT_EQ(z.monate->AktiverMonat1->width(), z.monate->AktiverMonat->width() + 1);
        EXPECT_EQ(z.Temperaturen->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(z.monate->Monatsbutton[3]->cursor().shape(), Qt::ArrowCursor);
        // August chosen here: both views show August.
        z.monate->Monatsbutton[8]->click();
        EXPECT_EQ(l.m().MonatAuswahl, 8);
        EXPECT_EQ(u->monate->AktiverMonat->geometry(), u->monate->Monatsbutton[8]->geometry());
        EXPECT_EQ(u->Temperaturen->point(200, 49), kRot);
        // The zoom picture of 576 x 376: yU = 356, sy = 321 / 25, 22 °C at 356 - 282.48 -> 74.
        EXPECT_EQ(z.Temperaturen->point(300, 74), kRot);
        z.Command_Schliessen->click();
        EXPECT_FALSE(z.isVisible());
    };
    klick(u->Temperaturen, QPoint(200, 100));
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(l.modal.size(), 1u);
    EXPECT_EQ(l.modal[0], QStringLiteral("A_Zoom"));
    EXPECT_EQ(l.m().MonatAuswahl, 8);
    EXPECT_EQ(u->monate->AktiverMonat1->caption(), QStringLiteral("Aug."));
    EXPECT_EQ(u->Temperaturen->cursor().shape(), Qt::BitmapCursor);
}

TEST(AZoom, LayoutFollowsTheSizeDownToItsMinimum) {
    Lauf l("zoomgroesse");
    bekannteErgebnisse(l.m());
    l.m().MonatAuswahl = 2;
    A_Zoom* z = l.z();
    ASSERT_TRUE(z);
    z->show();
    z->resize(20, 20);
    EXPECT_EQ(z->size(), QSize(kZoomMinBreite, kZoomMinHoehe));
    EXPECT_GT(z->Temperaturen->width(), 0);
    EXPECT_GT(z->Temperaturen->height(), 0);
    EXPECT_EQ(z->Temperaturen->width(), kZoomMinBreite - 16);
    for (int i = 1; i <= 12; ++i) EXPECT_GT(z->monate->Monatsbutton[i]->width(), 0);
    // Wider than 600 inside: every day is labelled, " 0" half a day left of the axis.
    z->resize(900, 500);
    EXPECT_EQ(z->Temperaturen->size(), QSize(884, 444));
    const TemperaturRahmen r = temperaturRahmen(884, 444, temperaturachse(30.2f, -3));
    auto tinte = [&](const TemperaturRahmen& r, int tag) {
        const int mitte = static_cast<int>(tagLabelMitte(r, tag));
        for (int x = mitte - 4; x <= mitte + 4; ++x)
            for (int y = static_cast<int>(r.yU) + 5; y < static_cast<int>(r.yU) + 18; ++y)
                if (z->Temperaturen->point(x, y) != z->Temperaturen->point(5, 5)) return true;
        return false;
    };
    EXPECT_TRUE(tinte(r, 2));
    EXPECT_TRUE(tinte(r, 0));
    z->resize(592, 432);
    const TemperaturRahmen klein = temperaturRahmen(576, 376, temperaturachse(30.2f, -3));
    EXPECT_FALSE(tinte(klein, 2));
    EXPECT_TRUE(tinte(klein, 3));
    z->hide();
}

TEST(AZoom, TitleBarCloseHidesAndKeepsTheEnglishCaptions) {
    Lauf l("zoomzu", "e");
    A_Zoom* z = l.z();
    ASSERT_TRUE(z);  // created at start for its English captions
    EXPECT_FALSE(z->isVisible());
    EXPECT_EQ(z->Command_Schliessen->text(), QStringLiteral("Close"));
    EXPECT_EQ(z->monate->Monatsbutton[10]->text(), QStringLiteral("Oct."));
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Zoom"));
    z->show();
    z->close();
    EXPECT_FALSE(z->isVisible());
    EXPECT_EQ(l.z(), z);
    EXPECT_EQ(z->Command_Schliessen->text(), QStringLiteral("Close"));
}

TEST(AUebersicht, EnglishCaptions) {
    Lauf l("englisch", "e");
    A_Uebersicht* u = l.u();
    EXPECT_TRUE(l.app->englischeTexte().apply(u, l.m()).isEmpty());
    EXPECT_TRUE(l.app->englischeTexte().apply(l.z(), l.m()).isEmpty());
    EXPECT_EQ(u->Label9->caption(), QStringLiteral("heat energy demand"));
    EXPECT_EQ(u->Label01->caption(), QStringLiteral("zero energy hours"));
    EXPECT_EQ(u->monate->Monatsbutton[3]->text(), QStringLiteral("Mar."));
    EXPECT_EQ(u->monate->Monatsbutton[12]->text(), QStringLiteral("Dec."));
    EXPECT_EQ(u->monate->AktiverMonat1->caption(), QStringLiteral("Jul."));
    u->monate->Monatsbutton[10]->click();
    EXPECT_EQ(u->monate->AktiverMonat1->caption(), QStringLiteral("Oct."));
    Lauf d("deutsch", "d");
    EXPECT_EQ(d.u()->Label9->caption(), QStringLiteral(" Heizwärmebedarf"));
    EXPECT_EQ(d.u()->monate->Monatsbutton[3]->text(), QStringLiteral("Mär."));
}

TEST(AUebersicht, ScreenshotsInBothLanguages) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("foto") + sp, sp);
        A_Uebersicht* u = l.u();
        ASSERT_TRUE(u);
        const QString s = QString::fromLatin1(sp);
        EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("a_uebersicht_%1.png").arg(s)));
        EXPECT_TRUE(l.app->haupt()->grab().save(fotoOrdner() + QStringLiteral("haupt_uebersicht_%1.png").arg(s)));
        l.beiModal = [&](QDialog& d) {
            d.show();
            d.resize(700, 480);
            EXPECT_TRUE(d.grab().save(fotoOrdner() + QStringLiteral("a_zoom_%1.png").arg(s)));
            static_cast<A_Zoom&>(d).Command_Schliessen->click();
        };
        u->monate->Monatsbutton[1]->click();
        klick(u->Temperaturen, QPoint(200, 100));
    }
}

// Demand charts whose largest value outgrows their table's top row: the step goes on 1-2-5,
// so that no bar rises above the axis top (row 17) into the unit text or off the picture.
// The 50 m high house with an air change of 9.99 per hour in Amsterdam, then a billion kWh
// per m² in January and a year of it.
TEST(AUebersicht, DemandBarsStayInsideTheirPicturesAtTheExtremes) {
    auto keinBalkenOben = [](PictureBox* p, const char* fall) {
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < p->width(); ++x) {
                const int64_t c = p->point(x, y);
                EXPECT_TRUE(c != kRot && c != kBlauW) << fall << " " << p->objectName().toStdString() << " " << x << " " << y;
            }
    };
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("extrem_hoch_") + sp, sp);
        test::hohesUndichtesHaus(*l.app, l.dir);
        ASSERT_EQ(l.m().Klimadatei, "amsterdam.met");
        A_Uebersicht* u = l.u();
        ASSERT_TRUE(u);
        MonatsbilanzZeichnen(u, l.m());
        keinBalkenOben(u->Monatsbilanz, "house");
        keinBalkenOben(u->JahrBilanz, "house");
        // The year's heating demand per m² stands below the axis top, and above its middle.
        const Jahrbilanz j = jahrbilanz(l.m());
        EXPECT_LT(j.heiz, 5 * j.schritt);
        EXPECT_GT(j.heiz, 2.5 * j.schritt);
        EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("a_uebersicht_extrem_hoch_%1.png").arg(QLatin1String(sp))));
    }
    Lauf l("extrem_riesig", "e");
    bekannteErgebnisse(l.m());
    l.m().Monate(1).Qh = 1e11f;  // 1e9 kWh/m² on 100 m²: step 5e8, top 116 - 2 x 19.8 = 76.4 -> 76
    l.m().Monate(7).Qk = 1e10f;
    l.m().qh_s = 1e9f;           // and the same step for the year
    A_Uebersicht* u = l.u();
    MonatsbilanzZeichnen(u, l.m());
    keinBalkenOben(u->Monatsbilanz, "1e9");
    keinBalkenOben(u->JahrBilanz, "1e9");
    EXPECT_EQ(u->Monatsbilanz->point(39, 76), kRot);
    EXPECT_NE(u->Monatsbilanz->point(39, 75), kRot);
    EXPECT_EQ(u->JahrBilanz->point(45, 76), kRot);
    EXPECT_NE(u->JahrBilanz->point(45, 75), kRot);
    EXPECT_TRUE(u->grab().save(fotoOrdner() + QStringLiteral("a_uebersicht_extrem_riesig_e.png")));
}
