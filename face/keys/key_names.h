#pragma once
// The name a key tooltip shows for the character code of a computer key.

#include <cstdint>
#include <optional>
#include <string>

// nullopt for a code the table has no name for (control codes, 128 and up).
std::optional<std::string> KeyNameOf(std::int64_t code);
