/*
 * Tests the hourly temperature table in its three forms. temperaturZeile formats one hour as six
 * right-aligned 10-character fields: day, month, hour, outside, free-running and controlled
 * temperature. temperaturverlauf_text wraps one month's rows in a 26-line header, indents every
 * line by six blanks and ends each with CR LF. temperaturexport_zeilen returns the whole year as
 * 20 header lines followed by 8760 unindented rows. The tests build the expected rows of the view
 * and the export from temperaturZeile, so all three outputs must agree hour by hour.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "core/model.h"
#include "core/temperaturen.h"

using namespace kelo;

namespace {

// A model whose hourly arrays hold values that show where each row comes from.
Model tabelle(const char* sprache, char dezimal) {
    // Fills every hour with values that encode where they come from: Ta = month + day/100, T_frei
    // = 20 + hour/10, T_HK = -hour. For 31 December, hour 24, this gives 12.31, 22.4 and -24,
    // which appear as "12,3", "22,4" and "-24,0" in the expected last export row.
    Model m;
    m.Sprache = sprache;
    m.Dezimalzeichen = dezimal;
    for (int mo = 1; mo <= 12; ++mo) {
        m.Monate(mo).Tage = kTage[mo];
        m.Monate(mo).Name = sprache[0] == 'e' ? "Month" + std::to_string(mo) : "Monat" + std::to_string(mo);
        // Days past a month's Tage are filled too, yet the row counts below show that only Tage
        // days are printed.
        for (int d = 1; d <= 31; ++d)
            for (int h = 1; h <= 24; ++h) {
                m.Wetter(mo, d, h).Ta = static_cast<float>(mo + d / 100.0);
                m.T_frei(mo, d, h) = static_cast<float>(20 + h / 10.0);
                m.T_HK(mo, d, h) = static_cast<float>(-h);
            }
    }
    return m;
}

// Splits text at CR LF. A line without a final CR LF fails the EXPECT_NE check and is dropped, and
// empty text gives an empty vector.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find("\r\n", pos);
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        if (e == std::string::npos) break;
        out.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

}  // namespace

// Field order is day, month, hour, so 5 March at hour 7 reads "5 3 7". Each value is right-aligned
// in 10 characters, which makes offset 30 the start of the Ta field.
TEST(Temperaturtabelle, RowOfTheWorkedExampleWithDecimalComma) {
    Model m = tabelle("d", ',');
    m.Wetter(3, 5, 7).Ta = 2.3f;
    m.T_frei(3, 5, 7) = 18.0f;
    m.T_HK(3, 5, 7) = 20.0f;
    EXPECT_EQ(temperaturZeile(m, 3, 5, 7),
              "         5         3         7       2,3      18,0      20,0");
    m.Wetter(3, 5, 7).Ta = -12.5f;
    EXPECT_EQ(temperaturZeile(m, 3, 5, 7).substr(30, 10), "     -12,5");
    // Halves of the one-decimal pattern go away from zero; no "-0,0".
    m.Wetter(3, 5, 7).Ta = -0.04f;
    // 0.25 is exactly representable as a float, so it is a true half and shows as "0,3".
    m.T_frei(3, 5, 7) = 0.25f;
    // substr(30) takes the last three fields: Ta, T_frei and T_HK.
    EXPECT_EQ(temperaturZeile(m, 3, 5, 7).substr(30), "       0,0       0,3      20,0");
}

TEST(Temperaturtabelle, MonthTextHasHeaderRowsAndIndent) {
    struct Fall {
        int monat, tage;
    };
    for (Fall f : {Fall{1, 31}, Fall{2, 28}, Fall{4, 30}, Fall{12, 31}}) {
        const Model m = tabelle("d", '.');
        const std::vector<std::string> z = zeilen(temperaturverlauf_text(m, f.monat));
        // 26 header lines plus one row per hour. For February this is 26 + 24 × 28 = 698 lines.
        ASSERT_EQ(z.size(), 26u + 24u * f.tage) << "month " << f.monat;
        // Every line, including the blank header lines, starts with the six-blank indent.
        for (const std::string& l : z) EXPECT_EQ(l.compare(0, 6, "      "), 0);
        EXPECT_EQ(z[8], "           Monat" + std::to_string(f.monat));
        EXPECT_EQ(z[26], "      " + temperaturZeile(m, f.monat, 1, 1));
        EXPECT_EQ(z.back(), "      " + temperaturZeile(m, f.monat, f.tage, 24));
        // 66 = 6 indent + 6 fields × 10 characters.
        EXPECT_EQ(z[26].size(), 66u);
    }
}

TEST(Temperaturtabelle, HeadersInBothLanguages) {
    const std::vector<std::string> d = zeilen(temperaturverlauf_text(tabelle("d", '.'), 1));
    const std::vector<std::string> e = zeilen(temperaturverlauf_text(tabelle("e", '.'), 1));
    const std::vector<std::string> erwartetD = {
        "      ",
        "                                KELOmira",
        "      ____________________________________________________________",
        "      ",
        "                            Temperaturverläufe",
        "      ",
        "      Monat: ",
        "      ",
        "           Monat1",
        "      ",
        "      ",
        "      Legende:",
        "      ",
        "           T außen:       Außenlufttemperatur",
        "           T frei:        Raumlufttemperatur",
        "                          ohne Heizung und Kühlung",
        "           T HK:          Raumlufttemperatur",
        "                          mit Heizung und Kühlung",
        "      ",
        "      ",
        "      Temperaturdaten:",
        "      ",
        "             Tag     Monat    Stunde   T außen    T frei      T HK",
        "                                         in °C     in °C     in °C",
        "      ____________________________________________________________",
        "      "};
    EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 26), erwartetD);
    EXPECT_EQ(e[4], "                            Temperature courses");
    EXPECT_EQ(e[6], "      Month: ");
    EXPECT_EQ(e[13], "           T out:         Outside air temperature");
    // The English header keeps the German section title "Temperaturdaten:", so the test pins that
    // exact text.
    EXPECT_EQ(e[20], "      Temperaturdaten:");
    EXPECT_EQ(e[22], "             day     month      hour     T out    T fret      T HC");
    // The units line is the same in both languages.
    EXPECT_EQ(e[23], erwartetD[23]);
}

TEST(Temperaturtabelle, ExportOfTheYear) {
    for (const char* sp : {"d", "e"}) {
        const Model m = tabelle(sp, ',');
        const std::vector<std::string> z = temperaturexport_zeilen(m);
        // 8760 = 365 × 24 rows. The export has no 29 February.
        ASSERT_EQ(z.size(), 20u + 8760u);
        EXPECT_EQ(z[0], "                          KELOmira");
        EXPECT_EQ(z[19], "");
        EXPECT_EQ(z[17], "                                   in °C     in °C     in °C");
        EXPECT_EQ(z[16], sp[0] == 'e' ? "       day     Month      hour     T out    T free      T HC"
                                      : "       Tag     Monat    Stunde   T außen    T frei      T HK");
        EXPECT_EQ(z[3], sp[0] == 'e' ? "             Yearly temperature courses"
                                     : "             Jahres-Temperaturverläufe");
        // First and last hour of the year and both sides of month boundaries.
        EXPECT_EQ(z[20], temperaturZeile(m, 1, 1, 1));
        // 743 = 31 × 24 − 1 is the last hour of January, and offset 744 is the first hour of
        // February. Likewise 671 and 672 bracket the end of the 28-day February.
        EXPECT_EQ(z[20 + 743], temperaturZeile(m, 1, 31, 24));
        EXPECT_EQ(z[20 + 744], temperaturZeile(m, 2, 1, 1));
        EXPECT_EQ(z[20 + 744 + 671], temperaturZeile(m, 2, 28, 24));
        EXPECT_EQ(z[20 + 744 + 672], temperaturZeile(m, 3, 1, 1));
        EXPECT_EQ(z.back(), temperaturZeile(m, 12, 31, 24));
        // The export rows carry no indent and use the model's decimal comma.
        EXPECT_EQ(z.back(), "        31        12        24      12,3      22,4     -24,0");
    }
}

// The export's rows at the year's ends and across month boundaries carry the hour's own
// values, rounded to one decimal with halves away from zero (7 digits of a Single first).
TEST(Temperaturtabelle, ExportRowsAtTheBoundariesFromTheModelsValues) {
    Model m = tabelle("d", ',');
    struct Fall {
        size_t zeile;
        int monat, tag, stunde;
        float ta, frei, hk;
        const char* erwartet;
    };
    // 1.15f and 5.55f lie near halves as floats. The expected "1,2" and "5,6" show that each value
    // is first taken to seven significant digits, where it becomes an exact half, and then rounded
    // away from zero. Likewise -12.25 becomes "-12,3" and -0.05 becomes "-0,1".
    const Fall faelle[] = {
        {20, 1, 1, 1, -12.25f, 19.95f, 20.0f, "         1         1         1     -12,3      20,0      20,0"},
        {20 + 743, 1, 31, 24, 0.04f, -0.04f, 21.5f, "        31         1        24       0,0       0,0      21,5"},
        {20 + 744, 2, 1, 1, 1.15f, 26.04f, -0.05f, "         1         2         1       1,2      26,0      -0,1"},
        {20 + 744 + 671, 2, 28, 24, -3.0f, 17.36f, 20.0f, "        28         2        24      -3,0      17,4      20,0"},
        {20 + 744 + 672, 3, 1, 1, 5.55f, 18.0f, 20.0f, "         1         3         1       5,6      18,0      20,0"},
        {20 + 8759, 12, 31, 24, -7.45f, 15.0f, 19.0f, "        31        12        24      -7,5      15,0      19,0"},
    };
    for (const Fall& f : faelle) {
        m.Wetter(f.monat, f.tag, f.stunde).Ta = f.ta;
        m.T_frei(f.monat, f.tag, f.stunde) = f.frei;
        m.T_HK(f.monat, f.tag, f.stunde) = f.hk;
    }
    const std::vector<std::string> z = temperaturexport_zeilen(m);
    // at() throws if the export has fewer lines than a case's index, which makes the test fail
    // instead of reading past the end.
    for (const Fall& f : faelle) EXPECT_EQ(z.at(f.zeile), f.erwartet) << "line " << f.zeile;
    // The month view shows the same rows behind its indent.
    const std::vector<std::string> februar = zeilen(temperaturverlauf_text(m, 2));
    // Row 26 is the first data row, here 1 February at hour 1.
    EXPECT_EQ(februar[26], std::string("      ") + faelle[2].erwartet);
    EXPECT_EQ(februar.back(), std::string("      ") + faelle[3].erwartet);
}

// A value of ten or more characters fills its whole field: it keeps one blank before it, so
// that the row still reads as six fields split at the blanks, in the view and in the export.
// A row whose values fit keeps its 60 characters.
TEST(Temperaturtabelle, OverWideValuesKeepABlankBeforeThem) {
    struct Fall {
        float ta, frei, hk;
        const char* erwartet;
    };
    // A 10-character value such as "10000220.0" still gets one blank before it, so that row grows
    // to 61 characters.
    const Fall faelle[] = {
        // Nine characters still fit: exactly one blank, as before.
        {-999999.9f, 999999.9f, 20.0f, "         5         3         7 -999999.9  999999.9      20.0"},
        {32.5f, 10000220.0f, 20.0f, "         5         3         7      32.5 10000220.0      20.0"},
        // Seven significant digits, as every Single is written.
        {-1.0e8f, 20.0f, -12345678.0f, "         5         3         7 -100000000.0      20.0 -12345680.0"},
        {1.0e9f, 1.0e9f, 1.0e9f, "         5         3         7 1000000000.0 1000000000.0 1000000000.0"},
    };
    for (const Fall& f : faelle) {
        Model m = tabelle("e", '.');
        m.Wetter(3, 5, 7).Ta = f.ta;
        m.T_frei(3, 5, 7) = f.frei;
        m.T_HK(3, 5, 7) = f.hk;
        const std::string z = temperaturZeile(m, 3, 5, 7);
        EXPECT_EQ(z, f.erwartet);
        // Splitting on whitespace must give exactly six tokens, which shows that the blank before
        // each over-wide field keeps the fields apart.
        std::istringstream felder(z);
        std::vector<std::string> teile;
        for (std::string t; felder >> t;) teile.push_back(t);
        EXPECT_EQ(teile.size(), 6u) << z;
        const std::vector<std::string> export_ = temperaturexport_zeilen(m);
        // 744 + 672 hours precede March, and day 5 at hour 7 adds 4 × 24 + 6. That gives 1518,
        // plus the 20 header lines.
        EXPECT_EQ(export_.at(20 + 744 + 672 + 4 * 24 + 6), z);
        // In the month view the same hour sits at 26 + 96 + 6 = 128.
        EXPECT_EQ(zeilen(temperaturverlauf_text(m, 3)).at(26 + 4 * 24 + 6), "      " + z);
        // The neighbouring hours keep their 60 characters.
        EXPECT_EQ(export_.at(20 + 744 + 672 + 4 * 24 + 5).size(), 60u);
    }
}
