#pragma once
// The rows of the paper tape, oldest first: a keystroke text and a display text each,
// kept as UTF-8. Only the newest kMaxRows stay: a traced fast run prints rows faster than
// anyone reads them, and an unbounded tape would eat the machine's memory.

#include <QAbstractTableModel>

#include <cstddef>
#include <deque>
#include <string>

struct TapeEntry {
    std::string keys;
    std::string display;
    bool operator==(const TapeEntry&) const = default;
};

class TapeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxRows = 250000;
    // What a cell shows: its text, or for a text of more than kShownBytes its first
    // characters and an ellipsis. A tape file may hold a row of millions of characters,
    // and a cell shows a few dozen even at its smallest size: a paint converts no more.
    static constexpr int kShownTextRole = Qt::UserRole;
    static constexpr std::size_t kShownBytes = 1024;
    static QString ShownText(const std::string& text);

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Adds a row at the end, dropping the oldest when the tape is full.
    void Append(std::string keys, std::string display);
    // Replaces every row at once (the newest kMaxRows of them).
    void SetRows(std::deque<TapeEntry> rows);
    void Clear();

    const std::deque<TapeEntry>& Rows() const { return rows_; }

private:
    std::deque<TapeEntry> rows_;
};
