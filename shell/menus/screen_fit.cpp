#include "shell/menus/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "face/key_table.h"
#include "shell/window/window_layout.h"

namespace {
constexpr double kDesignWidth = kFaceRect.width;
constexpr double kDesignHeight = kFaceRect.height;
// Maximum Size keeps more room below the face than the memory view's 300 pixels.
constexpr int kTapeReserve = 250;
constexpr int kMemoryReserve = 320;
}  // namespace

double FitScale(QSize room, bool tapeShown, bool memoryShown) {
    const double width = room.width() - (tapeShown ? kTapeReserve : 0);
    const double height = room.height() - (memoryShown ? kMemoryReserve : 0);
    // A screen too small for the panes must not give a scale of nothing or less.
    return std::max(kMinScale, std::min(width / kDesignWidth, height / kDesignHeight));
}

QPoint CentredPosition(const QRect& available, QSize window) {
    const double left = available.x() + (available.width() - window.width()) / 2.0;
    const double top = available.y() + (available.height() - window.height()) / 2.0;
    // A window taller than the area keeps its title bar and menu bar on the screen.
    return QPoint(static_cast<int>(std::trunc(left)),
                  std::max(available.y(), static_cast<int>(std::trunc(top))));
}
