// The paper tape's cost per row: appending through PrintKey to a shown tape as a traced
// fast run does (events handed over every 10 ms, so the list repaints as it would on
// screen), appending once the tape holds its 250 000 rows, reading and writing a tape
// file of 250 000 rows, painting and loading a row of 50 million characters, and what a
// Clear of a full tape gives back to the system.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "shell/host/qt_host.h"
#include "views/tape/tape_container.h"
#include "views/tape/tape_file.h"
#include "bench/qt_benchmarks.h"

namespace {

constexpr int kAppendedRows = 100000;
constexpr qint64 kEventSliceMs = 10;

std::deque<TapeEntry> FullTape() {
    std::deque<TapeEntry> rows;
    for (std::size_t n = 0; n < TapeModel::kMaxRows; ++n)
        rows.push_back({n % 2 ? "[ TAN⁻¹ ] =" : "001-42|21|11", n % 2 ? "+1,234.57" : ""});
    return rows;
}

TapeContainer& ShownTape() {
    TapeContainer& tape = *TapeContainer::getInstance();
    tape.resize(250, 700);
    tape.show();
    QApplication::processEvents();
    return tape;
}

void Append(benchmark::State& state, bool full) {
    TapeContainer& tape = ShownTape();
    for (auto _ : state) {
        state.PauseTiming();
        if (full) tape.Rows().SetRows(FullTape());
        else tape.ClearRows();
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer slice;
        slice.start();
        for (int n = 0; n < kAppendedRows; ++n) {
            tape.PrintKey(n % 2 ? "[ + ] =" : "003-40", n % 2 ? "+4.50" : "");
            if (slice.elapsed() >= kEventSliceMs) {
                QApplication::processEvents();
                slice.restart();
            }
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kAppendedRows);
    state.counters["per row"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kAppendedRows),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AppendToShownTape(benchmark::State& state) { Append(state, false); }
void AppendPastTheLimit(benchmark::State& state) { Append(state, true); }

// The same, with the program's own host: every row also starts the typing sound.
void AppendWithTheTypingSound(benchmark::State& state) {
    QtHost host(QCoreApplication::applicationDirPath());
    Global_Methods::InstallHost(&host);
    Settings_Vars::bEffSnd = true;
    Append(state, false);
    Global_Methods::InstallHost(nullptr);
}

void PerRowOf(benchmark::State& state, std::int64_t rows) {
    state.counters["per row"] = benchmark::Counter(
        static_cast<double>(state.iterations() * rows),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LoadFullTapeFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(TapeFile::kFileName);
    if (!TapeFile::Save(path, FullTape())) state.SkipWithError("cannot write the file");
    TapeModel model;
    for (auto _ : state) {
        TapeFile::Loaded loaded = TapeFile::Load(path);
        if (loaded.rows.size() != TapeModel::kMaxRows) state.SkipWithError("rows missing");
        model.SetRows(std::move(loaded.rows));
    }
    PerRowOf(state, TapeModel::kMaxRows);
}

void WriteFullTapeFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(TapeFile::kFileName);
    const std::deque<TapeEntry> rows = FullTape();
    for (auto _ : state)
        if (!TapeFile::Save(path, rows)) state.SkipWithError("cannot write the file");
    PerRowOf(state, TapeModel::kMaxRows);
}

// A row as long as a tape file may hold, among ordinary ones: painting it, and the first
// paint after loading a file that holds it, cost what an ordinary row does.
constexpr std::size_t kHugeRowChars = 50000000;

std::deque<TapeEntry> TapeWithRowOf(std::size_t chars) {
    std::deque<TapeEntry> rows;
    for (int n = 0; n < 10; ++n) rows.push_back({"[ + ] =", "+4.50"});
    rows.push_back({std::string(chars, '7'), std::string(chars, '8')});
    return rows;
}

void PaintRowOf(benchmark::State& state) {
    TapeContainer& tape = ShownTape();
    tape.Rows().SetRows(TapeWithRowOf(static_cast<std::size_t>(state.range(0))));
    QApplication::processEvents();
    for (auto _ : state) tape.lbList()->viewport()->repaint();
    tape.ClearRows();
}

void LoadAndPaintRowOf(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(TapeFile::kFileName);
    if (!TapeFile::Save(path, TapeWithRowOf(static_cast<std::size_t>(state.range(0)))))
        state.SkipWithError("cannot write the file");
    TapeContainer& tape = ShownTape();
    for (auto _ : state) {
        TapeFile::Loaded loaded = TapeFile::Load(path);
        tape.Rows().SetRows(std::move(loaded.rows));
        tape.lbList()->viewport()->repaint();
    }
    tape.ClearRows();
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

// The tape filled as a traced run fills it, then cleared: the time is the Clear's, the
// counters the process's resident memory before the first fill, after it and after the
// last Clear (a heap that keeps what a Clear freed shows no change on a second fill).
void ClearFullTape(benchmark::State& state) {
    TapeContainer& tape = ShownTape();
    tape.ClearRows();
    QApplication::processEvents();
    double before = -1, full = -1, cleared = -1;
    for (auto _ : state) {
        state.PauseTiming();
        if (before < 0) before = ResidentMiB();
        QElapsedTimer slice;
        slice.start();
        for (std::size_t n = 0; n < TapeModel::kMaxRows; ++n) {
            tape.PrintKey(n % 2 ? "[ + ] =" : "003-40", n % 2 ? "+4.50" : "");
            if (slice.elapsed() >= kEventSliceMs) {
                QApplication::processEvents();
                slice.restart();
            }
        }
        QApplication::processEvents();
        if (full < 0) full = ResidentMiB();
        state.ResumeTiming();
        tape.ClearRows();
        QApplication::processEvents();
        state.PauseTiming();
        cleared = ResidentMiB();
        state.ResumeTiming();
    }
    state.counters["MiB before"] = before;
    state.counters["MiB full"] = full;
    state.counters["MiB cleared"] = cleared;
}

}  // namespace

BENCHMARK(ClearFullTape)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PaintRowOf)->Arg(10)->Arg(kHugeRowChars)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndPaintRowOf)->Arg(10)->Arg(kHugeRowChars)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendToShownTape)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendPastTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendWithTheTypingSound)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFullTapeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullTapeFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunQtBenchmarks(
        argc, argv, [] { Settings_Vars::InitSettings(); },
        [] { delete TapeContainer::getInstance(); });
}
