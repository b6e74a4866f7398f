// The hourly outdoor and free-running room temperatures of the month MonatAuswahl on a
// picture, with day axis, temperature axis, grid and legend; and the row of month buttons
// with the highlight of the chosen month that the overview and the enlarged view both carry.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

#include "core/model.h"

namespace kelo {

class Label;
class PictureBox;

// Clears the picture and draws the diagram of month m.MonatAuswahl on it.
void TemperaturDiagrammZeichnen(PictureBox* schirm, const Model& m);

// The magnifying-glass pointer over a temperature diagram.
QCursor lupenCursor();

// Twelve month buttons (index 1..12) in one row at the top of a picture and, over the
// button of the chosen month, the highlight frame `AktiverMonat` holding the label
// `AktiverMonat1`, which repeats the button's caption so that it reads as pressed. Clicks on
// the highlight go nowhere.
class MonatsKnoepfe {
public:
    MonatsKnoepfe(PictureBox* bild, const std::array<int, 13>& links, const std::array<int, 13>& breiten,
                  std::function<void(int)> click);
    std::array<QPushButton*, 13> Monatsbutton{};
    QFrame* AktiverMonat = nullptr;
    Label* AktiverMonat1 = nullptr;

    // Steps 2 and 3 of a month click: the highlight takes the caption and then the left, top,
    // height and width of the button of month `index`.
    void markieren(int index);
    // Places button i (1..12) at left and width, top 0 and height 17 (in picture pixels).
    void platzieren(int i, int links, int breite);

private:
    PictureBox* bild_;
};

}  // namespace kelo
