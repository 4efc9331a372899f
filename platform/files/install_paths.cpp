/*
 * Derives every path from the executable's folder. PathsFrom picks the installed layout or the
 * build tree, and Current keeps its answer for the run.
 */
#include "platform/files/install_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/files/install_layout.h"

namespace Install {

QString Paths::IconFile(int size) const {
    // Size 48 gives "48x48": one arg() call fills both places of %2.
    return QStringLiteral("%1/%2x%2/apps/%3.png")
        .arg(iconTheme)
        .arg(size)
        .arg(QLatin1String(kAppId));
}

Paths PathsFrom(const QString& executableFolder) {
    const QDir bin(executableFolder);
    const QString data = QDir::cleanPath(bin.filePath(QString::fromLatin1(kDataFromBin)));
    // Only the data folder is tested; the module and icon paths follow from it unchecked.
    if (QFileInfo(data).isDir()) {
        return {data,
                QDir::cleanPath(bin.filePath(QString::fromLatin1(kModuleFromBin))) +
                    QStringLiteral("/" ZUB_FEEDBACK_MODULE),
                QDir::cleanPath(bin.filePath(QString::fromLatin1(kIconThemeFromBin))),
                {data}};
    }
    // The build tree: everything beside the executable, the icon theme in a folder of its own.
    return {bin.path(), bin.filePath(QStringLiteral(ZUB_FEEDBACK_MODULE)),
            bin.filePath(QStringLiteral("icons/hicolor")), {data, bin.path()}};
}

const Paths& Current() {
    // The first call needs the application object, which knows the folder; its result is never
    // recomputed.
    static const Paths paths = PathsFrom(QCoreApplication::applicationDirPath());
    return paths;
}

}  // namespace Install
