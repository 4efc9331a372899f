#pragma once
// The display formatter: a number to its display text in FIX, SCI, ENG or ALL.

#include <string>

namespace Global_Methods {
std::string Display(double value);
std::string FormatFIX(double value);
std::string FormatSCI(double value);
std::string FormatENG(double value);
std::string FormatALL(double value);
}  // namespace Global_Methods
