#pragma once
// Turning register operands into register indexes. Operands come from program lines
// that may have been read from files, so nothing here converts a double to an integer
// before its range is known.

#include <optional>
#include <string>

namespace Calculator {

// The whole number w as a register index when lo <= w <= hi; nothing otherwise
// (NaN included).
std::optional<int> IndexInRange(double w, int lo, int hi);

// A whole number in decimal digits, "-" when negative; "∞", "-∞" or "NaN" when it is
// not finite.
std::string IndexDigits(double w);

// The integer part of |I| that (i) addresses; infinite or NaN when I is, so that every
// range test refuses it.
double IndirectIndex();

}  // namespace Calculator
