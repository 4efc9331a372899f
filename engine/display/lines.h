#pragma once
// The display line, one character per display cell: run mode from X, program mode from
// the current program line.

namespace Calculator {
void DisplayX();
void DisplayPrg();
}  // namespace Calculator
