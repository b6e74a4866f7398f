// The station table data/stations.csv: one row per climate file. Read by the climate
// generator and by the tests that check the generated files against it.
#pragma once

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelo::tools {

struct Station {
    std::string file;     // file name in klima/, UTF-8
    std::string text;     // line 1 of the climate file: "Site (Country)"
    double latitude = 0;  // north positive
    double longitude = 0; // east positive
    double zone = 0;      // offset of local standard time from Greenwich, hours, east positive
    std::string group;    // "de" (region file), "europe" or "world"
    std::array<double, 12> temperature{};  // monthly mean air temperature, °C
    std::array<double, 12> irradiation{};  // monthly global horizontal irradiation, kWh/m²
    std::string source;
};

// Reads the table; rows are comma-separated without quoting, the first line names the columns.
// Returns false with a message on a missing file or a malformed row.
inline bool readStationTable(const std::string& path, std::vector<Station>& out,
                             std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    std::getline(in, line);  // column names
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string item;
        while (std::getline(ss, item, ',')) f.push_back(item);
        if (f.size() != 31) {
            error = path + ":" + std::to_string(lineNo) + ": expected 31 columns";
            return false;
        }
        Station s;
        s.file = f[0];
        s.text = f[1];
        s.latitude = std::strtod(f[2].c_str(), nullptr);
        s.longitude = std::strtod(f[3].c_str(), nullptr);
        s.zone = std::strtod(f[4].c_str(), nullptr);
        s.group = f[5];
        for (int m = 0; m < 12; ++m) {
            s.temperature[m] = std::strtod(f[6 + m].c_str(), nullptr);
            s.irradiation[m] = std::strtod(f[18 + m].c_str(), nullptr);
        }
        s.source = f[30];
        out.push_back(s);
    }
    return true;
}

}  // namespace kelo::tools
