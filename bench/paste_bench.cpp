// Cost of reading a clipboard text as a number: every Paste of the program runs it on
// whatever the clipboard holds, on the window's thread.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>

#include "face/menu/display_menu.h"

namespace {

void BM_ReadPasted(benchmark::State& state, const QString& text) {
    const QLocale user(QLocale::German, QLocale::Germany);
    for (auto _ : state) benchmark::DoNotOptimize(DisplayMenu::ReadPasted(text, user));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

const qsizetype kHuge = 10 * 1000 * 1000;

BENCHMARK_CAPTURE(BM_ReadPasted, a number, QStringLiteral("-1234.5e-7"));
// A whole document pasted by mistake: no number is that long.
BENCHMARK_CAPTURE(BM_ReadPasted, ten million digits, QStringLiteral("1.") + QString(kHuge, u'0'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPasted, a number among ten million blanks,
                  QString(kHuge / 2, u' ') + QStringLiteral("7") + QString(kHuge / 2, u'\n'))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
