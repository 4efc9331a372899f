#pragma once
// The tape file "PaperData.txt" in the data folder: one UTF-8 line per row, keystroke
// text, a tab, display text, each line ended by "\n". Read when the tape opens, written
// when it closes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <deque>

#include "platform/files/stored_bytes.h"
#include "views/tape/tape_model.h"

namespace TapeFile {

inline const QString kFileName = QStringLiteral("PaperData.txt");
inline const QString kSaveError = QStringLiteral("Error Saving Paper Tape content");
// A full tape is some 10 MiB; anything far beyond is no tape file of ours.
inline constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

struct TapeText {
    std::deque<TapeEntry> rows;
    // The number (from 1) of the first line that is not UTF-8; 0 when every line is.
    qsizetype badLine = 0;
    // The older lines that maxRows left out.
    std::size_t leftOut = 0;
};

// The rows of a tape file's text, the newest maxRows of them. The keystroke text ends at
// the first tab, the display text at the second; a line without a tab is all keystroke.
// A final line end gives no extra row, and a "\r" before a line end is dropped. Reading
// stops before the first line that is not UTF-8.
TapeText ReadTapeText(QByteArrayView text, std::size_t maxRows = TapeModel::kMaxRows);

// The text that ReadTapeText reads back as rows.
QByteArray TapeFileText(const std::deque<TapeEntry>& rows);

// The file in Global_Variables::AppFolder; empty while no folder is set.
QString Path();

struct Loaded {
    std::deque<TapeEntry> rows;  // what could be read, also from a file that is unreadable
    QString problem;           // empty when the file was read whole or is absent
    bool mayReplace = true;    // false: an unreadable file is still in place
};

// Reads the file at path; an unreadable one is set aside and described in problem, and so
// is one of more rows than the tape keeps, whose older rows would be lost at the next save.
Loaded Load(const QString& path);

// Replaces the file at path with the rows, all or nothing.
Files::Written Save(const QString& path, const std::deque<TapeEntry>& rows);

}  // namespace TapeFile
