// Small climate files written for tests: a header and 8760 records from a callback.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/textfile.h"

namespace kelo::test {

// A fresh folder below the test temp dir, private to this test process (ctest runs the tests
// of one executable in parallel processes).
inline std::string tempFolder(const std::string& name) {
    std::string dir = ::testing::TempDir() + "kelo_" + std::to_string(::getpid()) + "_" + name;
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot create " << dir;
    return dir;
}

// While it lives, every write of this process past `bytes` into a file fails with EFBIG: a
// failed save that also root meets (the tests run as root, who writes into read-only folders).
class Schreibgrenze {
public:
    explicit Schreibgrenze(rlim_t bytes) {
        vorher_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &neu) != 0) ADD_FAILURE() << "cannot limit the file size";
    }
    ~Schreibgrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, vorher_);
    }
    Schreibgrenze(const Schreibgrenze&) = delete;
    Schreibgrenze& operator=(const Schreibgrenze&) = delete;

private:
    rlimit alt_{};
    void (*vorher_)(int) = SIG_DFL;
};

// One record line: the four fields right-aligned in five characters each.
inline std::string record(int day, const std::string& ta, const std::string& g,
                          const std::string& d) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%5d%5s%5s%5s", day, ta.c_str(), g.c_str(), d.c_str());
    return buf;
}

inline std::string num(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Hour {
    double ta, g, d;
};

// Writes a climate file whose record r (1-based, as in the file) holds hourOfRecord(r).
inline std::string writeClimate(const std::string& folder, const std::string& name,
                                double lat, double lonWest, double zoneWest,
                                const std::function<Hour(int)>& hourOfRecord,
                                int records = 8760) {
    std::vector<std::string> lines = {
        "Teststation (Testland)",
        "Breitengrad:  " + num(lat, 4),
        "Längengrad:   " + num(lonWest, 4),
        "Zeitzone:     " + num(zoneWest, 0),
        "",
        "   dy   Ta G_Gh G_Dh"};
    for (int r = 1; r <= records; ++r) {
        Hour h = hourOfRecord(r);
        lines.push_back(record((r - 1) / 24 + 1, num(h.ta, 1), num(h.g, 0), num(h.d, 1)));
    }
    std::string err;
    std::string path = joinPath(folder, name);
    if (!writeTextFileAtomic(path, lines, err)) ADD_FAILURE() << err;
    return path;
}

// A model holding no results yet, for the chart figures: its usable floor area, German texts
// and the month lengths; tests fill in the results they need.
inline Model ergebnisModell(float an = 100) {
    Model m;
    m.A_N = an;
    m.Sprache = "d";
    m.Text_Jahresbilanz = "Jahresbilanz";
    for (int k = 1; k <= 12; ++k) m.Monate(k).Tage = kTage[k];
    return m;
}

}  // namespace kelo::test
