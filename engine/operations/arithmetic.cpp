/*
 * Carries out the one- and two-operand keys on stack registers X and Y, and lists them in a table
 * by key code. Each handler calls PrintPendingEntry, checks its operands where it must, and hands
 * a finished value to ReplaceX or ReplaceXY, which write, print and end editing in a fixed order.
 * A refused operand sets the error and skips the write. π uses no operand, so it enters the stack
 * as a new value.
 */
#include "engine/operations/arithmetic.h"

#include <cmath>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/maths/helpers.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// The result replaces X.
void ReplaceX(double result, const char* label) {
    // Runs before the write, while X still holds the operand.
    SaveLastX();
    X() = result;
    PrintResult(label);
    EndOfEditing();
}

// The result of X and Y replaces both.
void ReplaceXY(double result, const char* label) {
    SaveLastX();
    // Written to Y first, so that the drop brings the result down into X.
    Y() = result;
    DropStack();
    PrintResult(label);
    EndOfEditing();
}

void Refuse(const char* title, const char* message) {
    SetError(title, message);
    EndOfEditing();
}

}  // namespace

void Key40() {
    PrintPendingEntry();
    ReplaceXY(Y() + X(), "[ + ] =");
}

void Key30() {
    PrintPendingEntry();
    ReplaceXY(Y() - X(), "[ - ] =");
}

void Key20() {
    PrintPendingEntry();
    ReplaceXY(Y() * X(), "[ x ] =");
}

void Key10() {
    PrintPendingEntry();
    // Tested before dividing; -0 is refused too, while NaN compares unequal and goes on into the
    // quotient.
    if (X() == 0) return Refuse("ERROR: '÷' operation", "Division by 0.0");
    ReplaceXY(Y() / X(), "[ ÷ ] =");
}

void Key11() {
    PrintPendingEntry();
    const double root = Global_Methods::sqRoot(X());
    if (Global_Variables::bError) return Refuse("ERROR: '√x' calculation", "stack-X < 0.0");
    ReplaceX(root, "[ √x ] =");
}

void Key12() {
    PrintPendingEntry();
    ReplaceX(std::exp(X()), "[ eˣ ] =");
}

void Key13() {
    PrintPendingEntry();
    ReplaceX(std::pow(10.0, X()), "[ 10ˣ ] =");
}

void Key14() {
    PrintPendingEntry();
    // Set before the call because raiseTo supplies only flag and message; it stays set after a
    // success too.
    Global_Variables::errTitle = "ERROR: 'Y^X' calculation";
    const double power = Global_Methods::raiseTo(Y(), X());
    // After a failure power is merely the base, so it must not reach the stack.
    if (Global_Variables::bError) return EndOfEditing();
    ReplaceXY(power, "[ yˣ ] =");
}

void Key15() {
    PrintPendingEntry();
    if (X() == 0) return Refuse("ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0");
    ReplaceX(1 / X(), "[ 1/X ]  =");
}

void Key4311() {
    PrintPendingEntry();
    ReplaceX(X() * X(), "[ x² ] =");
}

void Key4312() {
    PrintPendingEntry();
    if (X() <= 0) {
        Refuse("ERROR: 'LN' calculation", "stack-X ≤ 0.0");
        // The tape entry follows even a refusal, unlike the division key, which returns straight
        // after Refuse.
        return PrintResult("[ LN ] =");
    }
    ReplaceX(std::log(X()), "[ LN ] =");
}

void Key4313() {
    PrintPendingEntry();
    if (X() <= 0) {
        Refuse("ERROR: 'LOG' calculation", "stack-X ≤ 0.0");
        return PrintResult("[ LOG ] =");
    }
    // A quotient of natural logarithms: LOG 1000 is 2.9999999999999996.
    ReplaceX(std::log(X()) / std::log(10.0), "[ LOG ] =");
}

void Key4314() {
    PrintPendingEntry();
    // Y stays as the base for a following + or -: 200 and 15 give 30, then + gives 230.
    ReplaceX(X() * Y() / 100, "[ % ] =");
}

void Key4315() {
    PrintPendingEntry();
    if (Y() == 0) {
        Refuse("ERROR: '∆%' calculation", "Division by 0. Y-stack = 0.0");
        return PrintResult("[ ∆% ] =");
    }
    // The change from Y to X in percent of Y, which stays: 50 and 60 give 20.
    ReplaceX(100 * (X() - Y()) / Y(), "[ ∆% ] =");
}

void Key4316() {
    PrintPendingEntry();
    ReplaceX(std::fabs(X()), "[ ABS ] =");
}

void Key4216() {
    PrintPendingEntry();
    if (bLift) LiftStack();
    X() = Global_Variables::pi;
    EndOfEditing();
    PrintResult("[ π ]→");
}

void Key4334() {
    PrintPendingEntry();
    ReplaceX(Global_Methods::roundTo(X(), Settings_Vars::nDecs), "[ RND ] =");
}

void Key4344() {
    PrintPendingEntry();
    // Rounding to 11 digits comes first, so 2.9999999999999996 gives 3, not 2.
    ReplaceX(Global_Methods::intPart(X()), "[ INT ] =");
}

void Key4244() {
    PrintPendingEntry();
    ReplaceX(Global_Methods::fracPart(X()), "[ FRAC ]→");
}

namespace {
constexpr Operation kRows[] = {
    {"40", Key40},       {"30", Key30},       {"20", Key20},       {"10", Key10},
    {"11", Key11},       {"12", Key12},       {"13", Key13},       {"14", Key14},
    {"15", Key15},       {"43|11", Key4311},  {"43|12", Key4312},  {"43|13", Key4313},
    {"43|14", Key4314},  {"43|15", Key4315},  {"43|16", Key4316},  {"42|16", Key4216},
    {"43|34", Key4334},  {"43|44", Key4344},  {"42|44", Key4244},
};
}  // namespace

std::span<const Operation> ArithmeticOperations() { return kRows; }

}  // namespace Calculator
