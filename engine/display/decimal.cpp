/*
 * Turns a double into its shortest decimal digits, then rounds and writes those digits as text
 * without returning to binary arithmetic. FromDouble makes the Decimal, and the fixed and
 * scientific writers each pass it through Rounded before they write. The writers append to the
 * caller's string and put no sign in front of the number, so a caller that wants one adds it
 * first.
 */
#include "engine/display/decimal.h"

#include <charconv>

namespace DecimalText {

Decimal FromDouble(double magnitude) {
    Decimal value;
    char text[40];
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const char* p = text;
    const char* const end = result.ptr;
    for (; p < end && *p != 'e'; ++p) {
        // The shortest form of a double has at most 17 digits, so the 24 cells hold them all.
        if (*p >= '0' && *p <= '9' && value.count < static_cast<int>(sizeof value.digits))
            value.digits[value.count++] = *p;
    }
    int exponent = 0;
    bool negative = false;
    if (p < end) ++p;  // 'e'
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    value.exponent = negative ? -exponent : exponent;
    while (value.count > 0 && value.digits[value.count - 1] == '0') --value.count;
    // Zero arrives as "0e+00" and loses its one digit as a trailing zero; count 0 with exponent 0
    // is the form of zero the writers expect.
    if (value.count == 0) value.exponent = 0;
    return value;
}

Decimal Rounded(const Decimal& value, int keep) {
    if (keep >= value.count) return value;
    Decimal result;
    // A negative keep puts the rounding place above the first digit, so nothing is left: 0.04 at 0
    // decimals has exponent -2 and keep -1.
    if (keep < 0) return result;
    result.exponent = value.exponent;
    for (int i = 0; i < keep; ++i) result.digits[i] = value.digits[i];
    // Only the first dropped digit decides. With keep 0 there may be no digit to raise: 0.7 at 0
    // decimals drops its 7 and becomes 1 with exponent 0.
    if (value.digits[keep] >= '5') {
        // Nines that carry would become trailing zeros, so count is shortened past them: 1.2996 at
        // four digits ends as the two digits of 1.3.
        int i = keep - 1;
        while (i >= 0 && result.digits[i] == '9') --i;
        if (i < 0) {
            result.digits[0] = '1';
            result.count = 1;
            ++result.exponent;
        } else {
            ++result.digits[i];
            result.count = i + 1;
        }
    } else {
        result.count = keep;
        while (result.count > 0 && result.digits[result.count - 1] == '0') --result.count;
    }
    if (result.count == 0) result.exponent = 0;
    return result;
}

namespace {
char DigitAt(const Decimal& value, int index) {
    return index >= 0 && index < value.count ? value.digits[index] : '0';
}
}  // namespace

void AppendFixed(std::string& out, const Decimal& value, const Fixed& layout) {
    const Decimal r = RoundedToDecimals(value, layout.maxDecimals);
    const int digits = r.count > 0 && r.exponent >= 0 ? r.exponent + 1 : 0;
    const int total = digits > layout.minInteger ? digits : layout.minInteger;
    for (int k = 0; k < total; ++k) {
        // Groups are counted from the right: 1234567 has total 7, so separators go in before k = 1
        // and k = 4.
        if (k > 0 && !layout.group.empty() && (total - k) % 3 == 0) out += layout.group;
        // Negative for padding zeros. Past the stored digits DigitAt gives '0', so 1e5, stored as
        // a single 1, prints 100000.
        const int index = k - (total - digits);
        out += index < 0 ? '0' : DigitAt(r, index);
    }
    int decimals = FractionDigits(r);
    if (decimals < layout.minDecimals) decimals = layout.minDecimals;
    if (decimals > layout.maxDecimals) decimals = layout.maxDecimals;
    if (layout.writePoint || decimals > 0) out += layout.point;
    // For 0.05 the exponent is -2: j = 1 reads index -1 and gives 0, j = 2 reads the 5.
    for (int j = 1; j <= decimals; ++j) out += DigitAt(r, r.exponent + j);
}

void AppendScientific(std::string& out, const Decimal& value, const Scientific& layout) {
    const Decimal r = Rounded(value, 1 + layout.maxDecimals);
    out += DigitAt(r, 0);
    int decimals = r.count - 1;
    if (decimals < layout.minDecimals) decimals = layout.minDecimals;
    if (decimals > layout.maxDecimals) decimals = layout.maxDecimals;
    if (layout.writePoint || decimals > 0) out += layout.point;
    for (int j = 1; j <= decimals; ++j) out += DigitAt(r, j);
    out += 'E';
    AppendExponent(out, r.count > 0 ? r.exponent : 0, layout.exponentDigits, layout.exponentPlus);
}

int ExponentAfterRounding(const Decimal& value, int keep) {
    const Decimal r = Rounded(value, keep);
    return r.count > 0 ? r.exponent : 0;
}

void AppendExponent(std::string& out, int exponent, int digits, bool plus) {
    if (exponent < 0)
        out += '-';
    else if (plus)
        out += '+';
    char text[12];
    // Negating as unsigned is defined for the lowest int too, where -exponent would overflow.
    const unsigned magnitude =
        exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    for (int n = static_cast<int>(end - text); n < digits; ++n) out += '0';
    out.append(text, end);
}

}  // namespace DecimalText
