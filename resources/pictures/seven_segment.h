#pragma once
// Seven-segment glyphs (80 x 120) and the point and comma (20 x 36), dark on a clear
// ground so that the display colour shows through.
//
// Segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// g middle.

#include <QImage>
#include <string_view>

QImage SegmentGlyph(std::string_view segments);
QImage PointGlyph(bool comma);
