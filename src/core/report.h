// The seven-page report in German or English as one rich-text document: data sheet, overview,
// climate and building data, heat balance, cooling balance, end and primary energy of heating
// and of cooling. The builder only reads the model and the texts other windows show, handed
// in as plain strings, so it runs without any window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"

namespace kelo {

// Width in pixels of a text (UTF-8) in the report's body font, Times New Roman 9.75 pt.
using Textbreite = std::function<int(const std::string&)>;

// The wrap width of long texts on the data sheet, in pixels.
constexpr int kReportUmbruchBreite = 280;

// Texts and choices of other windows that the report prints as they stand, in the language
// those windows show. The windows fill it at the moment the report is built; the printout's
// data sheet reads the same texts.
struct ReportFremdtexte {
    // Insulation window: selected entries of the upper and lower boundary lists, captions of
    // the ventilated-roof box, the three thermal-bridge options (index 1..3), the two notes
    // under options 2 and 3 and the frame of the absorption coefficient.
    std::string ogd, ugd, cbk_hDach;
    std::array<std::string, 4> Waermebruecken_opt;
    std::string Label4, Label5, Frame4;
    // Building-use window: selected wall kinds, frame of the cooling efficiency.
    std::string Aussenwandart, Innenwandart, Frame9;
    // Windows window: selected glazing of the north, south, east and west facade.
    std::string fenstern_typ, fensters_typ, fenstero_typ, fensterw_typ;
    // Climate window: the climate source options, the region list (index, -1 for none, and
    // text) and the station list's text.
    bool Option1 = false, Option2 = false, Option3 = false;
    int Klimaregionwahl_index = -1;
    std::string Klimaregionwahl, Klimaregionwahl2;
    // The station named by the list of the chosen source. The German source names a station
    // that is no region file in its region list (the station list, hidden then, may still
    // hold an earlier choice).
    const std::string& gewaehlteStation() const { return Option1 ? Klimaregionwahl : Klimaregionwahl2; }
    // Climate key-figures window, as it reads after its refill.
    std::string anz_Umittel, anz_Tspez, anz_Vspez, anz_TVspez, anz_tau, anz_Heizlast, anz_heizlast_spez,
        anz_kuehllast, anz_kuehllast_spez, anz_Heizgrenztemp, anz_Heiztage;
};

// One row of the list of heating energy figures that the report's page 6 and the printed
// energy page show: indentation (5 for headings and the electricity rows, 10 for figures, 0 for
// an empty row), the label ending in ":", the value as the energy window shows it (empty for a
// heading or an empty row), whether " kWh/(m² a)" follows it, and whether it is a heading.
struct Energiezeile {
    int einzug = 0;
    std::string label, wert;
    bool einheit = false;
    bool ueberschrift = false;
};
// The rows after the last energy refresh, in the language of `englisch`; the carrier rows
// and the primary-energy rows follow whether the heating runs on electricity.
std::vector<Energiezeile> Heizenergie_Zeilen(const Model& m, bool englisch);
// The carrier name of the energy window (its carrier label without the colon).
std::string Traeger_Name(const Model& m);

// The opening of every report document; it leaves the document group open.
extern const char* const kReportAnfang;

// Builds the report: page `seite` (1..7) alone, all seven pages with page breaks between them
// (0), or the bare frame (any other number). Numbers use m.Dezimalzeichen; the energy texts of
// page 6 and the system texts of page 1 follow m.Sprache.
std::string report_schreiben(const Model& m, const ReportFremdtexte& t, int seite, const Textbreite& breite);
std::string report_schreiben_englisch(const Model& m, const ReportFremdtexte& t, int seite,
                                      const Textbreite& breite);
std::string report_bauen(const Model& m, const ReportFremdtexte& t, int seite, const Textbreite& breite,
                         bool englisch);

// Breaks a text after blanks and hyphens into lines narrower than `grenze` pixels where the
// text allows; a hyphen before a blank closes up when both halves land on one line, unless
// the next word is "und" or "sowie". A text narrower than the limit stays one line.
std::vector<std::string> Zeilenumbruch(const std::string& text, int grenze, const Textbreite& breite);

// A text of another window made safe inside the report: backslash and braces escaped.
std::string rtfText(const std::string& text);

// The two parts of the name of German climate region 1..12 (German in both languages, each
// beginning with a blank; the second may be empty); both empty outside 1..12.
std::pair<std::string, std::string> Klimaregion_Name(int region);

// The document as the saved file holds it: Windows-1252, characters beyond it as rich-text
// Unicode escapes, followed by CR LF.
std::string report_dateiinhalt(const std::string& reporttext);

// Writes the whole report to `pfad` through a temporary file; a failure leaves an old file
// untouched and says why in `fehler`; `ursache` (when given) receives the errno of the failure.
bool report_speichern(const std::string& pfad, const std::string& reporttext, std::string& fehler,
                      int* ursache = nullptr);

}  // namespace kelo
