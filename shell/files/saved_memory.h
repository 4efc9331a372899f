#pragma once
// Saved memory files: a part of the calculator's memory (stack, storage registers,
// program, display settings) in a JSON file the user names and places.

#include <QJsonObject>
#include <QString>
#include <optional>

#include "face/panes.h"
#include "shell/files/ordered_json.h"

namespace Files {

inline const QString kSavedMemoryName = QStringLiteral("Memory.q7k");

// The identification members, then the chosen sections in the order "STK", "REG",
// "PRG", "SETT", with the engine's values now.
OrderedJsonObject SavedMemoryObject(const MemorySections& sections);

// Loads what a saved memory object holds into the engine state. A wrong model or file
// type (a marker present that is not the right text), or a program without RPN logic, is
// reported at once through the error triple (the stack and registers are loaded before
// the last). A section that is not a JSON object refuses the whole object before anything
// changes: the returned text says why. Neither ends number entry nor redraws.
std::optional<QString> ApplySavedMemoryObject(const QJsonObject& object);

}  // namespace Files
