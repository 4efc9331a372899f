#include "face/display/display_colour.h"

#include <algorithm>

namespace {
// A channel never leaves 0..255, whatever the brightness.
int Channel(double value) { return static_cast<int>(std::clamp(value, 0.0, 255.0)); }
}  // namespace

Rgb DisplayColour(std::int64_t brightness) {
    const double k = (0.5 * static_cast<double>(brightness)) / 9 + 0.5;
    return {Channel(210 * k), Channel(230 * k), Channel(180 * k)};
}
