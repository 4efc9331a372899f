// The memory view's three list menus: what each command does to the engine state, what
// it leaves alone (the tape among it), the selection cycle of a click, clicks during a
// run and while the calculator is off, and the mouse wheel over the stack.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <functional>

#include "engine/engine.h"
#include "tests/support/stack_setup.h"
#include "tests/views/memory_fixture.h"

namespace {

using namespace Calculator;

// Clicks on rows of the memory view's lists open menus that the fixture records, and a queued
// choice picks a caption. The tests then compare the engine's globals (StoReg, Stk, PrgLst,
// prgLine) and the cells on screen with the expected values. Those globals and the recorders
// outlive a single click, so the table-driven tests seed them again on every pass. A row that is
// already selected opens no menu, so a second click on it needs the selection or the program
// pointer moved away first. RunningProgramTest adds a run driven by hand-made timer ticks, to show
// that a click stops it.
const QStringList kRegisterMenu = {"Insert", "Delete",       "-",            "Copy",
                                   "Paste",  "Clear",        "-",            "Load File...",
                                   "Save File...", "-",      "Reset Registers"};
// Compared whole with the recorded menu, so the order and the "-" separators count too. The arrows
// belong to the captions, and a choice has to include them.
const QStringList kStackMenu = {"Copy",         "Paste", "Clear", "-", "↑Roll Up", "↓Roll Down",
                                "-",            "Load File...",  "Save File...", "-",
                                "Reset Stack"};
const QStringList kProgramMenu = {"Load File...", "Save File...", "-",          "Insert Line",
                                  "Delete Line",  "Clear Line",   "-",          "Reset Program"};
const QStringList kTopLineMenu = {"Load File...", "Save File...", "-", "Reset Program"};

using Registers = std::array<double, 21>;

class ListMenuTest : public MemoryViewTest {
protected:
    // Printing is switched on so that an empty host.rows proves the commands print nothing, rather
    // than that printing was off. The recorder is emptied last, after opening the view.
    void SetUp() override {
        MemoryViewTest::SetUp();
        Open();
        Global_Variables::bPrint = true;  // no list command prints
        host.Clear();
    }

    // The steps that close every chosen command: the entry ended, stack lift on, and the
    // view showing the state, with nothing on the tape.
    void ExpectClosed() {
        // Proves something only if the test began an entry with Keying first; otherwise bEdit may
        // have been false all along.
        EXPECT_FALSE(bEdit) << "number entry ends";
        EXPECT_TRUE(bLift);
        EXPECT_TRUE(host.rows.empty()) << "nothing printed";
    }

    // Index k holds k + 1: R0 holds 1, R.9 (index 19) holds 20 and I (index 20) holds 21. No two
    // values are equal and none is zero, so a misplaced or cleared register shows up.
    static Registers Numbered() {
        Registers r;
        for (std::size_t k = 0; k < r.size(); ++k) r[k] = static_cast<double>(k + 1);
        return r;
    }
    static Registers Current() { return StoReg; }
    // Lines 1 to last hold their own numbers, so that moves are easy to follow.
    static void FillLines(int last) {
        // The last line is included, and lines above it keep what they had.
        for (int line = 1; line <= last; ++line)
            PrgLst.Set(static_cast<std::size_t>(line), std::to_string(line));
    }
};

// The row equals the register's index: 0 to 9 are R0 to R9, 10 to 19 are R.0 to R.9, and 20 is I.
// The whole bank is expected, so a change to a register that should be left alone fails as well.
struct RegisterCase {
    const char* name;
    int row;
    const char* caption;
    const char* clipboard;  // before the click
    Registers after;
};

// Takes the bank by value, so the caller's copy is untouched: With(n, {{20, 99}}) is n with 99 in
// I.
Registers With(Registers r, std::initializer_list<std::pair<int, double>> changes) {
    for (const auto& [k, v] : changes) r[static_cast<std::size_t>(k)] = v;
    return r;
}

TEST_F(ListMenuTest, EachRegisterCommandChangesTheBankAsItSays) {
    const Registers n = Numbered();
    const auto shifted = [&n](std::size_t from) {  // Insert at from: X there, the rest down
        Registers r = n;
        for (std::size_t k = 20; k > from; --k) r[k] = n[k - 1];
        r[from] = 99;
        return r;
    };
    const auto pulled = [&n](std::size_t from) {  // Delete at from: the rest up, I zero
        Registers r = n;
        for (std::size_t k = from; k < 20; ++k) r[k] = n[k + 1];
        r[20] = 0;
        return r;
    };
    // Load File and Save File expect an unchanged bank, because the fixture counts or records
    // these requests and loads nothing. The unmatched caption changes no register, yet still ends
    // the entry like a real command.
    const RegisterCase cases[] = {
        {"Insert at R0: the old I is lost", 0, "Insert", "", shifted(0)},
        {"Insert across R9 and R.0", 9, "Insert", "", shifted(9)},
        {"Insert at I: only I takes X", 20, "Insert", "", With(n, {{20, 99}})},
        {"Delete at R0", 0, "Delete", "", pulled(0)},
        {"Delete at R.9: I moves up", 19, "Delete", "", pulled(19)},
        {"Delete at I", 20, "Delete", "", With(n, {{20, 0}})},
        {"Copy", 3, "Copy", "", n},
        {"Paste into R.0", 10, "Paste", "2.5", With(n, {{10, 2.5}})},
        {"Paste with an exponent", 1, "Paste", "-1e3", With(n, {{1, -1000}})},
        {"Paste into I", 20, "Paste", "7", With(n, {{20, 7}})},
        {"Clear R.9", 19, "Clear", "", With(n, {{19, 0}})},
        {"Load File", 4, "Load File...", "", n},
        {"Save File", 4, "Save File...", "", n},
        {"Reset Registers", 4, "Reset Registers", "", Registers{}},
        {"a caption no key matches", 4, "Other", "", n},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoReg = n;
        Keying(99);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        // The row stays selected after a command, and a click on a selected row only deselects it.
        // Without this reset, Save File on row 4, straight after Load File on row 4, would get no
        // menu.
        pane->lbReg()->SetSelectedRow(-1);
        menus.clear();
        ClickAndChoose(*pane->lbReg(), c.row, QString::fromUtf8(c.caption));
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus.back(), kRegisterMenu);
        EXPECT_EQ(Current(), c.after);
        EXPECT_EQ(X(), 99) << "X itself stays";
        ExpectClosed();
        // Rows from kRegI on skip the check of the cell; their value has already been compared as
        // part of the bank.
        if (c.row < kRegI) {  // the view shows the bank as it is now
            const double value = c.after[static_cast<std::size_t>(c.row)];
            EXPECT_EQ(Cell(*pane->lbReg(), c.row, 1),
                      QString::fromStdString(Global_Methods::Display(value)));
        }
        EXPECT_EQ(pane->lbReg()->SelectedRow(), c.row) << "the row stays selected";
    }
    // Neither recorder is emptied inside the loop, so a count of one over all the cases shows that
    // no other command asked for a file. The second flag of MemorySections selects the registers.
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(saveDialogs.size(), 1u);
    EXPECT_EQ(saveDialogs[0], (MemorySections{false, true, false, false}));
}

TEST_F(ListMenuTest, CopyWritesTheNumberForEveryPasteToRead) {
    StoReg[5] = 1234.5;
    Stk[kLastX] = -0.125;
    ClickAndChoose(*pane->lbReg(), 5, "Copy");
    // The clipboard gets the plain number, without the sign and the two decimals of the display.
    // Rounded text would lose digits: -0.125 must come back exactly in the Paste below, and as a
    // power of two it compares without rounding error.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.5");
    ClickAndChoose(*pane->lbStk(), 4, "Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-0.125");
    // Reads what the stack's Copy wrote last, so one list's text is accepted by the other.
    ClickAndChoose(*pane->lbReg(), 7, "Paste");
    EXPECT_EQ(StoReg[7], -0.125);
}

TEST_F(ListMenuTest, PasteOfTextThatIsNoNumberChangesNothingAndSoundsTheError) {
    // "1.2.3" starts like a number but does not end as one, "inf" and "nan" are words that C's
    // number parsing accepts, and "1e999" is beyond the range of a double. All of them must be
    // refused.
    for (const char* text : {"", "abc", "1.2.3", "inf", "nan", "1e999"}) {
        SCOPED_TRACE(text);
        StoReg[3] = 4;
        Stk[kZ] = 6;
        Keying(8);
        host.Clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        pane->lbReg()->SetSelectedRow(-1);
        pane->lbStk()->SetSelectedRow(-1);
        // Row 3 of the registers is R3 and row 1 of the stack is Z. One refusal in each list gives
        // the two sounds counted below.
        ClickAndChoose(*pane->lbReg(), 3, "Paste");
        ClickAndChoose(*pane->lbStk(), 1, "Paste");
        EXPECT_EQ(StoReg[3], 4);
        EXPECT_EQ(Stk[kZ], 6);
        // A refused Paste differs from a completed command here: it leaves the number being keyed
        // open.
        EXPECT_TRUE(bEdit) << "the entry goes on";
        ASSERT_EQ(host.sounds.size(), 2u);
        EXPECT_EQ(host.sounds[0].sound, Sound::Error);
    }
}

// The array and the list run in opposite directions. Row 0 is T and row 4 is LAST X, so a row's
// value is at index 4 - row: X, in row 3, is after[1].
struct StackCase {
    const char* name;
    int row;
    const char* caption;
    std::array<double, 5> after;  // LAST X, X, Y, Z, T
};

TEST_F(ListMenuTest, EachStackCommandChangesTheStackAsItSays) {
    // LAST X 5, X 1 (being keyed), Y 2, Z 3, T 4.
    const std::array<double, 5> start = {5, 1, 2, 3, 4};
    // Roll Up moves T's 4 into X and pushes 1, 2 and 3 up one place; Roll Down drops Y's 2 into X
    // and sends X's 1 to T. LAST X takes no part, and the clicked row makes no difference to a
    // roll.
    const StackCase cases[] = {
        {"Copy X", 3, "Copy", start},
        {"Paste into X", 3, "Paste", {5, 2.5, 2, 3, 4}},
        {"Paste into T", 0, "Paste", {5, 1, 2, 3, 2.5}},
        {"Paste into LAST X", 4, "Paste", {2.5, 1, 2, 3, 4}},
        {"Clear Z", 1, "Clear", {5, 1, 2, 0, 4}},
        {"Clear LAST X", 4, "Clear", {0, 1, 2, 3, 4}},
        {"Roll Up from T", 0, "↑Roll Up", {5, 4, 1, 2, 3}},
        {"Roll Up from LAST X", 4, "↑Roll Up", {5, 4, 1, 2, 3}},
        {"Roll Down from Y", 2, "↓Roll Down", {5, 2, 3, 4, 1}},
        {"Reset Stack", 2, "Reset Stack", {0, 0, 0, 0, 0}},
        {"Load File", 2, "Load File...", start},
        {"Save File", 2, "Save File...", start},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stk = start;
        Keying(1);
        // Lift starts off, so finding it on in ExpectClosed is the command's doing.
        bLift = false;
        // Set again on every pass because Copy overwrites the clipboard, and the Paste cases that
        // follow it need 2.5.
        QGuiApplication::clipboard()->setText("2.5");
        pane->lbStk()->SetSelectedRow(-1);
        menus.clear();
        ClickAndChoose(*pane->lbStk(), c.row, QString::fromUtf8(c.caption));
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus.back(), kStackMenu);
        EXPECT_EQ(Stk, c.after);
        ExpectClosed();
        EXPECT_EQ(Cell(*pane->lbStk(), 3, 0), "X↑") << "the view shows the lift";
        EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), QString::fromStdString(Global_Methods::Display(X())));
    }
    EXPECT_EQ(loads, 1);
    // One save request over all the cases; its first flag selects the stack.
    ASSERT_EQ(saveDialogs.size(), 1u);
    EXPECT_EQ(saveDialogs[0], (MemorySections{true, false, false, false}));
}

TEST_F(ListMenuTest, TheTwoRollsUndoEachOther) {
    Stk = {9, 1, 2, 3, 4};
    // The first roll gives {9, 4, 1, 2, 3}. The second click uses another row, since the same one
    // would only be deselected.
    ClickAndChoose(*pane->lbStk(), 1, "↑Roll Up");
    ClickAndChoose(*pane->lbStk(), 3, "↓Roll Down");
    EXPECT_EQ(Stk, (std::array<double, 5>{9, 1, 2, 3, 4}));
}

TEST_F(ListMenuTest, InsertThenDeleteGivesBackEveryRegisterButI) {
    StoReg = Numbered();
    X() = 50;
    ClickAndChoose(*pane->lbReg(), 6, "Insert");
    pane->lbReg()->SetSelectedRow(-1);
    ClickAndChoose(*pane->lbReg(), 6, "Delete");
    EXPECT_EQ(Current(), With(Numbered(), {{20, 0}}));
}

// A click on the selected row only takes the selection away; the next one opens again.
TEST_F(ListMenuTest, ASecondClickOnTheSelectedRowDeselectsIt) {
    for (MemoryList* list : {pane->lbReg(), pane->lbStk()}) {
        SCOPED_TRACE(list == pane->lbReg() ? "registers" : "stack");
        menus.clear();
        focusGiven = 0;
        // An entry is open throughout, so the checks on bEdit show that neither selecting,
        // deselecting nor dismissing a menu ends it.
        Keying(3);
        Click(*list, 2);
        EXPECT_EQ(list->SelectedRow(), 2);
        EXPECT_EQ(menus.size(), 1u);
        EXPECT_EQ(focusGiven, 1) << "the key field has the keyboard before the menu";
        EXPECT_TRUE(bEdit) << "dismissed: the entry goes on";
        // The menu count goes 1, 1, 2, 3 over the four clicks: this one takes the selection away,
        // the third selects again, and the fourth moves straight to row 4.
        Click(*list, 2);
        EXPECT_EQ(list->SelectedRow(), -1);
        EXPECT_EQ(menus.size(), 1u) << "no menu";
        EXPECT_EQ(focusGiven, 1);
        Click(*list, 2);
        EXPECT_EQ(menus.size(), 2u);
        Click(*list, 4);
        EXPECT_EQ(list->SelectedRow(), 4) << "another row takes the selection at once";
        EXPECT_EQ(menus.size(), 3u);
        EXPECT_TRUE(bEdit);
        EXPECT_EQ(X(), 3);
    }
}

// The lines are samples around the edit and at the ends of the moved block, not the whole memory.
// A null caption means that the menu is dismissed.
struct ProgramCase {
    const char* name;
    int row;
    const char* caption;
    std::vector<std::pair<int, const char*>> lines;  // line, code afterwards
    std::int64_t pointer;
};

TEST_F(ListMenuTest, EachProgramCommandEditsProgramMemoryAtTheClickedLine) {
    // Lines 1 to 10 hold "1" to "10".
    const ProgramCase cases[] = {
        {"Insert Line", 3, "Insert Line", {{2, "2"}, {3, ""}, {4, "3"}, {11, "10"}, {12, ""}}, 3},
        {"Delete Line", 5, "Delete Line", {{4, "4"}, {5, "6"}, {9, "10"}, {10, ""}}, 5},
        {"Clear Line", 2, "Clear Line", {{1, "1"}, {2, ""}, {3, "3"}}, 2},
        {"Insert Line at 999", 999, "Insert Line", {{999, ""}, {10, "10"}}, 999},
        {"Delete Line at 999", 999, "Delete Line", {{999, ""}, {10, "10"}}, 999},
        {"Reset Program", 4, "Reset Program", {{1, ""}, {10, ""}}, 0},
        {"Load File", 4, "Load File...", {{4, "4"}}, 4},
        {"Save File", 4, "Save File...", {{4, "4"}}, 4},
        {"dismissed", 6, nullptr, {{6, "6"}}, 6},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrgLst.ClearAll();
        FillLines(10);
        // A click on the current line is ignored, so the pointer must stand off the clicked row
        // before each case.
        prgLine = 0;
        // An arbitrary return address, there to show that even Reset Program leaves the return
        // stack as it was.
        GsbRtn = {7};
        Keying(4);
        menus.clear();
        std::optional<QString> choice;
        if (c.caption) choice = QString::fromUtf8(c.caption);
        ClickAndChoose(*pane->lbPrg(), c.row, choice);
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus.back(), kProgramMenu);
        for (const auto& [line, code] : c.lines)
            EXPECT_EQ(PrgLst[static_cast<std::size_t>(line)], code) << "line " << line;
        EXPECT_EQ(prgLine, c.pointer);
        EXPECT_FALSE(bEdit) << "the click itself ends the entry";
        EXPECT_TRUE(host.rows.empty());
        EXPECT_EQ(GsbRtn, std::vector<std::int64_t>{7}) << "the return stack stays";
        // The listing shows the lines as they are now.
        for (const auto& [line, code] : c.lines)
            EXPECT_EQ(Cell(*pane->lbPrg(), line, 1).mid(4).trimmed(), QString::fromUtf8(code));
    }
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(saveDialogs.size(), 1u);
    // The third flag selects the program.
    EXPECT_EQ(saveDialogs[0], (MemorySections{false, false, true, false}));
}

TEST_F(ListMenuTest, InsertThenDeleteLineGivesBackEveryLineButTheLast) {
    FillLines(kLastLine);
    PrgLst.Clear(999);
    const ProgramMemory before = PrgLst;
    ClickAndChoose(*pane->lbPrg(), 400, "Insert Line");
    // The first click left the pointer on 400, where a second click would do nothing.
    prgLine = 0;
    ClickAndChoose(*pane->lbPrg(), 400, "Delete Line");
    EXPECT_TRUE(PrgLst == before);
}

TEST_F(ListMenuTest, InsertLineWithTheLastLineInUseRefusesAndSaysSoAtOnce) {
    FillLines(kLastLine);
    const ProgramMemory before = PrgLst;
    ClickAndChoose(*pane->lbPrg(), 500, "Insert Line");
    // The whole memory is compared, so a partial shift before the refusal would show.
    EXPECT_TRUE(PrgLst == before) << "line 999 is not lost";
    EXPECT_EQ(host.dialogs,
              std::vector<std::string>{"ERROR: Program Memory Overflow\nProgram Memory Full"});
    EXPECT_FALSE(Global_Variables::bError) << "reported, not left for the next run";
    // The report's own tape row is the only one.
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"ERROR: Program Memory Overflow", ""}}));
    // The click had already moved the pointer before the command was refused.
    EXPECT_EQ(prgLine, 500);
}

TEST_F(ListMenuTest, AClickOnTheTopRowOffersNoLineCommands) {
    prgLine = 5;
    Keying(2);
    ClickAndChoose(*pane->lbPrg(), 0, std::nullopt);
    EXPECT_EQ(prgLine, 0);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus.back(), kTopLineMenu);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(focusGiven, 1);
    PrgLst.Set(3, "36");
    // Moves the pointer off row 0, which would otherwise be the current line and open no menu on
    // the next click.
    ClickAndChoose(*pane->lbPrg(), 8, std::nullopt);
    ClickAndChoose(*pane->lbPrg(), 0, "Reset Program");
    EXPECT_TRUE(PrgLst[3].empty());
}

TEST_F(ListMenuTest, AClickOnTheCurrentLineDoesNothing) {
    prgLine = 6;
    Keying(2);
    // Unlike a second click in the other two lists, this one has no selection to take away. The
    // entry stays open because the click changes nothing at all.
    Click(*pane->lbPrg(), 6);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(focusGiven, 0);
    EXPECT_TRUE(bEdit);
}

TEST_F(ListMenuTest, InProgramModeTheClickedLineShowsOnTheDisplayAtOnce) {
    PrgLst.Set(4, "42|7|4");
    bPrgMode = true;
    ClickAndChoose(*pane->lbPrg(), 4, std::nullopt);
    // Only the line number at the start is compared; the key codes after it are left out.
    EXPECT_EQ(dspLine.substr(0, 5), " 004-");
    bPrgMode = false;
    X() = 3;
    // Row 5, because row 4 is now the current line and a click there would be ignored.
    ClickAndChoose(*pane->lbPrg(), 5, std::nullopt);
    EXPECT_EQ(dspLine.substr(0, 5), "+3.00") << "run mode keeps X";
}

// A run that moved on while the menu was open would have left the pointer anywhere, up to
// 1000 past the end: the line commands act on the clicked row all the same.
TEST_F(ListMenuTest, LineCommandsActOnTheClickedRowWhereverThePointerIsMeanwhile) {
    for (const char* caption : {"Insert Line", "Delete Line", "Clear Line"}) {
        SCOPED_TRACE(caption);
        PrgLst.ClearAll();
        PrgLst.Set(7, "7");
        PrgLst.Set(8, "8");
        prgLine = 0;
        // Runs between the click and the command. A command that used prgLine would then work at
        // 1000 and leave "7" in place.
        whileMenuOpen = [] { prgLine = 1000; };
        ClickAndChoose(*pane->lbPrg(), 7, QString::fromUtf8(caption));
        EXPECT_NE(PrgLst[7], "7") << "line 7 changed";
    }
    whileMenuOpen = {};
}

class RunningProgramTest : public ListMenuTest {
protected:
    // LBL 0, 1, GTO 0: runs until stopped.
    void StartEndlessRun() {
        // Writes the lines and resets the pointer each time, so a test can start the run again
        // after a stop.
        PrgLst.Set(1, "42|21|0");
        PrgLst.Set(2, "1");
        PrgLst.Set(3, "22|0");
        prgLine = 0;
        face->PrgStart();
        // The timer's handler is called directly, so the test does not wait for real time. Four
        // ticks are one more than the program has lines.
        for (int tick = 0; tick < 4; ++tick) face->RSTimer_Action(*face->RSTimer());
        ASSERT_TRUE(bPrgRun);
        // Drops the rows of the start, so that the first row ExpectStopped finds is the one made
        // by the stop.
        host.Clear();
    }
    void ExpectStopped() {
        EXPECT_FALSE(bPrgRun);
        EXPECT_FALSE(face->RSTimer()->isActive());
        // Needed before front(), which is undefined on an empty container. A failed ASSERT leaves
        // this helper but not the test that called it.
        ASSERT_FALSE(host.rows.empty());
        EXPECT_EQ(host.rows.front().keys, "→STOP");
    }
};

TEST_F(RunningProgramTest, AClickOnAnyListStopsTheRunFirst) {
    StartEndlessRun();
    ClickAndChoose(*pane->lbReg(), 2, "Clear");
    ExpectStopped();
    StartEndlessRun();
    // Row 2 is still selected from the Clear above. The click opens no menu but must stop the run
    // all the same.
    Click(*pane->lbReg(), 2);  // only deselects
    ExpectStopped();
    StartEndlessRun();
    ClickAndChoose(*pane->lbStk(), 1, "Reset Stack");
    ExpectStopped();
    // All zero also shows that no later tick keyed the program's 1 into X.
    EXPECT_EQ(Stk, (std::array<double, 5>{}));
}

TEST_F(RunningProgramTest, AClickedProgramLineIsEditedNotTheRunsLine) {
    StartEndlessRun();
    ClickAndChoose(*pane->lbPrg(), 2, "Delete Line");
    ExpectStopped();
    EXPECT_EQ(prgLine, 2);
    EXPECT_EQ(PrgLst[2], "22|0");
    EXPECT_EQ(PrgLst[1], "42|21|0");
}

TEST_F(ListMenuTest, AnEditWhileTheCalculatorIsOffShowsAtOnce) {
    Global_Variables::bOFF = true;
    StoReg[1] = 5;
    // Puts the 5 on screen first, so that "+0.00" below can only come from a redraw after the
    // Clear.
    pane->UpdValues();
    ClickAndChoose(*pane->lbReg(), 1, "Clear");
    EXPECT_EQ(StoReg[1], 0);
    EXPECT_EQ(Cell(*pane->lbReg(), 1, 1), "+0.00");
    ClickAndChoose(*pane->lbStk(), 3, "Clear");
    ClickAndChoose(*pane->lbPrg(), 4, std::nullopt);
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(CellColour(*pane->lbPrg(), 4), QColor(0, 0, 200)) << "the highlight follows";
}

// A chosen command ends a pending key sequence, and its annunciator goes with it, as
// it does when anything else ends the sequence outside the keys.
TEST_F(ListMenuTest, ACommandEndsAPendingSequenceAndItsAnnunciator) {
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"register Copy", [this] { ClickAndChoose(*pane->lbReg(), 2, "Copy"); }},
        {"stack Copy", [this] { ClickAndChoose(*pane->lbStk(), 1, "Copy"); }},
        {"program Save File...", [this] { ClickAndChoose(*pane->lbPrg(), 5, "Save File..."); }},
        {"the display's Copy",
         [this] {
             // The choice is queued before the mouse press, because the menu is answered while the
             // press is being handled.
             choices.push_back("Copy");
             face->Display_MouseDown(*face->Display(), 1, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Press(44);  // STO
        ASSERT_EQ(face->lblSequence()->text(), "STO _");
        c.command();
        EXPECT_EQ(face->lblSequence()->text(), "");
        // Were STO still waiting, this 3 would complete it and store X in R3. A 3 in X and a zero
        // in R3 show that the digit was taken as a number.
        Press(3);
        EXPECT_EQ(X(), 3) << "the next digit starts a number";
        EXPECT_EQ(StoReg[3], 0);
        pane->lbReg()->SetSelectedRow(-1);
        pane->lbStk()->SetSelectedRow(-1);
    }
}

TEST_F(ListMenuTest, TheWheelScrollsTheProgramButNeverTheStack) {
    const auto turn = [](MemoryList& list) {
        const QPointF at = list.viewport()->rect().center();
        // An angle of -240 is two usual wheel notches of 120 towards the user, which scrolls down.
        // sendEvent delivers at once, so the scroll bar can be read straight after it.
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list.viewport(), &wheel);
        return list.verticalScrollBar()->value();
    };
    EXPECT_EQ(turn(*pane->lbStk()), 0);
    EXPECT_GT(turn(*pane->lbPrg()), 0);
}

}  // namespace
