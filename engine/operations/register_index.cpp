/*
 * Turns doubles into register indexes and printable digits, settling range or finiteness before
 * any conversion.
 */
#include "engine/operations/register_index.h"

#include <cmath>
#include <cstdio>

#include "engine/maths/helpers.h"
#include "engine/state/calculator.h"

namespace Calculator {

std::optional<int> IndexInRange(double w, int lo, int hi) {
    // Negated as a whole so that NaN, which fails both comparisons, is refused.
    if (!(w >= lo && w <= hi)) return std::nullopt;
    return static_cast<int>(w);
}

std::string IndexDigits(double w) {
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w < 0 ? "-∞" : "∞";
    if (w == 0) return "0";  // no "-0"
    // The largest double has 309 digits, so sign and terminator fit as well.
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
