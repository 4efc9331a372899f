#include "shell/window/window_layout.h"

#include <algorithm>

#include "face/key_table.h"
#include "face/scale.h"

namespace {
constexpr int kMinFaceWidth = 600;
constexpr int kMinFaceHeight = 340;
constexpr int kDesignWidth = kFaceRect.width;
constexpr int kDesignHeight = kFaceRect.height;
}  // namespace

PaneLayout LayOutPanes(double scale, bool tapeShown, bool memoryShown) {
    const int fw = std::max(kMinFaceWidth, PixelValue(kDesignWidth, scale));
    const int fh = std::max(kMinFaceHeight, PixelValue(kDesignHeight, scale));
    PaneLayout layout;
    layout.face = QRect(0, 0, fw, fh);
    layout.window =
        QSize(fw + (tapeShown ? kTapeWidth : 0), fh + (memoryShown ? kMemoryHeight : 0));
    // With both panes, the wider of the two runs along the shared corner: the tape down
    // the whole right edge, unless the face sits at its minimum width.
    const bool both = tapeShown && memoryShown;
    const bool wideFace = fw > kMinFaceWidth;
    layout.tape = QRect(fw, 0, kTapeWidth, both && wideFace ? fh + kMemoryHeight : fh);
    layout.memory = QRect(0, fh, both && !wideFace ? fw + kTapeWidth : fw, kMemoryHeight);
    return layout;
}

double ClampScale(double scale) {
    // NaN fails both comparisons inside min and ends at the upper bound.
    return std::max(kMinScale, std::min(kMaxScale, scale));
}

double LargestScale(QSize room, bool tapeShown, bool memoryShown) {
    const double width = room.width() - (tapeShown ? kTapeWidth : 0);
    const double height = room.height() - (memoryShown ? kMemoryHeight : 0);
    return std::min(width / kDesignWidth, height / kDesignHeight);
}

double ScaleForFaceArea(int width, int height) {
    const double w = std::max(width, 1);
    const double h = std::max(height, 1);
    const double scale = w / h < 12.0 / 7.0 ? w / kDesignWidth : h / kDesignHeight;
    return ClampScale(scale);
}

QPoint KeptOnArea(const QRect& area, const QRect& frame) {
    const int x = std::max(area.x(), std::min(frame.x(), area.x() + area.width() - frame.width()));
    const int y =
        std::max(area.y(), std::min(frame.y(), area.y() + area.height() - frame.height()));
    return QPoint(x, y);
}
