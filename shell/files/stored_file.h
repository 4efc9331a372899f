#pragma once
// Reading, setting aside and writing the JSON files the program keeps in its data folder.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

namespace Files {

struct ObjectRead {
    enum class Status { Absent, Read, Unusable };
    Status status = Status::Absent;
    QJsonObject object;
    QString reason;  // why an unusable file cannot be used, as a sentence part
};

// A JSON object text; blank text is an object without members.
ObjectRead ParseObjectText(const QByteArray& text);
// The whole file at path as one JSON object.
ObjectRead ReadObjectFile(const QString& path);

// Renames the file at path to the first free name of path.bad, path.bad2, path.bad3 ...
// so that nothing replaces it. Returns the new path, or empty when it could not be moved.
QString SetAside(const QString& path);

// Replaces the file at path with bytes, all or nothing: the old file stays whole when
// anything fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// What start-up learns from one of its files.
struct LoadOutcome {
    QString problem;         // empty when the file was read or is absent
    bool mayReplace = true;  // false: a bad file is still in place and must be kept
};

// Reads fileName from the data folder and gives its object to apply. A file that cannot
// be used is not applied; it is set aside, and problem says which file, why, and
// consequence (what the program uses instead).
LoadOutcome LoadDataFile(const QString& fileName, const QString& consequence,
                         const std::function<void(const QJsonObject&)>& apply);

}  // namespace Files
