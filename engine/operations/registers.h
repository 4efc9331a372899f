#pragma once
// Storage registers: STO and RCL, the register arithmetic and CLEAR REG. The register
// operand arrives in parVal.

namespace Calculator {
void Key44();    // STO n
void Key45();    // RCL n
void Key4448();  // STO . n
void Key4548();  // RCL . n
void Key4410();  // STO ÷
void Key4414();  // STO yˣ
void Key4420();  // STO ×
void Key4430();  // STO −
void Key4440();  // STO +
void Key4510();  // RCL ÷
void Key4514();  // RCL yˣ
void Key4520();  // RCL ×
void Key4530();  // RCL −
void Key4540();  // RCL +
void Key4234();  // CLEAR REG
}  // namespace Calculator
