#pragma once
// The keyboard area (2400 x 960, one pixel per design unit from the face's point 0, 440):
// every key exactly at its design rectangle, f labels above the keys, g labels on their
// fronts, so that a g highlight never leaves the key rectangles.

#include <QImage>

enum class Highlight { None, F, G };

QImage KeyboardArt(bool user, Highlight highlight);
