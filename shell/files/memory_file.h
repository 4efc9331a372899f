#pragma once
// "Memory.txt": the calculator's memory kept between runs (stack with LAST X, registers,
// flags, program lines, random seed), read at start-up and written at quit.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "shell/files/stored_file.h"

namespace Files {

inline const QString kMemoryFileName = QStringLiteral("Memory.txt");
inline const QString kMemorySaveError = QStringLiteral("Error Saving 'Memory'");

// Stores every member of a memory object that names a stack level, register, flag,
// program line or the seed and holds a value of the right JSON type; the rest is ignored.
void ApplyMemoryObject(const QJsonObject& object);
// The memory as the file's compact JSON text; empty program lines are left out.
QByteArray MemoryFileText();

// Start-up, after the memory is cleared and the settings are read.
LoadOutcome LoadMemoryFile();
// Quit, after the settings: writes the file; on failure returns the message to show.
std::optional<QString> SaveMemoryFile();

}  // namespace Files
