#pragma once
// Puts numbers on the stack directly, for tests of the operations that work on them.

#include <initializer_list>
#include <string>

#include "engine/state/calculator.h"

// Values from the top of the stack down to X: PutOnStack({8, 7, 6, 3}) is T = 8 ... X = 3.
// With fewer values the upper levels keep theirs.
inline void PutOnStack(std::initializer_list<double> values) {
    int level = Calculator::kX + static_cast<int>(values.size()) - 1;
    for (double v : values) Calculator::Stk[level--] = v;
}

// X holds a number that is still being keyed, as after its last digit.
inline void Keying(double x) {
    Calculator::Stk[Calculator::kX] = x;
    Calculator::bEdit = true;
    Calculator::editNum = (x < 0 ? "-" : "+") + std::to_string(x < 0 ? -x : x);
    Calculator::bLift = true;
}
