#pragma once
// The font database is read from the system's font configuration the first time any text
// is measured, which takes longer than everything else before the window shows. Reading it
// on a thread of its own while the panes and the files are made lets the window show
// sooner; the first text measured waits only for what is left of the reading.

#include <future>

std::future<void> WarmUpFonts();
