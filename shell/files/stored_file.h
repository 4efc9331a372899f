#pragma once
// Reading, setting aside and writing the JSON files the program keeps in its data folder.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>

#include "platform/files/stored_bytes.h"

namespace Files {

struct ObjectRead {
    enum class Status { Absent, Read, Unusable };
    Status status = Status::Absent;
    QJsonObject object;
    QString reason;  // why an unusable file cannot be used, as a sentence part
};

// A JSON object text; blank text is an object without members.
ObjectRead ParseObjectText(const QByteArray& text);
// The whole file at path as one JSON object; only a regular file of a sane size is read.
ObjectRead ReadObjectFile(const QString& path);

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
