/*
 * Peels off the sign, lets from_chars parse the unsigned magnitude, and puts the sign back at the
 * end. When from_chars matches a number that a double can't hold, the matched characters are
 * scanned a second time to choose between infinity and zero.
 */
#include "engine/display/read_number.h"

#include <charconv>
#include <limits>

namespace Global_Methods {

namespace {

// from_chars leaves the value alone when it is out of range: the value is about
// 0.d × 10^(position + exponent), which tells overflow from underflow.
double OutOfRange(const char* first, const char* last) {
    long integerDigits = 0, leadingZeros = 0;
    bool seenPoint = false, significant = false;
    const char* p = first;
    for (; p < last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (!significant && *p == '0') {
            if (seenPoint) ++leadingZeros;
            continue;
        }
        significant = true;
        if (!seenPoint) ++integerDigits;
    }
    long exponent = 0;
    if (p < last) {
        ++p;
        const bool negative = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+')) ++p;
        // Stopping once the exponent reaches 100000 keeps a long run of digits from overflowing
        // the long.
        for (; p < last && exponent < 100000; ++p) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    // "123e400" gives 3 + 400, so infinity; "0.001e-400" gives -2 - 400, so zero.
    const long position = integerDigits > 0 ? integerDigits : -leadingZeros;
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double ReadNumber(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars would accept a minus of its own, so a second sign is refused here: "+-5" gives 0.
    if (p == end || *p == '+' || *p == '-') return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    if (result.ec == std::errc::result_out_of_range) value = OutOfRange(p, result.ptr);
    return negative ? -value : value;
}

}  // namespace Global_Methods
