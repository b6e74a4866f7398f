#include "beschriftungen_pruefen.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cstdlib>

#include "platform/picturebox.h"

namespace kelo::test {

namespace {

QString nameVon(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A pixel that differs clearly from the ground: text, a line, a picture's drawing.
bool tinte(QRgb p, QRgb grund) {
    return std::max({std::abs(qRed(p) - qRed(grund)), std::abs(qGreen(p) - qGreen(grund)),
                     std::abs(qBlue(p) - qBlue(grund))}) > 32;
}

QRgb grundVon(const QWidget* w) { return w->palette().color(w->backgroundRole()).rgb(); }

// The rows of `bereich` that hold ink, gathered into bands of touching rows; each band as
// the rectangle of its ink. The lines of a caption come out as one band each.
std::vector<QRect> tintenBaender(const QImage& bild, const QRect& bereich, QRgb grund) {
    std::vector<QRect> baender;
    QRect band;
    const QRect r = bereich & bild.rect();
    for (int y = r.top(); y <= r.bottom() + 1; ++y) {
        int links = -1, rechts = -1;
        if (y <= r.bottom())
            for (int x = r.left(); x <= r.right(); ++x)
                if (tinte(bild.pixel(x, y), grund)) {
                    if (links < 0) links = x;
                    rechts = x;
                }
        if (links >= 0) {
            band = band.isNull() ? QRect(links, y, rechts - links + 1, 1)
                                 : band.united(QRect(links, y, rechts - links + 1, 1));
        } else if (!band.isNull()) {
            baender.push_back(band);
            band = QRect();
        }
    }
    return baender;
}

// The advance of the blanks at the end of a one-line text: they show nothing.
int leerAmEnde(const QFontMetrics& fm, const QString& text) {
    if (text.contains(QLatin1Char('\n'))) return 0;
    int n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace()) ++n;
    return n ? fm.horizontalAdvance(text.right(n)) : 0;
}

// The same for the blanks at its start.
int leerAmAnfang(const QFontMetrics& fm, const QString& text) {
    if (text.contains(QLatin1Char('\n'))) return 0;
    int n = 0;
    while (n < text.size() && text.at(n).isSpace()) ++n;
    return n ? fm.horizontalAdvance(text.left(n)) : 0;
}

// The logical text rectangle cut to the rows its glyphs ink: the line height of a font holds
// room above and below its letters that may lie outside the control without loss.
QRect tintenHoehe(const QFontMetrics& fm, const QString& text, const QRect& logisch) {
    QString zeilen = text;
    zeilen.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect eng = fm.tightBoundingRect(zeilen);
    QRect r = logisch;
    r.setTop(logisch.top() + fm.ascent() + eng.top());
    r.setBottom(logisch.bottom() + 1 - fm.descent() + eng.bottom());
    return r;
}

// The pixels that a label's text inks outside its contents (or too near its border), found
// by drawing the same label again with room to spare on every side its text may run to: as
// many rows above and below, and for a label that does not wrap its lines as many columns
// left and right, so that its text lies shifted by the room and whole. What the label draws is the judge, not a measure
// of its font: the indent that a framed label keeps and the rows below the baseline of its
// last line count as they are drawn. The result is in the label's own pixels.
QRect tinteAusserhalb(const QLabel* l) {
    constexpr int kRaum = 40;
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const int dy = a & Qt::AlignTop ? 0 : a & Qt::AlignBottom ? 2 * kRaum : kRaum;
    const int dx = l->wordWrap() ? 0 : a & Qt::AlignRight ? 2 * kRaum : a & Qt::AlignHCenter ? kRaum : 0;
    auto zeichnen = [&](const QString& text) {
        QLabel k;
        k.setAttribute(Qt::WA_DontShowOnScreen);
        k.setFont(l->font());
        k.setFrameStyle(l->frameStyle());
        k.setLineWidth(l->lineWidth());
        k.setMidLineWidth(l->midLineWidth());
        k.setContentsMargins(l->contentsMargins());
        k.setMargin(l->margin());
        k.setIndent(l->indent());
        k.setAlignment(l->alignment());
        k.setWordWrap(l->wordWrap());
        k.setTextFormat(l->textFormat());
        k.setLayoutDirection(l->layoutDirection());
        k.setText(text);
        QPalette pal = k.palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        k.setPalette(pal);
        k.setAutoFillBackground(true);
        k.resize(l->width() + (l->wordWrap() ? 0 : 2 * kRaum), l->height() + 2 * kRaum);
        return k.grab().toImage();
    };
    const QImage mit = zeichnen(l->text()), ohne = zeichnen(QString());
    // A framed label that breaks its caption into lines also keeps a blank row and column
    // between its text and its border: the tails of g, p and y on a last line that reach the
    // border read as cut.
    const bool abstand = l->wordWrap() && l->frameWidth() > 0;
    const QRect innen = abstand ? l->contentsRect().adjusted(1, 1, -1, -1) : l->contentsRect();
    QRect aussen;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y) && !innen.contains(x - dx, y - dy))
                aussen |= QRect(x - dx, y - dy, 1, 1);
    return aussen;
}

// A caption's text and where it is drawn, in the control's own pixels.
struct Text {
    QString inhalt;
    QRect rahmen;   // where the text may be drawn unclipped: the control's contents
    QRect flaeche;  // where the text lies, laid out in its font
    std::vector<QRect> teile;  // the areas that nothing may cover
};

// Where a frame's style puts its caption or its border.
QRect rahmenTeil(QGroupBox* g, QStyle::SubControl teil) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | (g->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, teil, g);
}

bool textVon(QWidget* w, Text& t) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return false;
        t.inhalt = l->text();
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int einzug = l->indent();
        if (einzug < 0) einzug = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + einzug);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - einzug);
        t.rahmen = l->contentsRect();
        const int flags = static_cast<int>(a) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        t.flaeche = fm.boundingRect(cr, flags, t.inhalt);
        t.flaeche.setLeft(t.flaeche.left() + leerAmAnfang(fm, t.inhalt));
        t.flaeche.setRight(t.flaeche.right() - leerAmEnde(fm, t.inhalt));
        t.flaeche = tintenHoehe(fm, t.inhalt, t.flaeche);
        t.teile = tintenBaender(l->grab().toImage(), t.rahmen, grundVon(l));
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return false;
        t.inhalt = g->title();
        const QRect label = rahmenTeil(g, QStyle::SC_GroupBoxLabel);
        const QSize groesse(fm.horizontalAdvance(t.inhalt) - leerAmEnde(fm, t.inhalt), fm.height());
        t.rahmen = g->rect();
        t.flaeche = tintenHoehe(
            fm, t.inhalt, QStyle::alignedRect(g->layoutDirection(), g->alignment() | Qt::AlignVCenter, groesse, label));
        t.teile = {t.flaeche};
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return false;
        t.inhalt = b->text();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
        Qt::Alignment a = Qt::AlignCenter;
        if (qobject_cast<QCheckBox*>(b)) {
            inhalt = QStyle::SE_CheckBoxContents;
            a = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QRadioButton*>(b)) {
            inhalt = QStyle::SE_RadioButtonContents;
            a = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (!qobject_cast<QPushButton*>(b)) {
            return false;
        }
        const QRect cr = b->style()->subElementRect(inhalt, &opt, b);
        const QSize groesse(fm.horizontalAdvance(t.inhalt) - leerAmEnde(fm, t.inhalt), fm.height());
        t.rahmen = b->rect();
        t.flaeche = tintenHoehe(fm, t.inhalt, QStyle::alignedRect(b->layoutDirection(), a, groesse, cr));
        t.teile = {t.flaeche};
        return true;
    }
    return false;
}

// Controls that fill their whole rectangle, whatever they show.
bool deckend(const QWidget* w) {
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w);
}

// Whether `s` draws into `flaeche` (in the coordinates of `bezug`, an ancestor of `s`): an
// opaque control lying above the text with its whole rectangle, else with the pixels it inks.
bool zeichnetIn(QWidget* s, bool darueber, QWidget* bezug, const QRegion& flaeche) {
    const QRect r(s->mapTo(bezug, QPoint(0, 0)), s->size());
    if (!flaeche.intersects(r)) return false;
    if (deckend(s)) return darueber;
    const QImage bild = s->grab().toImage();
    const QRgb grund = grundVon(s);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (tinte(bild.pixel(x, y), grund) && flaeche.contains(r.topLeft() + QPoint(x, y))) return true;
    return false;
}

std::string beschreibung(QWidget* w, const Text& t) {
    return (nameVon(w) + QStringLiteral(" \"") + t.inhalt + QStringLiteral("\"")).toStdString();
}

// A list box that drops down shows the chosen entry in its field: every entry it holds must
// fit there, since the user may choose any. The field is where the style draws the text.
void listeneintraegePruefen(QComboBox* c, std::vector<std::string>& maengel) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const QRect feld = c->style()
                           ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                           .adjusted(1, 0, -1, 0);
    const QFontMetrics fm = c->fontMetrics();
    for (int i = 0; i < c->count(); ++i) {
        const QString text = c->itemText(i);
        const int breite = fm.horizontalAdvance(text) - leerAmEnde(fm, text) - leerAmAnfang(fm, text);
        if (breite > feld.width())
            maengel.push_back((nameVon(c) + QStringLiteral(" entry \"") + text + QStringLiteral("\"")).toStdString() +
                              " needs " + std::to_string(breite) + " px, its field shows " +
                              std::to_string(feld.width()));
    }
}

}  // namespace

std::vector<std::string> beschriftungsMaengel(QWidget* fenster, const QStringList& ausgenommen) {
    std::vector<std::string> maengel;
    auto gezeigt = [&](QWidget* w) {
        return w->isVisibleTo(fenster) && !ausgenommen.contains(w->objectName());
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!gezeigt(w)) continue;
        // The texts a picture prints: whole within its drawing area.
        if (auto* p = qobject_cast<PictureBox*>(w)) {
            const QRect flaeche(0, 0, p->scaleWidth(), p->scaleHeight());
            for (const PictureBox::GedruckterText& g : p->gedruckteTexte())
                if (!flaeche.contains(g.tinte))
                    maengel.push_back((nameVon(p) + QStringLiteral(" prints \"") + g.text + QStringLiteral("\"")).toStdString() +
                                      " at " + std::to_string(g.tinte.left()) + ".." + std::to_string(g.tinte.right() + 1) +
                                      ", " + std::to_string(g.tinte.top()) + ".." + std::to_string(g.tinte.bottom() + 1) +
                                      ", its drawing area is " + std::to_string(flaeche.width()) + " x " +
                                      std::to_string(flaeche.height()));
            continue;
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) listeneintraegePruefen(c, maengel);
        Text t;
        if (!textVon(w, t)) continue;
        const QRect& f = t.flaeche;
        // Clipped by the control itself, then by each frame or window that holds it.
        if (!t.rahmen.contains(f)) {
            maengel.push_back(beschreibung(w, t) + " needs " + std::to_string(f.width()) + " x " +
                              std::to_string(f.height()) + " px from (" + std::to_string(f.x()) + ", " +
                              std::to_string(f.y()) + "), its control shows " + std::to_string(t.rahmen.width()) +
                              " x " + std::to_string(t.rahmen.height()));
            continue;
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect r = tinteAusserhalb(l);
            if (!r.isNull()) {
                maengel.push_back(beschreibung(w, t) + " inks " + std::to_string(r.width()) + " x " +
                                  std::to_string(r.height()) + " px from (" + std::to_string(r.x()) + ", " +
                                  std::to_string(r.y()) +
                                  (l->wordWrap() && l->frameWidth() > 0 ? ") on or past the border of its contents "
                                                                        : ") outside its contents ") +
                                  std::to_string(l->contentsRect().width()) + " x " +
                                  std::to_string(l->contentsRect().height()));
                continue;
            }
        }
        for (QWidget* a = w->parentWidget(); a; a = a == fenster ? nullptr : a->parentWidget()) {
            const QRect in(w->mapTo(a, f.topLeft()), f.size());
            if (!a->rect().contains(in)) {
                maengel.push_back(beschreibung(w, t) + " runs past " + nameVon(a).toStdString() + " (text " +
                                  std::to_string(in.left()) + ".." + std::to_string(in.right() + 1) + ", " +
                                  std::to_string(in.top()) + ".." + std::to_string(in.bottom() + 1) + " of " +
                                  std::to_string(a->width()) + " x " + std::to_string(a->height()) + ")");
                break;
            }
        }
        // Covered: by a sibling, and a frame's caption also by the frame's own children.
        QWidget* eltern = w->parentWidget();
        if (!eltern || w == fenster) continue;
        QRegion flaeche;
        for (const QRect& teil : t.teile) flaeche += teil.translated(w->pos());
        // Crossed by the border or the caption of the frame that holds it.
        if (auto* g = qobject_cast<QGroupBox*>(eltern)) {
            // The frame drawn alone, without its children: its border and caption.
            QImage nur(g->size(), QImage::Format_RGB32);
            const QRgb grund = grundVon(g);
            nur.fill(grund);
            g->render(&nur, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            QRegion rand;
            for (int y = 0; y < nur.height(); ++y)
                for (int x = 0; x < nur.width(); ++x) {
                    if (!tinte(nur.pixel(x, y), grund)) continue;
                    int bis = x;
                    while (bis + 1 < nur.width() && tinte(nur.pixel(bis + 1, y), grund)) ++bis;
                    rand += QRect(x, y, bis - x + 1, 1);
                    x = bis;
                }
            if (rand.intersects(flaeche))
                maengel.push_back(beschreibung(w, t) + " runs into the border or caption of " +
                                  nameVon(g).toStdString());
        }
        // In stacking order: the later sibling lies above.
        std::vector<std::pair<QWidget*, bool>> nachbarn;
        bool darueber = false;
        for (QObject* o : eltern->children()) {
            if (o == w) darueber = true;
            if (auto* s = qobject_cast<QWidget*>(o); s && s != w) nachbarn.emplace_back(s, darueber);
        }
        if (qobject_cast<QGroupBox*>(w))
            for (QObject* o : w->children())
                if (auto* s = qobject_cast<QWidget*>(o)) nachbarn.emplace_back(s, true);
        for (const auto& [s, oben] : nachbarn) {
            if (!gezeigt(s) || s->isWindow()) continue;
            if (zeichnetIn(s, oben, eltern, flaeche))
                maengel.push_back(beschreibung(w, t) + " is covered by " + nameVon(s).toStdString());
        }
    }
    return maengel;
}

}  // namespace kelo::test
