// Checks a tick label on a chart picture by its pixels: drawn a second time, in the font and
// at the place the chart's helper chose, on a blank picture far from any edge, every pixel of
// it must also be on the chart. A label whose first digits fall left of the picture misses
// pixels there; the same check tells how far right the label reaches.
#pragma once

#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/picturebox.h"
#include "results/diagramm.h"

namespace kelo::test {

struct TickPruefung {
    bool ganz = true;         // every pixel of the label is on the chart
    int tinte = 0;            // how many pixels the label has
    int links = INT_MAX;      // its leftmost and rightmost inked column on the chart
    int rechts = INT_MIN;
    std::string fehlt;        // the first pixel missing, if any
};

inline TickPruefung tickPruefen(const PictureBox& bild, const diagramm::TickPlatz& platz, const QString& t) {
    // Both shifts even, so that halves round alike.
    const int dx = 100, dy = 2 * static_cast<int>(std::lround((40 - platz.y) / 2));
    PictureBox leer;
    leer.setBorder(PictureBox::Border::None);
    leer.resize(300, 100);
    leer.setBackColor(0xFFFFFF);
    leer.setDrawFont(platz.schrift);
    diagramm::text(&leer, platz.x + dx, platz.y + dy, t);
    const int64_t grund = bild.point(bild.scaleWidth() - 1, bild.scaleHeight() - 1);
    TickPruefung e;
    for (int y = 0; y < leer.scaleHeight(); ++y)
        for (int x = 0; x < leer.scaleWidth(); ++x) {
            if (leer.point(x, y) == 0xFFFFFF) continue;
            const int bx = x - dx, by = y - dy;
            ++e.tinte;
            e.links = std::min(e.links, bx);
            e.rechts = std::max(e.rechts, bx);
            const int64_t c = bild.point(bx, by);
            if (e.ganz && (c < 0 || c == grund)) {
                e.ganz = false;
                e.fehlt = "(" + std::to_string(bx) + ", " + std::to_string(by) + ")";
            }
        }
    return e;
}

}  // namespace kelo::test
