/*
 * Handles the keys for sine, cosine and tangent, their inverses, the hyperbolics and the angle
 * unit. The handlers hand a member function, a flag or a mode to one of four shared routines,
 * which do the printing, calculation and end of editing. The calculating ones read X and write the
 * result back to it, saving the old X first. kRows ties the key codes to the handlers.
 */
#include "engine/operations/trigonometry.h"

#include <string>

#include "engine/globals/globals.h"
#include "engine/maths/angle.h"
#include "engine/maths/helpers.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

using Circular = double (AngleBrain::*)() const;
using Inverse = double (AngleBrain::*)(double);

void CircularKey(Circular function, const char* label) {
    PrintPendingEntry();
    // The unit is read on each press, so a changed angMode applies from the next call on.
    const AngleBrain angle(X(), Global_Variables::angMode);
    const double result = (angle.*function)();
    // Only an error still pending from before can be set here.
    if (Global_Variables::bError) return EndOfEditing();
    // Has to precede the assignment, after which the argument is gone.
    SaveLastX();
    X() = result;
    PrintResult(label);
    EndOfEditing();
}

// The label is printed after a refused argument as well, with X unchanged.
void InverseKey(Inverse function, const char* label) {
    PrintPendingEntry();
    // Takes no angle here: the argument goes to the inverse function itself.
    AngleBrain angle;
    const double result = (angle.*function)(X());
    // A refused argument leaves the saved last X alone too.
    if (!Global_Variables::bError) {
        SaveLastX();
        X() = result;
    }
    EndOfEditing();
    PrintResult(label);
}

// "23", "24", "25": the SIN, COS and TAN keys; "" for any other operand.
std::string FunctionOf(const std::string& operand) {
    if (operand == "23") return "SIN";
    if (operand == "24") return "COS";
    if (operand == "25") return "TAN";
    return "";
}

void HyperbolicKey(bool inverse) {
    PrintPendingEntry();
    // Read before EndOfEditing, which clears the operand.
    std::string name = FunctionOf(parVal);
    if (name.empty()) {
        SetError("ERROR: 'HYP' error", "Function doesn't exist");
        return EndOfEditing();
    }
    // hypFn picks its function by name: operand "23" gives "SIN", or "ASIN" for the inverse.
    if (inverse) name = "A" + name;
    const std::string label = inverse ? "[ HYP⁻¹ ] [ " + name.substr(0, 2) + " ] ="
                                      : "[ HYP ] [ " + name + " ] =";
    const double result = Global_Methods::hypFn(X(), name);
    if (!Global_Variables::bError) {
        SaveLastX();
        X() = result;
    }
    EndOfEditing();
    PrintResult(label);
}

void AngleModeKey(const char* mode, const char* label) {
    PrintPendingEntry();
    Global_Variables::angMode = mode;
    EndOfEditing();
    PrintLabel(label);
}

}  // namespace

void Key23() { CircularKey(&AngleBrain::angleSIN, "[ SIN ]  ="); }
void Key24() { CircularKey(&AngleBrain::angleCOS, "[ COS ]  ="); }
void Key25() { CircularKey(&AngleBrain::angleTAN, "[ TAN ]  ="); }
void Key4323() { InverseKey(&AngleBrain::angleASIN, "[ SIN⁻¹ ] ="); }
void Key4324() { InverseKey(&AngleBrain::angleACOS, "[ COS⁻¹ ] ="); }
void Key4325() { InverseKey(&AngleBrain::angleATAN, "[ TAN⁻¹ ] ="); }
void Key4222() { HyperbolicKey(false); }
void Key4322() { HyperbolicKey(true); }
void Key4307() { AngleModeKey("DEG", "[ DEG ] mode"); }
void Key4308() { AngleModeKey("RAD", "[ RAD ] mode"); }
void Key4309() { AngleModeKey("GRAD", "[ GRAD ] mode"); }

namespace {
// In the rows ending in "*" the third field is the operand: "42|22|24" reaches Key4222 with "24"
// in parVal.
constexpr Operation kRows[] = {
    {"23", Key23},           {"24", Key24},         {"25", Key25},
    {"43|23", Key4323},      {"43|24", Key4324},    {"43|25", Key4325},
    {"42|22|*", Key4222},    {"43|22|*", Key4322},  {"43|7", Key4307},
    {"43|8", Key4308},       {"43|9", Key4309},
};
}  // namespace

std::span<const Operation> TrigonometryOperations() { return kRows; }

}  // namespace Calculator
