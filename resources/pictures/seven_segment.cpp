/*
 * Draws digit segments and decimal marks as antialiased shapes on transparent images. Each glyph
 * is collected into one path and filled once, so the translucent colour does not darken where
 * shapes overlap.
 */
#include "resources/pictures/seven_segment.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "resources/pictures/palette.h"

namespace {

constexpr double kThick = 15, kGap = 2.5;
constexpr double kLeft = 12, kRight = 68, kTopY = 12, kMidY = 60, kBottomY = 108;
// A slight forward lean, pivoting on the middle row.
constexpr double kLean = 0.07;

// A hexagon with pointed ends from x 14.5 to 65.5, reaching 7.5 above and below y. The gap at each
// end keeps it apart from the vertical segments.
QPolygonF Horizontal(double y) {
    const double x0 = kLeft + kGap, x1 = kRight - kGap, h = kThick / 2;
    return QPolygonF({{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h},
                      {x0 + h, y + h}});
}

QPolygonF Vertical(double x, double y0, double y1) {
    y0 += kGap;
    y1 -= kGap;
    const double h = kThick / 2;
    return QPolygonF({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h},
                      {x - h, y0 + h}});
}

QPolygonF Segment(char s) {
    switch (s) {
        case 'a': return Horizontal(kTopY);
        case 'b': return Vertical(kRight, kTopY, kMidY);
        case 'c': return Vertical(kRight, kMidY, kBottomY);
        case 'd': return Horizontal(kBottomY);
        case 'e': return Vertical(kLeft, kMidY, kBottomY);
        case 'f': return Vertical(kLeft, kTopY, kMidY);
        case 'g': return Horizontal(kMidY);
        // An unknown letter gives an empty polygon, which adds nothing to the glyph.
        default: return {};
    }
}

}  // namespace

QImage SegmentGlyph(std::string_view segments) {
    QImage img(80, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::kSegment);
    // Maps x to x - 0.07 * y + 4.2: row 60 stays put, row 12 moves 3.36 right and row 108 moves
    // 3.36 left.
    const QTransform lean(1, 0, -kLean, 1, kLean * kMidY, 0);
    QPainterPath all;
    for (const char s : segments) all.addPolygon(lean.map(Segment(s)));
    // Under the default odd-even rule a segment listed twice would cancel itself out.
    all.setFillRule(Qt::WindingFill);
    p.drawPath(all);
    return img;
}

QImage PointGlyph(bool comma) {
    QImage img(20, 36, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::kSegment);
    // Level with the bottom segment of the digits (strip rows 101 to 114).
    QPainterPath ink;
    ink.addRoundedRect(QRectF(3, 9, 13, 13.5), 2, 2);
    if (comma) ink.addPolygon(QPolygonF({{9, 21}, {16, 21}, {9, 34}, {4, 34}}));
    // The comma's tail starts at 21, inside the dot that ends at 22.5; odd-even filling would
    // leave a hole there.
    ink.setFillRule(Qt::WindingFill);
    p.drawPath(ink);
    return img;
}
