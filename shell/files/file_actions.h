#pragma once
// Opening and saving saved memory files through the file dialogs.

#include <QJsonObject>
#include <QString>
#include <optional>

#include "shell/files/file_types.h"
#include "shell/files/ordered_json.h"

namespace File_Actions {

// Asks for a file of type and reads it as one JSON object: an empty object when the user
// cancels. A file that is not a regular file of a sane size, cannot be read or holds no
// JSON object is reported with its name and the reason, once: then nullopt.
std::optional<QJsonObject> FileLoad(const Ftypes::FileType& type);

enum class SaveOutcome { Written, Cancelled, Failed };

// Asks where to save, proposing defaultName, and writes the object there all or nothing.
// A cancel reports "Can't save the '<defaultName>' file", a failed write the same of the
// chosen file, with its folder and the reason; the file stays as it was.
SaveOutcome FileSave(const Ftypes::FileType& type, const QString& defaultName,
                     const Files::OrderedJsonObject& object);

// Asks for a saved memory file and loads what it holds, reporting its own errors. It
// neither ends number entry nor redraws: the caller does both afterwards.
void MemoryLoad();

}  // namespace File_Actions
