#pragma once
// The per-user folder that holds the files kept between runs.

#include <QString>

namespace Files {

// Makes <user data folder>/ZubSoftware/<app name> when missing and stores it in
// Global_Variables::AppFolder. Returns whether the folder exists afterwards; when the
// platform names no user data folder, AppFolder stays empty.
bool MakeDataFolder();

// The path of a file in Global_Variables::AppFolder; empty while no folder is set.
QString DataFilePath(const QString& fileName);

}  // namespace Files
