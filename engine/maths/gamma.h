#pragma once
// The gamma function and its logarithm for the factorial and the combinatorics keys:
// Stirling's formula above 33, the recurrence onto [2, 3] with a rational approximation
// there. Poles give infinities; nothing is reported.

namespace Gamma {

double GammaFn(double x);

// ln Γ(x) for x ≥ 0; a negative x comes back unchanged.
double GammaLN(double x);

// Stirling's approximation of Γ(x), for x > 33.
double GammaStirF(double x);

}  // namespace Gamma
