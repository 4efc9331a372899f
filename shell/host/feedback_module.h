#pragma once
// Finds the sound and speech module. It is never unloaded: the sounds and voices it made
// may live until the program ends.

#include <QString>

#include "shell/host/feedback/feedback.h"

// The module's file beside the executable.
QString FeedbackModuleBesideExecutable();
// nullptr when the file is missing or is not the module.
feedback::Backend* LoadFeedbackModule(const QString& file);
