#pragma once
// A number as people write it outside the calculator, for the clipboard: the fewest
// digits that read back as the same double, a period for the decimals and no grouping,
// positional from 1e-7 up to below 1e21 ("100000", "0.00015", "0.0000001"), with an
// exponent beyond ("1e-8", "1.5e+21"), digits placed as JavaScript places them (which
// starts its exponents one decade higher). Infinities and NaN give "inf", "-inf" and
// "nan"; -0 gives "0".

#include <string>

namespace Global_Methods {
std::string PlainNumber(double value);
}  // namespace Global_Methods
