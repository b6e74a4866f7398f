// The data behind the climate selection: the station table scanned from the climate folder,
// the postcode table, the input rules of the postcode box and the temperature figures of the
// loaded climate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace kelo {

// One station of a map group: its name (line 1 of its climate file), its file name (exactly
// as on disk, as UTF-8 text; a name that is not UTF-8 is read as cp1252) and its position in
// pixels of the group's map.
struct Station {
    std::string name;
    std::string datei;
    float x = 0;
    float y = 0;
};

struct StationTabelle {
    std::vector<Station> welt;    // every station, sorted by name
    std::vector<Station> europa;  // those that lie on the Europe map, in the same order
};

// The first item of a line read as a comma-separated text item: leading blanks dropped, up to
// the first comma or the end of the line; an item in double quotes without its quotes.
std::string ersterEintrag(std::string_view zeile);

// All items of a text read as comma-separated text items, across line ends.
std::vector<std::string> textEintraege(std::string_view text);

// Scans `ordner` for climate files ("*.met" except "klima.met", any case) in the order of their
// lower-case names, reads name, latitude and longitude from their first three lines, sorts the
// rows by name (character codes, stable for equal names only as far as a selection sort is)
// and keeps in the Europe group the rows that lie on the Europe map. Each row keeps the exact
// name of its file, so that files whose names differ only in case stay apart. Files that cannot
// be read, have fewer than three lines or whose header lies off the globe (latitude, longitude
// and, when present, time zone as kopfwerteGueltig) are skipped. A missing folder gives an
// empty table.
StationTabelle stationenLesen(const std::string& ordner);

// The name on disk of the climate file `datei` of `ordner`: `datei` itself when it exists, else
// the file whose name read as text is `datei` (a name not in UTF-8), else, for a project that
// names a file whose exact name is missing, the first file with the same name in lower case.
std::string dateiAufPlatte(const std::string& ordner, const std::string& datei);

// The row of `datei` in a group (exact comparison), or -1.
int stationsZeile(const std::vector<Station>& gruppe, const std::string& datei);
// The region 1..12 whose file is `datei` (exact comparison; the first of equal ones), or 0.
int regionVonDatei(const Model& m, const std::string& datei);
// The climate source that holds `datei`: 1 for a region file, 2 for a station of the Europe
// group, 3 for any other station, and 1 for a file the table does not know (the German
// source then falls back to its default region).
int quelleVonDatei(const Model& m, const StationTabelle& t, const std::string& datei);

// --- The postcode box ---

enum class PlzTaste { Annehmen, Verwerfen, Suchen };
// What the box does with a typed character: Enter (13) starts the search; only the digits and
// Backspace (8) are taken, and of those only Backspace once the box holds five characters.
PlzTaste plzTaste(const std::string& text, int zeichen);

struct PlzErgebnis {
    enum Art {
        Region,          // region 1..12 found
        Laenge,          // the postcode is not five characters long
        Ungueltig,       // no item for the prefix, or the item's region is 0
        TabelleFehlt,    // the table cannot be read
        TabelleFalsch,   // the matching item names a region outside 0..12
    } art = Ungueltig;
    int region = 0;
    std::string eintrag;  // the matching item
};
// Searches the postcode table at `pfad` for the first item whose first three characters equal
// those of `plz`; characters 5 and 6 of the item give the region.
PlzErgebnis plzSuchen(const std::string& pfad, const std::string& plz);

// --- Temperature figures of the loaded climate ---

struct KlimaKennwerte {
    int monatMax = 0, monatMin = 0;  // 1..12: the first month with the highest/lowest mean
    float maxMonat = -1000, minMonat = 1000, mittel = 0;
    float maxStunde = -1000, minStunde = 1000;
    std::string anz_MaxMonatTemp, anz_MinMonatTemp, anz_MittelJahrTemp, anz_MaxJahrTemp,
        anz_MinJahrTemp;
};
KlimaKennwerte klimaKennwerte(const Model& m);

}  // namespace kelo
