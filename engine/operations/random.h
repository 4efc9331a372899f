#pragma once
// RAN# and its seed.

namespace Calculator {
void Key4236();  // RAN#
void Key4436();  // STO RAN#
void Key4536();  // RCL RAN#
}  // namespace Calculator
