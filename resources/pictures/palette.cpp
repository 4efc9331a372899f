/*
 * Works out the colours that depend on an input, mixing each channel linearly and rounding it.
 */
#include "resources/pictures/palette.h"

#include <algorithm>

#include "face/key_table.h"

namespace Palette {

QColor Body(double faceY) {
    const double t = std::clamp(faceY / kFaceRect.height, 0.0, 1.0);
    auto mix = [t](int top, int bottom) { return static_cast<int>(top + (bottom - top) * t + 0.5); };
    return QColor(mix(76, 50), mix(72, 47), mix(66, 43));
}

// Keeps 42 percent of the label: a channel of 246 over 32 gives 121.88, stored as 122.
QColor Dimmed(const QColor& label, const QColor& ground) {
    constexpr double kKeep = 0.42;
    auto mix = [](int a, int b) { return static_cast<int>(a * kKeep + b * (1 - kKeep) + 0.5); };
    return QColor(mix(label.red(), ground.red()), mix(label.green(), ground.green()),
                  mix(label.blue(), ground.blue()));
}

}  // namespace Palette
