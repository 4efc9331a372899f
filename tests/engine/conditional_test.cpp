// Conditional tests, flags and the DSE/ISG loop counters: the answer, the skip and the
// tape row.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

// Adds nothing to the base fixture, so each test that reads the tape turns bPrint on itself.
class ConditionalTest : public EngineTest {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(ConditionalTest, ComparisonsAnswerAndSkipOnNo) {
    // The NaN rows matter most for ≠: in C++ NaN != 2 is true, yet the key has to answer NO.
    // Negative zero counts as zero, so x=0? says YES and x<0? says NO.
    const struct {
        double x, y;
        const char* token;
        bool yes;
        const char* label;
    } cases[] = {
        {2, 2, "x≤y?", true, "[ X ≤ Y? ]→"},   {2, 2, "x=y?", true, "[ X = Y? ]→"},
        {2, 2, "x>y?", false, "[ X > Y? ]→"},  {2, 2, "x≠y?", false, "[ X ≠ Y? ]→"},
        {1, 2, "x≤y?", true, "[ X ≤ Y? ]→"},   {3, 2, "x≤y?", false, "[ X ≤ Y? ]→"},
        {3, 2, "x>y?", true, "[ X > Y? ]→"},   {1, 2, "x≠y?", true, "[ X ≠ Y? ]→"},
        {0, 5, "x=0?", true, "[ X = 0? ]→"},   {0, 5, "x≠0?", false, "[ X ≠ 0? ]→"},
        {0, 5, "x<0?", false, "[ X < 0? ]→"},  {0, 5, "x>0?", false, "[ X > 0? ]→"},
        {-0.0, 5, "x=0?", true, "[ X = 0? ]→"}, {-0.0, 5, "x<0?", false, "[ X < 0? ]→"},
        {-3, 5, "x<0?", true, "[ X < 0? ]→"},  {-3, 5, "x≠0?", true, "[ X ≠ 0? ]→"},
        {4, 5, "x>0?", true, "[ X > 0? ]→"},
        // Every comparison with NaN is false, ≠ included.
        {kNaN, 2, "x≠y?", false, "[ X ≠ Y? ]→"}, {kNaN, 2, "x≤y?", false, "[ X ≤ Y? ]→"},
        {2, kNaN, "x>y?", false, "[ X > Y? ]→"}, {kNaN, 2, "x≠0?", false, "[ X ≠ 0? ]→"},
        {kNaN, 2, "x=0?", false, "[ X = 0? ]→"},
    };
    Global_Variables::bPrint = true;
    for (const auto& c : cases) {
        host.Clear();
        // The order is LastX, X, Y, Z, T. LastX and Z are checked afterwards, since a comparison
        // neither consumes its operands nor saves X.
        Stk = {7, c.x, c.y, 3, 4};
        prgLine = 5;
        Key(c.token);
        const std::string what = std::string(c.token) + " with X " + std::to_string(c.x);
        // The skip is one extra step of prgLine made by the key itself: YES leaves 5, NO moves on
        // to 6.
        EXPECT_EQ(prgLine, c.yes ? 5 : 6) << what;
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{c.label, c.yes ? "YES" : "NO"}})) << what;
        EXPECT_EQ(Stk[kLastX], 7) << what;
        EXPECT_EQ(Stk[kZ], 3) << what;
    }
}

TEST_F(ConditionalTest, ATestEndsTheNumberBeingKeyedAfterPrintingIt) {
    Global_Variables::bPrint = true;
    // Sets the state of a 12 still being keyed: entry open and stack lift off. The test key has to
    // close the entry and enable the lift, so that the next number does not overwrite the 12.
    Stk[kX] = 12;
    bEdit = true;
    bLift = false;
    Key("x=0?");
    EXPECT_FALSE(bEdit);
    EXPECT_TRUE(bLift);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", Global_Methods::Display(12)},
                                                {"[ X = 0? ]→", "NO"}}));
}

TEST_F(ConditionalTest, AFalseTestOnTheLastLineLeavesThePointerPastIt) {
    // 999 is the last program line. The skip neither wraps nor raises an error here; DisplayPrg is
    // what later turns 1000 into 0.
    prgLine = 999;
    Stk[kX] = 1;
    Key("x=0?");
    EXPECT_EQ(prgLine, 1000);
}

TEST_F(ConditionalTest, LoopCountersCountWriteBackAndSkip) {
    const struct {
        const char* name;
        double before;
        const char* token;
        double after;
        bool skip;
        const char* shown;
    } cases[] = {
        {"DSE above the limit", 5.00301, "DSE", 4.00301, false, "+4.00301"},
        {"DSE down to the limit", 4.00301, "DSE", 3.00301, true, "+3.00301"},
        {"ISG above the limit", 5.00301, "ISG", 6.00301, true, "+6.00301"},
        {"ISG below the limit", 0.00501, "ISG", 1.00501, false, "+1.00501"},
        {"DSE below zero", 0.00501, "DSE", -1.00501, true, "-1.00501"},
        {"DSE from zero takes step 1", 0, "DSE", -1.00001, true, "-1.00001"},
        {"ISG from zero takes step 1", 0, "ISG", 1.00001, true, "+1.00001"},
        {"counter rounded, limit 400", 7.6, "DSE", 7.40001, true, "+7.40001"},
        {"step 2", 20.01002, "DSE", 18.01002, false, "+18.01002"},
        {"step 2 up to the limit", 8.01002, "ISG", 10.01002, false, "+10.01002"},
        {"step 2 past the limit", 10.01002, "ISG", 12.01002, true, "+12.01002"},
        {"step 99 stays out of the limit", 100.00999, "DSE", 1.00999, true, "+1.00999"},
        {"step 99 counts up", 1.00999, "ISG", 100.00999, true, "+100.00999"},
        {"negative counter", -3.00001, "ISG", -2.00001, false, "-2.00001"},
        {"negative counter reaching zero", -1.00001, "ISG", 0.00001, false, "+0.00001"},
        {"grouped thousands", 1234.00301, "ISG", 1235.00301, true, "+1,235.00301"},
    };
    Global_Variables::bPrint = true;
    for (const auto& c : cases) {
        host.Clear();
        StoReg[kRegI] = c.before;
        Stk = {1, 2, 3, 4, 5};
        prgLine = 10;
        Key(c.token);
        // The last digit of the step is worth 1E-5, so 1e-9 absorbs binary rounding and still
        // catches a changed limit or step.
        EXPECT_NEAR(StoReg[kRegI], c.after, 1e-9) << c.name;
        EXPECT_EQ(prgLine, c.skip ? 11 : 10) << c.name;
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{std::string("[ ") + c.token + " ]→ I =", c.shown}}))
            << c.name;
        // The count happens in the register alone; all five stack cells, LastX included, keep
        // their values.
        EXPECT_EQ(Stk, (std::array<double, 5>{1, 2, 3, 4, 5})) << c.name;
    }
}

// Converting NaN, an infinity or 1e300 to an integer type is undefined in C++, so the counters
// cannot be split by a plain cast. Only the absence of an error is fixed here, not the resulting
// value. ISG works on whatever DSE left in the register.
TEST_F(ConditionalTest, LoopCountersStayDefinedForValuesWithoutAFraction) {
    for (double value : {kNaN, std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
        StoReg[kRegI] = value;
        Key("DSE");
        Key("ISG");
        EXPECT_FALSE(Global_Variables::bError) << value;
    }
}

TEST_F(ConditionalTest, FlagsSetClearAndTest) {
    Global_Variables::bPrint = true;
    // The pointer runs through both pairs: a set flag leaves it at 20, a cleared one moves it to
    // 21.
    prgLine = 20;
    Keys("SF:3 FS?:3");
    EXPECT_TRUE(bFlag[3]);
    EXPECT_EQ(prgLine, 20);
    Keys("CF:3 FS?:3");
    EXPECT_FALSE(bFlag[3]);
    EXPECT_EQ(prgLine, 21);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ SF ] [ 3 ] =", "TRUE"},
                                                {"[ FS? ] [ 3 ] =", "TRUE"},
                                                {"[ CF ] [ 3 ] =", "FALSE"},
                                                {"[ FS? ] [ 3 ] =", "FALSE"}}));
    // Flag 3 is cleared again by now, so an all-false array shows that no other flag was touched.
    EXPECT_EQ(bFlag, (std::array<bool, 10>{}));
}

TEST_F(ConditionalTest, AFlagNumberIsTheOperandsLeadingNumberTruncated) {
    // In these codes 43|4 is SF and the third field is its operand. Text after the number is
    // ignored, and an operand with no number counts as 0. The range applies after truncation, so
    // -0.5 becomes flag 0 and is accepted.
    const struct {
        const char* code;
        int flag;
    } cases[] = {{"43|4|9", 9}, {"43|4|0", 0}, {"43|4|3.7", 3}, {"43|4|2abc", 2},
                 {"43|4|abc", 0}, {"43|4|", 0}, {"43|4|-0.5", 0}, {"43|4|+4", 4}};
    for (const auto& c : cases) {
        bFlag.fill(false);
        Key(c.code);
        EXPECT_FALSE(Global_Variables::bError) << c.code;
        // Checks all ten flags, so setting a second one would show too.
        for (int flag = 0; flag < 10; ++flag) EXPECT_EQ(bFlag[flag], flag == c.flag) << c.code;
    }
}

TEST_F(ConditionalTest, AFlagNumberOutsideTheFlagsFailsAndChangesNothing) {
    // An exponent belongs to the number: 1e1 is 10 and fails, rather than setting flag 1. Unlike
    // plain text, inf and nan do not fall back to flag 0.
    const struct {
        const char* code;
        const char* title;
    } cases[] = {{"43|4|12", "ERROR: 'SF' Flag"},  {"43|5|10", "ERROR: 'CF' Flag"},
                 {"43|6|-1", "ERROR: 'FS?' Flag"}, {"43|4|1e1", "ERROR: 'SF' Flag"},
                 {"43|4|inf", "ERROR: 'SF' Flag"},  {"43|4|nan", "ERROR: 'SF' Flag"}};
    Global_Variables::bPrint = true;
    for (const auto& c : cases) {
        host.Clear();
        // Cleared for each case, or the error of the previous one would satisfy the check below.
        Global_Variables::bError = false;
        bFlag.fill(true);
        // A failing FS? is not an answer of NO, so the pointer has to stay at 30.
        prgLine = 30;
        // The open entry is closed and printed before the operand is refused; the flag key then
        // adds no row of its own.
        bEdit = true;
        Key(c.code);
        EXPECT_TRUE(Global_Variables::bError) << c.code;
        EXPECT_EQ(Global_Variables::errTitle, c.title) << c.code;
        EXPECT_EQ(Global_Variables::errMsg, "Flag Non-Exist: the flags are 0 to 9");
        EXPECT_EQ(bFlag, (std::array<bool, 10>{true, true, true, true, true, true, true, true, true, true}));
        EXPECT_EQ(prgLine, 30) << c.code;
        EXPECT_FALSE(bEdit);
        EXPECT_EQ(host.rows.size(), 1u) << "only the number being keyed: " << c.code;
    }
}

}  // namespace
