// Cost of one display text in each format; Display runs after nearly every key and for
// every tape row, so it must stay cheap.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/display/format.h"
#include "engine/display/lines.h"
#include "engine/display/mask.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"

namespace {

// The benchmarks below step through these eight values in turn, so a reported time is a mean over
// zero, a negative, a repeating fraction and very large and small magnitudes rather than the cost
// of one kind of number.
constexpr std::array<double, 8> kValues = {0.0,      1234.5678, -2.5,    1.0 / 3.0,
                                           9.996e99, 1.2e-7,    1e100, 12345678901.0};

// The settings are reset before the mode and the decimals are set, so that nothing from an earlier
// benchmark carries over.
void UseFormat(const char* mode) {
    Settings_Vars::InitSettings();
    Settings_Vars::fixMode = mode;
    Settings_Vars::nDecs = 4;
}

void BM_Display(benchmark::State& state, const char* mode) {
    UseFormat(mode);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Global_Methods::Display(kValues[i]));
        // The index wraps from 7 back to 0.
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK_CAPTURE(BM_Display, FIX, "FIX");
BENCHMARK_CAPTURE(BM_Display, SCI, "SCI");
BENCHMARK_CAPTURE(BM_Display, ENG, "ENG");
BENCHMARK_CAPTURE(BM_Display, ALL, "ALL");

void BM_DisplayX(benchmark::State& state) {
    UseFormat("FIX");
    std::size_t i = 0;
    for (auto _ : state) {
        // The write to X is timed too, but it is a plain store beside the formatting.
        Calculator::X() = kValues[i];
        Calculator::DisplayX();
        // DisplayX is called for its effect on dspLine, so that buffer is what the optimizer must
        // treat as used.
        benchmark::DoNotOptimize(Calculator::dspLine.data());
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_DisplayX);

void BM_FormatMask(benchmark::State& state) {
    constexpr const char* kMask = "+0.000000000000000E+00;-0.000000000000000E+00;+0.0";
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Global_Methods::FormatMask(kValues[i], kMask));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FormatMask);

}  // namespace

BENCHMARK_MAIN();
