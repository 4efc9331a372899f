#include "engine/operations/combinatorics.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/globals/globals.h"
#include "engine/maths/gamma.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// Stands in for results the display cannot hold.
constexpr double kOutOfRange = 9.999999999E99;
constexpr double kLimit = 1E100;
// Every whole number up to here is a double, and converts to an integer exactly.
constexpr double kExactWhole = 9007199254740992.0;
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Y(Y-1)...(Y-X+1), exact while it fits 64 bits. Stops once past the limit: every
// further factor is at least 1, so the result only grows.
double Permutations(double y, double x) {
    if (y > kExactWhole) {
        double r = 1;
        for (double j = 0; j < x && r <= kLimit; ++j) r *= y - j;
        return r;
    }
    const auto n = static_cast<std::uint64_t>(y), k = static_cast<std::uint64_t>(x);
    std::uint64_t exact = 1;
    std::uint64_t j = 0;
    for (; j < k && exact <= kMax / (n - j); ++j) exact *= n - j;
    double r = static_cast<double>(exact);
    for (; j < k && r <= kLimit; ++j) r *= static_cast<double>(n - j);
    return r;
}

// C(Y, X) built up as C(Y-k+i, i), i = 1..k, with k = min(X, Y-X): every step is a whole
// number and at least doubles, so the loop is short.
double Combinations(double y, double x) {
    const double k = std::fmin(x, y - x);
    if (y > kExactWhole) {
        double r = 1;
        for (double i = 1; i <= k && r <= kLimit; ++i) r = r * (y - k + i) / i;
        return r;
    }
    const auto n = static_cast<std::uint64_t>(y), m = static_cast<std::uint64_t>(k);
    std::uint64_t exact = 1;
    std::uint64_t i = 1;
    for (; i <= m && exact <= kMax / (n - m + i); ++i) exact = exact * (n - m + i) / i;
    double r = static_cast<double>(exact);
    for (; i <= m && r <= kLimit; ++i) r = r * static_cast<double>(n - m + i) / static_cast<double>(i);
    return r;
}

// Infinite or NaN operands, which pass every check.
double LogGammaCount(double y, double x, bool combinations) {
    double a = Gamma::GammaLN(y + 1) - Gamma::GammaLN(y - x + 1);
    if (combinations) a -= Gamma::GammaLN(x + 1);
    return a > std::log(kLimit) ? HUGE_VAL : std::exp(a);
}

void CountKey(bool combinations, const char* title, const char* label) {
    PrintPendingEntry();
    Global_Variables::errTitle = title;
    const double x = X(), y = Y();
    // Every check runs; the last that fails names the error. NaN fails none.
    auto check = [](bool fails, const char* message) {
        if (!fails) return;
        Global_Variables::bError = true;
        Global_Variables::errMsg = message;
    };
    check(x < 0, "Sample size < 0");
    check(std::floor(x) < x, "Non-Integer sample size");
    check(y < 0, "Number of items < 0");
    check(std::floor(y) < y, "Non-Integer number of items");
    check(y < x, "Number of items < Sample size");
    if (!Global_Variables::bError) {
        double r;
        if (std::isfinite(x) && std::isfinite(y))
            r = combinations ? Combinations(y, x) : Permutations(y, x);
        else
            r = LogGammaCount(y, x, combinations);
        if (r > kLimit) {
            Global_Variables::bError = true;
            Global_Variables::errMsg = "Overflow → result > 10^100";
            r = kOutOfRange;
        } else {
            r = std::round(r);
        }
        SaveLastX();
        Y() = r;
        DropStack();
    }
    EndOfEditing();
    PrintResult(label);
}

}  // namespace

void Key4200() {
    PrintPendingEntry();
    SaveLastX();
    // The bound is on X: the results just below 70 still pass 10^100.
    X() = X() < 70 ? Gamma::GammaFn(X() + 1) : kOutOfRange;
    EndOfEditing();
    PrintResult("[ x! ] =");
}

void Key4201() { CountKey(false, "ERROR: 'Py,x' calculation", "[ Py,x ] ="); }
void Key4301() { CountKey(true, "ERROR: 'Cy,x' calculation", "[ Cy,x ] ="); }

namespace {
constexpr Operation kRows[] = {
    {"42|0", Key4200},
    {"42|1", Key4201},
    {"43|1", Key4301},
};
}  // namespace

std::span<const Operation> CombinatoricsOperations() { return kRows; }

}  // namespace Calculator
