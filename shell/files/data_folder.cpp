#include "shell/files/data_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "engine/globals/globals.h"

namespace Files {

bool MakeDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return false;
    const QString folder = QDir::cleanPath(base + QStringLiteral("/ZubSoftware/") +
                                           QString::fromStdString(Global_Variables::appName));
    Global_Variables::AppFolder = folder.toStdString();
    // mkpath also makes the user data folder itself, which a fresh account may lack.
    return QDir().mkpath(folder);
}

QString DataFilePath(const QString& fileName) {
    if (Global_Variables::AppFolder.empty()) return {};
    return QDir(QString::fromStdString(Global_Variables::AppFolder)).filePath(fileName);
}

}  // namespace Files
