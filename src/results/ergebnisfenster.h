// Building blocks of the result windows' designs, placed in twips: captioned labels with a
// border and colours, separating lines, and chart pictures.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/picturebox.h"

class QFont;
class QWidget;

namespace kelo {

class Label;

constexpr uint32_t kFensterHintergrund = 0x80000005;  // the system's window background
constexpr uint32_t kFensterText = 0x80000008;         // the system's window text

// A label with a single border, text colour `vorne` on `hinten`, centred on one line.
Label* rahmenLabel(QWidget* fenster, const char* name, const char* text, int links, int oben, int breite,
                   int hoehe, uint32_t vorne, uint32_t hinten);
// A one-pixel line from (x1, y1) to (x2, y2), horizontal or vertical, in the window text
// colour.
void linie(QWidget* fenster, const char* name, int x1, int y1, int x2, int y2);
// A chart picture: foreground the window text, the given background and border, the font
// "MS Sans Serif" 8.25 pt.
PictureBox* diagrammBild(QWidget* fenster, const char* name, int links, int oben, int breite, int hoehe,
                         uint32_t hintergrund, PictureBox::Border rand = PictureBox::Border::Fixed3D);
// Gives a result window its font, background colour and size in twips.
void ergebnisfensterEinrichten(QWidget* fenster, uint32_t hintergrund, int breite, int hoehe);

}  // namespace kelo
