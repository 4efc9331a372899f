/*
 * Writes a double in its shortest exact digits, choosing positional or exponent notation by the
 * place of the decimal point. The digits come from std::to_chars in scientific form and are laid
 * out again by hand.
 */
#include "engine/display/plain_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Global_Methods {

std::string PlainNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Catches -0 as well, which would otherwise reach the digit code.
    if (value == 0) return "0";

    // The shortest digits that give the double back, as "d.ddde-xx".
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific)
            .ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    // A single digit such as "1e+05" has its 'e' at index 1 and no point to skip.
    if (e > 1) digits.append(scientific.substr(2, e - 2));
    // The buffer has no terminating null, so atoi gets a string copy.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    // The value is 0.digits times ten to the n.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    std::string text = value < 0 ? "-" : "";
    // 100000 has k = 1 and n = 6, so five zeros follow the 1.
    if (k <= n && n <= 21) {
        text += digits;
        text.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text += digits.substr(0, static_cast<std::size_t>(n));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(n));
    } else if (-7 < n && n <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        text += digits;
    } else {
        text += digits[0];
        if (k > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += n - 1 < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

}  // namespace Global_Methods
