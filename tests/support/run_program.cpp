/*
 * Feeds key tokens to Calculator::PrgCodeEntry, then drives ExecuteCommand in a loop until the
 * program ends or the line limit cuts it off.
 */
#include "tests/support/run_program.h"

#include <algorithm>

#include "engine/program/interpreter.h"
#include "engine/program/memory.h"
#include "engine/state/calculator.h"
#include "tests/support/keys.h"

void EnterProgram(std::string_view tokens) {
    std::size_t start = 0;
    while (start < tokens.size()) {
        while (start < tokens.size() && tokens[start] == ' ') ++start;
        std::size_t end = tokens.find(' ', start);
        if (end == std::string_view::npos) end = tokens.size();
        if (end > start) Calculator::PrgCodeEntry(CodeOf(tokens.substr(start, end - start)));
        start = end;
    }
}

RunResult RunProgram(std::int64_t lineLimit) {
    using namespace Calculator;
    RunResult result;
    bPrgRun = true;
    prgLine = std::max<std::int64_t>(prgLine, 1);
    for (;;) {
        if (bPause) {
            ++result.pauses;
            bPause = false;
        }
        // Asked before the limit, so a program that ends after exactly lineLimit lines still
        // counts as finished.
        if (RunEnded()) break;
        if (result.lines == lineLimit) {
            // RunEnded did not report an end here, so the run flag is taken back by hand.
            bPrgRun = false;
            result.finished = false;
            break;
        }
        ExecuteCommand();
        ++result.lines;
    }
    EndOfEditing();
    return result;
}
