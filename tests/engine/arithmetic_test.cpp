/*
 * Presses calculator keys by their labels and checks the stack, Last X, the error globals and the
 * rows printed on the tape. PutOnStack fills the registers with its last number in X; Keying
 * instead leaves a number still being entered, which the next key completes and prints as a row of
 * its own. Key then runs the operation. The tables reuse one calculator, so each pass clears the
 * tape and loads the stack again.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/stack_setup.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

using Calculator::Stk;
using Calculator::kLastX, Calculator::kX, Calculator::kY, Calculator::kZ, Calculator::kT;
namespace G = Global_Variables;

// Overflow is a result here, not an error: X becomes infinite and bError stays false.
constexpr double kInf = std::numeric_limits<double>::infinity();

class Arithmetic : public EngineTest {
protected:
    // Printing goes on after the base set-up, so nothing done there can undo it; the checks on
    // host.rows count on it.
    void SetUp() override {
        EngineTest::SetUp();
        G::bPrint = true;
    }
};

// The list fills T, Z, Y, X, so division starts from 8, 7, 6, 3. Y is the left operand: 6 ÷ 3 = 2
// goes to X, 7 drops to Y, 8 drops to Z and T keeps its 8. Last X holds the old X, 3.
TEST_F(Arithmetic, TwoNumberOperationsDropTheStack) {
    struct Case {
        const char* key;
        double y, x, result;
        const char* label;
    };
    const Case cases[] = {
        {"÷", 6, 3, 2, "[ ÷ ] ="},
        {"-", 6, 3, 3, "[ - ] ="},
        {"+", 6, 3, 9, "[ + ] ="},
        {"×", 6, 3, 18, "[ x ] ="},
        {"yˣ", 2, 10, 1024, "[ yˣ ] ="},
        {"yˣ", -2, 3, -8, "[ yˣ ] ="},
        {"yˣ", 0, 2, 0, "[ yˣ ] ="},
        {"yˣ", 10, 400, kInf, "[ yˣ ] ="},
        {"+", 1E308, 1E308, kInf, "[ + ] ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.y) + ", " + std::to_string(c.x));
        host.Clear();
        PutOnStack({8, 7, c.y, c.x});
        Key(c.key);
        EXPECT_EQ(Stk[kX], c.result);
        EXPECT_EQ(Stk[kY], 7);
        EXPECT_EQ(Stk[kZ], 8);
        EXPECT_EQ(Stk[kT], 8);
        EXPECT_EQ(Stk[kLastX], c.x);
        EXPECT_FALSE(G::bError);
        // ASSERT stops the test here, since reading rows[0] of an empty list would be undefined.
        ASSERT_EQ(host.rows.size(), 1u);
        EXPECT_EQ(host.rows[0].keys, c.label);
    }
}

TEST_F(Arithmetic, OneNumberOperationsReplaceX) {
    struct Case {
        const char* key;
        double x, result;
        const char* label;
    };
    // INT cuts -2.5 to -2, but takes a number within a hair of the next integer as that integer.
    // FRAC is X less that result, so 0.99999999999999 gives INT 1 and a small negative FRAC. LOG
    // of 1000 falls just short of 3, as ln 1000 / ln 10 does in double arithmetic. The RND rows
    // count on two decimals being set.
    const Case cases[] = {
        {"√x", 2, 1.4142135623730951, "[ √x ] ="},
        {"√x", 0, 0, "[ √x ] ="},
        {"eˣ", 1, 2.718281828459045, "[ eˣ ] ="},
        {"eˣ", 1000, kInf, "[ eˣ ] ="},
        {"10ˣ", 2, 100, "[ 10ˣ ] ="},
        {"10ˣ", 400, kInf, "[ 10ˣ ] ="},
        {"1/x", 4, 0.25, "[ 1/X ]  ="},
        {"x²", -3, 9, "[ x² ] ="},
        {"LN", 1, 0, "[ LN ] ="},
        {"LOG", 1000, 2.9999999999999996, "[ LOG ] ="},
        {"LOG", 100, 2, "[ LOG ] ="},
        {"ABS", -7, 7, "[ ABS ] ="},
        {"INT", -2.5, -2, "[ INT ] ="},
        {"FRAC", -2.5, -0.5, "[ FRAC ]→"},
        {"INT", 0.99999999999999, 1, "[ INT ] ="},
        {"FRAC", 0.99999999999999, -9.992007221626409E-15, "[ FRAC ]→"},
        {"INT", 2.9999999999999996, 3, "[ INT ] ="},
        {"FRAC", 2.9999999999999996, -4.440892098500626E-16, "[ FRAC ]→"},
        {"RND", 2.71828, 2.72, "[ RND ] ="},
        {"RND", -2.71828, -2.72, "[ RND ] ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.x));
        host.Clear();
        PutOnStack({8, 7, 6, c.x});
        Key(c.key);
        EXPECT_EQ(Stk[kX], c.result);
        // Nothing drops, because the operation takes one number and gives one back.
        EXPECT_EQ(Stk[kY], 6);
        EXPECT_EQ(Stk[kZ], 7);
        EXPECT_EQ(Stk[kT], 8);
        EXPECT_EQ(Stk[kLastX], c.x);
        EXPECT_FALSE(G::bError);
        ASSERT_EQ(host.rows.size(), 1u);
        EXPECT_EQ(host.rows[0].keys, c.label);
    }
}

TEST_F(Arithmetic, PercentagesKeepY) {
    // 15 % of 200 is 30, and 200 stays in Y for a following + or -.
    PutOnStack({200, 15});
    Key("%");
    EXPECT_EQ(Stk[kX], 30);
    EXPECT_EQ(Stk[kY], 200);
    EXPECT_EQ(Stk[kLastX], 15);
    EXPECT_EQ(host.rows.back().keys, "[ % ] =");

    // The change is measured against Y: (60 - 50) / 50 · 100 = 20.
    PutOnStack({50, 60});
    Key("∆%");
    EXPECT_EQ(Stk[kX], 20);
    EXPECT_EQ(Stk[kY], 50);
    EXPECT_EQ(Stk[kLastX], 60);
    EXPECT_EQ(host.rows.back().keys, "[ ∆% ] =");
}

TEST_F(Arithmetic, RoundUsesTheNumberOfDecimalsUpToTwelve) {
    Settings_Vars::nDecs = 0;
    PutOnStack({1234.5678});
    Key("RND");
    EXPECT_EQ(Stk[kX], 1235);

    // Fifteen decimals are asked for but twelve are used, so the digits 3456 at the end go.
    Settings_Vars::nDecs = 15;
    PutOnStack({0.1234567890123456});
    Key("RND");
    EXPECT_EQ(Stk[kX], 0.123456789012);

    // The format plays no part: SCI 2 still rounds to two decimals.
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 2;
    PutOnStack({0.000123456});
    Key("RND");
    EXPECT_EQ(Stk[kX], 0);
}

// A refused operation must leave the stack and Last X as they were and report through the error
// globals. LN, LOG and ∆% print their label all the same; the other keys here print nothing more
// than the keyed number.
TEST_F(Arithmetic, RefusedOperandsLeaveTheStack) {
    struct Case {
        const char* key;
        double y, x;
        const char* title;
        const char* message;
        const char* label;  // printed after the failure too, with X unchanged; or nullptr
    };
    const Case cases[] = {
        {"÷", 6, 0, "ERROR: '÷' operation", "Division by 0.0", nullptr},
        {"÷", 6, -0.0, "ERROR: '÷' operation", "Division by 0.0", nullptr},
        {"√x", 6, -4, "ERROR: '√x' calculation", "stack-X < 0.0", nullptr},
        {"yˣ", -8, 1.0 / 3, "ERROR: 'Y^X' calculation",
         "Negative Number Raised to a Non-integer Exponent", nullptr},
        {"yˣ", 0, -1, "ERROR: 'Y^X' calculation", "0.0 Raised to a Negative Exponent", nullptr},
        {"yˣ", 0, 0, "ERROR: 'Y^X' calculation", "0.0 Raised to 0.0", nullptr},
        {"1/x", 6, 0, "ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0", nullptr},
        {"1/x", 6, -0.0, "ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0", nullptr},
        {"LN", 6, 0, "ERROR: 'LN' calculation", "stack-X ≤ 0.0", "[ LN ] ="},
        {"LN", 6, -1, "ERROR: 'LN' calculation", "stack-X ≤ 0.0", "[ LN ] ="},
        {"LOG", 6, 0, "ERROR: 'LOG' calculation", "stack-X ≤ 0.0", "[ LOG ] ="},
        {"∆%", 0, 5, "ERROR: '∆%' calculation", "Division by 0. Y-stack = 0.0", "[ ∆% ] ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.y) + ", " + std::to_string(c.x));
        host.Clear();
        // The flag from the case before would otherwise remain, and a pending error stops the
        // power key before it makes its own checks.
        G::bError = false;
        // The 1 only fills X; Keying writes c.x over it without a lift, so Y, Z and T stay as
        // loaded.
        PutOnStack({8, 7, c.y, 1});
        // 99 is a marker no case produces, so any write to Last X shows.
        Stk[kLastX] = 99;
        Keying(c.x);
        Key(c.key);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, c.title);
        EXPECT_EQ(G::errMsg, c.message);
        EXPECT_EQ(Stk[kX], c.x);
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(Stk[kX]), std::signbit(c.x));
        EXPECT_EQ(Stk[kY], c.y);
        EXPECT_EQ(Stk[kZ], 7);
        EXPECT_EQ(Stk[kT], 8);
        EXPECT_EQ(Stk[kLastX], 99);
        // The keyed number is entered: the next digit starts a new one with lift.
        EXPECT_FALSE(Calculator::bEdit);
        EXPECT_TRUE(Calculator::bLift);
        // The first row is the keyed number, entered before the operation was refused; a second
        // exists where a label is printed despite the failure.
        ASSERT_EQ(host.rows.size(), c.label ? 2u : 1u);
        EXPECT_EQ(host.rows[0].keys, "");
        if (c.label) {
            EXPECT_EQ(host.rows[1], (TapeRow{c.label, host.rows[0].display}));
        }
    }
}

TEST_F(Arithmetic, FailedLogarithmPrintsItsLabelBeforeTheErrorTitle) {
    Keying(0);
    Key("LN");
    // The key only records the error; this call adds the title row, which is why it comes last.
    Global_Methods::ShowErrorMessage();
    const std::vector<TapeRow> expected = {
        {"", "+0.00"}, {"[ LN ] =", "+0.00"}, {"ERROR: 'LN' calculation", ""}};
    EXPECT_EQ(host.rows, expected);
}

TEST_F(Arithmetic, KeyedNumberIsPrintedBeforeTheResult) {
    Keying(2);
    Key("√x");
    const std::vector<TapeRow> expected = {{"", "+2.00"}, {"[ √x ] =", "+1.41"}};
    EXPECT_EQ(host.rows, expected);
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_TRUE(Calculator::bLift);
}

// The title is written before it is known whether the power fails, so bError, not errTitle, tells
// whether there was an error.
TEST_F(Arithmetic, PowerWritesItsTitleOnEveryCall) {
    PutOnStack({2, 3});
    Key("yˣ");
    EXPECT_EQ(Stk[kX], 8);
    EXPECT_FALSE(G::bError);
    EXPECT_EQ(G::errTitle, "ERROR: 'Y^X' calculation");
}

// With the flag already up, the power leaves both operands, prints no row and keeps the earlier
// message.
TEST_F(Arithmetic, PendingErrorStopsThePower) {
    G::bError = true;
    G::errMsg = "earlier";
    PutOnStack({2, 3});
    Key("yˣ");
    EXPECT_EQ(Stk[kX], 3);
    EXPECT_EQ(Stk[kY], 2);
    EXPECT_EQ(G::errMsg, "earlier");
    EXPECT_TRUE(host.rows.empty());
}

// Keying 5 replaces the 4 in X. π then lifts the stack: 5 goes to Y, 3 to Z, 2 to T, and the 1 is
// lost. Last X keeps its marker, since π consumes no operand.
TEST_F(Arithmetic, PiLiftsOnlyWhenLiftIsEnabled) {
    PutOnStack({1, 2, 3, 4});
    Stk[kLastX] = 99;
    Keying(5);
    Key("π");
    EXPECT_EQ(Stk[kX], 3.141592653589793);
    EXPECT_EQ(Stk[kY], 5);
    EXPECT_EQ(Stk[kZ], 3);
    EXPECT_EQ(Stk[kT], 2);
    EXPECT_EQ(Stk[kLastX], 99);
    const std::vector<TapeRow> expected = {{"", "+5.00"}, {"[ π ]→", "+3.14"}};
    EXPECT_EQ(host.rows, expected);

    // As after ENTER: π takes the place of the copy in X.
    PutOnStack({1, 2, 3, 4});
    // With lift off, π overwrites the 4 and Y keeps its 3; the key turns lift on again for the
    // next number.
    Calculator::bLift = false;
    Key("π");
    EXPECT_EQ(Stk[kX], 3.141592653589793);
    EXPECT_EQ(Stk[kY], 3);
    EXPECT_TRUE(Calculator::bLift);
}

// NaN in Y is not equal to 0, so the division check lets it through and the result is NaN without
// an error. NaN differs even from itself, hence isnan.
TEST_F(Arithmetic, NaNPassesTheChecks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PutOnStack({nan, 2});
    Key("∆%");
    EXPECT_FALSE(G::bError);
    EXPECT_TRUE(std::isnan(Stk[kX]));
}

}  // namespace
