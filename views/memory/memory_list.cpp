/*
 * Draws a two-column table and hands clicks, wheel turns and cell painting to callbacks set from
 * outside, falling back to its own handling where a callback is missing or returns false. The
 * delegate paints each cell from the list's state and the model's text, so a change to that state
 * shows only once the affected rows are repainted. Scroll requests go through one pending row,
 * which a visible list uses at once and a hidden one keeps until its show event. The model is held
 * by reference and must outlive the list's use of it.
 */
#include "views/memory/memory_list.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <utility>

#include "views/common/fitted_text.h"
#include "views/memory/memory_list_model.h"

namespace {
constexpr int kTextMargin = 3;

class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(MemoryList& list) : QStyledItemDelegate(&list), list_(list) {}

    // Paints the background first, then the text over it. The base class's paint is not called, so
    // no style selection or focus mark appears.
    void paint(QPainter* g, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row(), column = index.column();
        const QRect cell = option.rect;
        g->save();
        // A missing handler and one that returns false both end in the palette's base colour, so
        // the cell never keeps old pixels.
        if (!list_.onCellBackgroundPaint ||
            !list_.onCellBackgroundPaint(list_, *g, row, column, cell))
            g->fillRect(cell, list_.palette().base());
        // Pen and font are set before the text handler runs, so a handler may change them, return
        // false and still have the text drawn here with its choices. The save and restore around
        // them keep those choices out of the next cell.
        g->setPen(Qt::black);
        QFont font = list_.font();
        font.setBold(row == list_.BoldRow());
        g->setFont(font);
        // A long mnemonic in the narrow first column stays whole, smaller.
        if (!list_.onCellTextPaint || !list_.onCellTextPaint(list_, *g, row, column))
            FittedText::Draw(*g, cell.adjusted(kTextMargin, 0, -kTextMargin, 0),
                             list_.Alignment(column), list_.Rows().Cell(row, column));
        g->restore();
    }

private:
    MemoryList& list_;
};
}  // namespace

MemoryList::MemoryList(QWidget* parent, int firstColumnWidth, MemoryListModel& rows)
    : QTableView(parent), rows_(rows) {
    setModel(&rows_);
    setItemDelegate(new CellDelegate(*this));
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setWordWrap(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QHeaderView& rowsHeader = *verticalHeader();
    rowsHeader.hide();
    rowsHeader.setMinimumSectionSize(1);
    rowsHeader.setDefaultSectionSize(kRowHeight);
    rowsHeader.setSectionResizeMode(QHeaderView::Fixed);
    // The stretched last column would never be narrower than the default size.
    QHeaderView& columns = *horizontalHeader();
    columns.hide();
    columns.setMinimumSectionSize(1);
    columns.setDefaultSectionSize(1);
    columns.setSectionResizeMode(QHeaderView::Fixed);
    columns.setStretchLastSection(true);
    // This works only because the model was set above: the header has no section 0 to resize until
    // it knows the model's columns.
    columns.resizeSection(0, firstColumnWidth);
}

void MemoryList::SetSelectedRow(int row) {
    if (row == selectedRow_) return;
    // Both calls only schedule a repaint, so the old row is painted after the field has changed
    // and loses its highlight. The value -1 falls outside the rows and repaints nothing.
    UpdateRow(selectedRow_);
    selectedRow_ = row;
    UpdateRow(row);
}

void MemoryList::SetAlignment(int column, Qt::Alignment alignment) {
    alignment_[column == 0 ? 0 : 1] = alignment;
    viewport()->update();
}

void MemoryList::UpdateRow(int row) {
    if (row < 0 || row >= rows_.Rows()) return;
    viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), kRowHeight));
}

bool MemoryList::RowInView(int row) const {
    if (row < 0 || row >= rows_.Rows()) return false;
    const int top = rowViewportPosition(row);
    // With 25-pixel rows, a top of -24 still leaves one pixel in view and -25 leaves none. At the
    // lower edge, a top equal to the viewport height is already out.
    return top + kRowHeight > 0 && top < viewport()->height();
}

void MemoryList::BringIntoView(int row) {
    if (row < 0 || row >= rows_.Rows()) return;
    // There is a single slot, so a later request replaces one still waiting.
    pendingRow_ = row;
    if (isVisible()) ApplyPendingScroll();
}

void MemoryList::ApplyPendingScroll() {
    if (pendingRow_ < 0) return;
    // Taking the row out of the slot makes each request count once: showing the list again later
    // does not scroll back to it.
    const int row = std::exchange(pendingRow_, -1);
    // Rows just added are laid out on a timer: the scroll range must know them first.
    executeDelayedItemsLayout();
    // A row that is only partly in view counts as in view and stays where it is.
    if (!RowInView(row)) scrollTo(rows_.index(row, 0), EnsureVisible);
}

void MemoryList::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    ApplyPendingScroll();
}

void MemoryList::mousePressEvent(QMouseEvent* event) {
    // Every button counts; the list itself neither selects nor moves a current cell.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press below the last row has no valid index, so it is ignored just like one the handler
    // declines.
    if (index.isValid() && onCellClick &&
        onCellClick(*this, index.row(), index.column(), event->globalPosition().toPoint()))
        event->accept();
    else
        event->ignore();
}

// The second press of a double click is a click of its own.
void MemoryList::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Moves stop here and never reach the table view, so dragging with a button held cannot start a
// selection.
void MemoryList::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::wheelEvent(QWheelEvent* event) {
    if (onMouseWheel && onMouseWheel(*this)) {
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}
