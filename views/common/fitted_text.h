#pragma once
// A cell's text drawn whole where it can be: a text too wide for its box is drawn
// smaller, down to kSmallestPixelSize, and only cut with an ellipsis below that.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace FittedText {

inline constexpr int kSmallestPixelSize = 7;

struct Fit {
    QFont font;
    QString shown;  // the text, or its start and an ellipsis
};

// How text fits into width pixels, starting from font.
Fit FitInto(const QFont& font, int width, const QString& text);

// Draws text in box with the painter's pen, fitted from the painter's font, which it
// leaves as it found it.
void Draw(QPainter& g, const QRect& box, Qt::Alignment alignment, const QString& text);

}  // namespace FittedText
