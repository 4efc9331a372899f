#pragma once
// The plain message box lives below the shell, where the settings dialog reaches it too.

#include "platform/dialogs/message_box.h"
