// Drawing of the bar charts of the result windows on a PictureBox: the frame (axes, ticks and
// their labels), month labels, texts placed by their measured width, and bars. Positions are
// computed by the core (core/diagramm.h); these helpers round them to pixels (halves to the
// even neighbour) and draw.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/diagramm.h"

namespace kelo {

class PictureBox;
struct Model;

namespace diagramm {

// Clears the picture and sets its font to "MS Sans Serif", not bold, keeping the size.
void beginnen(PictureBox* p);

// The value axis and the category axis of the frame, in the foreground colour.
void achsen(PictureBox* p, const BalkenRahmen& r);
// The tick marks i = 0 .. n.
void ticks(PictureBox* p, const BalkenRahmen& r);
// The tick labels i x schritt, right-aligned to the frame's label edge (see tickText), their
// top the frame's label height above the tick.
void tickBeschriftung(PictureBox* p, const BalkenRahmen& r, double schritt);

// A tick label with its right edge at `rechts` and its top at `oben`. A label whose digits (a
// leading blank aside) do not fit between the picture's left edge and `rechts` would lose its
// first digits there and run into the ticks, the axis and the bars right of it; such a label
// ends at `grenze` instead (a little further right where the ticks leave room, never
// left of `rechts`) and is drawn narrower and, if that is not enough, smaller until it fits,
// centred on the row of the full-size label. The picture's font stays as it was.
void tickText(PictureBox* p, double rechts, double grenze, double oben, const QString& t);
// Where and in which font tickText writes: the text's top left and its font.
struct TickPlatz {
    double x = 0, y = 0;
    QFont schrift;
};
TickPlatz tickPlatz(PictureBox* p, double rechts, double grenze, double oben, const QString& t);

// Text with its top left at (x, y).
void text(PictureBox* p, double x, double y, const QString& t);
// Text centred on x = mitte, its top at y.
void textMittig(PictureBox* p, double mitte, double y, const QString& t);
// Text with its right edge at x = rechts, its top at y.
void textRechts(PictureBox* p, double rechts, double y, const QString& t);

// The short names of the twelve months (Kurzname of the month records), each centred on its
// column of the monthly charts, their top at y.
void monatsnamen(PictureBox* p, const Model& m, double y);
QStringList kurznamen(const Model& m);

// The whole frame of a monthly energy chart of the overview and heating windows, drawn on a
// cleared picture: axes, month names at y = 124, ticks, the unit text of the language at
// (3, 0) (none for another language code) and the tick labels of `schritt`.
void monatsrahmenEnergie(PictureBox* p, const Model& m, double schritt);
// The same for an annual energy chart: the caption Text_Jahresbilanz ends at x = 83 and the
// unit "kWh/(m²a)" stands at (5, 0).
void jahresrahmenEnergie(PictureBox* p, const Model& m, double schritt);

// A box filled in `farbe` between two corners.
void kasten(PictureBox* p, double x1, double y1, double x2, double y2, uint32_t farbe);
// Boxes given by the core, in their order.
void kaesten(PictureBox* p, const std::vector<Kasten>& k);
// A bar of value v from the frame's bar base between the columns x1 and x2.
void balken(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double v, double schritt,
            uint32_t farbe);
// One segment of a stacked bar drawn segment by segment: from the row of value `von` up to
// the row of value `bis` (running sums from the base).
void segment(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double von, double bis, double schritt,
             uint32_t farbe);
// A stacked bar as overlapping boxes from its full height down (see stapelVonOben); `teile`
// from the bottom up.
void stapel(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double schritt,
            const std::vector<std::pair<double, uint32_t>>& teile);

}  // namespace diagramm
}  // namespace kelo
