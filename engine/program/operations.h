#pragma once
// The one table from program code to operation. The interpreter runs program lines
// through it and the face runs completed key sequences through it, so each rule of
// which procedure a code calls is written once.

#include <cstddef>
#include <string>
#include <string_view>

namespace Calculator {

using Procedure = void (*)();

// A row's code is a program code whose operand field may be a placeholder:
//   "d"  a single digit "0".."9"   (STO n: "44|d")
//   "*"  any text                  (GTO label: "22|*", FIX n: "42|7|*")
// Two-field codes match exactly first, then "d", then "*"; codes of three or more
// fields match "first|second|*".
struct Operation {
    std::string_view code;
    Procedure run;
    bool keyboardOnly = false;  // acts from the keyboard but is never a program step
};

// The row for a program code; nullptr when no row takes it.
const Operation* FindOperation(std::string_view code);

// The operand that a program code carries: the second field of a two-field code, the
// third of a longer one; empty with hasOperand false for a one-field code.
struct Operand {
    std::string_view text;
    bool hasOperand = false;
};
Operand OperandOf(std::string_view code);

// Runs a code as its keys would in run mode: sets parVal from the code, then calls the
// row's procedure. Keyboard-only rows run too. Returns false when no row takes the code.
bool RunCode(std::string_view code);

}  // namespace Calculator
