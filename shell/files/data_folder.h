#pragma once
// The per-user folder that holds the files kept between runs.

#include <QString>

namespace Files {

struct DataFolder {
    QString path;     // empty when the platform names no user data folder
    QString failure;  // why the folder cannot be made, in the system's words; empty once made
    bool Made() const { return !path.isEmpty() && failure.isEmpty(); }
    // What the user is told when it is not made; empty when it is.
    QString Message() const;
};

// Makes <user data folder>/ZubSoftware/<app name> when missing. Global_Variables::AppFolder
// is set to it only when it exists afterwards: without it nothing is read or written.
DataFolder MakeDataFolder();

// Whether Global_Variables::AppFolder names a folder to keep files in.
bool HasDataFolder();

// The path of a file in Global_Variables::AppFolder; empty while no folder is set.
QString DataFilePath(const QString& fileName);

}  // namespace Files
