// Speed of the hourly temperature table and of the year's export text.
#include <benchmark/benchmark.h>

#include "core/temperaturen.h"
#include "haus.h"

namespace {

// Each iteration builds the whole year's export rows from the same const default house, so every
// run does identical work; DoNotOptimize on the rows' data keeps the result from being discarded.
void BM_TemperaturExportJahr(benchmark::State& state) {
    const kelo::Model m = kelo::bench::defaultHouse();
    for (auto _ : state) {
        auto zeilen = kelo::temperaturexport_zeilen(m);
        benchmark::DoNotOptimize(zeilen.data());
    }
}
BENCHMARK(BM_TemperaturExportJahr)->Unit(benchmark::kMillisecond);

void BM_TemperaturTabelleMonat(benchmark::State& state) {
    const kelo::Model m = kelo::bench::defaultHouse();
    for (auto _ : state) {
        // One month's temperature text with the month argument fixed at 1, measured in
        // microseconds rather than the year export's milliseconds.
        auto text = kelo::temperaturverlauf_text(m, 1);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_TemperaturTabelleMonat)->Unit(benchmark::kMicrosecond);

}  // namespace
