#pragma once
// Key labels as outlines, so they can be fitted, centred and given a glow. A label is
// written with a small markup: "e^{x}" raises x, "P_{y,x}" lowers y,x and "~{x}" puts a
// bar over x.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

struct LabelPath {
    QPainterPath path;  // baseline at y 0, starting at x 0
    double capHeight;   // of the label's full-size letters
};

LabelPath MakeLabel(const QString& markup, double pixelSize);

struct LabelInk {
    QColor colour;
    QColor glow = Qt::transparent;  // transparent for no glow
};

// Centres the label in box (horizontally by its outline, vertically by its cap height) and
// squeezes it sideways, then smaller, until it fits the box's width. Where a room is given
// the ink stays inside it: moved up or down as far as the room allows, and made smaller
// only when it is taller than the room.
void DrawLabel(QPainter& p, const LabelPath& label, const QRectF& box, const LabelInk& ink,
               const QRectF& room = QRectF());
