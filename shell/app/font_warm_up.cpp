#include "shell/app/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

std::future<void> WarmUpFonts() {
    // Every function of the font database may be called from any thread.
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}
