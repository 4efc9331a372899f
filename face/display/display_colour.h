#pragma once
// The colour of the display glass: brighter with the brightness setting, dim when off.

#include <QColor>

#include <cstdint>

#include "engine/globals/globals.h"

inline constexpr Rgb kOffDisplayColour{105, 115, 90};

inline QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// brightness 0..9; 9 gives 210, 230, 180.
Rgb DisplayColour(std::int64_t brightness);
