/*
 * Draws one month's outdoor and room temperature curves with grid, axes and legend onto a picture,
 * builds the magnifier pointer, and manages the row of month buttons with its highlight.
 * TemperaturDiagrammZeichnen takes the axis range from the month's extremes and derives the frame
 * from it and the picture size. It then clears the picture and draws the legend, the day grid, the
 * temperature grid and the curves, in that order. MonatsKnoepfe creates the buttons and the
 * highlight once. markieren then copies a button's caption into the highlight and moves it over
 * that button.
 */
#include "results/temperaturdiagramm.h"

#include <QBitmap>
#include <QCursor>
#include <QPainter>

#include "core/diagramm.h"
#include "core/uebersicht.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"

namespace kelo {

namespace {
constexpr uint32_t kRot = 0x0000FF;
constexpr uint32_t kHellgrau = 0xC0C0C0;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Joins consecutive points with one boxFilled segment each, so n points give n-1 segments; fewer
// than two points draw nothing.
void kurveZeichnen(PictureBox* p, const std::vector<Punkt>& punkte, uint32_t farbe) {
    for (size_t i = 1; i < punkte.size(); ++i)
        p->boxFilled(punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y, farbe);
}
}  // namespace

void TemperaturDiagrammZeichnen(PictureBox* schirm, const Model& m) {
    const int monat = m.MonatAuswahl;
    // A month outside 1..12 leaves the picture untouched; it is not even cleared.
    if (monat < 1 || monat > 12) return;
    const int W = schirm->width(), H = schirm->height();
    // The axis range comes from the month's maximum and minimum; the frame maps days and
    // temperature steps onto the picture's width and height.
    const Temperaturachse a = temperaturachse(max_suchen(m, monat), min_suchen(m, monat));
    const TemperaturRahmen r = temperaturRahmen(W, H, a);

    schirm->cls();
    // Set before any measuring, so scaleWidth and every textHeight below use the 8-point font.
    schirm->setDrawFont(vbFont(schirm->drawFont().family(), 8));
    const int SW = schirm->scaleWidth();

    // Legend on the row yO - 8, measured from the right edge of the drawing area.
    const double yLegende = r.yO - 8;
    // Centres the text on the legend row: with a text height of 12, its top sits 6 above yLegende.
    const double textOben = yLegende - schirm->textHeight(QStringLiteral("T")) / 2;
    // Equal y values make each legend swatch a horizontal segment 10 wide.
    diagramm::kasten(schirm, SW - 280, yLegende, SW - 270, yLegende, kRot);
    diagramm::text(schirm, SW - 265, textOben, qs(m.Text_Raumluft));
    diagramm::kasten(schirm, SW - 130, yLegende, SW - 120, yLegende, kBlau);
    diagramm::text(schirm, SW - 115, textOben, qs(m.Text_Aussenluft));

    // Day axis: tick, grid line and label day by day.
    for (int i = 0; i <= 31; ++i) {
        const double x = tagX(r, i);
        diagramm::kasten(schirm, x, r.yU + 5, x, r.yU, kSchwarz);
        diagramm::kasten(schirm, x, r.yU, x, r.yO, i == 0 ? kSchwarz : kHellgrau);
        // Whether a day gets a label depends on the drawing width SW, so narrow pictures label
        // fewer days.
        if (tagBeschriftet(SW, i))
            diagramm::textMittig(schirm, tagLabelMitte(r, i), r.yU + 5, qs(skalenText(i)));
    }

    // Temperature axis, step by step; the 0 °C line is black.
    const double hoehe = schirm->textHeight();
    // Both step bounds are inclusive, so the grid reaches the frame's lowest and highest step.
    for (int i = r.schrittUnten; i <= r.schrittOben; ++i) {
        const double y = temperaturY(r, i);
        diagramm::kasten(schirm, r.xL, y, r.xL - 5, y, kSchwarz);
        diagramm::kasten(schirm, r.xL + 1, y, r.xR, y, i == 0 ? kSchwarz : kHellgrau);
        // A label too wide for its place may reach up to the pixel before the tick.
        diagramm::tickText(schirm, r.xL - 10, r.xL - 6, y - hoehe / 2, qs(skalenText(temperaturLabel(r, i))));
    }
    const QString grad = QStringLiteral("°C");
    // The unit is centred over the left axis, with its bottom on the top edge yO.
    diagramm::textMittig(schirm, r.xL, r.yO - schirm->textHeight(grad), grad);

    // The outdoor curve first, so the room curve lies on top where they meet.
    kurveZeichnen(schirm, kurve(m, monat, false, r), kBlau);
    kurveZeichnen(schirm, kurve(m, monat, true, r), kRot);
}

// Paints a 32 x 32 magnifier on a transparent pixmap: a white lens ring, a thick handle to the
// lower right and a plus inside the lens. Antialiasing is off, so every pixel is either fully
// painted or transparent.
QCursor lupenCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRect(2, 2, 16, 16));
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(17, 17, 28, 28);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(6, 10, 14, 10);
    p.drawLine(10, 6, 10, 14);
    p.end();
    // The hotspot is the pixmap's top-left corner, not the lens centre.
    return QCursor(pm, 0, 0);
}

// Slot 0 of links and breiten is never read; buttons use slots 1..12.
MonatsKnoepfe::MonatsKnoepfe(PictureBox* bild, const std::array<int, 13>& links, const std::array<int, 13>& breiten,
                             std::function<void(int)> click)
    : bild_(bild) {
    // The empty entry at 0 lets month numbers index the table directly.
    static const char* const kDeutsch[] = {"",     "Jan.", "Feb.", "Mär.", "Apr.", "Mai", "Jun.",
                                           "Jul.", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    for (int i = 1; i <= 12; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kDeutsch[i]), bild);
        // The numbered objectName lets caption blocks address each button by its month.
        b->setObjectName(QStringLiteral("Monatsbutton(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
        b->setCursor(Qt::ArrowCursor);
        // The lambda captures i by value, so each button reports its own month 1..12.
        QObject::connect(b, &QPushButton::clicked, bild, [click, i] { click(i); });
        Monatsbutton[i] = b;
        // platzieren reads Monatsbutton[i], so it must run after the slot is filled.
        platzieren(i, links[i], breiten[i]);
    }
    AktiverMonat = new QFrame(bild);
    AktiverMonat->setObjectName(QStringLiteral("AktiverMonat"));
    AktiverMonat->setFrameShape(QFrame::NoFrame);
    // The highlight has no click handler: its clicks reach neither the button nor the picture.
    AktiverMonat->setAttribute(Qt::WA_NoMousePropagation);
    AktiverMonat->setCursor(Qt::ArrowCursor);
    // It starts with the caption "Jul." at left 210; markieren replaces both.
    AktiverMonat1 = new Label(QStringLiteral("Jul."), AktiverMonat, QStringLiteral("AktiverMonat1"));
    AktiverMonat1->setBackColor(kWeiss);
    AktiverMonat1->setBorder(true);
    AktiverMonat1->setAlignment(Qt::AlignCenter);
    AktiverMonat1->setWordWrap(false);
    AktiverMonat1->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    AktiverMonat1->setAttribute(Qt::WA_NoMousePropagation);
    AktiverMonat1->setGeometry(0, 0, 37, 17);
    // Like platzieren, the position is offset by the picture's border width.
    const int rand = bild->borderWidth();
    AktiverMonat->setGeometry(rand + 210, rand, 36, 17);
    AktiverMonat->raise();
}

// Coordinates are relative to the picture's inner edge: with a border of 2, links 0 lands at x 2.
void MonatsKnoepfe::platzieren(int i, int links, int breite) {
    const int rand = bild_->borderWidth();
    Monatsbutton[i]->setGeometry(rand + links, rand, breite, 17);
}

// index must be 1..12, the slots the constructor filled.
void MonatsKnoepfe::markieren(int index) {
    QPushButton* b = Monatsbutton[index];
    AktiverMonat1->setCaption(b->text());
    AktiverMonat->setGeometry(b->geometry());
    // Raised again so it stays above the buttons after the move.
    AktiverMonat->raise();
}

}  // namespace kelo
