/*
 * Formats climate header values and hourly records into the fixed-column text that klima_laden
 * reads, and writes them as a file. Each record line is four fields padded to five characters, so
 * the reader finds temperature, global and diffuse irradiance at columns 6, 11 and 16. Each header
 * label is 14 characters, so the number starts at column 15. climateFileLines puts the six header
 * lines before the 8760 records, giving exactly the 8766 lines the reader requires.
 * writeClimateFile checks the hour count before building anything.
 */
#include "core/climate_writer.h"

#include <cmath>

#include "core/numbers.h"
#include "core/textfile.h"

namespace kelo {

namespace {

// " .5" -> " 0.5", "-.5" -> "-0.5".
std::string withLeadingZero(std::string s) {
    // Only the first two characters are checked, so a string already holding its zero passes
    // through unchanged.
    if (s.size() >= 2 && (s[0] == ' ' || s[0] == '-') && s[1] == '.') s.insert(1, "0");
    return s;
}

// Rounds to one decimal, halves to even, and keeps the result in single precision.
float roundOneDecimal(double v) { return sng(roundHalfEven32(v * 10.0) / 10.0); }

constexpr int kHoursOfYear = 8760;

}  // namespace

std::string headerNumber(double value) {
    // Readers take the ten characters from column 15: an exponent form (" 1.23456E-05") would
    // be cut to another number, and more than six decimals would not fit.
    const double sechsStellen = std::nearbyint(value * 1e6) / 1e6;
    return withLeadingZero(plainNumber(sechsStellen, 7));
}

std::string dayField(int day) { return dataNumber(static_cast<int32_t>(day)); }

std::string temperatureField(double ta) {
    std::string s = dataNumber(roundOneDecimal(ta));
    // A whole value written without a point gets ".0". Example: −0.25 becomes −2.5 tenths, rounds
    // to even −2 and ends as "-0.2".
    if (s.find('.') == std::string::npos) s += ".0";
    return withLeadingZero(s);
}

std::string globalField(double global) { return dataNumber(roundHalfEven32(global)); }

std::string globalFromDirectField(double direct, double diffuse) {
    // The sum is taken through sng before rounding, so a sum near a half can round differently
    // than in double.
    return dataNumber(roundHalfEven32(sng(direct + diffuse)));
}

std::string diffuseField(double diffuse) { return dataNumber(roundOneDecimal(diffuse)); }

std::string padField(const std::string& field) {
    // A field longer than five characters shifts every later column of the line.
    if (field.size() >= 5) return field;
    return std::string(5 - field.size(), ' ') + field;
}

std::string recordLine(const std::string& day, const std::string& ta, const std::string& global,
                       const std::string& diffuse) {
    return padField(day) + padField(ta) + padField(global) + padField(diffuse);
}

std::vector<std::string> climateHeaderLines(const std::string& stationText, double latitude,
                                            double longitudeWest, double zoneWest) {
    return {stationText,
            "Breitengrad:  " + headerNumber(latitude),
            "Längengrad:   " + headerNumber(longitudeWest),
            "Zeitzone:     " + headerNumber(zoneWest),
            "",
            "   dy   Ta G_Gh G_Dh"};
}

std::vector<std::string> climateRecordLines(const std::vector<ClimateHour>& hoursOfYear) {
    std::vector<std::string> lines;
    const int n = static_cast<int>(hoursOfYear.size());
    lines.reserve(hoursOfYear.size());
    for (int r = 1; r <= n; ++r) {
        // Record 1 holds the last hour; record r > 1 holds hour r - 1 (index r - 2).
        const ClimateHour& h = hoursOfYear[static_cast<size_t>(r == 1 ? n - 1 : r - 2)];
        lines.push_back(recordLine(dayField((r - 1) / 24 + 1), temperatureField(h.ta),
                                   globalField(h.global), diffuseField(h.diffuse)));
    }
    return lines;
}

std::vector<std::string> climateFileLines(const std::string& stationText, double latitude,
                                          double longitudeWest, double zoneWest,
                                          const std::vector<ClimateHour>& hoursOfYear) {
    std::vector<std::string> lines =
        climateHeaderLines(stationText, latitude, longitudeWest, zoneWest);
    std::vector<std::string> records = climateRecordLines(hoursOfYear);
    lines.insert(lines.end(), records.begin(), records.end());
    return lines;
}

bool writeClimateFile(const std::string& path, const std::string& stationText, double latitude,
                      double longitudeWest, double zoneWest,
                      const std::vector<ClimateHour>& hoursOfYear, std::string& error,
                      int* ursache) {
    // The count is checked before anything is written, so a wrong-sized year leaves the target
    // untouched. Setting ursache to 0 separates this case from a failed write.
    if (hoursOfYear.size() != static_cast<size_t>(kHoursOfYear)) {
        if (ursache) *ursache = 0;
        error = path + ": a climate year needs 8760 hours, got " +
                std::to_string(hoursOfYear.size());
        return false;
    }
    return writeTextFileAtomic(
        path, climateFileLines(stationText, latitude, longitudeWest, zoneWest, hoursOfYear),
        error, ursache);
}

}  // namespace kelo
