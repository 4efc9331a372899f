#pragma once
// The face's two ways into the engine for a key sequence: run a code through the
// operation table, or record it as a program line. Tests watch them.

#include <string>
#include <string_view>

#include "engine/program/memory.h"
#include "engine/program/operations.h"

namespace FaceCalls {
inline bool (*runCode)(std::string_view code) = Calculator::RunCode;
inline void (*codeEntry)(const std::string& code) = Calculator::PrgCodeEntry;
}  // namespace FaceCalls
