/*
 * Turns tape rows into the text of a file and back, and decides what becomes of a file that cannot
 * be taken over whole. Load reads the bytes, ReadTapeText cuts them into rows, and a file with a
 * faulty line or too many rows is set aside with a message for the user. Loaded::mayReplace
 * carries the outcome to the later save; Save does not test it, so the caller must.
 */
#include "views/tape/tape_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUtf8StringView>

#include "engine/globals/globals.h"
#include "platform/files/stored_bytes.h"

namespace TapeFile {

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsUtf8(QByteArrayView line) { return QUtf8StringView(line).isValidUtf8(); }

std::string Text(QByteArrayView part) {
    return std::string(part.data(), static_cast<std::size_t>(part.size()));
}

// Splits one line without its line end: "a", tab, "b", tab, "c" gives keys "a" and display "b".
// The "\r" goes first, or it would end up in the last text.
TapeEntry RowOf(QByteArrayView line) {
    if (line.endsWith('\r')) line.chop(1);
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) return {Text(line), {}};
    QByteArrayView display = line.sliced(tab + 1);
    if (const qsizetype second = display.indexOf('\t'); second >= 0) display.truncate(second);
    return {Text(line.first(tab)), Text(display)};
}
}  // namespace

TapeText ReadTapeText(QByteArrayView text, std::size_t maxRows) {
    TapeText read;
    // Left in, the mark would become part of the first row's keystroke text. The 3 is its length
    // in bytes.
    if (text.startsWith(QByteArrayView(kByteOrderMark))) text = text.sliced(3);

    // A fault cuts the text before the line that holds it.
    if (!IsUtf8(text)) {
        qsizetype start = 0;
        // Needs no other exit: the text as a whole failed the test, and a line feed is never part
        // of a longer UTF-8 sequence, so some line must fail too. If the third line is the faulty
        // one, badLine becomes 3 and two lines remain.
        for (qsizetype number = 1;; ++number) {
            const qsizetype end = text.indexOf('\n', start);
            const qsizetype length = (end < 0 ? text.size() : end) - start;
            if (!IsUtf8(text.sliced(start, length))) {
                read.badLine = number;
                text.truncate(start);
                break;
            }
            start += length + 1;
        }
    }
    // Empty text has to leave here, since the loop at the end would make one empty row of it. A
    // badLine found above is still reported.
    if (text.isEmpty() || maxRows == 0) return read;

    // The lines lie before the last line end; the newest maxRows of them are kept.
    const qsizetype limit = text.endsWith('\n') ? text.size() - 1 : text.size();
    qsizetype from = 0;
    qsizetype at = limit;
    // Walks back from the end, one line start per turn. With maxRows 2 and the lines a, b, c, the
    // first turn finds the start of c and the second that of b; from then points at b, and leftOut
    // becomes 1.
    for (std::size_t lines = 1; at > 0; ++lines) {
        at = text.first(at).lastIndexOf('\n');
        if (at < 0) break;
        if (lines == maxRows) {
            from = at + 1;
            break;
        }
    }
    if (from > 0) read.leftOut = static_cast<std::size_t>(text.first(from).count('\n'));

    // Searching only up to limit keeps the final line end from producing an extra row; a text of
    // one lone "\n" still gives one empty row.
    for (qsizetype start = from;;) {
        const qsizetype end = text.first(limit).indexOf('\n', start);
        read.rows.push_back(RowOf(text.sliced(start, (end < 0 ? limit : end) - start)));
        if (end < 0) break;
        start = end + 1;
    }
    return read;
}

QByteArray TapeFileText(const std::deque<TapeEntry>& rows) {
    qsizetype size = 0;
    // The 2 counts the tab and the line end of each row, so the text is allocated once.
    for (const TapeEntry& row : rows)
        size += static_cast<qsizetype>(row.keys.size() + row.display.size() + 2);
    QByteArray text;
    text.reserve(size);
    for (const TapeEntry& row : rows) {
        text.append(row.keys.data(), static_cast<qsizetype>(row.keys.size()));
        text.append('\t');
        text.append(row.display.data(), static_cast<qsizetype>(row.display.size()));
        text.append('\n');
    }
    return text;
}

QString Path() {
    // Without this test the bare file name would point into the current directory.
    if (Global_Variables::AppFolder.empty()) return {};
    return QDir(QString::fromStdString(Global_Variables::AppFolder)).filePath(kFileName);
}

namespace {
// The file is read whole but holds more rows than the tape keeps: the older ones stay in
// the file, which is moved aside whole.
void KeepOlderRows(const QString& path, std::size_t leftOut, Loaded& loaded) {
    const QString older = leftOut == 1 ? QStringLiteral("its older row")
                                       : QStringLiteral("its %1 older rows").arg(leftOut);
    loaded.problem = QStringLiteral("The tape keeps the newest %1 rows of \"%2\"; ")
                         .arg(TapeModel::kMaxRows)
                         .arg(QFileInfo(path).fileName());
    // An empty result means the file is still in place. mayReplace then turns false, which keeps
    // the closing tape from overwriting rows that exist only in that file.
    const QString aside = Files::SetAside(path);
    loaded.mayReplace = !aside.isEmpty();
    if (loaded.mayReplace)
        loaded.problem += QStringLiteral("the whole file, with %1, was kept in \"%2\".")
                              .arg(older, QDir::toNativeSeparators(aside));
    else
        loaded.problem += QStringLiteral(
                              "%1 %2 left in it: it could not be moved aside, so it will not be "
                              "replaced when the program quits.")
                              .arg(older, leftOut == 1 ? QStringLiteral("was")
                                                       : QStringLiteral("were"));
}
}  // namespace

Loaded Load(const QString& path) {
    const Files::BytesRead bytes = Files::ReadRegularFile(path, kMaxBytes);
    // The defaults fit a first run: no rows, no problem, and a save may create the file.
    if (bytes.status == Files::BytesRead::Status::Absent) return {};
    Loaded loaded;
    QString reason;
    std::size_t leftOut = 0;
    if (bytes.status == Files::BytesRead::Status::Unusable) {
        reason = bytes.reason;
    } else {
        TapeText text = ReadTapeText(bytes.bytes);
        loaded.rows = std::move(text.rows);
        leftOut = text.leftOut;
        if (text.badLine == 0) {
            // Done only for a file without a faulty line; one with a fault is set aside whole
            // below, its older rows included.
            if (leftOut > 0) KeepOlderRows(path, leftOut, loaded);
            return loaded;
        }
        reason = QStringLiteral("line %1 is not UTF-8 text").arg(text.badLine);
    }
    QString consequence = QStringLiteral("The tape keeps the rows before that line.");
    // No rows means that nothing could be read or that the very first line was faulty.
    if (loaded.rows.empty())
        consequence = QStringLiteral("The tape starts empty.");
    else if (leftOut > 0)
        consequence = QStringLiteral("The tape keeps the newest %1 rows before that line.")
                          .arg(TapeModel::kMaxRows);
    const Files::BadFile bad = Files::SetAsideUnreadable(path, reason, consequence);
    loaded.problem = bad.problem;
    loaded.mayReplace = bad.kept;
    return loaded;
}

Files::Written Save(const QString& path, const std::deque<TapeEntry>& rows) {
    return Files::WriteWholeFile(path, TapeFileText(rows));
}

}  // namespace TapeFile
