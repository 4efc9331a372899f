#pragma once
// Stack moves and the prefix keys f and g.

namespace Calculator {
// The rolls alone, without tape row or end of entry (the memory view's stack menu rolls).
void RollDown();
void RollUp();

void Key36();    // ENTER
void Key33();    // R↓
void Key34();    // x⇄y
void Key4333();  // R↑
void Key4335();  // CLx
void Key4336();  // LSTx
void Key42();    // f: sets or cancels the pending prefix
void Key43();    // g
}  // namespace Calculator
