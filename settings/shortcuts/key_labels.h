#pragma once
// The names the shortcut editor gives computer keys, by the character code they type.
// They follow the face's key names but for Tab and space, which the editor writes in
// capitals, and the control codes 1, 2, 3 and 11, which it shows as Return.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// nullopt for a code the editor can neither show nor assign.
std::optional<std::string> ShortcutLabel(std::int64_t code);

// Every code with a label (106 of them), with its label.
std::map<std::int64_t, std::string> ShortcutLabelTable();
