/*
 * Builds the energy-flow window: two caption bars, each over a picture, stacked in a 6600 x 7530
 * twip window, with heating above and cooling below. A horizontal line separates the halves. The
 * window draws nothing itself: each paint handler hands the window and the app's model to
 * SankeyHeizenZeichnen or SankeyKuehlenZeichnen. Both the recalculation hook and showEvent call
 * the two handlers, heating first.
 */
#include "energy/a_sankey.h"

#include <QFrame>

#include "app/app.h"
#include "energy/sankey.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace kelo {

namespace {

// Every bar is 6390 x 255 twips at left 120, as wide as the picture below it, so the caller's top
// fixes the whole placement.
Label* kopfleiste(QWidget* parent, const char* name, const char* caption, uint32_t farbe, int top) {
    auto* l = new Label(QString::fromUtf8(caption), parent, QString::fromLatin1(name));
    l->setBackColor(farbe);
    l->setForeColor(kSchwarz);
    l->setBorder(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(vbFont(QStringLiteral("Arial"), 7.5));
    placeTw(l, 120, top, 6390, 255);
    return l;
}

PictureBox* diagrammbild(QWidget* parent, const QString& name, int top) {
    auto* p = new PictureBox(parent, name);
    p->setBorder(PictureBox::Border::Single);
    p->setBackColor(0x80000005);
    p->foreColor = 0x80000008;
    p->setDrawFont(vbFont(QStringLiteral("Arial"), 6.75));
    // A bar at top 120 ends at 375, so the picture at 390 runs to 3690, just above the middle line
    // at 3765. The cooling bar (3840) and picture (4110) end at 7410, inside the window's 7530.
    placeTw(p, 120, top, 6390, 3300);
    return p;
}

QFrame* linie(QWidget* parent, const char* name, QFrame::Shape form, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(form);
    f->setFrameShadow(QFrame::Plain);
    placeTw(f, left, top, width, height);
    return f;
}

}  // namespace

A_Sankey::A_Sankey(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("A_Sankey")) {
    setWindowTitle(QStringLiteral("KELOmira - Energieflüsse"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    setPalette(pal);
    resize(tw(6600), tw(7530));

    Label1 = kopfleiste(this, "Label1", "Energiefluß- (Sankey-) Diagramm Heizen", kSankeyHeizenFarbe, 120);
    Sankey = diagrammbild(this, QStringLiteral("Sankey"), 390);
    Label2 = kopfleiste(this, "Label2", "Energiefluß- (Sankey-) Diagramm Kühlen", kSankeyKuehlenFarbe, 3840);
    Sankey_Kuehlen = diagrammbild(this, QString::fromUtf8("Sankey_Kühlen"), 4110);
    // Along the left edge, next to the input window, and across the middle.
    linie(this, "Line1", QFrame::VLine, 0, 0, 15, 7530);
    // 3765 is half of the window height 7530.
    linie(this, "Line2", QFrame::HLine, 0, 3765, 6600, 15);
}

// Only the two bar captions get English texts, and the model is not read.
Beschriftungen A_Sankey::englisch(const Model&) {
    return {{QStringLiteral("Label1"), QStringLiteral("Energy flow (Sankey) diagram for heating"), Beschriftung::Caption},
            {QStringLiteral("Label2"), QStringLiteral("Energy flow (Sankey) diagram for cooling"), Beschriftung::Caption}};
}

void A_Sankey::Sankey_Paint() { SankeyHeizenZeichnen(this, app.model()); }

void A_Sankey::Sankey_Kuehlen_Paint() { SankeyKuehlenZeichnen(this, app.model()); }

void A_Sankey::ergebnisse_zeichnen() {
    Sankey_Paint();
    Sankey_Kuehlen_Paint();
}

void A_Sankey::showEvent(QShowEvent* e) {
    ChildWindow::showEvent(e);
    // What the paint handlers of the two pictures draw when the window appears.
    Sankey_Paint();
    Sankey_Kuehlen_Paint();
}

}  // namespace kelo
