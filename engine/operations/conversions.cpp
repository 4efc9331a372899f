/*
 * Converts coordinate pairs and angle units in place: results overwrite X, or X and Y, without
 * lifting or dropping the stack. AngleBrain does the angle work; the handlers feed it the
 * registers, save the last X before overwriting it, and print once editing has ended.
 */
#include "engine/operations/conversions.h"

#include <cmath>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/maths/angle.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// Two results: a header row, then one row per register.
void PrintPair(const char* header, const char* kind, const char* yName, const char* xName) {
    if (!Global_Variables::bPrint) return;
    PrintRow(header, kind);
    PrintRow(yName, Global_Methods::Display(Y()));
    PrintRow(xName, Global_Methods::Display(X()));
}

void ConvertX(const char* unitIn, const char* unitOut, const char* label) {
    PrintPendingEntry();
    const double result = AngleBrain(X(), unitIn).ValueInUnit(unitOut);
    SaveLastX();
    X() = result;
    EndOfEditing();
    PrintResult(label);
}

}  // namespace

void Key4326() {
    PrintPendingEntry();
    SaveLastX();
    // Both results need both operands, so the angle waits in a local while the radius is formed: X
    // = 3, Y = 4 gives R = 5.
    const double theta = AngleBrain().PolarAngle(X(), Y());
    X() = std::sqrt(Y() * Y() + X() * X());
    Y() = theta;
    EndOfEditing();
    PrintPair("[ →P ]→", "Polar", "ϴ =", "R =");
}

void Key4226() {
    PrintPendingEntry();
    // Angle and radius are copied out first, since X is overwritten before Y is computed.
    const AngleBrain theta(Y(), Global_Variables::angMode);
    const double r = X();
    SaveLastX();
    X() = theta.angleCOS() * r;
    Y() = theta.angleSIN() * r;
    EndOfEditing();
    PrintPair("[ →R ]→", "Rectangular", "y =", "x =");
}

// Hours pass as degrees, since both split into 60 minutes of 60 seconds.
void Key4202() { ConvertX("DEG", "DMS", "[ →HMS ] ="); }
void Key4302() { ConvertX("DMS", "DEG", "[ →H ] ="); }
void Key4203() { ConvertX("DEG", "RAD", "[ →RAD ] ="); }
void Key4303() { ConvertX("RAD", "DEG", "[ →DEG ] ="); }

namespace {
constexpr Operation kRows[] = {
    {"43|26", Key4326}, {"42|26", Key4226}, {"42|2", Key4202},
    {"43|2", Key4302},  {"42|3", Key4203},  {"43|3", Key4303},
};
}  // namespace

std::span<const Operation> ConversionOperations() { return kRows; }

}  // namespace Calculator
