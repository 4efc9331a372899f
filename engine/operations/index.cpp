/*
 * Moves values between X and register kRegI, or the register whose number kRegI holds. The
 * indirect keys share IndirectOperation, which checks the number before it touches StoReg and
 * returns it for the tape. The direct keys use the fixed index kRegI and need no check.
 */
#include "engine/operations/index.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/globals/globals.h"
#include "engine/operations/register_index.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

constexpr const char* kOutOfRange = "Index Register content is out of range (0-19).";

enum class Indirect { Exchange, Recall, Store };

// The part every (i) operation shares, up to its tape entry. Returns the indirect index,
// which the tape names also after a failure.
double IndirectOperation(Indirect what, const char* title) {
    PrintPendingEntry();
    const double whole = IndirectIndex();
    // Empty for NaN, infinity or a number above 19; the branches below dereference it only when it
    // is set.
    const std::optional<int> index = IndexInRange(whole, 0, 19);
    if (!index) {
        SetError(title, kOutOfRange);
    } else if (what == Indirect::Exchange) {
        std::swap(X(), StoReg[*index]);
    } else if (what == Indirect::Recall) {
        // Reached only with a valid index, so a refused recall does not lift the stack.
        if (bLift) LiftStack();
        X() = StoReg[*index];
    } else {
        StoReg[*index] = X();
    }
    EndOfEditing();
    return whole;
}

void RecallI() {
    PrintPendingEntry();
    if (bLift) LiftStack();
    X() = StoReg[kRegI];
    EndOfEditing();
}

}  // namespace

void Key4223() {
    const double index = IndirectOperation(Indirect::Exchange, "ERROR: 'X⇄(i)'");
    if (Global_Variables::bPrint) PrintResult("[ X⇄( i ) ] ⇄ R(" + IndexDigits(index) + ") →");
}

void Key4224() {
    const double index = IndirectOperation(Indirect::Recall, "ERROR: '(i)' operation");
    if (Global_Variables::bPrint) PrintResult("[ ( i ) ] -> R(" + IndexDigits(index) + ") →");
}

void Key4524() {
    IndirectOperation(Indirect::Recall, "ERROR: 'RCL ( i )' operation");
    PrintResult("[ RCL ][ ( i ) ] ");
}

void Key4424() {
    IndirectOperation(Indirect::Store, "ERROR: 'STO ( i )' operation");
    // A store leaves X as it was, so the tape gets a label instead of a result.
    PrintLabel("[ STO ][ ( i ) ] ");
}

void Key4225() {
    RecallI();
    PrintResult("[ I ]→");
}

void Key4525() {
    RecallI();
    PrintResult("[ RCL ][ I ] =");
}

void Key4204() {
    PrintPendingEntry();
    std::swap(X(), StoReg[kRegI]);
    EndOfEditing();
    PrintResult("[ X⇄I ] =");
}

void Key4425() {
    PrintPendingEntry();
    StoReg[kRegI] = X();
    EndOfEditing();
    PrintLabel("[ STO ][ I ] ");
}

namespace {
constexpr Operation kRows[] = {
    {"42|23", Key4223}, {"42|24", Key4224}, {"42|25", Key4225}, {"42|4", Key4204},
    {"44|24", Key4424}, {"44|25", Key4425}, {"45|24", Key4524}, {"45|25", Key4525},
};
}  // namespace

std::span<const Operation> IndexOperations() { return kRows; }

}  // namespace Calculator
