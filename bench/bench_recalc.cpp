// Speed of the recalculation that runs after every single input change.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/climate.h"
#include "core/model.h"
#include "core/recalc.h"
#include "haus.h"

namespace {

using kelo::bench::defaultHouse;
using kelo::bench::klimaDir;

// One input change: a new wall length, then the whole building.
void BM_FullRecalculation(benchmark::State& state) {
    kelo::Model m = defaultHouse();
    int i = 0;
    for (auto _ : state) {
        m.l = 10.0f + 0.1f * static_cast<float>(i++ % 10);
        kelo::Berechnen(m);
        benchmark::DoNotOptimize(m.Qh_Jahr);
    }
}
BENCHMARK(BM_FullRecalculation)->Unit(benchmark::kMicrosecond);

// The same with a heated attic, whose roof pitch follows the length.
void BM_FullRecalculationHeatedAttic(benchmark::State& state) {
    kelo::Model m = defaultHouse();
    m.Check_Dachgeschoss = 1;
    m.hd = 3;
    int i = 0;
    for (auto _ : state) {
        m.l = 10.0f + 0.1f * static_cast<float>(i++ % 10);
        kelo::Berechnen(m);
        benchmark::DoNotOptimize(m.Qh_Jahr);
    }
}
BENCHMARK(BM_FullRecalculationHeatedAttic)->Unit(benchmark::kMicrosecond);

// Turning the building: new facade irradiation, then the whole building.
void BM_OrientationChange(benchmark::State& state) {
    kelo::Model m = defaultHouse();
    int i = 0;
    for (auto _ : state) {
        m.orient = static_cast<int16_t>(i++ % 91 - 45);
        kelo::Monatswerte_berechnen(m);
        kelo::Berechnen(m);
        benchmark::DoNotOptimize(m.Qh_Jahr);
    }
}
BENCHMARK(BM_OrientationChange)->Unit(benchmark::kMicrosecond);

// Choosing another climate: reading the file, then the whole building.
void BM_ClimateLoad(benchmark::State& state) {
    kelo::Model m = defaultHouse();
    for (auto _ : state) {
        auto res = kelo::klima_laden(m, klimaDir(), m.Klimadatei);
        benchmark::DoNotOptimize(res.ok);
    }
}
BENCHMARK(BM_ClimateLoad)->Unit(benchmark::kMillisecond);

}  // namespace
