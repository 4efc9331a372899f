/*
 * Handles the keys that move the stack registers and the two prefix keys, and binds them to key
 * codes in one table. Most handlers print a number still being keyed before they change X, then
 * end the entry and print. The prefix keys change nothing but LastFn.
 */
#include "engine/state/stack.h"

#include <utility>

#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

void Key36() {
    PrintPendingEntry();
    LiftStack();
    EndOfEditing();
    // The next number keyed overwrites the copy in X.
    bLift = false;
    LastFn = "36";
    PrintLabel("[ ENTER ]");
}

void RollDown() {
    // X is saved because the next line overwrites it: X, Y, Z, T of 1, 2, 3, 4 become 2, 3, 4, 1.
    const double x = Stk[kX];
    Stk[kX] = Stk[kY];
    Stk[kY] = Stk[kZ];
    Stk[kZ] = Stk[kT];
    Stk[kT] = x;
}

void RollUp() {
    // Copies from T downwards so that a register is read before it is overwritten: 1, 2, 3, 4
    // become 4, 1, 2, 3.
    const double t = Stk[kT];
    Stk[kT] = Stk[kZ];
    Stk[kZ] = Stk[kY];
    Stk[kY] = Stk[kX];
    Stk[kX] = t;
}

void Key33() {
    PrintPendingEntry();
    RollDown();
    EndOfEditing();
    PrintResult("[ R↓ ] ");
}

void Key34() {
    PrintPendingEntry();
    std::swap(Stk[kX], Stk[kY]);
    EndOfEditing();
    PrintResult("[ X⇄Y ]");
}

void Key4333() {
    PrintPendingEntry();
    RollUp();
    EndOfEditing();
    PrintResult("[ R↑ ] ");
}

// A number being keyed is dropped without a tape row.
void Key4335() {
    Stk[kX] = 0;
    EndOfEditing();
    bLift = false;
    PrintResult("[ CLX ] =");
}

void Key4336() {
    PrintPendingEntry();
    // After ENTER or CLx has cleared bLift, the recalled value replaces X instead of pushing the
    // stack up.
    if (bLift) LiftStack();
    Stk[kX] = Stk[kLastX];
    EndOfEditing();
    PrintResult("[ LSTX ]→");
}

void Key42() { LastFn = LastFn == "42" ? "" : "42"; }

void Key43() {
    if (LastFn == "45")
        LastFn = "45|43";  // a pending RCL keeps its prefix under g
    else
        LastFn = LastFn == "43" ? "" : "43";
}

std::span<const Operation> StackOperations() {
    // Static storage keeps the returned span valid after the call.
    static const Operation rows[] = {
        {"36", Key36},       {"33", Key33},       {"34", Key34},
        {"43|33", Key4333},  {"43|35", Key4335},  {"43|36", Key4336},
        {"42", Key42, true}, {"43", Key43, true},
    };
    return rows;
}

}  // namespace Calculator
