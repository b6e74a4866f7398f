// Writing climate files (".met"): the header numbers, the four record fields and whole files,
// exactly as the climate import writes them. The build-time climate generator uses the same
// code, so every file beside the program has the form an import would give it.
#pragma once

#include <string>
#include <vector>

namespace kelo {

// A header value (latitude, longitude, time zone): rounded to six decimals, then the shortest
// decimal form of at most seven significant digits, never with an exponent, one blank before it
// when not negative, and a zero before a leading decimal point (" 0.5", "-0.5", " 49.77",
// " 0.000012"). Every value of the globe fits the ten characters that readers take.
std::string headerNumber(double value);

// The record fields, not yet padded:
// day of the year in the data-file form (" 1");
std::string dayField(int day);
// temperature rounded to one decimal (halves to even), always with one decimal and a digit
// before the point (" 12.0", "-0.3", " 0.0");
std::string temperatureField(double ta);
// global irradiance rounded to a whole number, halves to even (" 151");
std::string globalField(double global);
// global irradiance as the sum of direct and diffuse, taken in single precision first;
std::string globalFromDirectField(double direct, double diffuse);
// diffuse irradiance rounded to one decimal, halves to even, no ".0" and no leading zero
// (" 87", " 87.3", " .5", " 123.4").
std::string diffuseField(double diffuse);

// Pads a field on the left with blanks to five characters; a longer field stays whole.
std::string padField(const std::string& field);
// One record line from four finished fields.
std::string recordLine(const std::string& day, const std::string& ta, const std::string& global,
                       const std::string& diffuse);

// The six header lines. Longitude and time zone count positive towards the west
// (central European time is written -1).
std::vector<std::string> climateHeaderLines(const std::string& stationText, double latitude,
                                            double longitudeWest, double zoneWest);

// One hour of a year: air temperature (°C), global and diffuse horizontal irradiance (W/m²).
struct ClimateHour {
    double ta = 0;
    double global = 0;
    double diffuse = 0;
};

// The 8760 record lines for the hours of a year given in calendar order (hour 1 = 1 January
// 0-1 h, hour 8760 = 31 December 23-24 h). The reader takes record 1 for the last hour of
// the year and record k + 1 for hour k, so record 1 holds hour 8760 and record k + 1 hour k.
// Record r carries day (r - 1) div 24 + 1.
std::vector<std::string> climateRecordLines(const std::vector<ClimateHour>& hoursOfYear);

// The whole file: header lines followed by the records of climateRecordLines.
std::vector<std::string> climateFileLines(const std::string& stationText, double latitude,
                                          double longitudeWest, double zoneWest,
                                          const std::vector<ClimateHour>& hoursOfYear);

// Writes the file as cp1252 with CR LF through a temporary file. Fails, writing nothing,
// unless exactly 8760 hours are given; `error` says why, and `ursache` (when given) receives
// the errno of a failed write (0 for the wrong number of hours).
bool writeClimateFile(const std::string& path, const std::string& stationText, double latitude,
                      double longitudeWest, double zoneWest,
                      const std::vector<ClimateHour>& hoursOfYear, std::string& error,
                      int* ursache = nullptr);

}  // namespace kelo
