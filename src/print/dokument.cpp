/*
 * Renders the printed report page by page on a PrintDevice, using the values of a Model and the
 * display texts of ReportFremdtexte, in German or English according to the model's language.
 * Ausdrucken takes the page plan built from eight check flags and starts a new page for each page
 * after the first. Each page gets the common header and footer and then one section: data sheet,
 * heating and cooling hours, heat balance, cooling balance, window balance, or heating or cooling
 * energy. All sections move one shared cursor (the device's CurrentX and CurrentY) and its font
 * state through small helpers that print text pieces, right-aligned numbers, rules and boxes, so
 * most helpers depend on where the previous one left the cursor. Tables put right-aligned values
 * just left of their column lines, and each chart draws a frame, a scale built from a step value,
 * and filled bars measured up from a base line.
 */
#include "print/dokument.h"

#include <cmath>

#include "core/energie.h"
#include "core/report.h"
#include "core/uebersicht.h"
#include "core/numbers.h"
#include "platform/printdevice.h"
#include "print/textprimitive.h"

namespace kelo {

namespace {

// Each colour is used both for a chart's bars and for the matching legend box, so one constant
// keeps the two in step.
const QRgb kSchwarzDruck = qRgb(0, 0, 0);
const QRgb kRot = qRgb(255, 0, 0);
const QRgb kGelb = qRgb(255, 255, 0);
const QRgb kBlau = qRgb(0, 0, 255);
const QRgb kCyan = qRgb(0, 255, 255);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kOrange = qRgb(255, 128, 0);
const QRgb kDunkelrot = qRgb(128, 0, 0);
const QRgb kRotbraun = qRgb(192, 64, 0);
const QRgb kDunkelblau = qRgb(0, 0, 64);

// The month abbreviations under the monthly charts, spaced to stand under their columns.
const char* const kMonatszeile[2] = {
    "  Jan.   Feb.   Mär.   Apr.    Mai     Jun.    Jul.    Aug.   Sep.    Okt.   Nov.   Dez.",
    "  Jan.   Feb.   Mar.   Apr.    May     Jun.    Jul.    Aug.   Sep.    Oct.   Nov.   Dec."};
// In both month lines index 0 is German and index 1 is English, since en() converts to 0 or 1.
// This variant has fewer spaces between May and June and is printed under the heating and cooling
// energy charts.
const char* const kMonatszeileEnergie[2] = {
    "  Jan.   Feb.   Mär.   Apr.    Mai   Jun.    Jul.    Aug.   Sep.    Okt.   Nov.   Dez.",
    "  Jan.   Feb.   Mar.   Apr.    May   Jun.    Jul.    Aug.   Sep.    Oct.   Nov.   Dec."};

// Every literal in this file becomes a QString through UTF-8, so umlauts and signs such as ² and °
// print as written.
QString u8(const char* s) { return QString::fromUtf8(s); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Druckdokument::Druckdokument(PrintDevice& d, const Model& m, const ReportFremdtexte& t) : d_(d), m_(m), t_(t) {}

// Any language code other than "e" gives German, so T returns its first text unless the model asks
// for English.
bool Druckdokument::en() const { return m_.Sprache == "e"; }
QString Druckdokument::T(const char* deutsch, const char* englisch) const { return u8(en() ? englisch : deutsch); }

// Only moves the cursor; the next text call prints at this point.
void Druckdokument::at(double x, double y) {
    d_.CurrentX = x;
    d_.CurrentY = y;
}
// Callers pass false to build one line from several pieces, and true for the last piece of a line.
void Druckdokument::text(const QString& s, bool zeileBeenden) { d_.print(s, zeileBeenden); }
void Druckdokument::zeileBei(double x, double y, const QString& s) {
    at(x, y);
    text(s, true);
}
// Each value ends at x, with stellen decimals and the model's decimal sign. The three overloads
// let float, double and integer values reach the formatter in their own type.
void Druckdokument::zahl(float wert, double x, int stellen) { drucke_zahl_rechts(d_, wert, x, stellen, m_.Dezimalzeichen); }
void Druckdokument::zahl(double wert, double x, int stellen) { drucke_zahl_rechts(d_, wert, x, stellen, m_.Dezimalzeichen); }
void Druckdokument::zahl(int32_t wert, double x, int stellen) { drucke_zahl_rechts(d_, wert, x, stellen, m_.Dezimalzeichen); }
void Druckdokument::groesse(double punkte) { d_.setFontSize(punkte); }

// Prints an empty line at 7 points to leave a gap sized by that smaller line, then sets 10 points
// whatever the size was before.
void Druckdokument::luecke() {
    groesse(7);
    text(QString(), true);
    groesse(10);
}

// Underline is switched off again after the text, so a caller never leaves it on by accident.
void Druckdokument::unterstrichen(const QString& s, bool zeileBeenden) {
    d_.setFontUnderline(true);
    text(s, zeileBeenden);
    d_.setFontUnderline(false);
}

// A negative y keeps the current row, which is how ueberschrift continues below the previous text.
// The heading ends its line and leaves the size at 12 points.
void Druckdokument::kopf12(double y, double x, const QString& s) {
    if (y >= 0) d_.CurrentY = y;
    groesse(12);
    d_.CurrentX = x;
    unterstrichen(s, true);
}

// luecke after the heading leaves a small gap and returns the font to 10 points for the rows that
// follow.
void Druckdokument::ueberschrift(const QString& s) {
    kopf12(-1, 25, s);
    luecke();
}

// Frames the legend across the text width from x 25 to 175. The title is left without a line end,
// so a caller that only sets CurrentX continues on the title's row.
void Druckdokument::legende(double y1, double y2, double yTitel, const QString& titel) {
    d_.box(25, y1, 175, y2, kSchwarzDruck);
    groesse(10);
    at(30, yTitel);
    unterstrichen(titel, false);
}

// Prints the label and ends its line, then fills the colour box. The box coordinates are absolute
// and do not depend on where the text landed.
void Druckdokument::feld(double xText, double yText, const QString& s, double x1, double y1, double x2, double y2,
                         QRgb farbe) {
    zeileBei(xText, yText, s);
    d_.fillBox(x1, y1, x2, y2, farbe);
}

// Draws the outer frame, the vertical axis at x0 from the base up to achsenOben, and the
// horizontal axis from x0 to x1 along the base. Example: achsen(25, 139, 133, 211, 35, 205, 145,
// 131) frames 25..133 by 139..211 and draws axes from (35, 205) up to y 145 and across to x 131.
void Druckdokument::achsen(double links, double oben, double rechts, double unten, double x0, double basis,
                           double achsenOben, double x1) {
    d_.box(links, oben, rechts, unten, kSchwarzDruck);
    linie(x0, basis, x0, achsenOben);
    linie(x0, basis, x1, basis);
}

// Pairs texts with right edges by position and stops at the shorter list. An empty text leaves its
// column blank, as for the usability factor in the heat table, which has no unit. The closing
// empty text ends the line, so the next header row prints below.
void Druckdokument::kopfzeile(const QStringList& texte, const std::vector<double>& xs) {
    for (size_t k = 0; k < xs.size() && k < static_cast<size_t>(texte.size()); ++k)
        if (!texte[static_cast<int>(k)].isEmpty()) drucke_text_rechts(d_, texte[static_cast<int>(k)], xs[k]);
    text(QString(), true);
}

// Sets 8 points for the whole table, draws its top rule at y and starts the first header row one
// unit below it.
void Druckdokument::tabellenkopf(double y) {
    groesse(8);
    waagrecht(y);
    d_.CurrentY = y + 1;
}

// Row labels always start at x 26, one unit inside the left table line at 25. The line is left
// open for the values.
void Druckdokument::zeilenbeginn(double y, const QString& label) {
    at(26, y);
    text(label, false);
}

// Draws the rule above a month's row and starts the row one unit lower with the model's month
// name. Callers use 4-unit steps: for example 4 * mo + 61 puts January's rule at 65 and December's
// at 109.
void Druckdokument::monatszeile(double yLinie, int monat) {
    waagrecht(yLinie);
    zeilenbeginn(yLinie + 1, qs(m_.Monate(monat).Name));
}

// The number ends at x 120 and the unit follows it directly, so all units line up behind one right
// edge.
void Druckdokument::zahlzeile(const QString& label, float wert, int stellen, const QString& einheit, double x) {
    d_.CurrentX = x;
    text(label, false);
    zahl(wert, 120, stellen);
    text(einheit, true);
}

// The text starts where a number shaped like muster would start, so it lines up with the numbers
// of zahlzeile. With "0,0" it begins textWidth("0,0") left of 120.
void Druckdokument::textzeile(const QString& label, const QString& s, const char* muster, double x) {
    d_.CurrentX = x;
    text(label, false);
    d_.CurrentX = 120 - d_.textWidth(u8(muster));
    text(s, true);
}

// Splits s into lines for the width 55 and prints each on its own row at the same x, so a long
// text stays in the value column. The split lines are kept in the member ZeilenListe.
void Druckdokument::umbruchzeile(const QString& label, const QString& s, double xLabel) {
    ZeilenListe = Zeilenumbruch(d_, s, 55);
    d_.CurrentX = xLabel;
    text(label, false);
    const double x = 120 - d_.textWidth(QStringLiteral("00,0"));
    for (const QString& zeile : ZeilenListe) {
        d_.CurrentX = x;
        text(zeile, true);
    }
}

// All plain lines are black; the orientation arrow calls the device directly for its red lines.
void Druckdokument::linie(double x1, double y1, double x2, double y2) { d_.line(x1, y1, x2, y2, kSchwarzDruck); }
// A full-width rule between the table edges at 25 and 175.
void Druckdokument::waagrecht(double y) { linie(25, y, 175, y); }
void Druckdokument::senkrecht(std::initializer_list<double> xs, double y1, double y2) {
    for (double x : xs) linie(x, y1, x, y2);
}

// Ends the text at xRechts and finishes its line; used for legend labels that stand left of their
// colour boxes.
void Druckdokument::rechtsbuendig(const QString& s, double xRechts, double y) {
    d_.CurrentX = xRechts - d_.textWidth(s);
    d_.CurrentY = y;
    text(s, true);
}

// Tick labels 0 .. n steps, ending at xRechts, 1.5 mm above their ticks, clear of the frame
// line at xRahmen.
void Druckdokument::skala(double xRechts, double xRahmen, double yBasis, int n, double teilung, double stufe) {
    // Example: n 4, teilung 15 and stufe 200 print 0, 200, 400, 600 and 800 at y 203.5, 188.5,
    // 173.5, 158.5 and 143.5, each just above a tick drawn every 15 units.
    for (int i = 0; i <= n; ++i)
        drucke_skalentext(d_, qs(druckSkalentext(sng(i * stufe))), xRechts, yBasis - teilung * i - 1.5, xRahmen);
}

// --- The run ---

int Druckdokument::Ausdrucken(const std::array<bool, 8>& haken) {
    // The font name is set once for the whole run; sizes and styles then change per line.
    d_.setFontName(QStringLiteral("Arial"));
    // The plan decides which pages exist and in what order. Its size gives the page total shown in
    // every footer, so it must be known before the first page is drawn.
    const std::vector<DruckSeite> plan = druckSeitenplan(haken);
    const int seitenzahl = static_cast<int>(plan.size());
    int seite = 0;
    for (const DruckSeite& s : plan) {
        // The first page needs no break, so newPage is called only between pages.
        if (seite > 0) d_.newPage();
        ++seite;
        Seitenkopf(qs(druckSeitentitel(s, m_.Sprache)), seite, seitenzahl);
        switch (s.abschnitt) {
            // Section 1 spans two pages told apart by teil; any teil other than 1 prints the
            // second data sheet. A section number outside 1 to 7 gets the header only.
            case 1: s.teil == 1 ? Datenblatt1() : Datenblatt2(); break;
            case 2: Stunden(); break;
            case 3: Waermebilanz(); break;
            case 4: Kuehlbilanz(); break;
            case 5: Fensterbilanz(); break;
            case 6: Heizenergie(); break;
            case 7: Kuehlenergie(); break;
            default: break;
        }
    }
    // The document is closed only when at least one page was printed; an empty plan prints nothing
    // and returns 0.
    if (seite > 0) d_.endDoc();
    return seite;
}

// Uses fixed positions on a page 200 units wide: the program name at y 20, rules at 35 and 260,
// the footer from 261 and the page title at 40.
void Druckdokument::Seitenkopf(const QString& titel, int seite, int seitenzahl) {
    groesse(20);
    d_.CurrentY = 20;
    d_.setFontBold(true);
    d_.setFontUnderline(true);
    // The name is measured as one string while bold and underlined, before italic is switched on.
    // It is then printed in two pieces, italic and upright, on one line.
    d_.CurrentX = (200 - d_.textWidth(QStringLiteral("KELOmira"))) / 2;
    d_.setFontItalic(true);
    text(QStringLiteral("KELO"), false);
    d_.setFontItalic(false);
    text(QStringLiteral("mira"), true);
    groesse(10);
    d_.setFontBold(false);
    d_.setFontUnderline(false);
    waagrecht(35);
    waagrecht(260);
    d_.setFontItalic(true);
    at(25, 261);
    // The footer starts at y 261, just below the rule at 260. The file name is printed in upper
    // case and its line is left open for the date.
    text(T("Datei: ", "File: ") + qs(m_.Projektdatei).toUpper() + QLatin1Char(' '), false);
    // The print date is written day.month.year for both languages.
    const QString datum = heute().toString(QStringLiteral("dd.MM.yyyy"));
    // The date ends 25 units from the right edge of the 200-wide page, matching the left margin of
    // 25.
    d_.CurrentX = 200 - d_.textWidth(datum) - 25;
    text(datum, true);
    // The page line follows centred on the next row, for example "- Page 2 / 5 -" in English.
    const QString zeile = T("- Seite ", "- Page ") + QString::number(seite) + QStringLiteral(" / ") +
                          QString::number(seitenzahl) + QStringLiteral(" -");
    d_.CurrentX = (200 - d_.textWidth(zeile)) / 2;
    text(zeile, true);
    d_.setFontItalic(false);
    // The title leaves the size at 16 points, so each section sets its own size before it prints.
    groesse(16);
    d_.setFontUnderline(false);
    d_.CurrentY = 40;
    d_.CurrentX = (200 - d_.textWidth(titel)) / 2;
    text(titel, true);
}

// --- Data sheet ---

void Druckdokument::Datenblatt1() {
    const QString m2 = QStringLiteral(" m²"), m = QStringLiteral(" m"), wm2k = QStringLiteral(" W/(m² K)");
    // Data sheet sections begin at y 50, below the page title at 40; each later row follows from
    // the line ends of the rows before it.
    d_.CurrentY = 50;
    ueberschrift(T("Geometrie:", "Geomerty:"));
    zahlzeile(T("Länge der Nord- und Südfassade:", "Length (North-South):"), m_.l, 1, m);
    zahlzeile(T("Länge der Ost- und Westfassade:", "Width (West-East):"), m_.b, 1, m);
    zahlzeile(T("Höhe (ohne Dach):", "Height (without roof):"), m_.h, 1, m);
    zahlzeile(T("Anzahl Geschosse", "Number of floors:"), m_.ag, 0, QStringLiteral(" "));
    // The roof rows appear only when Check_Dachgeschoss is set; the ridge text comes from
    // Option_Dachfirst1.
    if (m_.Check_Dachgeschoss != 0) {
        textzeile(T("Dachfirst:", "Roof ridge:"),
                  m_.Option_Dachfirst1 ? T("Nord-Süd-Richtung", "north-south-direction")
                                       : T("Ost-West-Richtung", "east-west-direction"),
                  "0,0");
        zahlzeile(T("Dachhöhe:", "Height of roof:"), m_.hd, 1, m);
    }
    zahlzeile(T("Südabweichung (gegen Westen positiv):", "Deviation from South direction (west positive):"),
              static_cast<float>(m_.orient), 0, QStringLiteral(" °"));
    luecke();
    zahlzeile(T("Nutzfläche:", "Useful area:"), m_.A_N, 1, m2);
    zahlzeile(T("Luftvolumen:", "Air volume"), m_.V_luft, 1, QStringLiteral(" m³"));
    zahlzeile(T("Gebäudehüllfläche/Volumen (A/V-Verhältnis):", "A/V - value"), m_.AV, 2, QStringLiteral(" 1/m"));
    luecke();
    // A facade area is length times height; for example l 10 and h 6 give 60 m², shown with one
    // decimal.
    zahlzeile(T("Fassadenfläche: Nord bzw. Süd", "Facade North/South:"), sng(m_.l * m_.h), 1, m2);
    zahlzeile(T("Fassadenfläche: Ost bzw. West", "Facade West/East"), sng(m_.b * m_.h), 1, m2);
    luecke();

    ueberschrift(T("Dämmung:", "Insulation:"));
    // The caption stands alone at x 30, and the rows for each direction are indented to 40 beneath
    // it.
    d_.CurrentX = 30;
    text(T("U-Werte der Wände:", "U value walls:"), true);
    // The four wall rows print only for the language codes "d" and "e"; any other code leaves the
    // caption alone.
    if (m_.Sprache == "d" || m_.Sprache == "e") {
        zahlzeile(T("Nord:", "North:"), m_.U_wand_n, 2, wm2k, 40);
        zahlzeile(T("Süd:", "South:"), m_.U_wand_s, 2, wm2k, 40);
        zahlzeile(T("Ost:", "East:"), m_.U_wand_o, 2, wm2k, 40);
        zahlzeile(T("West:", "West:"), m_.U_wand_w, 2, wm2k, 40);
    }
    // The absorptance in its plain number form, with the decimal sign of the printout.
    QString alpha = qs(dataNumber(m_.alpha)).trimmed();
    // Example: a raw ".7" becomes "0.7" and then "0,7" when the decimal sign is a comma; "-.5"
    // becomes "-0.5" before the sign is swapped.
    if (alpha.startsWith(QLatin1Char('.'))) alpha.prepend(QLatin1Char('0'));
    if (alpha.startsWith(QStringLiteral("-."))) alpha.insert(1, QLatin1Char('0'));
    alpha.replace(QLatin1Char('.'), QLatin1Char(m_.Dezimalzeichen));
    textzeile(qs(t_.Frame4) + QLatin1Char(':'), alpha, "0,00 ");
    textzeile(T("Obere Geschoßdecke gegen:", "Upper floor towards:"), qs(t_.ogd), "0,0");
    // When nicht_hinterlueftet is 0, the cbk_hDach text is printed on its own row, aligned with
    // the text values.
    if (m_.nicht_hinterlueftet == 0) {
        d_.CurrentX = 120 - d_.textWidth(QStringLiteral("0,0"));
        text(qs(t_.cbk_hDach), true);
    }
    zahlzeile(T("U-Wert der oberen Geschoßdecke:", "U value upper floor:"), m_.U_dach, 2, wm2k);
    textzeile(T("Untere Geschoßdecke gegen:", "Lower floor towards:"), qs(t_.ugd), "0,0");
    zahlzeile(T("U-Wert der unteren Geschoßdecke:", "U value lower floor:"), m_.U_boden, 2, wm2k);
    zahlzeile(T("Türfläche (Standard Nord):", "Door area:"), m_.A_tuer, 1, m2);
    zahlzeile(T("U-Wert der Tür:", "U value door"), m_.U_tuer, 2, wm2k);
    const QString wb = T("Wärembrücken:", "Heat bridges:");
    // The heat-bridge allowance is matched exactly against the floats 0, 0.1 and 0.05, and each
    // picks an option text; any other value prints no heat-bridge row. The two non-zero options
    // append an explanatory text and may wrap onto several rows.
    if (m_.dU_WB == 0.0f)
        textzeile(wb, qs(t_.Waermebruecken_opt[1]), "00,0");
    else if (m_.dU_WB == 0.1f)
        umbruchzeile(wb, qs(t_.Waermebruecken_opt[2]) + QLatin1Char(' ') + qs(t_.Label4), 30);
    else if (m_.dU_WB == 0.05f)
        umbruchzeile(wb, qs(t_.Waermebruecken_opt[3]) + QLatin1Char(' ') + qs(t_.Label5), 30);
    luecke();

    ueberschrift(T("Gebäude:", "Building:"));
    const QString grad = QStringLiteral(" °C");
    zahlzeile(T("Soll-Raumlufttemperatur:", "Interior temperature:"), m_.Ti, 1, grad);
    zahlzeile(T("Überwärmung ab einer Raumlufttemperatur über:", "Limit of overheating:"), m_.T_ueber, 1, grad);
    zahlzeile(T("Freie Lüftung:", "Natural ventilation (infiltration):"), m_.n_inf, 2, QStringLiteral(" 1/h"));
    zahlzeile(T("Mechanische Lüftung:", "Mechanical ventilation:"), m_.n_mech, 2, QStringLiteral(" 1/h"));
    zahlzeile(T("Wärmerückgewinnung (nur mech. Lüftung):", "Heat recovery (only mech. ventilation):"),
              sng(m_.eta_WRG * 100), 0, QStringLiteral(" %"));
    zahlzeile(qs(t_.Frame9) + QLatin1Char(':'), m_.Klimaeffizienz, 1,
              T(" kWh(kühl)/kWh(Strom)", " kWh(cool)/kWh(electr.)"));
    zahlzeile(T("Interne Gewinne:", "Internal Gains:"), m_.qi, 1, QStringLiteral(" kWh/(m^2 a)"));
    textzeile(T("Art der Außenwände:", "Kind of outdoor walls:"), qs(t_.Aussenwandart), "00,0");
    textzeile(T("Art der Innenwände:", "Kind of indoor walls:"), qs(t_.Innenwandart), "00,0");
    // Each aw_ flag that is set removes one wall from the four, so n counts the walls whose flag
    // is 0.
    const int n = 4 - (m_.aw_n + m_.aw_w + m_.aw_s + m_.aw_o);
    if (n > 0) {
        d_.CurrentX = 30;
        text(T("Wände, die an eine beheizte Zone grenzen:", "Walls towards a heated zone:"), false);
        const QString zahlText = QString::number(n);
        // The count and its dash end at x 120 like the numbers above, and the wall names follow
        // behind them.
        d_.CurrentX = 120 - d_.textWidth(zahlText + QStringLiteral(" -"));
        text(zahlText + QStringLiteral(" - "), false);
        const struct {
            int16_t flag;
            const char *de, *en;
        } seiten[] = {{m_.aw_n, "Nord", "North"}, {m_.aw_s, "Süd", "South"}, {m_.aw_w, "West", "West"}, {m_.aw_o, "Ost", "East"}};
        // rest counts the names still to come, so a comma goes between names but not after the
        // last. With only aw_n and aw_s set, n is 2 and the German line reads "2 - West, Ost".
        int rest = n;
        for (const auto& s : seiten) {
            if (s.flag != 0) continue;
            text(T(s.de, s.en), false);
            --rest;
            if (rest > 0) text(QStringLiteral(", "), false);
        }
        // Ends the line that the names left open.
        text(QString(), true);
        luecke();
    }
    luecke();

    ueberschrift(T("Klima:", "Climate:"));
    d_.CurrentX = 30;
    text(T("Klimadaten:", "Climatic data:"), false);
    // The region's number is that of its climate file, whatever the region list of the climate
    // window shows while a station source is chosen there.
    int region = 0;
    for (int i = 1; i <= 12; ++i)
        if (m_.Klimadatei == m_.Regionsdateien(i)) region = i;
    // Both branches print two rows from x 120, so the layout below is the same for a region and
    // for a station.
    if (region > 0) {
        const auto [zeile1, zeile2] = Klimaregion_Name(region);
        // The region number and its dash end at x 120, and the first name line follows directly on
        // the same row.
        const QString nummer = QString::number(region) + QStringLiteral(" -");
        d_.CurrentX = 120 - d_.textWidth(nummer);
        text(nummer, false);
        text(qs(zeile1), true);
        d_.CurrentX = 120;
        text(qs(zeile2), true);
    } else {
        d_.CurrentX = 120;
        text(qs(t_.gewaehlteStation()), true);
        d_.CurrentX = 120;
        text(QString(), true);
    }
    // The sketch places every element at absolute positions, so it does not depend on where the
    // text cursor ended.
    groesse(10);
    d_.setFontUnderline(false);
    Zeichnung_Haus();
}

void Druckdokument::Zeichnung_Haus() {
    const double w = d_.scaleWidth();
    // The sketch reaches 31.2 units right of x0, so its right edge sits 25 units inside the right
    // edge of the scaled width, matching the left margin.
    const double x0 = w - 25 - 31.2;
    // The drawing moves down from y 57 to 72 when Check_Dachgeschoss is set; the roof lines below
    // are drawn in both cases.
    const double y0 = m_.Check_Dachgeschoss != 0 ? 72 : 57;
    // l and t take offsets from (x0, y0), so the whole sketch moves as one piece.
    auto l = [&](double ax, double ay, double bx, double by) { linie(x0 + ax, y0 + ay, x0 + bx, y0 + by); };
    auto t = [&](const QString& s, double dx, double dy) {
        zeileBei(x0 + dx, y0 + dy, s);
    };
    kopf12(50, w - 25 - 40, T("Skizze:", "Sketch:"));

    // The box is the south facade seen from the front; the three lines after it draw the west
    // facade as a slanted parallelogram to its left.
    d_.box(x0 + 12, y0 + 23.8, x0 + 31.2, y0 + 35, kSchwarzDruck);
    l(0.8, 17.4, 0.8, 28.6);
    l(0.8, 28.6, 12, 35);
    l(0.8, 17.4, 12, 23.8);
    // With Option_Dachfirst1 the ridge runs back from the front along the west facade's slant.
    // Otherwise it runs parallel to the south facade, between x offsets 6.6 and 25.8.
    if (m_.Option_Dachfirst1) {
        l(10.4, 7.8, 21.6, 14.2);
        l(0.8, 17.4, 10.4, 7.8);
        l(12, 23.8, 21.6, 14.2);
        l(31.2, 23.8, 21.6, 14.2);
    } else {
        l(0.8, 17.4, 6.6, 11.4);
        l(12, 23.8, 6.6, 11.4);
        l(6.6, 11.4, 25.8, 11.4);
        l(31.2, 23.8, 25.8, 11.4);
    }
    groesse(7);
    const char dz = m_.Dezimalzeichen;
    // Sketch figures use one decimal and the model's decimal sign, formatted here rather than
    // through zahl.
    auto f1 = [dz](float v) { return qs(formatSingle(v, "0.0", dz)); };
    t(T("Süd-Fassade", "south facade"), 14.4, 26.4);
    t(f1(sng(m_.l * m_.h)) + QStringLiteral(" m²"), 20, 29.1);
    t(T("West-", "west"), 1.6, 21.3);
    t(T("Fassade", "facade"), 1.6, 24);
    t(f1(sng(m_.b * m_.h)) + QStringLiteral(" m²"), 2.2, 26.7);
    const QString sl = f1(m_.l) + QStringLiteral(" m"), sb = f1(m_.b) + QStringLiteral(" m"),
                  sh = f1(m_.h) + QStringLiteral(" m");
    // The length is centred under the front at offset 21.6, the width ends at 6.4 below the west
    // facade, and the height ends at 0.3, left of the drawing.
    t(sl, 21.6 - d_.textWidth(sl) / 2, 35.5);
    t(sb, 6.4 - d_.textWidth(sb), 32.5);
    t(sh, 0.3 - d_.textWidth(sh), 22);
    // Two short crossing lines form the compass; its letters follow at 8 points.
    l(20.6, 1.6, 26.8, 7.8);
    l(19, 4.8, 28.4, 4.8);
    groesse(8);
    t(QStringLiteral("N"), 18.3, -1.6);
    t(QStringLiteral("S"), 26.7, 7.8);
    t(QStringLiteral("W"), 16.8, 3.4);
    t(T("O", "E"), 29, 3.4);
}

void Druckdokument::Datenblatt2() {
    const QString wm2k = QStringLiteral(" W/(m² K)"), pz = QStringLiteral(" %");
    d_.CurrentY = 50;
    ueberschrift(T("Fenster", "Windows"));
    // One entry per facade gathers its fields, so a single loop prints the eight rows in the order
    // north, south, east, west.
    const struct {
        const char *de, *en;
        float af;
        int16_t anteil;
        float ug, uf, g, ra, versch;
        const std::string* verglasung;
    } fassaden[] = {
        {"Nord:", "North:", m_.Af_n, m_.fn, m_.Ug_n, m_.Uf_n, m_.g_n, m_.ra_n, m_.versch_n, &t_.fenstern_typ},
        {"Süd:", "South:", m_.Af_s, m_.fs, m_.Ug_s, m_.Uf_s, m_.g_s, m_.ra_s, m_.versch_s, &t_.fensters_typ},
        {"Ost:", "East:", m_.Af_o, m_.fo, m_.Ug_o, m_.Uf_o, m_.g_o, m_.ra_o, m_.versch_o, &t_.fenstero_typ},
        {"West:", "West:", m_.Af_w, m_.fw, m_.Ug_w, m_.Uf_w, m_.g_w, m_.ra_w, m_.versch_w, &t_.fensterw_typ},
    };
    for (size_t i = 0; i < 4; ++i) {
        const auto& f = fassaden[i];
        // The facade name stands at x 30, and its rows are indented to 40.
        d_.CurrentX = 30;
        text(T(f.de, f.en), true);
        zahlzeile(T("Fensterfläche:", "Windows area:"), f.af, 1, QStringLiteral(" m²"), 40);
        // The integer share is passed as float, so it prints with one decimal.
        zahlzeile(T("Fensteranteil der Fassade:", "Fraction of windows area at the facade:"), f.anteil, 1, pz, 40);
        textzeile(T("Fensterart:", "Kind of windows:"), qs(*f.verglasung), "0,0", 40);
        zahlzeile(T("U-Wert Glas:", "U value glazing:"), f.ug, 2, wm2k, 40);
        zahlzeile(T("U-Wert Rahmen:", "U value frame:"), f.uf, 2, wm2k, 40);
        zahlzeile(T("g-Wert Glas:", "g value glazing:"), f.g, 2, QStringLiteral(" "), 40);
        // Frame share and shading are fractions and are shown times 100 as percentages.
        zahlzeile(T("Rahmenanteil:", "Fraction of frame:"), sng(f.ra * 100), 1, pz, 40);
        zahlzeile(T("Verschattung:", "Shading:"), sng(f.versch * 100), 1, pz, 40);
        luecke();
    }
    ueberschrift(T("Energie:", "Energy:"));
    // The texts of the chosen system, emission and carrier, as the energy window shows them.
    QString system, uebergabe, traeger;
    // The tables are read only for Anlage 1 to 9, Uebergabe 1 to 2 and Energietraeger 1 to 4;
    // outside these ranges the text stays empty.
    if (m_.Anlage >= 1 && m_.Anlage <= 9) {
        const Arr<Anlagentyp, 1, 9> anlagen = Anlagentabelle(m_.Sprache);
        const Anlagentyp& a = anlagen(m_.Anlage);
        system = qs(a.System);
        // The stored value is used directly as the index, so element 0 of Uebergaben and Traeger
        // is never read here.
        if (m_.Uebergabe >= 1 && m_.Uebergabe <= 2) uebergabe = qs(a.Uebergaben[static_cast<size_t>(m_.Uebergabe)]);
        if (m_.Energietraeger >= 1 && m_.Energietraeger <= 4)
            traeger = qs(a.Traeger[static_cast<size_t>(m_.Energietraeger)]);
    }
    umbruchzeile(T("Heizungssystem:", "Heating system:"), system, 30);
    umbruchzeile(T("Wärmeübergabe / Systemtemperatur:", "Heat transfer / system temperature:"), uebergabe, 30);
    umbruchzeile(T("Energieträger:", "Source of energy:"), traeger, 30);
}

// --- Heating and cooling hours ---

void Druckdokument::Stunden() {
    // The table and Diagramm_Stunden each call druckStunden, so both read the same model state for
    // their totals.
    const DruckStunden s = druckStunden(m_);
    tabellenkopf(53);
    // The right edges are one unit left of the column lines at 105, 140 and 175 drawn at the end.
    const std::vector<double> xs = {104, 139, 174};
    kopfzeile({T("Heiz-", "Heating"), T("Nullenergie-", "Zero energy"), T("Kühl-", "Cooling")}, xs);
    kopfzeile({T("stunden", "hours"), T("stunden", "hours"), T("stunden", "hours")}, xs);
    kopfzeile({QStringLiteral("in h"), QStringLiteral("in h"), QStringLiteral("in h")}, xs);
    waagrecht(64);
    // Rows step 4 units, from January at 65 to December at 109; the double rule at 113 and 114
    // then separates the totals.
    for (int mo = 1; mo <= 12; ++mo) {
        monatszeile(4 * mo + 61, mo);
        zahl(s.heiz[mo], 104, 0);
        zahl(s.null[mo], 139, 0);
        zahl(s.ueber[mo], 174, 0);
    }
    waagrecht(113);
    waagrecht(114);
    zeilenbeginn(115, T("Summe", "Total"));
    zahl(s.summeHeiz, 104, 0);
    zahl(s.summeNull, 139, 0);
    zahl(s.summeUeber, 174, 0);
    zeilenbeginn(118, QStringLiteral("in h"));
    waagrecht(122);
    zeilenbeginn(123, T("Summe", "Total"));
    // The second sum row gives the shares in percent with one decimal.
    zahl(s.anteilHeiz, 104, 1);
    zahl(s.anteilNull, 139, 1);
    zahl(s.anteilUeber, 174, 1);
    zeilenbeginn(126, QStringLiteral("in %"));
    waagrecht(130);
    // The column lines are drawn last, over the full table height; 69 and 70 form the double line
    // after the label column.
    senkrecht({25, 70, 69, 105, 140, 175}, 53, 130);
    Diagramm_Stunden();
}

void Druckdokument::Diagramm_Stunden() {
    const DruckStunden s = druckStunden(m_);
    const QString titel = T("Stunden", "hours");
    // One stacked column: heating hours red at the bottom, zero-energy yellow, cooling blue.
    auto saeule = [&](double x1, double x2, int32_t heiz, int32_t null, int32_t ueber, double stufe) {
        // The heights are cumulative, so each colour spans the gap between two running totals. A
        // segment is skipped when its two edges coincide, which happens when its own count adds
        // nothing.
        const double a = druckStundenY(heiz, stufe);
        const double b = druckStundenY(heiz + null, stufe);
        const double c = druckStundenY(heiz + null + ueber, stufe);
        if (a != 205) d_.fillBox(x1, 205, x2, a, kRot);
        if (a != b) d_.fillBox(x1, a, x2, b, kGelb);
        if (b != c) d_.fillBox(x1, b, x2, c, kBlau);
    };
    // The left chart has 8-unit month slots from x 36 with columns 6 wide, so December spans 124
    // to 130, inside the axis end at 131.
    achsen(25, 139, 133, 211, 35, 205, 145, 131);
    at(35, 206);
    groesse(8);
    text(u8(kMonatszeile[en()]), true);
    // Five ticks 15 apart make a 60-unit axis. With a step of 200 the monthly scale reads 0 to 800
    // hours, and the annual step of 2200 reads 0 to 8800.
    for (int i = 0; i <= 4; ++i) linie(34, 205 - 15 * i, 35, 205 - 15 * i);
    zeileBei(29, 140, titel);
    skala(33.5, 25, 205, 4, 15, 200);
    for (int mo = 1; mo <= 12; ++mo) {
        const double x = 36 + 8 * (mo - 1);
        saeule(x, x + 6, s.heiz[mo], s.null[mo], s.ueber[mo], 200);
    }

    achsen(140, 139, 175, 211, 150, 205, 145, 172);
    at(153.5, 206);
    groesse(8);
    text(T("Jahressumme", "annual sum"), true);
    for (int i = 0; i <= 4; ++i) linie(149, 205 - 15 * i, 150, 205 - 15 * i);
    zeileBei(144, 140, titel);
    skala(148.5, 140, 205, 4, 15, 2200);
    saeule(154, 168, s.summeHeiz, s.summeNull, s.summeUeber, 2200);

    // The legend boxes stack in the same order as the columns: cooling on top, heating at the
    // bottom.
    legende(215, 255, 218, T("Legende:", "Legend:"));
    feld(85, 226.5, T("Kühlstunden", "Cooling hours"), 65, 224, 80, 234, kBlau);
    feld(85, 236.5, T("Nullenergiestunden", "Zero energy hours"), 65, 234, 80, 244, kGelb);
    feld(85, 246.5, T("Heizstunden", "Heating hours"), 65, 244, 80, 254, kRot);
}

// --- Heat balance ---

void Druckdokument::Waermebilanz() {
    // Seven value columns 17 units apart, each ending one unit left of its column line.
    const std::vector<double> xs = {72, 89, 106, 123, 140, 157, 174};
    tabellenkopf(53);
    kopfzeile({T("Transmis-", "Transmis-"), T("Lüftungs-", "Ventilation"), T("Gesamte", "Total"), T("Interne", "Internal"),
               T("Solare", "Solar"), T("Nutzungs-", "Usability"), T("Heizwärme-", "Heat energy")},
              xs);
    kopfzeile({T("sionsverluste", "sion losses"), T("verluste", "losses"), T("Wärmeverl.", "heat losses"),
               T("Gewinne", "gains"), T("Gewinne", "gains"), T("faktor", "factor"), T("bedarf", "demand")},
              xs);
    const QString kwh = QStringLiteral("in kWh/m²");
    kopfzeile({kwh, kwh, kwh, kwh, kwh, QString(), kwh}, xs);
    waagrecht(64);
    // Month rows print with one decimal and the usability factor with two. Both annual rows leave
    // the factor column empty because mitEta is false.
    auto zeile = [&](const DruckBilanzzeile& z, int stellen, bool mitEta) {
        zahl(z.tr, xs[0], stellen);
        zahl(z.inf, xs[1], stellen);
        zahl(z.verluste, xs[2], stellen);
        zahl(z.qi, xs[3], stellen);
        zahl(z.qsol, xs[4], stellen);
        if (mitEta) zahl(z.eta, xs[5], 2);
        zahl(z.qh, xs[6], stellen);
    };
    for (int mo = 1; mo <= 12; ++mo) {
        monatszeile(4 * mo + 61, mo);
        zeile(druckBilanzMonat(m_, mo), 1, true);
    }
    waagrecht(113);
    waagrecht(114);
    zeilenbeginn(115, T("Summe absolut", "Total (absolute)"));
    // Absolute totals print with no decimals, specific totals with one.
    zeile(druckBilanzJahrAbsolut(m_), 0, false);
    zeilenbeginn(118, QStringLiteral("in kWh/a"));
    waagrecht(122);
    zeilenbeginn(123, T("Summe spezifisch", "Total (specific)"));
    zeile(druckBilanzJahrSpezifisch(m_), 1, false);
    zeilenbeginn(126, QStringLiteral("in kWh/(m² a)"));
    waagrecht(130);
    // 54 and 55 form the double line after the label column, as 69 and 70 do in the hours table.
    senkrecht({25, 55, 54, 73, 90, 107, 124, 141, 158, 175}, 53, 130);

    // The two charts fill y 139 to 211, to the left and right of x 137, before the legend at 215
    // that serves both.
    Diagramm_Monatbilanz();
    Diagramm_Jahresbilanz();

    legende(215, 255, 218, T("Legende", "Legend"));
    const QString verluste = T("Verluste", "Losses"), gewinne = T("Gewinne", "Gains");
    // The headings are centred over the loss boxes at 80 to 95 (centre 87.5) and the gain boxes at
    // 105 to 120 (centre 112.5).
    d_.CurrentX = 87.5 - d_.textWidth(verluste) / 2;
    text(verluste, false);
    d_.CurrentX = 112.5 - d_.textWidth(gewinne) / 2;
    text(gewinne, true);
    // Loss labels end at 75, before their boxes; gain labels start at 125, after theirs.
    rechtsbuendig(T("Lüftungsverluste", "Ventilation losses"), 75, 229);
    d_.fillBox(80, 224, 95, 239, kMagenta);
    rechtsbuendig(T("Transmissionsverluste", "Transmission losses"), 75, 244);
    d_.fillBox(80, 239, 95, 254, kCyan);
    feld(125, 226.5, T("Heizwärmebedarf", "Heat energy demand"), 105, 224, 120, 234, kRot);
    feld(125, 236.5, T("Solare Gewinne", "Solar gains"), 105, 234, 120, 244, kGelb);
    feld(125, 246.5, T("Interne Gewinne", "Internal Gains"), 105, 244, 120, 254, kBlau);
}

namespace {
// The five parts of a balance bar pair: losses (transmission, ventilation) and gains
// (internal, solar, heating demand), stacked from the base line at 205.
struct Bilanzpaar {
    double tr, inf, qi, qsol, qh;
};
}  // namespace

void Druckdokument::Diagramm_Monatbilanz() {
    achsen(25, 139, 133, 211, 35, 205, 145, 131);
    at(35, 206);
    groesse(8);
    text(u8(kMonatszeile[en()]), true);
    for (int i = 0; i <= 5; ++i) linie(34, 205 - 12 * i, 35, 205 - 12 * i);
    zeileBei(31.5, 140, QStringLiteral("kWh/(m² ") + qs(m_.Text_Monat) + QLatin1Char(')'));
    const double stufe = druckStufeMonatsbilanz(druckBilanzMaximum(m_));
    skala(33.5, 25, 205, 5, 12, stufe);
    // Five steps of 12 units make a 60-unit axis, so y gives one stufe per 12 units; for example
    // with stufe 10, a value of 25 reaches 205 - 30 = 175.
    auto y = [stufe](double v) { return 205 - v / stufe * 60 / 5; };
    for (int mo = 1; mo <= 12; ++mo) {
        const DruckBilanzzeile z = druckBilanzMonat(m_, mo);
        // Each 8-unit month slot holds a loss bar 3.4 wide and, 0.2 further right, a gain bar of
        // the same width, both stacked from the base line.
        const double x0 = 35.5 + 8 * (mo - 1);
        // Losses stack transmission then ventilation; gains stack internal, then solar, then
        // heating demand.
        d_.fillBox(x0, 205, x0 + 3.4, y(z.tr), kCyan);
        d_.fillBox(x0, y(z.tr), x0 + 3.4, y(z.tr + z.inf), kMagenta);
        d_.fillBox(x0 + 3.6, 205, x0 + 7.0, y(z.qi), kBlau);
        d_.fillBox(x0 + 3.6, y(z.qi), x0 + 7.0, y(z.qi + z.qsol), kGelb);
        d_.fillBox(x0 + 3.6, y(z.qi + z.qsol), x0 + 7.0, y(z.qi + z.qsol + z.qh), kRot);
    }
}

void Druckdokument::Diagramm_Jahresbilanz() {
    achsen(140, 139, 175, 211, 150, 205, 145, 172);
    at(152.5, 206);
    groesse(8);
    text(T("Jahresbilanz", "yearly balance"), true);
    for (int i = 0; i <= 5; ++i) linie(149, 205 - 12 * i, 150, 205 - 12 * i);
    zeileBei(143, 140, QStringLiteral("kWh/(m² a)"));
    // The annual figures come from the model's stored year fields and stored maximum, not from a
    // sum of the month rows.
    const double stufe = druckStufeJahresbilanz(m_.q_max_Jahresbilanz);
    skala(148.5, 140, 205, 5, 12, stufe);
    auto y = [stufe](double v) { return 205 - v / stufe * 60 / 5; };
    const double tr = m_.qtrs, inf = m_.qinfs, qi = m_.qis, qsol = m_.qsols, qh = m_.qh_s;
    // Stacked like the monthly bars, with 9-unit bars at 151 and 162.
    d_.fillBox(151, 205, 160, y(tr), kCyan);
    d_.fillBox(151, y(tr), 160, y(tr + inf), kMagenta);
    d_.fillBox(162, 205, 171, y(qi), kBlau);
    d_.fillBox(162, y(qi), 171, y(qi + qsol), kGelb);
    d_.fillBox(162, y(qi + qsol), 171, y(qi + qsol + qh), kRot);
}

// --- Cooling balance ---

void Druckdokument::Kuehlbilanz() {
    // This table starts at 50 and has two header rows, so its month rules run from 59 to 103.
    tabellenkopf(50);
    const std::vector<double> xs = {104, 139, 174};
    kopfzeile({T("Kühlbedarf", "Cooling demand"), T("Überwärmung", "Overheating"),
               T("Kühlgradstunden", "Cooling degree hours")},
              xs);
    kopfzeile({QStringLiteral("in kWh/m²"), T("(Anzahl Stunden pro Tag)", "(hours per day)"), QStringLiteral("in Kh")}, xs);
    waagrecht(58);
    auto werte = [&](const DruckKuehlzeile& z) {
        // When einfach is set, the value is converted with sng and printed through the float
        // overload; otherwise the double overload prints it unchanged. The overheating hours per
        // day always print as they come.
        auto wert = [&](double v, double x) { z.einfach ? zahl(sng(v), x, 1) : zahl(v, x, 1); };
        wert(z.bedarf, 104);
        zahl(z.ueberProTag, 139, 1);
        wert(z.gradstunden, 174);
    };
    for (int mo = 1; mo <= 12; ++mo) {
        monatszeile(4 * mo + 55, mo);
        werte(druckKuehlMonat(m_, mo));
    }
    waagrecht(107);
    waagrecht(108);
    zeilenbeginn(109, T("Jahresmittel / Jahressumme", "Mean value / yearly sum"));
    werte(druckKuehlJahr(m_));
    waagrecht(112);
    // The column lines end at 112, just below the annual row at 109.
    senkrecht({25, 70, 69, 105, 140, 175}, 50, 112);
    Diagramm_Kuehlen();
}

void Druckdokument::Diagramm_Kuehlen() {
    // Each chart is described by its frame, axis ends, base line, step count, labels and colour,
    // and the loop draws all four from these rows.
    struct Diagramm {
        double links, rechts, x0, x1, basis;
        int n;
        QString kategorie;
        double xKategorie;
        QString einheit;
        bool stunden;  // the hours rule, else the demand table
        QRgb farbe;
    };
    const QString monate = u8(kMonatszeile[en()]);
    const QString stdTag = T("Std./Tag", "hours/day");
    // Rows 0 and 1 are overheating hours on base 200; rows 2 and 3 are cooling demand on base 155.
    // Even rows are monthly and odd rows annual, and the loop relies on that order.
    const Diagramm diagramme[4] = {
        {25, 133, 35, 131, 200, 4, monate, 35, stdTag, true, kOrange},
        {140, 175, 150, 172, 200, 4, T("Jahresmittel", "annual mean"), 153.5, stdTag, true, kOrange},
        {25, 133, 35, 131, 155, 5, monate, 35, QStringLiteral("kWh/(m² ") + qs(m_.Text_Monat) + QLatin1Char(')'), false, kBlau},
        {140, 175, 150, 172, 155, 5, T("Jahressumme", "annual sum"), 153.5, QStringLiteral("kWh/(m² a)"), false, kBlau},
    };
    for (int k = 0; k < 4; ++k) {
        const Diagramm& g = diagramme[k];
        const double b = g.basis;
        // The frame runs from 36 above the base to 6 below it, and the axis rises 30 units. The
        // two chart rows at bases 155 and 200 therefore occupy 119 to 161 and 164 to 206 without
        // overlap.
        achsen(g.links, b - 36, g.rechts, b + 6, g.x0, b, b - 30, g.x1);
        groesse(8);
        zeileBei(g.xKategorie, b + 1, g.kategorie);
        // n ticks divide the 30-unit axis: 7.5 units apart for the four hour steps, 6 apart for
        // the five demand steps.
        for (int i = 0; i <= g.n; ++i) linie(g.x0 - 1, b - 30.0 * i / g.n, g.x0, b - 30.0 * i / g.n);
        zeileBei(g.x0 - 6, b - 35, g.einheit);
        // The values and their bar edges: the twelve months, or the one annual value.
        std::vector<std::pair<float, double>> werte;
        const bool jahr = k % 2 == 1;
        if (jahr) {
            const DruckKuehlzeile z = druckKuehlJahr(m_);
            werte.push_back({g.stunden ? z.ueberProTag : z.bedarf, 154});
        } else {
            for (int mo = 1; mo <= 12; ++mo) {
                const DruckKuehlzeile z = druckKuehlMonat(m_, mo);
                werte.push_back({g.stunden ? z.ueberProTag : z.bedarf, 36 + 8 * (mo - 1)});
            }
        }
        float max = 0;
        for (const auto& [v, x] : werte)
            if (v > max) max = v;
        // Each chart takes its step from its own largest value, so the monthly and annual charts
        // of one quantity can have different scales.
        const double stufe = g.stunden ? druckStufeUeberwaermung(max) : druckStufeMonatsbilanz(max);
        skala(g.x0 - 1.5, g.links, b, g.n, 30.0 / g.n, stufe);
        for (const auto& [v, x] : werte)
            if (v > 0) d_.fillBox(x, b, x + (jahr ? 14 : 6), b - (v / stufe) * 30 / g.n, g.farbe);
    }
    legende(212, 255, 215, T("Legende:", "Legend:"));
    zeileBei(85, 223.5, T("Kühlbedarf", "Cooling demand"));
    zeileBei(85, 228.5, QStringLiteral("in kWh / m²"));
    d_.fillBox(65, 221, 80, 236, kBlau);
    zeileBei(85, 241.5, T("Durchschnittliche Überwärmung", "Monthly average of overheated"));
    zeileBei(85, 246.5, T("pro Tag in Stunden", "in hours per day"));
    d_.fillBox(65, 239, 80, 254, kOrange);
}

// --- Window balance ---

void Druckdokument::Fensterbilanz() {
    kopf12(50, 25, T("Orientierung:", "Orientation:"));
    groesse(10);
    text(QString(), true);
    d_.CurrentX = 30;
    text(T("Südabweichung:", "Deviation from South direction:"), false);
    text(QStringLiteral("  "), false);
    // The deviation prints as a whole number without its sign, and the words after it give the
    // direction: negative means east, positive means west.
    text(qs(formatPattern(std::abs(static_cast<int>(m_.orient)), "0", m_.Dezimalzeichen)), false);
    text(QStringLiteral(" ° "), false);
    if (m_.orient < 0)
        text(T("nach Osten", "to East"), true);
    else if (m_.orient > 0)
        text(T("nach Westen", "to West"), true);
    else
        text(QStringLiteral(" "), true);
    // The orientation sketch sits in a box from y 65 to 85, between this line and the table
    // heading at 90.
    Diagramm_Orientierung();

    kopf12(90, 25, T("Gewinne / Verluste:", "Gains / losses:"));
    tabellenkopf(100);
    const std::vector<double> xs = {102, 120, 138, 156, 174};
    kopfzeile({T("Nord", "North"), T("Süd", "South"), T("Ost", "East"), QStringLiteral("West"), T("Gesamt", "Total")}, xs);
    const QString kwh = QStringLiteral("in kWh/a");
    kopfzeile({kwh, kwh, kwh, kwh, kwh}, xs);
    waagrecht(108);
    waagrecht(109);
    const DruckFensterbilanz f = druckFensterbilanz(m_);
    // Each row prints the four facade values under their headers in header order, then the total
    // in the last column.
    auto zeile = [&](double y, const QString& label, const std::array<float, 4>& werte, float gesamt) {
        zeilenbeginn(y, label);
        for (size_t i = 0; i < 4; ++i) zahl(werte[i], xs[i], 1);
        zahl(gesamt, xs[4], 1);
    };
    zeile(110, T("Nutzbare solare Gewinne", "Usable solar Gains"), f.gewinne, f.gewinneGesamt);
    waagrecht(113);
    zeile(114, T("Transmissionsverluste durch Fenster", "Transmission losses of windows"), f.verluste, f.verlusteGesamt);
    waagrecht(117);
    waagrecht(118);
    zeile(119, T("Bilanz", "Balance"), f.bilanz, f.bilanzGesamt);
    waagrecht(122);
    // 157 and 158 form a double line before the total column.
    senkrecht({25, 85, 103, 121, 139, 157, 158, 175}, 100, 122);
    Diagramm_Fenster();
}

void Druckdokument::Diagramm_Orientierung() {
    const double w = d_.scaleWidth();
    const double o = m_.orient;
    // Converts degrees to radians, with pi / 180 rounded to 0.01745.
    const double rad = 0.01745;
    // The house is drawn 15 units right of the page middle and the compass cross 15 units left of
    // it, both centred on y 75.
    const double cx = w / 2 + 15, cy = 75, kx = w / 2 - 15;
    // p1 and p2 are two corners of the house outline at radius 9, 90 degrees apart and turned by
    // orient; their negatives give the opposite corners. With orient 0 the corners fall at about
    // (±6.4, ±6.4), an upright square.
    const double p1x = -9 * std::cos((o + 45) * rad), p1y = -9 * std::sin((o + 45) * rad);
    const double p2x = 9 * std::cos((o - 45) * rad), p2y = 9 * std::sin((o - 45) * rad);
    // A third of the corner difference marks the ridge ends, so the ridge runs through the centre,
    // and each end is joined to the two corners on its side.
    const double dx = (p1x - p2x) / 3, dy = (p1y - p2y) / 3;
    d_.box(w / 2 - 30, 65, w / 2 + 30, 85, kSchwarzDruck);
    linie(cx + p1x, cy + p1y, cx + p2x, cy + p2y);
    linie(cx + p2x, cy + p2y, cx - p1x, cy - p1y);
    linie(cx - p1x, cy - p1y, cx - p2x, cy - p2y);
    linie(cx - p2x, cy - p2y, cx + p1x, cy + p1y);
    linie(cx + dx, cy + dy, cx - dx, cy - dy);
    linie(cx + dx, cy + dy, cx + p1x, cy + p1y);
    linie(cx + dx, cy + dy, cx - p2x, cy - p2y);
    linie(cx - dx, cy - dy, cx + p2x, cy + p2y);
    linie(cx - dx, cy - dy, cx - p1x, cy - p1y);
    // The red arrow runs through the centre, with its head at the point 4.5 from the centre, and
    // it turns with orient. With orient 0 the head is straight below the centre and points towards
    // the S label of the cross.
    const double ax = cx - 4.5 * std::sin(o * rad), ay = cy + 4.5 * std::cos(o * rad);
    d_.line(ax, ay, 2 * cx - ax, 2 * cy - ay, kRot);
    d_.line(ax, ay, ax - 4.5 * std::sin((45 - o) * rad), ay - 4.5 * std::cos((45 - o) * rad), kRot);
    d_.line(ax, ay, ax + 4.5 * std::sin((o + 45) * rad), ay - 4.5 * std::cos((o + 45) * rad), kRot);
    groesse(8);
    linie(kx - 5, 75, kx + 5, 75);
    linie(kx, 70, kx, 80);
    zeileBei(kx - 1, 66, QStringLiteral("N"));
    zeileBei(kx - 1, 81, QStringLiteral("S"));
    zeileBei(kx - 8, 73, QStringLiteral("W"));
    zeileBei(kx + 6, 73, T("O", "E"));
}

void Druckdokument::Diagramm_Fenster() {
    const double x0 = 50;
    groesse(8);
    achsen(25, 135, 175, 207, 50, 201, 141, 170);
    at(52.5, 202);
    groesse(8);
    // The facade names are spaced so that each stands under its bar pair.
    text(T("      Nord-Fenster                  Süd-Fenster                   Ost-Fenster                 West-Fenster",
           "     North windows                 South windows                 East windows                 West windows"),
         true);
    for (int i = 0; i <= 5; ++i) linie(x0 - 1, 201 - 12 * i, x0, 201 - 12 * i);
    zeileBei(x0 - 5, 136, QStringLiteral("kWh/a"));
    const DruckFensterbilanz f = druckFensterbilanz(m_);
    const double stufe = druckStufeFenster(f.maximum);
    skala(x0 - 1.5, 25, 201, 5, 12, stufe);
    for (size_t i = 0; i < 4; ++i) {
        // Facade slots are 30 units apart from x 54; in each, the gains bar is 10 wide and the
        // losses bar starts 12 units right of it.
        const double x = x0 + 4 + 30 * static_cast<double>(i);
        // Both bars use 12 units per step, like the balance charts; for example stufe 500 and 1250
        // kWh/a reach 30 units above the base.
        d_.fillBox(x, 201, x + 10, 201 - f.gewinne[i] / stufe * 60 / 5, kGelb);
        d_.fillBox(x + 12, 201, x + 22, 201 - f.verluste[i] / stufe * 60 / 5, kCyan);
    }
    legende(220, 245, 223, T("Legende:", "Legend:"));
    rechtsbuendig(T("Solare Gewinne", "Solar gains"), 75, 234);
    d_.fillBox(80, 229, 95, 244, kGelb);
    zeileBei(125, 231.5, T("Transmissionsverluste", "Transmission losses"));
    zeileBei(125, 236.5, T("durch Fenster", "of windows"));
    d_.fillBox(120, 229, 105, 244, kCyan);
}

// --- End and primary energy for heating ---

void Druckdokument::Heizenergie() {
    // strom is true when the energy display hides its electricity rows. The table then shows only
    // the two sum columns, headed as electricity.
    const bool strom = !Energie_Anzeige(m_).stromZeilenSichtbar;
    d_.CurrentY = 50;
    groesse(10);
    // The rows of the energy window's figures, as the report lists them: headings and the
    // electricity rows at x 25, figures at x 30, values from x 120.
    for (const Energiezeile& z : Heizenergie_Zeilen(m_, en())) {
        // An empty label stands for a blank row, and a heading takes its own line with no value.
        if (z.label.empty()) {
            text(QString(), true);
            continue;
        }
        // einzug 5 selects x 25; every other indent selects x 30.
        d_.CurrentX = z.einzug == 5 ? 25 : 30;
        if (z.ueberschrift) {
            text(qs(z.label), true);
            continue;
        }
        text(qs(z.label), false);
        d_.CurrentX = 120;
        // The value is printed as the rows give it, starting at x 120 rather than ending there,
        // and the unit is added only when einheit is set.
        text(qs(z.wert) + (z.einheit ? QStringLiteral(" kWh/(m² a)") : QString()), true);
    }

    tabellenkopf(130);
    if (!strom) {
        const std::vector<double> xs = {74, 94, 114, 134, 154, 174};
        const QString e1 = T("Endenergie-", "End energy"), e2 = T("bedarf", "demand");
        const QString p1 = T("Primärener-", "Primary"), p2 = T("giebedarf", "demand"), kwh = QStringLiteral("in kWh/m²");
        kopfzeile({e1, e1, e1, p1, p1, p1}, xs);
        kopfzeile({e2, e2, e2, p2, p2, p2}, xs);
        kopfzeile({kwh, kwh, kwh, kwh, kwh, kwh}, xs);
    } else {
        kopfzeile({T("Endenergiebedarf", "End energy demand"), T("Primärenergiebedarf", "Primary energy demand")}, {114, 174});
        kopfzeile({T("Strom", "Electricity"), T("Strom", "Electricity")}, {114, 174});
    }
    waagrecht(141);
    // The sum columns print in both layouts; the carrier and electricity columns print only when
    // they are shown.
    auto werte = [&](const DruckEnergiezeile& z, int stellen) {
        if (!strom) zahl(z.endTraeger, 74, stellen);
        if (!strom) zahl(z.endStrom, 94, stellen);
        zahl(z.endSumme, 114, stellen);
        if (!strom) zahl(z.primTraeger, 134, stellen);
        if (!strom) zahl(z.primStrom, 154, stellen);
        zahl(z.primSumme, 174, stellen);
    };
    // Month rules run from 142 to 186; the double rule at 190 and 191 then opens the sums.
    for (int mo = 1; mo <= 12; ++mo) {
        monatszeile(138 + 4 * mo, mo);
        werte(druckHeizenergieMonat(m_, mo), 1);
    }
    waagrecht(190);
    waagrecht(191);
    zeilenbeginn(192, T("Summe spezifisch", "Sum specific"));
    // The specific sum prints with one decimal, the absolute sum with none.
    werte(druckHeizenergieJahr(m_, false), 1);
    zeilenbeginn(195, QStringLiteral("in kWh/(m² a)"));
    waagrecht(199);
    zeilenbeginn(200, T("Summe absolut", "Sum absolute"));
    werte(druckHeizenergieJahr(m_, true), 0);
    zeilenbeginn(203, QStringLiteral("in kWh/a"));
    waagrecht(207);
    // The column lines follow the same layout choice as the header rows.
    if (strom)
        senkrecht({25, 54, 53, 115, 175}, 130, 207);
    else
        senkrecht({25, 54, 53, 75, 95, 115, 135, 155, 175}, 130, 207);
    Diagramm_Heizenergie();
}

namespace {
// The four parts of an energy bar pair: end energy of carrier and auxiliary electricity,
// primary energy of both.
struct Energiepaar {
    float e = 0, a = 0, p = 0, q = 0;
};
}  // namespace

void Druckdokument::Diagramm_Heizenergie() {
    const EnergieAnzeige anzeige = Energie_Anzeige(m_);
    const bool strom = !anzeige.stromZeilenSichtbar;
    const QString einheit = QStringLiteral("kWh/(m² a)");
    // Both frames share y 209 to 241, with the base at 235 and five ticks 4 apart, a 20-unit axis.
    auto rahmen = [&](double links, double rechts, double x0, double x1, const QString& unter, double xUnter) {
        achsen(links, 209, rechts, 241, x0, 235, 215, x1);
        at(xUnter, 236);
        groesse(8);
        text(unter, true);
        for (int k = 0; k <= 5; ++k) linie(x0 - 1, 235 - 4 * k, x0, 235 - 4 * k);
    };
    auto balken = [&](double x, double breite, const Energiepaar& w, double stufe) {
        // Four units per step; for example stufe 20 and a value of 50 reach 10 units above the
        // base.
        auto y = [stufe](double v) { return 235 - (v / stufe) * 20 / 5; };
        // End energy stacks the carrier below auxiliary electricity, and primary energy stacks the
        // carrier below electricity; a part that is not positive is skipped.
        if (w.e > 0) d_.fillBox(x, 235, x + breite, y(w.e), kRot);
        if (w.a > 0) d_.fillBox(x, y(w.e), x + breite, y(w.e + w.a), kOrange);
        // Monthly bars are 3 wide and touch each other; the annual bars are 9 wide with a 2-unit
        // gap between end and primary energy.
        const double xp = x + breite + (breite > 3 ? 2 : 0);
        if (w.p > 0) d_.fillBox(xp, 235, xp + breite, y(w.p), kDunkelrot);
        if (w.q > 0) d_.fillBox(xp, y(w.p), xp + breite, y(w.p + w.q), kRotbraun);
    };
    rahmen(25, 133, 35, 131, u8(kMonatszeileEnergie[en()]), 35);
    zeileBei(26, 210, einheit);
    // The monthly series of the energy window's chart.
    const Monatsenergie werte = Monatsenergie_berechnen(m_);
    // Index 0 stays zero; months use 1 to 12, as in the model's month functions.
    std::array<Energiepaar, 13> monat{};
    Energiepaar summe;
    for (int mo = 1; mo <= 12; ++mo) {
        Energiepaar& w = monat[static_cast<size_t>(mo)];
        w = {werte.E(mo), werte.H(mo), werte.P(mo), werte.Q(mo)};
        // Each running sum is passed through sng after every addition, not once at the end.
        summe.e = sng(summe.e + w.e);
        summe.a = sng(summe.a + w.a);
        summe.p = sng(summe.p + w.p);
        summe.q = sng(summe.q + w.q);
    }
    // The largest stacked month, end or primary energy, as the energy window's chart finds it.
    const double stufeMonat = druckStufeEnergieMonat(werte.M);
    skala(33.5, 25, 235, 5, 4, stufeMonat);
    for (int mo = 1; mo <= 12; ++mo) balken(36 + 8 * (mo - 1), 3, monat[static_cast<size_t>(mo)], stufeMonat);

    rahmen(140, 175, 150, 172, T("Jahresbedarf", "Yearly amount"), 153.5);
    zeileBei(150 - d_.textWidth(einheit) / 2, 210, einheit);
    // The annual step is chosen from the taller of the two stacked totals, so one scale serves
    // both annual bars.
    const float jahr = std::max(sng(summe.e + summe.a), sng(summe.p + summe.q));
    const double stufeJahr = druckStufeEnergieJahr(jahr);
    skala(148.5, 140, 235, 5, 4, stufeJahr);
    balken(151, 9, summe, stufeJahr);

    legende(243, 258, 246, T("Legende:", "Legend:"));
    const QString end = T("Endenergiebedarf", "End energy demand"), prim = T("Primärenergiebedarf", "Primary energy demand");
    auto reihe = [&](double yBox, double yText, QRgb links, QRgb rechts, const QString& zweite) {
        d_.fillBox(65, yBox, 73, yBox + 6, links);
        d_.fillBox(115, yBox, 123, yBox + 6, rechts);
        zeileBei(75, yText, end);
        zeileBei(75, yText + 3, zweite);
        zeileBei(125, yText, prim);
        zeileBei(125, yText + 3, zweite);
    };
    // The carrier row is always present at the bottom; the electricity row above it is added only
    // when the table shows electricity columns.
    reihe(251, 251, kRot, kDunkelrot, qs(Traeger_Name(m_)));
    if (!strom) reihe(245, 244, kOrange, kRotbraun, T("Strom", "electricity"));
}

// --- End and primary energy for cooling ---

void Druckdokument::Kuehlenergie() {
    d_.CurrentY = 50;
    groesse(10);
    d_.CurrentX = 25;
    text(T("Effizienzfaktor Klimaanlage:", "Efficiency factor air-conditioning:"), false);
    // The efficiency factor ends at 120, and its unit text follows on the same line.
    zahl(m_.Klimaeffizienz, 120, 1);
    text(T(" kWh Kühlung / kWh Strom", " kWh cooling / kWh electricity"), true);
    tabellenkopf(70);
    const std::vector<double> xs = {94, 134, 174};
    kopfzeile({T("Kühlbedarf", "Cooling demand"), T("Kühlenergiebedarf", "End energy demand cooling"),
               T("Primärenergiebedarf", "Primary energy demand")},
              xs);
    // The cooling demand column has no second header row, so its empty text is skipped.
    kopfzeile({QString(), T("(Strom)", "(electricity)"), T("(Strom)", "(electricity)")}, xs);
    const QString kwh = QStringLiteral("in kWh/m²");
    kopfzeile({kwh, kwh, kwh}, xs);
    waagrecht(81);
    // bedarf is generic, so the monthly qk and the annual bedarf each go through the zahl overload
    // of their own type.
    auto werte = [&](const auto& bedarf, float e, float p) {
        zahl(bedarf, 94, 1);
        zahl(e, 134, 1);
        zahl(p, 174, 1);
    };
    for (int mo = 1; mo <= 12; ++mo) {
        // Month rules run from 82 to 126, after the header rule at 81.
        monatszeile(78 + 4 * mo, mo);
        const kelo::Kuehlenergie k = Kuehlenergie_Monat(m_, mo);
        werte(k.qk, k.e, k.p);
    }
    waagrecht(130);
    waagrecht(131);
    // Both annual rows from one sum of the year's cooling demand, the one the screen shows.
    zeilenbeginn(132, T("Summe spezifisch", "Sum specific"));
    const DruckKuehlenergieJahr spezifisch = druckKuehlenergieJahr(m_, false);
    werte(spezifisch.bedarf, spezifisch.end, spezifisch.prim);
    zeilenbeginn(135, QStringLiteral("in kWh/(m² a)"));
    waagrecht(139);
    zeilenbeginn(140, T("Summe absolut", "Sum absolute"));
    const DruckKuehlenergieJahr absolut = druckKuehlenergieJahr(m_, true);
    werte(absolut.bedarf, absolut.end, absolut.prim);
    zeilenbeginn(143, QStringLiteral("in kWh/a"));
    waagrecht(147);
    senkrecht({25, 54, 53, 95, 135, 175}, 70, 147);
    Diagramm_Kuehlenergie();
}

void Druckdokument::Diagramm_Kuehlenergie() {
    const QString einheit = QStringLiteral("kWh/(m² a)");
    auto rahmen = [&](double links, double rechts, double x0, double x1, const QString& unter, double xUnter) {
        // Frames run from y 154 to 226, with the base at 220 and a 60-unit axis of five 12-unit
        // steps.
        achsen(links, 154, rechts, 226, x0, 220, 160, x1);
        at(xUnter, 221);
        groesse(8);
        text(unter, true);
        for (int k = 0; k <= 5; ++k) linie(x0 - 1, 220 - 12 * k, x0, 220 - 12 * k);
    };
    auto balken = [&](double x, double breite, double luecke, float e, float p, double stufe) {
        auto y = [stufe](double v) { return 220 - (v / stufe) * 60 / 5; };
        if (e > 0) d_.fillBox(x, 220, x + breite, y(e), kBlau);
        // The primary bar stands right of the end bar with luecke between them: 0 for the touching
        // monthly pair, 2 for the annual pair.
        if (p > 0) d_.fillBox(x + breite + luecke, 220, x + 2 * breite + luecke, y(p), kDunkelblau);
    };
    rahmen(25, 133, 35, 131, u8(kMonatszeileEnergie[en()]), 35);
    zeileBei(26, 155, einheit);
    std::array<kelo::Kuehlenergie, 13> monat{};
    // hoechste tracks only the largest monthly primary value, so primary energy sets the monthly
    // scale; se and sp sum end and primary energy for the annual bars.
    float hoechste = 0, se = 0, sp = 0;
    for (int mo = 1; mo <= 12; ++mo) {
        monat[static_cast<size_t>(mo)] = Kuehlenergie_Monat(m_, mo);
        const kelo::Kuehlenergie& k = monat[static_cast<size_t>(mo)];
        if (k.p > hoechste) hoechste = k.p;
        se = sng(se + k.e);
        sp = sng(sp + k.p);
    }
    const double stufeMonat = druckStufeEnergieMonat(hoechste);
    skala(33.5, 25, 220, 5, 12, stufeMonat);
    for (int mo = 1; mo <= 12; ++mo) {
        const kelo::Kuehlenergie& k = monat[static_cast<size_t>(mo)];
        balken(36 + 8 * (mo - 1), 3, 0, k.e, k.p, stufeMonat);
    }
    rahmen(140, 175, 150, 172, T("Jahresbedarf", "Yearly amount"), 153.5);
    zeileBei(150 - d_.textWidth(einheit) / 2, 155, einheit);
    // The annual scale comes from the primary sum alone.
    const double stufeJahr = druckStufeEnergieJahr(sp);
    skala(148.5, 140, 220, 5, 12, stufeJahr);
    balken(151, 9, 2, se, sp, stufeJahr);

    legende(230, 255, 233, T("Legende:", "Legend:"));
    rechtsbuendig(T("Kühlenergiebedarf", "Cooling energy demand"), 75, 244);
    d_.fillBox(80, 239, 95, 254, kBlau);
    zeileBei(125, 244, T("Primärenergiebedarf", "Primary energy demand"));
    d_.fillBox(120, 239, 105, 254, kDunkelblau);
}

}  // namespace kelo
