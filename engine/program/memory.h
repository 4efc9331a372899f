#pragma once
// Program memory: keying a line in after the current one, and finding label lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace Calculator {

// Stores a keyed program code as the line after the current one (insert or overwrite
// mode), shows it and prints it. The one way a keyed instruction enters memory.
void PrgCodeEntry(const std::string& code);

// The line of label `label` ("0".."9", "11".."15"), searched from the current line to
// the end and then from the top; -1 when the program has none.
std::int64_t FetchLabel(std::string_view label);

// Opens an empty line at `line` (1..999), moving it and the lines below one down.
// Refuses with the "Program Memory Full" error, moving nothing, while line 999 is in use:
// it would fall off the end. Returns whether the line was opened.
bool InsertEmptyLine(std::int64_t line);

// Removes line `line` (1..999), moving the lines below one up; line 999 ends empty.
void DeleteLine(std::int64_t line);

// A line number as three digits with leading zeros ("007", "-001", "1000").
std::string LineNumberText(std::int64_t line);

}  // namespace Calculator
