#include "views/common/fitted_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FittedText {

namespace {
// Unrounded, as the elision measures: a text rounded down to the width would be cut.
qreal Advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}
}  // namespace

Fit FitInto(const QFont& font, int width, const QString& text) {
    Fit fit{font, text};
    const qreal wide = Advance(font, text);
    if (wide > width) {
        const int size = QFontInfo(font).pixelSize();
        // In proportion first; hinting may leave it a little wide, then a pixel less.
        int fitted = static_cast<int>(std::floor(size * width / wide));
        // A font already at the smallest size stays there.
        fitted = std::clamp(fitted, kSmallestPixelSize, std::max(kSmallestPixelSize, size - 1));
        for (;; --fitted) {
            fit.font.setPixelSize(fitted);
            if (fitted <= kSmallestPixelSize || Advance(fit.font, text) <= width) break;
        }
    }
    fit.shown = QFontMetrics(fit.font).elidedText(text, Qt::ElideRight, width);
    return fit;
}

void Draw(QPainter& g, const QRect& box, Qt::Alignment alignment, const QString& text) {
    if (text.isEmpty() || box.width() <= 0) return;
    const QFont own = g.font();
    const Fit fit = FitInto(own, box.width(), text);
    g.setFont(fit.font);
    g.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter), fit.shown);
    g.setFont(own);
}

}  // namespace FittedText
