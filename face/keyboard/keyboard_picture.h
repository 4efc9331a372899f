#pragma once
// The six pictures of the keyboard area: normal or USER mode, with no prefix, f or g
// highlighted.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <string>
#include <string_view>

class QPainter;
class QWidget;

enum class KeyboardPicture { KxNxN, KxUxN, KxNxF, KxUxF, KxNxG, KxUxG };

QPixmap PictureOf(KeyboardPicture picture);
// The picture's file name without ".png", as the pictures are borrowed by name.
std::string_view NameOf(KeyboardPicture picture);

// The panel never shows the g picture: while g is pending only the keys switch.
KeyboardPicture PanelPictureFor(const std::string& lastFn, bool user, bool highlight);

// A key shows the g picture while g is pending, unlike the panel beneath it.
KeyboardPicture KeyPictureFor(const std::string& lastFn, bool user, bool highlight);

// The keyboard area's size in pixels at scale, as the layout places the panel: the size
// the panel and the keys cut from it draw the keyboard pictures at.
QSize KeyboardSizeAt(double scale);

// The keyboard picture resampled to size, made off the event loop (see ScaledPicture):
// until it is ready, what there is of it at another size, else the same mode's picture
// without a prefix; `waiting` is updated when the picture is ready.
QImage KeyboardAt(KeyboardPicture picture, const QSize& size, QWidget* waiting);

// Draws the part `cut` of the keyboard at `size` into target, from `keyboard` resampled to
// that size or, until it is, stretched from another size.
void DrawCut(QPainter& g, const QRect& target, const QImage& keyboard, const QSize& size,
             const QRect& cut);
