#include "core/temperaturen.h"

#include "core/numbers.h"

namespace kelo {

namespace {

// The table's fixed texts; the English ones are used exactly when the language is "e".
struct Kopftexte {
    const char *titel_ansicht, *titel_export, *monat, *legende, *legende1, *legende2, *legende3, *legende4,
        *legende5, *daten, *spalten_ansicht, *spalten_export;
};

const Kopftexte kDeutsch = {
    "                      Temperaturverläufe",
    "             Jahres-Temperaturverläufe",
    "Monat: ",
    "Legende:",
    "     T außen:       Außenlufttemperatur",
    "     T frei:        Raumlufttemperatur",
    "                    ohne Heizung und Kühlung",
    "     T HK:          Raumlufttemperatur",
    "                    mit Heizung und Kühlung",
    "Temperaturdaten:",
    "       Tag     Monat    Stunde   T außen    T frei      T HK",
    "       Tag     Monat    Stunde   T außen    T frei      T HK",
};

const Kopftexte kEnglisch = {
    "                      Temperature courses",
    "             Yearly temperature courses",
    "Month: ",
    "Legend:",
    "     T out:         Outside air temperature",
    "     T free:        Room air temperature",
    "                    without heating and cooling",
    "     T HC:          Room air temperature",
    "                    with heating and cooling",
    "Temperaturdaten:",
    "       day     month      hour     T out    T fret      T HC",
    "       day     Month      hour     T out    T free      T HC",
};

const char* const kProdukt = "                          KELOmira";
const char* const kEinheiten = "                                   in °C     in °C     in °C";
const std::string kLinie(60, '_');

const Kopftexte& texte(const Model& m) { return m.Sprache == "e" ? kEnglisch : kDeutsch; }

// Right-aligns a text in a field of ten characters. A text of ten or more characters keeps
// one blank before it, so that every row still splits into its six fields at the blanks; a
// row whose texts fit stays 60 characters wide.
void feld(std::string& zeile, const std::string& text) {
    zeile.append(text.size() < 10 ? 10 - text.size() : 1, ' ');
    zeile += text;
}

// Calls f(monat, tag, stunde) for every hour of the given months, in table order.
template <typename F>
void jedeStunde(const Model& m, int von, int bis, F f) {
    for (int mo = von; mo <= bis; ++mo)
        for (int d = 1; d <= m.Monate(mo).Tage; ++d)
            for (int h = 1; h <= 24; ++h) f(mo, d, h);
}

// Day, month and hour in the "0" pattern. The year's export writes three of them on each of
// its 8760 rows, so the 32 texts that occur are formatted once.
const std::string& ganzzahl(int v, std::string& sonst) {
    static const std::vector<std::string> texte = [] {
        std::vector<std::string> t;
        for (int i = 0; i <= 31; ++i) t.push_back(formatPattern(i, "0"));
        return t;
    }();
    if (v >= 0 && v < static_cast<int>(texte.size())) return texte[static_cast<size_t>(v)];
    return sonst = formatPattern(v, "0");
}

}  // namespace

std::string temperaturZeile(const Model& m, int monat, int tag, int stunde) {
    const char dz = m.Dezimalzeichen;
    std::string z;
    z.reserve(60);
    std::string sonst;
    feld(z, ganzzahl(tag, sonst));
    feld(z, ganzzahl(monat, sonst));
    feld(z, ganzzahl(stunde, sonst));
    feld(z, formatSingle(m.Wetter(monat, tag, stunde).Ta, "0.0", dz));
    feld(z, formatSingle(m.T_frei(monat, tag, stunde), "0.0", dz));
    feld(z, formatSingle(m.T_HK(monat, tag, stunde), "0.0", dz));
    return z;
}

std::string temperaturverlauf_text(const Model& m, int monat) {
    const Kopftexte& t = texte(m);
    std::string text;
    text.reserve(70 * (26 + 744));
    auto zeile = [&](const std::string& inhalt) {
        text += "      ";
        text += inhalt;
        text += "\r\n";
    };
    zeile("");
    zeile(kProdukt);
    zeile(kLinie);
    zeile("");
    zeile(t.titel_ansicht);
    zeile("");
    zeile(t.monat);
    zeile("");
    zeile("     " + m.Monate(monat).Name);
    zeile("");
    zeile("");
    zeile(t.legende);
    zeile("");
    for (const char* l : {t.legende1, t.legende2, t.legende3, t.legende4, t.legende5}) zeile(l);
    zeile("");
    zeile("");
    zeile(t.daten);
    zeile("");
    zeile(t.spalten_ansicht);
    zeile(kEinheiten);
    zeile(kLinie);
    zeile("");
    jedeStunde(m, monat, monat, [&](int mo, int d, int h) { zeile(temperaturZeile(m, mo, d, h)); });
    return text;
}

std::vector<std::string> temperaturexport_zeilen(const Model& m) {
    const Kopftexte& t = texte(m);
    std::vector<std::string> z = {kProdukt, kLinie, "", t.titel_export, "", t.legende, "",
                                  t.legende1, t.legende2, t.legende3, t.legende4, t.legende5, "", "",
                                  t.daten, "", t.spalten_export, kEinheiten, kLinie, ""};
    z.reserve(20 + 8760);
    jedeStunde(m, 1, 12, [&](int mo, int d, int h) { z.push_back(temperaturZeile(m, mo, d, h)); });
    return z;
}

}  // namespace kelo
