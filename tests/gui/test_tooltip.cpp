// The delayed chart tooltip: probe by pixel colour, arming, the tick that shows it only for a
// pointer at rest, hiding on a miss and on the box itself, and the placement.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "core/energie.h"
#include "energy/e_energie.h"
#include "results/a_heizen.h"
#include "results/a_kuehlen.h"
#include "results/a_uebersicht.h"
#include "results/tooltip.h"
#include "shell/buttonbar.h"
#include "core/numbers.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

// Sets up one tooltip on a hand-drawn chart instead of a real window. The picture holds two known
// bars, a black axis and a plain background, so each probe point has a fixed colour. The pointer
// position the tooltip reads is the `zeiger` field and not the real cursor.
struct TipLauf {
    FakeDialogs dialogs;
    std::unique_ptr<App> app;
    QWidget* fenster = nullptr;
    PictureBox* bild = nullptr;
    ChartTooltip* tip = nullptr;
    // Returned by the tooltip's `cursorPos` hook. A test changes it between arming and the tick to
    // act as a pointer that moved on without another hit.
    QPoint zeiger{700, 300};

    // `verbergenAufLabel` is handed to the tooltip. MovingOntoTheBoxHidesItUnlessTheWindowKeepsIt
    // shows that true hides the box when the pointer enters its label, and false keeps it open.
    explicit TipLauf(bool verbergenAufLabel = true) {
        AppOptionen o = test::testOptionen(test::programmOrdner("tooltip"), QStringLiteral("d"), dialogs);
        o.fensterAnmelden = false;
        app = std::make_unique<App>(o);
        Model& m = app->model();
        // Fills the model with defaults first, then sets only what the expected tooltip texts
        // depend on.
        Standardwerte(m);
        m.Sprache = "d";
        m.Text_Monat = "Monat";
        m.Text_Jahresbilanz = "Jahresbilanz";
        m.A_N = 100;
        for (int i = 1; i <= 12; ++i) {
            m.Monate(i).Name = "M" + std::to_string(i);
            // With A_N = 100, February's Qh of 20 becomes 20 / 100 = 0.2 per m². Its Qk of 2
            // becomes 0.02, which the "0.0" pattern shows as 0.0. These are the two values in the
            // first test's expected text.
            m.Monate(i).Qh = 10.0f * i;
            m.Monate(i).Qk = 1.0f * i;
        }
        fenster = new QWidget(app->haupt()->clientArea());
        fenster->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));  // as the overview's
        placeTw(fenster, 5280, 0, 6600, 7530);
        // These captions start the tooltip's lines in the first test's expected text, and Label9's
        // leading blank is kept there. They are hidden so that only the picture can receive the
        // mouse moves.
        auto* l9 = new Label(QStringLiteral(" Heizwärmebedarf"), fenster, QStringLiteral("Label9"));
        auto* l1 = new Label(QStringLiteral("Kühlbedarf"), fenster, QStringLiteral("Label1"));
        l9->hide();
        l1->hide();
        bild = new PictureBox(fenster, QStringLiteral("Monatsbilanz"));
        bild->setBorder(PictureBox::Border::None);
        // The picture is 340 by 150 pixels. The bars fill rows 50 to 149, and the axis is drawn on
        // row 149.
        bild->setGeometry(0, 0, 340, 150);
        bild->cls();
        // January takes columns 33 to 56 and February 57 to 80. This is the same 24-pixel month
        // grid that `balken` assumes (33 + 24 * (monat - 1)). So a probe at x 60 lands on February
        // and one at x 40 on January.
        bild->boxFilled(33, 50, 56, 149, 0x000000FF);   // January's bar, red
        bild->boxFilled(57, 80, 80, 149, 0x00FF0000);   // February's, blue
        // Colour 0 is black. The miss at (100, 149) in BackgroundAndBlackCloseTheBox lands on this
        // line.
        bild->line(0, 149, 339, 149, 0);                // black axis
        // 2955 is also the label width that BoxOfEachWindowAsDesigned expects for the overview's
        // own tooltip.
        tip = new ChartTooltip(*app, fenster, 2955, verbergenAufLabel);
        // Replaces the cursor query, so placement and the rest check depend only on `zeiger`.
        tip->cursorPos = [this] { return zeiger; };
        tip->verbinden(bild, TipBild::UebersichtMonatsbilanz);
    }
    // Emits the picture's signal directly with picture coordinates, skipping Qt's mouse events.
    // RealMouseMovesDriveTheProbe covers that real path.
    void bewegen(double x, double y) { emit bild->MouseMove(0, 0, x, y); }
    QString text() const { return tip->Label_Tooltip->text(); }
};

}  // namespace

TEST(ChartTooltip, RestingPointerOpensTheBoxWithTheMonthUnderIt) {
    TipLauf t;
    // A hit on February sets the text at once and starts the one-second delay. The box stays
    // hidden until the tick.
    t.bewegen(60, 120);
    EXPECT_TRUE(t.tip->Timer_Tip_ein->isActive());
    EXPECT_EQ(t.tip->Timer_Tip_ein->interval(), 1000);
    EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
    EXPECT_EQ(t.text(), QStringLiteral("Monat: M2\n Heizwärmebedarf: 0.2 kWh / (m² Monat)\nKühlbedarf: 0.0 kWh / (m² Monat)"));
    // The height is read right after the text is set. The box is already sized for the text before
    // it is shown.
    EXPECT_EQ(t.tip->Frame_ToolTip->height(), 50);
    // Calling the slot directly stands in for the timer firing. `zeiger` has not moved, so the
    // pointer counts as resting.
    t.tip->Timer_Tip_ein_Timer();
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    EXPECT_FALSE(t.tip->Frame_ToolTip->isHidden());
    // Another bar while shown: new text at once, same place, no new timer.
    const QPoint vorher = t.tip->Frame_ToolTip->pos();
    // A hit while the box is shown only swaps the text. Position and timer are left as they are.
    t.bewegen(40, 120);
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("Monat: M1\n")));
    EXPECT_EQ(t.tip->Frame_ToolTip->pos(), vorher);
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
}

TEST(ChartTooltip, MovingPointerOpensNoBox) {
    TipLauf t;
    t.bewegen(60, 120);
    t.zeiger += QPoint(3, 0);  // moved on without another hit
    // The tick sees a cursor position that differs from the one at arming. It leaves the box
    // hidden and does not restart the delay.
    t.tip->Timer_Tip_ein_Timer();
    EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    // Any new hit arms again, even one pixel further on.
    t.bewegen(61, 120);  // the next hit arms again
    EXPECT_TRUE(t.tip->Timer_Tip_ein->isActive());
}

TEST(ChartTooltip, BackgroundAndBlackCloseTheBox) {
    TipLauf t;
    // (100, 20) lies above the bars on the background. (100, 149) lies on the black axis. Both
    // colours count as misses.
    for (QPointF miss : {QPointF(100, 20), QPointF(100, 149)}) {  // background, black axis
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        ASSERT_FALSE(t.tip->Frame_ToolTip->isHidden());
        t.bewegen(miss.x(), miss.y());
        EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
        t.bewegen(60, 120);
        // The second pair checks a miss while only the delay is pending, not a shown box. The
        // timer must stop.
        t.bewegen(miss.x(), miss.y());  // a pending delay is cancelled
        EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    }
}

TEST(ChartTooltip, MovingOntoTheBoxHidesItUnlessTheWindowKeepsIt) {
    for (bool verbergen : {true, false}) {
        TipLauf t(verbergen);
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        // A synthetic move sent straight to the label, which fills the box, as if the pointer had
        // entered the box.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t.tip->Label_Tooltip, &e);
        EXPECT_EQ(t.tip->Frame_ToolTip->isHidden(), verbergen);
    }
}

TEST(ChartTooltip, PlacedLeftOfThePointerClampedAndFlippedAtTheLowerEdge) {
    TipLauf t;
    const QRect haupt = t.app->haupt()->frameGeometry();
    // Screen offset of the test window, built from the main window's frame origin plus the
    // window's own position. Adding it to window coordinates gives the screen points that
    // `cursorPos` returns.
    const int dx = haupt.x() + t.fenster->x(), dy = haupt.y() + t.fenster->y();
    struct Fall {
        QPoint zeiger;
        QPoint erwartet;
    };
    const int h = t.fenster->height();
    t.bewegen(60, 120);
    // Read after a hit, because setting the text can widen the box (see
    // TheBoxGrowsWhereTheFontNeedsMoreRoomThanDesigned).
    const int b = t.tip->Frame_ToolTip->width();  // 204, or wider where the font needs it
    // Case one: pointer at window (400, 100) puts the box at x 400 - b - 5 and y 100 - 20 = 80.
    // Case two: at x 50, 50 - b - 5 is negative and is clamped to 0. Case three: 10 pixels above
    // the lower edge, the box moves up to h - 10 - 100.
    for (Fall f : {Fall{{dx + 400, dy + 100}, {400 - b - 5, 80}}, Fall{{dx + 50, dy + 100}, {0, 80}},
                   Fall{{dx + 400, dy + h - 10}, {400 - b - 5, h - 10 - 50 - 50}}}) {
        t.zeiger = f.zeiger;
        // Hiding first makes the next hit arm the timer again. A hit on a shown box only replaces
        // the text and would keep the old place.
        t.tip->Frame_ToolTip->hide();
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        EXPECT_EQ(t.tip->Frame_ToolTip->pos(), f.erwartet);
    }
}

// --- The boxes of the real windows ---

namespace {

// Starts the real program on a generated weather year, so the overview and the other windows draw
// real charts for the tooltips to probe.
struct FensterLauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;
    explicit FensterLauf(const char* sprache) {
        app = std::make_unique<App>(test::testOptionen(
            test::programmOrdner(std::string("tipfenster_") + sprache,
                                 [](int r) {
                                     // Row 1 is counted as hour 8760, so it falls on day 365.
                                     // Every other row r is on day (r - 1) / 24. For example, r =
                                     // 2881 gives day 120. Days 120 to 300 get 24.0 as their first
                                     // value and all others 0.0.
                                     const int tag = (r == 1 ? 8760 : r - 1) / 24;
                                     return test::Hour{tag < 120 || tag > 300 ? 0.0 : 24.0, 300, 100};
                                 }),
            QString::fromLatin1(sprache), dialogs, &drucker));
        app->starten();
    }
    // Shows an output or input window through its button bar.
    template <typename T>
    T* zeigen(const char* fenster, const char* knopf, bool ausgabe = true) {
        Haupt* h = app->haupt();
        // Output windows open through one button bar and input windows through the other.
        // `ausgabe` chooses which one.
        ButtonBar* bar = ausgabe ? h->aMenue() : h->eMenue();
        bar->Click(QString::fromLatin1(knopf));
        return app->fenster_als<T>(QString::fromLatin1(fenster));
    }
};

// A point of the picture inside the column of month `monat` (or anywhere for an annual
// chart: monat 0) whose colour is neither the reference background nor black.
QPoint balken(PictureBox* bild, int monat, int64_t hintergrund = -2) {
    // -2 means that no reference colour was passed. The pixel at (2, 2) is then taken as the
    // background.
    const int64_t b = hintergrund == -2 ? bild->point(2, 2) : hintergrund;
    // For month 2, x0 = 33 + 24 + 2 = 59 and x1 = 79. The two-pixel inset keeps the scan off the
    // column borders. Month 0 scans the whole width.
    const int x0 = monat ? 33 + 24 * (monat - 1) + 2 : 0, x1 = monat ? x0 + 20 : bild->scaleWidth();
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < bild->scaleHeight(); ++y) {
            const int64_t c = bild->point(x, y);
            // Scans column by column, top to bottom. It returns the first pixel that is neither
            // background nor black, the same rule the tooltip uses to tell a hit from a miss.
            if (c != b && c != 0) return {x, y};
        }
    // On failure the test is marked failed but goes on with (0, 0). Later expectations then report
    // what that point gives.
    ADD_FAILURE() << "no bar in " << bild->objectName().toStdString() << " month " << monat;
    return {};
}

// Returns the label text right after the move. The text is set at the hit, so the box does not
// need to be shown.
QString tipNach(ChartTooltip* tip, PictureBox* bild, QPoint p) {
    emit bild->MouseMove(0, 0, p.x(), p.y());
    return tip->Label_Tooltip->text();
}

}  // namespace

TEST(ChartTooltip, OverviewBoxesInBothLanguages) {
    {
        FensterLauf l("e");
        auto* u = l.app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht"));
        ASSERT_TRUE(u->Visible());
        const QString jahr = tipNach(u->tooltip, u->UeberJahr, balken(u->UeberJahr, 0));
        const QStringList z = jahr.split(QLatin1Char('\n'));
        ASSERT_EQ(z.size(), 4) << jahr.toStdString();
        EXPECT_EQ(z[0], QStringLiteral("annual sum"));
        EXPECT_TRUE(z[1].startsWith(QStringLiteral("heating hours: ")));
        EXPECT_TRUE(z[2].startsWith(QStringLiteral("zero energy hours: ")));
        EXPECT_TRUE(z[3].startsWith(QStringLiteral("cooling hours: ")));
        const Model& m = l.app->model();
        // Adds up the months' heating hours in the same 16-bit type. The expected share is that
        // sum out of the 8760 hours of the year, shown with one decimal.
        int16_t heiz = 0;
        for (int i = 1; i <= 12; ++i) heiz = int16_t(heiz + m.Monate(i).Std_heiz);
        EXPECT_EQ(z[1], QStringLiteral("heating hours: %1 h  (%2 %)")
                            .arg(heiz)
                            .arg(QString::fromStdString(formatPattern(heiz / 8760.0 * 100, "0.0", m.Dezimalzeichen, 15))));
        const QString feb = tipNach(u->tooltip, u->UeberGrafik, balken(u->UeberGrafik, 2));
        EXPECT_TRUE(feb.startsWith(QStringLiteral("month: February\n"))) << feb.toStdString();
    }
    {
        FensterLauf l("d");
        auto* u = l.app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht"));
        const Model& m = l.app->model();
        const QString jan = tipNach(u->tooltip, u->Monatsbilanz, balken(u->Monatsbilanz, 1));
        // Monthly heat demand per m², formatted like the tooltip with the model's decimal sign.
        const std::string qh = formatSingle(sng(m.Monate(1).Qh / double(m.A_N)), "0.0", m.Dezimalzeichen);
        EXPECT_EQ(jan.toStdString(), "Monat: Januar\n Heizwärmebedarf: " + qh + " kWh / (m² Monat)\nKühlbedarf: 0" +
                                         m.Dezimalzeichen + "0 kWh / (m² Monat)");
    }
}

TEST(ChartTooltip, EnergyChartHasFourLinesOrTwoForElectricHeating) {
    FensterLauf l("d");
    auto* e = l.zeigen<E_Energie>("E_Energie", "Energie", false);
    ASSERT_TRUE(e && e->Visible());
    auto* bild = e->findChild<PictureBox*>(QStringLiteral("Monatsübersicht_Energieträger"));
    auto* referenz = e->findChild<PictureBox*>(QStringLiteral("Picture2"));
    ASSERT_TRUE(bild && referenz);
    // The background is taken from Picture2's corner and not from the chart's own pixel (2, 2). So
    // the scan skips whatever colour that chart has at its corner.
    const QPoint jan = balken(bild, 1, referenz->point(0, 0));
    const QStringList z = tipNach(e->tooltip, bild, jan).split(QLatin1Char('\n'));
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], QStringLiteral("Monat: Januar"));
    EXPECT_TRUE(z[1].startsWith(QStringLiteral("Heizenergiebedarf")) && z[1].contains(QStringLiteral("):: ")));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("Hilfsenergiebedarf (Strom):: ")));
    // An electric system: end and primary energy each merged into one line.
    Model& m = l.app->model();
    // Tries plant types 1 to 9, recalculating after each, until the carrier is electric. The loop
    // stops at the first one that qualifies.
    for (int a = 1; a <= 9 && !Traeger_ist_Strom(m); ++a) {
        m.Anlage = static_cast<int16_t>(a);
        m.Uebergabe = 1, m.Energietraeger = 1;
        l.app->Berechnen();
    }
    ASSERT_TRUE(Traeger_ist_Strom(m));
    // Two line breaks mean three lines, down from five.
    EXPECT_EQ(tipNach(e->tooltip, bild, balken(bild, 1, referenz->point(0, 0))).count(QLatin1Char('\n')), 2);
}

TEST(ChartTooltip, HeatingAndCoolingBoxes) {
    FensterLauf l("d");
    const Model& m = l.app->model();
    auto* h = l.zeigen<A_Heizen>("A_Heizen", "Heizen");
    ASSERT_TRUE(h && h->Visible());
    const QStringList juni = tipNach(h->tooltip, h->Heizbilanz, balken(h->Heizbilanz, 6)).split(QLatin1Char('\n'));
    ASSERT_EQ(juni.size(), 6);
    EXPECT_EQ(juni[0], QStringLiteral("Monat: Juni"));
    const std::string qinf = formatSingle(sng(m.Monate(6).Qinf / double(m.A_N)), "0.0", m.Dezimalzeichen);
    EXPECT_EQ(juni[1].toStdString(), " Lüftungsverluste: " + qinf + " kWh / (m² Monat)");
    EXPECT_TRUE(juni[5].startsWith(QStringLiteral(" Heizwärmebed.: ")));
    // 220 by 94 instead of the designed 204 by 82. The six June lines have made the box larger.
    EXPECT_EQ(h->tooltip->Frame_ToolTip->size(), QSize(220, 94));
    const QString jahr = tipNach(h->tooltip, h->NutzungsgradJahr, balken(h->NutzungsgradJahr, 0));
    EXPECT_TRUE(jahr.startsWith(QStringLiteral("Jahresbilanz\nNutzbare solare Gewinne: "))) << jahr.toStdString();
    EXPECT_TRUE(jahr.endsWith(QStringLiteral(" kWh / (m² a)")));

    auto* k = l.zeigen<A_Kuehlen>("A_Kuehlen", "Kuehlen");
    ASSERT_TRUE(k && k->Visible());
    const QString kh = tipNach(k->tooltip, k->KuehlGradStundenJahr, balken(k->KuehlGradStundenJahr, 0));
    double summe = 0;
    // The annual tooltip shows the sum of the twelve monthly Kh values.
    for (int i = 1; i <= 12; ++i) summe += m.Monate(i).Kh;
    EXPECT_EQ(kh.toStdString(),
              "Jahresbilanz\n Kühlgradstunden: " + formatPattern(summe, "0.0", m.Dezimalzeichen, 15) + " Kh");
    const QString tag = tipNach(k->tooltip, k->StundenProTagMonat, balken(k->StundenProTagMonat, 7));
    // July's overheating hours are spread over its 31 days.
    EXPECT_EQ(tag.toStdString(), "Monat: Juli\nDurchschnittliche Überwärmung: " +
                                     formatPattern(m.Monate(7).Std_ueber / 31.0, "0.0", m.Dezimalzeichen, 15) +
                                     " Stunden pro Tag");
    // The cooling window's box stays when the pointer moves onto it.
    k->tooltip->Timer_Tip_ein_Timer();
    ASSERT_FALSE(k->tooltip->Frame_ToolTip->isHidden());
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(k->tooltip->Label_Tooltip, &e);
    EXPECT_FALSE(k->tooltip->Frame_ToolTip->isHidden());
}

TEST(ChartTooltip, ScreenshotsOfOpenBoxes) {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    for (const char* sp : {"d", "e"}) {
        FensterLauf l(sp);
        auto* h = l.zeigen<A_Heizen>("A_Heizen", "Heizen");
        const QPoint p = balken(h->Heizbilanz, 6);
        // The pointer rests on June's bars, in screen pixels as the placement reckons them.
        const QRect haupt = l.app->haupt()->frameGeometry();
        // Frame origin plus window position plus the picture's offset plus the bar point gives the
        // screen pixel, reckoned the same way as `dx` and `dy` in the placement test.
        const QPoint zeiger = QPoint(haupt.x() + h->x(), haupt.y() + h->y()) + h->Heizbilanz->pos() + p;
        h->tooltip->cursorPos = [zeiger] { return zeiger; };
        tipNach(h->tooltip, h->Heizbilanz, p);
        h->tooltip->Timer_Tip_ein_Timer();
        ASSERT_FALSE(h->tooltip->Frame_ToolTip->isHidden());
        h->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/tooltip_heizen_%1.png").arg(QLatin1String(sp)));
    }
}

// Each window's box as designed: hidden, light yellow, its frame size, and the label at
// 60 twips inside with its window's width, in MS Sans Serif 8.25 pt regular.
TEST(ChartTooltip, BoxOfEachWindowAsDesigned) {
    FensterLauf l("d");
    struct Fall {
        ChartTooltip* tip;
        QSize frame;
        int labelBreite;
    };
    auto* u = l.app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht"));
    auto* h = l.zeigen<A_Heizen>("A_Heizen", "Heizen");
    auto* k = l.zeigen<A_Kuehlen>("A_Kuehlen", "Kuehlen");
    auto* e = l.zeigen<E_Energie>("E_Energie", "Energie", false);
    ASSERT_TRUE(u && h && k && e);
    const QFont schrift = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    // The energy window's box is wider (316) and has a wider label (4635). The other three windows
    // share a frame of 204 by 82.
    for (Fall f : {Fall{u->tooltip, {204, 82}, 2955}, Fall{h->tooltip, {204, 82}, 4000},
                   Fall{k->tooltip, {204, 82}, 4000}, Fall{e->tooltip, {316, 82}, 4635}}) {
        QFrame* frame = f.tip->Frame_ToolTip;
        Label* label = f.tip->Label_Tooltip;
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(f.tip->Timer_Tip_ein->isActive());
        EXPECT_EQ(frame->size(), f.frame);
        EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(255, 255, 160));
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 160));
        EXPECT_EQ(label->pos(), QPoint(4, 4));
        // `tw` turns the window's designed width into pixels, so each window's label width is
        // compared in the same unit as `width()`.
        EXPECT_EQ(label->width(), tw(f.labelBreite));
        EXPECT_EQ(label->text(), QStringLiteral("Infos"));
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->font().family(), schrift.family());
        EXPECT_EQ(label->font().pixelSize(), schrift.pixelSize());
        EXPECT_FALSE(label->font().bold());
    }
}

// The pointer as the window system reports it: a real mouse move over a bar of the overview
// arms the box with that month's values, one onto the picture's background cancels it.
TEST(ChartTooltip, RealMouseMovesDriveTheProbe) {
    FensterLauf l("d");
    auto* u = l.app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht"));
    ChartTooltip* tip = u->tooltip;
    PictureBox* bild = u->Monatsbilanz;
    // The real event carries widget coordinates, which include the picture's border. `balken`
    // works in picture coordinates, so the border is added back.
    const QPoint rand(bild->borderWidth(), bild->borderWidth());
    auto bewegen = [&](QPoint p) {
        const QPointF an = QPointF(p + rand);
        // The global position is filled in so that the event is complete, as one from the window
        // system would be.
        QMouseEvent ev(QEvent::MouseMove, an, bild->mapToGlobal(an), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bild, &ev);
    };
    bewegen(balken(bild, 3));
    EXPECT_TRUE(tip->Timer_Tip_ein->isActive());
    EXPECT_TRUE(tip->Label_Tooltip->text().startsWith(QStringLiteral("Monat: März\n"))) << tip->Label_Tooltip->text().toStdString();
    // Row 2 is above every bar, the same spot `balken` uses as the reference background.
    bewegen(QPoint(200, 2));  // background above the bars
    EXPECT_FALSE(tip->Timer_Tip_ein->isActive());
    EXPECT_TRUE(tip->Frame_ToolTip->isHidden());
}

// Under a desktop theme whose window text is not pure black, the charts draw their axes,
// ticks and texts in that colour: they are still no bars, on any of the four windows.
TEST(ChartTooltip, ThemedWindowTextIsNoBar) {
    // Swaps the application palette for the test's scope. The destructor puts the old one back,
    // even when an assertion returns early.
    struct Thema {
        QPalette vorher = QApplication::palette();
        Thema() {
            QPalette p = vorher;
            p.setColor(QPalette::Text, QColor(35, 38, 41));
            p.setColor(QPalette::WindowText, QColor(35, 38, 41));
            QApplication::setPalette(p);
        }
        ~Thema() { QApplication::setPalette(vorher); }
    } thema;
    {
        FensterLauf l("d");
        // Packs the theme colour in the same low-byte-red layout as the picture colours.
        // 0x000000FF is red in the first fixture.
        const int64_t text = 35 | (38 << 8) | (41 << 16);
        auto* u = l.app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht"));
        auto* h = l.zeigen<A_Heizen>("A_Heizen", "Heizen");
        auto* k = l.zeigen<A_Kuehlen>("A_Kuehlen", "Kuehlen");
        auto* e = l.zeigen<E_Energie>("E_Energie", "Energie", false);
        ASSERT_TRUE(u && h && k && e);
        auto* energie = e->findChild<PictureBox*>(QStringLiteral("Monatsübersicht_Energieträger"));
        int geprueft = 0;
        for (auto [tip, bild] : {std::pair{h->tooltip, h->Heizbilanz}, std::pair{h->tooltip, h->NutzungsgradJahr},
                                 std::pair{k->tooltip, k->KuehlbedarfMonat}, std::pair{k->tooltip, k->StundenProTagJahr},
                                 std::pair{e->tooltip, energie}, std::pair{u->tooltip, u->UeberGrafik}}) {
            QPoint p(-1, -1);
            // Stops at the first column that holds the theme colour. The `break` only leaves the
            // row loop, and the column loop's test ends the scan.
            for (int x = 0; x < bild->scaleWidth() && p.x() < 0; ++x)
                for (int y = 0; y < bild->scaleHeight(); ++y)
                    if (bild->point(x, y) == text) {
                        p = QPoint(x, y);
                        break;
                    }
            // A chart without the theme colour gives nothing to check. That is why only a lower
            // bound is asserted below.
            if (p.x() < 0) continue;  // this chart draws its lines in plain black
            ++geprueft;
            // Hides the box first, so a wrong hit would show up as an armed timer.
            tip->Frame_ToolTip->hide();
            emit bild->MouseMove(0, 0, p.x(), p.y());
            EXPECT_FALSE(tip->Timer_Tip_ein->isActive()) << bild->objectName().toStdString() << " at " << p.x() << ", " << p.y();
        }
        // At least four of the six charts must have drawn something in the theme colour.
        EXPECT_GE(geprueft, 4);
        // The bars still open the box.
        h->tooltip->Frame_ToolTip->hide();
        PictureBox* bild = h->Heizbilanz;
        const int64_t grund = bild->point(2, 2);
        QPoint jan(-1, -1);
        for (int y = 0; y < bild->scaleHeight() && jan.x() < 0; ++y) {
            // Column 45 lies inside January's column (33 to 56). The scan skips background, black
            // and the theme colour, so it finds a real bar.
            const int64_t c = bild->point(45, y);
            if (c != grund && c != 0 && c != text) jan = QPoint(45, y);
        }
        ASSERT_GE(jan.x(), 0) << "no bar in January";
        emit bild->MouseMove(0, 0, jan.x(), jan.y());
        EXPECT_TRUE(h->tooltip->Timer_Tip_ein->isActive());
        EXPECT_TRUE(h->tooltip->Label_Tooltip->text().startsWith(QStringLiteral("Monat: Januar\n")));
    }
}

TEST(ChartTooltip, TheBoxGrowsWhereTheFontNeedsMoreRoomThanDesigned) {
    TipLauf t;
    t.bewegen(60, 120);
    ASSERT_GE(t.tip->Frame_ToolTip->width(), 204);
    ASSERT_GE(t.tip->Frame_ToolTip->height(), 50);
    // A larger font: every line stays whole and inside the box.
    t.tip->Label_Tooltip->setFont(vbFont(QStringLiteral("Arial"), 14));
    t.bewegen(60, 120);
    const QFontMetrics fm(t.tip->Label_Tooltip->font());
    const QStringList zeilen = t.text().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 3);
    const QRect label = t.tip->Label_Tooltip->geometry();
    // Each line's width, counted from the label's left edge, must fit inside the frame.
    for (const QString& z : zeilen) EXPECT_LE(label.x() + fm.horizontalAdvance(z), t.tip->Frame_ToolTip->width());
    // The three lines stacked from the label's top must fit inside the frame's height.
    EXPECT_LE(label.y() + 3 * fm.lineSpacing(), t.tip->Frame_ToolTip->height());
    EXPECT_GE(label.width(), fm.horizontalAdvance(zeilen[1]));
}
