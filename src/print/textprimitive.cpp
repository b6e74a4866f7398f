/*
 * Implements the print text helpers by setting the device's CurrentX and CurrentY before each
 * print call; a right-aligned item starts at x minus its measured width. Scale labels shrink
 * through skalenSchriftgroesse and get their size back afterwards, and the word wrap compares
 * widths rounded to whole millimetres.
 */
#include "print/textprimitive.h"

#include <cmath>

#include "core/diagramm.h"
#include "core/numbers.h"
#include "platform/printdevice.h"

namespace kelo {

namespace {

void zahl(PrintDevice& d, double wert, double x, int stellen, char dezimalzeichen, int signifikant) {
    static const char* const muster[] = {"0", "0.0", "0.00"};
    QString text;
    // A count outside 0..2 leaves the text empty, so its width is 0, CurrentX becomes x and an
    // empty string is printed.
    if (stellen >= 0 && stellen <= 2)
        text = QString::fromStdString(formatPattern(wert, muster[stellen], dezimalzeichen, signifikant));
    d.CurrentX = x - d.textWidth(text);
    d.print(text, false);
}

// A width rounded to whole millimetres, halves to the even neighbour.
int32_t ganzeMm(double breite) { return roundHalfEven32(breite); }

}  // namespace

void drucke_zahl_rechts(PrintDevice& d, float wert, double x, int stellen, char dezimalzeichen) {
    zahl(d, wert, x, stellen, dezimalzeichen, 7);
}
void drucke_zahl_rechts(PrintDevice& d, double wert, double x, int stellen, char dezimalzeichen) {
    zahl(d, wert, x, stellen, dezimalzeichen, 15);
}
void drucke_zahl_rechts(PrintDevice& d, int32_t wert, double x, int stellen, char dezimalzeichen) {
    zahl(d, wert, x, stellen, dezimalzeichen, 15);
}

void drucke_text_rechts(PrintDevice& d, const QString& text, double x) {
    d.CurrentX = x - d.textWidth(text);
    // Before any opening mark a closing one returns to the size and height the text began with.
    double groesse = d.font().size;
    double hoehe = d.CurrentY;
    for (const QChar c : text) {
        // At 10 pt on height 50, the grave accent sets 5 pt and height 52 and prints one blank;
        // the acute accent then restores 10 pt and height 50.
        if (c == QChar(0x60)) {
            groesse = d.font().size;
            hoehe = roundHalfEven32(d.CurrentY);
            d.setFontSize(groesse / 2);
            d.CurrentY += 2;
            d.print(QStringLiteral(" "), false);
        } else if (c == QChar(0xB4)) {
            d.setFontSize(groesse);
            d.CurrentY = hoehe;
        } else {
            d.print(QString(c), false);
        }
    }
}

void drucke_skalentext(PrintDevice& d, const QString& text, double x, double y, double xRahmen) {
    const DruckFont voll = d.font();
    // Leading and trailing blanks print nothing: only the visible digits must clear the line.
    const QString sichtbar = text.trimmed();
    // The room for the label is its right edge minus the frame minus 0.5 mm: x 30 and frame 20
    // leave 9.5 mm, and the callback measures the trimmed text at each trial size g.
    const double groesse = skalenSchriftgroesse(voll.size, x - xRahmen - 0.5, [&](double g) {
        DruckFont f = voll;
        f.size = g;
        return druckTextbreite(sichtbar, f);
    });
    if (groesse != voll.size) {
        d.setFontSize(groesse);
        // Half the drop in ascent moves a smaller label down so that its middle stays where the
        // full-size label's would be.
        y += (druckOberlaenge(voll) - druckOberlaenge(d.font())) / 2;
    }
    // The width is taken of the untrimmed text at the size now set, so blanks still count in the
    // alignment.
    d.CurrentX = x - d.textWidth(text);
    d.CurrentY = y;
    d.print(text, true);
    d.setFontSize(voll.size);
}

QStringList Zeilenumbruch(const PrintDevice& d, const QString& text, double breite) {
    QStringList zeilen;
    // The test is strict: a width of 49.5 mm rounds to 50, which does not fit a width of 50, so
    // the text is cut.
    if (ganzeMm(d.textWidth(text)) < breite) {
        zeilen << text;
        return zeilen;
    }
    QString stueck;
    // Each run keeps its blank or hyphen at its end, so "Auslegungs- temperatur" gives
    // "Auslegungs-", " " and "temperatur"; a text ending in a blank leaves an empty last run.
    for (const QChar c : text) {
        stueck += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            zeilen << stueck;
            stueck.clear();
        }
    }
    zeilen << stueck;
    int i = 0;
    // After a join i stays put, so the grown line tries the next run; it advances only when the
    // pair is too wide. The width is checked on the plain concatenation, before any "- " is
    // dropped.
    while (i <= zeilen.size() - 2) {
        const QString& a = zeilen[i];
        if (ganzeMm(d.textWidth(a + zeilen[i + 1])) < breite) {
            // "Auslegungs-" plus " " first joins plainly into "Auslegungs- ", and only that line,
            // meeting "temperatur", loses its last two characters: "Auslegungstemperatur".
            if (!a.startsWith(QStringLiteral("und")) && !a.startsWith(QStringLiteral("sowie")) &&
                a.endsWith(QStringLiteral("- ")))
                zeilen[i] = a.left(a.size() - 2) + zeilen[i + 1];
            else
                zeilen[i] = a + zeilen[i + 1];
            zeilen.removeAt(i + 1);
        } else {
            ++i;
        }
    }
    return zeilen;
}

}  // namespace kelo
