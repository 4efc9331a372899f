#pragma once
// The two kinds of file the program names: text and saved memory files. The file
// dialogs of saved memory files filter by the second.

#include <QList>
#include <QString>

namespace Ftypes {

struct FileType {
    QString name;        // "Memory"
    QString extension;   // with its point: ".q7k"
    QString identifier;  // "q7k"
    QString macType;     // classic Mac file type and creator, empty where none
    QString macCreator;
    bool imported = false;  // a type declared by the system, not by this program

    // The file dialogs' filter: "Memory (*.q7k)".
    QString Filter() const;
    // Whether a file name carries the extension (letter case does not count).
    bool Names(const QString& fileName) const;
    // The file name with the extension added when it lacks it; a final point is the
    // extension's own.
    QString WithExtension(const QString& fileName) const;
};

// Makes the descriptors and the list of all types; start-up calls it once, and the
// accessors call it when nothing has yet.
void Initialize();

const FileType& Text();
const FileType& MemType();
// Text, then MemType.
const QList<FileType>& AllFileTypes();

}  // namespace Ftypes
