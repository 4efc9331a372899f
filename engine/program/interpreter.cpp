#include "engine/program/interpreter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/globals/globals.h"
#include "engine/program/control.h"
#include "engine/program/memory.h"
#include "engine/program/operations.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

enum class Kind : unsigned char { Run, NoOperation, PassOver };

// A line's code decoded once: a fast run executes the same few lines over and over.
// A line is decoded again when program memory changed since (its generation moved).
struct DecodedLine {
    std::uint64_t generation = 0;  // of the program memory it was decoded from
    Kind kind = Kind::NoOperation;
    const Operation* operation = nullptr;
    bool hasOperand = false;
    std::string operand;
    bool advance = true;  // GTO and GSB set the pointer themselves
};

std::array<DecodedLine, kLastLine + 1> decoded;

void Decode(std::string_view text, DecodedLine& line) {
    line.operation = nullptr;
    line.hasOperand = false;
    line.operand.clear();
    line.advance = true;

    const auto bar = text.find('|');
    const std::string_view first = text.substr(0, bar);
    const bool threeFields = bar != std::string_view::npos &&
                             text.find('|', bar + 1) != std::string_view::npos;
    if (threeFields && first != "42" && first != "43" && first != "44" && first != "45") {
        line.kind = Kind::PassOver;
        return;
    }
    const Operation* operation = FindOperation(text);
    if (!operation || operation->keyboardOnly) {
        line.kind = Kind::NoOperation;
        return;
    }
    line.kind = Kind::Run;
    line.operation = operation;
    const Operand operand = OperandOf(text);
    line.hasOperand = operand.hasOperand;
    line.operand.assign(operand.text);
    line.advance = first != "22" && first != "32";
}

const DecodedLine& DecodedAt(const ProgramMemory& program, std::int64_t index) {
    DecodedLine& line = decoded[static_cast<std::size_t>(index)];
    if (line.generation != program.Generation()) {
        Decode(program.Line(static_cast<std::size_t>(index)), line);
        line.generation = program.Generation();
    }
    return line;
}

// The tape row and the error of a step stay out of the path of a line that runs.
[[gnu::noinline, gnu::cold]] void PrintStep(const std::string& code) {
    Global_Methods::PrintKey(LineNumberText(prgLine) + "-" + code, "");
}

[[gnu::noinline, gnu::cold]] void SetNoOperation(const std::string& code) {
    SetError("ERROR: Unknown Instruction", "No operation for the program code '" + code + "'");
}

}  // namespace

bool RunMustStop() { return Global_Variables::bError || prgLine < 0 || prgLine > kLastLine; }

bool RunEnded() {
    if (RunMustStop()) {
        bPrgRun = false;
        if (!Global_Variables::bError && prgLine < 0) prgLine = 0;
    }
    return !bPrgRun;
}

void ExecuteCommand() {
    if (prgLine < 1) {
        prgLine = 1;
        GsbRtn.clear();
        ReleaseReturnStack();
        return;
    }
    // Read only: a running step never counts as a change of program memory.
    const ProgramMemory& program = PrgLst;
    if (prgLine > kLastLine || program.Line(static_cast<std::size_t>(prgLine)).empty()) {
        if (GsbRtn.empty()) {
            bPrgRun = false;
            prgLine = 0;
            ReleaseReturnStack();
            RefreshDspLine();
        } else {
            Key4332();
            ++prgLine;
        }
        return;
    }

    const std::string& code = program.Line(static_cast<std::size_t>(prgLine));
    const DecodedLine& line = DecodedAt(program, prgLine);
    if (Global_Variables::bPrint) PrintStep(code);
    switch (line.kind) {
        case Kind::PassOver:
            ++prgLine;
            return;
        case Kind::NoOperation:
            SetNoOperation(code);
            ++prgLine;
            return;
        case Kind::Run: {
            const bool advance = line.advance;
            if (line.hasOperand) parVal = line.operand;
            line.operation->run();
            if (advance) ++prgLine;
            return;
        }
    }
}

}  // namespace Calculator
