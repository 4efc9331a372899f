// What the face's pictures cost when they are first drawn: decoding a file, resampling the
// keyboard for the panel and the keys, composing the display frame, and the whole first
// drawing of the face at a scale. Run from the build folder, where the pictures lie.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>

#include <cstdlib>

#include "engine/globals/globals.h"
#include "face/calc_container.h"
#include "face/display/digit_strip.h"
#include "face/display/display_frame.h"
#include "face/pictures/picture_jobs.h"
#include "face/pictures/pictures.h"
#include "face/pictures/scaled_picture.h"
#include "bench/qt_benchmarks.h"

namespace {

// Forgets every picture, read or resampled, so that the next request starts from the file.
void Forget() {
    Pictures::SetFolder(QCoreApplication::applicationDirPath());
    QCoreApplication::processEvents();
}

// The pictures asked for are made off the event loop: waits until they are handed over.
void WaitForPictures() {
    while (PictureJobsPending() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void DecodeKeyboardPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Forget();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Pictures::Source("KxNxN")());
    }
}

void ResamplePanel(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    const QSize size(static_cast<int>(kKeyboardArea.width * scale),
                     static_cast<int>(kKeyboardArea.height * scale));
    Forget();
    // Decoded once, outside the timing.
    Pictures::Lend("KxNxN", Pictures::Source("KxNxN")(), Pictures::Generation());
    int n = 0;
    for (auto _ : state) {
        // A new size each time, so that nothing comes from the face's own cache.
        const QSize next = size + QSize(0, n++ % 2);
        ScaledPicture("KxNxN", next, nullptr);
        WaitForPictures();
        benchmark::DoNotOptimize(ScaledPicture("KxNxN", next, nullptr));
    }
}

void ComposeDisplayFrame(benchmark::State& state) {
    Forget();
    const QImage frame = Pictures::Source("DspFrm")();
    for (auto _ : state) benchmark::DoNotOptimize(ComposeFrame(frame, 10));
}

// A new display text, as every key shows one.
void RenderDisplayText(benchmark::State& state) {
    Forget();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderDigitStrip("-1.234567890-12", 10));
        QCoreApplication::processEvents();  // the glyphs are lent for one round only
    }
}

// Everything the face draws the first time it is shown, from the files on.
void FirstDrawingOfTheFace(benchmark::State& state) {
    Global_Variables::scrScale = static_cast<double>(state.range(0)) / 100;
    CalcContainer& face = *CalcContainer::getInstance();
    face.UpdateLayout();
    face.DspNumber(" 0.00");
    for (auto _ : state) {
        state.PauseTiming();
        Forget();
        face.DspNumber(" 0.00");
        state.ResumeTiming();
        face.grab();
        WaitForPictures();
        benchmark::DoNotOptimize(face.grab());
    }
}

}  // namespace

BENCHMARK(DecodeKeyboardPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(ResamplePanel)->Arg(25)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeDisplayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderDisplayText)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstDrawingOfTheFace)->Arg(25)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
