// The three text operations of the printed sections: a number right-aligned at an x, a text
// right-aligned at an x with sub-script marks, and the word wrap of a text to a width.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kelo {

class PrintDevice;

// Prints `wert` with 0, 1 or 2 decimals ("0", "0.0", "0.00", halves away from zero, the given
// decimal sign) so that it ends at x, continuing the line. Any other count of decimals prints
// nothing and leaves the position at x. A float is taken in its 7-digit form.
void drucke_zahl_rechts(PrintDevice& d, float wert, double x, int stellen, char dezimalzeichen);
void drucke_zahl_rechts(PrintDevice& d, double wert, double x, int stellen, char dezimalzeichen);
void drucke_zahl_rechts(PrintDevice& d, int32_t wert, double x, int stellen, char dezimalzeichen);

// Prints `text` so that it would end at x at full size, continuing the line. A grave accent
// opens a sub-script (half size, 2 mm lower, after one blank), an acute accent closes it; the
// marks are not printed.
void drucke_text_rechts(PrintDevice& d, const QString& text, double x);

// Prints the tick label `text` right-aligned at x with its top at y and ends the line. A label
// whose visible part would come closer than 0.5 mm to the chart's frame line at `xRahmen`
// (or cross it) is printed at the largest smaller size that keeps it clear
// (skalenSchriftgroesse), its middle at the height of the full-size label's; the size is
// restored afterwards. A label that fits prints exactly as any right-aligned line.
void drucke_skalentext(PrintDevice& d, const QString& text, double x, double y, double xRahmen);

// The lines of `text` in the current font, none wider than `breite` mm unless a single run
// is: the text is cut after every blank and hyphen and the runs are joined greedily; a
// hyphen and blank ("Auslegungs- ") vanish when the two halves come onto one line, unless the
// line begins with "und" or "sowie".
QStringList Zeilenumbruch(const PrintDevice& d, const QString& text, double breite);

}  // namespace kelo
