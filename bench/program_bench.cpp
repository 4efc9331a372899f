// Program lines executed per second by tight loops in a fast run with tape printing
// off, as the face's run timer drives them but without the face.
#include <benchmark/benchmark.h>

#include <iterator>
#include <span>
#include <vector>

#include "engine/engine.h"

namespace {

using namespace Calculator;

void Load(std::span<const char* const> codes) {
    InitMemory();
    std::size_t line = 1;
    for (const char* code : codes) PrgLst.Set(line++, code);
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

void Measure(benchmark::State& state, std::span<const char* const> program) {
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
void IsgLoop(benchmark::State& state) {
    const char* program[] = {"42|21|0", "42|6", "22|0", "43|32"};
    Measure(state, program);
}

// LBL 0, GSB 1, ISG, GTO 0, RTN, LBL 1, RTN
void IsgLoopWithSubroutine(benchmark::State& state) {
    const char* program[] = {"42|21|0", "32|1", "42|6", "22|0", "43|32", "42|21|1", "43|32"};
    Measure(state, program);
}

// A full memory whose loop jumps between its two ends: LBL 0, ISG, GTO 9, RTN, then
// lines that never run, then LBL 9, GTO 0, RTN on lines 997 to 999. Each GTO finds a label
// about a thousand lines away (the second one only after wrapping to the top).
void FarLabelLoop(benchmark::State& state) {
    std::vector<const char*> program = {"42|21|0", "42|6", "22|9", "43|32"};
    const char* filler[] = {"45|1", "20", "44|40|2", "43|4|3", "36", "42|21|5", "32|5"};
    while (program.size() < 996) program.push_back(filler[program.size() % std::size(filler)]);
    program.insert(program.end(), {"42|21|9", "22|0", "43|32"});
    Measure(state, program);
}

}  // namespace

BENCHMARK(IsgLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(IsgLoopWithSubroutine)->Unit(benchmark::kMillisecond);
BENCHMARK(FarLabelLoop)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
