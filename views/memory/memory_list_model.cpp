/*
 * Stores the two texts of each row and gathers cell edits into one range of changed rows,
 * announced in a single signal. SetRows fixes the number of rows, SetCell then edits them
 * silently, and Flush must follow for the views to learn of the edits. Adding and removing rows is
 * announced at once, without Flush.
 */
#include "views/memory/memory_list_model.h"

#include <algorithm>

int MemoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows();
}

int MemoryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant MemoryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Cell(index.row(), index.column());
}

const QString& MemoryListModel::Cell(int row, int column) const {
    // Static, so the reference returned for a cell outside the list stays valid after the call.
    static const QString kNone;
    if (row < 0 || row >= Rows() || column < 0 || column > 1) return kNone;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void MemoryListModel::SetRows(const QStringList& firstColumn) {
    // Rows out and rows in rather than a reset, which would take the columns' widths too.
    if (!rows_.empty()) {
        beginRemoveRows({}, 0, Rows() - 1);
        rows_.clear();
        endRemoveRows();
    }
    // The old range refers to rows that are gone, and the insertion below announces the new ones
    // itself.
    firstChanged_ = lastChanged_ = -1;
    if (firstColumn.isEmpty()) return;
    beginInsertRows({}, 0, static_cast<int>(firstColumn.size()) - 1);
    rows_.assign(static_cast<std::size_t>(firstColumn.size()), {});
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rows_[row][0] = firstColumn[static_cast<qsizetype>(row)];
    endInsertRows();
}

void MemoryListModel::SetCell(int row, int column, const QString& text) {
    if (row < 0 || row >= Rows() || column < 0 || column > 1) return;
    QString& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell == text) return;
    cell = text;
    // Edits to rows 7, 3 and 5 give the range 3 to 7, so unchanged rows between them are announced
    // too.
    firstChanged_ = firstChanged_ < 0 ? row : std::min(firstChanged_, row);
    lastChanged_ = std::max(lastChanged_, row);
}

void MemoryListModel::Flush() {
    if (firstChanged_ < 0) return;
    // The range is copied and reset before the signal, so an edit made by a receiver starts a new
    // range instead of being lost.
    const int first = firstChanged_, last = lastChanged_;
    firstChanged_ = lastChanged_ = -1;
    emit dataChanged(index(first, 0), index(last, 1), {Qt::DisplayRole});
}
