// The shortcut editor's two changes on a huge table, such as a settings file can hold:
// typing a key into a field, and Clear Key. Each takes about a fortieth of the pairs
// away from the table; the editor's window waits for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>

#include "engine/engine.h"
#include "settings/shortcuts/key_equiv_container.h"
#include "settings/shortcuts/shortcut_field.h"
#include "bench/qt_benchmarks.h"

namespace {

constexpr std::int64_t kFirstCode = 1000;  // beyond every named key: no field shows them
constexpr int kField = 11;

ShortcutTable HugeTable(std::int64_t pairs) {
    ShortcutTable table;
    for (std::int64_t n = 0; n < pairs; ++n) table.Set(kFirstCode + n, n % kKeyCount);
    // The factory's named keys last, whatever the run before left in the table.
    Settings_Vars::InitSettings();
    for (const auto& [code, index] : Settings_Vars::keyAsciiEquiv.Pairs()) table.Set(code, index);
    return table;
}

KeyEquivContainer& OpenEditor() {
    static KeyEquivContainer editor(nullptr);
    editor.Event_Open();
    return editor;
}

// The editor back on the huge table with a field selected, outside the timing.
void Reset(benchmark::State& state, KeyEquivContainer& editor, const ShortcutTable& table) {
    state.PauseTiming();
    Settings_Vars::keyAsciiEquiv = table;
    editor.BuildCurrentEquiv();
    editor.keyIdx = kField;
    state.ResumeTiming();
}

void TypeAKey(benchmark::State& state) {
    KeyEquivContainer& editor = OpenEditor();
    const ShortcutTable table = HugeTable(state.range(0));
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    for (auto _ : state) {
        Reset(state, editor, table);
        editor.efT_KeyDown(*editor.efT(kField), x);
    }
    state.SetComplexityN(state.range(0));
}

void ClearKey(benchmark::State& state) {
    KeyEquivContainer& editor = OpenEditor();
    const ShortcutTable table = HugeTable(state.range(0));
    for (auto _ : state) {
        Reset(state, editor, table);
        editor.ClrClear_Action();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(TypeAKey)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearKey)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
