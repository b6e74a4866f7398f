/*
 * Creates the children of a result window from design coordinates in twips, converting them with
 * tw and placeTw. Labels, lines and pictures get the border, colours and font setup the result
 * windows share.
 */
#include "results/ergebnisfenster.h"

#include <QFrame>

#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

Label* rahmenLabel(QWidget* fenster, const char* name, const char* text, int links, int oben, int breite,
                   int hoehe, uint32_t vorne, uint32_t hinten) {
    auto* l = new Label(QString::fromUtf8(text), fenster, QString::fromLatin1(name));
    l->setForeColor(vorne);
    l->setBackColor(hinten);
    l->setBorder(true);
    // Text is centred horizontally and sits at the top of the label.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(false);
    placeTw(l, links, oben, breite, hoehe);
    return l;
}

void linie(QWidget* fenster, const char* name, int x1, int y1, int x2, int y2) {
    auto* f = new QFrame(fenster);
    f->setObjectName(QString::fromLatin1(name));
    // Equal y values give a horizontal line; any other pair is drawn as a vertical line of width
    // 1.
    f->setFrameShape(y1 == y2 ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    // The length is the difference of the two converted end points, not a converted difference.
    f->setGeometry(tw(x1), tw(y1), y1 == y2 ? tw(x2) - tw(x1) : 1, y1 == y2 ? 1 : tw(y2) - tw(y1));
}

PictureBox* diagrammBild(QWidget* fenster, const char* name, int links, int oben, int breite, int hoehe,
                         uint32_t hintergrund, PictureBox::Border rand) {
    auto* p = new PictureBox(fenster, QString::fromLatin1(name));
    p->setBorder(rand);
    placeTw(p, links, oben, breite, hoehe);
    p->foreColor = kFensterText;
    p->setBackColor(hintergrund);
    return p;
}

void ergebnisfensterEinrichten(QWidget* fenster, uint32_t hintergrund, int breite, int hoehe) {
    fenster->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    fenster->setAutoFillBackground(true);
    QPalette pal = fenster->palette();
    pal.setColor(QPalette::Window, vbColor(hintergrund));
    fenster->setPalette(pal);
    // The width and height arrive in twips and are converted before resizing.
    fenster->resize(tw(breite), tw(hoehe));
}

}  // namespace kelo
