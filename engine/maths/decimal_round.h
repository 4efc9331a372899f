#pragma once
// Rounding through decimal text, as the number masks round: on the exact value of the
// double, halves away from zero, written and read without the C locale.

namespace Decimal {

// x rounded to `digits` significant digits (1..17). Zero gives +0; infinities and NaN
// come back unchanged.
double RoundSignificant(double x, int digits);

// x rounded to `decimals` decimals (0..30). Infinities and NaN come back unchanged.
double RoundDecimals(double x, int decimals);

}  // namespace Decimal
