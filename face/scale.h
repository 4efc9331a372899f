#pragma once
// Design units to pixels: every value is scaled on its own and truncated, never rounded.

#include <cstdint>

int PixelValue(std::int64_t design, double scale);
float FontSizeAt(float design, double scale);
