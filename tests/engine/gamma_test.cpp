/*
 * Checks the three gamma routines directly, without the engine fixture. GammaFn() is compared with
 * reference values and exact factorials, and tried at its poles and on overflow. GammaStirF() is
 * checked against GammaFn() through the recurrence, and GammaLN() against references of its own.
 * Tolerances are relative, a few units in the last place, because the results run from about
 * 1E-158 to 1E305.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/maths/gamma.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Reference values to 40 digits, rounded to the nearest double.
TEST(Gamma, MatchesIndependentValues) {
    struct Case {
        double x, gamma;
    };
    const Case cases[] = {
        {0.5, 1.772453850905516},
        {1.5, 0.886226925452758},
        {1.0 / 3, 2.678938534707748},
        {2.000001, 1.000000422784747},
        {4.5, 11.631728396567448},
        {10.1, 454760.7514415856},
        {33.5, 1.505856975626702E36},    // Stirling
        {50.5, 4.29046291235196E63},
        {100, 9.332621544394415E155},
        {170.5, 5.56209241456E305},      // power taken in halves
        {0.001, 999.4237724845955},
        {1E-10, 9999999999.422785},      // next to the pole
        {-0.0000000005, -2000000000.5772154},
        {-2.5, -0.9453087204829419},
        {-33.5, 6.227609042535818E-38},  // reflection
        {-40.5, -6.031660822178507E-49},
        {-100.25, -1.503087709322751E-158},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(Gamma::GammaFn(c.x), c.gamma, std::fabs(c.gamma) * 2E-15);
    }
}

// Γ(n) is (n-1)!, so factorial is multiplied only after the comparison: at n = 5 it holds 24.
// Exact equality can be asked for because even 19! fits a double without rounding.
TEST(Gamma, WholeNumbersAreFactorials) {
    double factorial = 1;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Gamma::GammaFn(n), factorial);
        factorial *= n;
    }
}

// The sign changes from one listed neighbour to the next except between -33 and -34, which are
// both negative. Before that step the odd poles are negative, after it the even one is.
TEST(Gamma, PolesAreInfinitiesWithAlternatingSigns) {
    struct Case {
        double x, gamma;
    };
    const Case cases[] = {
        {0, kInf},     {-1, -kInf},   {-2, kInf},   {-33, -kInf},
        {-34, -kInf},  {-35, kInf},   {-171, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Gamma::GammaFn(c.x), c.gamma);
    }
    // Past the double range of Γ(q) the reflection has 0 × ∞ at the poles...
    EXPECT_TRUE(std::isnan(Gamma::GammaFn(-172)));
    // ...and underflows to zero between them, far out as well.
    EXPECT_EQ(Gamma::GammaFn(-199.5), 0);
    EXPECT_EQ(Gamma::GammaFn(-1000.5), 0);
}

// 171! is the first factorial beyond the double range, so 172 is the smallest whole argument that
// overflows. NaN passes through.
TEST(Gamma, OverflowIsInfinite) {
    EXPECT_EQ(Gamma::GammaFn(172), kInf);
    EXPECT_EQ(Gamma::GammaFn(1000), kInf);
    EXPECT_EQ(Gamma::GammaFn(kInf), kInf);
    EXPECT_EQ(Gamma::GammaStirF(800), kInf);
    EXPECT_TRUE(std::isnan(Gamma::GammaFn(std::nan(""))));
}

// Γ(x) = (x-1)(x-2)Γ(x-2), so for 34 the expected value is 33 × 32 × GammaFn(32).
TEST(Gamma, StirlingApproximationAgreesWithTheRecurrence) {
    for (double x : {33.25, 34.0, 60.5, 143.0, 143.5}) {
        SCOPED_TRACE(x);
        const double recurrence = (x - 1) * (x - 2) * Gamma::GammaFn(x - 2);
        EXPECT_NEAR(Gamma::GammaStirF(x), recurrence, recurrence * 3E-15);
    }
}

TEST(Gamma, LogGammaMatchesIndependentValues) {
    struct Case {
        double x, lnGamma;
    };
    const Case cases[] = {
        {0.5, 0.5723649429247001},  {100, 359.1342053695754},
        {140, 550.2786517242855},   {500, 2605.115850361734},
        {1000.5, 5908.674175848678}, {50000, 490984.4232715718},
        {1E7, 151180949.3694739},   {1E9, 19723265827.503716},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(Gamma::GammaLN(c.x), c.lnGamma, std::fabs(c.lnGamma) * 2E-15);
    }
    // Zero gives infinity, while the negative argument -2.5 comes back unchanged.
    EXPECT_EQ(Gamma::GammaLN(0), kInf);
    EXPECT_EQ(Gamma::GammaLN(1), 0);
    EXPECT_EQ(Gamma::GammaLN(-2.5), -2.5);
}

}  // namespace
