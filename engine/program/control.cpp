/*
 * Moves the program pointer prgLine for jumps, returns, stepping and program mode, and sets the
 * flags that stop or pause a run. A label jump takes its label from parVal, finds the line through
 * FetchLabel and sets the pointer; a subroutine call also pushes the calling line on GsbRtn, which
 * RTN pops. The interpreter adds one to the pointer after a step unless its code starts with 22 or
 * 32, and the values stored here count on that. parVal has to be read before EndOfEditing clears
 * it.
 */
#include "engine/program/control.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/display/format.h"
#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/maths/helpers.h"
#include "engine/program/memory.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// The label as the tape shows it: A..E for the codes 11..15.
std::string LabelLetter(const std::string& label) {
    if (label.size() == 2 && label[0] == '1' && label[1] >= '1' && label[1] <= '5')
        return std::string(1, static_cast<char>('A' + (label[1] - '1')));
    return label;
}

// Kept out of the path of a running jump, which prints nothing.
[[gnu::noinline, gnu::cold]] void PrintJump(bool subroutine, const std::string& letter,
                                            std::int64_t line) {
    if (subroutine)
        Global_Methods::PrintKey("[ GSB ] [ " + letter + " ]→", "Line " + LineNumberText(line));
    else
        Global_Methods::PrintKey("[ GTO ] [ " + letter + " ]→", "Line: " + LineNumberText(line));
}

// GTO and GSB from the moment the label is known; the keyed number is already printed.
void JumpToLabel(bool subroutine) {
    // The letter is taken before EndOfEditing clears the operand, but only for the tape.
    std::string letter;
    if (Global_Variables::bPrint) letter = LabelLetter(parVal);
    // Searched before EndOfEditing, since the label is still in parVal. The search starts from the
    // current pointer, so the nearest label further down wins.
    const std::int64_t line = FetchLabel(parVal);
    EndOfEditing();
    // An unknown label leaves both the pointer and the return stack as they were.
    if (line < 0) {
        SetError(subroutine ? "ERROR: 'GSB' Label" : "ERROR: 'GTO' Label",
                 "Label Non-Exist in the program");
        return;
    }
    if (subroutine) {
        if (GsbRtn.size() >= kMaxReturns) {
            // A runaway recursion: its returns lead nowhere, and their memory goes back.
            GsbRtn.clear();
            ReleaseReturnStack();
            SetError("ERROR: 'GSB' Levels", "Subroutine Levels Exhausted (100000 returns pending)");
            return;
        }
        GsbRtn.push_back(prgLine);
    }
    prgLine = line;
    if (Global_Variables::bPrint) PrintJump(subroutine, letter, line);
}

// The integer part of I as a jump target; false when it names no label at all: I not
// finite, or above the 64-bit range. Below that range I still counts as a line beyond
// the last one (the line -1000 stands for them all).
bool IndexTarget(std::int64_t& target) {
    if (!std::isfinite(StoReg[kRegI])) return false;
    const double k = Global_Methods::intPart(StoReg[kRegI]);
    // 2^63 is exact as a double, while the largest 64-bit integer is not, hence the test with >=
    // before the cast.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (k >= kLimit) return false;
    // -2^63 would fit the type, but Key2225 negates the target and that would overflow, so it too
    // becomes -1000.
    target = k <= -kLimit ? -(kLastLine + 1) : static_cast<std::int64_t>(k);
    return true;
}

std::string IndexLabel(std::int64_t k) { return std::to_string(k <= 9 ? k : k + 1); }

// Only places the pointer for a run from the label and leaves bPrgRun alone. Without the label the
// pointer goes to 0 and an error is set.
void RunLabel(const char* label, const char* letter) {
    PrintPendingEntry();
    EndOfEditing();
    const std::int64_t line = FetchLabel(label);
    if (line < 0) {
        prgLine = 0;
        SetError(std::string("ERROR: Can't run Label '") + letter + "'.",
                 "Non-Existent prgogram label.");
    } else {
        prgLine = line;
        // A pending error would make RunMustStop end the run before its first line.
        Global_Variables::bError = false;
    }
    if (Global_Variables::bPrint) PrintResult(std::string("RUN Label [ ") + letter + " ]");
}

}  // namespace

void Key22() {
    PrintPendingEntry();
    JumpToLabel(false);
}

void Key32() {
    PrintPendingEntry();
    JumpToLabel(true);
}

// Returns to the calling line, or ends the run when no call is pending.
void Key4332() {
    PrintPendingEntry();
    if (GsbRtn.empty()) {
        bPrgRun = false;
        prgLine = 0;
    } else {
        prgLine = GsbRtn.back();
        GsbRtn.pop_back();
    }
    if (prgLine < 1) {
        bPrgRun = false;
        prgLine = -1;
        ReleaseReturnStack();
    }
    EndOfEditing();
    if (Global_Variables::bPrint)
        Global_Methods::PrintKey("[ RTN ]->", "Line: " + LineNumberText(prgLine));
}

// A label does nothing when executed except end the pending entry; it matters as the target
// FetchLabel finds. The letter is worked out for the tape alone.
void Key4221() {
    PrintPendingEntry();
    if (!Global_Variables::bPrint) {
        EndOfEditing();
        return;
    }
    const std::string letter = LabelLetter(parVal);
    EndOfEditing();
    Global_Methods::PrintKey("[ LBL ] [ " + letter + " ] ", "");
}

// Clears the run flag, yet the interpreter still moves the pointer on, so a later run resumes on
// the line after the stop.
void Key31() {
    PrintPendingEntry();
    EndOfEditNeutral();
    bPrgRun = false;
    RefreshDspLine();
    PrintLabel("[ R/S ]");
}

// Outside a running program this just ends the editing. In a run it raises bPause and does no
// waiting itself.
void Key4231() {
    if (!bPrgRun) {
        EndOfEditing();
        return;
    }
    bPause = true;
    EndOfEditing();
    // The face shows this line for the length of the pause.
    RefreshDspLine();
    PrintResult("[ PSE ]→");
}

void Key2225() {
    PrintPendingEntry();
    std::int64_t k = 0;
    if (!IndexTarget(k)) {
        PrintLabel("[ GTO ] [ I ]→");
        EndOfEditing();
        SetError("ERROR: 'GTO' Label", "Label Non-Exist in the program");
        return;
    }
    if (k < 0) {
        const std::int64_t line = -k;
        if (line <= kLastLine) {
            prgLine = line;
            if (Global_Variables::bPrint)
                Global_Methods::PrintKey("[ GTO ] [ I ]→", "Line:" + LineNumberText(line));
        } else {
            bPrgRun = false;
            prgLine = 0;
        }
        EndOfEditing();
        return;
    }
    // JumpToLabel takes its label from parVal, so the computed one is put there.
    parVal = IndexLabel(k);
    PrintLabel("[ GTO ] [ I ]→");
    JumpToLabel(false);
}

void Key3225() {
    PrintPendingEntry();
    std::int64_t k = 0;
    const bool found = IndexTarget(k);
    PrintLabel("[ GSB ] [ I ]→");
    if (!found) {
        EndOfEditing();
        SetError("ERROR: 'GSB' Label", "Label Non-Exist in the program");
        return;
    }
    parVal = IndexLabel(k);
    JumpToLabel(true);
}

void Key4211() { RunLabel("11", "A"); }
void Key4212() { RunLabel("12", "B"); }
void Key4213() { RunLabel("13", "C"); }
void Key4214() { RunLabel("14", "D"); }
void Key4215() { RunLabel("15", "E"); }

// The line is shown first; a pointer standing on an empty line then wraps to 0.
void Key21() {
    DisplayPrg();
    if (PrgLst.Line(static_cast<std::size_t>(prgLine)).empty()) prgLine = 0;
}

void Key4321() {
    PrintPendingEntry();
    --prgLine;
    if (prgLine < 0) {
        prgLine = kLastLine;
        while (prgLine > 0 && PrgLst.Line(static_cast<std::size_t>(prgLine)).empty()) --prgLine;
    }
    EndOfEditing();
    DisplayPrg();
    PrintLabel("[ BST ] ");
}

// Leaving program mode resets the pointer to 0; entering keeps it, so keying goes on after the
// current line.
void Key4331() {
    if (bPrgMode) {
        bPrgMode = false;
        prgLine = 0;
        PrintResult("[ P/R ] -> OFF");
        EndOfEditing();
    } else {
        bPrgMode = true;
        PrintLabel("[ P/R ] -> ON");
        DisplayPrg();
        LastFn.clear();
        EndOfEditing();
    }
}

// Outside program mode the program is kept and only the pointer returns to 0.
void Key4233() {
    PrintPendingEntry();
    if (bPrgMode)
        PrgLst.ClearAll();
    prgLine = 0;
    EndOfEditing();
    PrintLabel("Clear [ PRGM ]");
}

void Key2248() {
    std::int64_t line = 0;
    // "007" gives 7. Text without a leading number leaves line at its initial 0.
    std::from_chars(parVal.data(), parVal.data() + parVal.size(), line);
    prgLine = line;
    EndOfEditNeutral();
    if (Global_Variables::bPrint) PrintResult("[ GTO ] " + LineNumberText(prgLine));
}

namespace {
// The rows marked true are keyboard only: the interpreter reports such a code as an unknown
// instruction when it meets it in a program.
constexpr Operation kRows[] = {
    {"22|25", Key2225},         {"22|*", Key22},           {"32|25", Key3225},
    {"32|*", Key32},            {"43|32", Key4332},        {"42|21|*", Key4221},
    {"31", Key31},              {"42|31", Key4231},        {"42|11", Key4211, true},
    {"42|12", Key4212, true},   {"42|13", Key4213, true},  {"42|14", Key4214, true},
    {"42|15", Key4215, true},   {"21", Key21, true},       {"43|21", Key4321, true},
    {"43|31", Key4331, true},   {"42|33", Key4233, true},  {"22|48|*", Key2248, true},
};
}  // namespace

std::span<const Operation> ControlOperations() { return kRows; }

}  // namespace Calculator
