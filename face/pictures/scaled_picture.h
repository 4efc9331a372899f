#pragma once
// Pictures are drawn at 1 pixel per design unit and shown scaled. Resampling a picture once
// per target size with an area filter keeps thin label strokes sharp at small scales,
// where plain bilinear drawing would skip pixels.
//
// Only the resampled pictures are kept, each at one size. Decoding and resampling happen
// off the event loop: a paint that finds its picture not ready draws what there is and is
// repainted once it is.

#include <QImage>
#include <QSize>

#include <cstddef>
#include <string_view>

class QWidget;

// The named picture resampled to size. When it is not ready yet, its making starts and
// `waiting` is updated once it is ready; meanwhile the picture as last made at another
// size is given (to be drawn stretched), or null. Null too when the picture cannot be read.
// A picture ready at a new size drops what was kept at other sizes, of every picture.
QImage ScaledPicture(std::string_view name, const QSize& size, QWidget* waiting);

// The bytes of every resampled picture kept now.
std::size_t ScaledPictureBytes();
