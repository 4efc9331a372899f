#pragma once
// Keys programs into memory and runs them through the interpreter the way the face's
// run timer does, without the face.

#include <cstdint>
#include <string_view>

// Enters space-separated key tokens (keys.h) as program lines after the current line,
// each through PrgCodeEntry, as the face does in program mode.
void EnterProgram(std::string_view tokens);

struct RunResult {
    std::int64_t lines = 0;  // ExecuteCommand calls
    int pauses = 0;          // PSE pauses, each ended at once
    bool finished = true;    // false when the run was cut off at the line limit
};

// Starts a run as R/S does (at line 1 when the pointer is below 1) and executes lines
// until RunEnded says the run is over, as the run timer asks before each line; then ends
// it as the face's stop does (EndOfEditing). A pause ends at once.
RunResult RunProgram(std::int64_t lineLimit = 1'000'000);
