/*
 * Checks that each picture and sound file of the face is present and readable, and builds one
 * sentence for the user from the result. Pictures are listed before sounds, so a missing picture
 * is the one named.
 */
#include "shell/app/face_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "engine/globals/host.h"
#include "face/pictures/picture_files.h"

namespace {

QStringList FaceFileNames() {
    QStringList names;
    for (const PictureFile& picture : kPictureFiles)
        names << QString::fromLatin1(picture.name.data(), picture.name.size()) + ".png";
    for (const char* sound : kSoundFiles) names << QString::fromLatin1(sound);
    return names;
}

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

}  // namespace

std::optional<QString> MissingFaceFile(const Install::Paths& paths) {
    const QDir folder(paths.data);
    QStringList missing;
    for (const QString& name : FaceFileNames()) {
        const QFileInfo file(folder.filePath(name));
        // A folder bearing the file's name counts as missing too.
        if (!file.isFile() || !file.isReadable()) missing << name;
    }
    if (missing.isEmpty()) return std::nullopt;
    QStringList folders;
    for (const QString& looked : paths.dataLookedIn) folders << Quoted(looked);
    if (folders.isEmpty()) folders << Quoted(paths.data);
    // With three files missing this reads: its file "first" and 2 more are.
    const QString which = missing.size() == 1
                              ? QStringLiteral("its file \"%1\" is").arg(missing.front())
                              : QStringLiteral("its file \"%1\" and %2 more are")
                                    .arg(missing.front())
                                    .arg(missing.size() - 1);
    // Both texts go into one arg call, so a percent sign in a folder's path is not taken for a
    // placeholder.
    return QStringLiteral(
               "The calculator cannot start: %1 missing or cannot be read (looked for in %2).")
        .arg(which, folders.join(QStringLiteral(" and ")));
}
