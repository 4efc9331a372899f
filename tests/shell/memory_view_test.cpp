// The memory view in the running program: made and opened at start-up (also when it
// starts hidden, and through the refill that start-up asks for before the opening),
// laid out by the main window, refilled by the keys, reaching the saved memory files
// and the save dialog through its menus, and unticked at quit.
#include <gtest/gtest.h>

#include <QAction>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "face/menu/display_menu.h"
#include "shell/dialogs/save_dialog.h"
#include "tests/shell/menu_fixture.h"
#include "views/memory/memory_container.h"

namespace {

using namespace Calculator;

class MemoryViewStartTest : public MenuTest {
protected:
    void SetUp() override {
        // The start of each test is its own: the fixture's start goes first.
        MenuTest::SetUp();
        // The chooser is shared by the whole program, so a test's answer would otherwise stay in
        // force for later tests.
        savedChooser_ = DisplayMenu::chooser();
    }
    void TearDown() override {
        DisplayMenu::chooser() = savedChooser_;
        // A save dialog exists only after a test has opened it; deleting a null pointer does
        // nothing.
        delete WFileData::Existing();
        MenuTest::TearDown();
    }
    MemoryContainer& View() const { return *MemoryContainer::MemObj; }
    // Starts again from files that hold a shown memory view and a program.
    void RestartShown(double scale) {
        // The old program ends before the files are put in place, and the new one starts only
        // after that, so its start-up reads exactly these contents.
        Quit();
        Put("Settings.txt", QStringLiteral(R"({"WStkFin":true,"WScale":%1})").arg(scale).toUtf8());
        Put("Memory.txt", R"({"Stk-X":5,"REG-20":12.5,"PRG-001":"42|21|11","PRG-002":"36"})");
        StartAfresh();
        // Set after the start, so the fixture's tape is the one in use from here on.
        Global_Variables::objTape = &tape;
    }
    // The chooser answers every list menu with caption.
    void Answer(const QString& caption) {
        // The caption is captured by value because the function is kept after Answer returns. It
        // answers at once, so no menu opens and waits for a click.
        DisplayMenu::chooser() = [caption](const QStringList&, const QPoint&) {
            return std::optional<QString>(caption);
        };
    }
    void ClickRow(MemoryList& list, int row) {
        View().lbReg_CellClick(list, row, 1, {});
    }

private:
    DisplayMenu::Chooser savedChooser_;
};

TEST_F(MemoryViewStartTest, StartUpShowsTheStoredStateBelowTheFace) {
    RestartShown(0.3);
    // The global holds the base class pointer, so the view is converted before the addresses are
    // compared.
    ASSERT_EQ(Global_Variables::objMem, static_cast<MemoryPane*>(&View()));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(View().isVisible());
    // At scale 0.3 the window is 720 wide and the face 420 high, so the view begins at 420.
    EXPECT_EQ(View().geometry(), QRect(0, 420, 720, 300));
    // A side panel takes 290/850 of the width: 720 gives 245.6, cut to 245. The list is 20
    // narrower, 225, and the right one starts at 720 - 245 + 10 = 485.
    EXPECT_EQ(View().lbPrg()->geometry(), QRect(10, 20, 225, 270)) << "laid out for its width";
    EXPECT_EQ(View().lbReg()->geometry(), QRect(485, 20, 225, 270));
    ASSERT_EQ(View().lbPrg()->Rows().Rows(), 1000);
    EXPECT_EQ(View().lbPrg()->Rows().Cell(1, 0), "[ f ] [ LBL ] [ A ]");
    EXPECT_EQ(View().lbReg()->Rows().Cell(20, 1), "+12.50000");
    // Row 3 of the stack list is X; Y and Z are in the rows above it.
    EXPECT_EQ(View().lbStk()->Rows().Cell(3, 1), "+5.00");
    EXPECT_TRUE(Item("mViewMem")->isChecked());
}

TEST_F(MemoryViewStartTest, AHiddenViewIsOpenedAllTheSameAndShowsTheStateOfTheMomentItIsShown) {
    EXPECT_FALSE(View().isVisible());
    const auto press = [](std::int64_t code) {
        // Key codes are not positions on the face, so each is translated before the key is
        // pressed.
        const int key = KeyIndexOfCode(code);
        Global_Variables::objCalc->kbdDown(key);
        Global_Variables::objCalc->kbdUp(key);
    };
    for (const std::int64_t code : {7, 36, 8, 40, 9, 36}) press(code);  // 7 ENTER 8 + 9 ENTER
    Choose("mViewMem");
    EXPECT_TRUE(View().isVisible());
    EXPECT_EQ(View().width(), 720);
    EXPECT_EQ(View().lbStk()->Rows().Cell(3, 1), "+9.00") << "showing it refills";
    EXPECT_EQ(View().lbStk()->Rows().Cell(2, 1), "+9.00");
    // 7 + 8 leaves 15, and 9 ENTER puts 9 in X and Y, which lifts the 15 to Z. The next + adds the
    // two nines.
    EXPECT_EQ(View().lbStk()->Rows().Cell(1, 1), "+15.00");
    EXPECT_EQ(View().lbPrg()->Rows().Rows(), 1000) << "every program line, made as it shows";
    press(40);  // +
    EXPECT_EQ(View().lbStk()->Rows().Cell(3, 1), "+18.00") << "every key refills";
}

TEST_F(MemoryViewStartTest, TheWindowLaysTheViewOutAtEverySize) {
    Choose("mViewMem");
    struct SizeRow {
        const char* command;
        int width;
    };
    // The sizes go up and then down, so the layout has to follow both growing and shrinking.
    for (const SizeRow row : {SizeRow{"mViewSmall", 600}, SizeRow{"mViewLarge", 1200},
                              SizeRow{"mViewMedium", 960}}) {
        SCOPED_TRACE(row.command);
        Choose(row.command);
        // The cast cuts the fraction as the layout does: 600 gives 204, so the middle list is 600
        // - 408 - 20 = 172 wide.
        const int side = static_cast<int>(row.width * 290.0 / 850.0);
        EXPECT_EQ(View().width(), row.width);
        EXPECT_EQ(View().bckReg()->geometry(), QRect(row.width - side, 0, side, 300));
        EXPECT_EQ(View().lbStk()->width(), row.width - 2 * side - 20);
    }
}

TEST_F(MemoryViewStartTest, TheListMenusLoadAndSaveThroughTheFileCommands) {
    RestartShown(0.3);
    PutUserFile("chosen.q7k", R"({"ID":"Q7K","TYPE":"MEMORY","STK":{"X":42},"REG":{"R03":7}})");
    // This is the file the open dialog will answer with, so it must be set before the click.
    openAnswer = UserFile("chosen.q7k");
    Answer("Load File...");
    ClickRow(*View().lbReg(), 2);
    EXPECT_EQ(X(), 42);
    EXPECT_EQ(StoReg[3], 7);
    // The engine already holds the new values; these checks show that the open view was refilled
    // too.
    EXPECT_EQ(View().lbReg()->Rows().Cell(3, 1), "+7.00");
    EXPECT_EQ(View().lbStk()->Rows().Cell(3, 1), "+42.00");

    Answer("Save File...");
    View().lbPrg_CellClick(*View().lbPrg(), 5, 1, {});
    ASSERT_NE(WFileData::Existing(), nullptr);
    // Saving from the program list opens the dialog with just one of its four sections ticked.
    EXPECT_EQ(WFileData::Existing()->Ticked(), (MemorySections{false, false, true, false}));
}

TEST_F(MemoryViewStartTest, TheQuitTakesTheTickAway) {
    RestartShown(0.3);
    ASSERT_TRUE(Item("mViewMem")->isChecked());
    // The program is quit but not destroyed, so its menu item can still be read.
    app->Quit();
    EXPECT_FALSE(Item("mViewMem")->isChecked());
    // The flag has to outlast the tick, since it records that the view was shown.
    EXPECT_TRUE(Global_Variables::bWinMem) << "the stored flag stays";
}

}  // namespace
