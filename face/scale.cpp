/*
 * Multiplies in double precision; PixelValue then cuts toward zero, so -7 at 1.5 gives -10.
 */
#include "face/scale.h"

#include <climits>
#include <cmath>

int PixelValue(std::int64_t design, double scale) {
    const double v = std::trunc(static_cast<double>(design) * scale);
    // Written negated so that NaN, which fails every comparison, lands here and gives 0.
    if (!(v > INT_MIN && v < INT_MAX)) return v > 0 ? INT_MAX : (v < 0 ? INT_MIN : 0);
    return static_cast<int>(v);
}

float FontSizeAt(float design, double scale) {
    return static_cast<float>(static_cast<double>(design) * scale);
}
