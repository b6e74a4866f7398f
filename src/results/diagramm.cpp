/*
 * Draws bar charts onto a PictureBox. Every coordinate passes through pixel() before it reaches
 * the picture. The frame helpers clear the picture and then draw axes, ticks, labels and unit
 * text, and the bar helpers turn values into rows through the frame's wertY. Text is placed by
 * setting currentX and currentY and printing. tickPlatz measures a tick label and tries ever
 * narrower, then smaller fonts, and both tick functions give the picture back its own font
 * afterwards.
 */
#include "results/diagramm.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model.h"
#include "core/uebersicht.h"
#include "platform/picturebox.h"

namespace kelo::diagramm {

void beginnen(PictureBox* p) {
    // Clearing comes first so each redraw starts on an empty picture; the font keeps its size and
    // other attributes.
    p->cls();
    QFont f = p->drawFont();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setBold(false);
    p->setDrawFont(f);
}

void achsen(PictureBox* p, const BalkenRahmen& r) {
    // Both axes start at the origin (xAchse, yAchse): the value axis runs up to yAchseOben and the
    // category axis runs right to xAchseEnde.
    p->line(pixel(r.xAchse), pixel(r.yAchse), pixel(r.xAchse), pixel(r.yAchseOben));
    p->line(pixel(r.xAchse), pixel(r.yAchse), pixel(r.xAchseEnde), pixel(r.yAchse));
}

void ticks(PictureBox* p, const BalkenRahmen& r) {
    // This draws n + 1 marks from xTick to the axis, e.g. 6 marks for n = 5.
    for (int i = 0; i <= r.n; ++i) p->line(pixel(r.xTick), pixel(r.tickY(i)), pixel(r.xAchse), pixel(r.tickY(i)));
}

void tickBeschriftung(PictureBox* p, const BalkenRahmen& r, double schritt) {
    for (int i = 0; i <= r.n; ++i) {
        // Label i shows i × schritt, converted to float before formatting, e.g. 0, 2.5, 5, 7.5, 10
        // for schritt 2.5 and n = 4.
        const QString t = QString::fromStdString(skalenText(static_cast<float>(i * schritt)));
        // The label edge is passed as both rechts and grenze, so an over-wide label gets no extra
        // room and can only shrink.
        tickText(p, r.xLabelRechts, r.xLabelRechts, r.tickY(i) - r.labelHoch, t);
    }
}

namespace {
// The width of a text without its leading blanks: what of it shows.
double sichtbareBreite(const PictureBox* p, const QString& t) {
    int n = 0;
    while (n < t.size() && t[n] == QLatin1Char(' ')) ++n;
    // For " 100" the width of the one leading blank is subtracted from the full width.
    return p->textWidth(t) - p->textWidth(t.left(n));
}
}  // namespace

TickPlatz tickPlatz(PictureBox* p, double rechts, double grenze, double oben, const QString& t) {
    const QFont schrift = p->drawFont();
    // Fast path: a label that fits keeps its font and top and is right-aligned at rechts.
    if (sichtbareBreite(p, t) <= rechts) return {links_rechtsbuendig(rechts, p->textWidth(t)), oben, schrift};
    // Too wide: in its own font if the room up to `grenze` holds it, else first narrower at
    // the same height, down to three quarters of the width, where the digits of the hinted
    // font are still apart; narrower still they run together and "1000000" reads as "100000".
    // A label too wide even then becomes smaller, in its own proportions (a font both smaller
    // and narrower loses its minus sign), as far as it must.
    const double hoehe = p->textHeight();
    // The available room is never less than rechts.
    const double raum = std::max(rechts, grenze);
    const int groesse =
        schrift.pixelSize() > 0 ? schrift.pixelSize() : static_cast<int>(std::lround(schrift.pointSizeF() * 96 / 72));
    // Candidates in order: the own font, stretches of 90, 80 and 75, then each pixel size from
    // groesse − 1 down to 1. For 11 px that makes 1 + 3 + 10 = 14 fonts.
    std::vector<QFont> kandidaten = {schrift};
    for (int dehnung : {90, 80, 75}) {
        QFont f = schrift;
        f.setStretch(dehnung);
        kandidaten.push_back(f);
    }
    for (int px = groesse - 1; px >= 1; --px) {
        QFont f = schrift;
        f.setPixelSize(px);
        kandidaten.push_back(f);
    }
    TickPlatz platz;
    for (const QFont& f : kandidaten) {
        p->setDrawFont(f);
        // Smaller fonts are centred on the full-size row, e.g. a 13-high row and an 11-high font
        // move the text down by 1.
        platz = {links_rechtsbuendig(raum, p->textWidth(t)), oben + (hoehe - p->textHeight()) / 2, p->drawFont()};
        // The first candidate that fits wins. If none fits, the last one (1 px) is kept.
        if (sichtbareBreite(p, t) <= raum) break;
    }
    // The picture's font is restored, because each trial changed it.
    p->setDrawFont(schrift);
    return platz;
}

void tickText(PictureBox* p, double rechts, double grenze, double oben, const QString& t) {
    const TickPlatz platz = tickPlatz(p, rechts, grenze, oben, t);
    const QFont schrift = p->drawFont();
    // The chosen font is active only while the label is printed.
    p->setDrawFont(platz.schrift);
    text(p, platz.x, platz.y, t);
    p->setDrawFont(schrift);
}

void text(PictureBox* p, double x, double y, const QString& t) {
    p->currentX = pixel(x);
    p->currentY = pixel(y);
    p->print(t, false);
}

void textMittig(PictureBox* p, double mitte, double y, const QString& t) {
    text(p, links_mittig(mitte, p->textWidth(t)), y, t);
}

void textRechts(PictureBox* p, double rechts, double y, const QString& t) {
    text(p, links_rechtsbuendig(rechts, p->textWidth(t)), y, t);
}

// The list is zero-based, so out[0] is month 1 of the one-based Monate.
QStringList kurznamen(const Model& m) {
    QStringList out;
    for (int i = 1; i <= 12; ++i) out << QString::fromStdString(m.Monate(i).Kurzname);
    return out;
}

void monatsnamen(PictureBox* p, const Model& m, double y) {
    for (int i = 1; i <= 12; ++i) textMittig(p, monatMitte(i), y, QString::fromStdString(m.Monate(i).Kurzname));
}

void monatsrahmenEnergie(PictureBox* p, const Model& m, double schritt) {
    const BalkenRahmen r = rahmenMonat();
    beginnen(p);
    achsen(p, r);
    monatsnamen(p, m, 124);
    ticks(p, r);
    const std::string einheit = einheitMonatsbilanz(m.Sprache);
    // The unit text is skipped when the language has none.
    if (!einheit.empty()) text(p, 3, 0, QString::fromStdString(einheit));
    tickBeschriftung(p, r, schritt);
}

void jahresrahmenEnergie(PictureBox* p, const Model& m, double schritt) {
    const BalkenRahmen r = rahmenJahr();
    beginnen(p);
    achsen(p, r);
    textRechts(p, 83, 124, QString::fromStdString(m.Text_Jahresbilanz));
    ticks(p, r);
    text(p, 5, 0, QString::fromUtf8(einheitJahrbilanz()));
    tickBeschriftung(p, r, schritt);
}

void kasten(PictureBox* p, double x1, double y1, double x2, double y2, uint32_t farbe) {
    p->boxFilled(pixel(x1), pixel(y1), pixel(x2), pixel(y2), farbe);
}

void kaesten(PictureBox* p, const std::vector<Kasten>& k) {
    for (const Kasten& b : k) kasten(p, b.x1, b.y1, b.x2, b.y2, b.farbe);
}

void balken(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double v, double schritt,
            uint32_t farbe) {
    // The bar runs from the frame's base row yBalken to the row of value v.
    kasten(p, x1, r.yBalken, x2, r.wertY(v, schritt), farbe);
}

void segment(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double von, double bis, double schritt,
             uint32_t farbe) {
    kasten(p, x1, r.wertY(von, schritt), x2, r.wertY(bis, schritt), farbe);
}

void stapel(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double schritt,
            const std::vector<std::pair<double, uint32_t>>& teile) {
    // Each part is a full bar from the base to its running top t.bis, in the order stapelVonOben
    // gives. A later, lower bar covers the lower part of an earlier one, leaving each colour only
    // in its own segment.
    for (const Stapelteil& t : stapelVonOben(teile)) balken(p, r, x1, x2, t.bis, schritt, t.farbe);
}

}  // namespace kelo::diagramm
