/*
 * Chooses the layout of a number from the settings and hands its decimal digits to the DecimalText
 * writers. Display writes the sign, deals with NaN, infinities and exponents beyond two digits,
 * then picks a formatter through CurrentMode. The four Format functions skip the sign, the range
 * check and the mode and go straight to one formatter. FIX and ALL fall back to SCI when the
 * number does not suit fixed notation.
 */
#include "engine/display/format.h"

#include <cmath>
#include <cstdint>

#include "engine/display/decimal.h"
#include "engine/globals/settings.h"

namespace Global_Methods {

namespace {

using DecimalText::Decimal;

// The count of characters cut from a literal of `length` characters.
int Cut(std::int64_t count, int length) {
    // Clamps before narrowing, so a setting outside the range of int cannot wrap.
    return count <= 0 ? 0 : count > length ? length : static_cast<int>(count);
}

// Powers of ten up to 1e22 are exact in a double, so the table keeps the range comparisons exact
// there; other exponents go to std::pow.
double Pow10(std::int64_t n) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, static_cast<double>(n));
}

void AppendOverflow(std::string& out) {
    out += '9';
    out += Settings_Vars::decSep;
    // The 4 stands for the leading 9 and the three characters of "+99", which leaves six nines at
    // 10 digits.
    out.append(Cut(Settings_Vars::nDigits - 4, 15), '9');
    out += "E+99";
}

// Equal minimum and maximum keep the trailing zeros, so the number of decimals is fixed.
void AppendSCI(std::string& out, const Decimal& value) {
    const int decimals = Cut(Settings_Vars::nDecs, 16);
    DecimalText::Scientific layout;
    layout.point = Settings_Vars::decSep;
    layout.minDecimals = decimals;
    layout.maxDecimals = decimals;
    DecimalText::AppendScientific(out, value, layout);
}

// FIX and ALL differ only in dropping trailing zeros.
void AppendFixOrAll(std::string& out, double x, const Decimal& value, bool all) {
    // Zero gets threshold 0 and so stays in fixed notation. Otherwise the unrounded value is
    // compared: with two decimals 0.005 goes to SCI, although it would round to 0.01.
    const double threshold = x != 0 ? 1.0 / Pow10(Settings_Vars::nDecs) : 0.0;
    if (threshold > x || x >= Pow10(Settings_Vars::nDigits)) {
        AppendSCI(out, value);
        return;
    }
    const int decimals = Cut(Settings_Vars::nDecs, 16);
    // The budget counts the digits after rounding at the full number of decimals.
    const Decimal first = DecimalText::RoundedToDecimals(value, decimals);
    // Taken after rounding because a carry can add a digit: 999.996 at two decimals has four
    // integer digits, not three.
    const std::int64_t integers = DecimalText::IntegerDigits(first);
    const std::int64_t kept = all ? DecimalText::FractionDigits(first) : decimals;
    std::int64_t places = kept;
    // Decimals give way to integer digits: 12345.678 with six digits and two decimals keeps one,
    // 12345.7.
    if (integers + kept > Settings_Vars::nDigits)
        places = Settings_Vars::nDigits - integers > 0 ? Settings_Vars::nDigits - integers : 0;
    DecimalText::Fixed layout;
    layout.group = Settings_Vars::thSep;
    layout.point = Settings_Vars::decSep;
    layout.maxDecimals = Cut(places, 16);
    layout.minDecimals = all ? 0 : layout.maxDecimals;
    // Rounds the original digits, not first, to avoid rounding twice: 12.345 cut to one decimal
    // gives 12.3, while going through 12.35 would give 12.4.
    DecimalText::AppendFixed(out, value, layout);
}

void AppendENG(std::string& out, const Decimal& value) {
    const int decimals = Cut(Settings_Vars::nDecs, 16);
    // Rounding comes before the exponent is split, so a carry picks the right power: 999.96 at
    // three decimals becomes 1.000E+03.
    Decimal mantissa = DecimalText::Rounded(value, 1 + decimals);
    int exponent = mantissa.count > 0 ? mantissa.exponent : 0;
    // The remainder keeps the sign of the exponent, hence the negative cases: 0.05 has exponent
    // -2, shift 1 and exponent -3, and prints as 50 with E-03.
    const int remainder = exponent % 3;
    int shift = 0;
    if (remainder == 1 || remainder == -2)
        shift = 1;
    else if (remainder == 2 || remainder == -1)
        shift = 2;
    if (mantissa.count > 0) mantissa.exponent = shift;
    exponent -= shift;
    DecimalText::Fixed layout;
    layout.group = ",";
    layout.point = Settings_Vars::decSep;
    // Integer digits gained by the shift are taken from the decimals, so the count of significant
    // digits holds while decimals is at least shift.
    layout.maxDecimals = Cut(decimals - shift, 11);
    layout.minDecimals = layout.maxDecimals;
    DecimalText::AppendFixed(out, mantissa, layout);
    out += 'E';
    DecimalText::AppendExponent(out, exponent, 2, true);
}

enum class Mode { Fix, Sci, Eng, All };

Mode CurrentMode() {
    std::string& mode = Settings_Vars::fixMode;
    if (mode == "FIX") return Mode::Fix;
    if (mode == "SCI") return Mode::Sci;
    if (mode == "ENG") return Mode::Eng;
    if (mode == "ALL") return Mode::All;
    // Files may hold the names in another case.
    std::string upper = mode;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper == "SCI" || upper == "ENG" || upper == "ALL") {
        // Storing the upper-case name makes the next call match at once, and the recursion ends
        // after one step.
        mode = upper;
        return CurrentMode();
    }
    mode = "FIX";
    return Mode::Fix;
}

// Only Display hands the formatters a value that is not finite.
bool AppendNonFinite(std::string& out, double x) {
    if (std::isnan(x)) {
        out += "Error";
        return true;
    }
    if (std::isinf(x)) {
        AppendOverflow(out);
        return true;
    }
    return false;
}

// Runs append only for finite values, on the digits of the magnitude. FIX and ALL capture the
// double as well, since they choose their notation by comparing it.
template <typename Append>
std::string Format(double x, Append append) {
    std::string out;
    if (!AppendNonFinite(out, x)) append(out, DecimalText::FromDouble(std::fabs(x)));
    return out;
}

}  // namespace

std::string Display(double value) {
    if (std::isnan(value)) return " Error";
    const bool negative = value < 0;
    std::string out(1, negative ? '-' : '+');
    if (std::isinf(value)) {
        AppendOverflow(out);
        return out;
    }
    double a = std::fabs(value);
    Decimal digits = DecimalText::FromDouble(a);
    // Tested after rounding to the digit budget, since a carry can reach E+100: 9.99999999999E+99
    // at 10 digits overflows.
    const int exponent =
        DecimalText::ExponentAfterRounding(digits, 1 + Cut(Settings_Vars::nDigits - 1, 17));
    if (exponent > 99) {
        AppendOverflow(out);
        return out;
    }
    if (exponent < -99) {
        // Both must be cleared: FIX and ALL choose the notation from a but write digits. The sign
        // already written stays.
        a = 0;
        digits = Decimal{};
    }
    switch (CurrentMode()) {
        case Mode::Sci: AppendSCI(out, digits); break;
        case Mode::Eng: AppendENG(out, digits); break;
        case Mode::All: AppendFixOrAll(out, a, digits, true); break;
        case Mode::Fix: AppendFixOrAll(out, a, digits, false); break;
    }
    return out;
}

std::string FormatFIX(double value) {
    return Format(value, [value](std::string& out, const Decimal& d) {
        AppendFixOrAll(out, std::fabs(value), d, false);
    });
}

std::string FormatALL(double value) {
    return Format(value, [value](std::string& out, const Decimal& d) {
        AppendFixOrAll(out, std::fabs(value), d, true);
    });
}

std::string FormatSCI(double value) { return Format(value, AppendSCI); }

std::string FormatENG(double value) { return Format(value, AppendENG); }

}  // namespace Global_Methods
