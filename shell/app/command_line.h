#pragma once
// The program's command line, read before the GUI starts: --help and --version are
// answered without a display, an unknown option is refused, and Qt's own options
// (-platform, -style, ...) are left for QApplication to take.

#include <optional>
#include <string>

namespace CommandLine {

enum class Action { Start, Help, Version, Refuse };

struct Reading {
    Action action = Action::Start;
    std::string option;  // the first unknown option, for Refuse
};

Reading Read(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();

// Prints what the command line asks for and returns the exit code; nullopt when the
// program is to start.
std::optional<int> Answer(int argc, const char* const* argv);

}  // namespace CommandLine
