#include "engine/program/memory.h"

#include <cstring>
#include <utility>

#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/program/mnemonics.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {
void SetMemoryFull() { SetError("ERROR: Program Memory Overflow", "Program Memory Full"); }
}  // namespace

void PrgCodeEntry(const std::string& code) {
    if (prgLine < 1) {
        PrgLst[0].clear();
        prgLine = 0;
    }
    bEdit = false;
    bUndo = false;
    parVal.clear();
    LastFn.clear();
    bLift = true;

    ++prgLine;
    if (prgLine > kLastLine) {
        prgLine = kLastLine;
        SetMemoryFull();
        return;
    }
    if (Settings_Vars::bPrgIns) {
        // Inserting would push the last line out of memory: refuse rather than lose it.
        if (!PrgLst[kLastLine].empty()) {
            --prgLine;
            SetMemoryFull();
            return;
        }
        for (std::int64_t line = kLastLine; line > prgLine; --line)
            PrgLst[line] = std::move(PrgLst[line - 1]);
    }
    PrgLst[prgLine] = code;
    DisplayPrg();
    if (Global_Variables::bPrint) Global_Methods::PrintKey(CodeToKeySeq(code), dspLine);
}

namespace {

// The first line of first..last that holds `target`, or -1. A GTO in a loop scans most
// of memory on every turn, so lines are sized up four at a time and read only when one
// of them has the target's size.
std::int64_t FindLine(const std::string& target, std::int64_t first, std::int64_t last) {
    const std::size_t size = target.size();
    const auto holds = [&](std::int64_t line) {
        const std::string& text = PrgLst[static_cast<std::size_t>(line)];
        return text.size() == size && std::memcmp(text.data(), target.data(), size) == 0;
    };
    std::int64_t line = first;
    for (; line + 3 <= last; line += 4) {
        const std::string* four = &PrgLst[static_cast<std::size_t>(line)];
        if ((four[0].size() == size) | (four[1].size() == size) | (four[2].size() == size) |
            (four[3].size() == size)) {
            for (std::int64_t k = line; k < line + 4; ++k)
                if (holds(k)) return k;
        }
    }
    for (; line <= last; ++line)
        if (holds(line)) return line;
    return -1;
}

}  // namespace

std::int64_t FetchLabel(std::string_view label) {
    std::string target = "42|21|";
    target += label;
    const std::int64_t start = prgLine < 0 || prgLine >= kLastLine ? 1 : prgLine;
    const std::int64_t found = FindLine(target, start, kLastLine);
    return found >= 0 ? found : FindLine(target, 0, start);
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
