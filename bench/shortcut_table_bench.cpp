// Cost of the shortcut table that start-up builds from the settings file's "KEQU" text,
// by the number of pairs: the window shows only after it, so it must grow linearly. The
// quit writes it back; both ends are also timed through the whole settings file.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/globals/shortcut_table.h"
#include "shell/files/settings_file.h"

namespace {

constexpr std::int64_t kFirstCode = 33;
constexpr std::int64_t kKeys = 39;

// pairs distinct codes, each given twice when repeated (the later one wins in place).
QString ShortcutText(std::int64_t pairs, bool repeated) {
    QStringList pieces;
    for (int pass = 0; pass < (repeated ? 2 : 1); ++pass)
        for (std::int64_t n = 0; n < pairs; ++n)
            pieces << QStringLiteral("%1=%2").arg(kFirstCode + n).arg((n + pass) % kKeys);
    return pieces.join(QStringLiteral("//"));
}

void BM_TableFromText(benchmark::State& state, bool repeated) {
    const QString text = ShortcutText(state.range(0), repeated);
    for (auto _ : state) {
        auto table = Files::ShortcutTableFromText(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_TableFromText, distinct, false)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_TableFromText, each_code_twice, true)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

ShortcutTable TableOf(std::int64_t pairs) {
    ShortcutTable table;
    for (std::int64_t n = 0; n < pairs; ++n) table.Set(kFirstCode + n, n % kKeys);
    return table;
}

void BM_TableToText(benchmark::State& state) {
    const ShortcutTable table = TableOf(state.range(0));
    for (auto _ : state) {
        QString text = Files::ShortcutTableText(table);
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TableToText)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Start-up's read and the quit's write of a settings file holding that many pairs.
class SettingsFileOf {
public:
    explicit SettingsFileOf(std::int64_t pairs) {
        Global_Variables::AppFolder = folder_.path().toStdString();
        Settings_Vars::InitSettings();
        Settings_Vars::keyAsciiEquiv = TableOf(pairs);
    }
    ~SettingsFileOf() {
        Global_Variables::AppFolder.clear();
        Settings_Vars::InitSettings();
    }

private:
    QTemporaryDir folder_;
};

void BM_LoadSettingsFile(benchmark::State& state) {
    const SettingsFileOf file(state.range(0));
    if (Files::SaveSettingsFile()) state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        Settings_Vars::keyAsciiEquiv.Clear();
        if (!Files::LoadSettingsFile().problem.isEmpty()) state.SkipWithError("not read");
    }
    if (Settings_Vars::keyAsciiEquiv.Count() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("pairs missing");
}
BENCHMARK(BM_LoadSettingsFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsFile(benchmark::State& state) {
    const SettingsFileOf file(state.range(0));
    for (auto _ : state)
        if (Files::SaveSettingsFile()) state.SkipWithError("cannot write the file");
}
BENCHMARK(BM_SaveSettingsFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// Looking up a typed key in a large table, as every key press does.
void BM_Find(benchmark::State& state) {
    const ShortcutTable table = TableOf(state.range(0));
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Find(kFirstCode + n));
        n = (n + 7919) % state.range(0);  // all over the table, not only its start
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Find)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();
