/*
 * Edits program memory line by line and turns labels and line numbers into what the callers need.
 * A keyed code goes in after the pointer, which then stands on the new line; in insert mode the
 * lines below are moved down first.
 */
#include "engine/program/memory.h"

#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/program/label_index.h"
#include "engine/program/mnemonics.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {
void SetMemoryFull() { SetError("ERROR: Program Memory Overflow", "Program Memory Full"); }
}  // namespace

void PrgCodeEntry(const std::string& code) {
    if (prgLine < 1) {
        PrgLst.Clear(0);
        prgLine = 0;
    }
    bEdit = false;
    bUndo = false;
    parVal.clear();
    LastFn.clear();
    bLift = true;

    ++prgLine;
    // With the pointer on 999 nothing is stored and the pointer stays there.
    if (prgLine > kLastLine) {
        prgLine = kLastLine;
        SetMemoryFull();
        return;
    }
    if (Settings_Vars::bPrgIns && !InsertEmptyLine(prgLine)) {
        // Undoes the step forward, as no line was opened.
        --prgLine;
        return;
    }
    PrgLst.Set(prgLine, code);
    DisplayPrg();
    if (Global_Variables::bPrint) Global_Methods::PrintKey(CodeToKeySeq(code), dspLine);
}

bool InsertEmptyLine(std::int64_t line) {
    if (line < 1 || line > kLastLine) return false;
    // Inserting would push the last line out of memory: refuse rather than lose it.
    if (!PrgLst.Line(kLastLine).empty()) {
        SetMemoryFull();
        return false;
    }
    // Runs from the bottom up so that each line is copied before it is overwritten; DeleteLine
    // goes the other way for the same reason.
    for (std::int64_t moved = kLastLine; moved > line; --moved)
        PrgLst.Set(moved, PrgLst.Line(moved - 1));
    PrgLst.Clear(line);
    return true;
}

void DeleteLine(std::int64_t line) {
    if (line < 1 || line > kLastLine) return;
    for (std::int64_t moved = line; moved < kLastLine; ++moved)
        PrgLst.Set(moved, PrgLst.Line(moved + 1));
    PrgLst.Clear(kLastLine);
}

std::int64_t FetchLabel(std::string_view label) {
    const std::int64_t start = prgLine < 0 || prgLine >= kLastLine ? 1 : prgLine;
    return FindLabelLine(label, start);
}

std::string LineNumberText(std::int64_t line) {
    // Magnitude as unsigned: a pointer never nears the int64 range, but no overflow either way.
    const std::uint64_t magnitude =
        line < 0 ? 0 - static_cast<std::uint64_t>(line) : static_cast<std::uint64_t>(line);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return line < 0 ? "-" + digits : digits;
}

}  // namespace Calculator
