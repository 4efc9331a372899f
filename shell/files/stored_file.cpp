#include "shell/files/stored_file.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <utility>

#include "shell/files/data_folder.h"

namespace Files {

namespace {
ObjectRead Unusable(QString reason) {
    ObjectRead read;
    read.status = ObjectRead::Status::Unusable;
    read.reason = std::move(reason);
    return read;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

ObjectRead ParseObjectText(const QByteArray& text) {
    qsizetype lead = 0;
    while (lead < text.size() && IsBlank(text[lead])) ++lead;
    const QByteArray trimmed = text.trimmed();
    ObjectRead read;
    read.status = ObjectRead::Status::Read;
    if (trimmed.isEmpty()) return read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    if (error.error != QJsonParseError::NoError)
        return Unusable(QStringLiteral("it is not valid JSON (%1 at character %2)")
                            .arg(error.errorString())
                            .arg(error.offset + lead + 1));
    if (!document.isObject()) return Unusable(QStringLiteral("it does not hold a JSON object"));
    read.object = document.object();
    return read;
}

ObjectRead ReadObjectFile(const QString& path) {
    const BytesRead bytes = ReadRegularFile(path);
    if (bytes.status == BytesRead::Status::Absent) return {};
    if (bytes.status == BytesRead::Status::Unusable) return Unusable(bytes.reason);
    return ParseObjectText(bytes.bytes);
}

LoadOutcome LoadDataFile(const QString& fileName, const QString& consequence,
                         const std::function<void(const QJsonObject&)>& apply) {
    const QString path = DataFilePath(fileName);
    const ObjectRead read = ReadObjectFile(path);
    if (read.status == ObjectRead::Status::Absent) return {};
    if (read.status == ObjectRead::Status::Read) {
        apply(read.object);
        return {};
    }
    const BadFile bad = SetAsideUnreadable(path, read.reason, consequence);
    LoadOutcome outcome;
    outcome.problem = bad.problem;
    outcome.mayReplace = bad.kept;
    return outcome;
}

}  // namespace Files
