#pragma once
// A program code as the keys the user would press, each in brackets:
// "42|7|4" is "[ f ] [ FIX ] 4", "44|40|5" is "[ STO ] [ + ] 5". For the tape and the
// program listing.

#include <string>
#include <string_view>

namespace Calculator {
// "" for an empty code; "Error" where a field is outside the keys' tables.
std::string CodeToKeySeq(std::string_view code);
}  // namespace Calculator
