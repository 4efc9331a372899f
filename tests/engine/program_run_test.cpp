// Whole programs keyed in and run through the interpreter as the face's run timer does.
#include <gtest/gtest.h>

#include "engine/program/interpreter.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/run_program.h"

using namespace Calculator;

namespace {

class ProgramRunTest : public EngineTest {
protected:
    // Keys a program in program mode and leaves program mode, which puts the pointer at
    // the top.
    void KeyIn(std::string_view tokens) {
        Key("P/R");
        EnterProgram(tokens);
        Key("P/R");
    }
    // The lines the run executed, read from the interpreter's own tape rows ("012-...").
    std::vector<int> ExecutedLines() const {
        // Works from the tape, so printing must be on before the run, and rows of earlier keys
        // count unless host is cleared. Rows naming an operation begin with a bracket and are
        // passed over; "012-..." gives 12.
        std::vector<int> lines;
        for (const TapeRow& row : host.rows)
            if (row.keys.size() > 4 && row.keys[3] == '-' && row.keys[0] >= '0' && row.keys[0] <= '9')
                lines.push_back(std::stoi(row.keys.substr(0, 3)));
        return lines;
    }
    std::vector<TapeRow> RowsStartingWith(const std::string& start) const {
        std::vector<TapeRow> rows;
        for (const TapeRow& row : host.rows)
            if (row.keys.rfind(start, 0) == 0) rows.push_back(row);
        return rows;
    }
    std::array<bool, 10> Flags(std::initializer_list<int> set) const {
        std::array<bool, 10> flags{};
        for (int flag : set) flags[flag] = true;
        return flags;
    }
};

TEST_F(ProgramRunTest, ADseLoopCountsDownToItsLimit) {
    KeyIn("LBL:0 DSE GTO:0 RTN");
    StoReg[kRegI] = 3;
    Global_Variables::bPrint = true;
    const RunResult run = RunProgram();
    EXPECT_EQ(run.lines, 9);
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(prgLine, 0);
    EXPECT_NEAR(StoReg[kRegI], 0.00001, 1e-12);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{
                             {"001-42|21|0", ""}, {"[ LBL ] [ 0 ] ", ""},
                             {"002-42|5", ""},    {"[ DSE ]→ I =", "+2.00001"},
                             {"003-22|0", ""},    {"[ GTO ] [ 0 ]→", "Line: 001"},
                             {"001-42|21|0", ""}, {"[ LBL ] [ 0 ] ", ""},
                             {"002-42|5", ""},    {"[ DSE ]→ I =", "+1.00001"},
                             {"003-22|0", ""},    {"[ GTO ] [ 0 ]→", "Line: 001"},
                             {"001-42|21|0", ""}, {"[ LBL ] [ 0 ] ", ""},
                             {"002-42|5", ""},    {"[ DSE ]→ I =", "+0.00001"},
                             {"004-43|32", ""},   {"[ RTN ]->", "Line: -001"},
                         }));
}

TEST_F(ProgramRunTest, AnIsgLoopCountsUpPastItsLimit) {
    KeyIn("LBL:B ISG GTO:B RTN");
    // The counter steps while the fraction keeps its digits, so -1.00201 is followed by +0.00201,
    // which plain addition of 1 would not give. At 3 the limit 2 is passed and the GTO is skipped.
    StoReg[kRegI] = -2.00201;  // counter -2, limit 2, step 1
    Global_Variables::bPrint = true;
    Key("GSB:B");
    host.Clear();
    RunProgram();
    EXPECT_EQ(RowsStartingWith("[ ISG"), (std::vector<TapeRow>{{"[ ISG ]→ I =", "-1.00201"},
                                                               {"[ ISG ]→ I =", "+0.00201"},
                                                               {"[ ISG ]→ I =", "+1.00201"},
                                                               {"[ ISG ]→ I =", "+2.00201"},
                                                               {"[ ISG ]→ I =", "+3.00201"}}));
    EXPECT_EQ(ExecutedLines(), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 4}));
    EXPECT_EQ(prgLine, 0);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(ProgramRunTest, AnIsgLoopSumsItsCounter) {
    // I = 1.01: counter 1, limit 10; X sums 1 + 2 + ... + 10.
    KeyIn("LBL:A 1 . 0 1 STO:I 0 LBL:0 RCL:I INT + ISG GTO:0 RTN");
    Key("A");
    const RunResult run = RunProgram();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Stk[kX], 55);
    EXPECT_NEAR(StoReg[kRegI], 11.01001, 1e-9);
    EXPECT_EQ(run.lines, 7 + 10 * 6) << "seven lines to set up, six a turn (the last ends on RTN)";
}

TEST_F(ProgramRunTest, NestedSubroutinesReturnInReverseOrder) {
    KeyIn("LBL:A GSB:1 SF:9 RTN LBL:1 GSB:2 SF:1 RTN LBL:2 SF:2 RTN");
    Global_Variables::bPrint = true;
    Key("GSB:A");
    RunProgram();
    EXPECT_EQ(ExecutedLines(), (std::vector<int>{1, 2, 5, 6, 9, 10, 11, 7, 8, 3, 4}));
    EXPECT_EQ(bFlag, Flags({1, 2, 9}));
    EXPECT_TRUE(GsbRtn.empty());
    EXPECT_EQ(prgLine, 0);
}

TEST_F(ProgramRunTest, ASubroutineCalledFromTheKeyboardReturnsToWhereThePointerWas) {
    // From the top the return ends the run; from line 5 the run goes on at line 6.
    const struct {
        std::int64_t pointer;
        std::array<bool, 10> flags;
    } cases[] = {{0, Flags({1})}, {5, Flags({1, 2})}};
    for (const auto& c : cases) {
        ResetEngine();
        KeyIn("LBL:A SF:1 RTN SF:3 SF:4 SF:2");
        prgLine = c.pointer;
        Key("GSB:A");
        RunProgram();
        EXPECT_EQ(bFlag, c.flags) << c.pointer;
        EXPECT_EQ(prgLine, 0) << c.pointer;
    }
}

TEST_F(ProgramRunTest, ARunawayRecursionStopsAtTheLastSubroutineLevel) {
    KeyIn("LBL:1 GSB:1");
    const RunResult run = RunProgram();
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'GSB' Levels");
    EXPECT_EQ(Global_Variables::errMsg, "Subroutine Levels Exhausted (100000 returns pending)");
    EXPECT_EQ(run.lines, 1 + 2 * 100000 + 1) << "100000 calls, the next one refused";
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(prgLine, 2) << "the run stops on the refused GSB";
    EXPECT_TRUE(GsbRtn.empty());
    EXPECT_LT(GsbRtn.capacity(), 1000u) << "the return stack gives its memory back";
}

TEST_F(ProgramRunTest, ARecursionAsDeepAsTheLevelsAllowReturnsAndGivesTheMemoryBack) {
    // ISG counts I up to 0 and calls one level deeper each time until it passes 0.
    const struct {
        double start;
        bool refused;
    } cases[] = {{-100000, false}, {-100001, true}};
    for (const auto& c : cases) {
        ResetEngine();
        KeyIn("LBL:1 ISG GSB:1 RTN");
        StoReg[kRegI] = c.start;
        RunProgram();
        EXPECT_EQ(Global_Variables::bError, c.refused) << c.start;
        EXPECT_TRUE(GsbRtn.empty()) << c.start;
        EXPECT_LT(GsbRtn.capacity(), 1000u) << c.start;
        EXPECT_EQ(prgLine, c.refused ? 3 : 0) << c.start;
    }
}

// Every write to program memory makes the interpreter decode lines and gather labels
// again: a run that only reads must not count as a change, or each step pays for it.
TEST_F(ProgramRunTest, ARunLeavesProgramMemoryUnchanged) {
    KeyIn("LBL:A 2 STO:I LBL:0 GSB:1 DSE GTO:0 3 STO:I GTO:I LBL:3 FIX:2 RTN LBL:1 x=0? SF:1 RTN");
    // Both passes matter, because printing also reads the program lines to put them on the tape.
    for (bool print : {false, true}) {
        Global_Variables::bPrint = print;
        const std::uint64_t before = PrgLst.Generation();
        Key("A");
        EXPECT_TRUE(RunProgram().finished) << print;
        EXPECT_FALSE(Global_Variables::bError) << print;
        EXPECT_EQ(PrgLst.Generation(), before) << print;
    }
}

TEST_F(ProgramRunTest, FalseTestsSkipTheNextLine) {
    // With X = 0 and Y = 1, a true test lets the next line run and a false one skips it. x=0? sets
    // flag 1, which FS?:1 then finds set; FS?:4 finds its flag clear and skips the very line that
    // would set it.
    KeyIn("LBL:A x=0? SF:1 x≠0? SF:2 FS?:1 SF:3 FS?:4 SF:4 x≤y? SF:5 x>y? SF:6 RTN");
    Stk[kX] = 0;
    Stk[kY] = 1;
    Key("A");
    RunProgram();
    EXPECT_EQ(bFlag, Flags({1, 3, 5}));
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(ProgramRunTest, AMissingLabelStopsTheRunOnTheJump) {
    KeyIn("SF:1 GTO:5 SF:2");
    const RunResult run = RunProgram();
    EXPECT_EQ(run.lines, 2);
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'GTO' Label");
    EXPECT_EQ(prgLine, 2);
    EXPECT_EQ(bFlag, Flags({1}));
}

TEST_F(ProgramRunTest, GtoIndexWithANegativeIndexJumpsToALine) {
    const struct {
        double index;
        std::array<bool, 10> flags;
        bool error;
    } cases[] = {{-3, Flags({2, 3}), false},
                 {-1000, Flags({}), false},  // past the last line: the run ends
                 {-3.5, Flags({2, 3}), false},
                 {3, Flags({}), true}};  // label 3 does not exist
    for (const auto& c : cases) {
        ResetEngine();
        KeyIn("GTO:I SF:1 SF:2 SF:3 RTN");
        StoReg[kRegI] = c.index;
        RunProgram();
        EXPECT_EQ(bFlag, c.flags) << c.index;
        EXPECT_EQ(Global_Variables::bError, c.error) << c.index;
    }
}

TEST_F(ProgramRunTest, GtoLineNumberStartsTheRunThere) {
    KeyIn("SF:1 SF:2 SF:3 RTN");
    Key("GTO.:003");
    const RunResult run = RunProgram();
    EXPECT_EQ(run.lines, 2);
    EXPECT_EQ(bFlag, Flags({3}));
}

TEST_F(ProgramRunTest, RunStopResumesWithTheNextLine) {
    KeyIn("SF:1 R/S SF:2 RTN");
    RunProgram();
    EXPECT_EQ(bFlag, Flags({1}));
    EXPECT_EQ(prgLine, 3);
    RunProgram();
    EXPECT_EQ(bFlag, Flags({1, 2}));
    EXPECT_EQ(prgLine, 0);
}

TEST_F(ProgramRunTest, APauseHoldsTheRunAndShowsX) {
    KeyIn("SF:1 PSE SF:2");
    Stk[kX] = 6;
    Global_Variables::bPrint = true;
    const RunResult run = RunProgram();
    EXPECT_EQ(run.pauses, 1);
    EXPECT_EQ(bFlag, Flags({1, 2}));
    EXPECT_EQ(RowsStartingWith("[ PSE"), (std::vector<TapeRow>{{"[ PSE ]→", Global_Methods::Display(6)}}));
}

TEST_F(ProgramRunTest, ARunPastTheLastLineStopsThere) {
    PrgLst.Set(999, "43|4|1");
    Key("GTO.:999");
    RunProgram();
    EXPECT_TRUE(bFlag[1]);
    EXPECT_EQ(prgLine, 1000);
    EXPECT_EQ(RunProgram().lines, 0) << "a new run stops at once until the pointer moves";
}

// The one check before each line, as both the run timer and RunProgram make it.
TEST_F(ProgramRunTest, ARunEndsBeforeALineOutsideMemoryOrAfterAnError) {
    const struct {
        const char* name;
        bool running;
        std::int64_t pointer;
        bool error;
        bool ended;
        std::int64_t pointerAfter;
    } cases[] = {
        {"a line in memory", true, 5, false, false, 5},
        {"line 0, which the next step leaves", true, 0, false, false, 0},
        {"the last line", true, 999, false, false, 999},
        {"past the last line", true, 1000, false, true, 1000},
        {"below line 0, back to the top", true, -1, false, true, 0},
        {"an error pending", true, 5, true, true, 5},
        {"an error pending below line 0", true, -1, true, true, -1},
        {"stopped already", false, 5, false, true, 5},
    };
    for (const auto& c : cases) {
        ResetEngine();
        bPrgRun = c.running;
        prgLine = c.pointer;
        Global_Variables::bError = c.error;
        EXPECT_EQ(RunEnded(), c.ended) << c.name;
        EXPECT_EQ(bPrgRun, !c.ended) << c.name;
        EXPECT_EQ(prgLine, c.pointerAfter) << c.name;
    }
}

TEST_F(ProgramRunTest, AnUnknownCodeStopsTheRun) {
    PrgLst.Set(1, "43|4|1");
    PrgLst.Set(2, "43|4");
    PrgLst.Set(3, "43|4|2");
    RunProgram();
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errMsg, "No operation for the program code '43|4'");
    // An unknown code leaves the pointer on the line after it, whereas a missing label leaves it
    // on the jump.
    EXPECT_EQ(prgLine, 3);
    EXPECT_EQ(bFlag, Flags({1}));
}

TEST_F(ProgramRunTest, DigitLinesKeyOneNumberUntilALabelEndsIt) {
    // Digit lines extend one number while entry is open. LBL:0 closes it, so 12 is lifted to Y
    // when the 3 starts the next number.
    KeyIn("LBL:A 1 2 LBL:0 3 . 5 RTN");
    Key("A");
    RunProgram();
    EXPECT_EQ(Stk[kX], 3.5);
    EXPECT_EQ(Stk[kY], 12);
    EXPECT_FALSE(bEdit);
}

TEST_F(ProgramRunTest, APauseShowsXAsItIsAtThePause) {
    KeyIn("1 2 PSE 3 RTN");
    bPrgRun = true;
    // Stepping with ExecuteCommand stops right at the PSE, before the 3 is keyed; RunProgram would
    // carry on past the pause.
    prgLine = 1;
    while (!bPause) ExecuteCommand();
    const std::string shown = dspLine;
    DisplayX();
    EXPECT_EQ(shown, dspLine);
    EXPECT_EQ(dspLine.substr(0, 3), "+12");
}

TEST_F(ProgramRunTest, TheDisplayLineIsRightAfterTheRun) {
    KeyIn("LBL:0 DSE GTO:0 RTN");
    StoReg[kRegI] = 50;
    Stk[kX] = 2.5;
    RunProgram();
    EXPECT_FALSE(bDspStale);
    const std::string shown = dspLine;
    DisplayX();
    EXPECT_EQ(shown, dspLine);
}

TEST_F(ProgramRunTest, EditingAProgramInsertsOverwritesAndWrapsBackward) {
    bPrgMode = true;
    EnterProgram("LBL:A SF:1 RTN");
    Key("GTO.:002");
    EnterProgram("SF:2");  // inserted as line 3
    EXPECT_EQ(PrgLst[3], "43|4|2");
    EXPECT_EQ(PrgLst[4], "43|32");

    Settings_Vars::bPrgIns = false;
    Key("GTO.:001");
    EnterProgram("SF:3");  // overwrites line 2
    EXPECT_EQ(PrgLst[2], "43|4|3");

    Settings_Vars::bPrgIns = true;
    Key("GTO.:000");
    Key("BST");  // wraps to the last line in use, the RTN
    EXPECT_EQ(prgLine, 4);
    Key("BST");
    EnterProgram("SF:4");  // between SF 2 and RTN
    EXPECT_EQ(PrgLst[4], "43|4|4");

    Key("P/R");
    Key("A");
    RunProgram();
    EXPECT_EQ(bFlag, Flags({2, 3, 4}));
}

TEST_F(ProgramRunTest, AFullMemoryRefusesALineAndTheProgramStillRuns) {
    KeyIn("LBL:A SF:1 RTN");
    for (int line = 4; line <= 999; ++line) PrgLst.Set(line, "43|4|2");
    Key("GTO.:001");
    EnterProgram("SF:3");
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errMsg, "Program Memory Full");
    EXPECT_EQ(prgLine, 1);
    Global_Variables::bError = false;
    Key("A");
    RunProgram();
    EXPECT_EQ(bFlag, Flags({1}));
}

}  // namespace
