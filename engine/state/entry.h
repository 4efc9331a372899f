#pragma once
// Number entry: digits, decimal point, EEX, CHS and ← build the entry text editNum,
// keep X at its value and show it with DisplayEdit.

#include <string_view>

namespace Calculator {
void Key0_9(std::string_view digit);  // "0".."9"
void Key48();                         // decimal point
void Key26();                         // EEX
void Key16();                         // CHS
void Key35();                         // ←: backspace, CLx on an empty entry, line delete in program mode
void DisplayEdit();
}  // namespace Calculator
