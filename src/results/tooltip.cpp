/*
 * Explains chart bars in a box by sampling the pixel colour under the pointer on each mouse move.
 * verbinden wires a picture's MouseMove to probe. On a non-bar pixel, probe hides the box and
 * stops the timer. On a bar, it records the pointer, starts the one-second timer and fills and
 * sizes the box for the hit. The timer's tick shows and places the box only if the pointer has not
 * moved. The event filter can hide the box when the pointer moves over it.
 */
#include "results/tooltip.h"

#include <algorithm>

#include <QCursor>
#include <QFontMetrics>
#include <QEvent>
#include <QFrame>
#include <QTimer>

#include "app/app.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "shell/haupt.h"

namespace kelo {

namespace {
constexpr uint32_t kTipGelb = 0x00A0FFFF;
}

ChartTooltip::ChartTooltip(App& app, QWidget* window, int labelBreiteTw, bool verbergenAufLabel)
    : QObject(window), app_(app), window_(window), verbergenAufLabel_(verbergenAufLabel) {
    // Reads the real pointer; tests swap this in before any mouse move arrives.
    cursorPos = [] { return QCursor::pos(); };
    Frame_ToolTip = new QFrame(window);
    Frame_ToolTip->setObjectName(QStringLiteral("Frame_ToolTip"));
    Frame_ToolTip->setFrameShape(QFrame::NoFrame);
    Frame_ToolTip->setAutoFillBackground(true);
    QPalette pal = Frame_ToolTip->palette();
    pal.setColor(QPalette::Window, vbColor(kTipGelb));
    Frame_ToolTip->setPalette(pal);
    Frame_ToolTip->resize(204, 82);
    // Starts hidden, so the first hit starts the timer.
    Frame_ToolTip->hide();

    Label_Tooltip = new Label(QStringLiteral("Infos"), Frame_ToolTip, QStringLiteral("Label_Tooltip"));
    Label_Tooltip->setBackColor(kTipGelb);
    Label_Tooltip->setForeColor(0x80000008);
    Label_Tooltip->setWordWrap(true);
    Label_Tooltip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTw(Label_Tooltip, 60, 60, labelBreiteTw, 1470);
    // Taken after placeTw converted the twips, so it is in pixels; the label never gets narrower
    // than this.
    labelBreite_ = Label_Tooltip->width();
    // Mouse tracking makes plain moves, without a pressed button, reach the filter below.
    Label_Tooltip->setMouseTracking(true);
    Label_Tooltip->installEventFilter(this);

    Timer_Tip_ein = new QTimer(this);
    Timer_Tip_ein->setObjectName(QStringLiteral("Timer_Tip_ein"));
    Timer_Tip_ein->setInterval(1000);
    connect(Timer_Tip_ein, &QTimer::timeout, this, &ChartTooltip::Timer_Tip_ein_Timer);
}

void ChartTooltip::verbinden(PictureBox* bild, TipBild art, std::function<int64_t()> referenz) {
    // The lambda drops the first two arguments and keeps its own copy of referenz.
    connect(bild, &PictureBox::MouseMove, this,
            [this, bild, art, referenz](int, int, double x, double y) { probe(bild, art, x, y, referenz); });
}

void ChartTooltip::probe(PictureBox* bild, TipBild art, double x, double y,
                         const std::function<int64_t()>& referenz) {
    const int64_t c = bild->point(x, y);
    const int64_t b = referenz ? referenz() : bild->point(2, 2);
    // Axes, ticks and texts are black on the designed desktop; where a theme gives the window
    // text, the charts' foreground, another colour, that colour is no bar either.
    const int64_t vordergrund = vbValue(vbColor(bild->foreColor));
    // The picture's background, 0 and the foreground colour all count as no bar.
    if (c == b || c == 0 || c == vordergrund) {
        Frame_ToolTip->hide();
        Timer_Tip_ein->stop();
        return;
    }
    Mausposition = cursorPos();
    // Only an idle, hidden state starts the timer, so further moves over bars don't restart it; an
    // open box just gets its text updated.
    if (Frame_ToolTip->isHidden() && !Timer_Tip_ein->isActive()) Timer_Tip_ein->start();
    // Monthly charts take the month from x; every other kind uses 1.
    const int16_t monat = tipMonatlich(art) ? tipMonat(x) : int16_t(1);
    const TipGroesse g = tipGroesse(art);
    // Read at the first hit, before any resize below changes the frame's width.
    if (grundBreite_ < 0) grundBreite_ = Frame_ToolTip->width();
    // Looks up a label of the window by objectName; a missing label gives an empty text.
    const TipBeschriftung beschriftung = [this](std::string_view name) {
        const auto* l = window_->findChild<QLabel*>(QString::fromUtf8(name.data(), int(name.size())));
        return l ? l->text().toStdString() : std::string();
    };
    const QString text = lineBreaks(QString::fromStdString(tipText(app_.model(), art, monat, beschriftung)));
    // The designed sizes fit the designed font; where the font in use is wider, the box grows
    // so that no line is wrapped away or cut off. The designed size stays the least.
    const QFontMetrics fm(Label_Tooltip->font());
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    int breit = 0;
    // Widest line plus 2: lines of 150 and 180 pixels give breit 182.
    for (const QString& z : zeilen) breit = std::max(breit, fm.horizontalAdvance(z) + 2);
    const int rand = Label_Tooltip->x();
    // Five lines at a line spacing of 13 give hoch 67.
    const int hoch = static_cast<int>(zeilen.size()) * fm.lineSpacing() + 2;
    // A negative frameBreite means the designed width. With the label at x 4 and breit 182, the
    // frame is at least 190 wide.
    const int frameBreite = std::max(g.frameBreite < 0 ? grundBreite_ : g.frameBreite, 2 * rand + breit);
    const int frameHoehe = std::max(g.frameHoehe, 2 * rand + hoch);
    Frame_ToolTip->resize(frameBreite, frameHoehe);
    Label_Tooltip->resize(std::max(labelBreite_, breit), std::max(tw(g.labelHoehe), hoch));
    Label_Tooltip->setCaption(text);
}

void ChartTooltip::Timer_Tip_ein_Timer() {
    // Stopped first, so each start gives a single tick.
    Timer_Tip_ein->stop();
    // If the pointer moved, nothing opens; the next bar hit finds the box hidden and the timer
    // idle, and starts it again.
    if (cursorPos() != Mausposition) return;
    Frame_ToolTip->show();
    Frame_ToolTip->raise();
    const QRect haupt = app_.haupt()->frameGeometry();
    // The main and chart window positions, scaled by 15, and the box size go to tipPlatz, which
    // returns the box's left and top.
    const TipPlatz p = tipPlatz(Mausposition.x(), Mausposition.y(), haupt.x() * 15.0, haupt.y() * 15.0,
                                window_->x() * 15.0, window_->y() * 15.0, window_->height() * 15.0,
                                Frame_ToolTip->width(), Frame_ToolTip->height());
    Frame_ToolTip->move(qRound(p.left), qRound(p.top));
}

bool ChartTooltip::eventFilter(QObject* o, QEvent* e) {
    if (o == Label_Tooltip && e->type() == QEvent::MouseMove && verbergenAufLabel_) Frame_ToolTip->hide();
    // Returns the base result, so the move still reaches the label.
    return QObject::eventFilter(o, e);
}

}  // namespace kelo
