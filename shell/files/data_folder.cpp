/*
 * Creates the data folder and publishes its path in Global_Variables::AppFolder, the state that
 * the two lookups at the end read. MakeDataFolder therefore runs before them, and after appName is
 * set. An empty AppFolder means there is no folder to use.
 */
#include "shell/files/data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#include "engine/globals/globals.h"

namespace Files {

QString DataFolder::Message() const {
    if (Made()) return {};
    const QString consequence = QStringLiteral("nothing of this session will be kept.");
    if (path.isEmpty())
        return QStringLiteral("The system names no folder for a user's files, so ") + consequence;
    // Filling all places in one call keeps a "%2" inside the path from being replaced as well.
    return QStringLiteral("The data folder \"%1\" cannot be made (%2), so %3")
        .arg(QDir::toNativeSeparators(path), failure, consequence);
}

DataFolder MakeDataFolder() {
    // Cleared first, so a failing repeat call does not leave an earlier path in use.
    Global_Variables::AppFolder.clear();
    DataFolder folder;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return folder;
    folder.path = QDir::cleanPath(base + QStringLiteral("/ZubSoftware/") +
                                  QString::fromStdString(Global_Variables::appName));
    // Also makes the user data folder itself, which a fresh account may lack; unlike
    // QDir::mkpath it tells why it failed.
    std::error_code error;
    // A folder that exists already is no error here.
    std::filesystem::create_directories(QFile::encodeName(folder.path).toStdString(), error);
    if (error) {
        folder.failure = QString::fromLocal8Bit(error.message());
        return folder;
    }
    Global_Variables::AppFolder = folder.path.toStdString();
    return folder;
}

bool HasDataFolder() { return !Global_Variables::AppFolder.empty(); }

QString DataFilePath(const QString& fileName) {
    // An empty folder name would otherwise make the path point into the current directory.
    if (Global_Variables::AppFolder.empty()) return {};
    return QDir(QString::fromStdString(Global_Variables::AppFolder)).filePath(fileName);
}

}  // namespace Files
