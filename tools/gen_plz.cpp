// Writes the postcode table klima/plz.txt from data/plz_zones.csv:
//
//   gen_plz <plz_zones.csv> <plz.txt>
//
// The source gives, for every two-digit postcode zone in use, the position of its main town.
// Every three-digit prefix of a zone gets the climate region whose reference point is nearest
// to that position on the region map, the same rule that draws the regions; prefixes of zones
// that are not in use get region 0. One item per line: three digits, a blank, the region
// number right-aligned in two characters ("010  4", "788 12").
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "germany_map.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_plz <plz_zones.csv> <plz.txt>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "gen_plz: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<int> regionOfZone(100, 0);
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::stringstream ss(line);
        std::string zone, lat, lon;
        std::getline(ss, zone, ',');
        std::getline(ss, lat, ',');
        std::getline(ss, lon, ',');
        const int z = std::atoi(zone.c_str());
        if (zone.size() != 2 || z < 1 || z > 99) {
            std::fprintf(stderr, "gen_plz: bad zone '%s'\n", zone.c_str());
            return 1;
        }
        const kelo::MapPoint p = kelo::tools::germanyMapPoint(std::atof(lat.c_str()), std::atof(lon.c_str()));
        regionOfZone[static_cast<size_t>(z)] = kelo::tools::nearestRegion(p.x, p.y);
    }
    std::vector<std::string> items;
    for (int prefix = 0; prefix <= 999; ++prefix) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%03d %2d", prefix, regionOfZone[static_cast<size_t>(prefix / 10)]);
        items.push_back(buf);
    }
    std::string error;
    if (!kelo::writeTextFileAtomic(argv[2], items, error)) {
        std::fprintf(stderr, "gen_plz: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
