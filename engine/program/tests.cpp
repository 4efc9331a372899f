/*
 * Answers comparisons and flag tests, sets and clears flags, and counts loops on register I,
 * moving prgLine one further where the next program line is to be skipped. Each operation first
 * sends a number still being keyed to the tape, then works, then calls EndOfEditing. That order
 * matters: EndOfEditing clears bEdit, without which PrintPendingEntry prints nothing, and parVal,
 * from which the flag operations take their operand.
 */
#include "engine/program/tests.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/display/mask.h"
#include "engine/display/read_number.h"
#include "engine/globals/globals.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

void Test(bool yes, const char* label) {
    PrintPendingEntry();
    if (Global_Variables::bPrint) Global_Methods::PrintKey(label, yes ? "YES" : "NO");
    if (!yes) ++prgLine;
    EndOfEditing();
}

// I as a loop counter nnnnn.lllss: counter n, limit l, step s.
struct LoopControl {
    double counter, limit, step;
};

// For 5.01002 the counter is 5 and the fraction .01002 becomes the digits 1002, which split into
// limit 10 and step 2. The absolute value lets -3.01002 give the same limit and step with counter
// -3.
LoopControl ReadLoopControl(double i) {
    const double counter = std::floor(i + 0.5);
    const double fraction = std::fabs(i - counter);
    // Limit and step read from one rounding of the five decimals, so a step of 99
    // cannot round up into the limit.
    const double digits = std::floor(fraction * 100000 + 0.5);
    const double limit = std::floor(digits / 100);
    double step = digits - limit * 100;
    // A step left at 00 counts by 1; with 0 the counter would stand still and the loop might not
    // end.
    if (step == 0) step = 1;
    return {counter, limit, step};
}

double WriteLoopControl(double counter, double limit, double step) {
    if (counter >= 0) return limit / 1000 + counter + step / 100000;
    // Below zero the fraction is subtracted so that the digits stay readable: -3, 10 and 2 give
    // -3.01002, where adding would give -2.98998.
    return counter - limit / 1000 - step / 100000;
}

// I on the tape: sign always, digits grouped by threes, five decimals.
constexpr std::string_view kLoopControlMask =
    "+#,###,###,###,###,##0.00000;-#,###,###,###,###,##0.00000;+#,###,###,###,###,##0.00000";

void CountLoop(bool increment) {
    PrintPendingEntry();
    const LoopControl loop = ReadLoopControl(StoReg[kRegI]);
    const double counter = increment ? loop.counter + loop.step : loop.counter - loop.step;
    StoReg[kRegI] = WriteLoopControl(counter, loop.limit, loop.step);
    // Counting up skips once the counter has passed the limit, counting down as soon as it reaches
    // it. From 5.01002, ISG goes through 7 and 9 and skips at 11; from 3 with limit 0, DSE goes
    // through 2 and 1 and skips at 0.
    const bool skip = increment ? counter > loop.limit : loop.limit >= counter;
    if (skip) ++prgLine;
    EndOfEditing();
    if (Global_Variables::bPrint)
        Global_Methods::PrintKey(increment ? "[ ISG ]→ I =" : "[ DSE ]→ I =",
                                 Global_Methods::FormatMask(StoReg[kRegI], kLoopControlMask));
}

// The operand read as a number, truncated toward zero; false when that is no flag
// number 0..9.
bool FlagNumber(std::string_view operand, int& flag) {
    const double value = Global_Methods::ReadNumber(operand);
    // Written as a negated range so that NaN is refused too, before the cast to int. 9.7 passes as
    // flag 9 and -0.5 as flag 0.
    if (!(value > -1 && value < 10)) return false;
    flag = static_cast<int>(value);
    return true;
}

enum class FlagAction { Set, Clear, Test };

void FlagOperation(const char* name, const char* label, FlagAction action) {
    PrintPendingEntry();
    int flag = 0;
    // A refused operand changes no flag and leaves prgLine alone, so a failed FS? does not skip.
    if (!FlagNumber(parVal, flag)) {
        SetError(std::string("ERROR: '") + name + "' Flag", "Flag Non-Exist: the flags are 0 to 9");
        EndOfEditing();
        return;
    }
    if (action == FlagAction::Set) bFlag[flag] = true;
    if (action == FlagAction::Clear) bFlag[flag] = false;
    // Read after the change, so the tape shows TRUE for SF and FALSE for CF.
    const bool set = bFlag[flag];
    if (action == FlagAction::Test && !set) ++prgLine;
    EndOfEditing();
    if (Global_Variables::bPrint)
        Global_Methods::PrintKey(std::string(label) + std::to_string(flag) + " ] =",
                                 set ? "TRUE" : "FALSE");
}

}  // namespace

void Key4210() { Test(X() <= Y(), "[ X ≤ Y? ]→"); }
void Key4220() { Test(X() > Y(), "[ X > Y? ]→"); }
// A comparison with NaN is false, ≠ included: hence < || > rather than !=.
void Key4230() { Test(X() < Y() || X() > Y(), "[ X ≠ Y? ]→"); }
// Exact comparison of doubles, with no tolerance: 0.1 + 0.2 against 0.3 answers no.
void Key4240() { Test(X() == Y(), "[ X = Y? ]→"); }
void Key4310() { Test(X() < 0, "[ X < 0? ]→"); }
void Key4320() { Test(X() > 0, "[ X > 0? ]→"); }
void Key4330() { Test(X() < 0 || X() > 0, "[ X ≠ 0? ]→"); }
void Key4340() { Test(X() == 0, "[ X = 0? ]→"); }
void Key4205() { CountLoop(false); }
void Key4206() { CountLoop(true); }
void Key4304() { FlagOperation("SF", "[ SF ] [ ", FlagAction::Set); }
void Key4305() { FlagOperation("CF", "[ CF ] [ ", FlagAction::Clear); }
void Key4306() { FlagOperation("FS?", "[ FS? ] [ ", FlagAction::Test); }

namespace {
constexpr Operation kRows[] = {
    {"42|10", Key4210},   {"42|20", Key4220},   {"42|30", Key4230}, {"42|40", Key4240},
    {"43|10", Key4310},   {"43|20", Key4320},   {"43|30", Key4330}, {"43|40", Key4340},
    {"42|5", Key4205},    {"42|6", Key4206},    {"43|4|*", Key4304}, {"43|5|*", Key4305},
    {"43|6|*", Key4306},
};
}  // namespace

std::span<const Operation> TestOperations() { return kRows; }

}  // namespace Calculator
