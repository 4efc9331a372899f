#pragma once
// Keys instructions into the engine as the face would in run mode, so tests read like
// the calculator's manual: Keys("1 2 . 5 EEX 3 CHS"), Keys("2 ENTER 3 +").
//
// A token is one of:
//   - a key or function name: digits, ".", "EEX", "CHS", "ENTER", "+", "-", "×" (or "*"),
//     "÷" (or "/"), "√x", "x²", "SIN", "LN", "R↓", "x⇄y", "Σ+", "CLx", "FRAC", ...
//     (the table in keys.cpp);
//   - NAME:operand for instructions with an operand: "STO:5", "RCL:.3" (R.3),
//     "STO+:5", "RCL×:(i)", "STO:I", "FIX:4", "SCI:2", "ENG:3", "GTO:A", "GSB:3",
//     "LBL:B", "SF:1", "CF:1", "FS?:1", "HYP:SIN", "HYP⁻¹:COS", "GTO.:012";
//     labels A..E stand for 11..15, "(i)" for 24 and "I" for 25;
//   - a raw program code holding "|" ("44|40|5"), run as it stands.

#include <string>
#include <string_view>

// The program code a token stands for; throws std::invalid_argument for an unknown one.
std::string CodeOf(std::string_view token);

// Runs one token; throws std::invalid_argument when no operation takes its code.
void Key(std::string_view token);

// Runs space-separated tokens in order.
void Keys(std::string_view sequence);
