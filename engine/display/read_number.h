#pragma once
// A decimal text back to a number, whatever the locale: an optional sign, digits with
// one ".", an optional exponent ("E+05"). Reads the leading number and ignores the rest;
// a text without one gives 0. "INF" and "NAN" (as the mask formatter writes them) read
// back as themselves; an exponent beyond the double's range gives an infinity or zero.

#include <string_view>

namespace Global_Methods {
double ReadNumber(std::string_view text);
}  // namespace Global_Methods
