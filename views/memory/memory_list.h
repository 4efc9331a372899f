#pragma once
// One of the memory view's three lists: two columns (the first of a fixed width, the
// second taking the rest) of uniform 25-pixel rows with thin grid lines, no headers and
// no scroll bars. A press on a row goes to the pane's click handler, which alone decides
// what is selected; the list never takes the keyboard focus, so typed keys keep reaching
// the calculator. Each cell is painted by the pane's handlers: they paint the background
// and choose the pen and font, and the list draws the text.

#include <QTableView>

#include <array>
#include <functional>

#include "views/memory/memory_list_model.h"

class MemoryList : public QTableView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 25;

    // The rows are the pane's: they are filled before the list is made.
    MemoryList(QWidget* parent, int firstColumnWidth, MemoryListModel& rows);

    MemoryListModel& Rows() const { return rows_; }

    // The pane's handlers. A cell click gets the row and column and the press's global
    // position; it returns whether it took the click. The mouse wheel handler returns
    // whether it took the turn (the list then does not scroll).
    std::function<bool(MemoryList&, int row, int column, QPoint at)> onCellClick;
    std::function<bool(MemoryList&)> onMouseWheel;
    // Background of a cell: returns whether it painted it.
    std::function<bool(MemoryList&, QPainter&, int row, int column, const QRect& cell)>
        onCellBackgroundPaint;
    // Pen and font of a cell's text: returns true when it drew the text itself.
    std::function<bool(MemoryList&, QPainter&, int row, int column)> onCellTextPaint;

    // The row the click handler has selected, or -1; only the click handler sets it.
    int SelectedRow() const { return selectedRow_; }
    void SetSelectedRow(int row);

    void SetAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment Alignment(int column) const { return alignment_[column == 0 ? 0 : 1]; }
    // A row drawn bold in both columns; -1 for none.
    void SetBoldRow(int row) { boldRow_ = row; }
    int BoldRow() const { return boldRow_; }

    // Repaints one row, or nothing for a row outside the list.
    void UpdateRow(int row);
    // Whether any part of the row stands in the viewport now.
    bool RowInView(int row) const;
    // Scrolls a row that stands out of sight into view; a hidden list does it as it shows,
    // once it knows its size.
    void BringIntoView(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    MemoryListModel& rows_;
    int selectedRow_ = -1;
    int boldRow_ = -1;
    int pendingRow_ = -1;  // to bring into view
    void ApplyPendingScroll();
    std::array<Qt::Alignment, 2> alignment_{Qt::AlignLeft, Qt::AlignLeft};
};
