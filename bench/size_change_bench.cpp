// How long a size command and the first f or g after it keep the event loop busy: the
// main window laid out at a new scale and painted, then a prefix key pressed and painted
// with the keyboard pictures not yet decoded. Offscreen, so the window system's own work
// on the window's new buffer is not counted. Two turns are timed, the one after the layout
// and the one that paints the pictures made off the event loop: together they bound the
// longest stall. Run from the build folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

#include <memory>

#include "engine/engine.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "face/panes.h"
#include "face/pictures/picture_jobs.h"
#include "face/pictures/pictures.h"
#include "shell/window/main_window.h"
#include "bench/qt_benchmarks.h"

namespace {

std::unique_ptr<MainWindow> window;

MainWindow& Window() {
    if (!window) {
        Pictures::SetFolder(QCoreApplication::applicationDirPath());
        Settings_Vars::InitSettings();
        Calculator::InitMemory();
        CalcContainer* face = CalcContainer::getInstance();
        Global_Variables::objCalc = face;
        face->DspNumber(" 0.00");
        window = std::make_unique<MainWindow>(face, new QWidget, new QWidget);
        window->show();
        QCoreApplication::processEvents();
    }
    return *window;
}

// The pictures for a new size are made off the event loop, and painted when handed over:
// the making is not timed (timing: the state, while timed), the turns of the event loop
// before and after it are.
void PaintWhenMade(benchmark::State* timing) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (timing) timing->PauseTiming();
    while (PictureJobsPending() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (timing) timing->ResumeTiming();
    QCoreApplication::processEvents();
}

// Lays the window out at scale and lets it paint.
void ShowAt(double scale, benchmark::State* timing = nullptr) {
    Global_Variables::scrScale = scale;
    Window().UpdateLayout();
    PaintWhenMade(timing);
}

// Increase Size or Decrease Size: one step between two scales, back and forth, as a user
// presses the keys again and again.
void SizeStep(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    ShowAt(scale);
    bool up = false;
    for (auto _ : state) {
        up = !up;
        ShowAt(up ? scale + 0.05 : scale, &state);
    }
}

// A single size command long after the last: nothing decoded is left over.
void LoneSizeCommand(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    bool up = false;
    for (auto _ : state) {
        state.PauseTiming();
        Pictures::SetFolder(QCoreApplication::applicationDirPath());
        up = !up;
        state.ResumeTiming();
        ShowAt(up ? scale + 0.05 : scale, &state);
    }
}

// f or g pressed and released at a size whose plain keyboard is drawn: the shifted
// picture is read and resampled for the panel and the keys.
void FirstPrefixAtANewSize(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const int key = KeyIndexOfCode(static_cast<int>(state.range(1)));
    CalcContainer& face = *CalcContainer::getInstance();
    bool up = false;
    for (auto _ : state) {
        state.PauseTiming();
        Pictures::SetFolder(QCoreApplication::applicationDirPath());
        up = !up;
        ShowAt(up ? scale + 0.05 : scale);
        state.ResumeTiming();
        face.kbdDown(key);
        face.kbdUp(key);
        PaintWhenMade(&state);
        state.PauseTiming();
        face.kbdDown(key);  // the same prefix again ends it
        face.kbdUp(key);
        PaintWhenMade(nullptr);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(SizeStep)->Arg(30)->Arg(100)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(LoneSizeCommand)->Arg(30)->Arg(100)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPrefixAtANewSize)
    ->Args({30, 42})
    ->Args({30, 43})
    ->Args({180, 42})
    ->Args({180, 43})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv, {}, [] { window.reset(); });
}
