#pragma once
// Pictures are drawn at 1 pixel per design unit and shown scaled. Resampling a region once
// per target size with an area filter keeps thin label strokes sharp at small scales,
// where plain bilinear drawing would skip pixels.
//
// Only the resampled regions are kept: the full picture is borrowed when a region is
// first asked for at a size, and released once the drawing has rested for a second.

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <string_view>

// The region of the named picture (a null region: the whole picture) resampled to size;
// null when the picture cannot be read.
// Each region keeps one size: asking for another (the face was scaled) drops what was
// resampled for the old one, of every picture.
QImage ScaledPicture(std::string_view name, const QRect& region, const QSize& size);

// The bytes of every resampled region kept now.
std::size_t ScaledPictureBytes();
