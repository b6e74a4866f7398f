#include "core/klimawahl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>
#include <system_error>

#include "core/climate.h"
#include "core/maps.h"
#include "core/numbers.h"
#include "core/textfile.h"

namespace kelo {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool zeilenende(char c) { return c == '\r' || c == '\n'; }

// Lower case in the code page of the data files, so that "Würzburg.MET" becomes "würzburg.met".
std::string kleinCp1252(const std::string& cp) {
    std::string s = cp;
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 32);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)  // Š Œ Ž
            ch = static_cast<char>(c + 16);
        else if (c == 0x9F)  // Ÿ
            ch = static_cast<char>(0xFF);
    }
    return s;
}

bool endetAuf(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// A coordinate as the station lists keep it: decimal text of 15 significant digits, read back.
double alsListentext(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return readNumber(buf);
}

struct Zeile {
    std::string name, datei, nameCp;
    double wx, wy, ex, ey;
};

// Reads one item starting at `pos`; `pos` ends behind the item's separator (comma or line end).
std::string eintragLesen(std::string_view t, size_t& pos) {
    while (pos < t.size() && blank(t[pos])) ++pos;
    std::string item;
    if (pos < t.size() && t[pos] == '"') {
        const size_t zu = t.find('"', pos + 1);
        const size_t ende = zu == std::string_view::npos ? t.size() : zu;
        item = std::string(t.substr(pos + 1, ende - pos - 1));
        pos = ende == t.size() ? ende : ende + 1;
        // Anything between the closing quote and the separator is not part of the item.
        while (pos < t.size() && t[pos] != ',' && !zeilenende(t[pos])) ++pos;
    } else {
        const size_t start = pos;
        while (pos < t.size() && t[pos] != ',' && !zeilenende(t[pos])) ++pos;
        item = std::string(t.substr(start, pos - start));
    }
    if (pos < t.size()) {
        if (t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n')
            pos += 2;
        else
            ++pos;
    }
    return item;
}

}  // namespace

std::string ersterEintrag(std::string_view zeile) {
    size_t pos = 0;
    return eintragLesen(zeile, pos);
}

std::vector<std::string> textEintraege(std::string_view text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) out.push_back(eintragLesen(text, pos));
    return out;
}

StationTabelle stationenLesen(const std::string& ordner) {
    namespace fs = std::filesystem;
    StationTabelle tab;
    // The folder's files in the order of their names, each with its name in lower case, its
    // exact name as text and its name on disk.
    struct Datei {
        std::string kleinCp, text, aufPlatte;
        bool operator<(const Datei& o) const { return std::tie(kleinCp, text) < std::tie(o.kleinCp, o.text); }
    };
    std::vector<Datei> dateien;
    std::error_code ec;
    for (fs::directory_iterator it(fs::u8path(ordner), ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string aufPlatte = it->path().filename().string();
        std::string text = utf8OderCp1252(aufPlatte);
        dateien.push_back({kleinCp1252(utf8ToCp1252(text)), std::move(text), aufPlatte});
    }
    std::sort(dateien.begin(), dateien.end());

    std::vector<Zeile> zeilen;
    std::set<std::string> genommen;
    for (const Datei& d : dateien) {
        if (!endetAuf(d.kleinCp, ".met") || d.kleinCp == "klima.met") continue;
        // A name copied from another system may read like one in UTF-8; only one of them can be
        // opened by its name.
        if (!genommen.insert(d.text).second) continue;
        std::string bytes;
        if (!readBytes(joinPath(ordner, d.aufPlatte), bytes)) continue;
        const std::vector<std::string> l = splitLines(bytes);
        // A file without its three header lines names no station.
        if (l.size() < 3) continue;
        auto feld = [&](const std::string& s) { return s.size() < 15 ? 0.0 : readNumber(std::string_view(s).substr(14, 10)); };
        const double phi = feld(l[1]);
        // A station off the globe has no place on a map (and the reader refuses it).
        if (!kopfwerteGueltig(phi, feld(l[2]), l.size() > 3 ? feld(l[3]) : 0.0)) continue;
        const float lambda = sng(-feld(l[2]));
        Zeile z;
        z.nameCp = ersterEintrag(l[0]);
        z.name = cp1252ToUtf8(z.nameCp);
        z.datei = d.text;
        const MapPoint w = worldMapPoint(phi, lambda);
        const MapPoint e = europeMapPoint(phi, lambda);
        z.wx = alsListentext(w.x);
        z.wy = alsListentext(w.y);
        z.ex = alsListentext(e.x);
        z.ey = alsListentext(e.y);
        zeilen.push_back(std::move(z));
    }

    // Selection sort by the character codes of the names; the first of equal names is taken.
    const size_t n = zeilen.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t k = i;
        for (size_t j = i + 1; j < n; ++j)
            if (zeilen[j].nameCp < zeilen[k].nameCp) k = j;
        std::swap(zeilen[i], zeilen[k]);
    }

    for (const Zeile& z : zeilen) {
        tab.welt.push_back({z.name, z.datei, sng(z.wx), sng(z.wy)});
        if (onEuropeMap({z.ex, z.ey})) tab.europa.push_back({z.name, z.datei, sng(z.ex), sng(z.ey)});
    }
    return tab;
}

std::string dateiAufPlatte(const std::string& ordner, const std::string& datei) {
    namespace fs = std::filesystem;
    if (datei.empty() || fileExists(joinPath(ordner, datei))) return datei;
    // The file whose name, read as text, is `datei` exactly (a name not in UTF-8); else, for a
    // project that names a file in another case, the first file with the same lower-case name.
    const std::string klein = kleinCp1252(utf8ToCp1252(datei));
    std::string gleich, ersatz;
    std::error_code ec;
    for (fs::directory_iterator it(fs::u8path(ordner), ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string text = utf8OderCp1252(name);
        if (text == datei && (gleich.empty() || name < gleich)) gleich = name;
        if (kleinCp1252(utf8ToCp1252(text)) == klein && (ersatz.empty() || name < ersatz)) ersatz = name;
    }
    if (!gleich.empty()) return gleich;
    return ersatz.empty() ? datei : ersatz;
}

int stationsZeile(const std::vector<Station>& gruppe, const std::string& datei) {
    for (size_t i = 0; i < gruppe.size(); ++i)
        if (gruppe[i].datei == datei) return static_cast<int>(i);
    return -1;
}

int regionVonDatei(const Model& m, const std::string& datei) {
    for (int i = 1; i <= 12; ++i)
        if (m.Regionsdateien(i) == datei) return i;
    return 0;
}

int quelleVonDatei(const Model& m, const StationTabelle& t, const std::string& datei) {
    if (regionVonDatei(m, datei) > 0) return 1;
    if (stationsZeile(t.europa, datei) >= 0) return 2;
    if (stationsZeile(t.welt, datei) >= 0) return 3;
    return 1;
}

PlzTaste plzTaste(const std::string& text, int zeichen) {
    if (zeichen == 13) return PlzTaste::Suchen;
    if (zeichen != 8 && (zeichen < '0' || zeichen > '9')) return PlzTaste::Verwerfen;
    if (text.size() == 5 && zeichen != 8) return PlzTaste::Verwerfen;
    return PlzTaste::Annehmen;
}

PlzErgebnis plzSuchen(const std::string& pfad, const std::string& plz) {
    PlzErgebnis r;
    if (plz.size() != 5) {
        r.art = PlzErgebnis::Laenge;
        return r;
    }
    std::string bytes;
    if (!fileExists(pfad) || !readBytes(pfad, bytes)) {
        r.art = PlzErgebnis::TabelleFehlt;
        return r;
    }
    const std::string praefix = plz.substr(0, 3);
    for (const std::string& item : textEintraege(bytes)) {
        if (item.substr(0, 3) != praefix) continue;
        r.eintrag = cp1252ToUtf8(item);
        const double n = item.size() > 4 ? readNumber(std::string_view(item).substr(4, 2)) : 0.0;
        if (n < 0 || n > 12 || n != static_cast<int>(n)) {
            r.art = PlzErgebnis::TabelleFalsch;
            return r;
        }
        r.region = static_cast<int>(n);
        r.art = r.region == 0 ? PlzErgebnis::Ungueltig : PlzErgebnis::Region;
        return r;
    }
    r.art = PlzErgebnis::Ungueltig;
    return r;
}

KlimaKennwerte klimaKennwerte(const Model& m) {
    KlimaKennwerte k;
    float summe = 0;
    for (int mon = 1; mon <= 12; ++mon) {
        const float te = m.Monate(mon).Te;
        if (te > k.maxMonat) {
            k.maxMonat = te;
            k.monatMax = mon;
        }
        if (te < k.minMonat) {
            k.minMonat = te;
            k.monatMin = mon;
        }
        summe = sng(summe + te / 12.0);
    }
    k.mittel = summe;
    for (int mon = 1; mon <= 12; ++mon)
        for (int d = 1; d <= m.Monate(mon).Tage; ++d)
            for (int h = 1; h <= 24; ++h) {
                const float ta = m.Wetter(mon, d, h).Ta;
                if (ta > k.maxStunde) k.maxStunde = ta;
                if (ta < k.minStunde) k.minStunde = ta;
            }
    const char sep = m.Dezimalzeichen;
    k.anz_MaxMonatTemp = formatSingle(k.maxMonat, "0.0", sep);
    k.anz_MinMonatTemp = formatSingle(k.minMonat, "0.0", sep);
    k.anz_MittelJahrTemp = formatSingle(k.mittel, "0.0", sep);
    k.anz_MaxJahrTemp = formatSingle(k.maxStunde, "0.0", sep);
    k.anz_MinJahrTemp = formatSingle(k.minStunde, "0.0", sep);
    return k;
}

}  // namespace kelo
