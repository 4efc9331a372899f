/*
 * Turns a file in the data folder into a JSON object and passes it to the caller's function.
 * LoadDataFile resolves the path, ReadObjectFile fetches the bytes and ParseObjectText parses
 * them. A failure travels up as status Unusable with a reason phrased as part of a sentence, and
 * LoadDataFile then has the file set aside. An absent file is an ordinary outcome: nothing is
 * applied and no problem is reported.
 */
#include "shell/files/stored_file.h"

#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <charconv>
#include <system_error>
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

// The same six characters that QByteArray::trimmed() strips; ParseObjectText counts with this what
// trimmed() removes, so the two sets must stay equal.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Qt calls a well-formed number beyond the range of a double an "illegal number", as it
// does a malformed one, and places the error just past it. The number that ends at end
// when it is such a one, else empty.
QByteArrayView NumberOutOfRange(const QByteArray& text, qsizetype end) {
    if (end <= 0 || end > text.size()) return {};
    qsizetype start = end;
    while (start > 0 && IsNumberChar(text[start - 1])) --start;
    const char* first = text.constData() + start;
    const char* last = text.constData() + end;
    double value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    // The whole run must be one number that overflows or underflows: "1e999" qualifies, "1e5"
    // converts without an error, and "1e999-5" stops at the minus sign before last, so it stays a
    // malformed number.
    if (error != std::errc::result_out_of_range || stop != last) return {};
    return QByteArrayView(first, last - first);
}

// Keeps the message short when a number runs to hundreds of digits: the first 24 characters, then
// an ellipsis.
QString Quoted(QByteArrayView number) {
    constexpr qsizetype kShown = 24;
    if (number.size() <= kShown) return QString::fromLatin1(number);
    return QString::fromLatin1(number.first(kShown)) + QStringLiteral("…");
}
}  // namespace

ObjectRead ParseObjectText(const QByteArray& text) {
    // Parser offsets count from the start of the trimmed text. Adding lead turns them back into
    // positions in the file, and 1 more makes them count from 1: with two leading blanks, offset 5
    // is reported as character 8.
    qsizetype lead = 0;
    while (lead < text.size() && IsBlank(text[lead])) ++lead;
    const QByteArray trimmed = text.trimmed();
    ObjectRead read;
    read.status = ObjectRead::Status::Read;
    // Must come before the parser, which reports an error for empty text.
    if (trimmed.isEmpty()) return read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    if (error.error == QJsonParseError::IllegalNumber) {
        const QByteArrayView number = NumberOutOfRange(trimmed, error.offset);
        if (!number.isEmpty())
            return Unusable(
                QStringLiteral("it holds a number outside the range of a double (%1 at character %2)")
                    .arg(Quoted(number))
                    .arg(number.data() - trimmed.constData() + lead + 1));
    }
    if (error.error != QJsonParseError::NoError)
        return Unusable(QStringLiteral("it is not valid JSON (%1 at character %2)")
                            .arg(error.errorString())
                            .arg(error.offset + lead + 1));
    // A top-level array parses without an error too, so it has to be refused here.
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
    // A file that could not be kept elsewhere is still the only copy, so the caller learns that it
    // must not be written over.
    outcome.mayReplace = bad.kept;
    return outcome;
}

}  // namespace Files
