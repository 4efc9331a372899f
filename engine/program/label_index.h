#pragma once
// Where the labels are: the lines of every label in program memory, gathered in one
// pass after program memory changed, so that a jump finds its label without a scan.

#include <cstdint>
#include <string_view>

namespace Calculator {

// The line of the first label line for `label` ("42|21|" followed by exactly that text)
// at or after `start`, else the first one from the top; -1 when the program has none.
// The same answer as comparing the lines start..999 and then 0..start in that order.
std::int64_t FindLabelLine(std::string_view label, std::int64_t start);

}  // namespace Calculator
