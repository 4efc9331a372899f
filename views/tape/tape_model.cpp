#include "views/tape/tape_model.h"

#include <utility>

#include "platform/memory/free_heap.h"

int TapeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TapeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != kShownTextRole) || !index.isValid()) return {};
    const TapeEntry& row = rows_[static_cast<std::size_t>(index.row())];
    const std::string& text = index.column() == 0 ? row.keys : row.display;
    return role == kShownTextRole ? ShownText(text) : QString::fromStdString(text);
}

QString TapeModel::ShownText(const std::string& text) {
    if (text.size() <= kShownBytes)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Cut before a character, not inside one.
    std::size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(end)) + QChar(0x2026);
}

void TapeModel::Append(std::string keys, std::string display) {
    if (rows_.size() >= kMaxRows) {
        beginRemoveRows({}, 0, 0);
        rows_.pop_front();
        endRemoveRows();
    }
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back({std::move(keys), std::move(display)});
    endInsertRows();
}

void TapeModel::SetRows(std::deque<TapeEntry> rows) {
    beginResetModel();
    if (rows.size() > kMaxRows)
        rows.erase(rows.begin(),
                   rows.begin() + static_cast<std::ptrdiff_t>(rows.size() - kMaxRows));
    rows_ = std::move(rows);
    endResetModel();
}

void TapeModel::Clear() {
    SetRows({});
    // A full tape's rows are a quarter of a million small blocks with others between
    // them, so the heap keeps the pages they leave free unless it is told to hand them back.
    GiveFreeHeapBack();
}
