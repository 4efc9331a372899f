#pragma once
// The second program's side of the instance channel (instance_channel.h).

#include <QString>

// Asks the program that serves this name to bring its window to the front. Returns
// whether it answered within the time; it may still be starting or busy with others, so
// a refused or broken-off connection is tried again until then.
bool AskRunningCopyToRaise(const QString& serverName, int waitMs = 2000);
