/*
 * Imports foreign hourly climate data. Quelldatei reads a source line by line as bytes, and Feld
 * cuts a field from a line either at tabs or at the column positions that Spalten_Festlegen
 * derived beforehand. ganzeZahl underlies every number test and refuses partial or out-of-range
 * texts. Meteonorm_Lesen and rollenSuchen map source columns to temperature and irradiance roles,
 * which spaltenPruefen should accept before quellePruefen runs stundeLesen over every data line.
 * That pass yields the year's hours or the first problem found.
 */
#include "core/klimaimport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/numbers.h"
#include "core/textfile.h"

namespace kelo {

// --- Reading a source ---------------------------------------------------------------------

Quelldatei::Quelldatei(const std::string& pfad) : in_(pfad, std::ios::binary) {
    // A file that failed to open reads as empty, because amEnde checks this flag before touching
    // the stream.
    offen_ = static_cast<bool>(in_);
}

bool Quelldatei::amEnde() {
    // Peeking before each line means a file ending in a line break yields no extra empty line:
    // "a\n" gives "a" and then false.
    return !offen_ || in_.peek() == std::char_traits<char>::eof();
}

bool Quelldatei::zeile(std::string& z) {
    z.clear();
    if (amEnde()) return false;
    char c;
    while (in_.get(c)) {
        if (c == '\n') break;
        // A CR followed by LF is consumed as one line end; a lone CR also ends the line.
        if (c == '\r') {
            if (in_.peek() == '\n') in_.get(c);
            break;
        }
        z.push_back(c);
    }
    // The byte order mark is looked for only on the first line read; erste_ is cleared even when
    // it was absent.
    if (erste_) {
        erste_ = false;
        if (z.compare(0, 3, "\xEF\xBB\xBF") == 0) z.erase(0, 3);
    }
    return true;
}

long Quelldatei::ueberspringen(long n) {
    std::string z;
    long i = 0;
    while (i < n && zeile(z)) ++i;
    return i;
}

std::string quellText(const std::string& bytes) { return utf8OderCp1252(bytes); }

// --- Fields -------------------------------------------------------------------------------

bool StelleTab(const std::string& zeile, int spalte, std::string& teil) {
    teil.clear();
    if (spalte < 1) return false;
    size_t anfang = 0;
    // Skips spalte - 1 tabs; for "a\tb\tc", column 2 starts after the first tab and ends at the
    // second, giving "b", while column 4 fails. A tab at the very end gives an empty last field.
    for (int n = 1; n < spalte; ++n) {
        const size_t tab = zeile.find('\t', anfang);
        if (tab == std::string::npos) return false;
        anfang = tab + 1;
    }
    const size_t ende = zeile.find('\t', anfang);
    teil = zeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    return true;
}

namespace {
// Characters `von` to `bis` (1-based, inclusive) of a line, fewer when the line is shorter.
std::string zeichen(const std::string& zeile, long von, long bis) {
    // substr cuts the length back at the line end, so for "abc" the range 2..10 gives "bc".
    if (von < 1) von = 1;
    if (bis < von || static_cast<size_t>(von) > zeile.size()) return std::string();
    return zeile.substr(static_cast<size_t>(von - 1), static_cast<size_t>(bis - von + 1));
}
}  // namespace

bool StelleLeer(const std::string& zeile, int spalte, std::string& teil, Trennung modus,
                const Spaltenwerte& start) {
    teil.clear();
    // Column 100 still reads start[101], which the array holds as the end marker.
    if (spalte < 1 || spalte > kImportSpalten) return false;
    const long p = start[static_cast<size_t>(spalte)];
    // A zero position means Spalten_Festlegen found no such column in the first data line.
    if (p == 0) return false;
    const long laenge = static_cast<long>(zeile.size());
    if (modus == Trennung::Rechtsbuendig) {
        // In right-aligned mode a field runs from the previous column's end marker to just before
        // its own, so its leading blanks are included. For "  12   345", the markers are 5 and 11,
        // and column 2 is "   345". ganzeZahl trims those blanks later.
        const long von = spalte == 1 ? 1 : start[static_cast<size_t>(spalte - 1)];
        teil = zeichen(zeile, von, p - 1);
        return true;
    }
    // In left-aligned mode a field runs from its start to just before the next column's start, or
    // to the line end for the last column. For "12  345", column 1 is "12  " and column 2 is
    // "345".
    if (laenge < p) return false;
    const long naechste = start[static_cast<size_t>(spalte + 1)];
    teil = zeichen(zeile, p, naechste != 0 ? naechste - 1 : laenge);
    return true;
}

bool Feld(const std::string& zeile, int spalte, const ImportFormat& f, std::string& teil) {
    if (f.trennung == Trennung::Tabs) return StelleTab(zeile, spalte, teil);
    return StelleLeer(zeile, spalte, teil, f.trennung, f.start);
}

int Spalten_Festlegen(const std::string& zeile, Trennung modus, Spaltenwerte& start) {
    start.fill(0);
    const size_t n = zeile.size();
    size_t i = 0;  // 0-based: the position p of the text is i + 1
    int c = 0;     // columns found
    // Only spaces separate words here; a tab counts as part of a word.
    auto blanks = [&] { while (i < n && zeile[i] == ' ') ++i; };
    auto wort = [&] { while (i < n && zeile[i] != ' ') ++i; };
    auto merken = [&] {
        ++c;
        // Columns beyond 100 are still counted in c but not stored, so the caller can see that a
        // line is too wide. Positions are capped to fit int16_t.
        if (c <= kImportSpalten) start[static_cast<size_t>(c)] = static_cast<int16_t>(std::min<size_t>(i + 1, 32767));
    };
    if (modus == Trennung::Rechtsbuendig) {
        while (i < n) {
            blanks();
            wort();
            merken();
        }
    } else {
        // Left-aligned mode skips leading blanks first, so each stored position is the first
        // character of a word. An empty or all-blank line yields 0 columns in both modes.
        blanks();
        while (i < n) {
            merken();
            wort();
            blanks();
        }
    }
    return c;
}

int spaltenDerZeile(const std::string& zeile, Trennung modus) {
    if (modus == Trennung::Tabs) {
        int tabs = 0;
        for (char ch : zeile) tabs += ch == '\t';
        // Every tab opens one more field, so an empty line counts as one column.
        return tabs + 1;
    }
    Spaltenwerte start;
    return Spalten_Festlegen(zeile, modus, start);
}

// --- Numbers ------------------------------------------------------------------------------

namespace {
std::string ohneBlanks(const std::string& s) {
    // Only spaces are trimmed; a leading or trailing tab makes the text fail the whole-text test.
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The number when the lenient reader takes the whole (trimmed) text and the value fits a
// single-precision number.
bool ganzeZahl(const std::string& text, double& wert) {
    const std::string t = ohneBlanks(text);
    if (t.empty()) return false;
    size_t gelesen = 0;
    // The text counts as a number only if readNumber consumes every character; "12a" or "1 2" fail
    // here.
    wert = readNumber(t, &gelesen);
    if (gelesen != t.size()) return false;
    // The reader gives 0 for a value beyond double range; look at the size itself.
    std::string c = t;
    // strtod knows only 'e' as exponent letter, so 'd' and 'D' are turned into 'e' first and the
    // size is still measured. "1e39" then fails the float range check.
    for (char& ch : c)
        if (ch == 'd' || ch == 'D') ch = 'e';
    const double roh = std::strtod(c.c_str(), nullptr);
    return std::isfinite(roh) && std::fabs(roh) <= std::numeric_limits<float>::max();
}
}  // namespace

bool istZahl(const std::string& text) {
    double w;
    return ganzeZahl(text, w);
}

bool istEingabeZahl(const std::string& text, char dezimalzeichen) {
    if (istZahl(text)) return true;
    // A locale sign is tried only when it is not the point and the text holds no point. With ','
    // as the sign, "3,5" passes, while "1.000,5" and "1,2,3" fail.
    if (dezimalzeichen == '.' || text.find('.') != std::string::npos) return false;
    std::string t = text;
    const size_t pos = t.find(dezimalzeichen);
    if (pos == std::string::npos || t.find(dezimalzeichen, pos + 1) != std::string::npos) return false;
    t[pos] = '.';
    return istZahl(t);
}

bool StringToReal(const std::string& zahl, bool komma, float& ergebnis) {
    std::string t = zahl;
    // Every comma becomes a point, so "1,234,5" turns into "1.234.5" and is refused.
    if (komma)
        for (char& c : t)
            if (c == ',') c = '.';
    double w = 0;
    if (!ganzeZahl(t, w)) {
        ergebnis = 0;
        return false;
    }
    ergebnis = sng(w);
    return true;
}

bool kopfzeilenLesen(const std::string& text, int& k) {
    double w = 0;
    if (!ganzeZahl(text, w)) return false;
    // The range test uses the rounded value, so "-0.4" is accepted as 0 and "32767.5" rounds to
    // 32768 and is refused.
    const double gerundet = std::nearbyint(w);  // halves to even in the default rounding mode
    if (gerundet < 0 || gerundet > 32767) return false;
    k = roundHalfEven16(w);
    return true;
}

// --- Meteonorm headers --------------------------------------------------------------------

bool istMeteonormKopf(const std::string& zeile4) {
    // These are substring tests, so any field name merely containing "Ta" counts.
    return zeile4.find("Ta") != std::string::npos &&
           (zeile4.find("G_Gh") != std::string::npos || zeile4.find("G_Dh") != std::string::npos);
}

namespace {
// Takes the text before the next comma from `rest` (all of it when there is none).
std::string bisKomma(std::string& rest) {
    const size_t k = rest.find(',');
    std::string teil = rest.substr(0, k);
    // When there is no comma the whole text is taken and rest becomes empty, so later fields come
    // out empty.
    rest = k == std::string::npos ? std::string() : rest.substr(k + 1);
    return teil;
}

// Drops a leading "-"; true when there was one.
bool minusAb(std::string& s) {
    if (s.empty() || s[0] != '-') return false;
    s.erase(0, 1);
    return true;
}
}  // namespace

MeteonormKopf Meteonorm_Lesen(const std::vector<std::string>& kopf) {
    // n counts from 1; a header with fewer lines gives empty text for the missing ones.
    auto zeile = [&](size_t n) { return n <= kopf.size() ? kopf[n - 1] : std::string(); };
    MeteonormKopf m;
    m.standort = zeile(1);
    if (!m.standort.empty() && m.standort[0] == '"') {
        m.standort.erase(0, 1);
        // After a leading quote, the last character is dropped whatever it is.
        if (!m.standort.empty()) m.standort.pop_back();
    }
    std::string rest = zeile(2);
    m.breite = bisKomma(rest);
    m.breiteIndex = minusAb(m.breite) ? 1 : 0;
    m.laenge = bisKomma(rest);
    m.laengeIndex = minusAb(m.laenge) ? 1 : 0;
    const size_t weiteres = rest.find(',');
    m.zeitzone = weiteres == std::string::npos ? rest : rest.substr(weiteres + 1);
    // The mapping is inverted compared with latitude and longitude: a minus gives index 0 and no
    // minus gives 1.
    m.gmtIndex = minusAb(m.zeitzone) ? 0 : 1;

    int ta = 0, gh = 0, dh = 0, bh = 0;
    std::string feld;
    const std::string namen = zeile(4);
    // A later field with the same name overwrites an earlier one, so the rightmost match wins.
    for (int n = 1; StelleTab(namen, n, feld); ++n) {
        if (feld.find("Ta") != std::string::npos) ta = n;
        if (feld.find("G_Gh") != std::string::npos) gh = n;
        if (feld.find("G_Dh") != std::string::npos) dh = n;
        if (feld.find("G_Bh") != std::string::npos) bh = n;
    }
    // Only columns 1 to 6 get a type. When one field matches several names, the later if wins:
    // diffuse over direct over global over temperature.
    for (int c = 1; c <= 6; ++c) {
        int16_t& t = m.typ[static_cast<size_t>(c)];
        if (c == ta) t = kTemperatur;
        if (c == gh) t = kGlobal;
        if (c == bh) t = kDirekt;
        if (c == dh) t = kDiffus;
    }
    return m;
}

// --- Checks and the hours -----------------------------------------------------------------

SpaltenRollen rollenSuchen(const Spaltenwerte& typ) {
    SpaltenRollen r;
    for (int c = 1; c <= kImportSpalten; ++c) {
        // Types other than the four roles, including kUnbenutzt, leave the roles unchanged.
        switch (typ[static_cast<size_t>(c)]) {
            case kTemperatur: r.temperatur = c; break;
            case kGlobal: r.global = c; break;
            case kDirekt: r.direkt = c; break;
            case kDiffus: r.diffus = c; break;
            default: break;
        }
    }
    return r;
}

Spaltenfehler spaltenPruefen(const SpaltenRollen& r) {
    // The order fixes which error is reported first. Either a global or a direct column suffices
    // for radiation.
    if (r.global == 0 && r.direkt == 0) return Spaltenfehler::KeineStrahlung;
    if (r.temperatur == 0) return Spaltenfehler::KeineTemperatur;
    if (r.diffus == 0) return Spaltenfehler::KeineDiffusstrahlung;
    return Spaltenfehler::Keiner;
}

bool standortWerte(const Standort& s, bool komma, Kopfwerte& w) {
    float breite = 0, laenge = 0, zone = 0;
    // On any unreadable value w is left untouched.
    if (!StringToReal(s.breite, komma, breite) || !StringToReal(s.laenge, komma, laenge) ||
        !StringToReal(s.zeitzone, komma, zone))
        return false;
    // Signs become north-positive latitude and west-positive longitude and zone. For example, zone
    // "1" with gmtIndex 0 gives zoneWest -1, that is GMT +1, which lies within -12..14.
    w.breite = s.breiteIndex == 1 ? -double(breite) : double(breite);
    w.laengeWest = s.laengeIndex == 0 ? -double(laenge) : double(laenge);
    w.zoneWest = s.gmtIndex == 0 ? -double(zone) : double(zone);
    const double zoneOst = -w.zoneWest;
    return w.breite >= -90 && w.breite <= 90 && w.laengeWest >= -180 && w.laengeWest <= 180 &&
           zoneOst >= -12 && zoneOst <= 14;
}

namespace {
// The whole part of a field text (up to its decimal point).
size_t ganzerTeil(const std::string& feld) {
    const size_t punkt = feld.find('.');
    return punkt == std::string::npos ? feld.size() : punkt;
}
}  // namespace

bool stundeLesen(const std::string& zeile, const ImportFormat& f, const SpaltenRollen& r,
                 ClimateHour& h) {
    const int strahlung = r.global != 0 ? r.global : r.direkt;
    std::string teil;
    float ta = 0, g = 0, d = 0;
    // A role of 0 makes Feld fail, so hours can only be read once spaltenPruefen has accepted the
    // roles.
    const bool gut = Feld(zeile, r.temperatur, f, teil) && StringToReal(teil, f.komma, ta) &&
                     Feld(zeile, strahlung, f, teil) && StringToReal(teil, f.komma, g) &&
                     Feld(zeile, r.diffus, f, teil) && StringToReal(teil, f.komma, d);
    if (!gut) return false;
    // Missing-value markers of weather files (99.9 °C, 9999 W/m²) and other values no weather
    // can have.
    auto strahlungMoeglich = [](float w) { return w >= 0 && w <= kStrahlungMax; };
    if (ta < kTemperaturMin || ta > kTemperaturMax || !strahlungMoeglich(g) || !strahlungMoeglich(d))
        return false;
    h.ta = ta;
    h.global = r.global != 0 ? double(g) : double(sng(double(g) + double(d)));
    h.diffuse = d;
    // The reader takes each field from fixed five-character windows: a wider temperature or
    // global field would move the fields behind it, a diffuse value wider in its whole part
    // would be read without its last digits.
    const std::string tf = temperatureField(h.ta), gf = globalField(h.global), df = diffuseField(h.diffuse);
    if (tf.size() > 5 || gf.size() > 5 || ganzerTeil(df) > 5) return false;
    // And each written field must read back as the number written ("1.234568E+07" fits the
    // width but reads as 1.23); only the decimal of a six-character diffuse field is lost.
    const std::string satz = recordLine(dayField(1), tf, gf, df);
    // Positions 6, 11 and 16 are the five-character windows the check reads back from a day-1
    // record for temperature, global and diffuse.
    auto fenster = [&satz](size_t spalte) { return readNumber(std::string_view(satz).substr(spalte - 1, 5)); };
    return fenster(6) == readNumber(tf) && fenster(11) == readNumber(gf) &&
           std::fabs(fenster(16) - readNumber(df)) < 1.0;
}

namespace {
// Both spaces and tabs count as blank here, unlike the number trimming.
bool leer(const std::string& z) { return z.find_first_not_of(" \t") == std::string::npos; }
}  // namespace

Pruefung quellePruefen(const std::string& pfad, int k, const ImportFormat& f,
                       const SpaltenRollen& r) {
    Pruefung p;
    Quelldatei q(pfad);
    if (!q.offen()) {
        p.ergebnis = Pruefung::QuelleFehlt;
        return p;
    }
    // A source with fewer than k lines leaves zeilen empty and ends as ZuWenigDaten.
    q.ueberspringen(k);
    // The lines of a leap year at most; then whether anything but blank lines follows.
    std::vector<std::string> zeilen;
    zeilen.reserve(kSchaltjahrStunden);
    std::string zeile;
    while (zeilen.size() < static_cast<size_t>(kSchaltjahrStunden) && q.zeile(zeile)) zeilen.push_back(zeile);
    bool mehr = false;
    while (!mehr && q.zeile(zeile)) mehr = !leer(zeile);
    size_t anzahl = zeilen.size();
    while (!mehr && anzahl > 0 && leer(zeilen[anzahl - 1])) --anzahl;
    // A leap year would put every hour from 1 March on one day late and lose 31 December:
    // its 29 February is left out.
    p.schaltjahr = !mehr && anzahl == static_cast<size_t>(kSchaltjahrStunden);

    long fehler = 0;
    long gelesen = 0;  // data lines taken into the year
    p.stunden.reserve(kImportStunden);
    for (long i = 1; i <= static_cast<long>(zeilen.size()) && gelesen < kImportStunden; ++i) {
        const std::string& z = zeilen[static_cast<size_t>(i - 1)];
        // The width is checked on the first data line only.
        if (i == 1 && spaltenDerZeile(z, f.trennung) > kImportSpalten) {
            p.ergebnis = Pruefung::ZuVieleSpalten;
            p.stunden.clear();
            return p;
        }
        // Blank lines inside the data are not skipped; they fail stundeLesen and count as faulty.
        if (p.schaltjahr && i >= kSchalttagErste && i <= kSchalttagLetzte) continue;
        ++gelesen;
        ClimateHour h;
        if (!stundeLesen(z, f, r, h)) {
            if (fehler == 0) fehler = i;
            continue;
        }
        if (fehler == 0) p.stunden.push_back(h);
    }
    if (fehler != 0) {
        p.ergebnis = Pruefung::FehlerhafteZeile;
        p.zeile = k + fehler;
        p.stunden.clear();
    } else if (gelesen < kImportStunden) {
        p.ergebnis = Pruefung::ZuWenigDaten;
        p.stunden.clear();
    }
    return p;
}

// --- Name and target ----------------------------------------------------------------------

std::string vorgeschlagenerName(const std::string& pfad) {
    std::string n = pfad;
    // Cuts after the first colon, then after the last slash or backslash, then from the last
    // point: "x/a.b.txt" gives "a.b", and ".txt" gives an empty name.
    const size_t doppelpunkt = n.find(':');
    if (doppelpunkt != std::string::npos) n.erase(0, doppelpunkt + 1);
    const size_t ordner = n.find_last_of("\\/");
    if (ordner != std::string::npos) n.erase(0, ordner + 1);
    const size_t punkt = n.rfind('.');
    if (punkt != std::string::npos) n.erase(punkt);
    return n;
}

Namensfehler namePruefen(const std::string& name) {
    // The order of the tests fixes which error is reported. Once the name is known not to be
    // empty, name[0] below exists.
    if (name.find_first_not_of(' ') == std::string::npos) return Namensfehler::Leer;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return Namensfehler::Steuerzeichen;
    if (name.find_first_of("/\\") != std::string::npos) return Namensfehler::Trennzeichen;
    // ".." could climb out of the folder; a leading point hides the file from the station list.
    if (name.find("..") != std::string::npos || name[0] == '.') return Namensfehler::Punkte;
    std::string klein;
    // Only ASCII letters are lowered, so "KLIMA" is reserved, but "klima " with a trailing blank
    // is not.
    for (unsigned char c : name) klein.push_back(static_cast<char>(c < 0x80 ? std::tolower(c) : c));
    if (klein == "klima") return Namensfehler::Reserviert;
    return Namensfehler::Keiner;
}

std::string zielPfad(const std::string& programmpfad, const std::string& dateiname) {
    // ".met" is appended rather than replacing a point in the name, so "a.b" becomes "a.b.met".
    return joinPath(joinPath(programmpfad, "klima"), dateiname + ".met");
}

}  // namespace kelo
