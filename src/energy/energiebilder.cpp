/*
 * Draws the energy window's carrier pictures and its monthly chart on picture boxes.
 * EnergietraegerZeichnen clears both pictures and resets the line width. bild then draws one
 * symbol scaled by the picture's value `x` and writes the name and quantity lines under it. Fill
 * style, fill colour, text colour and line width are set on the PictureBox itself, so whatever one
 * drawing leaves stays in force for the text lines after it. MonatsuebersichtZeichnen draws the
 * axes, four tick labels in steps of S and two stacked bars per month.
 */
#include "energy/energiebilder.h"

#include <QFontInfo>

#include <QString>
#include <cmath>

#include "core/diagramm.h"
#include "core/numbers.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"

namespace kelo {

using namespace energiefarben;

namespace {

// The pictures take their coordinates as single-precision numbers and round them to whole
// pixels with a half going to the even neighbour, as the result charts do.
void punkt(PictureBox& p, double x, double y, uint32_t farbe) { p.pset(pixel(x), pixel(y), farbe); }
void linie(PictureBox& p, double x1, double y1, double x2, double y2, uint32_t farbe) {
    p.line(pixel(x1), pixel(y1), pixel(x2), pixel(y2), farbe);
}
// The centre is rounded with pixel, but the radius only goes through sng, so it is not rounded to
// a whole pixel.
void kreis(PictureBox& p, double x, double y, double r, uint32_t farbe) {
    p.circle(pixel(x), pixel(y), sng(r), farbe);
}
void kasten(PictureBox& p, double x1, double y1, double x2, double y2, uint32_t farbe) {
    diagramm::kasten(&p, x1, y1, x2, y2, farbe);
}

// A box outlined in `farbe` and, with the solid fill style, filled with the fill colour.
void umrandet(PictureBox& p, double x1, double y1, double x2, double y2, uint32_t farbe) {
    // The fill is drawn first so that the outline drawn next lies on top of it and stays visible.
    if (p.fillStyle == PictureBox::Solid) kasten(p, x1, y1, x2, y2, p.fillColor);
    p.box(pixel(x1), pixel(y1), pixel(x2), pixel(y2), farbe);
}

// A text line centred on x = 40 with its top at y. A line wider than the picture in its
// font (the German name of district heat) is written a pixel smaller at a time until it
// fits, so that none of its letters is cut.
void zeile(PictureBox& p, const std::string& text, double y) {
    const QString t = QString::fromStdString(text);
    const QFont schrift = p.drawFont();
    QFont kleiner = schrift;
    // A font specified in points reports a pixel size of -1, so the real pixel size is taken from
    // QFontInfo; otherwise the loop below could not count down.
    if (kleiner.pixelSize() <= 0) kleiner.setPixelSize(QFontInfo(schrift).pixelSize());
    // The shrinking stops at 6 pixels, so a line that is still too wide at that size is written at
    // 6 pixels anyway.
    while (p.textWidth(t) > p.scaleWidth() && kleiner.pixelSize() > 6) {
        kleiner.setPixelSize(kleiner.pixelSize() - 1);
        p.setDrawFont(kleiner);
    }
    diagramm::textMittig(&p, 40, y, t);
    // Restores the picture's font, so the next line starts again from the full size.
    p.setDrawFont(schrift);
}

void gas(PictureBox& p, float x) {
    // The figure's size grows with the square root of x, so its area grows linearly with x. For x
    // = 16, s = 2: the body runs from 34 to 46 and the top circle sits at y = 32.
    const double s = std::sqrt(static_cast<double>(x)) / 2;
    p.fillStyle = PictureBox::Solid;
    p.fillColor = kGas;
    punkt(p, 40 - 3 * s, 49, kGas);
    punkt(p, 40 + 3 * s, 49, kGas);
    kasten(p, 40 - 3 * s, 48, 40 + 3 * s, 48 - 6 * s, kGas);
    kreis(p, 40 - 2 * s, 48 - 6 * s, s, kGas);
    kreis(p, 40 + 2 * s, 48 - 6 * s, s, kGas);
    kasten(p, 40 - 2 * s, 48 - 6 * s, 40 + 2 * s, 48 - 7 * s, kGas);
    kasten(p, 40 - s, 48 - 7 * s, 40 + s, 48 - 8 * s, kGas);
    kreis(p, 40, 48 - 8 * s, s, kGas);
}

void oeltank(PictureBox& p, float x) {
    p.fillStyle = PictureBox::Solid;
    p.fillColor = kWeiss;
    umrandet(p, 24, 4, 56, 46, kTankRand);
    umrandet(p, 25, 5, 55, 45, kTankRand);
    umrandet(p, 23, 2, 26, 3, kTankRand);
    umrandet(p, 54, 2, 57, 3, kTankRand);
    umrandet(p, 23, 47, 26, 48, kTankRand);
    umrandet(p, 54, 47, 57, 48, kTankRand);
    for (auto [px, py] : {std::pair{27, 3}, std::pair{27, 47}, std::pair{53, 3}, std::pair{53, 47}})
        punkt(p, px, py, kTankRand);
    // The fill rises 0.38 pixels per unit of x from the inner floor at y = 44. For x = 100 it
    // reaches y = 6, just below the inner rim at 5.
    kasten(p, 26, 44, 54, 44 - 0.38 * x, kTankFuellung);
    for (int i = 0; i < 3; ++i) {
        const int y = 15 + 10 * i;
        linie(p, 23, y - 1, 23, y + 2, kTankRand);
        linie(p, 57, y - 1, 57, y + 2, kTankRand);
        punkt(p, 22, y, kTankRand);
        punkt(p, 58, y, kTankRand);
        linie(p, 26, y, 55, y, kReifen);
    }
}

void holzstapel(PictureBox& p, float x) {
    p.fillStyle = PictureBox::Solid;
    p.fillColor = kHolz;
    p.foreColor = kTankRand;
    // n is the largest row count for which the triangular stack of n(n+1)/2 logs stays within
    // 0.28·x. For x = 100: sqrt(56.25) − 0.5 = 7, giving 7 rows and 28 logs.
    const int n = static_cast<int>(std::floor(std::sqrt(0.56 * x + 0.25) - 0.5));
    // Row i holds n−i+1 logs, 8 pixels apart and centred on x = 40. The rows rise 7 pixels each
    // from y = 45.
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= n - i; ++j) kreis(p, 40 - 4 * (n - i) + 8 * j, 45 - 7 * (i - 1), 4, p.foreColor);
    // The texts of this and every later drawing of the picture are written in black.
    p.foreColor = kSchwarz;
}

void uebergabestation(PictureBox& p, float x) {
    // d is half the square's side and h half the gap between each pair of pipes. For x = 50 the
    // square spans 30 to 50, the pipes run out 2d = 20 pixels to the right, and the upper pipes
    // are 5 pixels long.
    const double d = x / 5.0, h = x / 10.0;
    kasten(p, 40 - d, 28 - d, 40 + d, 28 + d, kStation);
    linie(p, 40 - d, 28 - d, 40 + d, 28 - d, kTankRand);
    linie(p, 40 + d, 28 - d, 40 + d, 28 + d, kTankRand);
    linie(p, 40 + d, 28 + d, 40 - d, 28 + d, kTankRand);
    linie(p, 40 - d, 28 + d, 40 - d, 28 - d, kTankRand);
    linie(p, 40 - d, 28 + d, 40 + d, 28 - d, kTankRand);
    linie(p, 40 + d, 28 - h, 40 + 3 * d, 28 - h, kTankRand);
    linie(p, 40 + d, 28 + h, 40 + 3 * d, 28 + h, kTankRand);
    linie(p, 40 - h, 28 - d - 5, 40 - h, 28 - d, kTankRand);
    linie(p, 40 + h, 28 - d - 5, 40 + h, 28 - d, kTankRand);
}

void blitz(PictureBox& p, float x) {
    // This width stays set for the two text lines; only the next EnergietraegerZeichnen resets it
    // to 1.
    p.drawWidth = Blitz_Linienbreite(x);
    const double a = 0.12 * x, b = 0.24 * x, c = 0.18 * x, e = 0.06 * x;
    linie(p, 40 - a, 25, 40 + a, 25, kBlitz);
    linie(p, 40 - a, 25, 40 + a, 25 - b, kBlitz);
    linie(p, 40 + a, 25, 40 - a, 25 + b, kBlitz);
    linie(p, 40 - a, 25 + b, 40 - a, 25 + c, kBlitz);
    linie(p, 40 - a, 25 + b, 40 - e, 25 + b, kBlitz);
}

void bild(PictureBox& p, const Traegerbild& b) {
    switch (b.symbol) {
        // Returns before the text lines, so a picture without a symbol stays the cleared
        // background.
        case Traegersymbol::Keins: return;
        case Traegersymbol::Heizoel: oeltank(p, b.x); break;
        case Traegersymbol::Erdgas: gas(p, b.x); break;
        case Traegersymbol::Holz: holzstapel(p, b.x); break;
        case Traegersymbol::Fernwaerme: uebergabestation(p, b.x); break;
        case Traegersymbol::Strom: blitz(p, b.x); break;
    }
    zeile(p, b.name, 10);
    zeile(p, b.mengentext, 30);
}

}  // namespace

void EnergietraegerZeichnen(PictureBox& links, PictureBox& rechts, const Traegerbilder& b) {
    for (PictureBox* p : {&links, &rechts}) {
        // Both pictures are cleared and set back to width 1 before drawing, because blitz leaves
        // its wider line width on the picture.
        p->boxFilled(0, 0, p->scaleWidth(), p->scaleHeight(), kFensterHintergrund);
        p->drawWidth = 1;
    }
    bild(links, b.links);
    bild(rechts, b.rechts);
}

void MonatsuebersichtZeichnen(PictureBox& p, const Monatsenergie& me, const Model& m) {
    const QFont monatsschrift = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    p.cls();
    p.setDrawFont(monatsschrift);
    p.line(30, 95, 30, 5);
    p.line(30, 95, 325, 95);
    diagramm::monatsnamen(&p, m, 98);

    const int32_t S = me.S;
    // Four ticks divide the 89-pixel axis into thirds: y = 95, about 65.3, about 35.7 and 6.
    for (int i = 0; i <= 3; ++i) linie(p, 27, 95 - 89.0 * i / 3, 30, 95 - 89.0 * i / 3, p.foreColor);
    // Once the largest label, 3·S, has five digits or more, the labels use the smaller font; the
    // month font is restored after them.
    if (3.0 * S >= 10000) p.setDrawFont(vbFont(QStringLiteral("Arial"), 6.75));
    p.boxFilled(0, 0, 25, 100, p.backColor());
    // Labels too wide for the room left of x = 25 follow the rule of the other bar charts.
    for (int i = 0; i <= 3; ++i)
        diagramm::tickText(&p, 25, 25, 95 - 89.0 * i / 3 - 5,
                           QStringLiteral(" ") + QString::number(static_cast<int64_t>(i) * S));
    p.setDrawFont(monatsschrift);

    // One S equals 30 pixels of bar height. For S = 2000, a value of 1000 gives a 15-pixel bar.
    auto h = [S](double v) { return 30.0 * v / S; };
    for (int mon = 1; mon <= 12; ++mon) {
        // Months are 24 pixels apart, each with an 8-pixel end-energy bar at x0 and a
        // primary-energy bar 10 pixels to its right. December's x0 is 299, so its right bar ends
        // at 317, inside the axis end at 325.
        const double x0 = 35 + 24 * (mon - 1), x1 = x0 + 10;
        const double E = me.E(mon), H = me.H(mon), P = me.P(mon), Q = me.Q(mon);
        if (E > 0) kasten(p, x0, 95, x0 + 8, 95 - h(E), kEndenergie);
        // The auxiliary part starts at the top of the end-energy bar, so the stack's total height
        // is h(E + H).
        if (H > 0) kasten(p, x0, 95 - h(E), x0 + 8, 95 - h(E + H), kHilfsenergie);
        if (P > 0) kasten(p, x1, 95, x1 + 8, 95 - h(P), kPrimaerenergie);
        if (Q > 0) kasten(p, x1, 95 - h(P), x1 + 8, 95 - h(P + Q), kPrimaerHilfsenergie);
    }
}

}  // namespace kelo
