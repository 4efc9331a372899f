// Cost of the shortcut table that start-up builds from the settings file's "KEQU" text,
// by the number of pairs: the window shows only after it, so it must grow linearly.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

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

// Looking up a typed key in a large table, as every key press does.
void BM_Find(benchmark::State& state) {
    ShortcutTable table;
    for (std::int64_t n = 0; n < state.range(0); ++n) table.Set(kFirstCode + n, n % kKeys);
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
