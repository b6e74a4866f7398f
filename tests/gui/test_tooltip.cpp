// The delayed chart tooltip: probe by pixel colour, arming, the tick that shows it only for a
// pointer at rest, hiding on a miss and on the box itself, and the placement.
#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/tooltip.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

struct TipLauf {
    FakeDialogs dialogs;
    std::unique_ptr<App> app;
    QWidget* fenster = nullptr;
    PictureBox* bild = nullptr;
    ChartTooltip* tip = nullptr;
    QPoint zeiger{700, 300};

    explicit TipLauf(bool verbergenAufLabel = true) {
        AppOptionen o = test::testOptionen(test::programmOrdner("tooltip"), QStringLiteral("d"), dialogs);
        o.fensterAnmelden = false;
        app = std::make_unique<App>(o);
        Model& m = app->model();
        Standardwerte(m);
        m.Sprache = "d";
        m.Text_Monat = "Monat";
        m.Text_Jahresbilanz = "Jahresbilanz";
        m.A_N = 100;
        for (int i = 1; i <= 12; ++i) {
            m.Monate(i).Name = "M" + std::to_string(i);
            m.Monate(i).Qh = 10.0f * i;
            m.Monate(i).Qk = 1.0f * i;
        }
        fenster = new QWidget(app->haupt()->clientArea());
        placeTw(fenster, 5280, 0, 6600, 7530);
        auto* l9 = new Label(QStringLiteral(" Heizwärmebedarf"), fenster, QStringLiteral("Label9"));
        auto* l1 = new Label(QStringLiteral("Kühlbedarf"), fenster, QStringLiteral("Label1"));
        l9->hide();
        l1->hide();
        bild = new PictureBox(fenster, QStringLiteral("Monatsbilanz"));
        bild->setBorder(PictureBox::Border::None);
        bild->setGeometry(0, 0, 340, 150);
        bild->cls();
        bild->boxFilled(33, 50, 56, 149, 0x000000FF);   // January's bar, red
        bild->boxFilled(57, 80, 80, 149, 0x00FF0000);   // February's, blue
        bild->line(0, 149, 339, 149, 0);                // black axis
        tip = new ChartTooltip(*app, fenster, 2955, verbergenAufLabel);
        tip->cursorPos = [this] { return zeiger; };
        tip->verbinden(bild, TipBild::UebersichtMonatsbilanz);
    }
    void bewegen(double x, double y) { emit bild->MouseMove(0, 0, x, y); }
    QString text() const { return tip->Label_Tooltip->text(); }
};

}  // namespace

TEST(ChartTooltip, RestingPointerOpensTheBoxWithTheMonthUnderIt) {
    TipLauf t;
    t.bewegen(60, 120);
    EXPECT_TRUE(t.tip->Timer_Tip_ein->isActive());
    EXPECT_EQ(t.tip->Timer_Tip_ein->interval(), 1000);
    EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
    EXPECT_EQ(t.text(), QStringLiteral("Monat: M2\n Heizwärmebedarf: 0.2 kWh / (m² Monat)\nKühlbedarf: 0.0 kWh / (m² Monat)"));
    EXPECT_EQ(t.tip->Frame_ToolTip->height(), 50);
    t.tip->Timer_Tip_ein_Timer();
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    EXPECT_FALSE(t.tip->Frame_ToolTip->isHidden());
    // Another bar while shown: new text at once, same place, no new timer.
    const QPoint vorher = t.tip->Frame_ToolTip->pos();
    t.bewegen(40, 120);
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("Monat: M1\n")));
    EXPECT_EQ(t.tip->Frame_ToolTip->pos(), vorher);
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
}

TEST(ChartTooltip, MovingPointerOpensNoBox) {
    TipLauf t;
    t.bewegen(60, 120);
    t.zeiger += QPoint(3, 0);  // moved on without another hit
    t.tip->Timer_Tip_ein_Timer();
    EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
    EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    t.bewegen(61, 120);  // the next hit arms again
    EXPECT_TRUE(t.tip->Timer_Tip_ein->isActive());
}

TEST(ChartTooltip, BackgroundAndBlackCloseTheBox) {
    TipLauf t;
    for (QPointF miss : {QPointF(100, 20), QPointF(100, 149)}) {  // background, black axis
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        ASSERT_FALSE(t.tip->Frame_ToolTip->isHidden());
        t.bewegen(miss.x(), miss.y());
        EXPECT_TRUE(t.tip->Frame_ToolTip->isHidden());
        t.bewegen(60, 120);
        t.bewegen(miss.x(), miss.y());  // a pending delay is cancelled
        EXPECT_FALSE(t.tip->Timer_Tip_ein->isActive());
    }
}

TEST(ChartTooltip, MovingOntoTheBoxHidesItUnlessTheWindowKeepsIt) {
    for (bool verbergen : {true, false}) {
        TipLauf t(verbergen);
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t.tip->Label_Tooltip, &e);
        EXPECT_EQ(t.tip->Frame_ToolTip->isHidden(), verbergen);
    }
}

TEST(ChartTooltip, PlacedLeftOfThePointerClampedAndFlippedAtTheLowerEdge) {
    TipLauf t;
    const QRect haupt = t.app->haupt()->frameGeometry();
    const int dx = haupt.x() + t.fenster->x(), dy = haupt.y() + t.fenster->y();
    struct Fall {
        QPoint zeiger;
        QPoint erwartet;
    };
    const int h = t.fenster->height();
    for (Fall f : {Fall{{dx + 400, dy + 100}, {400 - 204 - 5, 80}}, Fall{{dx + 50, dy + 100}, {0, 80}},
                   Fall{{dx + 400, dy + h - 10}, {191, h - 10 - 50 - 50}}}) {
        t.zeiger = f.zeiger;
        t.tip->Frame_ToolTip->hide();
        t.bewegen(60, 120);
        t.tip->Timer_Tip_ein_Timer();
        EXPECT_EQ(t.tip->Frame_ToolTip->pos(), f.erwartet);
    }
}
