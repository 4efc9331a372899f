#include "engine/maths/decimal_round.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Decimal {

namespace {

// Enough for every double written exactly: 767 significant digits, or 1074 decimals
// behind up to 309 integer digits.
constexpr int kExactScientific = 780;
constexpr int kExactFixed = 1100;
using ExactBuffer = std::array<char, 1500>;

std::string Write(double a, std::chars_format format, int precision) {
    ExactBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a, format,
                                      precision);
    return std::string(buffer.data(), result.ptr);
}

double Read(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// to_chars rounds halves to even. A value lies exactly halfway when the text with one
// more digit ends in 5 and the exact text has nothing but zeros after that digit.
bool IsExactHalf(double a, const std::string& longer, std::chars_format format) {
    const auto mantissaEnd = longer.find('e');
    const std::string mantissa = longer.substr(0, mantissaEnd);
    if (mantissa.empty() || mantissa.back() != '5') return false;
    const std::string exact = Write(
        a, format, format == std::chars_format::fixed ? kExactFixed : kExactScientific);
    const std::string exactMantissa = exact.substr(0, exact.find('e'));
    if (exactMantissa.compare(0, mantissa.size(), mantissa) != 0) return false;
    return std::all_of(exactMantissa.begin() + static_cast<std::ptrdiff_t>(mantissa.size()),
                       exactMantissa.end(), [](char c) { return c == '0'; });
}

// Drops the last digit of a digit text and adds one unit at the new last digit.
std::string DropAndRoundUp(const std::string& mantissa) {
    std::string digits = mantissa.substr(0, mantissa.size() - 1);
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

}  // namespace

double RoundSignificant(double x, int digits) {
    if (!std::isfinite(x)) return x;
    if (x == 0.0) return 0.0;
    digits = std::clamp(digits, 1, 17);
    const double a = std::fabs(x);
    std::string text = Write(a, std::chars_format::scientific, digits - 1);
    const std::string longer = Write(a, std::chars_format::scientific, digits);
    if (IsExactHalf(a, longer, std::chars_format::scientific)) {
        const auto e = longer.find('e');
        // A carry out of the leading digit ("9.95" to "10.0") reads back the same with
        // the exponent as written.
        text = DropAndRoundUp(longer.substr(0, e)) + longer.substr(e);
    }
    const double rounded = Read(text);
    return x < 0 ? -rounded : rounded;
}

double RoundDecimals(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    decimals = std::clamp(decimals, 0, 30);
    const double a = std::fabs(x);
    std::string text = Write(a, std::chars_format::fixed, decimals);
    const std::string longer = Write(a, std::chars_format::fixed, decimals + 1);
    if (IsExactHalf(a, longer, std::chars_format::fixed)) text = DropAndRoundUp(longer);
    const double rounded = Read(text);
    return x < 0 ? -rounded : rounded;
}

}  // namespace Decimal
