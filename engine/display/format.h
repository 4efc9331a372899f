#pragma once
// The display formatter: a number to its display text in FIX, SCI, ENG or ALL, with the
// number of decimals, digit budget and separators of the settings.

#include <string>

namespace Global_Methods {

// A sign character ("-" below zero, else "+") and the number in the current format;
// values beyond two exponent digits give the overflow text (9.999999E+99 at 10 digits),
// as do infinities; values below 1E-99 show as zero. NaN gives " Error".
// Repairs Settings_Vars::fixMode to "FIX" when it holds none of the four formats.
std::string Display(double value);

// Each takes the magnitude and writes it without sign.
std::string FormatFIX(double value);
std::string FormatSCI(double value);
std::string FormatENG(double value);
std::string FormatALL(double value);

}  // namespace Global_Methods
