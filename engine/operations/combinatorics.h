#pragma once
// x! through the gamma function, permutations and combinations.

namespace Calculator {
void Key4200();  // x!
void Key4201();  // Py,x
void Key4301();  // Cy,x
}  // namespace Calculator
