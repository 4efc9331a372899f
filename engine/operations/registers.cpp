/*
 * Stores, recalls and combines registers with X, reading the register operand as text from parVal,
 * which must be set before a handler runs. Plain and dotted STO and RCL go through Store and
 * Recall, which check the index before changing anything. The arithmetic keys share
 * RegisterArithmetic, which resolves the operand, and Combine, which computes; a constant Member
 * tells them apart. Editing ends before the tape entry is written, also after an error.
 */
#include "engine/operations/registers.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/display/read_number.h"
#include "engine/globals/globals.h"
#include "engine/maths/helpers.h"
#include "engine/operations/register_index.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// A whole number as a format mask of `width` zeros writes it: at least that many
// digits, and without a sign, since the mask has none.
std::string MaskedIndex(double w, std::size_t width) {
    // Width is a minimum: 7 at width 2 gives "07", 12 at width 1 stays "12".
    std::string digits = IndexDigits(std::fabs(w));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

enum class Direction { Store, Recall };

// False, with nothing changed, when the index is out of range.
bool Store(double index, int lo, int hi) {
    const std::optional<int> r = IndexInRange(index, lo, hi);
    if (r) StoReg[*r] = X();
    return r.has_value();
}

bool Recall(double index, int lo, int hi) {
    const std::optional<int> r = IndexInRange(index, lo, hi);
    // Leaves before the lift, so a refused index does not push the stack.
    if (!r) return false;
    if (bLift) LiftStack();
    X() = StoReg[*r];
    return true;
}

// Keeps the sign that the tape entry drops: -3 reads '-3' here and 3 on the tape.
std::string InvalidIndex(double n) { return "Register '" + IndexDigits(n) + "' Invalid  index."; }

enum class Arithmetic { Divide, Power, Times, Minus, Plus };

// What sets one arithmetic key apart. The tape text is a prefix, completed with the operand when
// printed.
struct Member {
    Direction direction;
    Arithmetic op;
    const char* title;
    const char* tape;
};

// R op X into R (store), or X op R into X (recall). Failures leave both alone.
void Combine(const Member& m, int index) {
    // A reference to the place that changes, so one switch serves both directions. With 10 in the
    // register and 3 in X, STO - leaves 7 in the register, while RCL - leaves -7 in X.
    double& target = m.direction == Direction::Store ? StoReg[index] : X();
    const double operand = m.direction == Direction::Store ? X() : StoReg[index];
    switch (m.op) {
        case Arithmetic::Divide:
            // Tested before target is touched, so a zero divisor changes neither side; the two
            // directions differ only in the message.
            if (operand != 0) {
                target /= operand;
            } else if (m.direction == Direction::Store) {
                SetError(m.title, "'STO÷' with stack-X = 0.0");
            } else {
                SetError(m.title, "'RCL÷'. Register  " + std::to_string(index) + " = 0.0");
            }
            break;
        case Arithmetic::Power: {
            // raiseTo leaves its own message and returns the base on a domain error.
            const double result = Global_Methods::raiseTo(target, operand);
            // The flag has to decide, because a refused power hands back the base, which looks
            // like any other number.
            if (!Global_Variables::bError) target = result;
            break;
        }
        case Arithmetic::Times: target *= operand; break;
        case Arithmetic::Minus: target -= operand; break;
        case Arithmetic::Plus: target += operand; break;
    }
}

// Order matters here: the pending entry goes first, the operand is resolved and combined, and the
// tape is written last from the saved operand text.
void RegisterArithmetic(const Member& m) {
    PrintPendingEntry();
    // A copy, so the tape entry below names the same operand even if parVal changes in between.
    const std::string operand = parVal;
    double whole;
    // "24" and "25" are key codes for (i) and I, not register numbers; other text is read as a
    // number and loses its fraction.
    if (operand == "24")
        whole = IndirectIndex();
    else if (operand == "25")
        whole = kRegI;
    else
        whole = std::trunc(Global_Methods::ReadNumber(operand));

    // The title stands even when nothing fails.
    Global_Variables::errTitle = m.title;
    // Accepts 0 to 9 or exactly kRegI, a narrower range than the 0 to 19 of plain STO (i) and RCL
    // (i).
    std::optional<int> index = IndexInRange(whole, 0, 9);
    if (!index && whole == kRegI) index = kRegI;
    if (index) {
        Combine(m, *index);
    } else {
        // Flag and message are set directly because the title is already in place.
        Global_Variables::bError = true;
        Global_Variables::errMsg =
            (m.direction == Direction::Store ? "Invalid register index " : "Invalid register  ") +
            IndexDigits(whole);
    }
    EndOfEditing();

    if (!Global_Variables::bPrint) return;
    const std::string text = operand == "24" ? "( i )" : operand == "25" ? "[ I ]" : operand;
    const std::string keys = m.tape + text + " ";
    // Only a recall changes X, so only a recall prints a result.
    if (m.direction == Direction::Store)
        PrintLabel(keys);
    else
        PrintResult(keys);
}

// The tape prefixes end in a space, so the operand text can follow directly.
constexpr Member kStoDivide{Direction::Store, Arithmetic::Divide, "ERROR: 'STO÷' operation",
                            "[ STO ][ ÷ ] "};
constexpr Member kStoPower{Direction::Store, Arithmetic::Power, "ERROR: 'STO^' operation",
                           "[ STO ][ ^ ] "};
constexpr Member kStoTimes{Direction::Store, Arithmetic::Times, "ERROR: 'STO x' operation",
                           "[ STO ][ x ] "};
constexpr Member kStoMinus{Direction::Store, Arithmetic::Minus, "ERROR: 'STO -' operation",
                           "[ STO ][ - ] "};
constexpr Member kStoPlus{Direction::Store, Arithmetic::Plus, "ERROR: 'STO +' operation",
                          "[ STO ][ + ] "};
constexpr Member kRclDivide{Direction::Recall, Arithmetic::Divide, "ERROR: 'RCL÷' operation",
                            "[ RCL ][ ÷ ] "};
constexpr Member kRclPower{Direction::Recall, Arithmetic::Power, "ERROR: 'RCL^' operation",
                           "[ RCL ][ ^ ] "};
constexpr Member kRclTimes{Direction::Recall, Arithmetic::Times, "ERROR: 'RCLx' operation",
                           "[ RCL ][ x ] "};
constexpr Member kRclMinus{Direction::Recall, Arithmetic::Minus, "ERROR: 'RCL-' operation",
                           "[ RCL ][ - ] "};
constexpr Member kRclPlus{Direction::Recall, Arithmetic::Plus, "ERROR: 'RCL+' operation",
                          "[ RCL ][ + ] "};

}  // namespace

void Key44() {
    PrintPendingEntry();
    // Truncation is towards zero: 3.7 means register 3, and -0.5 becomes -0, which passes the
    // range test as register 0.
    const double n = std::trunc(Global_Methods::ReadNumber(parVal));
    if (!Store(n, 0, kRegI)) SetError("ERROR: 'STO' operation", InvalidIndex(n));
    EndOfEditing();
    if (Global_Variables::bPrint) PrintLabel("[ STO ] " + MaskedIndex(n, 1));
}

void Key45() {
    PrintPendingEntry();
    const double n = std::trunc(Global_Methods::ReadNumber(parVal));
    if (!Recall(n, 0, kRegI)) SetError("ERROR: 'RCL' operation", InvalidIndex(n));
    EndOfEditing();
    if (Global_Variables::bPrint) PrintResult("[ RCL ] " + MaskedIndex(n, 1) + "→");
}

void Key4448() {
    PrintPendingEntry();
    // The offset turns the digit after the point into registers 10 to 19: operand 3 addresses
    // register 13. The range test sees the sum, not the operand.
    const double index = std::trunc(Global_Methods::ReadNumber(parVal) + 10);
    if (!Store(index, 0, 19))
        SetError("ERROR: 'STO.' operation", "Invalid register index " + IndexDigits(index));
    EndOfEditing();
    if (Global_Variables::bPrint) PrintLabel("[ STO ] " + MaskedIndex(index, 2));
}

void Key4548() {
    PrintPendingEntry();
    const double index = std::trunc(Global_Methods::ReadNumber(parVal) + 10);
    // On failure nothing is lifted or written, and the entry below still prints the number asked
    // for, padded to two digits.
    if (!Recall(index, 0, 19))
        SetError("ERROR: 'RCL.' operation", "Invalid Register  " + IndexDigits(index));
    EndOfEditing();
    if (Global_Variables::bPrint) PrintResult("[ RCL ] " + MaskedIndex(index, 2));
}

void Key4410() { RegisterArithmetic(kStoDivide); }
void Key4414() { RegisterArithmetic(kStoPower); }
void Key4420() { RegisterArithmetic(kStoTimes); }
void Key4430() { RegisterArithmetic(kStoMinus); }
void Key4440() { RegisterArithmetic(kStoPlus); }
void Key4510() { RegisterArithmetic(kRclDivide); }
void Key4514() { RegisterArithmetic(kRclPower); }
void Key4520() { RegisterArithmetic(kRclTimes); }
void Key4530() { RegisterArithmetic(kRclMinus); }
void Key4540() { RegisterArithmetic(kRclPlus); }

void Key4234() {
    PrintPendingEntry();
    // Covers the whole array, so the index register and the statistics sums are cleared with the
    // rest, and the flags follow. The stack is not written here.
    StoReg.fill(0.0);
    bFlag.fill(false);
    EndOfEditing();
    PrintResult("Clear [ REG ]");
}

namespace {
// Rows ending in "d" or "*" belong to the handlers that read parVal; "42|34" needs no operand.
constexpr Operation kRows[] = {
    {"44|d", Key44},        {"45|d", Key45},        {"44|48|*", Key4448}, {"45|48|*", Key4548},
    {"44|10|*", Key4410},   {"44|14|*", Key4414},   {"44|20|*", Key4420}, {"44|30|*", Key4430},
    {"44|40|*", Key4440},   {"45|10|*", Key4510},   {"45|14|*", Key4514}, {"45|20|*", Key4520},
    {"45|30|*", Key4530},   {"45|40|*", Key4540},   {"42|34", Key4234},
};
}  // namespace

std::span<const Operation> RegisterOperations() { return kRows; }

}  // namespace Calculator
