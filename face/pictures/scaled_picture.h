#pragma once
// Pictures are drawn at 1 pixel per design unit and shown scaled. Resampling a region once
// per target size with an area filter keeps thin label strokes sharp at small scales,
// where plain bilinear drawing would skip pixels.

#include <QPixmap>
#include <QRect>
#include <QSize>

// The region of source resampled to size; cached until the cache fills up.
QPixmap ScaledPicture(const QPixmap& source, const QRect& region, const QSize& size);
