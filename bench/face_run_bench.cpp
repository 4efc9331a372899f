// Program lines per second of a fast run started with R/S on the face: one tick of the
// run timer loops line after line, handing pending events to the window now and then.
// Compare with program_bench, which drives the engine alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <cstdlib>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "bench/qt_benchmarks.h"

namespace {

using namespace Calculator;

constexpr int kRunStopIndex = 25;

// LBL 0, ISG, GTO 0, RTN, with I counting from -10^6 up past the limit 0.
void Load() {
    InitMemory();
    const char* lines[] = {"42|21|0", "42|6", "22|0", "43|32"};
    for (std::size_t n = 0; n < std::size(lines); ++n) PrgLst.Set(n + 1, lines[n]);
    StoReg[kRegI] = -1000000;
    prgLine = 0;
}

// The lines one run executes, counted with the engine alone.
std::int64_t LinesPerRun() {
    Load();
    std::int64_t lines = 0;
    bPrgRun = true;
    prgLine = 1;
    while (bPrgRun && prgLine >= 0 && prgLine <= kLastLine) {
        ExecuteCommand();
        ++lines;
    }
    bPrgRun = false;
    return lines;
}

void IsgLoopThroughTheFace(benchmark::State& state) {
    Settings_Vars::InitSettings();
    Settings_Vars::bFast = true;
    Global_Variables::bPrint = false;
    CalcContainer& face = *CalcContainer::getInstance();
    const std::int64_t perRun = LinesPerRun();
    std::int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Load();
        state.ResumeTiming();
        face.kbdDown(kRunStopIndex);
        face.kbdUp(kRunStopIndex);
        face.RSTimer_Action(*face.RSTimer());  // the whole run
        face.RSTimer_Action(*face.RSTimer());  // the stop
        if (bPrgRun || face.RSTimer()->isActive()) state.SkipWithError("the run did not stop");
        lines += perRun;
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(IsgLoopThroughTheFace)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
