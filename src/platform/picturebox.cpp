/*
 * Keeps every drawing in a QImage the size of the area inside the border, and paints the widget by
 * drawing the border and copying that image. Each drawing call first runs sync(), which rebuilds
 * the image when the widget's size changed, even while hidden, then writes into the image and
 * schedules a repaint. Texts written by print() are recorded with their baseline and font, and
 * filled boxes drawn after them are recorded too, so that gedruckteTexte() can later report which
 * texts still show. Mouse events are passed on as signals in drawing-area coordinates.
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/units.h"

namespace kelo {

namespace {
// Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) { return static_cast<int>(std::lround(v)); }
QRgb rgb(uint32_t c) { return vbColor(c).rgb(); }
// The box between two corners given in any order, both corners included.
QRect cornerRect(double x1, double y1, double x2, double y2) {
    const int l = px(x1), t = px(y1), r = px(x2), b = px(y2);
    // QRect corners are inclusive: corners (10, 20) and (4, 5) give left 4, top 5, width 7 and
    // height 16.
    return QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b)));
}

// Bit flags 1 left, 2 right, 4 middle; press and release pass the one button, a move passes all
// held buttons.
int mouseButton(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}
// Bit flags 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setDrawFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Builds the image at once, so that image_ is never null after construction.
    rebuildImage();
}

void PictureBox::setBorder(Border b) {
    // The border width sets the size of the drawing area, so the image is rebuilt to match.
    border_ = b;
    rebuildImage();
    update();
}

void PictureBox::setBackColor(uint32_t c) {
    backColor_ = c;
    cls();
}

// The old picture is copied to the top left of the new one: growing keeps every drawing and fills
// the new strips with the background colour, shrinking cuts off the right and bottom.
void PictureBox::rebuildImage() {
    const int w = std::max(1, width() - 2 * frame());
    const int h = std::max(1, height() - 2 * frame());
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(rgb(backColor_));
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void PictureBox::sync() const {
    // A hidden widget gets its resize event only when shown; drawing must not wait for it.
    if (image_.width() != std::max(1, width() - 2 * frame()) || image_.height() != std::max(1, height() - 2 * frame()))
        const_cast<PictureBox*>(this)->rebuildImage();
}

void PictureBox::resizeEvent(QResizeEvent*) { sync(); }

// The frame and the image cover every pixel of the widget, which is why the widget is set to paint
// opaquely.
void PictureBox::paintEvent(QPaintEvent*) {
    sync();
    QPainter p(this);
    if (border_ == Border::Single) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(0, 0, width() - 1, height() - 1);
    } else if (frame() > 0) {
        // Sunken two-pixel frame.
        const int w = width(), h = height();
        // Dark grey and black on the top and left, white and light grey on the bottom and right
        // give the sunken look.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, w - 1, 0);
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(1, 1, w - 2, 1);
        p.drawLine(1, 1, 1, h - 2);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.setPen(QColor(212, 208, 200));
        p.drawLine(1, h - 2, w - 2, h - 2);
        p.drawLine(w - 2, 1, w - 2, h - 2);
    }
    p.drawImage(frame(), frame(), image_);
}

void PictureBox::cls() {
    sync();
    image_.fill(rgb(backColor_));
    gedruckt_.clear();
    kaestenNachDruck_.clear();
    currentX = currentY = 0;
    update();
}

void PictureBox::setPixel(int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixel(x, y, c);
}

void PictureBox::line(double x1, double y1, double x2, double y2, uint32_t color) {
    sync();
    const int ax = px(x1), ay = px(y1), bx = px(x2), by = px(y2);
    currentX = x2;
    currentY = y2;
    // Wide lines go through QPainter with round caps; unlike the pixel loop below, that path does
    // include the last point.
    if (drawWidth > 1) {
        QPainter p(&image_);
        p.setPen(QPen(vbColor(color), drawWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(ax, ay, bx, by);
        update();
        return;
    }
    // Bresenham from the first point up to, not including, the last. The image is written
    // directly: diagrams draw thousands of lines on every recalculation.
    const QRgb c = rgb(color);
    uchar* bits = image_.bits();
    const qsizetype zeile = image_.bytesPerLine();
    const int w = image_.width(), h = image_.height();
    int x = ax, y = ay;
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    // From (0, 0) to (3, 1): dx 3, dy -1, err 2; the loop sets (0, 0), (1, 0) and (2, 1) and stops
    // on reaching (3, 1). A line of zero length sets no pixel.
    int err = dx + dy;
    while (x != bx || y != by) {
        // Assumes the 4-byte Format_RGB32 pixels the image was built with; points outside the area
        // are skipped one by one.
        if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits + y * zeile)[x] = c;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, uint32_t color) {
    sync();
    const QRect r = cornerRect(x1, y1, x2, y2);
    QPainter p(&image_);
    p.setPen(QPen(vbColor(color), std::max(1, drawWidth)));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen, corners (0, 0) and (3, 2) give a 4 by 3 rect drawn as drawRect(0, 0,
    // 3, 2), which touches columns 0 to 3 and rows 0 to 2, both corners included.
    p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    currentX = x2;
    currentY = y2;
    update();
}

void PictureBox::boxFilled(double x1, double y1, double x2, double y2, uint32_t color) {
    sync();
    // Straight into the scan lines: charts fill thousands of small boxes per drawing.
    const QRect r = cornerRect(x1, y1, x2, y2).intersected(image_.rect());
    const QRgb c = rgb(color);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(zeile + r.left(), zeile + r.right() + 1, c);
    }
    // Texts the box paints over are gone from the picture. A box over the whole picture (a
    // picture cleared that way on every redraw) forgets them at once, so that the record
    // does not grow with every redraw.
    if (r == image_.rect()) {
        gedruckt_.clear();
        kaestenNachDruck_.clear();
    } else if (!gedruckt_.empty()) {
        // The count of prints so far marks which texts the box can hide: only those with a smaller
        // index.
        kaestenNachDruck_.emplace_back(r, gedruckt_.size());
    }
    currentX = x2;
    currentY = y2;
    update();
}

void PictureBox::ellipsePath(double x, double y, double r, double start, double end,
                             bool pieLines, uint32_t color) {
    sync();
    // The test is written so that a NaN radius also takes this path.
    if (!(r > 0)) {
        // A figure without a radius draws nothing (the painter would work with NaN angles);
        // the current position still moves to its centre.
        currentX = x;
        currentY = y;
        return;
    }
    QPainter p(&image_);
    p.setPen(QPen(vbColor(color), std::max(1, drawWidth)));
    if (fillStyle == Solid)
        p.setBrush(vbColor(fillColor));
    else
        p.setBrush(Qt::NoBrush);
    // The centre is rounded to a pixel; the radius keeps its fraction.
    const QRectF rect(px(x) - r, px(y) - r, 2 * r, 2 * r);
    if (!pieLines) {
        p.drawEllipse(rect);
    } else {
        const double deg = 180.0 / M_PI;
        double span = (end - start) * deg;
        if (span <= 0) span += 360.0;
        // Qt counts in sixteenths of a degree: start 0 and end π/2 give 90° and 1440. Start π/2
        // and end 0 give -90°, raised to 270°, the long way round; equal angles give a full 360°
        // pie.
        p.drawPie(rect, static_cast<int>(std::lround(start * deg * 16)),
                  static_cast<int>(std::lround(span * 16)));
    }
    currentX = x;
    currentY = y;
    update();
}

void PictureBox::circle(double x, double y, double r, uint32_t color) {
    ellipsePath(x, y, r, 0, 0, false, color);
}

void PictureBox::pie(double x, double y, double r, double start, double end, uint32_t color) {
    ellipsePath(x, y, r, start, end, true, color);
}

void PictureBox::pset(double x, double y, uint32_t color) {
    sync();
    setPixel(px(x), px(y), rgb(color));
    currentX = x;
    currentY = y;
    update();
}

int64_t PictureBox::point(double x, double y) const {
    sync();
    const int ix = px(x), iy = px(y);
    if (ix < 0 || iy < 0 || ix >= image_.width() || iy >= image_.height()) return -1;
    // int64_t keeps -1 apart from every colour value.
    return vbValue(QColor(image_.pixel(ix, iy)));
}

void PictureBox::print(const QString& text, bool newLine) {
    sync();
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(vbColor(foreColor));
    const QFontMetricsF fm(font_);
    // currentY is the top of the text; the baseline lies one ascent below it.
    const QPointF grundlinie(currentX, currentY + fm.ascent());
    p.drawText(grundlinie, text);
    gedruckt_.push_back({text, grundlinie, font_});
    if (newLine) {
        currentX = 0;
        currentY += fm.height();
    } else {
        currentX += fm.horizontalAdvance(text);
    }
    update();
}

std::vector<PictureBox::GedruckterText> PictureBox::gedruckteTexte() const {
    std::vector<GedruckterText> texte;
    for (size_t i = 0; i < gedruckt_.size(); ++i) {
        const Druck& d = gedruckt_[i];
        // Leading blanks ink nothing (tight bounds would still start at the pen): the glyphs
        // begin after their advance.
        int blanks = 0;
        while (blanks < d.text.size() && d.text[blanks] == QLatin1Char(' ')) ++blanks;
        const QFontMetricsF fm(d.schrift);
        // "  Ab" gives two blanks: "Ab" is measured and shifted right by the advance of the two
        // blanks. A text of blanks only has an empty ink rect and is left out.
        const QRectF tinte = fm.tightBoundingRect(d.text.mid(blanks));
        if (tinte.isEmpty()) continue;
        const QRect r =
            tinte.translated(d.grundlinie + QPointF(fm.horizontalAdvance(d.text.left(blanks)), 0)).toAlignedRect();
        bool uebermalt = false;
        for (const auto& [kasten, davor] : kaestenNachDruck_)
            uebermalt = uebermalt || (davor > i && kasten.contains(r & image_.rect()));
        if (!uebermalt) texte.push_back({d.text, r});
    }
    return texte;
}

double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(font_).horizontalAdvance(text);
}

// Area 200 wide, text 50 wide, x 180: min(180, 150) gives 150. A text 250 wide gives -50, raised
// to 0.
double PictureBox::linksImBild(double x, const QString& text) const {
    return std::max(0.0, std::min(x, scaleWidth() - textWidth(text)));
}

// Every text gets the full line height of the font, whatever its letters.
double PictureBox::textHeight(const QString&) const { return QFontMetricsF(font_).height(); }

void PictureBox::paintPicture(const QImage& img, double x, double y) {
    sync();
    QPainter p(&image_);
    // The position is rounded to whole pixels before copying.
    p.drawImage(QPointF(px(x), px(y)), img);
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    // Positions are moved by the border width so that (0, 0) is the top left of the drawing area;
    // they keep their fractions.
    const QPointF pos = e->position() - QPointF(frame(), frame());
    emit MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position() - QPointF(frame(), frame());
    emit MouseMove(mouseButton(e->buttons()), shiftState(e->modifiers()), pos.x(), pos.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF pos = e->position() - QPointF(frame(), frame());
    emit MouseUp(mouseButton(e->button()), shiftState(e->modifiers()), pos.x(), pos.y());
    // Click fires only when the button goes up inside the widget, border included.
    if (rect().contains(e->position().toPoint())) emit Click();
}

}  // namespace kelo
