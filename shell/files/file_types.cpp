/*
 * Builds the descriptors of the text and saved memory types once, and tests or completes file
 * names by extension. The accessors run Initialize first, so they can be called in any order. The
 * references they return last for the rest of the run, because the descriptors live in a
 * function-local static.
 */
#include "shell/files/file_types.h"

namespace Ftypes {

namespace {
struct Types {
    FileType pText;
    FileType pMemType;
    QList<FileType> pAllFileTypes;
};

Types& Declared() {
    static Types types;
    return types;
}
}  // namespace

QString FileType::Filter() const { return QStringLiteral("%1 (*%2)").arg(name, extension); }

bool FileType::Names(const QString& fileName) const {
    // The name must be longer than the extension: "a.Q7K" counts, a bare ".q7k" does not.
    return fileName.size() > extension.size() && fileName.endsWith(extension, Qt::CaseInsensitive);
}

QString FileType::WithExtension(const QString& fileName) const {
    if (Names(fileName)) return fileName;
    // "notes." already has the point.
    if (fileName.endsWith(u'.')) return fileName + identifier;
    return fileName + extension;
}

void Initialize() {
    Types& types = Declared();
    // The list is filled last, so a list with entries means both descriptors are set.
    if (!types.pAllFileTypes.isEmpty()) return;
    types.pText = {QStringLiteral("Text"), QStringLiteral(".txt"), QStringLiteral("txt"),
                   QStringLiteral("TEXT"), QStringLiteral("R*ch"), true};
    types.pMemType = {QStringLiteral("Memory"), QStringLiteral(".q7k"), QStringLiteral("q7k"),
                      QString(), QString(), false};
    types.pAllFileTypes << types.pText << types.pMemType;
}

const FileType& Text() {
    Initialize();
    return Declared().pText;
}

const FileType& MemType() {
    Initialize();
    return Declared().pMemType;
}

const QList<FileType>& AllFileTypes() {
    Initialize();
    return Declared().pAllFileTypes;
}

}  // namespace Ftypes
