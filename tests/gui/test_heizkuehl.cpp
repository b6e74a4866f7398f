// The heating and cooling windows in a headless run of the program: shown from the output
// bar, their labels and charts on the pixels the drawing rules give for known results, the
// paint handlers, the busy flag, houses without windows or without overheating, English
// captions and screenshots.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "core/heizen.h"
#include "core/kuehlen.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/a_heizen.h"
#include "results/a_kuehlen.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

constexpr int64_t kWeissW = 0xFFFFFF, kSchwarzW = 0;

// A year with seasons, a daily swing and sun by day; summer afternoons run above 30 °C, so
// a house overheats in summer and needs heating in winter.
test::Hour jahreslauf(int r) {
    const int stunde = r == 1 ? 8760 : r - 1;
    const int tag = (stunde - 1) / 24, h = (stunde - 1) % 24 + 1;
    const double saison = -std::cos(2 * M_PI * (tag - 15) / 365.0);
    const double ta = 11 + 12 * saison + 5 * std::sin(2 * M_PI * (h - 9) / 24.0);
    const double sonne = h >= 6 && h <= 19 ? std::max(0.0, std::sin(M_PI * (h - 6) / 13.0)) * (420 + 330 * saison) : 0;
    return {ta, std::round(sonne), std::round(sonne * 0.4)};
}

struct Lauf {
    std::string dir;
    FakeDialogs dialogs;
    std::unique_ptr<App> app;
    explicit Lauf(const std::string& name, const char* sprache = "d",
                  const std::function<test::Hour(int)>& klima = jahreslauf)
        : dir(test::programmOrdner(name, klima)) {
        app = std::make_unique<App>(test::testOptionen(dir, QString::fromLatin1(sprache), dialogs));
        app->starten();
    }
    Model& m() { return app->model(); }
    QPushButton* knopf(const char* name) { return app->haupt()->aMenue()->knopf(QString::fromLatin1(name)); }
    A_Heizen* heizen() {
        knopf("Heizen")->click();
        return app->fenster_als<A_Heizen>(QStringLiteral("A_Heizen"));
    }
    A_Kuehlen* kuehlen() {
        knopf("Kuehlen")->click();
        return app->fenster_als<A_Kuehlen>(QStringLiteral("A_Kuehlen"));
    }
};

QString fotoOrdner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

// The pixels of a column from y1 to y2 (both included) all have colour c.
::testing::AssertionResult saeule(const PictureBox* p, int x, int y1, int y2, int64_t c) {
    for (int y = y1; y <= y2; ++y)
        if (p->point(x, y) != c)
            return ::testing::AssertionFailure()
                   << "(" << x << ", " << y << ") is " << std::hex << p->point(x, y) << ", not " << c;
    return ::testing::AssertionSuccess();
}

QString text(const Label* l) { return l->text(); }

// Results of a recalculation replaced by round numbers, so that the bars land on pixels
// worked out by hand.
void heizwerte(Model& m) {
    m.A_N = 100;
    for (int k = 1; k <= 12; ++k) m.Monate(k) = Monatswerte{m.Monate(k).Name, m.Monate(k).Kurzname, kTage[k]};
    Monatswerte& jan = m.Monate(1);
    jan.Qtr = 12000, jan.Qinf = 3000, jan.Qh = 9000, jan.Qi = 4000, jan.Qsol = 2000;
    Monatswerte& jul = m.Monate(7);
    jul.Qsol_ges = 4000, jul.Qsol = 1000, jul.Qi_ges = 2000, jul.Qi = 2000;
    m.qtrs = 150, m.qinfs = 30, m.qh_s = 100, m.qis = 50, m.qsols = 30;
    m.Qh_Jahr = 1234.56f, m.Qtr_Jahr = 15000, m.Qinf_Jahr = 3000, m.Qsol_Jahr = 3000, m.Qi_Jahr = 5000;
    m.Qf_gew_n = m.Qf_gew_o = m.Qf_gew_w = 0, m.Qf_gew_s = 2000;
    m.Qf_verl_s = m.Qf_verl_o = m.Qf_verl_w = 0, m.Qf_verl_n = 500;
}

}  // namespace

TEST(AHeizen, ShownFromTheOutputBarWithItsResults) {
    Lauf l("heizen_zeigen");
    QPushButton* knopf = l.knopf("Heizen");
    ASSERT_TRUE(knopf->isEnabled());
    // Showing the window activates it, and the activation recalculates: a result changed
    // behind the program's back is computed anew.
    l.m().Qh_Jahr = 999999;
    A_Heizen* h = l.heizen();
    EXPECT_NE(l.m().Qh_Jahr, 999999);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->Visible());
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_TRUE(l.knopf("Uebersicht")->isEnabled());
    // The labels show the last recalculation, through the core's texts.
    const Jahresbilanztexte t = jahresbilanzTexte(l.m());
    EXPECT_EQ(text(h->qh_anz), QString::fromStdString(t.qh_anz));
    EXPECT_EQ(text(h->qtrs_anz), QString::fromStdString(t.qtrs_anz));
    EXPECT_TRUE(text(h->qh_anz).endsWith(QLatin1Char(' ')));
    EXPECT_GT(l.m().qh_s, 0);
    // Every chart is drawn: the value axis of each at x = 30.
    for (PictureBox* p : {h->Heizbilanz, h->JahrBilanz, h->NutzungsgradMonat, h->NutzungsgradJahr})
        EXPECT_TRUE(saeule(p, 30, 18, 117, kSchwarzW)) << p->objectName().toStdString();
    // The cooling window takes its place.
    A_Kuehlen* k = l.kuehlen();
    EXPECT_FALSE(h->Visible());
    EXPECT_TRUE(k->Visible());
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_FALSE(l.knopf("Kuehlen")->isEnabled());
    for (PictureBox* p : {k->StundenProTagMonat, k->KuehlbedarfJahr, k->KuehlGradStundenJahr})
        EXPECT_TRUE(saeule(p, 30, 21, 110, kSchwarzW)) << p->objectName().toStdString();
}

TEST(AHeizen, ChartsOnThePixelsOfTheRules) {
    Lauf l("heizen_pixel");
    A_Heizen* h = l.heizen();
    Model& m = l.m();
    heizwerte(m);
    Ergebnisse_anzeigen(h, m);
    EXPECT_EQ(text(h->qh_anz), QStringLiteral("1235 "));
    EXPECT_EQ(text(h->qh_s_anz), QStringLiteral("100.0 "));

    // January, step 50: transmission up to 68.48, ventilation on top to 56.6 (its box covers
    // row 68); heating demand to 80.36, internal gains to 64.52, solar gains to 56.6.
    HeizbilanzZeichnen(h, m);
    const PictureBox* p = h->Heizbilanz;
    EXPECT_TRUE(saeule(p, 39, 69, 116, kFarbeTransmission));
    EXPECT_TRUE(saeule(p, 39, 57, 68, kFarbeLueftung));
    EXPECT_EQ(p->point(39, 56), kWeissW);
    EXPECT_TRUE(saeule(p, 49, 81, 116, kFarbeHeizwaerme));
    EXPECT_TRUE(saeule(p, 49, 66, 80, kFarbeIntern));
    EXPECT_TRUE(saeule(p, 49, 57, 65, kFarbeSolar));
    EXPECT_EQ(p->point(44, 100), kWeissW);  // the gap between the two bars
    // February has neither losses nor gains: a line of solar yellow on the base line.
    EXPECT_TRUE(saeule(p, 69, 116, 116, kFarbeSolar));
    EXPECT_EQ(p->point(69, 115), kWeissW);

    // The year: 180 kWh/(m² a) of losses, step 50, both bars end at 44.72 -> 45.
    JahrBilanzZeichnen(h, m);
    const PictureBox* j = h->JahrBilanz;
    EXPECT_TRUE(saeule(j, 45, 58, 116, kFarbeTransmission));
    EXPECT_TRUE(saeule(j, 45, 45, 57, kFarbeLueftung));
    EXPECT_EQ(j->point(45, 44), kWeissW);
    EXPECT_TRUE(saeule(j, 70, 45, 57, kFarbeSolar));
    EXPECT_TRUE(saeule(j, 70, 77, 116, kFarbeHeizwaerme));
    EXPECT_EQ(j->point(70, 44), kWeissW);

    // Window bars on one scale: south gains 2000 fill the box, north losses 500 reach 37.5,
    // which goes to the even row 38; the others are a black line on the bottom row.
    FensterbilanzZeichnen(h, m);
    const PictureBox* gs = h->fensterBalken[2];
    EXPECT_TRUE(saeule(gs, 4, 1, 48, kFarbeSolar));
    EXPECT_TRUE(saeule(gs, 1, 0, 49, kSchwarzW));  // the outline
    EXPECT_EQ(gs->point(4, 0), kSchwarzW);
    const PictureBox* vn = h->fensterBalken[1];
    EXPECT_TRUE(saeule(vn, 4, 0, 37, kWeissW));
    EXPECT_EQ(vn->point(4, 38), kSchwarzW);
    EXPECT_TRUE(saeule(vn, 4, 39, 48, kFarbeTransmission));
    EXPECT_EQ(vn->point(4, 49), kSchwarzW);
    for (int i : {0, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(h->fensterBalken[i]->point(4, 49), kSchwarzW) << i;
        EXPECT_EQ(h->fensterBalken[i]->point(4, 48), kWeissW) << i;
    }

    // July's gains: solar 40 of which 10 usable (96.2, 36.8), internal 20 all usable (76.4).
    h->NutzungsgradZeichnen();
    const PictureBox* n = h->NutzungsgradMonat;
    EXPECT_TRUE(saeule(n, 183, 97, 116, kFarbeSolar));
    EXPECT_TRUE(saeule(n, 183, 37, 96, kFarbeSolarUngenutzt));
    EXPECT_EQ(n->point(183, 36), kWeissW);
    EXPECT_TRUE(saeule(n, 193, 77, 116, kFarbeIntern));
    EXPECT_EQ(n->point(193, 76), kFarbeInternUngenutzt);  // the brown box of no height
    EXPECT_EQ(n->point(193, 75), kWeissW);
}

TEST(AHeizen, PaintHandlersRedrawFromTheModelWithoutARecalculation) {
    Lauf l("heizen_paint");
    A_Heizen* h = l.heizen();
    heizwerte(l.m());
    // Only the repainted charts change: the labels keep the last recalculation.
    const QString vorher = text(h->qh_anz);
    h->JahrBilanz->cls();
    h->JahrBilanz_Paint();
    EXPECT_TRUE(saeule(h->JahrBilanz, 45, 45, 57, kFarbeLueftung));
    EXPECT_EQ(text(h->qh_anz), vorher);
    // The first window box repaints all eight.
    for (PictureBox* p : h->fensterBalken) p->cls();
    h->Gewinne_N_Paint();
    EXPECT_TRUE(saeule(h->fensterBalken[2], 4, 1, 48, kFarbeSolar));
    for (PictureBox* p : h->fensterBalken) EXPECT_EQ(p->point(4, 49), kSchwarzW);
    h->Heizbilanz->cls();
    h->Heizbilanz_Paint();
    EXPECT_TRUE(saeule(h->Heizbilanz, 39, 57, 68, kFarbeLueftung));
    // Either utilisation picture repaints both.
    h->NutzungsgradMonat->cls();
    h->NutzungsgradJahr->cls();
    h->NutzungsgradJahr_Paint();
    EXPECT_TRUE(saeule(h->NutzungsgradMonat, 183, 37, 96, kFarbeSolarUngenutzt));
    EXPECT_TRUE(saeule(h->NutzungsgradJahr, 30, 18, 117, kSchwarzW));
}

TEST(AHeizen, BusyActivationLeavesLabelsAndCharts) {
    Lauf l("heizen_laden");
    A_Heizen* h = l.heizen();
    const QString vorher = text(h->qh_anz);
    const QImage bild = h->Heizbilanz->image();
    l.m().Ti = 30;  // would change every figure
    {
        Laden laden(l.m());
        h->Form_Activate();
    }
    EXPECT_EQ(text(h->qh_anz), vorher);
    EXPECT_EQ(h->Heizbilanz->image(), bild);
    h->Form_Activate();
    EXPECT_NE(text(h->qh_anz), vorher);
}

TEST(AHeizen, AHouseWithoutWindowsAndWithWallsAgainstHeatedSpace) {
    Lauf l("heizen_ohne_fenster");
    A_Heizen* h = l.heizen();
    Model& m = l.m();
    m.fn = m.fs = m.fo = m.fw = 0;
    m.aw_n = m.aw_o = 0;
    l.app->Berechnen();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(h->fensterBalken[i]->point(4, 49), kSchwarzW) << i;
        EXPECT_EQ(h->fensterBalken[i]->point(4, 48), kWeissW) << i;
    }
    // No solar gains: the yellow segments have no height; the internal gains still stand.
    const Nutzungswerte j = nutzungJahr(m);
    EXPECT_EQ(j.Qsol_ges, 0);
    EXPECT_GT(j.Qi_ges, 0);
    EXPECT_EQ(h->NutzungsgradJahr->point(45, 115), kWeissW);
    EXPECT_TRUE(saeule(h->NutzungsgradJahr, 70, 100, 116, kFarbeIntern) ||
                saeule(h->NutzungsgradJahr, 70, 110, 116, kFarbeIntern));
    EXPECT_TRUE(h->grab().save(fotoOrdner() + QStringLiteral("a_heizen_ohne_fenster.png")));
}

TEST(AKuehlen, ChartsOnThePixelsOfTheRules) {
    Lauf l("kuehlen_pixel");
    A_Kuehlen* k = l.kuehlen();
    Model& m = l.m();
    m.A_N = 100;
    for (int i = 1; i <= 12; ++i) {
        Monatswerte& w = m.Monate(i);
        w.Std_ueber = 0, w.Qk = 0, w.Kh = 0;
    }
    m.Monate(7).Std_ueber = 186;  // 6 hours a day: step 2, the bar ends at 42.25
    m.Monate(7).Kh = 1250;
    m.Monate(8).Kh = 1250;  // 2500 K h in the year: step 1000, the bar ends at 64.5 -> 64
    m.Monate(6).Qk = 3000;  // 30 kWh/(m² a): step 10, the bar ends at 55.6
    k->ergebnisse_zeichnen();
    EXPECT_TRUE(saeule(k->StundenProTagMonat, 188, 42, 109, kFarbeUeberwaermung));
    EXPECT_EQ(k->StundenProTagMonat->point(188, 41), kWeissW);
    EXPECT_EQ(k->StundenProTagMonat->point(179, 42), kFarbeUeberwaermung);
    EXPECT_EQ(k->StundenProTagMonat->point(197, 42), kFarbeUeberwaermung);
    EXPECT_EQ(k->StundenProTagMonat->point(198, 42), kWeissW);
    EXPECT_EQ(k->StundenProTagMonat->point(164, 100), kWeissW);  // June has no bar
    EXPECT_TRUE(saeule(k->KuehlGradStundenJahr, 57, 64, 109, kFarbeKuehlgrad));
    EXPECT_EQ(k->KuehlGradStundenJahr->point(57, 63), kWeissW);
    EXPECT_EQ(k->KuehlGradStundenJahr->point(44, 100), kWeissW);
    EXPECT_EQ(k->KuehlGradStundenJahr->point(45, 100), kFarbeKuehlgrad);
    EXPECT_EQ(k->KuehlGradStundenJahr->point(70, 100), kFarbeKuehlgrad);
    EXPECT_EQ(k->KuehlGradStundenJahr->point(71, 100), kWeissW);
    EXPECT_TRUE(saeule(k->KuehlbedarfJahr, 57, 56, 109, kFarbeKuehlbedarf));
    EXPECT_EQ(k->KuehlbedarfJahr->point(57, 55), kWeissW);
    // Monthly degree hours of 1250: step 500, the bars end at 109 - 2.5 x 17.8 = 64.5 -> 64.
    EXPECT_TRUE(saeule(k->KuehlGradStundenMonat, 188, 64, 109, kFarbeKuehlgrad));
    EXPECT_TRUE(saeule(k->KuehlGradStundenMonat, 212, 64, 109, kFarbeKuehlgrad));
    EXPECT_EQ(k->KuehlGradStundenMonat->point(212, 63), kWeissW);

    // Uncovering only the annual degree-hours chart redraws the pair; only the monthly
    // demand chart, the demand pair.
    k->KuehlGradStundenMonat->cls();
    k->KuehlGradStundenJahr->cls();
    k->KuehlGradStundenJahr_Paint();
    EXPECT_TRUE(saeule(k->KuehlGradStundenMonat, 212, 64, 109, kFarbeKuehlgrad));
    EXPECT_TRUE(saeule(k->KuehlGradStundenJahr, 57, 64, 109, kFarbeKuehlgrad));
    k->KuehlbedarfMonat->cls();
    k->KuehlbedarfJahr->cls();
    k->KuehlbedarfMonat_Paint();
    EXPECT_TRUE(saeule(k->KuehlbedarfJahr, 57, 56, 109, kFarbeKuehlbedarf));
    EXPECT_TRUE(saeule(k->KuehlbedarfMonat, 30, 21, 110, kSchwarzW));
}

TEST(AKuehlen, AHouseThatNeverOverheatsDrawsNoBar) {
    // A constant 5 °C without sun: the free-running house stays below any overheating limit.
    Lauf l("kuehlen_nie", "d", [](int) { return test::Hour{5, 0, 0}; });
    A_Kuehlen* k = l.kuehlen();
    l.m().T_ueber = 40;
    l.app->Berechnen();
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(l.m().Monate(i).Std_ueber, 0);
    for (PictureBox* p : {k->StundenProTagMonat, k->KuehlbedarfMonat, k->KuehlGradStundenMonat})
        for (int mon = 1; mon <= 12; ++mon) EXPECT_EQ(p->point(monatLinks(mon) + 9, 108), kWeissW) << mon;
    for (PictureBox* p : {k->StundenProTagJahr, k->KuehlbedarfJahr, k->KuehlGradStundenJahr})
        EXPECT_EQ(p->point(57, 108), kWeissW);
    EXPECT_TRUE(k->grab().save(fotoOrdner() + QStringLiteral("a_kuehlen_nie.png")));
}

TEST(AKuehlen, BusyActivationLeavesTheCharts) {
    Lauf l("kuehlen_laden");
    A_Kuehlen* k = l.kuehlen();
    const QImage bild = k->KuehlGradStundenMonat->image();
    l.m().T_ueber = 18;
    {
        Laden laden(l.m());
        k->Form_Activate();
    }
    EXPECT_EQ(k->KuehlGradStundenMonat->image(), bild);
    k->Form_Activate();
    EXPECT_NE(k->KuehlGradStundenMonat->image(), bild);
}

TEST(HeizenKuehlen, EnglishCaptionsAndAnnualCaptionsEndAt83) {
    Lauf l("heizkuehl_englisch", "e");
    A_Heizen* h = l.heizen();
    const auto caption = [](QWidget* w, const char* name) {
        return w->findChild<Label*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(caption(h, "Label39"), QStringLiteral(" N      S     E     W"));
    EXPECT_EQ(caption(h, "Label26"), QStringLiteral("  absolute  in kWh/a"));
    EXPECT_EQ(caption(h, "Label9"), QStringLiteral("heat energy"));
    EXPECT_EQ(caption(h, "Label10"), QStringLiteral("non usable internal gains"));
    A_Kuehlen* k = l.kuehlen();
    EXPECT_EQ(caption(k, "Label1"), QStringLiteral("monthly average of overheated hours per day"));
    // Every caption of both blocks is set.
    for (const Beschriftung& b : A_Heizen::englisch(l.m())) EXPECT_EQ(caption(h, qPrintable(b.control)), b.wert);
    for (const Beschriftung& b : A_Kuehlen::englisch(l.m())) EXPECT_EQ(caption(k, qPrintable(b.control)), b.wert);
    EXPECT_EQ(A_Heizen::englisch(l.m()).size(), 20u);
    EXPECT_EQ(caption(k, "Label2"), QStringLiteral("cooling degree hours"));
    EXPECT_EQ(caption(k, "Label10"), QStringLiteral("cooling demand"));
    // The annual captions ("yearly mean", "yearly balance", "yearly sum") end at x = 83: they
    // mark the white ground left of it and leave it clear from the next column on (the text's
    // left edge is a whole pixel, so its right edge may reach half a pixel past 83).
    for (PictureBox* p : {k->StundenProTagJahr, k->KuehlbedarfJahr, k->KuehlGradStundenJahr, h->JahrBilanz}) {
        const int oben = p == h->JahrBilanz ? 124 : 115;
        bool links = false, rechts = false;
        for (int y = oben; y < oben + 13; ++y) {
            for (int x = 60; x <= 83; ++x) links |= p->point(x, y) != kWeissW;
            for (int x = 84; x < p->scaleWidth(); ++x) rechts |= p->point(x, y) != kWeissW;
        }
        EXPECT_TRUE(links) << p->objectName().toStdString();
        EXPECT_FALSE(rechts) << p->objectName().toStdString();
    }
}

TEST(HeizenKuehlen, F1OpensTheHelp) {
    for (bool heizen : {true, false}) {
        Lauf l(heizen ? "heizen_f1" : "kuehlen_f1");
        QWidget* w = heizen ? static_cast<QWidget*>(l.heizen()) : l.kuehlen();
        w->setFocus();
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(w, &f2);
        EXPECT_EQ(l.app->hilfe(), nullptr);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &f1);
        EXPECT_NE(l.app->hilfe(), nullptr);
    }
}

TEST(HeizenKuehlen, Screenshots) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("heizkuehl_foto_") + sp, sp);
        const QString s = QString::fromLatin1(sp);
        EXPECT_TRUE(l.heizen()->grab().save(fotoOrdner() + QStringLiteral("a_heizen_%1.png").arg(s)));
        EXPECT_TRUE(l.kuehlen()->grab().save(fotoOrdner() + QStringLiteral("a_kuehlen_%1.png").arg(s)));
        EXPECT_TRUE(l.app->haupt()->grab().save(fotoOrdner() + QStringLiteral("haupt_kuehlen_%1.png").arg(s)));
    }
}

namespace {

// One control of a window design: its rectangle in twips, its ground (kDurchsichtig for none),
// the colour of its text and its font.
constexpr int64_t kDurchsichtig = -1;
struct Entwurf {
    const char* name;
    int links, oben, breite, hoehe;
    int64_t grund, schrift;
    const char* familie;
    double punkte;
    bool fett;
};

::testing::AssertionResult wieEntworfen(QWidget* fenster, const Entwurf& e) {
    auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(e.name));
    if (!w) return ::testing::AssertionFailure() << e.name << " is missing";
    const QRect soll(tw(e.links), tw(e.oben), tw(e.links + e.breite) - tw(e.links), tw(e.oben + e.hoehe) - tw(e.oben));
    if (w->geometry() != soll)
        return ::testing::AssertionFailure() << e.name << " lies at " << w->geometry().x() << "," << w->geometry().y()
                                             << " " << w->width() << "x" << w->height();
    if (auto* p = qobject_cast<PictureBox*>(w)) {
        if (p->backColor() != e.grund) return ::testing::AssertionFailure() << e.name << " has another ground";
        if (p->foreColor != e.schrift) return ::testing::AssertionFailure() << e.name << " draws in another colour";
        return ::testing::AssertionSuccess();
    }
    const QFont f = w->font(), soll_f = vbFont(QString::fromLatin1(e.familie), e.punkte, e.fett);
    if (f.family() != soll_f.family() || f.pixelSize() != soll_f.pixelSize() || f.bold() != e.fett)
        return ::testing::AssertionFailure() << e.name << " is set in " << f.family().toStdString() << " "
                                             << f.pixelSize() << " px" << (f.bold() ? " bold" : "");
    const bool gefuellt = w->autoFillBackground();
    if (gefuellt != (e.grund != kDurchsichtig) ||
        (gefuellt && w->palette().color(QPalette::Window) != vbColor(static_cast<uint32_t>(e.grund))))
        return ::testing::AssertionFailure() << e.name << " has another ground";
    if (w->palette().color(QPalette::WindowText) != vbColor(static_cast<uint32_t>(e.schrift)))
        return ::testing::AssertionFailure() << e.name << " writes in another colour";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(HeizenKuehlen, ControlsWhereTheDesignsPutThem) {
    Lauf l("heizkuehl_entwurf");
    constexpr int64_t hg = 0x80000005, tx = 0x80000008, weiss = 0xFFFFFF, gelb = 0x80FFFF;
    const char *ms = "MS Sans Serif", *ar = "Arial";
    const Entwurf heizen[] = {
        {"Label1", 120, 120, 1500, 255, kDurchsichtig, 0, ms, 8.25, true},
        {"Label26", 2572, 120, 735, 405, kDurchsichtig, tx, ms, 8.25, false},
        {"Label15", 3420, 120, 975, 405, kDurchsichtig, tx, ms, 8.25, false},
        {"Label6", 180, 600, 2175, 255, 0x880000, weiss, ms, 8.25, false},
        {"Label5", 180, 840, 2175, 255, 0xFF6666, tx, ms, 8.25, false},
        {"Label3", 180, 1080, 2175, 255, 0xFFFF, 0, ms, 8.25, false},
        {"Label4", 180, 1320, 2175, 255, 0x80FF, 0, ms, 8.25, false},
        {"Label2", 180, 1560, 2175, 255, 0xFF, weiss, ms, 8.25, false},
        // Both value columns are wider than designed, for the widest numbers the bars allow
        // (nine digits absolute, six before the decimal sign specific); the specific column
        // stands further right, and the headings stay centred over their columns.
        {"qtr_anz", 2460, 600, 960, 255, gelb, tx, ms, 8.25, true},
        {"qinf_anz", 2460, 840, 960, 255, gelb, tx, ms, 8.25, true},
        {"qsol_anz", 2460, 1080, 960, 255, gelb, tx, ms, 8.25, true},
        {"qi_anz", 2460, 1320, 960, 255, gelb, tx, ms, 8.25, true},
        {"qh_anz", 2460, 1560, 960, 255, gelb, tx, ms, 8.25, true},
        {"qtrs_anz", 3495, 600, 825, 255, gelb, tx, ms, 8.25, true},
        {"qinfs_anz", 3495, 840, 825, 255, gelb, tx, ms, 8.25, true},
        {"qsols_anz", 3495, 1080, 825, 255, gelb, tx, ms, 8.25, true},
        {"qis_anz", 3495, 1320, 825, 255, gelb, tx, ms, 8.25, true},
        {"qh_s_anz", 3495, 1560, 825, 255, gelb, tx, ms, 8.25, true},
        {"Label40", 4680, 30, 1815, 420, 0xFFFF, tx, ms, 8.25, false},
        // Designed 420 high; a pixel more holds the tails of its second line in the font in use.
        {"Label41", 4680, 435, 1815, 435, 0x880000, weiss, ms, 8.25, false},
        {"Gewinne_N", 4905, 870, 135, 750, hg, tx},
        {"Verluste_N", 5040, 870, 135, 750, hg, tx},
        {"Gewinne_S", 5265, 870, 135, 750, hg, tx},
        {"Verluste_S", 5400, 870, 135, 750, hg, tx},
        {"Gewinne_O", 5625, 870, 135, 750, hg, tx},
        {"Verluste_O", 5760, 870, 135, 750, hg, tx},
        {"Gewinne_W", 5985, 870, 135, 750, hg, tx},
        {"Verluste_W", 6120, 870, 135, 750, hg, tx},
        {"Label8", 120, 2040, 1290, 255, 0x880000, weiss, ar, 7.5, false},
        {"Label7", 1395, 2040, 1290, 255, 0xFF6666, tx, ar, 7.5, false},
        {"Label21", 2670, 2040, 1290, 255, 0xFFFF, tx, ar, 7.5, false},
        {"Label25", 3945, 2040, 1290, 255, 0x80FF, 0, ar, 7.5, false},
        {"Label9", 5220, 2040, 1290, 255, 0xFF, weiss, ar, 7.5, false},
        {"Heizbilanz", 120, 2310, 4980, 2130, hg, tx},
        {"JahrBilanz", 5160, 2310, 1350, 2130, weiss, tx},
        {"Label13", 120, 4680, 3210, 255, 0xFFFF, tx, ar, 7.5, false},
        {"Label12", 3315, 4680, 3195, 255, 0x80FF, 0, ar, 7.5, false},
        {"Label11", 120, 4920, 3210, 255, 0xC0C0, tx, ar, 7.5, false},
        {"Label10", 3315, 4920, 3195, 255, 0x63C8, 0, ar, 7.5, false},
        {"NutzungsgradMonat", 120, 5190, 4980, 2130, hg, tx},
        {"NutzungsgradJahr", 5160, 5190, 1350, 2130, weiss, tx},
    };
    A_Heizen* h = l.heizen();
    EXPECT_EQ(h->size(), QSize(tw(6600), tw(7530)));
    for (const Entwurf& e : heizen) EXPECT_TRUE(wieEntworfen(h, e));
    EXPECT_TRUE(h->findChild<Label*>(QStringLiteral("Label1"))->font().underline());
    // Label39 is sized to its text and placed by its top left corner.
    auto* l39 = h->findChild<Label*>(QStringLiteral("Label39"));
    EXPECT_EQ(l39->pos(), QPoint(tw(4920), tw(1650)));
    EXPECT_FALSE(l39->autoFillBackground());

    const Entwurf kuehlen[] = {
        {"Label1", 120, 120, 6390, 255, 0x80, weiss, ar, 7.5, false},
        {"StundenProTagMonat", 120, 390, 4980, 2010, hg, tx},
        {"StundenProTagJahr", 5160, 390, 1350, 2010, weiss, tx},
        {"Label10", 120, 2640, 6390, 255, 0xFF0000, weiss, ms, 8.25, false},
        {"KuehlbedarfMonat", 120, 2910, 4980, 2010, hg, tx},
        {"KuehlbedarfJahr", 5160, 2910, 1350, 2010, weiss, tx},
        {"Label2", 120, 5160, 6390, 255, 0x4040, weiss, ar, 7.5, false},
        {"KuehlGradStundenMonat", 120, 5430, 4980, 2010, hg, tx},
        {"KuehlGradStundenJahr", 5160, 5430, 1350, 2010, weiss, tx},
    };
    A_Kuehlen* k = l.kuehlen();
    EXPECT_EQ(k->size(), QSize(tw(6600), tw(7530)));
    EXPECT_EQ(k->palette().color(QPalette::Window), vbColor(0xFFFFFF));
    for (const Entwurf& e : kuehlen) EXPECT_TRUE(wieEntworfen(k, e));
}
