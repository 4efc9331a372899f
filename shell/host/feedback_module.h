#pragma once
// Finds the sound and speech module. It is never unloaded: the sounds and voices it made
// may live until the program ends.

#include <QString>

#include "shell/host/feedback/feedback.h"

// The module's file: beside the executable in the build tree, in the program's own library
// folder when installed.
QString FeedbackModuleFile();
// nullptr, said in one line on standard error, when the file is missing or is not the module.
feedback::Backend* LoadFeedbackModule(const QString& file);
