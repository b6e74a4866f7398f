// The default house of a new project in the default climate, recalculated once: the
// starting point of the core benchmarks.
#pragma once

#include <cstdio>
#include <string>

#include "core/climate.h"
#include "core/model.h"
#include "core/recalc.h"

namespace kelo::bench {

inline std::string klimaDir() { return std::string(KELOMIRA_PROGRAM_DIR) + "/klima"; }

inline Model defaultHouse() {
    Model m;
    Standardwerte(m);
    m.Sprache = "d";
    m.hd = 0;
    auto res = klima_laden(m, klimaDir(), m.Klimadatei);
    if (!res.ok) std::fprintf(stderr, "%s\n", res.error.c_str());
    Berechnen(m);
    return m;
}

}  // namespace kelo::bench
