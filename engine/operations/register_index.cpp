#include "engine/operations/register_index.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/maths/helpers.h"
#include "engine/state/calculator.h"

namespace {
// For a number out of the double range: whether it is too large rather than too small.
// The decimal position of its first significant digit plus its exponent tells.
bool OverflowsUpward(std::string_view number) {
    const auto e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long position = 0;
    bool seenPoint = false, seenDigit = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (c != '0' || seenDigit) {
            if (!seenPoint) ++position;
            seenDigit = true;
        } else if (seenPoint) {
            --position;
        }
        if (seenDigit && seenPoint) break;
    }
    if (e == std::string_view::npos) return position > 0;
    std::string_view exponent = number.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
    long long value = 0;
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), value).ec !=
        std::errc())
        return !negative;  // an exponent beyond any integer decides alone
    return (negative ? position - value : position + value) > 0;
}
}  // namespace

namespace Calculator {

double OperandValue(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Only a decimal number counts: "inf" or "nan" spelled out is no number here.
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::invalid_argument) return 0.0;  // "." alone
    if (error == std::errc::result_out_of_range)
        value = OverflowsUpward(text.substr(0, static_cast<std::size_t>(end - text.data())))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    return negative ? -value : value;
}

std::optional<int> IndexInRange(double w, int lo, int hi) {
    if (!(w >= lo && w <= hi)) return std::nullopt;
    return static_cast<int>(w);
}

std::string IndexDigits(double w) {
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w < 0 ? "-∞" : "∞";
    if (w == 0) return "0";  // no "-0"
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", w);
    return text;
}

double IndirectIndex() {
    const double i = StoReg[kRegI];
    if (!std::isfinite(i)) return std::fabs(i);  // refused by every range, never converted
    return Global_Methods::intPart(std::fabs(i));
}

}  // namespace Calculator
