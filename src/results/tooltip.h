// The light-yellow box that explains the bar under a resting pointer, shared by the overview,
// heating, cooling and energy windows. It keeps no record of where the bars are: a mouse move
// reads the colour of the pixel under the pointer, and any colour other than the picture's
// background and black counts as a bar. One second after a hit, if the pointer has not moved,
// the box opens beside it. Texts, month rule and placement come from core/tooltips.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

#include "core/tooltips.h"

class QFrame;
class QTimer;
class QWidget;

namespace kelo {

class App;
class Label;
class PictureBox;

class ChartTooltip : public QObject {
    Q_OBJECT
public:
    // `window` holds the box; the label is `labelBreiteTw` twips wide. With `verbergenAufLabel`
    // a mouse move over the box hides it (all windows but the cooling window).
    ChartTooltip(App& app, QWidget* window, int labelBreiteTw, bool verbergenAufLabel);

    // Connects a chart picture. `referenz` gives the background colour to compare with; by
    // default the pixel (2, 2) of the picture itself.
    void verbinden(PictureBox* bild, TipBild art, std::function<int64_t()> referenz = {});

    // The mouse-move handler of a connected chart and the timer's tick.
    void probe(PictureBox* bild, TipBild art, double x, double y, const std::function<int64_t()>& referenz);
    void Timer_Tip_ein_Timer();

    // The pointer's screen position; tests replace it.
    std::function<QPoint()> cursorPos;

    QFrame* Frame_ToolTip;
    Label* Label_Tooltip;
    QTimer* Timer_Tip_ein;
    QPoint Mausposition;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    App& app_;
    QWidget* window_;
    bool verbergenAufLabel_;
    int labelBreite_ = 0;   // the label's designed width, pixels
    int grundBreite_ = -1;  // the frame's designed width, taken at the first hit
};

}  // namespace kelo
