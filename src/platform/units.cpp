#include "platform/units.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace kelo {

int tw(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void placeTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

QColor vbColor(uint32_t value) {
    if (value & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (value & 0xFFu) {
            case 0x05: return pal.color(QPalette::Base);
            case 0x08: return pal.color(QPalette::Text);
            case 0x0F: return pal.color(QPalette::Button);
            case 0x12: return pal.color(QPalette::ButtonText);
            default: return pal.color(QPalette::Window);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

uint32_t vbValue(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

namespace {
// The designed fonts are the Windows ones; the metric-compatible Liberation fonts stand in
// for them, so that captions keep their designed widths. "MS Sans Serif" has no metric twin
// and takes the sans-serif face of the same family.
void fontErsatzEinrichten() {
    static const bool einmal = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)einmal;
}
}  // namespace

QFont vbFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    fontErsatzEinrichten();
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

}  // namespace kelo
