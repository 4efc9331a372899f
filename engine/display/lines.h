#pragma once
// The display line, one character per display cell: run mode from X, program mode from
// the current program line.

namespace Calculator {
// Sign cell, grouped integer digits, the decimal separator, the decimals padded with
// blanks or cut to the digit budget, then the exponent's sign and digits.
void DisplayX();
// " 005-" and the line's key codes in fixed columns; a pointer outside 0..999 becomes 0.
void DisplayPrg();
}  // namespace Calculator
