#include "engine/maths/gamma.h"

#include <cmath>
#include <cstddef>

#include "engine/globals/globals.h"
#include "engine/maths/helpers.h"

namespace Gamma {

namespace {

// Rational approximation of Γ(x + 2) on 0 ≤ x < 1.
constexpr double kP[] = {
    1.60119522476751861407E-4, 1.19135147006586384913E-3, 1.04213797561761569935E-2,
    4.76367800457137231464E-2, 2.07448227648435975150E-1, 4.94214826801497100753E-1,
    9.99999999999999996796E-1};
constexpr double kQ[] = {
    -2.31581873324120129819E-5, 5.39605580493303397842E-4, -4.45641913851797240494E-3,
    1.18139785222060435552E-2,  3.58236398605498653373E-2, -2.34591795718243348568E-1,
    7.14304917030273074085E-2,  1.00000000000000000320E0};
// Stirling series of Γ, in 1/x.
constexpr double kStir[] = {7.87311395793093628397E-4, -2.29549961613378126380E-4,
                            -2.68132617805781232825E-3, 3.47222221605458667310E-3,
                            8.33333333333482257126E-2};
// Stirling series of ln Γ, in 1/x².
constexpr double kA[] = {8.11614167470508450300E-4, -5.95061904284301438324E-4,
                         7.93650340457716943945E-4, -2.77777777730099687205E-3,
                         8.33333333333331927722E-2};

constexpr double kSqrtTwoPi = 2.50662827463100050242E0;
constexpr double kLnSqrtTwoPi = 9.18938533204672741780E-1;
constexpr double kEuler = 0.5772156649015329;
// Above this x^(x - 1/2) overflows: the power is taken in two halves.
constexpr double kMaxStir = 143.01608;

template <std::size_t N>
double Polynomial(double x, const double (&coefficients)[N]) {
    double sum = coefficients[0];
    for (std::size_t i = 1; i < N; ++i) sum = sum * x + coefficients[i];
    return sum;
}

double NearZero(double z, double x) { return z / ((1 + kEuler * x) * x); }

}  // namespace

double GammaStirF(double x) {
    double w = 1 / x;
    w = 1 + w * Polynomial(w, kStir);
    double y = std::exp(x);
    // Past e^x's range both halves below are infinite and their quotient NaN; Γ is
    // infinite there.
    if (std::isinf(y)) return HUGE_VAL;
    if (x > kMaxStir) {
        const double v = std::pow(x, 0.5 * x - 0.25);
        y = v * (v / y);
    } else {
        y = std::pow(x, x - 0.5) / y;
    }
    return kSqrtTwoPi * y * w;
}

double GammaFn(double x) {
    constexpr double pi = Global_Variables::pi;
    const double q = std::fabs(x);
    if (q > 33) {
        if (!(x < 0)) return GammaStirF(x);
        // Reflection: Γ(x) = -π / (q sin(πq) Γ(q)) with q = -x.
        double p = Global_Methods::intPart(q);
        // The parity comes from the floor: the 11-digit rounding of intPart lifts a q just
        // below a whole number to that number and would flip the sign.
        const double sign = std::fmod(std::floor(q), 2) == 0 ? -1.0 : 1.0;
        double z = q - p;
        if (z > 0.5) {
            p = p + 1;
            z = q - p;
        }
        z = std::fabs(q * std::sin(pi * z));
        return sign * pi / (z * GammaStirF(q));
    }
    double z = 1;
    while (x >= 3) {
        x = x - 1;
        z = z * x;
    }
    while (x < 0) {
        if (x > -1E-9) return NearZero(z, x);
        z = z / x;
        x = x + 1;
    }
    while (x < 2) {
        if (x < 1E-9) return NearZero(z, x);
        z = z / x;
        x = x + 1;
    }
    if (x == 2) return z;
    x = x - 2;
    return z * Polynomial(x, kP) / Polynomial(x, kQ);
}

double GammaLN(double x) {
    if (x < 0) return x;
    if (x < 140) return std::log(GammaFn(x));
    const double q = (x - 0.5) * std::log(x) - x + kLnSqrtTwoPi;
    if (x > 1E8) return q;
    const double p = 1 / (x * x);
    if (x >= 1000)
        return q + ((7.9365079365079365079365E-4 * p - 2.7777777777777777777778E-3) * p +
                    0.0833333333333333333333) /
                       x;
    return q + Polynomial(p, kA) / x;
}

}  // namespace Gamma
