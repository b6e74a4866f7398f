// The climate files generated at build time, checked on their bytes against the station table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../../tools/station_table.h"
#include "core/climate.h"
#include "core/climate_writer.h"
#include "core/maps.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;
using kelo::tools::Station;

namespace {

// Folder where the build puts the generated climate files; every test below reads the station
// files from here.
const std::string kKlima = std::string(KELOMIRA_PROGRAM_DIR) + "/klima";
// Days per month for a 365-day year, indexed from 0 for January; 365 days of 24 hours give the
// 8760 records of a file.
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A table that fails to read only records a non-fatal failure and returns what was read, possibly
// nothing, so the loops over it then run zero times.
std::vector<Station> stations() {
    std::vector<Station> s;
    std::string err;
    EXPECT_TRUE(tools::readStationTable(std::string(KELOMIRA_SOURCE_DIR) + "/data/stations.csv", s, err))
        << err;
    return s;
}

// Splits bytes at CR LF; fails the test on a line end of any other kind.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& name) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t cr = bytes.find("\r\n", start);
        EXPECT_NE(cr, std::string::npos) << name << ": last line without CR LF";
        // Without a closing CR LF the remaining bytes are not taken as a line: "a\r\nb" gives
        // {"a"} and one failure.
        if (cr == std::string::npos) break;
        std::string line = bytes.substr(start, cr - start);
        // A lone CR or LF inside a line counts as a fault of its own.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": stray line end";
        lines.push_back(line);
        start = cr + 2;
    }
    return lines;
}

// False on an empty string, so a field that fieldValue rejected never passes as a number.
bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A right-aligned five-character field: blanks, then a value without blanks; only a negative
// value may fill all five characters.
std::string fieldValue(const std::string& field) {
    // "   -5" gives "-5", "-10.0" gives "-10.0", while "12345" (no leading blank, no minus) and "
    // " give "", which fails every later check.
    size_t p = field.find_first_not_of(' ');
    if (p == std::string::npos || (p == 0 && field[0] != '-')) return "";
    return field.substr(p);
}

// One record's values as read from the file: temperature, global and diffuse.
struct HourValue {
    double ta, g, d;
};

// Reads the 8760 records on their bytes and returns them by hour of the year (index 0 =
// hour 1); record 1 holds hour 8760, record k + 1 hour k.
std::vector<HourValue> checkedHours(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<HourValue> hours(8760);
    for (int r = 1; r <= 8760; ++r) {
        const std::string& line = lines[static_cast<size_t>(5 + r)];
        SCOPED_TRACE(name + " record " + std::to_string(r) + ": '" + line + "'");
        // Four right-aligned fields of five characters each make 20.
        EXPECT_EQ(line.size(), 20u);
        if (line.size() != 20u) continue;
        std::string day = fieldValue(line.substr(0, 5)), ta = fieldValue(line.substr(5, 5)),
                    g = fieldValue(line.substr(10, 5)), d = fieldValue(line.substr(15, 5));
        // The day field counts records, not hours: records 1 to 24 carry day 1, record 25 day 2,
        // record 8760 day 365, although record 1 holds hour 8760.
        EXPECT_EQ(day, std::to_string((r - 1) / 24 + 1));
        // Temperature: optional minus, at least one digit, the point and exactly one decimal.
        std::string t = ta.size() && ta[0] == '-' ? ta.substr(1) : ta;
        EXPECT_GE(t.size(), 3u);
        if (t.size() >= 3) {
            EXPECT_TRUE(allDigits(t.substr(0, t.size() - 2)) && t[t.size() - 2] == '.' &&
                        allDigits(t.substr(t.size() - 1)));
        }
        EXPECT_TRUE(allDigits(g));
        // Diffuse: whole number, or ".d" / "dd.d" with a decimal other than 0 and no leading 0.
        size_t dot = d.find('.');
        if (dot == std::string::npos) {
            EXPECT_TRUE(allDigits(d));
        } else {
            EXPECT_EQ(dot, d.size() - 2);
            EXPECT_NE(d.back(), '0');
            EXPECT_TRUE(dot == 0 || (allDigits(d.substr(0, dot)) && d[0] != '0'));
        }
        // Record 1 goes to index 8759 (hour 8760), record 2 to index 0 (hour 1).
        const int hour = r == 1 ? 8760 : r - 1;
        hours[static_cast<size_t>(hour - 1)] = {std::atof(ta.c_str()), std::atof(g.c_str()),
                                                std::atof(d.c_str())};
    }
    return hours;
}

// Highest extraterrestrial irradiance on the horizontal during an hour (W/m²), 0 when the sun
// stays below the horizon all hour.
double sunCeiling(const Station& s, int day, int hour) {
    const double deg = 3.14159265358979 / 180;
    // Declination in radians from the day of the year.
    const double decl = std::sin(2 * 3.14159265358979 * (day + 284) / 365.0) * 23.45 * deg;
    const double b = (day - 81) * 360.0 / 364.0 * deg;
    // Equation of time in minutes.
    const double eot = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
    // The same dL the reader forms from the header: the file holds -longitude and -zone, and the
    // reader computes Längengrad - 15 * Zeitzone.
    const double dL = -s.longitude + 15 * s.zone;
    double best = 0;
    // Samples the 61 whole minutes from clock time hour - 1 to hour; best starts at 0, so an hour
    // with the sun always below the horizon gives 0.
    for (int k = 0; k <= 60; ++k) {
        const double clock = hour - 1 + k / 60.0;
        // Solar time is clock time + (E - 4 dL) / 60 hours; the hour angle is 15° per hour from
        // solar noon.
        const double w = (15 * (clock + (eot - 4 * dL) / 60) - 180) * deg;
        const double cz = std::cos(decl) * std::cos(w) * std::cos(s.latitude * deg) +
                          std::sin(s.latitude * deg) * std::sin(decl);
        // The solar constant 1367 W/m² times 1.034, times the cosine of the zenith angle.
        best = std::max(best, 1367 * 1.034 * cz);
    }
    return best;
}

}  // namespace

TEST(ClimateData, StationTableNamesEveryRegionFileAndStaysWithinLimits) {
    auto table = stations();
    Model m;
    Standardwerte(m);
    // At least 12 rows are needed before rows 0 to 11 are indexed below.
    ASSERT_GE(table.size(), 12u);
    EXPECT_LE(table.size(), 60u);
    // The first twelve rows are the region files in the order Regionsdateien gives them, all in
    // group "de".
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(table[static_cast<size_t>(i - 1)].file, m.Regionsdateien(i));
        EXPECT_EQ(table[static_cast<size_t>(i - 1)].group, "de");
    }
    std::set<std::string> files, names;
    for (const auto& s : table) {
        // insert returns false on a second equal key, so duplicate files or names fail here.
        EXPECT_TRUE(files.insert(s.file).second) << s.file;
        EXPECT_TRUE(names.insert(s.text).second) << s.text;
        EXPECT_TRUE(s.group == "de" || s.group == "europe" || s.group == "world") << s.file;
        EXPECT_EQ(s.text.find(','), std::string::npos) << "a comma would cut the listed name";
        EXPECT_EQ(s.text.back(), ')');
        EXPECT_TRUE(fileExists(joinPath(kKlima, s.file))) << s.file;
    }
}

TEST(ClimateData, StationsLieInsideTheirMaps) {
    for (const auto& s : stations()) {
        MapPoint w = worldMapPoint(s.latitude, s.longitude);
        EXPECT_TRUE(onWorldMap(w)) << s.file << " " << w.x << "," << w.y;
        // Stations of the world group are checked on the world map only.
        if (s.group != "world") {
            MapPoint e = europeMapPoint(s.latitude, s.longitude);
            EXPECT_TRUE(onEuropeMap(e)) << s.file << " " << e.x << "," << e.y;
        }
    }
}

TEST(ClimateData, EveryFileHasTheLayoutAndMatchesTheTable) {
    for (const auto& s : stations()) {
        SCOPED_TRACE(s.file);
        std::string bytes;
        ASSERT_TRUE(readBytes(joinPath(kKlima, s.file), bytes));
        auto lines = crlfLines(bytes, s.file);
        // Six header lines and 8760 records.
        ASSERT_EQ(lines.size(), 8766u);
        // The first line is the station text converted from UTF-8 to CP1252.
        EXPECT_EQ(lines[0], utf8ToCp1252(s.text));
        EXPECT_EQ(lines[1], "Breitengrad:  " + headerNumber(s.latitude));
        EXPECT_EQ(lines[2], "L\xE4ngengrad:   " + headerNumber(-s.longitude));
        EXPECT_EQ(lines[3], "Zeitzone:     " + headerNumber(-s.zone));
        // The reader's ten-character window from column 15 must give the same number as the whole
        // written text.
        EXPECT_EQ(readNumber(lines[1].substr(14, 10)), std::stod(headerNumber(s.latitude)));
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[5], "   dy   Ta G_Gh G_Dh");
        auto hours = checkedHours(lines, s.file);

        // hours is in hour-of-year order, so i walks it in step with month, day and hour.
        size_t i = 0;
        int day = 0;
        for (int m = 0; m < 12; ++m) {
            double tSum = 0, gSum = 0;
            for (int d = 0; d < kDays[m]; ++d) {
                ++day;
                for (int h = 1; h <= 24; ++h, ++i) {
                    const HourValue& v = hours[i];
                    tSum += v.ta;
                    gSum += v.g;
                    EXPECT_GE(v.g, v.d) << "day " << day << " hour " << h;
                    EXPECT_GE(v.d, 0);
                    const double ceiling = sunCeiling(s, day, h);
                    // Global irradiance never exceeds the highest extraterrestrial value of the
                    // hour, and is 0 when the sun stays down all hour.
                    EXPECT_LE(v.g, ceiling) << "day " << day << " hour " << h;
                    if (ceiling <= 0) {
                        EXPECT_EQ(v.g, 0) << "night, day " << day << " hour " << h;
                    }
                }
            }
            const int n = kDays[m] * 24;
            EXPECT_NEAR(tSum / n, s.temperature[m], 0.05) << "month " << m + 1;
            // gSum is in Wh/m²; divided by 1000 it is compared in kWh/m² within 1 % of the table.
            EXPECT_NEAR(gSum / 1000, s.irradiation[m], 0.01 * s.irradiation[m]) << "month " << m + 1;
        }
    }
}

TEST(ClimateData, ReaderSeesTheSunWhereTheFileHasBeamIrradiance) {
    for (const auto& s : stations()) {
        SCOPED_TRACE(s.file);
        Model m;
        Standardwerte(m);
        auto res = klima_laden(m, kKlima, s.file);
        ASSERT_TRUE(res.ok) << res.error;
        std::string bytes;
        ASSERT_TRUE(readBytes(joinPath(kKlima, s.file), bytes));
        auto hours = checkedHours(crlfLines(bytes, s.file), s.file);
        size_t i = 0;
        for (int mon = 1; mon <= 12; ++mon) {
            EXPECT_NEAR(m.Monate(mon).Te, s.temperature[static_cast<size_t>(mon - 1)], 0.05);
            for (int d = 1; d <= kDays[mon - 1]; ++d)
                for (int h = 1; h <= 24; ++h, ++i) {
                    const auto& w = m.Wetter(mon, d, h);
                    EXPECT_FLOAT_EQ(w.Ta, static_cast<float>(hours[i].ta));
                    // Beam at normal incidence from the real files stays below 1100 W/m².
                    EXPECT_LE(w.I_dir, 1100.0f) << mon << "/" << d << " " << h;
                    // Beam in the file is beam the reader keeps: the sun is up where it shines.
                    if (hours[i].g > hours[i].d) {
                        EXPECT_GT(w.I_dir, 0.0f) << mon << "/" << d << " " << h;
                    }
                }
        }
    }
}

TEST(ClimateData, GeneratingAgainGivesTheSameBytes) {
    const std::string table = std::string(KELOMIRA_SOURCE_DIR) + "/data/stations.csv";
    for (const char* run : {"gen_a", "gen_b"}) {
        auto dir = test::tempFolder(run);
        // Runs the generator on the table into a fresh folder; the paths are quoted with single
        // quotes for the shell.
        std::string cmd = std::string("'") + KELOMIRA_GEN_KLIMA + "' '" + table + "' '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        for (const auto& s : stations()) {
            std::string fresh, built;
            ASSERT_TRUE(readBytes(joinPath(dir, s.file), fresh)) << s.file;
            ASSERT_TRUE(readBytes(joinPath(kKlima, s.file), built)) << s.file;
            // Both runs must match the built files byte for byte, so the output must not depend on
            // the run.
            EXPECT_TRUE(fresh == built) << s.file << " differs in run " << run;
        }
    }
}

TEST(Maps, ProjectionsPutKnownPointsWhereTheStationTableExpects) {
    // Latitude 74.104 at 10° E lies on the top edge of the Europe map, and 74.2 already lies off
    // it.
    MapPoint top = europeMapPoint(74.104, 10);
    EXPECT_NEAR(top.y, 0, 1e-9);
    EXPECT_NEAR(top.x, 108.0, 0.5);
    EXPECT_TRUE(onEuropeMap(top));
    EXPECT_FALSE(onEuropeMap(europeMapPoint(74.2, 10)));
    MapPoint origin = worldMapPoint(0, 0);
    EXPECT_DOUBLE_EQ(origin.x, 325);
    EXPECT_DOUBLE_EQ(origin.y, 123);
    // Bounds are inclusive on the Europe map.
    EXPECT_TRUE(onEuropeMap({0, 0}));
    EXPECT_TRUE(onEuropeMap({233, 200}));
    EXPECT_FALSE(onEuropeMap({233.01, 100}));
    EXPECT_FALSE(onEuropeMap({-0.01, 100}));
    // Meridians converge towards the north: the shear grows downwards, west of 7.2° E it is negative.
    MapPoint southWest = europeMapPoint(40, -5);
    MapPoint northWest = europeMapPoint(70, -5);
    EXPECT_LT(southWest.x, northWest.x);
}
