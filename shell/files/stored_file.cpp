#include "shell/files/stored_file.h"

#include <QDir>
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
    LoadOutcome outcome;
    outcome.problem = QStringLiteral("\"%1\" could not be read: %2.\n%3 ")
                          .arg(fileName, read.reason, consequence);
    const QString aside = SetAside(path);
    if (aside.isEmpty()) {
        outcome.mayReplace = false;
        outcome.problem += QStringLiteral(
            "The file could not be moved aside, so it is left as it "
            "is and will not be replaced when the program quits.");
    } else {
        outcome.problem +=
            QStringLiteral("The file was kept as \"%1\".").arg(QDir::toNativeSeparators(aside));
    }
    return outcome;
}

}  // namespace Files
