#pragma once
// The file primitives every kept file goes through: a bounded read that never blocks on
// something that is not a plain file, writing all or nothing, and keeping a bad file aside.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Files {

// Files the program keeps are small; anything larger is taken as not one of them.
inline constexpr qint64 kMaxDataFileBytes = 64LL * 1024 * 1024;

struct BytesRead {
    enum class Status { Absent, Read, Unusable };
    Status status = Status::Absent;
    QByteArray bytes;
    QString reason;  // why an unusable file cannot be used, as a sentence part
};

// The whole file at path when it is a regular file (a link to one counts) of at most
// maxBytes. A FIFO, a device, a folder or a larger file is Unusable and is neither
// opened nor read; nothing waits, and nothing past maxBytes is taken in.
BytesRead ReadRegularFile(const QString& path, qint64 maxBytes = kMaxDataFileBytes);

// Renames the file at path to the first free name of path.bad, path.bad2, path.bad3 ...
// so that nothing replaces it; what the path names is moved as it is (a link stays a link,
// a FIFO is never opened). Returns the new path, or empty when it could not be moved.
QString SetAside(const QString& path);

// A file that start-up cannot use: it is set aside, and problem tells the user which file,
// why (reason, a sentence part), consequence (what the program does instead) and where
// the file now is. kept is false when it could not be moved: it must then not be replaced.
struct BadFile {
    QString problem;
    bool kept = false;
};
BadFile SetAsideUnreadable(const QString& path, const QString& reason,
                           const QString& consequence);

// What a write did: true when the file was written, else reason says why not, as a
// sentence part ("the disk is full").
struct Written {
    QString reason;
    explicit operator bool() const { return reason.isEmpty(); }
};

// Replaces the file at path with bytes, all or nothing: the old file stays whole when
// anything fails. A link is written through only to a plain file (or to nothing yet).
Written WriteWholeFile(const QString& path, const QByteArray& bytes);

// Removes what interrupted writes of these files in folder left: the temporary files
// "Name.XXXXXX" (six letters or digits) that WriteWholeFile writes before it renames. Only
// plain files go, never a file set aside as "Name.bad...". Call it only while no other
// program can be writing them.
void RemoveWriteLeftovers(const QString& folder, const QStringList& fileNames);

// A failed write's error number as a sentence part.
QString WriteErrorText(int error);

// The message of a failed write: failure (the program's own words), the folder of path
// and the reason: "Error Saving 'Memory' in "/home/ann/data": the disk is full".
QString NotWrittenText(const QString& failure, const QString& path, const Written& written);

}  // namespace Files
