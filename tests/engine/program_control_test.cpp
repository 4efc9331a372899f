// Program control operations keyed in run mode: jumps, subroutine calls and returns,
// labels, R/S, PSE, indirect jumps, run labels, stepping, program mode and clearing.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

// Keys single operations in run mode and compares what they leave in the engine's global state:
// the pointer prgLine, the return stack GsbRtn, the run flag, the error texts, the display line
// and the tape rows. Codes are written straight into PrgLst and the pointer is placed by hand, so
// no program is run here. A label line is 42|21| followed by 0 to 9, or by 11 to 15 for A to E.
// Because the state is global, a table test has to call ResetEngine or set the fields it depends
// on before each case, and clear host before the key whose rows it compares.
class ProgramControlTest : public EngineTest {
protected:
    void ExpectError(const char* title, const char* message) {
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, title);
        EXPECT_EQ(Global_Variables::errMsg, message);
    }
};

TEST_F(ProgramControlTest, GtoFindsTheFirstLabelAtOrAfterTheCurrentLine) {
    Global_Variables::bPrint = true;
    PrgLst.Set(3, "42|21|11");
    PrgLst.Set(12, "42|21|11");
    prgLine = 5;
    Key("GTO:A");
    EXPECT_EQ(prgLine, 12);
    Key("GTO:A");
    EXPECT_EQ(prgLine, 12) << "a label on the current line is found at once";
    prgLine = 13;
    Key("GTO:A");
    EXPECT_EQ(prgLine, 3);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ GTO ] [ A ]→", "Line: 012"},
                                                {"[ GTO ] [ A ]→", "Line: 012"},
                                                {"[ GTO ] [ A ]→", "Line: 003"}}));
    EXPECT_TRUE(GsbRtn.empty());
}

// The label has to be found before anything moves. A GSB that pushed its return first would leave
// {2, 7} here, and a later RTN would go back to a call that was not made.
TEST_F(ProgramControlTest, AMissingLabelFailsAndLeavesPointerAndReturnStack) {
    const struct {
        const char* token;
        const char* title;
    } cases[] = {{"GTO:4", "ERROR: 'GTO' Label"}, {"GSB:4", "ERROR: 'GSB' Label"}};
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        PrgLst.Set(3, "42|21|5");
        prgLine = 7;
        GsbRtn = {2};
        // With a number still being keyed, the operation ends the entry first. That prints X with
        // an empty key column and enables stack lift, even though the jump then fails and adds no
        // row of its own.
        Stk[kX] = 8;
        bEdit = true;
        bLift = false;
        Key(c.token);
        ExpectError(c.title, "Label Non-Exist in the program");
        EXPECT_EQ(prgLine, 7) << c.token;
        EXPECT_EQ(GsbRtn, (std::vector<std::int64_t>{2})) << c.token;
        EXPECT_FALSE(bEdit);
        EXPECT_TRUE(bLift);
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", Global_Methods::Display(8)}})) << c.token;
    }
}

// A return is the pointer as it stood when the call was keyed: 5 for the first call, then 10, the
// label line that call went to.
TEST_F(ProgramControlTest, GsbPushesTheCurrentLineAndRtnPopsInReverseOrder) {
    Global_Variables::bPrint = true;
    PrgLst.Set(10, "42|21|1");
    PrgLst.Set(20, "42|21|2");
    prgLine = 5;
    Key("GSB:1");
    EXPECT_EQ(prgLine, 10);
    Key("GSB:2");
    EXPECT_EQ(prgLine, 20);
    EXPECT_EQ(GsbRtn, (std::vector<std::int64_t>{5, 10}));
    Key("RTN");
    EXPECT_EQ(prgLine, 10);
    Key("RTN");
    EXPECT_EQ(prgLine, 5);
    EXPECT_TRUE(GsbRtn.empty());
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ GSB ] [ 1 ]→", "Line 010"},
                                                {"[ GSB ] [ 2 ]→", "Line 020"},
                                                {"[ RTN ]->", "Line: 010"},
                                                {"[ RTN ]->", "Line: 005"}}));
}

// The limit counts the returns pending before the call: with 99999 the call goes through and makes
// 100000, with 100000 it is refused. The indirect call must keep the same limit, so it is tried
// with I = 1, which names the same label.
TEST_F(ProgramControlTest, AGsbBeyondTheLastSubroutineLevelIsRefused) {
    const struct {
        const char* token;
        std::size_t pending;
        bool refused;
    } cases[] = {
        {"GSB:1", 99999, false},
        {"GSB:1", 100000, true},
        {"GSB:I", 100000, true},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        PrgLst.Set(10, "42|21|1");
        StoReg[kRegI] = 1;
        GsbRtn.assign(c.pending, 4);
        prgLine = 5;
        Key(c.token);
        if (c.refused) {
            ExpectError("ERROR: 'GSB' Levels", "Subroutine Levels Exhausted (100000 returns pending)");
            EXPECT_EQ(prgLine, 5) << c.token;
            EXPECT_TRUE(GsbRtn.empty()) << "a runaway's returns are dropped";
            // std::vector::clear keeps the capacity, so an empty stack alone does not show that
            // the memory was released.
            EXPECT_LT(GsbRtn.capacity(), 1000u) << "and their memory given back";
            for (const TapeRow& row : host.rows)
                EXPECT_FALSE(row.keys.starts_with("[ GSB ] [ 1 ]")) << "no jump printed";
        } else {
            EXPECT_FALSE(Global_Variables::bError) << c.token;
            EXPECT_EQ(prgLine, 10) << c.token;
            ASSERT_EQ(GsbRtn.size(), 100000u) << c.token;
            EXPECT_EQ(GsbRtn.back(), 5) << c.token;
        }
    }
}

// Popping a 0 counts the same as finding the stack empty: the pointer becomes -1 and the run flag
// drops. A 0 gets onto the stack when a subroutine is called from the keyboard with the pointer at
// the top. The run flag is set again for each case because these returns clear it.
TEST_F(ProgramControlTest, RtnToNowhereEndsTheRunAtLineMinusOne) {
    const struct {
        const char* name;
        std::vector<std::int64_t> returns;
        std::int64_t pointer;
        bool running;
    } cases[] = {
        {"empty return stack", {}, -1, false},
        {"return to the top of memory", {0}, -1, false},
        {"return to line 4", {4}, 4, true},
    };
    Global_Variables::bPrint = true;
    for (const auto& c : cases) {
        host.Clear();
        GsbRtn = c.returns;
        bPrgRun = true;
        prgLine = 30;
        Key("RTN");
        EXPECT_EQ(prgLine, c.pointer) << c.name;
        EXPECT_EQ(bPrgRun, c.running) << c.name;
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ RTN ]->", "Line: " + LineNumberText(c.pointer)}}))
            << c.name;
    }
    EXPECT_EQ(LineNumberText(-1), "-001");
}

TEST_F(ProgramControlTest, LabelRunStopAndPauseRows) {
    Global_Variables::bPrint = true;
    Stk[kX] = 3;
    Key("LBL:B");
    bLift = false;
    bPrgRun = true;
    Key("R/S");
    EXPECT_FALSE(bPrgRun);
    EXPECT_FALSE(bLift) << "R/S keeps stack lift as it was";
    // R/S has already cleared bPrgRun, so this PSE neither pauses nor prints, which is why four
    // keys give three rows.
    Key("PSE");
    EXPECT_FALSE(bPause) << "PSE without a run only ends the entry";
    EXPECT_TRUE(bLift);
    bPrgRun = true;
    Key("PSE");
    EXPECT_TRUE(bPause);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ LBL ] [ B ] ", ""},
                                                {"[ R/S ]", ""},
                                                {"[ PSE ]→", Global_Methods::Display(3)}}));
}

TEST_F(ProgramControlTest, PauseAndStopLeaveAFreshDisplayLine) {
    for (const char* token : {"PSE", "R/S"}) {
        bPrgRun = true;
        Stk[kX] = 42;
        Key("x=0?");
        EXPECT_TRUE(bDspStale) << "steps of a run leave the line to the end";
        Key(token);
        EXPECT_FALSE(bDspStale) << token;
        // DisplayX builds the line afresh from X, so an equal line shows it was already current.
        // The copy has to be taken first, because DisplayX overwrites dspLine.
        const std::string shown = dspLine;
        DisplayX();
        EXPECT_EQ(shown, dspLine) << token;
        bPrgRun = false;
    }
}

TEST_F(ProgramControlTest, ARunDefersTheDisplayLineUntilSomeoneAsks) {
    bPrgRun = true;
    Stk[kX] = 7;
    Key("LBL:1");
    EXPECT_TRUE(bDspStale);
    bPrgRun = false;  // a key press stops the run
    RefreshDspLine();
    EXPECT_FALSE(bDspStale);
    const std::string shown = dspLine;
    DisplayX();
    EXPECT_EQ(shown, dspLine);

    // A line that number entry wrote stays.
    bPrgRun = true;
    Key("LBL:1");
    // During number entry dspLine holds the digits as keyed. Rebuilding it from X would wipe them,
    // so the refresh leaves the line alone although the label step marked it stale.
    bEdit = true;
    dspLine = "+12";
    RefreshDspLine();
    EXPECT_EQ(dspLine, "+12");

    // Program mode and stopped runs rebuild at once.
    for (bool programMode : {true, false}) {
        bPrgMode = programMode;
        bPrgRun = programMode;
        Key("LBL:1");
        EXPECT_FALSE(bDspStale) << programMode;
    }
}

TEST_F(ProgramControlTest, GtoIndexTargets) {
    const struct {
        const char* name;
        // The extreme values guard the conversion to an integer. In C++ converting a double
        // outside the target's range is undefined, so the range has to be tested on the double
        // first. -2^63 itself fits 64 bits, but its negation, the line number, does not.
        double index;
        std::int64_t pointer;  // -1: the GTO error
        bool running;
    } cases[] = {
        {"3.7 goes to label 3", 3.7, 3, true},
        {"10 goes to label A", 10, 11, true},
        {"14.2 goes to label E", 14.2, 15, true},
        {"15 names no label", 15, -1, true},
        {"-12.9 goes to line 12", -12.9, 12, true},
        {"-0.4 goes to label 0", -0.4, 40, true},
        {"-999 goes to line 999", -999, 999, true},
        {"-1000 ends the run", -1000, 0, false},
        {"-1e18 ends the run", -1e18, 0, false},
        {"infinity names no label", std::numeric_limits<double>::infinity(), -1, true},
        {"minus infinity names no label", -std::numeric_limits<double>::infinity(), -1, true},
        {"NaN names no label", std::numeric_limits<double>::quiet_NaN(), -1, true},
        {"1e19 names no label", 1e19, -1, true},
        {"2^63 names no label", 9223372036854775808.0, -1, true},
        // Beyond the 64-bit range below zero: still a line past the end.
        {"-1e19 ends the run", -1e19, 0, false},
        {"-2^63 ends the run", -9223372036854775808.0, 0, false},
        {"-1e300 ends the run", -1e300, 0, false},
    };
    for (const auto& c : cases) {
        ResetEngine();
        PrgLst.Set(3, "42|21|3");
        PrgLst.Set(11, "42|21|11");
        PrgLst.Set(15, "42|21|15");
        PrgLst.Set(40, "42|21|0");
        StoReg[kRegI] = c.index;
        prgLine = 60;
        bPrgRun = true;
        Key("GTO:I");
        if (c.pointer < 0) {
            ExpectError("ERROR: 'GTO' Label", "Label Non-Exist in the program");
            EXPECT_EQ(prgLine, 60) << c.name;
        } else {
            EXPECT_FALSE(Global_Variables::bError) << c.name;
            EXPECT_EQ(prgLine, c.pointer) << c.name;
        }
        // A missing label leaves bPrgRun set; it is bError that ends the run at the next RunEnded
        // check.
        EXPECT_EQ(bPrgRun, c.running) << c.name;
        EXPECT_TRUE(GsbRtn.empty()) << c.name;
    }
}

TEST_F(ProgramControlTest, GtoIndexPrintsTheKeyedNumberOnce) {
    Global_Variables::bPrint = true;
    PrgLst.Set(7, "42|21|3");
    StoReg[kRegI] = 3;
    Stk[kX] = 5;
    bEdit = true;
    Key("GTO:I");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", Global_Methods::Display(5)},
                                                {"[ GTO ] [ I ]→", ""},
                                                {"[ GTO ] [ 3 ]→", "Line: 007"}}));
    host.Clear();
    // A line target has no label row to follow, so its number goes into the [ I ] row itself,
    // written "Line:012" without a space. At -1000 nothing is printed.
    StoReg[kRegI] = -12;
    Key("GTO:I");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ GTO ] [ I ]→", "Line:012"}}));
    host.Clear();
    StoReg[kRegI] = -1000;
    Key("GTO:I");
    EXPECT_TRUE(host.rows.empty());
}

// For GSB a negative index is an error where GTO would take it as a line. The cut toward zero
// still comes first, so -0.4 is label 0. The [ I ] row prints before the label is looked up and so
// appears for failed calls too.
TEST_F(ProgramControlTest, GsbIndexCallsALabelAndNeverALine) {
    const struct {
        const char* name;
        double index;
        std::int64_t pointer;  // -1: the GSB error
    } cases[] = {
        {"2 calls label 2", 2, 30},
        {"12 calls label C", 12, 13},
        {"-5 names no label", -5, -1},
        {"-0.4 calls label 0", -0.4, 40},
        {"NaN names no label", std::numeric_limits<double>::quiet_NaN(), -1},
        {"-1e30 names no label", -1e30, -1},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        PrgLst.Set(30, "42|21|2");
        PrgLst.Set(13, "42|21|13");
        PrgLst.Set(40, "42|21|0");
        StoReg[kRegI] = c.index;
        prgLine = 9;
        Key("GSB:I");
        ASSERT_FALSE(host.rows.empty());
        EXPECT_EQ(host.rows[0], (TapeRow{"[ GSB ] [ I ]→", ""})) << c.name;
        if (c.pointer < 0) {
            ExpectError("ERROR: 'GSB' Label", "Label Non-Exist in the program");
            EXPECT_EQ(prgLine, 9) << c.name;
            EXPECT_TRUE(GsbRtn.empty()) << c.name;
        } else {
            EXPECT_EQ(prgLine, c.pointer) << c.name;
            EXPECT_EQ(GsbRtn, (std::vector<std::int64_t>{9})) << c.name;
        }
    }
}

// A label key differs from GTO when the label is missing: the pointer goes to 0 instead of staying
// at 20. Its tape row with X prints whether or not the label exists.
TEST_F(ProgramControlTest, RunLabelsFindTheirLabelOrFailAtTheTop) {
    Global_Variables::bPrint = true;
    PrgLst.Set(8, "42|21|12");
    Stk[kX] = 2;
    prgLine = 20;
    Global_Variables::bError = true;  // left by an earlier failure
    Key("B");
    EXPECT_EQ(prgLine, 8);
    EXPECT_FALSE(Global_Variables::bError);

    prgLine = 20;
    Key("C");
    EXPECT_EQ(prgLine, 0);
    ExpectError("ERROR: Can't run Label 'C'.", "Non-Existent prgogram label.");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"RUN Label [ B ]", Global_Methods::Display(2)},
                                                {"RUN Label [ C ]", Global_Methods::Display(2)}}));
    for (const char* letter : {"A", "C", "D", "E"}) {
        Key(letter);
        EXPECT_EQ(Global_Variables::errTitle, std::string("ERROR: Can't run Label '") + letter + "'.");
    }
}

TEST_F(ProgramControlTest, SstShowsTheLineAndLeavesAnEmptyOneForTheTop) {
    const struct {
        std::int64_t before, after;
    } cases[] = {{4, 4}, {5, 0}, {1000, 0}, {-1, 0}};
    PrgLst.Set(4, "36");
    for (const auto& c : cases) {
        prgLine = c.before;
        DisplayPrg();
        const std::string line = dspLine;
        prgLine = c.before;
        bEdit = true;
        Key("SST");
        EXPECT_EQ(prgLine, c.after) << c.before;
        EXPECT_EQ(dspLine, line) << c.before;
        EXPECT_TRUE(bEdit) << "SST leaves number entry alone";
    }
}

// From the top the step wraps to the highest line that holds a code, here 50 and not 10, where the
// unbroken block ends. From 1000 it is a plain step to 999, even though that line is empty.
TEST_F(ProgramControlTest, BstStepsBackAndWrapsToTheLastLineInUse) {
    const struct {
        const char* name;
        std::vector<std::int64_t> used;
        std::int64_t before, after;
    } cases[] = {
        {"one line back", {1, 2, 3}, 3, 2},
        {"from line 1 to the top", {1, 2, 3}, 1, 0},
        {"from the top to the last line in use", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50}, 0, 50},
        {"empty memory stays at the top", {}, 0, 0},
        {"from -1 too", {1, 999}, -1, 999},
        {"from past the end", {1}, 1000, 999},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        for (std::int64_t line : c.used) PrgLst.Set(line, "36");
        prgLine = c.before;
        Key("BST");
        EXPECT_EQ(prgLine, c.after) << c.name;
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ BST ] ", ""}})) << c.name;
        const std::string shown = dspLine;
        DisplayPrg();
        EXPECT_EQ(shown, dspLine) << "the program line shows in run mode too: " << c.name;
    }
}

TEST_F(ProgramControlTest, ProgramModeOpensOnThePointerAndClosesAtTheTop) {
    Global_Variables::bPrint = true;
    Stk[kX] = 4;
    PrgLst.Set(6, "40");
    prgLine = 6;
    LastFn = "49";
    Key("P/R");
    EXPECT_TRUE(bPrgMode);
    EXPECT_EQ(prgLine, 6);
    EXPECT_EQ(LastFn, "");
    std::string shown = dspLine;
    DisplayPrg();
    EXPECT_EQ(shown, dspLine);

    Key("P/R");
    EXPECT_FALSE(bPrgMode);
    EXPECT_EQ(prgLine, 0);
    shown = dspLine;
    DisplayX();
    EXPECT_EQ(shown, dspLine);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ P/R ] -> ON", ""},
                                                {"[ P/R ] -> OFF", Global_Methods::Display(4)}}));
}

TEST_F(ProgramControlTest, ClearPrgmEmptiesMemoryOnlyInProgramMode) {
    for (bool programMode : {false, true}) {
        ResetEngine();
        PrgLst.Set(1, "36");
        PrgLst.Set(999, "40");
        GsbRtn = {3};
        prgLine = 7;
        bPrgMode = programMode;
        Key("CLPRGM");
        EXPECT_EQ(prgLine, 0);
        EXPECT_EQ(PrgLst[1].empty(), programMode);
        EXPECT_EQ(PrgLst[999].empty(), programMode);
        EXPECT_EQ(GsbRtn, (std::vector<std::int64_t>{3}));
    }
}

// The target is a line and needs no code in it: 999 is accepted with memory empty. stoi reads base
// 10, so "012" is 12 and not an octal number.
TEST_F(ProgramControlTest, GtoLineNumberMovesThePointerAndKeepsLift) {
    Global_Variables::bPrint = true;
    Stk[kX] = 1;
    for (const char* digits : {"000", "999", "012"}) {
        bLift = false;
        Key(std::string("GTO.:") + digits);
        EXPECT_EQ(prgLine, std::stoi(digits));
        EXPECT_FALSE(bLift);
    }
    EXPECT_EQ(host.rows.back(), (TapeRow{"[ GTO ] 012", Global_Methods::Display(1)}));
}

}  // namespace
