// Design units of the windows: positions and sizes in twips (15 to a pixel at the design
// resolution), colours as &HBBGGRR values, fonts in points at 96 dots per inch.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

class QWidget;

namespace kelo {

// Twips to pixels, rounded to the nearest pixel.
int tw(int twips);
// Places a widget by its design rectangle in twips.
void placeTw(QWidget* w, int left, int top, int width, int height);

// A colour value as the windows store it: &H00BBGGRR, or a system colour &H800000nn
// (&H80000005 window background, &H80000008 window text, &H8000000F button face,
// &H80000012 button text), resolved against the application palette.
QColor vbColor(uint32_t value);
// The &H00BBGGRR value of a colour.
uint32_t vbValue(const QColor& c);

// A font given in points as the designs give it. The size is fixed in pixels (points at
// 96 dpi), so layouts measured in twips hold whatever the screen's resolution.
QFont vbFont(const QString& family, double points, bool bold = false, bool italic = false,
             bool underline = false);

// Common colours of the designs.
constexpr uint32_t kWeiss = 0x00FFFFFF;
constexpr uint32_t kSchwarz = 0x00000000;
constexpr uint32_t kBlau = 0x00FF0000;
constexpr uint32_t kEingabeGrau = 0x00E0E0E0;   // labels that show an input value
constexpr uint32_t kErgebnisGelb = 0x0080FFFF;  // labels that show a computed value
constexpr uint32_t kButtonText = 0x80000012;

}  // namespace kelo
