// A picture box with immediate-mode drawing on a persistent image: what is drawn stays until
// the next clear, and painting the widget only copies the image. Coordinates are pixels of
// the drawing area, origin top left, y downwards; colours are &HBBGGRR values.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace kelo {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // No border, the sunken two-pixel border, or a flat one-pixel border.
    enum class Border { None, Fixed3D, Single };
    // Fill styles of closed figures: solid fill with FillColor, or outline only.
    enum FillStyle { Solid = 0, Transparent = 1 };

    explicit PictureBox(QWidget* parent = nullptr, const QString& name = QString());

    void setBorder(Border b);
    // Width of the border on each side, in pixels (0, 2 for the sunken frame, 1 for a single line).
    int borderWidth() const { return frame(); }
    // Width and height of the drawing area in pixels (inside the border).
    int scaleWidth() const {
        sync();
        return image_.width();
    }
    int scaleHeight() const {
        sync();
        return image_.height();
    }

    uint32_t foreColor = 0x00000000;
    uint32_t fillColor = 0x00000000;
    int fillStyle = Transparent;
    int drawWidth = 1;
    double currentX = 0, currentY = 0;
    uint32_t backColor() const { return backColor_; }
    // Changing the background colour clears the picture, as it does on the original controls.
    void setBackColor(uint32_t c);
    // Text is drawn in plain pixels of its colour, fully hinted so that small sizes stay
    // legible: the chart tooltips tell bars from texts and lines by the colour under the
    // pointer. Widths and heights are measured with the same font.
    void setDrawFont(const QFont& f) {
        font_ = f;
        font_.setStyleStrategy(QFont::NoAntialias);
        font_.setHintingPreference(QFont::PreferFullHinting);
    }
    const QFont& drawFont() const { return font_; }

    // Clears to the background colour and puts the current position to (0, 0).
    void cls();
    // A line from (x1, y1) to (x2, y2); its last pixel is left out. The current position
    // moves to (x2, y2).
    void line(double x1, double y1, double x2, double y2, uint32_t color);
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor); }
    // The outline of the box with corners (x1, y1) and (x2, y2), both included.
    void box(double x1, double y1, double x2, double y2, uint32_t color);
    // The same box filled with `color`.
    void boxFilled(double x1, double y1, double x2, double y2, uint32_t color);
    // A circle of radius r around (x, y); filled with fillColor when fillStyle is Solid.
    void circle(double x, double y, double r, uint32_t color);
    // A pie from angle `start` to `end` (radians, counter-clockwise from three o'clock), with
    // its two radius lines; filled with fillColor when fillStyle is Solid.
    void pie(double x, double y, double r, double start, double end, uint32_t color);
    void pset(double x, double y, uint32_t color);
    // The &HBBGGRR colour of a pixel, or -1 outside the drawing area.
    int64_t point(double x, double y) const;
    // Writes text with its top left at the current position in foreColor on a transparent
    // background. With newLine the position goes to the start of the next line, else it
    // moves right behind the text.
    void print(const QString& text, bool newLine = true);
    double textWidth(const QString& text) const;
    // The left edge for `text` to start at x or, where it would run past the right edge of
    // the drawing area from there, as far left as it must to end inside it (never left of 0):
    // a caption placed for a narrower font keeps its last letters.
    double linksImBild(double x, const QString& text) const;
    // A text printed since the last clear and not painted over by a filled box since, with
    // the rectangle its glyphs ink in pixels of the drawing area, where the picture may cut it.
    struct GedruckterText {
        QString text;
        QRect tinte;
    };
    // Measured on asking only: a chart prints dozens of texts per drawing.
    std::vector<GedruckterText> gedruckteTexte() const;
    double textHeight(const QString& text = QStringLiteral("X")) const;

    // Copies a picture into the drawing area at (x, y).
    void paintPicture(const QImage& img, double x = 0, double y = 0);
    const QImage& image() const {
        sync();
        return image_;
    }

signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int frame() const { return border_ == Border::Fixed3D ? 2 : border_ == Border::Single ? 1 : 0; }
    void rebuildImage();
    void sync() const;
    void setPixel(int x, int y, QRgb c);
    void ellipsePath(double x, double y, double r, double start, double end, bool pieLines,
                     uint32_t color);

    QImage image_;
    Border border_ = Border::Fixed3D;
    uint32_t backColor_ = 0x00FFFFFF;
    QFont font_;
    // What was printed and which boxes were filled after it, for gedruckteTexte().
    struct Druck {
        QString text;
        QPointF grundlinie;
        QFont schrift;
    };
    std::vector<Druck> gedruckt_;
    std::vector<std::pair<QRect, size_t>> kaestenNachDruck_;  // a box and the prints before it
};

}  // namespace kelo
