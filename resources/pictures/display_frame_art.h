#pragma once
// The display frame (2400 x 440): the body around a recessed glass window that is clear,
// so the display colour shows through it. The window is drawn for ten digits; the face
// stretches columns 130-149 and 1400-1419, so every row is the same colour across them.

#include <QImage>

QImage DisplayFrameArt();
