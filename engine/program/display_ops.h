#pragma once
// How the calculator shows things: FIX, SCI and ENG, USER mode, and the two texts shown
// while a key is held, the full mantissa (PREFIX) and the free memory (MEM).

namespace Calculator {
void Key4207();  // FIX n
void Key4208();  // SCI n
void Key4209();  // ENG n
void Key4245();  // USER
void Key4235();  // CLEAR PREFIX
void Key4345();  // MEM
}  // namespace Calculator
