#pragma once
// Statistics on the sums in R0..R5: n, Σx, Σx², Σy, Σy², Σxy.

namespace Calculator {
void Key49();    // Σ+
void Key4349();  // Σ−
void Key4232();  // CLEAR Σ
void Key4300();  // x̄
void Key4348();  // s
void Key4249();  // L.R.
void Key4248();  // ŷ,r
void Key4549();  // RCL Σ+
}  // namespace Calculator
