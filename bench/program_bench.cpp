// Program lines executed per second by tight loops in a fast run with tape printing
// off, as the face's run timer drives them but without the face.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "engine/engine.h"

namespace {

using namespace Calculator;

void Load(std::initializer_list<const char*> codes) {
    InitMemory();
    std::size_t line = 1;
    for (const char* code : codes) PrgLst[line++] = code;
}

// The fast loop of the run timer: line after line until the run stops.
std::int64_t Run() {
    std::int64_t lines = 0;
    bPrgRun = true;
    prgLine = 1;
    while (bPrgRun && !bPause && !Global_Variables::bError && prgLine >= 0 && prgLine <= kLastLine) {
        ExecuteCommand();
        ++lines;
    }
    bPrgRun = false;
    EndOfEditing();
    return lines;
}

void Measure(benchmark::State& state, std::initializer_list<const char*> program) {
    Settings_Vars::InitSettings();
    Global_Variables::bPrint = false;
    std::int64_t lines = 0;
    for (auto _ : state) {
        Load(program);
        StoReg[kRegI] = -1000000;  // ISG counts from -10^6 up past the limit 0
        lines += Run();
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

// LBL 0, ISG, GTO 0, RTN
void IsgLoop(benchmark::State& state) { Measure(state, {"42|21|0", "42|6", "22|0", "43|32"}); }

// LBL 0, GSB 1, ISG, GTO 0, RTN, LBL 1, RTN
void IsgLoopWithSubroutine(benchmark::State& state) {
    Measure(state, {"42|21|0", "32|1", "42|6", "22|0", "43|32", "42|21|1", "43|32"});
}

}  // namespace

BENCHMARK(IsgLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(IsgLoopWithSubroutine)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
