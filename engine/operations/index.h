#pragma once
// The index register I and the register it addresses, (i): exchanges, recalls and stores.

namespace Calculator {
void Key4223();  // X⇄(i)
void Key4224();  // (i)
void Key4225();  // I
void Key4204();  // X⇄I
void Key4424();  // STO (i)
void Key4425();  // STO I
void Key4524();  // RCL (i)
void Key4525();  // RCL I
}  // namespace Calculator
