// One program step: the ends of a program, the tape row, the dispatch of a code to its
// operation and the pointer afterwards.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

using namespace Calculator;

namespace {

class InterpreterTest : public EngineTest {};

TEST_F(InterpreterTest, FromTheTopAStepOnlyMovesToLineOne) {
    for (std::int64_t pointer : {0, -1}) {
        Global_Variables::bPrint = true;
        host.Clear();
        // The pass before this one ended with flag 1 set, so it has to be cleared for the check
        // after the first call to mean anything.
        bFlag[1] = false;
        PrgLst.Set(1, "43|4|1");
        GsbRtn = {4, 5};
        prgLine = pointer;
        ExecuteCommand();
        EXPECT_EQ(prgLine, 1) << pointer;
        EXPECT_TRUE(GsbRtn.empty());
        EXPECT_FALSE(bFlag[1]) << "line 1 runs at the next call";
        EXPECT_TRUE(host.rows.empty());
        ExecuteCommand();
        EXPECT_TRUE(bFlag[1]);
        EXPECT_EQ(prgLine, 2);
    }
}

TEST_F(InterpreterTest, AnEmptyLineOrTheEndOfMemoryEndsTheProgram) {
    for (std::int64_t pointer : {7, 1000, 1001}) {
        Global_Variables::bPrint = true;
        host.Clear();
        bPrgRun = true;
        prgLine = pointer;
        ExecuteCommand();
        EXPECT_FALSE(bPrgRun) << pointer;
        EXPECT_EQ(prgLine, 0) << pointer;
        EXPECT_TRUE(host.rows.empty()) << pointer;
    }
}

// The same empty line acts as a RTN while a return is pending. The stack holds the line of the
// call, so 5 popped from it resumes at 6, the line behind the call, and the program keeps running.
TEST_F(InterpreterTest, AnEmptyLineInsideASubroutineReturns) {
    for (std::int64_t pointer : {9, 1000}) {
        Global_Variables::bPrint = true;
        host.Clear();
        bPrgRun = true;
        GsbRtn = {5};
        prgLine = pointer;
        ExecuteCommand();
        EXPECT_EQ(prgLine, 6) << pointer;
        EXPECT_TRUE(bPrgRun);
        EXPECT_TRUE(GsbRtn.empty());
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ RTN ]->", "Line: 005"}})) << "RTN's own row only";
    }
}

TEST_F(InterpreterTest, ThePointerMovesOnPastTheLastLine) {
    const struct {
        std::int64_t line;
        const char* code;
        std::int64_t after;
    } cases[] = {
        {999, "43|4|1", 1000},
        {999, "43|40", 1001},  // x=0? answers no with X = 1
        {998, "43|40", 1000},
    };
    for (const auto& c : cases) {
        Stk[kX] = 1;
        PrgLst.Set(c.line, c.code);
        prgLine = c.line;
        ExecuteCommand();
        EXPECT_EQ(prgLine, c.after) << c.line << " " << c.code;
        // Memory is emptied again so that each case runs with its own line as the only one it set.
        PrgLst.Clear(c.line);
    }
}

TEST_F(InterpreterTest, EachCodeReachesItsOperationOrNone) {
    // Executed and PassedOver must leave no error, while NoOperation must raise one. Jumped covers
    // GTO and GSB whether or not the label exists: a found label moves the pointer to 30, a
    // missing one leaves it at 10 with an error.
    enum class Outcome { Executed, Jumped, NoOperation, PassedOver };
    const struct {
        const char* code;
        Outcome outcome;
        std::int64_t after;  // the pointer, the step run from line 10
    } cases[] = {
        {"43|4|3", Outcome::Executed, 11},
        {"43|4|3|7", Outcome::Executed, 11},  // read as its first three fields
        {"42|21|11", Outcome::Executed, 11},
        {"43|40", Outcome::Executed, 12},  // X = 1: no, skip
        {"22|5", Outcome::Jumped, 30},
        {"32|5", Outcome::Jumped, 30},
        {"22|25", Outcome::Jumped, 30},  // I = 5
        {"32|25", Outcome::Jumped, 30},
        {"22|20", Outcome::Jumped, 10},  // GTO takes any operand; this label is missing
        {"22|48", Outcome::Jumped, 10},
        // Keyboard-only rows are no program steps.
        {"21", Outcome::NoOperation, 11},
        {"43|21", Outcome::NoOperation, 11},
        {"43|31", Outcome::NoOperation, 11},
        {"42|33", Outcome::NoOperation, 11},
        {"42|11", Outcome::NoOperation, 11},
        {"42|15", Outcome::NoOperation, 11},
        // Codes no row takes.
        {"22", Outcome::NoOperation, 11},
        {"32", Outcome::NoOperation, 11},
        {"41", Outcome::NoOperation, 11},
        {"43|4", Outcome::NoOperation, 11},
        {"42|07", Outcome::NoOperation, 11},
        {"42|5|1", Outcome::NoOperation, 11},
        {"45|7|7", Outcome::NoOperation, 11},
        {"x", Outcome::NoOperation, 11},
        // Three fields or more whose first field is no prefix are passed over.
        {"22|48|123", Outcome::PassedOver, 11},
        {"32|5|1", Outcome::PassedOver, 11},
        {"99|1|2|3", Outcome::PassedOver, 11},
    };
    for (const auto& c : cases) {
        ResetEngine();
        PrgLst.Set(30, "42|21|5");
        PrgLst.Set(10, c.code);
        StoReg[kRegI] = 5;
        Stk[kX] = 1;
        prgLine = 10;
        ExecuteCommand();
        EXPECT_EQ(prgLine, c.after) << c.code;
        const bool failed = Global_Variables::bError;
        // A missing label counts as a failure too, but only an unknown code has its title and
        // message checked below, because GTO reports the label in its own words.
        EXPECT_EQ(failed, c.outcome == Outcome::NoOperation || (c.outcome == Outcome::Jumped && c.after == 10))
            << c.code;
        if (c.outcome == Outcome::NoOperation) {
            EXPECT_EQ(Global_Variables::errTitle, "ERROR: Unknown Instruction") << c.code;
            EXPECT_EQ(Global_Variables::errMsg,
                      std::string("No operation for the program code '") + c.code + "'");
        }
        const bool pushed = !GsbRtn.empty();
        EXPECT_EQ(pushed, c.after == 30 && c.code[0] == '3') << c.code;
    }
}

// Runs a code as line 10 and tells whether the interpreter found an operation for it.
bool HasOperation(const std::string& code) {
    // The verdict rests on the error title alone, so the reset is needed to remove a title left by
    // the code before. Any other error, such as a missing label, still counts as having an
    // operation. So does a code that is passed over without an error, which is why the negative
    // lists hold no such code.
    ResetEngine();
    PrgLst.Set(10, code);
    prgLine = 10;
    ExecuteCommand();
    return Global_Variables::errTitle != "ERROR: Unknown Instruction";
}

TEST_F(InterpreterTest, KeyCodesHaveAnOperationExactlyWhenTheyAreProgramSteps) {
    const struct {
        const char* prefix;  // "" for one-field codes
        std::vector<int> steps;
    } cases[] = {
        {"", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
              15, 16, 20, 23, 24, 25, 26, 30, 31, 33, 34, 36, 40, 48, 49}},
        {"42|", {0, 1, 2, 3, 4, 5, 6, 10, 16, 20, 23, 24, 25, 26, 30, 31, 32, 34, 36, 40, 44, 48, 49}},
        {"43|", {0,  1,  2,  3,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20,
                 23, 24, 25, 26, 30, 32, 33, 34, 35, 36, 40, 44, 48, 49}},
        {"44|", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 25, 36}},
        {"45|", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 25, 36, 49}},
    };
    // Each prefix is tried with all keys from 0 to 49, so a key absent from a list must fail as
    // surely as a listed one must work. Key 4 after 43, for instance, is absent because setting a
    // flag needs a third field.
    for (const auto& c : cases) {
        for (int key = 0; key <= 49; ++key) {
            const std::string code = c.prefix + std::to_string(key);
            const bool step = std::find(c.steps.begin(), c.steps.end(), key) != c.steps.end();
            EXPECT_EQ(HasOperation(code), step) << code;
        }
    }
    // GTO and GSB take any operand; their own operation reports a missing label.
    for (const char* code : {"22|5", "22|25", "22|49", "32|5", "32|25", "32|0"})
        EXPECT_TRUE(HasOperation(code)) << code;
    // Fields are texts: a leading zero makes another code.
    for (const char* code : {"07", "42|07", "44|05", "045|3"}) EXPECT_FALSE(HasOperation(code)) << code;
}

// A third field selects from a different set of keys than two fields do. 42|5 and 44|5 are steps
// by themselves, yet 42|5|1 and 44|5|1 have no operation. A fourth field, as in 43|4|3|9, is
// ignored.
TEST_F(InterpreterTest, ThreeFieldCodesHaveAnOperationForTheirPrefixAndKey) {
    const char* steps[] = {"42|7|4",  "42|8|2",  "42|9|0",  "42|21|11", "42|22|23", "43|4|1",
                           "43|5|1",  "43|6|1",  "43|22|24", "44|10|1", "44|14|1",  "44|20|1",
                           "44|30|1", "44|40|1", "44|48|1", "45|10|1",  "45|14|1",  "45|20|1",
                           "45|30|1", "45|40|1", "45|48|1", "43|4|3|9"};
    for (const char* code : steps) EXPECT_TRUE(HasOperation(code)) << code;
    const char* others[] = {"42|5|1", "42|10|1", "43|7|1", "43|21|1", "44|5|1", "44|11|1", "45|25|1"};
    for (const char* code : others) EXPECT_FALSE(HasOperation(code)) << code;
}

TEST_F(InterpreterTest, ACodeWithoutOperationReplacesTheTextsOfAnEarlierError) {
    Global_Variables::errTitle = "ERROR: 'GTO' Label";
    Global_Variables::errMsg = "Label Non-Exist in the program";
    PrgLst.Set(1, "43|4");
    prgLine = 1;
    ExecuteCommand();
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: Unknown Instruction");
    EXPECT_EQ(Global_Variables::errMsg, "No operation for the program code '43|4'");
}

// The three steps set flag 7, clear it and set flag 2. Comparing the whole array also catches an
// operand that lands on the wrong flag.
TEST_F(InterpreterTest, TheOperandOfTheCodeReachesTheOperation) {
    PrgLst.Set(1, "43|4|7");
    PrgLst.Set(2, "43|5|7");
    PrgLst.Set(3, "43|4|2");
    prgLine = 1;
    for (int step = 0; step < 3; ++step) ExecuteCommand();
    EXPECT_EQ(bFlag, (std::array<bool, 10>{false, false, true}));
}

TEST_F(InterpreterTest, ALineIsPrintedBeforeItsOperationPrints) {
    Global_Variables::bPrint = true;
    PrgLst.Set(12, "42|21|11");
    PrgLst.Set(13, "22|48|005");
    PrgLst.Set(14, "43|4|3");
    prgLine = 12;
    for (int step = 0; step < 3; ++step) ExecuteCommand();
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"012-42|21|11", ""},
                                                {"[ LBL ] [ A ] ", ""},
                                                {"013-22|48|005", ""},
                                                {"014-43|4|3", ""},
                                                {"[ SF ] [ 3 ] =", "TRUE"}}));
}

// The text of a line must be looked up at every step, or any decoded form kept from an earlier run
// must be dropped when the line changes. The pointer is set back to 1 each time because the step
// before moved it on.
TEST_F(InterpreterTest, ALineChangedBehindTheInterpretersBackRunsAsItNowReads) {
    PrgLst.Set(1, "43|4|1");
    prgLine = 1;
    ExecuteCommand();
    PrgLst.Set(1, "43|4|2");
    prgLine = 1;
    ExecuteCommand();
    EXPECT_TRUE(bFlag[2]);
    PrgLst.Set(1, "21");
    prgLine = 1;
    ExecuteCommand();
    EXPECT_TRUE(Global_Variables::bError);
}

}  // namespace
