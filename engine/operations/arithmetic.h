#pragma once
// + − × ÷, the elementary functions, π, RND, INT and FRAC.

namespace Calculator {
void Key40();    // +
void Key30();    // −
void Key20();    // ×
void Key10();    // ÷
void Key11();    // √x
void Key12();    // eˣ
void Key13();    // 10ˣ
void Key14();    // yˣ
void Key15();    // 1/x
void Key4311();  // x²
void Key4312();  // LN
void Key4313();  // LOG
void Key4314();  // %
void Key4315();  // ∆%
void Key4316();  // ABS
void Key4216();  // π
void Key4334();  // RND
void Key4344();  // INT
void Key4244();  // FRAC
}  // namespace Calculator
