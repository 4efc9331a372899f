#pragma once
// The tape's row list: two columns (45 % and the rest) of uniform 25-pixel rows on the
// display colour, read from the model and painted only where they show. Its geometry is
// the row count times the row height, so appending a row or scrolling to the newest one
// costs the same at 10 rows as at 250 000.

#include <QAbstractItemView>
#include <QStringList>

class TapeList : public QAbstractItemView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 25;

    explicit TapeList(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

    // Scrolls until the last row stands at the bottom of the view, once the rows printed
    // meanwhile are in.
    void ScrollToNewest();
    // The rows painted in the view, first and last; first > last when none.
    int FirstShownRow() const;
    int LastShownRow() const;

    // The columns' titles, as a screen reader names them.
    QStringList columnTitles;

    int ColumnLeft(int column) const;
    int ColumnWidth(int column) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Rows() const;
    // The scroll range for the row count; a view at the newest row stays there.
    void UpdateScrollRange();
    // Rows come in bursts (a traced fast run prints thousands between two screen
    // updates): the scroll bar and the repaint follow once the burst is through.
    void ScheduleGeometry();
    void ApplyGeometry();

    bool geometryPending_ = false;
    bool scrollToNewest_ = false;
    void PaintCellBackground(QPainter& g, const QRect& cell);
    void PaintCellText(QPainter& g, const QRect& cell, const QModelIndex& index, bool selected);
};
