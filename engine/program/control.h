#pragma once
// Program control: jumps, subroutines, labels, run and pause, stepping through memory,
// program mode and clearing the program. The operand arrives in parVal.

namespace Calculator {
void Key22();    // GTO label
void Key32();    // GSB label
void Key4332();  // RTN
void Key4221();  // LBL label
void Key31();    // R/S as a program step
void Key4231();  // PSE
void Key2225();  // GTO I
void Key3225();  // GSB I
void Key4211();  // run label A
void Key4212();  // run label B
void Key4213();  // run label C
void Key4214();  // run label D
void Key4215();  // run label E
void Key21();    // SST (the face finishes the step at the key's release)
void Key4321();  // BST
void Key4331();  // P/R
void Key4233();  // CLEAR PRGM
void Key2248();  // GTO . nnn, the three digits in parVal
}  // namespace Calculator
