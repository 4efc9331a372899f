// The tape's four buttons: Print, Trace, Copy and Clear, with their sounds.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/panes.h"
#include "tests/support/keys.h"
#include "tests/support/run_program.h"
#include "tests/views/tape_fixture.h"

namespace {

using namespace Calculator;
using RowList = std::vector<TapeEntry>;

// Clicks the tape's buttons and compares the rows, the sounds requested and the engine's globals
// with exact lists. Rows and sounds pile up in the tape and in host, so tests clear them just
// before the step they measure. Tests that need a running program call Face(), press the key with
// this index down and up, and then tick the run timer by hand, so a run advances only when told
// to. TearDown stops those timers and unhooks the face again.
constexpr int kRunStopIndex = 25;

class TapeButtonTest : public TapeTest {
protected:
    void SetUp() override {
        TapeTest::SetUp();
        Open();
        host.Clear();
    }
    // The face comes from getInstance() and is not deleted here, so its timers are stopped lest a
    // tick reach a later test. The global pointer is cleared before the base class takes the rest
    // down.
    void TearDown() override {
        if (face) {
            face->RSTimer()->stop();
            face->PSETimer()->stop();
        }
        Global_Variables::objCalc = nullptr;
        TapeTest::TearDown();
    }

    // The face, for the buttons that stop a run.
    CalcContainer& Face() {
        // Sets the member as well as the global, because TearDown stops the timers only when the
        // member is set.
        face = CalcContainer::getInstance();
        Global_Variables::objCalc = face;
        return *face;
    }

    // Keeps just the kind of each sound, in the order requested.
    std::vector<Sound> Sounds() const {
        std::vector<Sound> sounds;
        for (const PlayedSound& played : host.sounds) sounds.push_back(played.sound);
        return sounds;
    }

    // Stays null in tests that never call Face().
    CalcContainer* face = nullptr;
};

TEST_F(TapeButtonTest, PrintDuringAnEntryEndsItAndPrintsX) {
    Keys("7 ENTER 1 2 . 5");
    ASSERT_TRUE(bEdit);
    Click(*tape->buPrintDsp());
    EXPECT_EQ(Rows(), (RowList{{"X = +12.50", "L"}}));
    EXPECT_FALSE(bEdit);
    // The line is padded with blanks to twelve characters.
    EXPECT_EQ(dspLine, "+12.50      ") << "the display line is rebuilt";
    // Without the lift, the 3 would replace the 12.5 in X. With it, 12.5 moves to Y and 7 to Z.
    Keys("3");
    EXPECT_EQ(Stack(), (std::array<double, 4>{3, 12.5, 7, 0})) << "the next digit lifts the stack";
}

TEST_F(TapeButtonTest, PrintInProgramModePrintsTheLineAndChangesNothing) {
    EnterProgram("LBL:A 2 ×");
    bPrgMode = true;
    // Ends the entry before the copies are taken, so that they hold the state the button will
    // find.
    EndOfEditing();
    const std::string line = dspLine;
    const std::int64_t pointer = prgLine;
    const auto program = PrgLst;
    Click(*tape->buPrintDsp());
    EXPECT_EQ(Rows(), (RowList{{line, "L"}}));
    EXPECT_EQ(dspLine, line);
    EXPECT_EQ(prgLine, pointer);
    EXPECT_EQ(PrgLst, program);
    EXPECT_TRUE(bPrgMode);
}

TEST_F(TapeButtonTest, PrintAddsOneRowWhetherOrNotTracing) {
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "not printing");
        tape->ClearRows();
        host.Clear();
        Global_Variables::bPrint = printing;
        // The Print of the first pass ended its entry, so this 5 starts a new number and X is 5
        // again, not 55.
        Keys("5");
        Click(*tape->buPrintDsp());
        EXPECT_EQ(Rows(), (RowList{{"X = +5.00", "L"}}));
        // The press and the new row each ask for the typing sound; the release clicks.
        EXPECT_EQ(Sounds(),
                  (std::vector<Sound>{Sound::TypeReturn, Sound::TypeReturn, Sound::ClickUp}));
    }
}

TEST_F(TapeButtonTest, PrintStopsARunningProgramFirst) {
    CalcContainer& calc = Face();
    EnterProgram("1 2 3 +");
    prgLine = 0;
    Global_Variables::bPrint = true;
    calc.kbdDown(kRunStopIndex);
    calc.kbdUp(kRunStopIndex);
    calc.RSTimer_Action(*calc.RSTimer());  // keys the 1 of the program
    ASSERT_TRUE(bPrgRun);
    ASSERT_TRUE(bEdit);

    Click(*tape->buPrintDsp());
    EXPECT_FALSE(bPrgRun);
    EXPECT_FALSE(calc.RSTimer()->isActive());
    EXPECT_EQ(prgLine, 2) << "the run stopped where it was";
    // The order is the point: the stop is logged before X is printed, and X already holds the 1
    // that the run had keyed.
    EXPECT_EQ(Rows(), (RowList{{"RUN→", ""}, {"001-1", ""}, {"→STOP", ""}, {"X = +1.00", "L"}}));
    // The stopped timer would not fire by itself, so the handler is called once more to show that
    // it does nothing after a stop.
    calc.RSTimer_Action(*calc.RSTimer());
    EXPECT_EQ(X(), 1) << "no further line ran";
}

TEST_F(TapeButtonTest, TraceTwiceComesBackToWhereItWas) {
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "trace on" : "trace off");
        // The setting, the printing flag and the button's look are set together, as each click is
        // expected to flip all three.
        Settings_Vars::bTrace = trace;
        Global_Variables::bPrint = trace;
        tape->buTrace()->bSelect = trace;
        host.Clear();
        Click(*tape->buTrace());
        EXPECT_EQ(Settings_Vars::bTrace, !trace);
        EXPECT_EQ(Global_Variables::bPrint, !trace);
        EXPECT_EQ(tape->buTrace()->bSelect, !trace);
        Click(*tape->buTrace());
        EXPECT_EQ(Settings_Vars::bTrace, trace);
        EXPECT_EQ(Global_Variables::bPrint, trace);
        EXPECT_EQ(tape->buTrace()->bSelect, trace);
        EXPECT_EQ(Sounds(), (std::vector<Sound>{Sound::Click, Sound::ClickUp, Sound::Click,
                                                Sound::ClickUp}));
        EXPECT_TRUE(Rows().empty());
    }
}

TEST_F(TapeButtonTest, TraceDuringARunStartsTheLogThere) {
    CalcContainer& calc = Face();
    EnterProgram("1 2");
    prgLine = 0;
    calc.kbdDown(kRunStopIndex);
    calc.kbdUp(kRunStopIndex);
    calc.RSTimer_Action(*calc.RSTimer());
    Click(*tape->buTrace());
    EXPECT_TRUE(bPrgRun) << "the run goes on";
    calc.RSTimer_Action(*calc.RSTimer());
    EXPECT_EQ(Rows(), (RowList{{"002-2", ""}}));
}

// A tab parts the two columns and a line break parts the rows, with none after the last. Two empty
// rows therefore give tab, line break, tab.
struct CopyCase {
    const char* name;
    RowList rows;
    const char* text;
};

TEST_F(TapeButtonTest, CopyPutsTheWholeTapeOnTheClipboard) {
    const CopyCase cases[] = {
        {"no rows", {}, ""},
        {"one row", {{"[ + ] =", "+4.50"}}, "[ + ] =\t+4.50"},
        {"three rows", {{"", "+12.50"}, {"[ TAN⁻¹ ] =", "+45.00"}, {"→STOP", ""}},
         "\t+12.50\n[ TAN⁻¹ ] =\t+45.00\n→STOP\t"},
        {"two empty rows", {{"", ""}, {"", ""}}, "\t\n\t"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        tape->ClearRows();
        for (const TapeEntry& row : c.rows) tape->PrintKey(row.keys, row.display);
        // Text left over from before shows that Copy on an empty tape still replaces the
        // clipboard, with nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("what was there"));
        // Printing the rows asks for sounds as well, so the list is emptied after they are in.
        host.Clear();
        Click(*tape->buCopy());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Rows(), c.rows) << "the tape stays";
        EXPECT_EQ(Sounds(), (std::vector<Sound>{Sound::Click, Sound::ClickUp}));
    }
}

TEST_F(TapeButtonTest, ClearEmptiesTheTapeAndLeavesTracingAlone) {
    Settings_Vars::bTrace = Global_Variables::bPrint = true;
    tape->buTrace()->bSelect = true;
    for (int n = 0; n < 40; ++n) tape->PrintKey("row", std::to_string(n));
    Settle();
    host.Clear();
    Click(*tape->buClear());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Settings_Vars::bTrace);
    EXPECT_TRUE(Global_Variables::bPrint);
    EXPECT_TRUE(tape->buTrace()->bSelect);
    EXPECT_EQ(Sounds(), (std::vector<Sound>{Sound::Click, Sound::ClickUp}));

    // Tracing is still on, so these keys print: the 2 as it was entered, then its root, 1.41.
    Keys("2 √x");
    Settle();
    EXPECT_EQ(Rows(), (RowList{{"", "+2.00"}, {"[ √x ] =", "+1.41"}}));
    EXPECT_EQ(tape->lbList()->FirstShownRow(), 0) << "the tape starts anew at the top";
}

// The process's resident memory in KiB, or -1 where the system does not tell.
[[maybe_unused]] long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    // Six characters skip the label "VmRSS:". atol then passes over the blanks and stops at the
    // unit after the number.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    // Reached when the file cannot be opened or holds no such line.
    return -1;
}

TEST_F(TapeButtonTest, ClearingAFullTapeGivesItsMemoryBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is not glibc's";
#else
    // Filled as a traced run fills it: the events handled between the rows leave blocks
    // of their own among the rows' blocks. Without the typing sound only the rows grow.
    Settings_Vars::bEffSnd = false;
    malloc_trim(0);  // what earlier tests freed is not counted
    const long empty = ResidentKiB();
    if (empty < 0) GTEST_SKIP() << "no resident size to read";
    // Fills the tape exactly to its limit, so no row has to be dropped on the way.
    for (std::size_t n = 0; n < TapeModel::kMaxRows; ++n) {
        tape->PrintKey(n % 2 ? "[ + ] =" : "003-40", n % 2 ? "+4.50" : "");
        if (n % 1000 == 0) QCoreApplication::processEvents();
    }
    Settle();
    const long full = ResidentKiB();
    // Guards the comparison below: with a growth of less than 8 MiB, ordinary changes in the
    // process could decide the result.
    ASSERT_GT(full - empty, 8 * 1024) << "the rows take megabytes";
    Click(*tape->buClear());
    EXPECT_TRUE(Rows().empty());
    // At least half of the growth must be gone, which leaves room for pages the allocator keeps.
    // With 50000 KiB empty and 70000 full, the size must fall below 60000.
    EXPECT_LT(ResidentKiB() - empty, (full - empty) / 2)
        << "KiB resident: " << empty << " empty, " << full << " full";
#endif
}

TEST_F(TapeButtonTest, APressDrawsTheButtonPressedWhileItsWorkRuns) {
    for (buToolMaster* button :
         {tape->buPrintDsp(), tape->buTrace(), tape->buCopy(), tape->buClear()}) {
        SCOPED_TRACE(button->TitleNormal.toStdString());
        bool downDuringWork = false;
        // The clipboard, the trace flag and the rows are the work; watch one of them.
        const auto saved = button->onMouseDown;
        // The wrapper runs the real handler first and then reads the flag, so it sees the button
        // after the work but before the release.
        button->onMouseDown = [&](buToolMaster& b, int x, int y) {
            const bool claimed = saved(b, x, y);
            downDuringWork = b.down;
            return claimed;
        };
        Click(*button);
        // The wrapper refers to locals of this pass, so the real handler must be back before they
        // go out of scope.
        button->onMouseDown = saved;
        EXPECT_TRUE(downDuringWork);
        EXPECT_FALSE(button->down) << "the release draws it up again";
    }
}

}  // namespace
