/*
 * Draws the next number from the shared generator randNum, seeds it from X or recalls its seed;
 * drawing and recalling lift the stack first when bLift is on, while seeding leaves X as it is.
 */
#include "engine/operations/random.h"

#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

void Key4236() {
    PrintPendingEntry();
    if (bLift) LiftStack();
    X() = randNum.Next();
    EndOfEditing();
    PrintResult("[ RAN# ]→");
}

void Key4436() {
    PrintPendingEntry();
    randNum.SetSeed(X());
    EndOfEditing();
    PrintLabel("[ STO ] [ RAN# ]");
}

void Key4536() {
    PrintPendingEntry();
    if (bLift) LiftStack();
    X() = randNum.Seed();
    EndOfEditing();
    PrintResult("[ RCL ][ RAN# ] =");
}

namespace {
constexpr Operation kRows[] = {{"42|36", Key4236}, {"44|36", Key4436}, {"45|36", Key4536}};
}  // namespace

std::span<const Operation> RandomOperations() { return kRows; }

}  // namespace Calculator
