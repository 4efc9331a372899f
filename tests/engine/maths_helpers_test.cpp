/*
 * Checks the numeric helpers behind the calculator's functions: powers, roots, hyperbolics,
 * rounding, and splitting a number into whole and fractional parts. A helper that refuses its
 * operand hands it back unchanged and reports through the shared globals bError and errMsg.
 * raiseTo and sqRoot leave errTitle to their caller, while hypFn fills it in itself. Those globals
 * outlast a call, so the tables that check them set them up again before each case.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/engine_fixture.h"

namespace {

using namespace Global_Methods;
namespace G = Global_Variables;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class MathsHelpers : public EngineTest {};

TEST_F(MathsHelpers, RaiseToComputesOrRefusesWithTheBase) {
    struct Case {
        const char* name;
        double base, exponent, result;
        const char* message;  // nullptr: no error
    };
    const Case cases[] = {
        {"whole power", 2, 10, 1024, nullptr},
        {"negative base, odd exponent", -2, 3, -8, nullptr},
        {"square root", 2, 0.5, 1.4142135623730951, nullptr},
        {"zero base", 0, 2, 0, nullptr},
        {"overflow is infinity", 10, 400, kInf, nullptr},
        {"negative base, broken exponent", -8, 1.0 / 3, -8,
         "Negative Number Raised to a Non-integer Exponent"},
        {"zero to a negative exponent", 0, -1, 0, "0.0 Raised to a Negative Exponent"},
        {"zero to zero", 0, 0, 0, "0.0 Raised to 0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // raiseTo returns its base at once while an error is pending, so a flag left by one
        // refused case would spoil the next.
        G::bError = false;
        // This placeholder text shows that raiseTo leaves the title alone even when it refuses.
        G::errTitle = "title";
        G::errMsg.clear();
        EXPECT_EQ(raiseTo(c.base, c.exponent), c.result);
        EXPECT_EQ(G::bError, c.message != nullptr);
        EXPECT_EQ(G::errMsg, c.message ? c.message : "");
        EXPECT_EQ(G::errTitle, "title");
    }
}

// An earlier error wins: the result is the base 2 rather than 1024, and the first message
// survives.
TEST_F(MathsHelpers, RaiseToReturnsTheBaseWhileAnErrorIsPending) {
    G::bError = true;
    G::errMsg = "earlier";
    EXPECT_EQ(raiseTo(2, 10), 2);
    EXPECT_EQ(G::errMsg, "earlier");
}

// A NaN exponent is not a whole number, but it must not be mistaken for a broken exponent of a
// negative base. The NaN goes through without an error.
TEST_F(MathsHelpers, RaiseToLetsNaNPass) {
    EXPECT_TRUE(std::isnan(raiseTo(-2, kNaN)));
    EXPECT_FALSE(G::bError);
}

// The value is rounded to eleven significant digits before it is cut, and the fraction is what
// remains of the unrounded number. So 12345678901.6 splits into 12345678902 and about -0.4: the
// fraction can have the opposite sign. For 123456789012.3 the rounding reaches the units, giving
// 123456789010 and about 2.3.
TEST_F(MathsHelpers, IntAndFracPartsRoundToElevenDigitsFirst) {
    struct Case {
        const char* name;
        double x, integer, fraction;
    };
    const Case cases[] = {
        {"positive, towards zero", 2.5, 2, 0.5},
        {"negative, towards zero", -2.5, -2, -0.5},
        {"zero", 0, 0, 0},
        {"snaps up to the whole number", 0.99999999999999, 1, -9.992007221626409E-15},
        {"eleven integer digits round", 12345678901.6, 12345678902, 12345678901.6 - 12345678902},
        {"digits past the eleventh are lost", 123456789012.3, 123456789010, 2.3000030517578125},
        {"log of 1000", 2.9999999999999996, 3, -4.440892098500626E-16},
        {"rounding carries into a new digit", 99999999999.6, 100000000000, -0.3999938964843750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(intPart(c.x), c.integer);
        EXPECT_EQ(fracPart(c.x), c.fraction);
    }
}

// Infinity has no digits to round and is returned as it is. Its fraction is infinity minus
// infinity, which is NaN.
TEST_F(MathsHelpers, IntPartKeepsValuesThatAreNotFinite) {
    EXPECT_EQ(intPart(kInf), kInf);
    EXPECT_EQ(intPart(-kInf), -kInf);
    EXPECT_TRUE(std::isnan(intPart(kNaN)));
    EXPECT_TRUE(std::isnan(fracPart(kInf)));
}

TEST_F(MathsHelpers, IntPartDoesNotDependOnTheCLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const double integer = intPart(12345678901.6), rounded = roundTo(2.71828, 2);
    // The locale is restored before the checks, so the rest of the program does not go on with a
    // decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(integer, 12345678902);
    EXPECT_EQ(rounded, 2.72);
}

// A request for more than twelve decimals is cut to twelve. Halves go away from zero and are
// judged on the shortest decimal digits: 2.675 is stored slightly low but still gives 2.68.
TEST_F(MathsHelpers, RoundToKeepsAtMostTwelveDecimals) {
    struct Case {
        const char* name;
        double x;
        std::int64_t decimals;
        double result;
    };
    const Case cases[] = {
        {"two decimals", 2.71828, 2, 2.72},
        {"negative, on the magnitude", -2.71828, 2, -2.72},
        {"no decimals", 1234.5678, 0, 1235},
        {"fewer digits than asked", 123456.789, 4, 123456.789},
        {"twelve at most", 0.1234567890123456, 15, 0.123456789012},
        {"half away from zero", 2.5, 0, 3},
        {"negative half away from zero", -2.5, 0, -3},
        {"exact half at the last decimal", 0.125, 2, 0.13},
        {"halves of the shortest digits", 2.675, 2, 2.68},  // as the display rounds
        {"carry into the integer part", 9.996, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundTo(c.x, c.decimals), c.result);
    }
}

TEST_F(MathsHelpers, SqRootRefusesNegativeNumbers) {
    EXPECT_EQ(sqRoot(2), 1.4142135623730951);
    EXPECT_EQ(sqRoot(0), 0);
    EXPECT_FALSE(G::bError);
    G::errTitle = "title";
    EXPECT_EQ(sqRoot(-4), -4);
    EXPECT_TRUE(G::bError);
    EXPECT_EQ(G::errMsg, "√ of a Negative Number");
    EXPECT_EQ(G::errTitle, "title");
}

// The title is filled in even on success, so only bError tells whether the call failed.
TEST_F(MathsHelpers, HypFnComputesTheSixFunctions) {
    struct Case {
        double x;
        const char* name;
        double result;
    };
    // The last six cases defeat the formulas built on exponentials, logarithms and squares. For
    // TAN of 800 both exponentials overflow, and for COS of 710 the exponential overflows although
    // its half fits. For ASIN of -1E8 the sum inside the logarithm cancels to almost nothing, and
    // for ACOS of 1E200 the square overflows.
    const Case cases[] = {
        {1, "SIN", 1.1752011936438014},   {1, "COS", 1.5430806348152437},
        {0.5, "TAN", 0.4621171572600098}, {1, "ASIN", 0.8813735870195429},
        {2, "ACOS", 1.3169578969248166},  {1, "ACOS", 0},
        {0.5, "ATAN", 0.5493061443340549},
        // Where the textbook formulas cancel or overflow.
        {1E-10, "SIN", 1E-10},            {800, "TAN", 1},
        {710, "COS", 1.1169973830808555E308}, {-1E8, "ASIN", -19.11382792451231},
        {1E200, "ACOS", 461.2101657793691},   {1E-12, "ATAN", 1E-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.x));
        G::errTitle.clear();
        // The comparison allows a few units in the last place, since maths libraries may differ in
        // the final digits.
        EXPECT_DOUBLE_EQ(hypFn(c.x, c.name), c.result);
        EXPECT_FALSE(G::bError);
        EXPECT_EQ(G::errTitle, "ERROR: Illegal argument");
    }
}

TEST_F(MathsHelpers, HypFnRefusesArgumentsOutsideTheDomain) {
    struct Case {
        double x;
        const char* name;
        const char* title;
        const char* message;
    };
    // ACOS needs X of at least 1, so -2 is refused just as 0.5 is. ATAN needs X strictly between
    // -1 and 1, so the ends are refused too. An unknown function name gets a title of its own.
    const Case cases[] = {
        {0.5, "ACOS", "ERROR: Illegal argument", "Arc-Hyp-Cosine of |X| < 1.0"},
        {-2, "ACOS", "ERROR: Illegal argument", "Arc-Hyp-Cosine of |X| < 1.0"},
        {-1, "ATAN", "ERROR: Illegal argument", "Arc-Hyp-Tangent of |X| ≥ 1.0"},
        {3, "ATAN", "ERROR: Illegal argument", "Arc-Hyp-Tangent of |X| ≥ 1.0"},
        {1, "COT", "ERROR: Illegal function", "'COT' doesn't exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.x));
        G::bError = false;
        EXPECT_EQ(hypFn(c.x, c.name), c.x);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, c.title);
        EXPECT_EQ(G::errMsg, c.message);
    }
}

}  // namespace
