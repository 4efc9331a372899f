/*
 * Draws a two-column list of equally high rows and does its own scrolling, hit testing and
 * selection on top of QAbstractItemView. Row r starts r * kRowHeight pixels down the content, and
 * the scroll bar's value, a pixel offset, is subtracted to get viewport coordinates. Inserted and
 * removed rows do not touch the scroll bar at once: they queue a single ApplyGeometry, so a burst
 * of printed rows costs one update. A reset or a new layout sets the range directly.
 */
#include "views/tape/tape_list.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "engine/globals/globals.h"
#include "face/display/display_colour.h"
#include "views/common/fitted_text.h"
#include "views/tape/tape_accessible.h"
#include "views/tape/tape_model.h"

namespace {
constexpr int kFirstColumnPercent = 45;
constexpr int kTextMargin = 4;
}  // namespace

TapeList::TapeList(QWidget* parent) : QAbstractItemView(parent) {
    InstallTapeAccessibility();
    // Typed keys must keep reaching the calculator while the tape is shown.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // A bar that came and went would change the viewport width, and the column widths with it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's value is used as a pixel offset throughout, so the mode must stay per pixel; the
    // single step below makes one click move one row.
    setVerticalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    // paintEvent fills the whole area it is given, so no background is needed beneath it.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kRowHeight);
}

// The base class has a virtual for inserted rows but none for rows already removed, hence the
// connection. The range has to be computed from the count after the removal.
void TapeList::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { ScheduleGeometry(); });
    UpdateScrollRange();
}

int TapeList::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int TapeList::ColumnLeft(int column) const { return column == 0 ? 0 : ColumnWidth(0); }

int TapeList::ColumnWidth(int column) const {
    // The second column takes the remainder, so rounding leaves no gap: a width of 231 splits into
    // 103 and 128.
    const int first = viewport()->width() * kFirstColumnPercent / 100;
    return column == 0 ? first : viewport()->width() - first;
}

int TapeList::verticalOffset() const { return verticalScrollBar()->value(); }

int TapeList::FirstShownRow() const { return verticalOffset() / kRowHeight; }

// Counts a partly visible row as shown. With rows 20 high, offset 30 and a viewport of 100, the
// last visible pixel is 129, so row 6 is the last. An empty list gives -1, and the paint loop does
// not run.
int TapeList::LastShownRow() const {
    const int bottom = verticalOffset() + viewport()->height() - 1;
    return std::min(Rows() - 1, bottom / kRowHeight);
}

QRect TapeList::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.column() > 1) return {};
    return QRect(ColumnLeft(index.column()), index.row() * kRowHeight - verticalOffset(),
                 ColumnWidth(index.column()), kRowHeight);
}

// The vertical offset turns the point into a content position before the division. Space below the
// last row gives an invalid index.
QModelIndex TapeList::indexAt(const QPoint& point) const {
    if (!model() || point.x() < 0 || point.y() < 0 || point.x() >= viewport()->width())
        return {};
    const int row = (point.y() + verticalOffset()) / kRowHeight;
    if (row >= Rows()) return {};
    return model()->index(row, point.x() < ColumnLeft(1) ? 0 : 1, rootIndex());
}

// Targets may fall outside the range, such as a negative value for the first row at the bottom;
// the scroll bar clamps them. EnsureVisible moves no further than needed, and not at all for a row
// in full view.
void TapeList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int top = index.row() * kRowHeight;
    const int height = viewport()->height();
    QScrollBar& bar = *verticalScrollBar();
    switch (hint) {
        case PositionAtTop: bar.setValue(top); break;
        case PositionAtBottom: bar.setValue(top + kRowHeight - height); break;
        case PositionAtCenter: bar.setValue(top - (height - kRowHeight) / 2); break;
        case EnsureVisible:
            if (top < bar.value())
                bar.setValue(top);
            else if (top + kRowHeight > bar.value() + height)
                bar.setValue(top + kRowHeight - height);
            break;
    }
}

// Just notes the wish, since the bar's maximum does not yet include the new row.
void TapeList::ScrollToNewest() {
    scrollToNewest_ = true;
    ScheduleGeometry();
}

void TapeList::ScheduleGeometry() {
    if (geometryPending_) return;
    geometryPending_ = true;
    // Runs from the event loop after the current change is done; until then further calls return
    // early.
    QMetaObject::invokeMethod(this, &TapeList::ApplyGeometry, Qt::QueuedConnection);
}

void TapeList::ApplyGeometry() {
    // Cleared first, so that a change arriving during the update can queue another. The range must
    // be set before the scroll, or the list would stop at the old maximum.
    geometryPending_ = false;
    UpdateScrollRange();
    if (std::exchange(scrollToNewest_, false))
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void TapeList::reset() {
    QAbstractItemView::reset();
    // An ApplyGeometry queued before the reset may still run, and would otherwise carry the list
    // to its end.
    scrollToNewest_ = false;
    UpdateScrollRange();
    // A list filled or emptied at once starts at its top.
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QModelIndex TapeList::moveCursor(CursorAction, Qt::KeyboardModifiers) {
    // Never reached with the keyboard: the list takes no focus.
    return currentIndex();
}

// The rectangle is in viewport coordinates, and each row it touches is selected across both
// columns. An empty selection is passed on as well, so that flags asking for a clear still take
// effect.
void TapeList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const QRect area = rect.normalized();
    const int first = std::max(0, (area.top() + verticalOffset()) / kRowHeight);
    const int last = std::min(Rows() - 1, (area.bottom() + verticalOffset()) / kRowHeight);
    QItemSelection rows;
    if (model() && first <= last && area.bottom() >= 0)
        rows.select(model()->index(first, 0, rootIndex()), model()->index(last, 1, rootIndex()));
    selectionModel()->select(rows, flags);
}

QRegion TapeList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection)
        region += QRect(0, range.top() * kRowHeight - verticalOffset(), viewport()->width(),
                        (range.bottom() - range.top() + 1) * kRowHeight)
                      .intersected(viewport()->rect());
    return region;
}

void TapeList::UpdateScrollRange() {
    QScrollBar& bar = *verticalScrollBar();
    // Must be read before setRange alters the maximum. A list at its end follows new rows: at 200
    // of 200 it moves to 220 when the maximum does, while one at 150 stays there. A list whose
    // rows all fit counts as at its end.
    const bool atNewest = bar.value() >= bar.maximum();
    const int height = viewport()->height();
    bar.setRange(0, std::max(0, Rows() * kRowHeight - height));
    bar.setPageStep(std::max(height, kRowHeight));
    if (atNewest) bar.setValue(bar.maximum());
}

void TapeList::updateGeometries() {
    UpdateScrollRange();
    QAbstractItemView::updateGeometries();
}

// Does not scroll by itself: UpdateScrollRange keeps a list at its end there and leaves one
// scrolled back where the user put it.
void TapeList::rowsInserted(const QModelIndex& parent, int start, int end) {
    ScheduleGeometry();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void TapeList::PaintCellBackground(QPainter& g, const QRect& cell) {
    g.fillRect(cell, ToQColor(Global_Variables::colorDsp));
}

// The highlight is laid over the display colour that paintEvent has already filled in.
void TapeList::PaintCellText(QPainter& g, const QRect& cell, const QModelIndex& index,
                             bool selected) {
    if (selected) g.fillRect(cell, palette().brush(QPalette::Highlight));
    g.setPen(selected ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
    // A long keystroke text ("[ f ] [ LBL ] [ A ]") stays whole, smaller, as in the memory
    // view; only the start of a huge one is looked at.
    FittedText::Draw(g, cell.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignLeft,
                     index.data(TapeModel::kShownTextRole).toString());
}

void TapeList::paintEvent(QPaintEvent* event) {
    QPainter g(viewport());
    const QRect area = event->rect();
    // Every cell and the empty part below the last row take the display colour as it
    // stands now: brightness and the calculator being off show at the next paint.
    PaintCellBackground(g, area);
    if (model()) {
        const QItemSelectionModel* selection = selectionModel();
        for (int row = FirstShownRow(); row <= LastShownRow(); ++row) {
            for (int column = 0; column < 2; ++column) {
                const QModelIndex index = model()->index(row, column, rootIndex());
                const QRect cell = visualRect(index);
                // Rows are picked by the viewport, not by the area to repaint, so cells outside
                // that area are skipped here before their text is fetched.
                if (!cell.intersects(area)) continue;
                PaintCellText(g, cell, index, selection && selection->isSelected(index));
            }
        }
    }
    g.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The last pixel column of the first column. Drawn after the cells, so that a selected row's
    // highlight does not cover the line.
    const int x = ColumnLeft(1) - 1;
    g.drawLine(x, area.top(), x, area.bottom());
}
