// The memory view's refill with the view shown and all 999 program lines in use: after
// one key that changes X (the refill that follows every key release), the same with the
// repaint it causes, and after loading a whole new program, when every line changes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "views/memory/memory_container.h"
#include "bench/qt_benchmarks.h"

namespace {

constexpr std::array<const char*, 8> kCodes = {"42|21|11", "44|40|5", "45|0",  "43|32",
                                               "42|7|4",   "36",      "22|12", "40"};

// Program memory full of lines; shift picks another code for every line.
Calculator::ProgramMemory FullProgram(std::size_t shift) {
    Calculator::ProgramMemory program;
    for (std::size_t line = 1; line <= Calculator::kLastLine; ++line)
        program.Set(line, kCodes[(line + shift) % kCodes.size()]);
    return program;
}

MemoryContainer& ShownView() {
    MemoryContainer& view = *MemoryContainer::getInstance();
    Calculator::PrgLst = FullProgram(0);
    view.Event_Open();
    view.UpdLayout();
    view.show();
    QApplication::processEvents();
    return view;
}

// What a digit key does to X between two refills.
void ChangeX() {
    Calculator::X() += 1;
    Calculator::EndOfEditing();
}

void RefillAfterOneKey(benchmark::State& state) {
    MemoryContainer& view = ShownView();
    for (auto _ : state) {
        state.PauseTiming();
        ChangeX();
        state.ResumeTiming();
        view.UpdValues();
    }
}

void RefillAndRepaintAfterOneKey(benchmark::State& state) {
    MemoryContainer& view = ShownView();
    for (auto _ : state) {
        ChangeX();
        view.UpdValues();
        QApplication::processEvents();
    }
}

void RefillAfterLoadingAFullProgram(benchmark::State& state) {
    MemoryContainer& view = ShownView();
    const std::array<Calculator::ProgramMemory, 2> programs = {FullProgram(1), FullProgram(2)};
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Calculator::PrgLst = programs[n++ % 2];
        state.ResumeTiming();
        view.UpdValues();
    }
}

}  // namespace

BENCHMARK(RefillAfterOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefillAndRepaintAfterOneKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefillAfterLoadingAFullProgram)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunQtBenchmarks(
        argc, argv,
        [] {
            Settings_Vars::InitSettings();
            Calculator::InitMemory();
            Global_Variables::bWinMem = true;
        },
        [] { delete MemoryContainer::getInstance(); });
}
