// Import of foreign hourly climate data: cutting fields out of the lines of a source file
// (tab-separated or in fixed columns), reading its numbers, recognising the header of a
// Meteonorm hourly file, checking the whole source and turning it into the hours of a
// climate file. The import window drives these functions; the file itself is written by
// writeClimateFile (climate_writer.h).
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/climate_writer.h"

namespace kelo {

// Source columns that can be assigned; a wider source is refused by the import.
constexpr int kImportSpalten = 100;
// Hours of the reference year, one source line each.
constexpr int kImportStunden = 8760;
// A source of a leap year: its 29 February (data lines 1417 to 1440) is left out.
constexpr int kSchaltjahrStunden = 8784;
constexpr long kSchalttagErste = 1417, kSchalttagLetzte = 1440;
// The values weather can have: air temperature in °C, irradiance in W/m².
constexpr float kTemperaturMin = -90, kTemperaturMax = 70, kStrahlungMax = 1500;

// How the fields of a line are separated (the index of the option `Datentrennung`).
enum class Trennung { Tabs = 0, Linksbuendig = 1, Rechtsbuendig = 2 };

// Type of a source column (the entry index of the lists `Datenreihe`).
enum Spaltentypen : int16_t {
    kUnbenutzt = 0,
    kTemperatur = 1,
    kGlobal = 2,
    kDirekt = 3,
    kDiffus = 4,
};

// Per source column 1..100 (index 0 unused, index 101 always 0 so that column 100 runs to the
// end of the line).
using Spaltenwerte = std::array<int16_t, kImportSpalten + 2>;

// The format of a source as the window describes it.
struct ImportFormat {
    Trennung trennung = Trennung::Tabs;
    bool komma = false;       // decimal sign of the source: comma instead of point
    Spaltenwerte start{};     // fixed-column modes: `Spaltenstart`
};

// --- Reading a source ---------------------------------------------------------------------

// A source file read line by line from its start, as bytes (one byte is one character, the
// positions of fixed columns count bytes). Lines end at CR LF, LF or a lone CR; a UTF-8 byte
// order mark before the first line is dropped.
class Quelldatei {
public:
    explicit Quelldatei(const std::string& pfad);
    bool offen() const { return offen_; }
    // True when no further line can be read.
    bool amEnde();
    // The next line without its line end; false (and an empty line) at the end.
    bool zeile(std::string& z);
    // Skips up to n lines, stopping at the end; returns how many were skipped.
    long ueberspringen(long n);

private:
    std::ifstream in_;
    bool offen_ = false;
    bool erste_ = true;
};

// The text of a source line for display: UTF-8 when the bytes are valid UTF-8, else cp1252.
std::string quellText(const std::string& bytes);

// --- Fields -------------------------------------------------------------------------------

// Field `spalte` (from 1) of a tab-separated line. False, with an empty field, when the line
// holds fewer than spalte - 1 tabs.
bool StelleTab(const std::string& zeile, int spalte, std::string& teil);

// Field `spalte` of a line in fixed columns, with the column positions `start`.
bool StelleLeer(const std::string& zeile, int spalte, std::string& teil, Trennung modus,
                const Spaltenwerte& start);

// The field function of the format: StelleTab for tabs, StelleLeer for fixed columns.
bool Feld(const std::string& zeile, int spalte, const ImportFormat& f, std::string& teil);

// Derives the fixed column positions from the first data line: for left-aligned columns the
// position of the first character of each word, for right-aligned ones the position just after
// its last character (blanks after the last word make one more column). At most 100 columns
// are kept; the result is the number of columns the line really has.
int Spalten_Festlegen(const std::string& ersteDatenzeile, Trennung modus, Spaltenwerte& start);

// Number of columns of a data line in a format (tabs: fields; fixed: words), without limit.
int spaltenDerZeile(const std::string& zeile, Trennung modus);

// --- Numbers ------------------------------------------------------------------------------

// The numeric test: after blanks are trimmed the text is a number that the lenient reader
// takes whole (sign, digits, point, exponent), and it fits a single-precision value.
bool istZahl(const std::string& text);
// The same test for a text typed on screen: the point, or the locale's decimal sign
// `dezimalzeichen`, may stand for the decimal point.
bool istEingabeZahl(const std::string& text, char dezimalzeichen);

// The number of a field: blanks trimmed, with the comma setting every comma read as a point.
// A text that is not wholly a number in that setting ("12,5" with the point setting, an empty
// text, a value beyond single precision) gives 0 and false.
bool StringToReal(const std::string& zahl, bool komma, float& ergebnis);

// A number as the header of a climate file and the preview show it (" 0.5", "-0.25", " 12").
inline std::string RealToString(float zahl) { return headerNumber(zahl); }

// The header count k from the text of `Kopfzeilen`: false when it is not a number or lies
// beyond 0..32767.
bool kopfzeilenLesen(const std::string& text, int& k);

// --- Meteonorm headers --------------------------------------------------------------------

// Line 4 names the columns "Ta" and "G_Gh" or "G_Dh".
bool istMeteonormKopf(const std::string& zeile4);

struct MeteonormKopf {
    std::string standort;   // line 1 without its quotes
    std::string breite, laenge, zeitzone;  // texts without their leading "-"
    int breiteIndex = 0;    // 0 north, 1 south
    int laengeIndex = 0;    // 0 east, 1 west
    int gmtIndex = 1;       // 0 "GMT + " (a "-" in the file), 1 "GMT - "
    Spaltenwerte typ{};     // column types of the source columns 1 to 6
};

// Reads the four header lines (missing lines count as empty). A line 2 without its commas
// leaves the missing fields empty.
MeteonormKopf Meteonorm_Lesen(const std::vector<std::string>& kopf);

// --- Checks and the hours -----------------------------------------------------------------

// The source column of each quantity: the rightmost column of its type, 0 when none.
struct SpaltenRollen {
    int temperatur = 0, global = 0, direkt = 0, diffus = 0;
};
SpaltenRollen rollenSuchen(const Spaltenwerte& spaltentyp);

enum class Spaltenfehler { Keiner, KeineStrahlung, KeineTemperatur, KeineDiffusstrahlung };
Spaltenfehler spaltenPruefen(const SpaltenRollen& r);

// The location as entered: each value without sign, and its direction list.
struct Standort {
    std::string name, land;
    std::string breite, laenge, zeitzone;
    int breiteIndex = 0;  // 0 north, 1 south
    int laengeIndex = 0;  // 0 east, 1 west
    int gmtIndex = 0;     // 0 "GMT + " (east of Greenwich), 1 "GMT - "
};

// The header values of the climate file: latitude (north positive), longitude and time zone
// (both positive towards the west). False when a value is not a number or lies outside
// latitude -90..90, longitude -180..180 or time zone GMT -12..+14.
struct Kopfwerte {
    double breite = 0, laengeWest = 0, zoneWest = 0;
};
bool standortWerte(const Standort& s, bool komma, Kopfwerte& w);

// One data line as an hour of the climate file. False when a field is missing, is not a
// number, lies outside what weather can have (a temperature below -90 or above 70 °C, a global,
// direct or diffuse irradiance below 0 or above 1500 W/m²), would widen its record field and so move the fields after it (a temperature
// of 100 or -100 and beyond, a global irradiance of 10000 and beyond, a diffuse value whose
// whole part needs more than five characters), or would be read back by the climate reader
// as another number than the one written (beyond the decimal the reader cuts from a diffuse
// value of 100 or more).
bool stundeLesen(const std::string& zeile, const ImportFormat& f, const SpaltenRollen& r,
                 ClimateHour& h);

struct Pruefung {
    enum Ergebnis { Gut, QuelleFehlt, ZuVieleSpalten, FehlerhafteZeile, ZuWenigDaten } ergebnis = Gut;
    long zeile = 0;                  // FehlerhafteZeile: k + i, the line number in the source
    std::vector<ClimateHour> stunden;  // Gut: the 8760 hours, hour 1 of 1 January first
    bool schaltjahr = false;         // the source held a leap year; its 29 February was left out
};

// The validation pass: skips k header lines, reads up to 8760 data lines and remembers the
// first faulty one (every line is read even after a fault). Lines after the 8760th are not
// tested. A source of exactly 8784 data lines (blank lines at its end not counted) is a leap
// year: its data lines 1417 to 1440 (29 February) are neither tested nor taken, and the 8760
// others make the year. The hours of a valid source are what gets written, so a source changed
// later cannot bring an unchecked value into the file.
Pruefung quellePruefen(const std::string& pfad, int k, const ImportFormat& f,
                       const SpaltenRollen& r);

// --- Name and target ----------------------------------------------------------------------

// The name proposed for the new climate file: the file name of the source path without its
// folder (after ":" and "\" or "/") and without its last extension. "D:\Daten\Wien.txt" -> "Wien".
std::string vorgeschlagenerName(const std::string& pfad);

// Why a name typed by the user cannot be a climate file of the folder `klima`.
enum class Namensfehler { Keiner, Leer, Trennzeichen, Punkte, Steuerzeichen, Reserviert };
// The name must stay inside the folder and be listed by the station scan: no "/" or "\", no
// "..", no leading point (a hidden file), no control characters, not only blanks, and not
// "klima" (the station scan skips "klima.met").
Namensfehler namePruefen(const std::string& name);

// The target path: `programmpfad`/klima/`dateiname`.met.
std::string zielPfad(const std::string& programmpfad, const std::string& dateiname);

}  // namespace kelo
