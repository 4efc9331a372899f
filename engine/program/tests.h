#pragma once
// Conditional tests, user flags and loop counters. A "no" answer adds 1 to the program
// pointer, so that the interpreter's own step skips the next line.

namespace Calculator {
void Key4210();  // x≤y
void Key4220();  // x>y
void Key4230();  // x≠y
void Key4240();  // x=y
void Key4310();  // x<0
void Key4320();  // x>0
void Key4330();  // x≠0
void Key4340();  // x=0
void Key4205();  // DSE
void Key4206();  // ISG
void Key4304();  // SF n
void Key4305();  // CF n
void Key4306();  // FS? n
}  // namespace Calculator
