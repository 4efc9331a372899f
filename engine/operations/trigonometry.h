#pragma once
// Circular and hyperbolic functions and the angle-mode keys.

namespace Calculator {
void Key23();    // SIN
void Key24();    // COS
void Key25();    // TAN
void Key4323();  // SIN⁻¹
void Key4324();  // COS⁻¹
void Key4325();  // TAN⁻¹
void Key4222();  // HYP, with the function key's code in parVal
void Key4322();  // HYP⁻¹, likewise
void Key4307();  // DEG
void Key4308();  // RAD
void Key4309();  // GRAD
}  // namespace Calculator
