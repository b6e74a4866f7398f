#include "results/diagramm.h"

#include <algorithm>

#include "core/model.h"
#include "core/uebersicht.h"
#include "platform/picturebox.h"

namespace kelo::diagramm {

void beginnen(PictureBox* p) {
    p->cls();
    QFont f = p->drawFont();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setBold(false);
    p->setDrawFont(f);
}

void achsen(PictureBox* p, const BalkenRahmen& r) {
    p->line(pixel(r.xAchse), pixel(r.yAchse), pixel(r.xAchse), pixel(r.yAchseOben));
    p->line(pixel(r.xAchse), pixel(r.yAchse), pixel(r.xAchseEnde), pixel(r.yAchse));
}

void ticks(PictureBox* p, const BalkenRahmen& r) {
    for (int i = 0; i <= r.n; ++i) p->line(pixel(r.xTick), pixel(r.tickY(i)), pixel(r.xAchse), pixel(r.tickY(i)));
}

void tickBeschriftung(PictureBox* p, const BalkenRahmen& r, double schritt) {
    for (int i = 0; i <= r.n; ++i) {
        const QString t = QString::fromStdString(skalenText(static_cast<float>(i * schritt)));
        // A label wider than the room left of its edge starts at the picture's left edge, so
        // that a large number keeps its first digits, even where it then runs over the tick.
        text(p, std::max(0.0, links_rechtsbuendig(r.xLabelRechts, p->textWidth(t))), r.tickY(i) - r.labelHoch, t);
    }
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
    kasten(p, x1, r.yBalken, x2, r.wertY(v, schritt), farbe);
}

void segment(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double von, double bis, double schritt,
             uint32_t farbe) {
    kasten(p, x1, r.wertY(von, schritt), x2, r.wertY(bis, schritt), farbe);
}

void stapel(PictureBox* p, const BalkenRahmen& r, double x1, double x2, double schritt,
            const std::vector<std::pair<double, uint32_t>>& teile) {
    for (const Stapelteil& t : stapelVonOben(teile)) balken(p, r, x1, x2, t.bis, schritt, t.farbe);
}

}  // namespace kelo::diagramm
