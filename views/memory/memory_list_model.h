#pragma once
// The rows of one memory-view list: two texts each. A refill writes every cell through
// SetCell, which keeps a text that did not change and tells the view only about the rows
// that did, once the refill is through (Flush): a refill after a key that changed X
// repaints the X row, not the 1 000 program rows.

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

class MemoryListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces every row at once: each row's first text, the second ones empty.
    void SetRows(const QStringList& firstColumn);
    int Rows() const { return static_cast<int>(rows_.size()); }
    const QString& Cell(int row, int column) const;

    // Writes a cell that exists; a row or column outside the list is left alone.
    void SetCell(int row, int column, const QString& text);
    // Tells the views about the rows changed since the last Flush.
    void Flush();

private:
    std::vector<std::array<QString, 2>> rows_;
    int firstChanged_ = -1;
    int lastChanged_ = -1;
};
