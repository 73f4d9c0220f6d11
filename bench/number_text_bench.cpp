/*
 * Times number formatting and parsing with Google Benchmark. Each benchmark hands a callable to
 * one of two runners, which apply it to a whole list per iteration: the formatters get the
 * doubles, the parsers the texts derived from them. Both lists are built on first use and then
 * shared unchanged, so results within a group compare like with like.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"

// Each format against the std::to_chars call it builds on, and ParseNumber against
// std::from_chars, all on the same values: what the program shows and reads, plus a few
// extremes and one value that needs the exact expansion.
namespace {

const std::vector<double>& Values() {
    // Some entries sit on rounding edges: 0.125 is an exact tie at two decimals, while 1.005 is
    // stored slightly below its written value. -0.0 equals 0 but keeps its sign, and 5e-324 is the
    // smallest positive double.
    static const std::vector<double> values = {
        25,
        -40,
        98.6,
        -273.15,
        37.77777777777778,
        310.92777777777775,
        0,
        -0.0,
        4186,
        2090,
        0.000012,
        0.0000125,
        0.000025,
        334000,
        2256000,
        0.9,
        401,
        0.026,
        1234567.891,
        0.125,
        1.005,
        2.675,
        99.995,
        -0.001,
        0.1 + 0.2,
        2.0 / 3.0,
        1e20,
        1e300,
        1e-100,
        5e-324,
        -1.5e-7,
        123456.7,
        0.0000996,
        -0.0034,
        36.6,
        1.234567890001498,
    };
    return values;
}

// The texts a user would type for those values, in the form the parser reads most.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (double value : Values()) {
            char text[32];
            // Without a format, to_chars writes the shortest text that reads back as the same
            // double, at most 24 characters, so 32 are enough. It adds no terminator; the returned
            // end pointer bounds the string.
            result.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
        }
        return result;
    }();
    return texts;
}

template <typename Function>
void RunOverValues(benchmark::State& state, Function function) {
    for (auto _ : state) {
        for (double value : Values()) {
            benchmark::DoNotOptimize(function(value));
        }
    }
    // One iteration makes 36 conversions, so 1000 iterations count as 36000 items and the reported
    // rate is per conversion.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}

void BM_ToCharsScientific16(benchmark::State& state) {
    RunOverValues(state, [](double value) {
        char text[32];
        // Sixteen digits after the point make 17 significant ones, enough to tell any two doubles
        // apart.
        return std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16)
            .ptr;
    });
}

void BM_FormatFixed2(benchmark::State& state) {
    RunOverValues(state, [](double value) { return kalorium::FormatFixed(value, 2); });
}

void BM_FormatFixed4(benchmark::State& state) {
    RunOverValues(state, [](double value) { return kalorium::FormatFixed(value, 4); });
}

void BM_FormatExp2(benchmark::State& state) {
    RunOverValues(state, kalorium::FormatExp2);
}

void BM_FormatGeneral(benchmark::State& state) {
    RunOverValues(state, kalorium::FormatGeneral);
}

void BM_GridValue(benchmark::State& state) {
    RunOverValues(state, kalorium::GridValue);
}

template <typename Function>
void RunOverTexts(benchmark::State& state, Function function) {
    for (auto _ : state) {
        for (const std::string& text : Texts()) {
            benchmark::DoNotOptimize(function(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Texts().size()));
}

void BM_FromChars(benchmark::State& state) {
    RunOverTexts(state, [](const std::string& text) {
        double value = 0;
        // The error code is not read; a failed parse would leave value at 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}

void BM_ParseNumber(benchmark::State& state) {
    RunOverTexts(state, [](const std::string& text) { return kalorium::ParseNumber(text); });
}

}  // namespace

BENCHMARK(BM_ToCharsScientific16);
BENCHMARK(BM_FormatFixed2);
BENCHMARK(BM_FormatFixed4);
BENCHMARK(BM_FormatExp2);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_GridValue);
BENCHMARK(BM_FromChars);
BENCHMARK(BM_ParseNumber);

BENCHMARK_MAIN();
