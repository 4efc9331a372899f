#pragma once
// The display frame: five vertical bands of the frame picture, two of them stretched so
// that the display window is exactly as wide as the digit strip.

#include <QImage>

#include <array>
#include <cstdint>

#include "face/key_table.h"

struct FrameSlice {
    DesignRect from;  // in the frame picture
    DesignRect to;    // in the working picture of kDisplayArea's size
};

std::array<FrameSlice, 5> FrameSlices(std::int64_t nDigits);

// The display canvas reaches 40 units past each side of the display window.
constexpr int DisplayCanvasDesignWidth(std::int64_t nDigits) {
    return static_cast<int>(100 * nDigits + 160);
}

// A transparent picture of kDisplayArea's size with the slices copied in; empty when frame is null.
QImage ComposeFrame(const QImage& frame, std::int64_t nDigits);
