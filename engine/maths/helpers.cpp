/*
 * Calculator arithmetic that reports illegal operands through the shared error flag and hands the
 * operand back. Whole parts and decimal rounding go through mask text and ReadNumber, so they
 * follow the rounded decimal digits and not the binary value.
 */
#include "engine/maths/helpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/display/mask.h"
#include "engine/display/read_number.h"
#include "engine/globals/globals.h"

namespace Global_Methods {

namespace {
// Leaves errTitle alone: hypFn sets its own, while raiseTo and sqRoot keep the title already
// there.
void Fail(std::string message) {
    Global_Variables::bError = true;
    Global_Variables::errMsg = std::move(message);
}
}  // namespace

double raiseTo(double base, double exponent) {
    // Ordered comparisons throughout: a NaN operand passes every check.
    if (base < 0 && std::floor(exponent) < exponent)
        Fail("Negative Number Raised to a Non-integer Exponent");
    if (base == 0 && exponent < 0) Fail("0.0 Raised to a Negative Exponent");
    if (base == 0 && exponent == 0) Fail("0.0 Raised to 0.0");
    // A flag set before the call also ends here, so the power is computed only if bError was clear
    // on entry.
    if (Global_Variables::bError) return base;
    return std::pow(base, exponent);
}

double intPart(double x) {
    if (!std::isfinite(x)) return x;
    const double sign = x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0;
    // The mask writes the magnitude, rounded at the 11th significant digit.
    const double rounded = ReadNumber(FormatMask(x, "#.##########E+00"));
    // 2.9999999999996 rounds to 3 and gives 3, so its fracPart is about -4E-13; -2.7 gives -2.
    return std::floor(std::fabs(rounded)) * sign;
}

double fracPart(double x) { return x - intPart(x); }

double hypFn(double x, std::string_view name) {
    // Set even when the call succeeds; only bError marks a failure.
    Global_Variables::errTitle = "ERROR: Illegal argument";
    if (name == "SIN") return std::sinh(x);
    if (name == "COS") return std::cosh(x);
    if (name == "TAN") return std::tanh(x);
    if (name == "ASIN") return std::asinh(x);
    if (name == "ACOS") {
        // Below 1 the inverse is not real, negative arguments included.
        if (x < 1) {
            Fail("Arc-Hyp-Cosine of |X| < 1.0");
            return x;
        }
        return std::acosh(x);
    }
    if (name == "ATAN") {
        if (std::fabs(x) >= 1) {
            Fail("Arc-Hyp-Tangent of |X| ≥ 1.0");
            return x;
        }
        return std::atanh(x);
    }
    Global_Variables::errTitle = "ERROR: Illegal function";
    Fail("'" + std::string(name) + "' doesn't exist");
    return x;
}

double roundTo(double x, std::int64_t decimals) {
    if (!std::isfinite(x)) return x;
    const std::string mask =
        "0." + std::string("000000000000").substr(0, std::clamp<std::int64_t>(decimals, 0, 12));
    const std::string text = FormatMask(x, mask);
    // The sign is added here, so the mask text must come unsigned: ReadNumber gives 0 for two
    // signs. With 2 decimals, -1.239 becomes "1.24" and then -1.24.
    return ReadNumber(x < 0 ? "-" + text : text);
}

double sqRoot(double x) {
    if (x < 0) {
        Fail("√ of a Negative Number");
        return x;
    }
    return std::sqrt(x);
}

}  // namespace Global_Methods
