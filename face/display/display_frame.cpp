/*
 * Builds the frame by copying bands of the frame picture into a transparent one, moving and
 * stretching them to suit the digit count.
 */
#include "face/display/display_frame.h"

#include <QPainter>

// The target bands meet edge to edge. For 10 digits the window runs from 130 to 1210, its cap ends
// at 1340 and the filler takes the 630 units up to 1970. The filler keeps a positive width only up
// to 16 digits.
std::array<FrameSlice, 5> FrameSlices(std::int64_t nDigits) {
    const int n = static_cast<int>(nDigits);
    const int h = kDisplayArea.height;
    return {{
        {{0, 0, 130, h}, {0, 0, 130, h}},                                // left cap
        {{130, 0, 20, h}, {130, 0, 100 * n + 80, h}},                    // window
        {{1220, 0, 130, h}, {100 * n + 210, 0, 130, h}},                 // window's right cap
        {{1400, 0, 20, h}, {100 * n + 340, 0, 1630 - 100 * n, h}},       // filler
        {{1970, 0, 430, h}, {1970, 0, 430, h}},                          // right part
    }};
}

QImage ComposeFrame(const QImage& frame, std::int64_t nDigits) {
    QImage out(kDisplayArea.width, kDisplayArea.height, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (frame.isNull()) return out;
    // Converted once here, not by the painter at every slice.
    const QImage source = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    for (const FrameSlice& s : FrameSlices(nDigits)) {
        p.drawImage(QRect(s.to.left, s.to.top, s.to.width, s.to.height), source,
                    QRect(s.from.left, s.from.top, s.from.width, s.from.height));
    }
    return out;
}
