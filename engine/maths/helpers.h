#pragma once
// Numeric helpers the key operations share. The three that can fail set the error flag
// and message, return their first argument and leave the title to the caller (hypFn sets
// it on every call).

#include <cstdint>
#include <string_view>

namespace Global_Methods {

// base^exponent, refusing a negative base with a broken exponent and a zero base with an
// exponent of zero or less; a flag already set also returns the base.
double raiseTo(double base, double exponent);

// Integer part, towards zero, of x rounded to 11 significant digits (through the same
// text as the display). Infinities and NaN come back unchanged.
double intPart(double x);

// x minus intPart(x), from the unrounded x.
double fracPart(double x);

// "SIN", "COS", "TAN", "ASIN", "ACOS" or "ATAN" of x.
double hypFn(double x, std::string_view name);

// x rounded to `decimals` decimals, at most 12, halves away from zero as the display
// rounds them. Infinities and NaN come back unchanged.
double roundTo(double x, std::int64_t decimals);

double sqRoot(double x);

}  // namespace Global_Methods
