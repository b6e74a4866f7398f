// Import of foreign hourly climate data: fields, numbers, Meteonorm headers, the checks of the
// whole source and the written climate file read back by the climate reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/climate.h"
#include "core/climate_writer.h"
#include "core/klimaimport.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;

namespace {

// The values of source hour k (1 = 1 January 0-1 h): all exactly representable in the file.
double temperatur(int k) { return ((k * 7) % 301 - 150) / 10.0; }
// Diffuse irradiance is non-zero only when k % 24 lies from 7 to 17, and it then stays from 0.5 to
// 89.5. For example, k = 31 gives 31 % 24 = 7, so the value is 31 + 0.5 = 31.5. Values stay below
// 100, so the written field keeps their tenths.
double diffus(int k) { return (k % 24 >= 7 && k % 24 <= 17) ? (k % 90) + 0.5 : 0.0; }
// Global at least 0.5 W/m² above diffuse, so that a direct column (global - diffuse) holds no
// negative irradiance.
double global(int k) { return diffus(k) > 0 ? std::floor(diffus(k)) + 1 + 2 * (k % 200) : 0.0; }

// Formats v with `stellen` decimals through the fixtures. With `komma` set, every point becomes a
// comma, which builds sources for the comma decimal setting.
std::string zahl(double v, int stellen, bool komma = false) {
    std::string s = test::num(v, stellen);
    if (komma)
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

// Writes a source of `kopf` header lines and one line per hour from `zeile`.
std::string quelle(const std::string& dir, const std::string& name,
                   const std::vector<std::string>& kopf, const std::function<std::string(int)>& zeile,
                   int stunden = kImportStunden, const char* ende = "\r\n") {
    // The whole source is built in memory and written in one atomic call. Header lines take the
    // same line end as the data lines, so the line-end test covers every line.
    std::string bytes;
    for (const auto& z : kopf) bytes += z + ende;
    // With `kopf.size()` header lines, hour k lands on source line kopf.size() + k. The tests
    // depend on this when they check reported line numbers such as 4 + 5.
    for (int k = 1; k <= stunden; ++k) bytes += zeile(k) + ende;
    std::string err;
    const std::string pfad = joinPath(dir, name);
    // A write failure only records a non-fatal failure. The path is still returned, so the checks
    // that follow report what went wrong.
    if (!writeBytesAtomic(pfad, bytes, err)) ADD_FAILURE() << err;
    return pfad;
}

// Every entry starts value-initialised and each listed pair sets one entry. The index is the
// 1-based column number, so {1, kTemperatur} marks the first column.
Spaltenwerte typen(std::initializer_list<std::pair<int, int16_t>> zuordnung) {
    Spaltenwerte t{};
    for (auto [spalte, typ] : zuordnung) t[static_cast<size_t>(spalte)] = typ;
    return t;
}

// Checks the source, writes it as `name`.met into `dir`/klima and reads it back.
struct Import {
    // The outcome of quellePruefen. When it is not Gut, the other two members stay
    // default-constructed.
    Pruefung pruefung;
    Model m;
    // Holds the written file's lines as read back. Records start at index 6, and there are 8760 of
    // them.
    std::vector<std::string> zeilen;  // the written file
};
// Runs the check, writes the accepted hours with a fixed station text and the given location,
// loads the file into a defaulted model and keeps the file's lines. Each step needs the one before
// it.
Import importieren(const std::string& pfad, int k, const ImportFormat& f, const Spaltenwerte& typ,
                   const std::string& klimaordner, double breite, double laengeWest, double zoneWest) {
    Import i;
    i.pruefung = quellePruefen(pfad, k, f, rollenSuchen(typ));
    // A failed check returns before anything is written. Callers such as stundenPruefen therefore
    // assert on `ergebnis` before reading the model.
    if (i.pruefung.ergebnis != Pruefung::Gut) return i;
    std::string err;
    EXPECT_TRUE(writeClimateFile(joinPath(klimaordner, "neu.met"), "Ort (Land)", breite, laengeWest,
                                 zoneWest, i.pruefung.stunden, err))
        << err;
    // Defaults are set before the climate is loaded, in the same order as the other tests that
    // load a climate.
    Standardwerte(i.m);
    const KlimaResult r = klima_laden(i.m, klimaordner, "neu.met");
    EXPECT_TRUE(r.ok) << r.error;
    i.zeilen = readTextFile(joinPath(klimaordner, "neu.met")).lines;
    return i;
}

// Hour k of the year in the model (month, day, hour).
const Wetterstunde& stunde(const Model& m, int k) {
    // Turns k into a day of the year and an hour from 1 to 24, then subtracts month lengths, with
    // kTage indexed by month from 1. For example, k = 745 gives day 32 and hour 1, and taking away
    // January's 31 days gives 1 February, hour 1.
    int tag = (k - 1) / 24 + 1;
    const int h = (k - 1) % 24 + 1;
    int monat = 1;
    while (tag > kTage[static_cast<size_t>(monat)]) tag -= kTage[static_cast<size_t>(monat++)];
    return m.Wetter(monat, tag, h);
}

// The climate reader serves hour k from record k + 1 and hour 8760 from record 1: the source's
// hours must arrive there in order.
void stundenPruefen(const Import& i) {
    // Asserting first keeps a failed import from reading a model that never loaded a climate.
    ASSERT_EQ(i.pruefung.ergebnis, Pruefung::Gut);
    // The sample covers the first hour, a day boundary (24/25), mid-year and the last two hours,
    // which sit on both sides of the wrap to record 1.
    for (int k : {1, 2, 24, 25, 4000, 8759, 8760}) {
        EXPECT_FLOAT_EQ(stunde(i.m, k).Ta, float(temperatur(k))) << "hour " << k;
        EXPECT_FLOAT_EQ(stunde(i.m, k).I_diff, float(diffus(k))) << "hour " << k;
    }
    // The file has 6 lines before the records and then 8760 records: 6 + 8760 = 8766.
    ASSERT_EQ(i.zeilen.size(), 8766u);
    // Record 1 holds the last hour (day field 1), record 2 the first.
    EXPECT_EQ(i.zeilen[6], "    1" + padField(temperatureField(temperatur(8760))) +
                               padField(globalField(global(8760))) + padField(diffuseField(diffus(8760))));
    // Index 7 + 12 is record 14. Record k + 1 holds hour k, so this is hour 13, which is still day
    // 1.
    EXPECT_EQ(i.zeilen[7 + 12], "    1" + padField(temperatureField(temperatur(13))) +
                                    padField(globalField(global(13))) + padField(diffuseField(diffus(13))));
    // Index 6 + 8759 is record 8760, which holds hour 8759 and so falls on day 365.
    EXPECT_EQ(i.zeilen[6 + 8759].substr(0, 5), "  365");
}

}  // namespace

// --- Fields -------------------------------------------------------------------------------

TEST(KlimaImport, StelleTabFindsFieldsBetweenTabs) {
    // Each case gives a line, a 1-based field number, whether the field exists and its expected
    // text.
    const struct {
        const char* zeile;
        int spalte;
        bool gefunden;
        const char* teil;
    } faelle[] = {
        {"a\tb\t", 1, true, "a"},  {"a\tb\t", 2, true, "b"},  {"a\tb\t", 3, true, ""},
        {"a\tb\t", 4, false, ""},  {"a", 1, true, "a"},       {"a", 2, false, ""},
        {"\t\tc", 2, true, ""},    {"\t\tc", 3, true, "c"},   {"", 1, true, ""},
        {" 1.5 \t2", 1, true, " 1.5 "},
    };
    // `teil` starts as "alt" so that a missing field is seen to clear it. Every false case expects
    // "". A trailing tab makes one more, empty field, and an empty line has one empty field.
    for (const auto& f : faelle) {
        std::string teil = "alt";
        EXPECT_EQ(StelleTab(f.zeile, f.spalte, teil), f.gefunden) << f.zeile << " " << f.spalte;
        EXPECT_EQ(teil, f.teil) << f.zeile << " " << f.spalte;
    }
}

// With right alignment, each start entry is one past a word's last character. "12.5" ends at
// position 6, which gives 7, and "300" ends at 12, which gives 13. A field runs from the previous
// entry up to the one before its own. Unused entries stay 0.
TEST(KlimaImport, FixedColumnsRightAligned) {
    Spaltenwerte start;
    EXPECT_EQ(Spalten_Festlegen("  12.5   300", Trennung::Rechtsbuendig, start), 2);
    EXPECT_EQ(start[1], 7);
    EXPECT_EQ(start[2], 13);
    EXPECT_EQ(start[3], 0);
    std::string teil;
    EXPECT_TRUE(StelleLeer("  12.5   300", 1, teil, Trennung::Rechtsbuendig, start));
    EXPECT_EQ(teil, "  12.5");
    EXPECT_TRUE(StelleLeer("  12.5   300", 2, teil, Trennung::Rechtsbuendig, start));
    EXPECT_EQ(teil, "   300");
    // A shorter line gives fewer characters, or none; the column still exists.
    EXPECT_TRUE(StelleLeer("  12.5  3", 2, teil, Trennung::Rechtsbuendig, start));
    EXPECT_EQ(teil, "  3");
    EXPECT_TRUE(StelleLeer("  1", 2, teil, Trennung::Rechtsbuendig, start));
    EXPECT_EQ(teil, "");
    EXPECT_FALSE(StelleLeer("  12.5   300", 3, teil, Trennung::Rechtsbuendig, start));
    // Blanks after the last word make one more column of blanks.
    EXPECT_EQ(Spalten_Festlegen("12 3  ", Trennung::Rechtsbuendig, start), 3);
    EXPECT_EQ(start[3], 7);
}

// With left alignment, each start entry is a word's first character. Field 1 runs up to the
// character before the next start, so "12.5  " keeps its blanks. The last field runs to the end of
// the line.
TEST(KlimaImport, FixedColumnsLeftAligned) {
    Spaltenwerte start;
    EXPECT_EQ(Spalten_Festlegen("12.5  300", Trennung::Linksbuendig, start), 2);
    EXPECT_EQ(start[1], 1);
    EXPECT_EQ(start[2], 7);
    std::string teil;
    EXPECT_TRUE(StelleLeer("12.5  300", 1, teil, Trennung::Linksbuendig, start));
    EXPECT_EQ(teil, "12.5  ");
    EXPECT_TRUE(StelleLeer("12.5  300", 2, teil, Trennung::Linksbuendig, start));
    EXPECT_EQ(teil, "300");
    EXPECT_TRUE(StelleLeer("12.5  3", 2, teil, Trennung::Linksbuendig, start));
    EXPECT_EQ(teil, "3");
    // A line that ends before the column has no such field.
    EXPECT_FALSE(StelleLeer("12.5", 2, teil, Trennung::Linksbuendig, start));
    EXPECT_EQ(teil, "");
    // Leading blanks are skipped before the first column.
    EXPECT_EQ(Spalten_Festlegen("   7 8", Trennung::Linksbuendig, start), 2);
    EXPECT_EQ(start[1], 4);
    EXPECT_EQ(start[2], 6);
}

// All 120 words are counted, but only 100 start positions are kept; entry 101 stays 0.
TEST(KlimaImport, ColumnFinderKeepsAtMostHundredColumns) {
    std::string zeile;
    for (int i = 1; i <= 120; ++i) zeile += " " + std::to_string(i);
    Spaltenwerte start;
    EXPECT_EQ(Spalten_Festlegen(zeile, Trennung::Linksbuendig, start), 120);
    EXPECT_NE(start[100], 0);
    EXPECT_EQ(start[101], 0);
    // Column 100 runs to the end of the line.
    std::string teil;
    // Column 100 has no following start, so it takes everything from "100 " through "120".
    EXPECT_TRUE(StelleLeer(zeile, 100, teil, Trennung::Linksbuendig, start));
    EXPECT_EQ(teil.substr(0, 4), "100 ");
    EXPECT_EQ(teil.substr(teil.size() - 3), "120");
    EXPECT_FALSE(StelleLeer(zeile, 101, teil, Trennung::Linksbuendig, start));
    // spaltenDerZeile only counts and stores nothing. For tabs it agrees with StelleTab: a
    // trailing tab adds a field.
    EXPECT_EQ(spaltenDerZeile(zeile, Trennung::Rechtsbuendig), 120);
    EXPECT_EQ(spaltenDerZeile("a\tb\t", Trennung::Tabs), 3);
}

// --- Numbers ------------------------------------------------------------------------------

TEST(KlimaImport, StringToRealReadsOnlyWholeNumbersOfTheChosenDecimalSign) {
    // Each case gives the text, whether a comma is the decimal sign, whether the text is accepted
    // and the value w must hold afterwards.
    const struct {
        const char* text;
        bool komma;
        bool gut;
        float wert;
    } faelle[] = {
        {" 12,5 ", true, true, 12.5f},  {"12.5", true, true, 12.5f},   {"12.5", false, true, 12.5f},
        {"12,5", false, false, 0},      {"", false, false, 0},         {"   ", true, false, 0},
        {"-3", false, true, -3},        {"+.5", false, true, 0.5f},    {"5.", false, true, 5},
        {"1E3", false, true, 1000},     {"1,5E2", true, true, 150},    {"abc", false, false, 0},
        {"12.5.3", false, false, 0},    {"1,234.5", true, false, 0},   {"1e40", false, false, 0},
        {"1e400", false, false, 0},     {"-", false, false, 0},        {"0.1", false, true, 0.1f},
        {"xxxxxxxxxx", false, false, 0}, {"12 5", false, false, 0},
    };
    // w starts at 99, so the failing cases, which all expect 0, show that a refused text resets w.
    // Surrounding blanks are allowed but an inner blank is not. The point is accepted even with
    // the comma setting, and 1e40 falls outside float range.
    for (const auto& f : faelle) {
        float w = 99;
        EXPECT_EQ(StringToReal(f.text, f.komma, w), f.gut) << '"' << f.text << '"';
        EXPECT_EQ(w, f.wert) << '"' << f.text << '"';
    }
    // Non-negative values get a leading blank in the minus sign's place, and trailing zeros are
    // dropped: 12 becomes " 12".
    EXPECT_EQ(RealToString(0.5f), " 0.5");
    EXPECT_EQ(RealToString(-0.25f), "-0.25");
    EXPECT_EQ(RealToString(12.0f), " 12");
}

// A point is always a decimal sign. A comma counts only when the locale's sign is a comma, and
// only one sign may appear.
TEST(KlimaImport, TypedNumbersMayUseTheLocalesDecimalSign) {
    EXPECT_TRUE(istEingabeZahl("50.1", '.'));
    EXPECT_TRUE(istEingabeZahl("50.1", ','));
    EXPECT_TRUE(istEingabeZahl("50,1", ','));
    EXPECT_FALSE(istEingabeZahl("50,1", '.'));
    EXPECT_FALSE(istEingabeZahl("5,0,1", ','));
    EXPECT_FALSE(istEingabeZahl("", ','));
    EXPECT_FALSE(istEingabeZahl("x", '.'));
}

// The count must fit 0 to 32767: 32768 is refused, and "2.5" gives 2, so a fraction is dropped
// rather than refused.
TEST(KlimaImport, HeaderCountIsASixteenBitNumber) {
    const struct {
        const char* text;
        bool gut;
        int k;
    } faelle[] = {{"0", true, 0},      {"4", true, 4},        {"32767", true, 32767},
                  {"32768", false, 0}, {"99999", false, 0},   {"", false, 0},
                  {"x", false, 0},     {"2.5", true, 2}};
    for (const auto& f : faelle) {
        int k = 0;
        EXPECT_EQ(kopfzeilenLesen(f.text, k), f.gut) << f.text;
        // The count is compared only for accepted texts; refused ones make no promise about k.
        if (f.gut) {
            EXPECT_EQ(k, f.k) << f.text;
        }
    }
}

// --- Meteonorm headers --------------------------------------------------------------------

TEST(KlimaImport, MeteonormHeaderGivesLocationAndDirections) {
    // Each case gives the second header line, the expected texts without sign, and three indices.
    // In these cases a minus on latitude or longitude gives index 1, and a minus on the zone gives
    // gmtIndex 0; otherwise gmtIndex is 1.
    const struct {
        const char* zeile2;
        const char *breite, *laenge, *zone;
        int breiteIndex, laengeIndex, gmtIndex;
    } faelle[] = {
        {"50.1,-8.7,-1", "50.1", "8.7", "1", 0, 1, 0},
        {"47.5,7.6,1", "47.5", "7.6", "1", 0, 0, 1},
        {"-33.9,18.4,-2", "33.9", "18.4", "2", 1, 0, 0},
        {"1,2,3,4", "1", "2", "4", 0, 0, 1},  // a further comma: the text after it
        {"50.1", "50.1", "", "", 0, 0, 1},     // no commas: the missing fields stay empty
    };
    for (const auto& f : faelle) {
        const MeteonormKopf m = Meteonorm_Lesen({"\"Frankfurt\"", f.zeile2, "x", "Ta\tG_Gh\tG_Dh"});
        EXPECT_EQ(m.standort, "Frankfurt");
        EXPECT_EQ(m.breite, f.breite) << f.zeile2;
        EXPECT_EQ(m.laenge, f.laenge) << f.zeile2;
        EXPECT_EQ(m.zeitzone, f.zone) << f.zeile2;
        EXPECT_EQ(m.breiteIndex, f.breiteIndex) << f.zeile2;
        EXPECT_EQ(m.laengeIndex, f.laengeIndex) << f.zeile2;
        EXPECT_EQ(m.gmtIndex, f.gmtIndex) << f.zeile2;
    }
    // A lone quote gives an empty location, and an unquoted first line is taken whole.
    EXPECT_EQ(Meteonorm_Lesen({"\""}).standort, "");
    EXPECT_EQ(Meteonorm_Lesen({"Wien"}).standort, "Wien");
}

TEST(KlimaImport, MeteonormColumnNamesGiveTypesToTheFirstSixColumns) {
    MeteonormKopf m = Meteonorm_Lesen({"A", "1,2,3", "", "Ta\tG_Gh\tG_Dh"});
    EXPECT_EQ(m.typ[1], kTemperatur);
    EXPECT_EQ(m.typ[2], kGlobal);
    EXPECT_EQ(m.typ[3], kDiffus);
    m = Meteonorm_Lesen({"A", "1,2,3", "", "m\tdm\th\tG_Bh\tG_Dh\tx\tTa"});
    EXPECT_EQ(m.typ[4], kDirekt);
    EXPECT_EQ(m.typ[5], kDiffus);
    // m, dm, h and x are unknown names, and Ta in column 7 lies past the sixth column, so all five
    // stay unused.
    for (int c : {1, 2, 3, 6, 7}) EXPECT_EQ(m.typ[static_cast<size_t>(c)], kUnbenutzt) << c;
    // A Meteonorm header needs Ta together with G_Gh or G_Dh; G_Bh alone is not enough. Matching
    // is case-sensitive.
    EXPECT_TRUE(istMeteonormKopf("Ta\tG_Gh"));
    EXPECT_TRUE(istMeteonormKopf("Ta\tG_Dh"));
    EXPECT_FALSE(istMeteonormKopf("Ta\tG_Bh"));
    EXPECT_FALSE(istMeteonormKopf("ta\tg_gh"));
}

// --- Checks -------------------------------------------------------------------------------

TEST(KlimaImport, ColumnRolesTakeTheRightmostColumnAndCheckInOrder) {
    // When a type appears twice, the rightmost column wins: temperature in 1 and 4 gives 4, and
    // global in 3 and 7 gives 7. Column 100 is still a valid role.
    const SpaltenRollen r = rollenSuchen(typen({{1, kTemperatur}, {4, kTemperatur}, {2, kDiffus}, {7, kGlobal},
                                                {3, kGlobal}, {100, kDirekt}}));
    EXPECT_EQ(r.temperatur, 4);
    EXPECT_EQ(r.global, 7);
    EXPECT_EQ(r.direkt, 100);
    EXPECT_EQ(r.diffus, 2);

    // The checks run in order: some radiation (global or direct), then temperature, then diffuse.
    // A lone direct column therefore fails on temperature, not on diffuse.
    const struct {
        Spaltenwerte typ;
        Spaltenfehler fehler;
    } faelle[] = {
        {typen({}), Spaltenfehler::KeineStrahlung},
        {typen({{1, kTemperatur}, {2, kDiffus}}), Spaltenfehler::KeineStrahlung},
        {typen({{2, kGlobal}, {3, kDiffus}}), Spaltenfehler::KeineTemperatur},
        {typen({{2, kDirekt}}), Spaltenfehler::KeineTemperatur},
        {typen({{1, kTemperatur}, {2, kGlobal}}), Spaltenfehler::KeineDiffusstrahlung},
        {typen({{1, kTemperatur}, {2, kDirekt}, {3, kDiffus}}), Spaltenfehler::Keiner},
        {typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}), Spaltenfehler::Keiner},
    };
    for (const auto& f : faelle) EXPECT_EQ(spaltenPruefen(rollenSuchen(f.typ)), f.fehler);
}

// Each case gives a Standort (location, country, texts, then three indices), the decimal setting,
// acceptance and the signed results. Latitude index 1 makes the latitude negative. Longitude index
// 0 makes laengeWest negative. gmtIndex 1 makes zoneWest positive, and 0 makes it negative. Zones
// are bounded at 14 one way and 12 the other, so 14.5 and 12.5 fail.
TEST(KlimaImport, LocationValuesTakeTheirSignsAndAreBounded) {
    const struct {
        Standort s;
        bool komma, gut;
        double breite, laengeWest, zoneWest;
    } faelle[] = {
        {{"", "", "50.1", "8.7", "1", 0, 0, 0}, false, true, 50.1, -8.7, -1},
        {{"", "", "33,9", "18,4", "2", 1, 1, 1}, true, true, -33.9, 18.4, 2},
        {{"", "", "90", "180", "14", 1, 1, 0}, false, true, -90, 180, -14},
        {{"", "", "90", "180", "12", 0, 0, 1}, false, true, 90, -180, 12},
        {{"", "", "90.5", "0", "0", 0, 0, 0}, false, false, 0, 0, 0},
        {{"", "", "0", "180.1", "0", 0, 0, 0}, false, false, 0, 0, 0},
        {{"", "", "0", "0", "14.5", 0, 0, 0}, false, false, 0, 0, 0},
        {{"", "", "0", "0", "12.5", 0, 0, 1}, false, false, 0, 0, 0},
        {{"", "", "50,1", "8", "1", 0, 0, 0}, false, false, 0, 0, 0},
        {{"", "", "", "8", "1", 0, 0, 0}, false, false, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        Kopfwerte w;
        EXPECT_EQ(standortWerte(f.s, f.komma, w), f.gut) << f.s.breite << " " << f.s.laenge << " " << f.s.zeitzone;
        // Refused cases do not check w.
        if (!f.gut) continue;
        EXPECT_NEAR(w.breite, f.breite, 1e-5);
        EXPECT_NEAR(w.laengeWest, f.laengeWest, 1e-5);
        EXPECT_NEAR(w.zoneWest, f.zoneWest, 1e-5);
    }
}

// Column 1 is temperature, 2 global and 3 diffuse. The refused cases are a missing field, a comma
// under the point setting, an empty temperature, and temperature, global or diffuse values outside
// their ranges.
TEST(KlimaImport, AnHourIsFaultyWhenAFieldIsMissingNotANumberOrTooWide) {
    ImportFormat tabs;
    const SpaltenRollen global = rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}));
    const struct {
        const char* zeile;
        bool gut;
    } faelle[] = {
        // Values no weather can have are faulty too (the bounds themselves are checked with
        // the missing-value markers below).
        {"12.5\t300\t150.5", true},  {"-99.9\t9999\t9999.9", false}, {"12.5\t300", false},
        {"12,5\t300\t150", false},   {"\t300\t150", false},         {"-100\t0\t0", false},
        {"99.96\t0\t0", false},      {"-99.96\t0\t0", false},       {"0\t9999.5\t0", false},
        {"0\t100000\t0", false},     {"0\t0\t10000", false},        {"80\t-5\t0", false},
    };
    for (const auto& f : faelle) {
        ClimateHour h;
        EXPECT_EQ(stundeLesen(f.zeile, tabs, global, h), f.gut) << f.zeile;
    }

    // Without a global column the global value is direct + diffuse; with both, only the
    // global column counts and the direct one may hold anything.
    ClimateHour h;
    // With no global column, global is 100.4 + 50.3 = 150.7, and its whole-number field reads "
    // 151". Diffuse keeps its tenth.
    const SpaltenRollen direkt = rollenSuchen(typen({{1, kTemperatur}, {2, kDirekt}, {3, kDiffus}}));
    ASSERT_TRUE(stundeLesen("1\t100.4\t50.3", tabs, direkt, h));
    EXPECT_EQ(padField(globalField(h.global)), "  151");
    EXPECT_EQ(padField(diffuseField(h.diffuse)), " 50.3");
    const SpaltenRollen beide =
        rollenSuchen(typen({{1, kTemperatur}, {2, kDirekt}, {3, kDiffus}, {4, kGlobal}}));
    // The direct text "kaputt" is never parsed because a global column is present; only 200 is
    // taken.
    ASSERT_TRUE(stundeLesen("1\tkaputt\t50.3\t200", tabs, beide, h));
    EXPECT_EQ(h.global, 200);

    // Fixed columns with the comma setting.
    ImportFormat fest;
    fest.trennung = Trennung::Rechtsbuendig;
    fest.komma = true;
    // The layout comes from a sample line whose words end at 6, 12 and 18. The data line uses the
    // same widths, so " -12,5" fills characters 1 to 6.
    Spalten_Festlegen("  12,5   300  20,5", fest.trennung, fest.start);
    ASSERT_TRUE(stundeLesen(" -12,5   300  20,5", fest, global, h));
    EXPECT_FLOAT_EQ(float(h.ta), -12.5f);
    EXPECT_EQ(h.global, 300);
    EXPECT_FLOAT_EQ(float(h.diffuse), 20.5f);
}

// A diffuse value of 12345678 fits the width of its field only in exponent form, which the
// reader's window cuts to 1.23: it must not pass.
TEST(KlimaImport, AValueTheReaderWouldReadAsAnotherNumberIsFaulty) {
    const SpaltenRollen r = rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}));
    ClimateHour h;
    // This is the exponent form a diffuse value of this size gets in its field.
    EXPECT_EQ(diffuseField(12345678), " 1.234568E+07");
    EXPECT_FALSE(stundeLesen("5\t0\t12345678", ImportFormat{}, r, h));
    // The exponent text 1E8 is refused as well.
    EXPECT_FALSE(stundeLesen("5\t0\t1E8", ImportFormat{}, r, h));
}

// Every hour the import accepts is read back by the climate reader within the rounding of its
// fields: temperature to 0.05 K, global irradiance to 0.5 W/m², diffuse irradiance to 0.05 W/m²
// (below 100) or to its whole part (from 100 on, where the reader's window ends at the point).
TEST(KlimaImport, EveryAcceptedHourReadsBackWithinItsRounding) {
    const SpaltenRollen r = rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}));
    // A fixed seed makes the draws, and so the accepted hours, the same on every run.
    uint64_t state = 4711;
    auto zufall = [&state]() {
        // A 64-bit linear congruential step. The unsigned multiply wraps modulo 2^64.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2^53 give a double in [0, 1).
        return double(state >> 11) / 9007199254740992.0;
    };
    // A value of any size and sign, written with up to nine digits.
    auto text = [&zufall](double groesse) {
        // Before scaling the value spans -0.1 to 1.1 times `groesse`, and it is then divided by
        // 10^n for n from 0 to 6. For example, `groesse` 200 gives -20 to 220, so some draws fall
        // out of range and are refused.
        const double v = (zufall() * 1.2 - 0.1) * groesse * std::pow(10.0, -std::floor(zufall() * 7));
        char buf[40];
        // Between 1 and 9 significant digits, so short and long texts both reach the reader.
        std::snprintf(buf, sizeof buf, "%.*g", 1 + static_cast<int>(zufall() * 9), v);
        return std::string(buf);
    };
    std::vector<ClimateHour> angenommen;
    std::vector<std::string> quelle;
    // The cap of 400000 tries bounds the run. Odd i draw diffuse up to 2e4 and even i up to 2e8,
    // so very large diffuse texts are offered and must be refused.
    for (int i = 0; i < 400000 && angenommen.size() < 8760; ++i) {
        const std::string zeile = text(200) + "\t" + text(2e4) + "\t" + text(i % 2 ? 2e4 : 2e8);
        ClimateHour h;
        if (!stundeLesen(zeile, ImportFormat{}, r, h)) continue;
        angenommen.push_back(h);
        quelle.push_back(zeile);
    }
    // Without a full year the indexing below would run past the vectors, so this asserts instead
    // of expecting.
    ASSERT_EQ(angenommen.size(), 8760u);
    auto dir = test::tempFolder("import_rueck");
    std::string err;
    ASSERT_TRUE(writeClimateFile(joinPath(dir, "r.met"), "R (L)", 50, -10, -1, angenommen, err)) << err;
    Model m;
    Standardwerte(m);
    ASSERT_TRUE(klima_laden(m, dir, "r.met").ok);
    const std::vector<std::string> zeilen = readTextFile(joinPath(dir, "r.met")).lines;
    for (int k = 1; k <= 8760; ++k) {
        const ClimateHour& h = angenommen[static_cast<size_t>(k - 1)];
        const Wetterstunde& w = stunde(m, k);
        // Hour k is record k + 1 at index 6 + k, except hour 8760, which is record 1 at index 6.
        const std::string& satz = zeilen[static_cast<size_t>(k == 8760 ? 6 : 6 + k)];
        // Characters 10 to 14 follow the 5-wide day and temperature fields and hold global. The
        // model is not read for it here; the record text is read directly.
        const double g = readNumber(std::string_view(satz).substr(10, 5));
        // The extra 1e-5 allows for the float the model stores.
        EXPECT_LE(std::fabs(w.Ta - h.ta), 0.05 + 1e-5) << quelle[static_cast<size_t>(k - 1)];
        EXPECT_LE(std::fabs(g - h.global), 0.5) << quelle[static_cast<size_t>(k - 1)];
        // The switch at 99.95 matches the point from which the written diffuse field keeps only
        // whole numbers.
        EXPECT_LE(std::fabs(w.I_diff - h.diffuse), std::fabs(h.diffuse) < 99.95 ? 0.05 + 1e-5 : 1.0)
            << quelle[static_cast<size_t>(k - 1)];
    }
}

// Each case gives source values and the exact three five-wide fields they must produce. This pins
// rounding, the sign of -0.3, the lost leading zero in "   .5" and whole-number diffuse from 100
// on.
TEST(KlimaImport, RecordsOfTheWrittenExamples) {
    const struct {
        double ta, global, diffus;
        const char* felder;
    } faelle[] = {
        {0.04, 0, 0.5, "  0.0    0   .5"},
        {2.25, 151.5, 123.45, "  2.2  152 123.4"},
        {-10, 0, 87.3, "-10.0    0 87.3"},
        {0.3, 0, 0, "  0.3    0    0"},
        {-0.3, 0, 0, " -0.3    0    0"},
        {12, 0, 0, " 12.0    0    0"},
    };
    for (const auto& f : faelle) {
        ClimateHour h;
        // The source line carries two decimals for temperature and diffuse and one for global, so
        // the field's own rounding is what gets tested.
        const std::string zeile = test::num(f.ta, 2) + "\t" + test::num(f.global, 1) + "\t" + test::num(f.diffus, 2);
        ASSERT_TRUE(stundeLesen(zeile, ImportFormat{}, rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}})), h));
        EXPECT_EQ(padField(temperatureField(h.ta)) + padField(globalField(h.global)) + padField(diffuseField(h.diffuse)),
                  f.felder);
    }
}

// --- The validation pass ------------------------------------------------------------------

class KlimaImportQuelle : public ::testing::Test {
protected:
    // Each test gets its own temporary folder for its sources.
    void SetUp() override { dir = test::tempFolder("import_quelle"); }
    std::string tabQuelle(int stunden, const std::function<std::string(int)>& sonst = nullptr) {
        return quelle(dir, "q.txt", {"a", "b", "c", "d"},
                      [&](int k) {
                          if (sonst) {
                              std::string s = sonst(k);
                              if (!s.empty()) return s;
                          }
                          return zahl(temperatur(k), 1) + "\t" + zahl(global(k), 0) + "\t" + zahl(diffus(k), 1);
                      },
                      stunden);
    }
    // `k` is the number of header lines to skip. The column roles are fixed at temperature, global
    // and diffuse.
    Pruefung pruefen(const std::string& pfad, int k = 4) {
        return quellePruefen(pfad, k, ImportFormat{},
                             rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}})));
    }
    std::string dir;
};

TEST_F(KlimaImportQuelle, ExactlyAYearIsTakenAndLinesAfterItAreIgnored) {
    const Pruefung p = pruefen(tabQuelle(8761, [](int k) { return k == 8761 ? std::string("kaputt") : ""; }));
    ASSERT_EQ(p.ergebnis, Pruefung::Gut);
    ASSERT_EQ(p.stunden.size(), 8760u);
    EXPECT_FLOAT_EQ(float(p.stunden[0].ta), float(temperatur(1)));
    EXPECT_FLOAT_EQ(float(p.stunden[8759].ta), float(temperatur(8760)));
    // One hour short of a year gives too few data.
    EXPECT_EQ(pruefen(tabQuelle(8759)).ergebnis, Pruefung::ZuWenigDaten);
}

TEST_F(KlimaImportQuelle, TheFirstFaultyLineIsReportedWithItsNumberInTheSource) {
    const auto kaputt = [](int k) { return k == 10 || k == 20 ? std::string("1\t2") : std::string(); };
    Pruefung p = pruefen(tabQuelle(8760, kaputt));
    EXPECT_EQ(p.ergebnis, Pruefung::FehlerhafteZeile);
    EXPECT_EQ(p.zeile, 14);
    EXPECT_TRUE(p.stunden.empty());
    // A faulty line in a short source is reported as the fault, not as too few data.
    p = pruefen(tabQuelle(100, kaputt));
    EXPECT_EQ(p.ergebnis, Pruefung::FehlerhafteZeile);
    EXPECT_EQ(p.zeile, 14);
    // A comma where the point is set is a fault, not a value cut at the comma.
    p = pruefen(tabQuelle(8760, [](int k) { return k == 8760 ? std::string("12,5\t0\t0") : std::string(); }));
    EXPECT_EQ(p.ergebnis, Pruefung::FehlerhafteZeile);
    EXPECT_EQ(p.zeile, 8764);
}

TEST_F(KlimaImportQuelle, AHeaderCountPastTheEndGivesTooFewData) {
    // 30000 header lines to skip against a 7-line source leave no data.
    EXPECT_EQ(pruefen(tabQuelle(3), 30000).ergebnis, Pruefung::ZuWenigDaten);
}

TEST_F(KlimaImportQuelle, AMissingSourceIsReported) {
    EXPECT_EQ(pruefen(joinPath(dir, "weg.txt")).ergebnis, Pruefung::QuelleFehlt);
}

TEST_F(KlimaImportQuelle, MoreThanHundredColumnsAreRefused) {
    std::string rest;
    // 3 + 98 fields make 101 columns, which is refused.
    for (int i = 0; i < 98; ++i) rest += "\t0";
    EXPECT_EQ(pruefen(tabQuelle(8760, [&](int) { return "1\t2\t3" + rest; })).ergebnis,
              Pruefung::ZuVieleSpalten);
    // Taking off one "\t0" leaves 100 columns, which is accepted.
    rest.pop_back();
    rest.pop_back();
    EXPECT_EQ(pruefen(tabQuelle(8760, [&](int) { return "1\t2\t3" + rest; })).ergebnis, Pruefung::Gut);
}

TEST_F(KlimaImportQuelle, LineEndsOfEveryKindAreRead) {
    // CRLF, LF and lone CR each end every line. The first character of `ende` is printed to name
    // the failing case.
    for (const char* ende : {"\r\n", "\n", "\r"}) {
        const std::string pfad = quelle(dir, "ende.txt", {"kopf"},
                                        [](int k) { return zahl(temperatur(k), 1) + "\t1\t1"; }, 8760, ende);
        const Pruefung p = pruefen(pfad, 1);
        ASSERT_EQ(p.ergebnis, Pruefung::Gut) << int(ende[0]) << " " << p.zeile;
        EXPECT_FLOAT_EQ(float(p.stunden[8759].ta), float(temperatur(8760)));
    }
}

// --- Whole imports read back by the climate reader ----------------------------------------

TEST_F(KlimaImportQuelle, MeteonormSourceIsImportedAndReadBack) {
    // Columns 3, 4 and 5 are G_Gh, G_Dh and Ta, so the import reads from them and leaves m and h
    // unused.
    std::vector<std::string> kopf = {"\"Wien\"", "48.2,-16.4,-1", "irgendwas", "m\th\tG_Gh\tG_Dh\tTa"};
    const std::string pfad = quelle(dir, "wien.dat", kopf, [](int k) {
        // The month and hour columns are only filler in untyped columns.
        return std::to_string((k - 1) / 744 + 1) + "\t" + std::to_string((k - 1) % 24 + 1) + "\t" +
               zahl(global(k), 0) + "\t" + zahl(diffus(k), 1) + "\t" + zahl(temperatur(k), 1);
    });
    std::string zeile4;
    Quelldatei q(pfad);
    // After four reads `zeile4` holds the column-name line.
    for (int i = 0; i < 4; ++i) q.zeile(zeile4);
    ASSERT_TRUE(istMeteonormKopf(zeile4));
    const MeteonormKopf m = Meteonorm_Lesen(kopf);
    Kopfwerte w;
    // The Standort is built from the parsed header, with a given country text and the point as
    // decimal sign.
    ASSERT_TRUE(standortWerte({m.standort, "AT", m.breite, m.laenge, m.zeitzone, m.breiteIndex, m.laengeIndex,
                               m.gmtIndex},
                              false, w));
    const std::string klima = test::tempFolder("import_meteonorm");
    const Import i = importieren(pfad, 4, ImportFormat{}, m.typ, klima, w.breite, w.laengeWest, w.zoneWest);
    stundenPruefen(i);
    EXPECT_EQ(i.zeilen[1], "Breitengrad:   48.2");
    EXPECT_EQ(i.zeilen[2], "Längengrad:    16.4");  // "-" in the file: west, written positive
    EXPECT_EQ(i.zeilen[3], "Zeitzone:     -1");     // "-" in the file: "GMT + 1"
    // The model's latitude and longitude values come from the written header lines when the file
    // is read back.
    EXPECT_NEAR(i.m.phi, 48.2 * 0.01745, 1e-5);
    EXPECT_NEAR(i.m.dL, 16.4 + 15, 1e-4);
}

TEST_F(KlimaImportQuelle, TabSourceWithCommaAndDirectRadiationIsImportedAndReadBack) {
    // Global = direct + diffuse, so the direct column holds global - diffuse.
    const std::string pfad = quelle(dir, "komma.txt", {"Station", "Datum\tTemp\tDirekt\tDiffus"}, [](int k) {
        return "01.01.\t" + zahl(temperatur(k), 1, true) + "\t" + zahl(global(k) - diffus(k), 1, true) + "\t" +
               zahl(diffus(k), 1, true);
    });
    ImportFormat f;
    f.komma = true;
    const Import i = importieren(pfad, 2, f, typen({{2, kTemperatur}, {3, kDirekt}, {4, kDiffus}}),
                                 test::tempFolder("import_tab"), 50, -8, -1);
    stundenPruefen(i);
}

TEST_F(KlimaImportQuelle, FixedColumnSourcesAreImportedAndReadBack) {
    // Both alignments run through the same data. Each field is padded to 8 characters on the side
    // that alignment needs.
    for (Trennung t : {Trennung::Rechtsbuendig, Trennung::Linksbuendig}) {
        const bool rechts = t == Trennung::Rechtsbuendig;
        auto feld = [&](const std::string& s, int breite) {
            // The blank count assumes each number fits within 8 characters.
            const std::string blanks(static_cast<size_t>(breite) - s.size(), ' ');
            return rechts ? blanks + s : s + blanks;
        };
        const std::string pfad = quelle(dir, "fest.txt", {"kopf"}, [&](int k) {
            return feld(zahl(temperatur(k), 1), 8) + feld(zahl(global(k), 0), 8) + feld(zahl(diffus(k), 1), 8);
        });
        ImportFormat f;
        f.trennung = t;
        std::string erste;
        Quelldatei q(pfad);
        // The header line is skipped so that the column layout is taken from the first data line.
        q.ueberspringen(1);
        q.zeile(erste);
        ASSERT_EQ(Spalten_Festlegen(erste, t, f.start), 3);
        const Import i = importieren(pfad, 1, f, typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}),
                                     test::tempFolder(rechts ? "import_rechts" : "import_links"), 50, -8, -1);
        stundenPruefen(i);
    }
}

// --- Name and target ----------------------------------------------------------------------

TEST(KlimaImport, ProposedNameIsTheSourceFileNameWithoutExtension) {
    // The name is what follows the last '\\', '/' or ':', with only the last extension removed.
    // "Graz.2005.dat" keeps "Graz.2005", and a dot in a folder name is not taken.
    const struct {
        const char *pfad, *name;
    } faelle[] = {{"D:\\Daten\\Wien.txt", "Wien"}, {"/home/u/daten/Graz.2005.dat", "Graz.2005"},
                  {"Wien", "Wien"},                {"C:Lyon.csv", "Lyon"},
                  {"/tmp/ordner.x/ohne", "ohne"}};
    for (const auto& f : faelle) EXPECT_EQ(vorgeschlagenerName(f.pfad), f.name) << f.pfad;
}

// A name of blanks counts as empty. "klima" is reserved in any case. A dot at the start or two
// dots in a row are refused, as are path separators and control characters.
TEST(KlimaImport, NamesThatCouldLeaveTheClimateFolderAreRefused) {
    const struct {
        const char* name;
        Namensfehler fehler;
    } faelle[] = {
        {"wien", Namensfehler::Keiner},          {"Würzburg 2", Namensfehler::Keiner},
        {"wien.met", Namensfehler::Keiner},      {"   ", Namensfehler::Leer},
        {"../wien", Namensfehler::Trennzeichen}, {"a/b", Namensfehler::Trennzeichen},
        {"a\\b", Namensfehler::Trennzeichen},    {"..", Namensfehler::Punkte},
        {"a..b", Namensfehler::Punkte},          {".versteckt", Namensfehler::Punkte},
        {"a\tb", Namensfehler::Steuerzeichen},   {"a\nb", Namensfehler::Steuerzeichen},
        {"klima", Namensfehler::Reserviert},     {"KLIMA", Namensfehler::Reserviert},
    };
    for (const auto& f : faelle) EXPECT_EQ(namePruefen(f.name), f.fehler) << f.name;
    // ".met" is appended even to a name that already ends in .met, under the klima folder.
    EXPECT_EQ(zielPfad("/prog", "wien.met"), "/prog/klima/wien.met.met");
}

// Valid UTF-8 is kept as it is. A byte that does not form UTF-8, such as 0xFC, is read as CP1252
// and comes out as "ü".
TEST(KlimaImport, SourceTextIsUtf8OrCp1252) {
    EXPECT_EQ(quellText("Z\xC3\xBCrich"), "Zürich");
    EXPECT_EQ(quellText("Z\xFCrich"), "Zürich");
    EXPECT_EQ(quellText("plain"), "plain");
}

// --- Real weather files: leap years and impossible values ----------------------------------

TEST_F(KlimaImportQuelle, ALeapYearLeavesOut29February) {
    // 29 February (data lines 1417 to 1440) holds what no line may hold: it is not even read.
    const auto schalttag = [](int k) { return k >= 1417 && k <= 1440 ? std::string("kaputt") : std::string(); };
    const Pruefung p = pruefen(tabQuelle(8784, schalttag));
    ASSERT_EQ(p.ergebnis, Pruefung::Gut);
    EXPECT_TRUE(p.schaltjahr);
    ASSERT_EQ(p.stunden.size(), 8760u);
    EXPECT_FLOAT_EQ(float(p.stunden[1415].ta), float(temperatur(1416)));  // 28 February, 24 h
    EXPECT_FLOAT_EQ(float(p.stunden[1416].ta), float(temperatur(1441)));  // 1 March, 1 h
    EXPECT_FLOAT_EQ(float(p.stunden[8759].ta), float(temperatur(8784)));  // 31 December, 24 h
    // A faulty line after 29 February keeps its number in the source.
    const Pruefung f = pruefen(tabQuelle(8784, [](int k) { return k == 2000 ? std::string("1\t2") : std::string(); }));
    EXPECT_EQ(f.ergebnis, Pruefung::FehlerhafteZeile);
    EXPECT_EQ(f.zeile, 4 + 2000);
}

// A leap year needs exactly 8784 data lines. Trailing lines of blanks or tabs do not break this,
// but a further data line after them does. 8783 or 8785 lines are a normal year.
TEST_F(KlimaImportQuelle, OnlyExactlyALeapYearOfLinesIsOne) {
    const auto zeile = [](int k) {
        return zahl(temperatur(k), 1) + "\t" + zahl(global(k), 0) + "\t" + zahl(diffus(k), 1);
    };
    const struct {
        int zeilen;
        std::vector<std::string> danach;  // lines after the data
        bool schaltjahr;
    } faelle[] = {
        {8783, {}, false}, {8785, {}, false}, {8784, {"", "  ", "\t"}, true}, {8784, {"", zeile(1)}, false},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> kopf = {"a", "b", "c", "d"};
        const std::string pfad = quelle(dir, "n.txt", kopf, [&](int k) {
            // Lines after the data are taken from `danach`, counting from 0.
            if (k <= f.zeilen) return zeile(k);
            return f.danach[static_cast<size_t>(k - f.zeilen - 1)];
        }, f.zeilen + static_cast<int>(f.danach.size()));
        const Pruefung p = pruefen(pfad);
        ASSERT_EQ(p.ergebnis, Pruefung::Gut) << f.zeilen;
        EXPECT_EQ(p.schaltjahr, f.schaltjahr) << f.zeilen << " + " << f.danach.size();
        // Without a leap year the first 8760 lines are the year.
        EXPECT_FLOAT_EQ(float(p.stunden[1416].ta), float(temperatur(f.schaltjahr ? 1441 : 1417)));
    }
}

// Missing-value markers and every other value no weather can have: a temperature below -90 or
// above 70 °C, an irradiance (global, direct or diffuse) below 0 or above 1500 W/m².
TEST(KlimaImport, ValuesNoWeatherCanHaveAreFaulty) {
    // The bounds are inclusive: -90, 70 and 1500 pass, and values just past them fail. 99.9 and
    // 9999 are refused as out of range.
    const SpaltenRollen global = rollenSuchen(typen({{1, kTemperatur}, {2, kGlobal}, {3, kDiffus}}));
    const SpaltenRollen direkt = rollenSuchen(typen({{1, kTemperatur}, {2, kDirekt}, {3, kDiffus}}));
    const struct {
        const char* zeile;
        bool mitDirekt;
        bool gut;
    } faelle[] = {
        {"99.9\t0\t0", false, false},     {"0\t9999\t0", false, false},     {"0\t0\t9999", false, false},
        {"-90\t0\t0", false, true},       {"-90.01\t0\t0", false, false},   {"70\t0\t0", false, true},
        {"70.01\t0\t0", false, false},    {"0\t0\t0", false, true},         {"0\t-0.01\t0", false, false},
        {"0\t1500\t0", false, true},      {"0\t1500.01\t0", false, false},  {"0\t0\t-0.01", false, false},
        {"0\t1500\t1500", false, true},   {"0\t0\t1500.01", false, false},  {"0\t1500\t0", true, true},
        {"0\t1500.01\t0", true, false},   {"0\t-0.01\t0", true, false},     {"0\t1500\t1500", true, true},
    };
    for (const auto& f : faelle) {
        // The direct cases show that the same irradiance bounds apply to a direct column.
        ClimateHour h;
        EXPECT_EQ(stundeLesen(f.zeile, ImportFormat{}, f.mitDirekt ? direkt : global, h), f.gut)
            << f.zeile << (f.mitDirekt ? " (direct)" : "");
    }
}

TEST_F(KlimaImportQuelle, AMissingValueMarkerIsReportedWithItsLine) {
    const Pruefung p = pruefen(tabQuelle(8760, [](int k) {
        return k == 5 ? std::string("12.5\t0\t9999") : k == 30 ? std::string("99.9\t0\t0") : std::string();
    }));
    EXPECT_EQ(p.ergebnis, Pruefung::FehlerhafteZeile);
    EXPECT_EQ(p.zeile, 4 + 5);
}
