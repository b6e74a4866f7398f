// The station scan, the postcode table and its input rules, the temperature figures of a
// climate and the program's random generator, checked against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/climate.h"
#include "core/klimawahl.h"
#include "core/model.h"
#include "core/textfile.h"
#include "core/zufall.h"
#include "fixtures.h"

using namespace kelo;

namespace {

// A climate file header of three lines (enough for the scan): name line, latitude, longitude
// counted west positive.
void kopf(const std::string& ordner, const std::string& datei, const std::string& zeile1, double lat,
          double lonWest, int weitereZeilen = 3) {
    std::vector<std::string> l = {zeile1, "Breitengrad:  " + test::num(lat, 4),
                                  "Längengrad:   " + test::num(lonWest, 4)};
    for (int i = 0; i < weitereZeilen; ++i) l.push_back("Zeitzone:     -1");
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(joinPath(ordner, datei), l, err)) << err;
}

std::vector<std::string> namen(const std::vector<Station>& g) {
    std::vector<std::string> n;
    for (const Station& s : g) n.push_back(s.name);
    return n;
}

}  // namespace

TEST(Klimawahl, FirstItemOfALine) {
    EXPECT_EQ(ersterEintrag("Paris, Frankreich"), "Paris");
    EXPECT_EQ(ersterEintrag("   Bremen (Deutschland)"), "Bremen (Deutschland)");
    EXPECT_EQ(ersterEintrag("\"Washington, D.C.\", USA"), "Washington, D.C.");
    EXPECT_EQ(ersterEintrag("Trailing  "), "Trailing  ");
    EXPECT_EQ(ersterEintrag(""), "");
    EXPECT_EQ(textEintraege("010 1,011 2\r\n\"012 3\",013 0\n014,5"),
              (std::vector<std::string>{"010 1", "011 2", "012 3", "013 0", "014", "5"}));
}

TEST(Klimawahl, ScanSortsByCharacterCodesAndClipsEurope) {
    const std::string dir = test::tempFolder("scan");
    kopf(dir, "paris.met", "Paris, Frankreich", 48.85, -2.35);
    kopf(dir, "Bremen.MET", "bremen", 53.05, -8.8);        // listed in lower case
    kopf(dir, "hb.met", "Bremen", 53.05, -8.8);            // upper case sorts first
    kopf(dir, "umea.met", "Ümeå", 63.8, -20.3);            // umlaut after every plain letter
    kopf(dir, "zagreb.met", "Zagreb", 45.8, -16.0);
    kopf(dir, "top.met", "Nordrand", 74.104, -10.0);       // y = 0: stays on the Europe map
    kopf(dir, "nord.met", "Nordmeer", 74.2, -10.0);        // y < 0: world only
    kopf(dir, "null.met", "Nullpunkt", 0, 0);              // world only, at (325, 123)
    kopf(dir, "klima.met", "Nie", 50, -10);                // never listed
    kopf(dir, "kurz.met", "Kurz", 50, -10, 0);             // three lines: still a station
    {
        std::string err;  // two lines only: no station
        ASSERT_TRUE(writeTextFileAtomic(dir + "/halb.met", {"Halb", "Breitengrad:  50"}, err));
        ASSERT_TRUE(writeTextFileAtomic(dir + "/notiz.txt", {"Text", "a", "b"}, err));
    }
    const StationTabelle t = stationenLesen(dir);
    EXPECT_EQ(namen(t.welt), (std::vector<std::string>{"Bremen", "Kurz", "Nordmeer", "Nordrand",
                                                        "Nullpunkt", "Paris", "Zagreb", "bremen", "Ümeå"}));
    EXPECT_EQ(namen(t.europa), (std::vector<std::string>{"Bremen", "Kurz", "Nordrand", "Paris", "Zagreb",
                                                          "bremen", "Ümeå"}));
    EXPECT_EQ(t.welt[7].datei, "Bremen.MET");  // the exact name on disk
    EXPECT_EQ(t.welt[0].datei, "hb.met");
    EXPECT_EQ(t.welt[8].datei, "umea.met");

    // Map positions worked out from the projections.
    const Station& top = t.europa[2];
    EXPECT_NEAR(top.x, 107.9559, 1e-3);
    EXPECT_NEAR(top.y, 0.0, 1e-4);
    const Station& nullpunkt = t.welt[4];
    EXPECT_NEAR(nullpunkt.x, 325.0, 1e-4);
    EXPECT_NEAR(nullpunkt.y, 123.0, 1e-4);
    EXPECT_NEAR(t.welt[3].x, 341.7778, 1e-3);  // 10° E
    EXPECT_NEAR(t.welt[3].y, -1.3300, 1e-3);   // 74.104° N lies above the world map's top row
    const Station& kurz = t.europa[1];        // 50° N 10° E
    EXPECT_NEAR(kurz.x, 109.4166, 1e-3);
    EXPECT_NEAR(kurz.y, 106.0576, 1e-3);

    EXPECT_EQ(stationsZeile(t.welt, "paris.met"), 5);
    EXPECT_EQ(stationsZeile(t.europa, "null.met"), -1);
    EXPECT_TRUE(stationenLesen(dir + "/fehlt").welt.empty());
    // A lower-case name, as an older project may hold it, finds the file on disk.
    EXPECT_EQ(dateiAufPlatte(dir, "bremen.met"), "Bremen.MET");
    EXPECT_EQ(dateiAufPlatte(dir, "paris.met"), "paris.met");
    EXPECT_EQ(dateiAufPlatte(dir, "fehlt.met"), "fehlt.met");
}

// Names that differ only in case, or only in bytes that are not UTF-8, are different files:
// each list entry opens exactly its own file.
TEST(Klimawahl, NamesThatDifferOnlyInCaseOrEncodingStayApart) {
    auto dir = test::tempFolder("zwillinge");
    struct Fall {
        const char* aufPlatte;
        const char* text;  // the entry's file name
        double breite;
    } faelle[] = {{"Athen.MET", "Athen.MET", 37.9}, {"athen.met", "athen.met", 38.1},
                  {"W\xFCrzburg.met", "Würzburg.met", 49.8}, {"W\xF6rzburg.met", "Wörzburg.met", 49.6}};
    for (const Fall& f : faelle) {
        auto zeilen = [&](int) { return test::Hour{10, 0, 0}; };
        test::writeClimate(dir, f.aufPlatte, f.breite, -10, -1, zeilen);
    }
    const StationTabelle t = stationenLesen(dir);
    ASSERT_EQ(t.welt.size(), 4u);
    for (const Fall& f : faelle) {
        const int zeile = stationsZeile(t.welt, f.text);
        ASSERT_GE(zeile, 0) << f.text;
        const std::string datei = dateiAufPlatte(dir, t.welt[static_cast<size_t>(zeile)].datei);
        EXPECT_EQ(datei, f.aufPlatte) << f.text;
        Model m;
        Standardwerte(m);
        ASSERT_TRUE(klima_laden(m, dir, datei).ok) << f.text;
        EXPECT_FLOAT_EQ(m.phi, static_cast<float>(f.breite * 0.01745)) << f.text;
    }
    // Only a name whose exact file is missing falls back to the case-insensitive lookup.
    EXPECT_EQ(dateiAufPlatte(dir, "ATHEN.met"), "Athen.MET");
    EXPECT_EQ(dateiAufPlatte(dir, "würzburg.met"), "W\xFCrzburg.met");
}

// A station whose header lies off the globe has no place on a map: it is left out.
TEST(Klimawahl, StationsOffTheGlobeAreLeftOut) {
    auto dir = test::tempFolder("globus");
    kopf(dir, "gut.met", "Gut", 50, -10);
    kopf(dir, "westen.met", "Westen", 50, -3E38);
    kopf(dir, "laenge.met", "Laenge", 50, 180.5);
    kopf(dir, "breite.met", "Breite", -90.5, 0);
    kopf(dir, "rand.met", "Rand", -90, 180);
    kopf(dir, "zone.met", "Zone", 50, -10);
    std::vector<std::string> l = readTextFile(dir + "/zone.met").lines;
    l[3] = "Zeitzone:     -15";
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(dir + "/zone.met", l, err)) << err;
    const StationTabelle t = stationenLesen(dir);
    EXPECT_EQ(namen(t.welt), (std::vector<std::string>{"Gut", "Rand"}));
    for (const Station& s : t.welt) {
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << s.name;
    }
}

TEST(Klimawahl, EqualNamesFollowTheSelectionSort) {
    // Folder order a, b, c with names B, B, A: position 0 takes "A" from c by exchanging it
    // with a, so the two "B" rows leave their folder order.
    const std::string dir = test::tempFolder("gleich");
    kopf(dir, "a.met", "B", 50, -10);
    kopf(dir, "b.met", "B", 50, -10);
    kopf(dir, "c.met", "A", 50, -10);
    const StationTabelle t = stationenLesen(dir);
    ASSERT_EQ(t.welt.size(), 3u);
    EXPECT_EQ(t.welt[0].datei, "c.met");
    EXPECT_EQ(t.welt[1].datei, "b.met");
    EXPECT_EQ(t.welt[2].datei, "a.met");
}

TEST(Klimawahl, GeneratedClimateFolderHasEveryRegionStation) {
    Model m;
    Standardwerte(m);
    const StationTabelle t = stationenLesen(std::string(KELOMIRA_PROGRAM_DIR) + "/klima");
    ASSERT_FALSE(t.welt.empty());
    for (int i = 1; i <= 12; ++i) {
        const int r = stationsZeile(t.europa, m.Regionsdateien(i));
        ASSERT_GE(r, 0) << m.Regionsdateien(i);
        // Germany lies in the middle of the Europe map.
        EXPECT_GT(t.europa[r].x, 80);
        EXPECT_LT(t.europa[r].x, 150);
        EXPECT_GT(t.europa[r].y, 70);
        EXPECT_LT(t.europa[r].y, 130);
    }
    for (size_t i = 1; i < t.welt.size(); ++i)
        EXPECT_LE(utf8ToCp1252(t.welt[i - 1].name), utf8ToCp1252(t.welt[i].name));
}

// A project without a source of its own takes the source that holds its climate file.
TEST(Klimawahl, TheSourceThatHoldsAClimateFile) {
    Model m;
    Standardwerte(m);
    const StationTabelle t = stationenLesen(std::string(KELOMIRA_PROGRAM_DIR) + "/klima");
    ASSERT_GE(stationsZeile(t.europa, "paris.met"), 0);
    ASSERT_LT(stationsZeile(t.europa, "singapur.met"), 0);
    EXPECT_EQ(quelleVonDatei(m, t, "trier.met"), 1);  // a region file, though on the Europe map too
    EXPECT_EQ(quelleVonDatei(m, t, "paris.met"), 2);
    EXPECT_EQ(quelleVonDatei(m, t, "singapur.met"), 3);
    EXPECT_EQ(quelleVonDatei(m, t, "fehlt.met"), 1);
}

TEST(Klimawahl, PostcodeInputRules) {
    struct Fall {
        const char* text;
        int zeichen;
        PlzTaste erwartet;
    };
    const Fall faelle[] = {
        {"", '0', PlzTaste::Annehmen},     {"1234", '9', PlzTaste::Annehmen},
        {"12345", '6', PlzTaste::Verwerfen}, {"12345", 8, PlzTaste::Annehmen},
        {"12", 'a', PlzTaste::Verwerfen},  {"12", ' ', PlzTaste::Verwerfen},
        {"12", '-', PlzTaste::Verwerfen},  {"1234", 13, PlzTaste::Suchen},
        {"12345", 13, PlzTaste::Suchen},   {"", 8, PlzTaste::Annehmen},
        {"12", 22, PlzTaste::Verwerfen},  // Ctrl+V
    };
    for (const Fall& f : faelle) EXPECT_EQ(plzTaste(f.text, f.zeichen), f.erwartet) << f.text << " " << f.zeichen;
}

TEST(Klimawahl, PostcodeSearch) {
    const std::string dir = test::tempFolder("plz");
    const std::string pfad = dir + "/plz.txt";
    std::string err;
    ASSERT_TRUE(writeTextFileAtomic(
        pfad, {"\"010 1\",\"011 12\"", "012  4", "013 0", "014 13", "015 5", "015 6", "016-3", "01"}, err));
    struct Fall {
        const char* plz;
        PlzErgebnis::Art art;
        int region;
    };
    const Fall faelle[] = {
        {"01099", PlzErgebnis::Region, 1},     {"01100", PlzErgebnis::Region, 12},
        {"01234", PlzErgebnis::Region, 4},     // a single digit behind a blank
        {"01300", PlzErgebnis::Ungueltig, 0},  // region 0
        {"09999", PlzErgebnis::Ungueltig, 0},  // prefix missing
        {"01400", PlzErgebnis::TabelleFalsch, 0},
        {"01577", PlzErgebnis::Region, 5},     // the first of two items decides
        {"01600", PlzErgebnis::Region, 3},     // the separator is not read
        {"0109", PlzErgebnis::Laenge, 0},      {"010999", PlzErgebnis::Laenge, 0},
    };
    for (const Fall& f : faelle) {
        const PlzErgebnis r = plzSuchen(pfad, f.plz);
        EXPECT_EQ(r.art, f.art) << f.plz;
        if (f.art == PlzErgebnis::Region) {
            EXPECT_EQ(r.region, f.region) << f.plz;
        }
    }
    EXPECT_EQ(plzSuchen(dir + "/fehlt.txt", "01099").art, PlzErgebnis::TabelleFehlt);
}

TEST(Klimawahl, TemperatureFiguresOfAClimate) {
    Model m;
    m.Dezimalzeichen = ',';
    const float te[13] = {0, -2.5f, 3, 3, 7, 12, 16.25f, 16.25f, 15, 12, 8, 3, -2.5f};
    for (int mon = 1; mon <= 12; ++mon) {
        m.Monate(mon).Te = te[mon];
        m.Monate(mon).Tage = kTage[mon];
    }
    // Every hour 5 °C except one hot and one cold hour; 31 February is outside the year.
    for (int mon = 1; mon <= 12; ++mon)
        for (int d = 1; d <= 31; ++d)
            for (int h = 1; h <= 24; ++h) m.Wetter(mon, d, h).Ta = 5;
    m.Wetter(7, 20, 15).Ta = 31.44f;
    m.Wetter(1, 3, 6).Ta = -12.36f;
    m.Wetter(2, 30, 1).Ta = -40;
    const KlimaKennwerte k = klimaKennwerte(m);
    EXPECT_EQ(k.monatMax, 6);  // the first of the two warmest months
    EXPECT_EQ(k.monatMin, 1);  // the first of the two coldest months
    float summe = 0;
    for (int mon = 1; mon <= 12; ++mon) summe = static_cast<float>(summe + te[mon] / 12.0);
    EXPECT_EQ(k.mittel, summe);
    EXPECT_EQ(k.anz_MaxMonatTemp, "16,3");  // 16.25 rounds away from zero
    EXPECT_EQ(k.anz_MinMonatTemp, "-2,5");
    EXPECT_EQ(k.anz_MittelJahrTemp, "7,5");  // 90.5 / 12 = 7.54
    EXPECT_EQ(k.anz_MaxJahrTemp, "31,4");
    EXPECT_EQ(k.anz_MinJahrTemp, "-12,4");
}

namespace {
struct Folge : Zufall {
    std::deque<double> werte;
    double naechster() override {
        const double u = werte.front();
        werte.pop_front();
        return u;
    }
};
}  // namespace

TEST(Zufall, RowsAndAFixedSequence) {
    Folge f;
    f.werte = {0.0, 0.2499, 0.25, 0.999999, 1.0};
    EXPECT_EQ(zufallsZeile(f, 4), 0);
    EXPECT_EQ(zufallsZeile(f, 4), 0);
    EXPECT_EQ(zufallsZeile(f, 4), 1);
    EXPECT_EQ(zufallsZeile(f, 4), 3);
    EXPECT_EQ(zufallsZeile(f, 4), 3);  // a broken generator still gives a valid row
    EXPECT_EQ(zufallsZeile(f, 0), -1);

    StandardZufall a, b;
    std::set<int> gesehen;
    for (int i = 0; i < 2000; ++i) {
        const double u = a.naechster();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        EXPECT_EQ(u, b.naechster());  // never seeded: every run draws the same sequence
        gesehen.insert(static_cast<int>(u * 10));
    }
    EXPECT_EQ(gesehen.size(), 10u);
}
