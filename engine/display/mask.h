#pragma once
// Number formatting with a format mask, always with "." and "," whatever the locale:
//   "0"   a digit always          "#"  a digit only when significant (decimals written
//                                      with "#" drop their trailing zeros)
//   ","   groups the integer digits by threes
//   "."   the decimal point, written also when no decimal follows
//   "E+00" / "E-00"  scientific notation; the exponent's sign always ("+") or only when
//         negative ("-"), at least as many digits as zeros
//   "+"   the value's sign, "+" or "-"     "-"  "-" for a negative value, else nothing
//   ";"   separates the masks for positive, negative and zero values
// Other characters in front of or behind the digits are copied. A mask without "+" or
// "-" writes the magnitude. The value is rounded to the nearest at the last digit kept
// (halves away from zero), carrying into the integer part or the exponent.
// An infinity writes the mask's sign and "INF", a NaN "NAN"; ReadNumber reads both back.

#include <string>
#include <string_view>

namespace Global_Methods {
std::string FormatMask(double value, std::string_view mask);
}  // namespace Global_Methods
