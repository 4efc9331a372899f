#pragma once
// The pictures and sounds the face is drawn and heard with. Without one the display or
// the keys are drawn wrong without a word, so the start stops when one is missing.

#include <QString>
#include <optional>

#include "platform/files/install_paths.h"

// The message naming the first of them that is no readable file, and the folders it was
// looked for in; nullopt when all are there. Cheap: it looks at the entries, reads none.
std::optional<QString> MissingFaceFile(const Install::Paths& paths);
