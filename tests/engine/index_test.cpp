// The index register I and indirect access through (i).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

constexpr const char* kOutOfRange = "Index Register content is out of range (0-19).";


class IndexTest : public EngineTest {};

// Which register I addresses; -1 for the out-of-range error.
struct IndirectCase {
    const char* name;
    double i;
    int index;
};

const IndirectCase kIndirectCases[] = {
    {"plain", 5, 5},
    {"sign ignored", -5, 5},
    {"zero", 0, 0},
    {"fraction dropped", 12.7, 12},
    {"last register", 19.99, 19},
    {"rounds up to ten at 11 digits", 9.999999999999, 10},
    {"rounds up to twenty at 11 digits", 19.999999999999, -1},
    {"I itself is out of range", 20, -1},
    {"negative beyond range", -20, -1},
    {"beyond a 64-bit integer", 1E30, -1},
    {"infinite", std::numeric_limits<double>::infinity(), -1},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), -1},
};

// A successful exchange swaps X with the register without lifting the stack. A refused index
// leaves the stack and all twenty registers as they were.
TEST_F(IndexTest, ExchangeWithIndirectRegister) {
    for (const auto& c : kIndirectCases) {
        ResetEngine();
        for (int r = 0; r < 20; ++r) StoReg[r] = 100 + r;
        StoReg[kRegI] = c.i;
        SetStack(7, 2, 3, 4);
        Stk[kLastX] = 9;
        Key("x⇄(i)");
        if (c.index < 0) {
            EXPECT_TRUE(Global_Variables::bError) << c.name;
            EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'X⇄(i)'") << c.name;
            EXPECT_EQ(Global_Variables::errMsg, kOutOfRange) << c.name;
            EXPECT_EQ(Stack(), (std::array<double, 4>{7, 2, 3, 4})) << c.name;
            for (int r = 0; r < 20; ++r) EXPECT_EQ(StoReg[r], 100 + r) << c.name;
        } else {
            EXPECT_FALSE(Global_Variables::bError) << c.name;
            EXPECT_EQ(Stack(), (std::array<double, 4>{100.0 + c.index, 2, 3, 4})) << c.name;
            EXPECT_EQ(StoReg[c.index], 7) << c.name;
        }
        EXPECT_EQ(Stk[kLastX], 9) << c.name;
        EXPECT_TRUE(bLift) << c.name;
    }
}

// Both recalls push the register onto the stack, so with index 5 the stack 7, 2, 3, 4 becomes 105,
// 7, 2, 3. The store copies X and leaves the stack as it was. Each key has its own error title,
// but the message is shared.
TEST_F(IndexTest, RecallAndStoreThroughIndirectRegister) {
    const struct {
        const char* token;
        const char* title;
        bool store;
    } ops[] = {
        {"(i)", "ERROR: '(i)' operation", false},
        {"RCL(i)", "ERROR: 'RCL ( i )' operation", false},
        {"STO(i)", "ERROR: 'STO ( i )' operation", true},
    };
    for (const auto& op : ops) {
        for (const auto& c : kIndirectCases) {
            ResetEngine();
            for (int r = 0; r < 20; ++r) StoReg[r] = 100 + r;
            StoReg[kRegI] = c.i;
            SetStack(7, 2, 3, 4);
            Key(op.token);
            const std::string what = std::string(op.token) + ", " + c.name;
            if (c.index < 0) {
                EXPECT_TRUE(Global_Variables::bError) << what;
                EXPECT_EQ(Global_Variables::errTitle, op.title) << what;
                EXPECT_EQ(Global_Variables::errMsg, kOutOfRange) << what;
                EXPECT_EQ(Stack(), (std::array<double, 4>{7, 2, 3, 4})) << what;
                for (int r = 0; r < 20; ++r) EXPECT_EQ(StoReg[r], 100 + r) << what;
            } else if (op.store) {
                EXPECT_EQ(StoReg[c.index], 7) << what;
                EXPECT_EQ(Stack(), (std::array<double, 4>{7, 2, 3, 4})) << what;
            } else {
                EXPECT_EQ(Stack(), (std::array<double, 4>{100.0 + c.index, 7, 2, 3})) << what;
            }
        }
    }
}

// With lift on, the recalled value pushes the stack up and 4 is lost; with lift off it replaces X
// and leaves Y to T in place. Either way lift is on afterwards, so a number keyed next does not
// overwrite the recalled one.
TEST_F(IndexTest, RecallsLiftOnlyWhenLiftIsEnabled) {
    for (const char* token : {"(i)", "RCL(i)", "I", "RCLI"}) {
        for (bool lift : {true, false}) {
            ResetEngine();
            StoReg[kRegI] = 3;
            StoReg[3] = 30;
            SetStack(1, 2, 3, 4);
            bLift = lift;  // false as after ENTER
            Key(token);
            const double recalled = std::string(token).ends_with("I") ? 3 : 30;
            const std::array<double, 4> expected =
                lift ? std::array<double, 4>{recalled, 1, 2, 3}
                     : std::array<double, 4>{recalled, 2, 3, 4};
            EXPECT_EQ(Stack(), expected) << token << (lift ? " lift on" : " lift off");
            EXPECT_TRUE(bLift) << token;
        }
    }
}

TEST_F(IndexTest, IOperationsMoveValuesBetweenXAndI) {
    SetStack(5, 2, 3, 4);
    StoReg[kRegI] = 8;
    Key("x⇄I");
    EXPECT_EQ(Stk[kX], 8);
    EXPECT_EQ(StoReg[kRegI], 5);
    Key("x⇄I");
    EXPECT_EQ(Stk[kX], 5);
    EXPECT_EQ(StoReg[kRegI], 8);

    Key("STOI");
    EXPECT_EQ(StoReg[kRegI], 5);
    EXPECT_EQ(Stack(), (std::array<double, 4>{5, 2, 3, 4}));
}

TEST_F(IndexTest, NoneOfTheEightTouchesLastX) {
    for (const char* token : {"x⇄(i)", "(i)", "I", "x⇄I", "STO(i)", "STOI", "RCL(i)", "RCLI"}) {
        ResetEngine();
        // A valid index, so that the indirect keys succeed too.
        StoReg[kRegI] = 2;
        SetStack(1, 2, 3, 4);
        Stk[kLastX] = 9;
        Key(token);
        EXPECT_EQ(Stk[kLastX], 9) << token;
    }
}

TEST_F(IndexTest, TapeEntries) {
    const struct {
        const char* token;
        double i;
        TapeRow row;
    } cases[] = {
        {"x⇄(i)", 12.7, {"[ X⇄( i ) ] ⇄ R(12) →", "+6.00"}},
        {"(i)", 12.7, {"[ ( i ) ] -> R(12) →", "+6.00"}},
        {"RCL(i)", 12.7, {"[ RCL ][ ( i ) ] ", "+6.00"}},
        {"STO(i)", 12.7, {"[ STO ][ ( i ) ] ", ""}},
        {"I", 12.7, {"[ I ]→", "+12.70"}},
        {"RCLI", 12.7, {"[ RCL ][ I ] =", "+12.70"}},
        {"x⇄I", 12.7, {"[ X⇄I ] =", "+12.70"}},
        {"STOI", 12.7, {"[ STO ][ I ] ", ""}},
        // After a failure the entry names the refused index and shows the unchanged X.
        {"x⇄(i)", 25.5, {"[ X⇄( i ) ] ⇄ R(25) →", "+1.00"}},
        {"(i)", -1E30, {"[ ( i ) ] -> R(1000000000000000019884624838656) →", "+1.00"}},
        {"(i)", std::numeric_limits<double>::infinity(), {"[ ( i ) ] -> R(∞) →", "+1.00"}},
        {"STO(i)", 25, {"[ STO ][ ( i ) ] ", ""}},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        StoReg[kRegI] = c.i;
        StoReg[12] = 6;
        SetStack(1, 0, 0, 0);
        bLift = false;
        Key(c.token);
        ASSERT_EQ(host.rows.size(), 1u) << c.token;
        EXPECT_EQ(host.rows[0], c.row) << c.token << " I=" << c.i;
    }
}

// An index of 25 is out of range, so STO(i) fails. The keyed 2 is still printed first, the
// operation prints its own row, the entry is closed and lift comes on, just as after a success.
TEST_F(IndexTest, KeyedNumberIsPrintedFirstAndEntryEndsAlsoAfterFailure) {
    Global_Variables::bPrint = true;
    StoReg[kRegI] = 25;
    Keys("2 STO(i)");
    ASSERT_EQ(host.rows.size(), 2u);
    EXPECT_EQ(host.rows[0], (TapeRow{"", "+2.00"}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ STO ][ ( i ) ] ", ""}));
    EXPECT_FALSE(bEdit);
    EXPECT_TRUE(bLift);
    // The report follows the operation's own entry.
    Global_Methods::ShowErrorMessage();
    ASSERT_EQ(host.rows.size(), 3u);
    EXPECT_EQ(host.rows[2], (TapeRow{"ERROR: 'STO ( i )' operation", ""}));
}

// Only bError tells whether an operation failed. The texts may be left over from an earlier error,
// so their presence must not be read as a sign of a new one.
TEST_F(IndexTest, SuccessLeavesThePreviousErrorTextsAlone) {
    Global_Variables::errTitle = "ERROR: earlier";
    Global_Variables::errMsg = "earlier";
    StoReg[kRegI] = 4;
    Keys("x⇄(i) (i) STO(i) RCL(i)");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: earlier");
    EXPECT_EQ(Global_Variables::errMsg, "earlier");
}

}  // namespace
