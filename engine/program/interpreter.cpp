#include "engine/program/interpreter.h"

#include <array>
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
struct DecodedLine {
    std::string code;  // the text decoded; other code writes PrgLst directly
    Kind kind = Kind::NoOperation;
    const Operation* operation = nullptr;
    bool hasOperand = false;
    std::string operand;
    bool advance = true;  // GTO and GSB set the pointer themselves
};

std::array<DecodedLine, kLastLine + 1> decoded;

void Decode(const std::string& code, DecodedLine& line) {
    line.code = code;
    line.operation = nullptr;
    line.hasOperand = false;
    line.operand.clear();
    line.advance = true;

    const std::string_view text = code;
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

const DecodedLine& DecodedAt(std::int64_t index) {
    DecodedLine& line = decoded[static_cast<std::size_t>(index)];
    const std::string& code = PrgLst[static_cast<std::size_t>(index)];
    if (line.code != code) Decode(code, line);
    return line;
}

}  // namespace

void ExecuteCommand() {
    if (prgLine < 1) {
        prgLine = 1;
        GsbRtn.clear();
        return;
    }
    if (prgLine > kLastLine || PrgLst[static_cast<std::size_t>(prgLine)].empty()) {
        if (GsbRtn.empty()) {
            bPrgRun = false;
            prgLine = 0;
            RefreshDspLine();
        } else {
            Key4332();
            ++prgLine;
        }
        return;
    }

    const DecodedLine& line = DecodedAt(prgLine);
    if (Global_Variables::bPrint)
        Global_Methods::PrintKey(LineNumberText(prgLine) + "-" + line.code, "");
    switch (line.kind) {
        case Kind::PassOver:
            ++prgLine;
            return;
        case Kind::NoOperation:
            SetError("ERROR: Unknown Instruction",
                     "No operation for the program code '" + line.code + "'");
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
