// Stack moves, their tape rows and stack lift; the prefix keys f and g.
#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

using Stack = std::array<double, 5>;  // LAST X, X, Y, Z, T

// keys is what gets pressed, and after, lift and row are the whole stack, the lift flag and the
// single tape row expected from it.
struct MoveCase {
    const char* name;
    const char* keys;
    Stack after;
    bool lift;
    TapeRow row;
};

// From LAST X = 9, X = 1, Y = 2, Z = 3, T = 4 with lift enabled.
const MoveCase kMoves[] = {
    {"ENTER", "ENTER", {9, 1, 1, 2, 3}, false, {"[ ENTER ]", ""}},
    {"roll down", "R↓", {9, 2, 3, 4, 1}, true, {"[ R↓ ] ", "+2.00"}},
    {"roll up", "R↑", {9, 4, 1, 2, 3}, true, {"[ R↑ ] ", "+4.00"}},
    {"exchange", "x⇄y", {9, 2, 1, 3, 4}, true, {"[ X⇄Y ]", "+2.00"}},
    {"clear X", "CLx", {9, 0, 2, 3, 4}, false, {"[ CLX ] =", "+0.00"}},
    {"LAST X lifts", "LSTx", {9, 9, 1, 2, 3}, true, {"[ LSTX ]→", "+9.00"}},
};

class StackTest : public EngineTest {
protected:
    // The base set-up runs first so that it cannot overwrite the stack and print flag chosen here.
    // Without printing on, the moves would leave no rows to compare.
    void SetUp() override {
        EngineTest::SetUp();
        Calculator::Stk = {9, 1, 2, 3, 4};
        Global_Variables::bPrint = true;
    }
};

TEST_F(StackTest, Moves) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        // Stack, flag and tape are put back for each move, since the one before has changed them.
        // Lift starts enabled, so the cases expecting false prove that ENTER and CLx turn it off.
        Calculator::Stk = {9, 1, 2, 3, 4};
        Calculator::bLift = true;
        host.Clear();
        Keys(c.keys);
        EXPECT_EQ(Calculator::Stk, c.after);
        EXPECT_EQ(Calculator::bLift, c.lift);
        EXPECT_EQ(host.rows, std::vector<TapeRow>{c.row});
        EXPECT_FALSE(Calculator::bEdit);
    }
}

TEST_F(StackTest, FourRollsComeBack) {
    // Each sequence should undo itself, so the next one starts from the same stack without a
    // reset. LAST X takes no part in the rolls and stays 9.
    for (const char* keys : {"R↓ R↓ R↓ R↓", "R↑ R↑ R↑ R↑", "R↓ R↑", "x⇄y x⇄y"}) {
        SCOPED_TRACE(keys);
        Keys(keys);
        EXPECT_EQ(Calculator::Stk, (Stack{9, 1, 2, 3, 4}));
    }
}

TEST_F(StackTest, EnterEndsTheEntryAndTheNextNumberOverwrites) {
    Keys("7 ENTER");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", "+7.00"}, {"[ ENTER ]", ""}}));
    EXPECT_EQ(Calculator::LastFn, "36");
    Keys("5");
    // 7 lifts the stack to 7, 1, 2, 3 and ENTER makes it 7, 7, 1, 2 with lift off. The 5 then
    // replaces X and leaves the 7 in Y.
    EXPECT_EQ(Calculator::Stk, (Stack{9, 5, 7, 1, 2}));
}

TEST_F(StackTest, EnterLiftsWhateverTheFlag) {
    Keys("ENTER ENTER");
    // The first ENTER gives 1, 1, 2, 3 and turns lift off, yet the second still lifts, to 1, 1, 1,
    // 2.
    EXPECT_EQ(Calculator::Stk, (Stack{9, 1, 1, 1, 2}));
}

TEST_F(StackTest, EnterReplacesTheSumMarker) {
    // 49 is the marker that makes the next Σ+ skip the y sums. ENTER has to overwrite it so that a
    // newly keyed y is counted.
    Calculator::LastFn = "49";
    Keys("ENTER");
    EXPECT_EQ(Calculator::LastFn, "36");
}

TEST_F(StackTest, ClearXDropsTheEntryWithoutARow) {
    Keys("1 2 CLx");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ CLX ] =", "+0.00"}}));
    Keys("5");
    // Keying 12 had lifted the stack to 12, 1, 2, 3. CLx zeroes X and turns lift off, so 5 lands
    // on the zero and 1, 2, 3 stay put.
    EXPECT_EQ(Calculator::Stk, (Stack{9, 5, 1, 2, 3}));
}

TEST_F(StackTest, LastXOverwritesAfterEnterOrClear) {
    for (const char* before : {"ENTER", "CLx"}) {
        SCOPED_TRACE(before);
        Calculator::Stk = {9, 1, 2, 3, 4};
        Keys(before);
        // Y differs between the two cases, 1 after ENTER and 2 after CLx, so it is noted here to
        // show that LSTx replaces X without lifting.
        const Stack lifted = Calculator::Stk;
        Keys("LSTx");
        EXPECT_EQ(Calculator::X(), 9);
        EXPECT_EQ(Calculator::Stk[Calculator::kY], lifted[Calculator::kY]);
    }
}

TEST_F(StackTest, MovesDuringAnEntryPrintItFirst) {
    Keys("2 . 5 LSTx");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", "+2.50"}, {"[ LSTX ]→", "+9.00"}}));
    // The entry is kept as a number of its own: 2.5 has lifted the old stack once, and LSTx lifts
    // again and puts 9 above it.
    EXPECT_EQ(Calculator::Stk, (Stack{9, 9, 2.5, 1, 2}));
}

TEST_F(StackTest, Prefixes) {
    struct Case {
        const char* before;
        const char* key;
        const char* after;
    };
    // A prefix pressed twice cancels itself and otherwise replaces what was pending. The exception
    // is g after 45, which is appended to give 45|43.
    const Case cases[] = {
        {"", "f", "42"},   {"42", "f", ""},   {"43", "f", "42"},     {"44", "f", "42"},
        {"45", "f", "42"}, {"49", "f", "42"}, {"", "g", "43"},       {"43", "g", ""},
        {"42", "g", "43"}, {"44", "g", "43"}, {"45", "g", "45|43"}, {"49", "g", "43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.key);
        Calculator::LastFn = c.before;
        Keys(c.key);
        EXPECT_EQ(Calculator::LastFn, c.after);
    }
}

TEST_F(StackTest, PrefixesLeaveTheEntryRunning) {
    // f is replaced by g and the second g cancels the first, so the 2 continues the number begun
    // with 1.
    Keys("1 f g g 2");
    EXPECT_EQ(Calculator::editNum, "+12");
    EXPECT_TRUE(host.rows.empty());
}

TEST_F(StackTest, PrefixesAreNoProgramSteps) {
    for (const char* code : {"42", "43"}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Calculator::FindOperation(code), nullptr);
        EXPECT_TRUE(Calculator::FindOperation(code)->keyboardOnly);
    }
    // A code that begins with 43 can be a program step although 43 alone cannot: the flag belongs
    // to the complete code.
    for (const char* code : {"36", "33", "34", "43|33", "43|35", "43|36"}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Calculator::FindOperation(code), nullptr);
        EXPECT_FALSE(Calculator::FindOperation(code)->keyboardOnly);
    }
}

}  // namespace
