// What a screen reader finds on the tape: its rows as a table of keystroke and display
// cells, and its four buttons named by their titles and pressed by their action.
#include <gtest/gtest.h>

#include <QAccessible>

#include "tests/support/keys.h"
#include "tests/views/tape_fixture.h"

namespace {

// Prints rows and presses buttons on an open tape, then reads the result through Qt's
// accessibility interfaces instead of the widgets. Of() turns a widget into its interface, from
// which the tests reach the table, its cells or the button's action. Settle() comes between a
// change to the tape and the questions about it, and a press through the action does its work only
// then.
class TapeAccessibilityTest : public TapeTest {
protected:
    void SetUp() override {
        TapeTest::SetUp();
        Open();
    }
    // Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value, so
    // callers must check for null themselves. Qt keeps the interface in its own cache; do not
    // delete it.
    static QAccessibleInterface* Of(QObject* object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(found, nullptr);
        return found;
    }
};

TEST_F(TapeAccessibilityTest, TheRowsReadAsATableOfKeystrokeAndDisplay) {
    tape->PrintKey("7", "");
    tape->PrintKey("ENTER", "+7.00");
    tape->PrintKey("√x", "+2.65");
    Settle();
    QAccessibleInterface* list = Of(tape->lbList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::Table);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnDescription(0), "Keystroke");
    EXPECT_EQ(table->columnDescription(1), "Display");

    const char* cells[3][2] = {{"7", ""}, {"ENTER", "+7.00"}, {"√x", "+2.65"}};
    // Three rows of two cells and nothing else: the column headings are not children. Children are
    // numbered row by row, so row 2, column 1 is child 5.
    ASSERT_EQ(list->childCount(), 6);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(cells[row][column]));
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(cell->parent(), list);
            EXPECT_EQ(list->child(row * 2 + column), cell) << "the children are the cells";
            EXPECT_EQ(list->indexOfChild(cell), row * 2 + column);
            EXPECT_EQ(table->cellAt(row, column), cell) << "one cell, asked twice";
        }
    }
    // Rows and columns count from 0, so row 3 and column 2 are the first ones outside the table
    // and give null instead of a cell.
    EXPECT_EQ(table->cellAt(3, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 2), nullptr);

    // Selects by column 0 with the Rows flag, which spreads the selection over the row. That is
    // why the cell in column 1 reports itself selected too.
    tape->lbList()->selectionModel()->select(
        tape->Rows().index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_TRUE(table->cellAt(1, 1)->state().selected);
    EXPECT_FALSE(table->cellAt(0, 1)->state().selected);

    // Held across the clearing on purpose: a screen reader may keep a cell, so the object must
    // still answer, as invalid and with an empty name, after its row has gone.
    QAccessibleInterface* last = table->cellAt(2, 0);
    tape->ClearRows();
    Settle();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(last->isValid()) << "a cell of a cleared row is gone";
    EXPECT_EQ(last->text(QAccessible::Name), "");
}

TEST_F(TapeAccessibilityTest, TheButtonsAreNamedAndPressedByTheirPressAction) {
    const std::pair<buToolMaster*, const char*> buttons[] = {{tape->buPrintDsp(), "Print"},
                                                             {tape->buTrace(), "Trace"},
                                                             {tape->buCopy(), "Copy"},
                                                             {tape->buClear(), "Clear"}};
    for (const auto& [button, name] : buttons) {
        SCOPED_TRACE(name);
        QAccessibleInterface* found = Of(button);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->role(), QAccessible::Button);
        EXPECT_EQ(found->text(QAccessible::Name), name);
        EXPECT_EQ(found->childCount(), 0) << "the picture inside is no control of its own";
        ASSERT_NE(found->actionInterface(), nullptr);
        EXPECT_EQ(found->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }

    Keys("5");
    // The action only queues the press, so the tape is still empty on the next line and the row
    // appears after Settle().
    Of(tape->buPrintDsp())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(tape->Rows().Rows().empty()) << "the screen reader's call returns first";
    Settle();
    EXPECT_EQ(tape->Rows().Rows(), (std::deque<TapeEntry>{{"X = +5.00", "L"}}));
    EXPECT_FALSE(tape->buPrintDsp()->down) << "drawn released";
}

}  // namespace
