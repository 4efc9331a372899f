#pragma once
// The program step interpreter: executes the line at the program pointer and moves the
// pointer on. It has no loop of its own: the face's run timer and SST drive it.

namespace Calculator {
void ExecuteCommand();
}  // namespace Calculator
