// Interim display lines until the cell layout lands.
#include "engine/display/lines.h"

#include "engine/display/format.h"
#include "engine/state/calculator.h"

namespace Calculator {
void DisplayX() { dspLine = Global_Methods::Display(Stk[kX]); }
void DisplayPrg() {
    if (prgLine < 0 || prgLine > kLastLine) prgLine = 0;
    dspLine = " " + std::to_string(prgLine) + "-" + PrgLst[prgLine];
}
}  // namespace Calculator
