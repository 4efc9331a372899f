// The run-mode line cut from the display text, and the program-mode line.
#include <cmath>
#include <limits>

#include "tests/support/engine_fixture.h"

namespace {

// digits is the number of display cells and decimals the setting for FIX, SCI and ENG. The line
// may hold fewer decimals than asked for when the cells run out.
struct LineCase {
    const char* name;
    double x;
    const char* mode;
    int decimals;
    int digits;
    const char* decSep;
    const char* line;
};

// A line is one sign cell plus the digit cells, padded with blanks; separators take no cell of
// their own. "+1,234.57    " is thus 1 + 10 + 2 characters. An exponent uses three cells, so SCI
// with 9 decimals keeps only seven mantissa digits. Infinity shows as overflow, and NaN as Error
// without a separator.
const LineCase kLineCases[] = {
    {"zero", 0, "FIX", 2, 10, ".", "+0.00       "},
    {"grouped", 1234.5678, "FIX", 2, 10, ".", "+1,234.57    "},
    {"negative", -2.5, "FIX", 2, 10, ".", "-2.50       "},
    {"negative zero", -0.0, "FIX", 2, 10, ".", "+0.00       "},
    {"full budget", 1234567.891, "FIX", 4, 10, ".", "+1,234,567.891"},
    {"SCI", 1234.5678, "SCI", 2, 10, ".", "+1.23    +03"},
    {"FIX shown as SCI", 12345678901, "FIX", 4, 10, ".", "+1.2346  +10"},
    {"ENG negative", -0.000123, "ENG", 2, 10, ".", "-123.    -06"},
    {"ENG", 123456.789, "ENG", 2, 10, ".", "+123.    +03"},
    {"ALL", 5, "ALL", 4, 10, ".", "+5.         "},
    {"ALL 16 digits", 5, "ALL", 4, 16, ".", "+5.               "},
    {"decimals cut, not rounded", 123456789.123456789, "SCI", 9, 10, ".", "+1.234567+08"},
    {"overflow", 1e100, "FIX", 2, 10, ".", "+9.999999+99"},
    {"negative overflow", -1e100, "ENG", 2, 10, ".", "-9.999999+99"},
    {"overflow 16 digits", 1e100, "FIX", 2, 16, ".", "+9.999999999999+99"},
    {"16 digits", 0.1234567890123456, "FIX", 15, 16, ".", "+0.123456789012346"},
    {"decimal comma", 1234567.891, "FIX", 2, 10, ",", "+1.234.567,89 "},
    {"decimal comma SCI", 1234.5678, "SCI", 2, 10, ",", "+1,23    +03"},
    {"carry cuts the extra decimal", 9999999.9996, "FIX", 4, 10, ".", "+10,000,000.00"},
    {"carry takes one cell more", 9999999999.7, "FIX", 2, 10, ".", "+10,000,000,000."},
    {"three-digit exponent", 9.996e99, "SCI", 2, 10, ".", "+1.00   +100"},
    {"infinity", std::numeric_limits<double>::infinity(), "FIX", 2, 10, ".", "+9.999999+99"},
    {"not a number", std::nan(""), "FIX", 2, 10, ".", " Error     "},
    {"not a number 16 digits", std::nan(""), "SCI", 2, 16, ",", " Error           "},
};

class DisplayLinesTest : public EngineTest {};

TEST_F(DisplayLinesTest, RunModeLines) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Settings_Vars::fixMode = c.mode;
        Settings_Vars::nDecs = c.decimals;
        Settings_Vars::nDigits = c.digits;
        Settings_Vars::decSep = c.decSep;
        // The thousands separator has to differ from the decimal one, so it is set to the opposite
        // character for each case.
        Settings_Vars::thSep = std::string(c.decSep) == "." ? "," : ".";
        Calculator::X() = c.x;
        Calculator::DisplayX();
        EXPECT_EQ(Calculator::dspLine, c.line);
        // The line has to be derived from X each time and not from the previous line, so a
        // repeated call gives the same text.
        Calculator::DisplayX();
        EXPECT_EQ(Calculator::dspLine, c.line) << "a second call changed the line";
    }
}

struct ProgramCase {
    const char* name;
    int line;
    const char* code;
    int digits;
    const char* display;
};

// After the dash there are digits - 4 cells, six for 10 digits, and the code stands at their right
// end. With three fields each is padded to two cells and joined by commas, which take no cell:
// "43, 4, 5". With two fields the blank between them does take one and a single digit is not
// padded: "  42 0".
const ProgramCase kProgramCases[] = {
    {"three fields", 1, "42|21|11", 10, " 001-42,21,11"},
    {"one field of two digits", 2, "36", 10, " 002-    36"},
    {"three fields with one-digit keys", 3, "43|4|5", 10, " 003-43, 4, 5"},
    {"two fields, one-digit key", 4, "42|0", 10, " 004-  42 0"},
    {"two fields", 5, "22|11", 10, " 005- 22 11"},
    {"one digit", 6, "5", 10, " 006-     5"},
    {"empty line", 7, "", 10, " 007-"},
    {"register arithmetic", 8, "44|40|25", 10, " 008-44,40,25"},
    {"wider display indents", 1, "42|21|11", 12, " 001-  42,21,11"},
    {"sixteen digits", 999, "36", 16, " 999-          36"},
    {"four fields show no code", 9, "1|2|3|4", 10, " 009-    "},
};

TEST_F(DisplayLinesTest, ProgramModeLines) {
    for (const ProgramCase& c : kProgramCases) {
        SCOPED_TRACE(c.name);
        Settings_Vars::nDigits = c.digits;
        // The code is stored at the line the pointer is then set to; showing it must not move the
        // pointer.
        Calculator::PrgLst.Set(c.line, c.code);
        Calculator::prgLine = c.line;
        Calculator::DisplayPrg();
        EXPECT_EQ(Calculator::dspLine, c.display);
        EXPECT_EQ(Calculator::prgLine, c.line);
    }
}

TEST_F(DisplayLinesTest, PointerOutsideMemoryShowsTheTop) {
    for (std::int64_t pointer : {std::int64_t{-1}, std::int64_t{1000}, std::int64_t{1001}}) {
        SCOPED_TRACE(pointer);
        Calculator::prgLine = pointer;
        Calculator::DisplayPrg();
        EXPECT_EQ(Calculator::dspLine, " 000-");
        EXPECT_EQ(Calculator::prgLine, 0);
    }
}

}  // namespace
