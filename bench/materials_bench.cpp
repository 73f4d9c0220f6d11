#include <benchmark/benchmark.h>

#include <string>

#include "materials/material_table.h"

namespace kalorium {
namespace {

// A file of the shipped kind: a comment block, then full and partly filled material lines with
// a two-byte character in some names, so that column counting is exercised as in real files.
std::string GeneratedFile(long lines) {
    static const char* const kLines[] = {
        "Aluminum                    S      25        75       900     0.215       660       380"
        "        90      2450     11400      2720       220",
        "Glass (Pyrex®)              S       3         9       840      0.20",
        "Mercury                     L               180       139    0.0333     -38.9      11.8"
        "      2.82       357       272      65.0",
        "Air                         G              3400       721     0.172                    "
        "                                               0.023",
    };
    std::string file = "# generated for the benchmark\n# name, state, eleven fields\n";
    for (long i = 0; i < lines; ++i) {
        file += kLines[i % 4];
        file += "\r\n";
    }
    return file;
}

void BM_ParseMaterials(benchmark::State& state) {
    const std::string file = GeneratedFile(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseMaterials(file));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(file.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseMaterials)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace kalorium

BENCHMARK_MAIN();
