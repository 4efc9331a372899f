#pragma once
// The application icon, which every window shows: the icon theme's PNG files at the
// window icon sizes, each read when its size is first asked for. QIcon::addFile would ask
// every image format plugin about each file at once, loading them all at start-up.

#include <QIcon>

#include "platform/files/install_paths.h"

QIcon ApplicationIcon(const Install::Paths& paths);
