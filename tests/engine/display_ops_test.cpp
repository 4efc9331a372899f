// FIX, SCI and ENG, USER mode, and the held-key texts of PREFIX and MEM.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

class DisplayOpsTest : public EngineTest {};

// The last field of a code is the number of decimals, so 42|7|4 selects FIX with 4. Each key
// prints one row, its label beside X in the format just chosen: 1234.5678 becomes +1,235. at FIX 0
// and +1.23E+03 at SCI 2. X keeps its full value whatever the rounding on the tape shows.
TEST_F(DisplayOpsTest, FormatKeysSetModeAndDecimals) {
    const struct {
        const char* code;
        const char* mode;
        int decimals;
        TapeRow row;
    } cases[] = {
        {"42|7|4", "FIX", 4, {"[ FIX ] [ 4 ]→", "+1,234.5678"}},
        {"42|7|0", "FIX", 0, {"[ FIX ] [ 0 ]→", "+1,235."}},
        {"42|8|2", "SCI", 2, {"[ SCI ] [ 2 ]→", "+1.23E+03"}},
        {"42|8|0", "SCI", 0, {"[ SCI ] [ 0 ]→", "+1.E+03"}},
        {"42|9|9", "ENG", 9, {"[ ENG ] [ 9 ]→", "+1.234567800E+03"}},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        Stk[kX] = 1234.5678;
        // A marker value: choosing a format must leave LAST X untouched.
        Stk[kLastX] = 9;
        Key(c.code);
        EXPECT_EQ(Settings_Vars::fixMode, c.mode) << c.code;
        EXPECT_EQ(Settings_Vars::nDecs, c.decimals) << c.code;
        EXPECT_EQ(Stk[kX], 1234.5678) << c.code;
        EXPECT_EQ(Stk[kLastX], 9) << c.code;
        EXPECT_FALSE(Global_Variables::bError) << c.code;
        ASSERT_EQ(host.rows.size(), 1u) << c.code;
        EXPECT_EQ(host.rows[0], c.row) << c.code;
    }
}

// Keying 2 leaves an entry open. FIX first closes it and prints it with the two decimals still in
// force, then switches and prints the result with four. Changing the mode before closing the entry
// would make both rows alike.
TEST_F(DisplayOpsTest, KeyedNumberIsPrintedInTheOldFormat) {
    Global_Variables::bPrint = true;
    Keys("2 FIX:4");
    ASSERT_EQ(host.rows.size(), 2u);
    EXPECT_EQ(host.rows[0], (TapeRow{"", "+2.00"}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ FIX ] [ 4 ]→", "+2.0000"}));
    EXPECT_FALSE(bEdit);
    EXPECT_TRUE(bLift);
    EXPECT_EQ(dspLine.substr(0, 7), "+2.0000");
}

// A program line read from a file may carry any operand: it counts by its numeric value
// truncated toward zero, and only 0..15 decimals are taken.
TEST_F(DisplayOpsTest, FormatOperandCountsByItsValueTruncated) {
    // 1E1 counts as 10, -0.5 truncates to 0 and is taken, and text without a leading number, such
    // as x or nothing, counts as 0. 15.9 passes as 15 while 16 and -1 are refused, so the range
    // check applies to the truncated value. The label repeats the operand as written, not the
    // value it came to.
    const struct {
        const char* code;
        const char* mode;
        int decimals;  // -1: refused
        const char* label;
    } cases[] = {
        {"42|7|12", "FIX", 12, "[ FIX ] [ 12 ]→"},
        {"42|8|15", "SCI", 15, "[ SCI ] [ 15 ]→"},
        {"42|7|4.5", "FIX", 4, "[ FIX ] [ 4.5 ]→"},
        {"42|9|15.9", "ENG", 15, "[ ENG ] [ 15.9 ]→"},
        {"42|7|-0.5", "FIX", 0, "[ FIX ] [ -0.5 ]→"},
        {"42|8|1E1", "SCI", 10, "[ SCI ] [ 1E1 ]→"},
        {"42|8|07", "SCI", 7, "[ SCI ] [ 07 ]→"},
        {"42|8|x", "SCI", 0, "[ SCI ] [ x ]→"},
        {"42|9|", "ENG", 0, "[ ENG ] [  ]→"},
        {"42|7|3abc", "FIX", 3, "[ FIX ] [ 3abc ]→"},
        {"42|8|16", "SCI", -1, nullptr},
        {"42|7|-1", "FIX", -1, nullptr},
        {"42|9|1E300", "ENG", -1, nullptr},
        {"42|7|1E999", "FIX", -1, nullptr},
        {"42|7|NAN", "FIX", -1, nullptr},
    };
    for (const auto& c : cases) {
        ResetEngine();
        // No key in the table selects ALL, so fixMode shows both that an accepted key changed it
        // and that a refused one did not.
        Settings_Vars::fixMode = "ALL";
        Settings_Vars::nDecs = 3;
        Global_Variables::bPrint = true;
        host.Clear();
        Stk[kX] = 2;
        // Stands in for a number being keyed: the operation must close the entry and print 2
        // before its own result, and it closes the entry even when the operand is refused.
        bEdit = true;
        Key(c.code);
        EXPECT_FALSE(bEdit) << c.code;
        EXPECT_EQ(Stk[kX], 2) << c.code;
        if (c.decimals < 0) {
            EXPECT_TRUE(Global_Variables::bError) << c.code;
            EXPECT_EQ(Global_Variables::errTitle, std::string("ERROR: '") + c.mode + "' operation") << c.code;
            EXPECT_EQ(Global_Variables::errMsg, "Number of decimals is out of range (0-15).") << c.code;
            EXPECT_EQ(Settings_Vars::fixMode, "ALL") << c.code;
            EXPECT_EQ(Settings_Vars::nDecs, 3) << c.code;
            // Only the keyed number: no result line after a failure.
            EXPECT_EQ(host.rows.size(), 1u) << c.code;
        } else {
            EXPECT_FALSE(Global_Variables::bError) << c.code;
            EXPECT_EQ(Settings_Vars::fixMode, c.mode) << c.code;
            EXPECT_EQ(Settings_Vars::nDecs, c.decimals) << c.code;
            ASSERT_EQ(host.rows.size(), 2u) << c.code;
            // Display(2) runs under the settings the key has just made, so the row matches only if
            // the key printed after switching the format.
            EXPECT_EQ(host.rows[1], (TapeRow{c.label, Global_Methods::Display(2)})) << c.code;
        }
    }
}

// The label names the state after the press, so the first row says ON and the second OFF. The
// third press leaves USER on to show that InitMemory() turns it off.
TEST_F(DisplayOpsTest, UserTogglesAndSaysSo) {
    Global_Variables::bPrint = true;
    Stk[kX] = 3;
    Keys("USER USER");
    EXPECT_FALSE(bUser);
    ASSERT_EQ(host.rows.size(), 2u);
    EXPECT_EQ(host.rows[0], (TapeRow{"[ USER ]→ON", "+3.00"}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ USER ]→OFF", "+3.00"}));
    Key("USER");
    EXPECT_TRUE(bUser);
    InitMemory();
    EXPECT_FALSE(bUser);
}

// PREFIX shows the mantissa of X rounded to nDigits digits, with no point, no exponent and a plus
// sign even for a negative X: -123.456 gives +1234560000. Rounding 9.99999999996 to ten digits
// carries to 10, so the mantissa becomes 1 followed by nine zeros instead of gaining an eleventh
// digit.
TEST_F(DisplayOpsTest, PrefixShowsTheFullMantissa) {
    const struct {
        const char* name;
        double x;
        int digits;
        const char* line;
    } cases[] = {
        {"negative", -123.456, 10, "+1234560000"},
        {"zero", 0, 10, "+0000000000"},
        {"two thirds rounds", 2.0 / 3, 10, "+6666666667"},
        {"sixteen digits", 2.0 / 3, 16, "+6666666666666666"},
        {"small", 1.5E-50, 12, "+150000000000"},
        {"carry into the exponent", 9.99999999996, 10, "+1000000000"},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Settings_Vars::nDigits = c.digits;
        Global_Variables::bPrint = true;
        host.Clear();
        Stk[kX] = c.x;
        bEdit = true;
        Key("PREFIX");
        EXPECT_EQ(dspLine, c.line) << c.name;
        EXPECT_EQ(Stk[kX], c.x) << c.name;
        EXPECT_FALSE(bEdit) << c.name;
        // No keyed-number line: only the mantissa.
        ASSERT_EQ(host.rows.size(), 1u) << c.name;
        EXPECT_EQ(host.rows[0], (TapeRow{"[ PREFIX ]", c.line})) << c.name;
    }
}

TEST_F(DisplayOpsTest, MemShowsTheFreeProgramLines) {
    const struct {
        const char* name;
        // Inclusive bounds; 0 and -1 make the fill loop run zero times.
        int first, last;  // used program lines
        const char* line;
    } cases[] = {
        {"empty memory", 0, -1, " P-999 r-20"},
        {"ten lines", 1, 10, " P-989 r-20"},
        {"one line in the middle", 500, 500, " P-998 r-20"},
        {"full memory", 1, 999, " P-000 r-20"},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Global_Variables::bPrint = true;
        host.Clear();
        for (int line = c.first; line <= c.last; ++line) PrgLst.Set(line, "36");
        Key("MEM");
        EXPECT_EQ(dspLine, c.line) << c.name;
        ASSERT_EQ(host.rows.size(), 1u) << c.name;
        EXPECT_EQ(host.rows[0], (TapeRow{"[ MEM ] ", c.line})) << c.name;
        EXPECT_TRUE(host.spoken.empty()) << c.name;
    }
}

TEST_F(DisplayOpsTest, MemSpeaksWhenSpeechIsOn) {
    Settings_Vars::bSpeak = true;
    for (int line = 1; line <= 10; ++line) PrgLst.Set(line, "40");
    Key("MEM");
    ASSERT_EQ(host.spoken.size(), 1u);
    EXPECT_EQ(host.spoken[0], "989 Free program lines, 20 storage registers");
}

TEST_F(DisplayOpsTest, HeldKeyTextsReplaceTheProgramLineInProgramMode) {
    bPrgMode = true;
    PrgLst.Set(1, "36");
    prgLine = 1;
    Stk[kX] = 5;
    Key("MEM");
    EXPECT_EQ(dspLine, " P-998 r-20");
    Key("PREFIX");
    EXPECT_EQ(dspLine, "+5000000000");
    EndOfEditing();  // what the key's release rebuilds
    EXPECT_EQ(dspLine.substr(0, 5), " 001-");
}

TEST_F(DisplayOpsTest, OnlyTheFormatKeysAreProgramSteps) {
    for (const char* code : {"42|45", "42|35", "43|45"}) {
        const Operation* op = FindOperation(code);
        ASSERT_NE(op, nullptr) << code;
        EXPECT_TRUE(op->keyboardOnly) << code;
    }
    // FindOperation() takes the whole code including its operand, so 42|7|1 must resolve just as
    // the shorter codes above do.
    for (const char* code : {"42|7|1", "42|8|1", "42|9|1"}) {
        const Operation* op = FindOperation(code);
        ASSERT_NE(op, nullptr) << code;
        EXPECT_FALSE(op->keyboardOnly) << code;
    }
}

}  // namespace
