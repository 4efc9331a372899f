/*
 * Presents the tape list and its tool buttons to assistive programs through Qt's accessibility
 * interfaces. Qt hands the factory a class name and an object, and gets back a table for the list
 * or a push button for a tool button. The table makes its cells when they are asked for, registers
 * them with Qt and remembers their ids until the model changes or the table goes. Cells keep no
 * text, just a position, and read the view at each question. Child order, cache key and
 * indexOfChild share one numbering, row * 2 + column, so they must change together.
 */
#include "views/tape/tape_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <unordered_map>

#include "platform/accessible/press_later.h"
#include "views/tape/tape_list.h"
#include "views/tape/tape_model.h"
#include "views/tape/tool_button.h"

namespace {

class TapeTableAccessible;

// Stands for a position in the list, not for a certain entry. When rows shift, the same object
// would speak for whatever now lies at its row, which is why the table drops its cells on a model
// change.
class TapeCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TapeCellAccessible(TapeList* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    // tableCellInterface() works through this cast; without it indexOfChild in the table would
    // take the cell for a stranger and answer -1.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // A client may ask after the list is gone or has shrunk. The QPointer is null by then, or the
    // row lies past the count, and the other methods answer with empty values. Negative positions
    // are not tested here because cellAt refuses them before a cell is made.
    bool isValid() const override {
        return view_ && view_->model() && row_ < view_->model()->rowCount() && column_ < 2;
    }
    // With no QObject behind it, a cell is not dropped by Qt when some object dies; the table has
    // to delete it by id.
    QObject* object() const override { return nullptr; }
    // Gives the interface Qt keeps for the list, which is the table itself, so indexOfChild can
    // compare pointers. For a destroyed list the result is null.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return Index().data(TapeModel::kShownTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // visualRect answers in viewport coordinates, while accessibility wants screen ones; just the
    // corner needs mapping. A cell scrolled out of view still gets a rectangle, and state() marks
    // it invisible.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = view_->visualRect(Index());
        return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.selectable = true;
        s.selected = isSelected();
        // isValid() must come first: Index() uses the view and its model without a check.
        if (!isValid() || !view_->viewport()->rect().intersects(view_->visualRect(Index())))
            s.invisible = true;
        return s;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel() &&
               view_->selectionModel()->isRowSelected(row_, {});
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Call only after isValid() has said yes, as it reaches through the view to the model
    // unchecked.
    QModelIndex Index() const { return view_->model()->index(row_, column_); }

    QPointer<TapeList> view_;
    int row_, column_;
};

class TapeTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TapeTableAccessible(TapeList* view)
        : QAccessibleWidget(view, QAccessible::Table, QStringLiteral("Paper Tape")) {}
    // Registered cells belong to Qt's accessibility cache, so destroying the map alone would leave
    // them there after their table.
    ~TapeTableAccessible() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cells are its children, row by row.
    int childCount() const override { return rowCount() * columnCount(); }
    // The 2 in the division matches columnCount() of a list with a model: child 5 is row 2, column
    // 1. Without a model childCount() is 0 and no index passes.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / 2, index % 2);
    }
    // The inverse of child(): row 2, column 1 gives 5. The parent test turns away cells of another
    // table, whose numbers would mean nothing here. The const_cast is there because
    // tableCellInterface() is not a const method.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || child->parent() != this) return -1;
        return cell->rowIndex() * 2 + cell->columnIndex();
    }
    // The point comes in screen coordinates and indexAt expects viewport ones. A point below the
    // last row has no index and gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = View()->indexAt(at);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    // Repeated questions about one position get the same object, found by its id. A new cell is
    // registered before it is returned, which hands its ownership to Qt and yields the id that
    // ForgetCells needs to delete it.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const int key = row * 2 + column;
        if (const auto found = cells_.find(key); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* cell = new TapeCellAccessible(View(), row, column);
        cells_[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The titles are filled in by whoever makes the list, so there may be fewer than two; a column
    // without one gets an empty description.
    QString columnDescription(int column) const override {
        return column >= 0 && column < View()->columnTitles.size() ? View()->columnTitles[column]
                                                                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return View()->model() ? 2 : 0; }
    int rowCount() const override { return View()->model() ? View()->model()->rowCount() : 0; }

    // Rows are selected whole, so one selected row counts as two cells.
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> out;
        for (const int row : selectedRows())
            for (int column = 0; column < columnCount(); ++column) out << cellAt(row, column);
        return out;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (const QItemSelectionModel* selection = View()->selectionModel())
            for (const QModelIndex& index : selection->selectedRows()) rows << index.row();
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return View()->selectionModel() && View()->selectionModel()->isRowSelected(row, {});
    }
    // Selection can be read through this interface but not changed: these four refuse, and false
    // tells the client so.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows come and go at both ends (the oldest drop off a full tape): cells are made
    // anew for the rows as they stand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

private:
    TapeList* View() const { return static_cast<TapeList*>(widget()); }
    // The ids are kept nowhere else, so the cells must be deleted before the map is cleared. Cell
    // pointers handed out earlier are dead afterwards.
    void ForgetCells() {
        for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Mutable because cellAt is const yet fills it on demand.
    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

class ToolButtonAccessible final : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(buToolMaster* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    // The name follows the button's state, taking the selected title while bSelect is set; other
    // kinds of text come from the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* button = static_cast<const buToolMaster*>(widget());
            return button->bSelect ? button->TitleSelected : button->TitleNormal;
        }
        return QAccessibleWidget::text(t);
    }
    // The picture canvas inside is the button's own face, not a control of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    // Hands the click to PressLater instead of calling Click directly. Any other action name is
    // ignored, as the base class is not asked.
    void doAction(const QString& action) override {
        if (action == pressAction())
            PressLater(static_cast<buToolMaster*>(widget()), &buToolMaster::Click);
    }
};

// The static_casts rest on the name comparison alone, so the strings must match the class names in
// Qt's meta-objects. Null lets Qt go on looking elsewhere.
QAccessibleInterface* TapeAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TapeList"))
        return new TapeTableAccessible(static_cast<TapeList*>(object));
    if (className == QLatin1String("buToolMaster"))
        return new ToolButtonAccessible(static_cast<buToolMaster*>(object));
    return nullptr;
}

}  // namespace

// The initialiser of a local static runs on the first call only, so each new list can call this
// freely.
void InstallTapeAccessibility() {
    // Asked for only while a screen reader listens.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(TapeAccessibleFactory);
        return true;
    }();
}
