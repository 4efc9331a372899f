// Keying numbers: the entry text, the value in X, the display line and refused keys.
#include <algorithm>
#include <cmath>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

struct EntryCase {
    const char* name;
    const char* keys;
    int digits;
    const char* decSep;
    // Raw entry text: the sign comes first even when no digits are left, and the decimal mark is a
    // point even when decSep is a comma.
    const char* editNum;
    double x;
    // Padded with blanks to the sign cell plus nDigits cells, separators not counted. Zeros keyed
    // in front use up cells but are not shown, so 007 gives a shorter line.
    const char* line;
    int refused;  // error sounds
};

const EntryCase kCases[] = {
    {"grouped with a decimal", "1 2 3 4 . 5", 10, ".", "+1234.5", 1234.5, "+1,234.5     ", 0},
    {"decimal comma", "1 2 3 4 . 5", 10, ",", "+1234.5", 1234.5, "+1.234,5     ", 0},
    {"ten digits", "1 2 3 4 5 6 7 8 9 0", 10, ".", "+1234567890", 1234567890, "+1,234,567,890.", 0},
    {"eleventh digit refused", "1 2 3 4 5 6 7 8 9 0 1", 10, ".", "+1234567890", 1234567890,
     "+1,234,567,890.", 1},
    {"point first, nine digits", ". 1 2 3 4 5 6 7 8 9", 10, ".", "+0.123456789", 0.123456789,
     "+0.123456789", 0},
    {"point first, tenth refused", ". 1 2 3 4 5 6 7 8 9 1", 10, ".", "+0.123456789", 0.123456789,
     "+0.123456789", 1},
    {"twelve digits", "1 2 3 4 5 6 7 8 9 0 1 2 3", 12, ".", "+123456789012", 123456789012,
     "+123,456,789,012.", 1},
    {"leading zeros take cells", "0 0 7", 10, ".", "+007", 7, "+7.       ", 0},
    {"EEX starts a number", "EEX", 10, ".", "+1.E+00", 1, "+1.      +00", 0},
    {"exponent digits shift left", "EEX 2 3 4", 10, ".", "+1.E+34", 1e34, "+1.      +34", 0},
    {"CHS on the exponent", "EEX 2 3 4 CHS", 10, ".", "+1.E-34", 1e-34, "+1.      -34", 0},
    {"← shifts the exponent right", "EEX 2 3 4 CHS ←", 10, ".", "+1.E-03", 1e-3, "+1.      -03", 0},
    {"← to a negative zero exponent", "EEX 2 3 4 CHS ← ←", 10, ".", "+1.E-00", 1, "+1.      -00", 0},
    {"← turns -00 into +00", "EEX 2 3 4 CHS ← ← ←", 10, ".", "+1.E+00", 1, "+1.      +00", 0},
    {"← removes the exponent", "EEX 2 3 4 CHS ← ← ← ←", 10, ".", "+1.", 1, "+1.         ", 0},
    {"second EEX refused", "1 EEX EEX", 10, ".", "+1E+00", 1, "+1.      +00", 1},
    {"point after EEX refused", "1 EEX .", 10, ".", "+1E+00", 1, "+1.      +00", 1},
    {"second point refused", "1 . 2 .", 10, ".", "+1.2", 1.2, "+1.2        ", 1},
    {"EEX after a full mantissa", "1 2 3 4 5 6 7 8 9 0 EEX 5", 10, ".", "+1234567890E+05",
     1234567890e5, "+1,234,567,890.+05", 0},
    {"EEX hides the last decimals", "1 . 2 3 4 5 6 7 8 9 EEX", 10, ".", "+1.23456789E+00", 1.23456789,
     "+1.234567+00", 0},
    {"negative entry", "2 . 5 CHS", 10, ".", "-2.5", -2.5, "-2.5        ", 0},
    {"CHS twice", "5 CHS CHS", 10, ".", "+5", 5, "+5.         ", 0},
    {"CHS on a keyed zero", ". CHS", 10, ".", "-0.", 0, "+0.         ", 0},
    {"← removes a digit", "1 2 ←", 10, ".", "+1", 1, "+1.         ", 0},
    {"← removes the point", "1 . ←", 10, ".", "+1", 1, "+1.         ", 0},
    {"← down to the sign", "5 ←", 10, ".", "+", 0, "+0.         ", 0},
    {"← down to a minus sign", "5 CHS ←", 10, ".", "-", 0, "+0.         ", 0},
    {"sixteen nines", "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9", 16, ".", "+9999999999999999", 1e16,
     "+10,000,000,000,000,000.", 0},
};

class EntryTest : public EngineTest {
protected:
    // Counts the error sounds since the last host.Clear(); other sounds are ignored.
    int Refused() const {
        return static_cast<int>(std::count_if(host.sounds.begin(), host.sounds.end(),
                                              [](const PlayedSound& s) { return s.sound == Sound::Error; }));
    }
};

TEST_F(EntryTest, KeyingRules) {
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        host.Clear();
        Settings_Vars::nDigits = c.digits;
        Settings_Vars::decSep = c.decSep;
        Settings_Vars::thSep = std::string(c.decSep) == "." ? "," : ".";
        Keys(c.keys);
        EXPECT_TRUE(Calculator::bEdit);
        EXPECT_EQ(Calculator::editNum, c.editNum);
        EXPECT_DOUBLE_EQ(Calculator::X(), c.x);
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign bit needs its own check.
        // Keying . CHS leaves the text -0. but X has to be plain zero.
        if (c.x == 0) {
            EXPECT_FALSE(std::signbit(Calculator::X())) << "negative zero";
        }
        EXPECT_EQ(Calculator::dspLine, c.line);
        EXPECT_EQ(Refused(), c.refused);
        EXPECT_TRUE(Calculator::bLift);
    }
}

TEST_F(EntryTest, EntryLineNeverPassesTheDisplay) {
    // Apart from a full mantissa followed by EEX, a line fills at most the sign cell and
    // nDigits cells; separators take no cell.
    for (const char* keys : {"5 ←", "5 CHS ←", ". ← ←", "1 2 3 . 4 5", "0 0 0 0 0 0 0 0 0 0", "EEX 1"}) {
        SCOPED_TRACE(keys);
        ResetEngine();
        Keys(keys);
        const std::string& line = Calculator::dspLine;
        const auto cells = line.size() - std::count(line.begin(), line.end(), '.') -
                           std::count(line.begin(), line.end(), ',');
        // Eleven is the sign cell plus ten digit cells.
        EXPECT_LE(cells, 11u);
    }
}

// The slots hold 1 to 4 from X up to T. With lift on, keying 5 gives 5, 1, 2, 3 and the 4 falls
// off the top; with lift off the new number replaces X, so Y stays 2 and T stays 4.
TEST_F(EntryTest, StartingAnEntryLiftsOnlyWhenLiftIsEnabled) {
    Calculator::Stk = {9, 1, 2, 3, 4};
    Keys("5");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 5, 1, 2, 3}));

    for (const char* start : {"5", ".", "EEX"}) {
        SCOPED_TRACE(start);
        Calculator::Stk = {9, 1, 2, 3, 4};
        // Closes the entry left by the previous key; otherwise the next key would extend that
        // number instead of starting one.
        Calculator::bEdit = false;
        Calculator::bLift = false;
        Keys(start);
        EXPECT_EQ(Calculator::Stk[Calculator::kY], 2);
        EXPECT_EQ(Calculator::Stk[Calculator::kT], 4);
    }
}

// CHS and ← print when used on a finished result, but inside an open entry they only edit it, so
// the tape stays empty even with printing on.
TEST_F(EntryTest, KeyingPrintsNothing) {
    Global_Variables::bPrint = true;
    Keys("1 . 2 EEX 3 CHS ← 4 CHS");
    EXPECT_TRUE(host.rows.empty());
}

// LastFn holds the code of a pending prefix. 49 survives each key tried here. 42 is cleared by a
// digit that starts an entry and by CHS inside one, while a point, EEX or ← inside an entry leaves
// it. A point that starts an entry replaces 36 with 48.
TEST_F(EntryTest, PendingPrefix) {
    struct Case {
        const char* keyed;  // before the prefix is set
        const char* before;
        const char* keys;
        const char* after;
    };
    const Case cases[] = {
        {"", "49", "5", "49"},   {"", "42", "5", ""},      {"", "36", ".", "48"},
        {"", "49", ".", "49"},   {"", "48", "EEX", ""},    {"", "49", "EEX", "49"},
        {"1", "42", "CHS", ""},  {"1", "49", "CHS", "49"}, {"1", "42", ".", "42"},
        {"1", "42", "EEX", "42"}, {"1 . 5", "42", "←", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyed) + " / " + c.before + " / " + c.keys);
        ResetEngine();
        Keys(c.keyed);
        // Set after the first keys, because keying can change LastFn itself.
        Calculator::LastFn = c.before;
        Keys(c.keys);
        EXPECT_EQ(Calculator::LastFn, c.after);
    }
}

// Without an open entry CHS negates X in place, leaves LAST X alone and turns lift on, so the next
// number pushes the result up. Zero must not become -0.0.
TEST_F(EntryTest, ChsOnAResult) {
    Global_Variables::bPrint = true;
    Calculator::Stk[Calculator::kLastX] = 7;
    Calculator::X() = 3;
    Calculator::bLift = false;
    Keys("CHS");
    EXPECT_EQ(Calculator::X(), -3);
    EXPECT_EQ(Calculator::Stk[Calculator::kLastX], 7);
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::dspLine, "-3.00       ");

    Calculator::X() = 0;
    Keys("CHS");
    EXPECT_FALSE(std::signbit(Calculator::X()));
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ CHS ]", "-3.00"}, {"[ CHS ]", "+0.00"}}));
}

// With no entry open, ← clears X, prints CLX and turns lift off so that the next number overwrites
// the zero. In 7 ← ← the first ← only removes the digit and keeps the entry open; the second
// closes it and clears, which makes two CLX rows in total.
TEST_F(EntryTest, BackspaceWithoutAnEntryClearsX) {
    Global_Variables::bPrint = true;
    Calculator::X() = 5;
    Keys("←");
    EXPECT_EQ(Calculator::X(), 0);
    EXPECT_FALSE(Calculator::bLift);
    Keys("7 ← ←");
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(Calculator::X(), 0);
    EXPECT_EQ(Calculator::dspLine, "+0.00       ");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ CLX ] =", "+0.00"}, {"[ CLX ] =", "+0.00"}}));
}

TEST_F(EntryTest, BackspaceInProgramModeDeletesTheLine) {
    Calculator::bPrgMode = true;
    for (int line = 1; line <= 9; ++line) Calculator::PrgLst.Set(line, std::to_string(line));
    Calculator::PrgLst.Set(999, "36");

    Calculator::prgLine = 0;
    Keys("←");
    EXPECT_EQ(Calculator::PrgLst[1], "1");
    EXPECT_EQ(Calculator::dspLine, " 000-");

    Calculator::prgLine = 5;
    Keys("←");
    EXPECT_EQ(Calculator::prgLine, 4);
    EXPECT_EQ(Calculator::PrgLst[4], "4");
    EXPECT_EQ(Calculator::PrgLst[5], "6");
    EXPECT_EQ(Calculator::PrgLst[8], "9");
    EXPECT_EQ(Calculator::PrgLst[998], "36");
    EXPECT_EQ(Calculator::PrgLst[999], "");
    EXPECT_EQ(Calculator::dspLine, " 004-     4");

    Calculator::prgLine = 1000;
    Keys("←");
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_EQ(Calculator::PrgLst[1], "1");
}

TEST_F(EntryTest, EntryKeysAreProgramSteps) {
    for (const char* code : {"0", "5", "9", "48", "26", "16"}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Calculator::FindOperation(code), nullptr);
        EXPECT_FALSE(Calculator::FindOperation(code)->keyboardOnly);
    }
    ASSERT_NE(Calculator::FindOperation("35"), nullptr);
    EXPECT_TRUE(Calculator::FindOperation("35")->keyboardOnly);
}

}  // namespace
