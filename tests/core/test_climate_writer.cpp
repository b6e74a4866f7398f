/*
 * Tests the writer side of the climate files against the format the reader takes. The field
 * formatters produce bare text that padField right-aligns into five-character columns, while
 * header numbers carry their own sign slot and are written without an exponent. Random values over
 * the whole globe check that the reader's ten-character window reads back what was written.
 * climateRecordLines puts the last hour of the year in record 1, and writeClimateFile writes
 * CP1252 with CR LF that klima_laden reads back. A year of the wrong length is refused and leaves
 * the existing file alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/climate.h"
#include "core/climate_writer.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;

namespace {
// Formatter, its input, and the expected text after padField; header cases are compared without
// padding.
struct FieldCase {
    const char* what;
    std::string (*format)(double);
    double value;
    const char* padded;
};

// Wrappers of the exact type std::string(double) that the FieldCase pointer takes.
std::string temperature(double v) { return temperatureField(v); }
std::string global(double v) { return globalField(v); }
std::string diffuse(double v) { return diffuseField(v); }
std::string header(double v) { return headerNumber(v); }
}  // namespace

TEST(ClimateWriter, FieldsAreFormattedAsTheImportWritesThem) {
    // The cases expect ties to go to the even digit: 150.5 gives 150, 151.5 gives 152, and 2.25
    // gives 2.2. -0.04 gives "0.0" with no minus, and a six-character diffuse like " 123.4" is not
    // cut by padField.
    const FieldCase cases[] = {
        {"temperature", temperature, 0.3, "  0.3"},
        {"temperature", temperature, -0.3, " -0.3"},
        {"temperature", temperature, 12, " 12.0"},
        {"temperature", temperature, 0.04, "  0.0"},
        {"temperature", temperature, -0.04, "  0.0"},
        {"temperature", temperature, 2.25, "  2.2"},
        {"temperature", temperature, 2.35, "  2.4"},
        {"temperature", temperature, -10, "-10.0"},
        {"temperature", temperature, -12.35, "-12.4"},
        {"global", global, 150.5, "  150"},
        {"global", global, 151.5, "  152"},
        {"global", global, 0, "    0"},
        {"global", global, 1002.4, " 1002"},
        {"diffuse", diffuse, 0.5, "   .5"},
        {"diffuse", diffuse, 87, "   87"},
        {"diffuse", diffuse, 87.3, " 87.3"},
        {"diffuse", diffuse, 123.45, " 123.4"},
        {"diffuse", diffuse, 0.04, "    0"},
        {"header", header, 0.5, " 0.5"},
        {"header", header, -0.5, "-0.5"},
        {"header", header, 49.7704, " 49.7704"},
        {"header", header, -1, "-1"},
        {"header", header, 5.5, " 5.5"},
        {"header", header, 0, " 0"},
        {"header", header, 123.456789, " 123.4568"},
    };
    for (const auto& c : cases) {
        std::string f = c.format(c.value);
        // A header number already carries a leading blank in place of the minus, so it is compared
        // as formatted.
        if (std::string(c.what) != "header") f = padField(f);
        EXPECT_EQ(f, c.padded) << c.what << " " << c.value;
    }
    // 100.4 + 50.3 = 150.7 rounds to 151.
    EXPECT_EQ(padField(globalFromDirectField(100.4, 50.3)), "  151");
    EXPECT_EQ(padField(dayField(365)), "  365");
}

TEST(ClimateWriter, HeaderLinesPutValuesFromColumn15) {
    // "Breitengrad:  " and "Längengrad:   " are 14 characters each, so the sign slot of the value
    // falls on column 15.
    auto lines = climateHeaderLines("Würzburg (Deutschland)", 49.7704, -9.9576, -1);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Würzburg (Deutschland)");
    EXPECT_EQ(lines[1], "Breitengrad:   49.7704");
    EXPECT_EQ(lines[2], "Längengrad:   -9.9576");
    EXPECT_EQ(lines[3], "Zeitzone:     -1");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "   dy   Ta G_Gh G_Dh");
}

// A small coordinate is written in plain decimals: " 1.23456E-05" would be cut by the reader's
// ten-character window to 1.23456 and move the station by more than a degree.
TEST(ClimateWriter, HeaderValuesAreWrittenWithoutExponent) {
    // Small values are written with six decimals (0.0000004 gives " 0"), and large ones are
    // rounded to seven significant digits (12345678 gives " 12345680").
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{0.0000123456, " 0.000012"}, {-0.0000123456, "-0.000012"}, {0.0000004, " 0"},
                  {0.0000006, " 0.000001"},    {-179.9999999, "-180"},       {12345678, " 12345680"}};
    for (const auto& f : faelle) EXPECT_EQ(headerNumber(f.wert), f.text) << f.wert;
    const auto lines = climateHeaderLines("x", 0.0000123456, -0.0000123456, 0);
    EXPECT_EQ(lines[1], "Breitengrad:   0.000012");
    EXPECT_EQ(lines[2], "Längengrad:   -0.000012");
}

// Every header value of the globe reads back from the reader's window (columns 15 to 24) within
// 1e-6 of the value written, and that differs from the value given only by its rounding to six
// decimals and seven digits.
TEST(ClimateWriter, HeaderValuesReadBackWithinAMillionthOfADegree) {
    // A 64-bit linear congruential generator with a fixed seed, so every run draws the same
    // values; the top 53 bits divided by 2^53 give [0, 1).
    uint64_t state = 99;
    auto zufall = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(state >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 20000; ++i) {
        // Bounds of latitude, longitude and time zone in turn.
        const double grenze = i % 3 == 0 ? 90 : i % 3 == 1 ? 180 : 14;
        // Values of every size down to a millionth and below.
        const double wert = (2 * zufall() - 1) * grenze * std::pow(10.0, -std::floor(zufall() * 9));
        const std::string zeile = "Breitengrad:  " + headerNumber(wert);
        // The whole line has to fit within the 24 columns, so the reader's window holds the
        // complete value.
        ASSERT_LE(zeile.size(), 24u) << wert << ": " << zeile;
        const double geschrieben = readNumber(std::string_view(zeile).substr(14));
        const double gelesen = readNumber(std::string_view(zeile).substr(14, 10));
        // geschrieben reads the full text and gelesen only the ten-character window; they may
        // differ by at most 1e-6.
        EXPECT_LE(std::fabs(gelesen - geschrieben), 1e-6) << wert << ": " << zeile;
        // Half a unit in the seventh significant digit: for 123.456789 it is 0.5 * 10^(2 - 6) =
        // 5e-5, in line with " 123.4568".
        const double stellen7 = std::fabs(wert) < 1e-300 ? 0 : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(wert))) - 6);
        EXPECT_LE(std::fabs(geschrieben - wert), (5e-7 + stellen7) * 1.0000001 + 1e-12) << wert << ": " << zeile;
        EXPECT_EQ(zeile.find('E'), std::string::npos) << zeile;
    }
}

TEST(ClimateWriter, FirstRecordHoldsTheLastHourOfTheYear) {
    std::vector<ClimateHour> hours(8760);
    // Index k holds hour k + 1 of the year.
    for (int k = 0; k < 8760; ++k) hours[k] = {(k % 100) / 10.0, 0, 0};
    hours[8759] = {-7.5, 300, 120};
    auto rec = climateRecordLines(hours);
    ASSERT_EQ(rec.size(), 8760u);
    EXPECT_EQ(rec[0], "    1 -7.5  300  120");  // hour 8760 in record 1
    EXPECT_EQ(rec[1], "    1  0.0    0    0");  // hour 1 in record 2
    // Record 25 holds index 23: 23 % 100 / 10 = 2.3, and (25 - 1) / 24 + 1 gives day 2.
    EXPECT_EQ(rec[24], "    2  2.3    0    0");  // record 25 holds hour 24, day field 2
    // Record 8760 holds index 8758: 58 / 10 = 5.8.
    EXPECT_EQ(rec[8759], "  365  5.8    0    0");  // record 8760 holds hour 8759
}

TEST(ClimateWriter, WrittenFileIsCp1252WithCrLfAndReadsBack) {
    auto dir = test::tempFolder("writer");
    std::vector<ClimateHour> hours(8760, ClimateHour{1.0, 0, 0});
    hours[0] = {-2.0, 0, 0};
    hours[8759] = {5.0, 0, 0};
    std::string err;
    std::string path = joinPath(dir, "münchen.met");
    ASSERT_TRUE(writeClimateFile(path, "München (Deutschland)", 48.1632, -11.5429, -1, hours, err))
        << err;
    std::string bytes;
    ASSERT_TRUE(readBytes(path, bytes));
    const std::string head =
        "M\xFCnchen (Deutschland)\r\nBreitengrad:   48.1632\r\nL\xE4ngengrad:   -11.5429\r\n"
        "Zeitzone:     -1\r\n\r\n   dy   Ta G_Gh G_Dh\r\n    1  5.0    0    0\r\n"
        "    1 -2.0    0    0\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // After the six header lines and the first two records come 8758 records of 20 characters plus
    // CR LF, 22 bytes each.
    EXPECT_EQ(bytes.size(), head.size() + 8758u * 22u);
    EXPECT_EQ(bytes.substr(bytes.size() - 22), "  365  1.0    0    0\r\n");

    Model m;
    Standardwerte(m);
    auto res = klima_laden(m, dir, "münchen.met");
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_FLOAT_EQ(m.Wetter(12, 31, 24).Ta, 5.0f);
    EXPECT_FLOAT_EQ(m.Wetter(1, 1, 1).Ta, -2.0f);
    EXPECT_NEAR(m.phi, 48.1632 * 0.01745, 1e-5);
    // The reader forms dL as Längengrad - 15 * Zeitzone = -11.5429 + 15.
    EXPECT_NEAR(m.dL, -11.5429 + 15, 1e-4);
}

TEST(ClimateWriter, RefusesAYearOfTheWrongLengthAndKeepsTheOldFile) {
    auto dir = test::tempFolder("writer_short");
    std::string path = joinPath(dir, "a.met");
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(path, "old", err)) << err;
    std::vector<ClimateHour> hours(8759);
    // 8759 hours are refused, and the error names the expected 8760.
    EXPECT_FALSE(writeClimateFile(path, "A (B)", 0, 0, 0, hours, err));
    EXPECT_NE(err.find("8760"), std::string::npos);
    std::string bytes;
    ASSERT_TRUE(readBytes(path, bytes));
    // The earlier content survives the refused write unchanged.
    EXPECT_EQ(bytes, "old");
}
