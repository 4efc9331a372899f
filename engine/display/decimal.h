#pragma once
// Decimal digits of a double, rounded at a chosen digit and written out in fixed or
// scientific notation. The formatter and the mask formatter both stand on this.

#include <string>
#include <string_view>

namespace DecimalText {

// d1.d2d3... × 10^exponent; no trailing zeros, count 0 for zero.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// The shortest digits that read back as the same double. Takes a finite magnitude.
Decimal FromDouble(double magnitude);

// Keeps `keep` significant digits (none when keep <= 0), rounding half away from zero on
// the shortest digits, so a keyed 1.005 rounds to 1.01. A carry past the first digit
// raises the exponent.
Decimal Rounded(const Decimal& value, int keep);

// Rounded at `decimals` places after the point.
inline Decimal RoundedToDecimals(const Decimal& value, int decimals) {
    return Rounded(value, value.exponent + 1 + decimals);
}

// Digits in front of the point of a rounded value, at least one ("0").
inline int IntegerDigits(const Decimal& value) {
    return value.count == 0 || value.exponent < 0 ? 1 : value.exponent + 1;
}

// Decimals a rounded value needs after the point.
inline int FractionDigits(const Decimal& value) {
    const int n = value.count - value.exponent - 1;
    return value.count == 0 || n < 0 ? 0 : n;
}

struct Fixed {
    int minInteger = 1;          // leading zeros pad the integer part to this
    std::string_view group;      // between groups of three integer digits; empty: none
    std::string_view point = ".";
    bool writePoint = true;      // also when no decimal follows
    int minDecimals = 0;         // trailing zeros kept up to here
    int maxDecimals = 0;         // rounded at this place
};
void AppendFixed(std::string& out, const Decimal& value, const Fixed& layout);

struct Scientific {
    std::string_view point = ".";
    bool writePoint = true;
    int minDecimals = 0;
    int maxDecimals = 0;
    int exponentDigits = 2;
    bool exponentPlus = true;  // "+" on a positive exponent
};
// One digit in front of the point; zero writes 0 with the exponent 0.
void AppendScientific(std::string& out, const Decimal& value, const Scientific& layout);

// The exponent of a value after rounding to `keep` significant digits (0 for zero).
int ExponentAfterRounding(const Decimal& value, int keep);

// The sign and at least `digits` digits of an exponent: "+05", "-12", "+100".
void AppendExponent(std::string& out, int exponent, int digits, bool plus);

}  // namespace DecimalText
