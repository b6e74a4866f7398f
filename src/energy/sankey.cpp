#include "energy/sankey.h"

#include <QWidget>

#include "platform/picturebox.h"

namespace kelo {

namespace {

void textMalen(PictureBox& pic, const SText& t) {
    const QString text = QString::fromStdString(t.text);
    const double w = pic.textWidth(text);
    double x = t.x;
    if (t.ausrichtung == SText::Mitte) {
        x = t.x - w / 2;
        if (t.nichtUeberLinkenRand && x < 0) x = 0;
    } else if (t.ausrichtung == SText::Rechts) {
        x = t.x - w;
    } else {
        // A line written from its left edge that would run past the picture's right edge in
        // the font in use moves left by as much.
        x = pic.linksImBild(x, text);
    }
    pic.currentX = sankeyPixel(x);
    // A following line keeps the place the previous print left: one text line lower.
    if (!t.folgezeile) pic.currentY = sankeyPixel(t.y);
    pic.print(text);
}

PictureBox* bildVon(QWidget* frm, const QString& name) {
    return frm ? frm->findChild<PictureBox*>(name) : nullptr;
}

}  // namespace

void sankeyMalen(PictureBox& pic, const SankeyBild& bild) {
    pic.fillStyle = PictureBox::Solid;
    pic.fillColor = bild.farbe;
    pic.cls();
    for (const SankeySchritt& schritt : bild.schritte) {
        if (const SText* t = std::get_if<SText>(&schritt)) {
            textMalen(pic, *t);
            continue;
        }
        for (const Malschritt& s : malschritte(schritt, bild.farbe)) switch (s.art) {
                case Malschritt::Strich:
                    pic.line(s.x1, s.y1, s.x2, s.y2, s.farbe);
                    break;
                case Malschritt::Kasten:
                    pic.boxFilled(s.x1, s.y1, s.x2, s.y2, s.farbe);
                    break;
                case Malschritt::Torte:
                    pic.pie(s.x1, s.y1, s.radius, s.start, s.ende, s.farbe);
                    break;
                case Malschritt::Scheibe:
                    // The bend's inner disc: filled white, then the band colour is the fill again.
                    pic.fillColor = s.farbe;
                    pic.circle(s.x1, s.y1, s.radius, s.farbe);
                    pic.fillColor = bild.farbe;
                    break;
            }
    }
}

void SankeyHeizenZeichnen(QWidget* frm, const Model& m) {
    PictureBox* pic = bildVon(frm, QStringLiteral("Sankey"));
    if (!pic) return;
    // The bottom reference is the picture's height with its border, the scale its drawing height.
    sankeyMalen(*pic, sankeyHeizen(m, pic->height(), pic->scaleHeight()));
}

void SankeyKuehlenZeichnen(QWidget* frm, const Model& m) {
    PictureBox* pic = bildVon(frm, QStringLiteral("Sankey_Kühlen"));
    if (!pic) return;
    // The message without cooling demand is centred on the picture's width with its border.
    sankeyMalen(*pic, sankeyKuehlen(m, pic->scaleHeight(), pic->width()));
}

}  // namespace kelo
