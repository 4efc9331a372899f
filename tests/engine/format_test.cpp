// Display texts in every format: rounding carries, the digit budget, overflow and
// underflow, decimal comma and the 10 to 16 digit displays.
#include <cmath>
#include <limits>

#include "tests/support/engine_fixture.h"

namespace {

struct FormatCase {
    const char* name;
    // Magnitudes outside the display's range are cut to its limits: 1E100 and above gives nines
    // with E+99 in whatever format, and 1E-100 gives zero. 9.9999999999E-100 rounds up to 1E-99 at
    // ten digits and is still shown. A negative value that underflows keeps its minus sign, unlike
    // a true -0.0.
    double value;
    const char* mode;
    int decimals;
    int digits;
    const char* decSep;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// FIX and ALL give integer digits priority: 1234567.891 uses 7 of 10 digits, so FIX 4 shows only
// three decimals. A value too large for the digits, or smaller than one unit of the last decimal,
// such as 0.004 at FIX 2, is shown as SCI. In ENG the setting fixes the significant digits at one
// more than the decimals, and zeros fill the places before the point: 12345 at ENG 0 is 10.E+03.
const FormatCase kCases[] = {
    {"zero FIX", 0, "FIX", 2, 10, ".", "+0.00"},
    {"zero SCI", 0, "SCI", 2, 10, ".", "+0.00E+00"},
    {"zero ENG", 0, "ENG", 2, 10, ".", "+0.00E+00"},
    {"zero ALL", 0, "ALL", 4, 10, ".", "+0."},
    {"negative zero", -0.0, "FIX", 2, 10, ".", "+0.00"},
    {"FIX rounds", 1234.5678, "FIX", 2, 10, ".", "+1,234.57"},
    {"FIX all decimals", 1234.5678, "FIX", 4, 10, ".", "+1,234.5678"},
    {"SCI", 1234.5678, "SCI", 2, 10, ".", "+1.23E+03"},
    {"ALL", 1234.5678, "ALL", 4, 10, ".", "+1,234.5678"},
    {"FIX negative", -2.5, "FIX", 2, 10, ".", "-2.50"},
    {"ALL negative", -2.5, "ALL", 4, 10, ".", "-2.5"},
    {"FIX at the threshold", 0.01, "FIX", 2, 10, ".", "+0.01"},
    {"ENG below one", 0.01, "ENG", 2, 10, ".", "+10.0E-03"},
    {"FIX below the threshold", 0.004, "FIX", 2, 10, ".", "+4.00E-03"},
    {"FIX small", 0.004, "FIX", 4, 10, ".", "+0.0040"},
    {"ALL small", 0.004, "ALL", 4, 10, ".", "+0.004"},
    {"FIX 0 below one", 1.0 / 3.0, "FIX", 0, 10, ".", "+3.E-01"},
    {"FIX 0", 5, "FIX", 0, 10, ".", "+5."},
    {"FIX pads decimals", 123456.789, "FIX", 4, 10, ".", "+123,456.7890"},
    {"ENG three integer digits", 123456.789, "ENG", 2, 10, ".", "+123.E+03"},
    {"FIX budget", 1234567.891, "FIX", 4, 10, ".", "+1,234,567.891"},
    {"FIX budget leaves no decimals", 9999999999, "FIX", 2, 10, ".", "+9,999,999,999."},
    {"FIX carry adds an integer digit", 9999999999.7, "FIX", 2, 10, ".", "+10,000,000,000."},
    {"FIX carry after the budget", 9999999.9996, "FIX", 4, 10, ".", "+10,000,000.000"},
    {"FIX too large", 1e10, "FIX", 2, 10, ".", "+1.00E+10"},
    {"FIX too large rounds", 12345678901, "FIX", 4, 10, ".", "+1.2346E+10"},
    {"ENG large", 12345678901, "ENG", 2, 10, ".", "+12.3E+09"},
    {"ENG small", 0.000123, "ENG", 2, 10, ".", "+123.E-06"},
    {"ENG two-step shift", 0.0123, "ENG", 2, 10, ".", "+12.3E-03"},
    {"ENG 0 shifted twice", 1.2e-7, "ENG", 0, 10, ".", "+100.E-09"},
    {"ENG 0 shifted once", 12345, "ENG", 0, 10, ".", "+10.E+03"},
    {"ENG 1", 123456, "ENG", 1, 10, ".", "+120.E+03"},
    {"ENG carry into the exponent", 999.6, "ENG", 2, 10, ".", "+1.00E+03"},
    {"ALL budget", 2.0 / 3.0, "ALL", 15, 12, ".", "+0.66666666667"},
    {"ALL too large is SCI", 1e10, "ALL", 2, 10, ".", "+1.00E+10"},
    {"ALL too small is SCI", 0.00001, "ALL", 4, 10, ".", "+1.0000E-05"},
    {"ALL carry", 9.99999, "ALL", 4, 10, ".", "+10."},
    {"ENG at most 11 decimals", 123456789.123456789, "ENG", 15, 16, ".", "+123.45678912346E+06"},
    {"FIX 16 digits", 0.1234567890123456, "FIX", 15, 16, ".", "+0.123456789012346"},
    {"FIX 16 integer digits", 1234567890123456, "FIX", 2, 16, ".", "+1,234,567,890,123,456."},
    {"FIX carry", 9.996, "FIX", 2, 10, ".", "+10.00"},
    {"SCI carry", 9.996, "SCI", 2, 10, ".", "+1.00E+01"},
    {"SCI three exponent digits", 9.996e99, "SCI", 2, 10, ".", "+1.00E+100"},
    {"overflow after rounding", 9.9999999999e99, "FIX", 2, 10, ".", "+9.999999E+99"},
    {"overflow ignores the format", 1e100, "ENG", 2, 10, ".", "+9.999999E+99"},
    {"overflow at 16 digits", 1e100, "FIX", 2, 16, ".", "+9.999999999999E+99"},
    {"overflow negative", -1e150, "SCI", 2, 10, ".", "-9.999999E+99"},
    {"overflow decimal comma", 1e100, "FIX", 2, 10, ",", "+9,999999E+99"},
    {"underflow", 9.996e-100, "FIX", 2, 10, ".", "+0.00"},
    {"underflow keeps the sign", -1e-120, "FIX", 2, 10, ".", "-0.00"},
    {"underflow SCI", 1e-100, "SCI", 2, 10, ".", "+0.00E+00"},
    {"rounds up to 1E-99", 9.9999999999e-100, "FIX", 2, 10, ".", "+1.00E-99"},
    {"decimal comma FIX", 1234567.891, "FIX", 2, 10, ",", "+1.234.567,89"},
    {"decimal comma SCI", 1234.5678, "SCI", 2, 10, ",", "+1,23E+03"},
    {"decimal comma ENG", 0.01, "ENG", 2, 10, ",", "+10,0E-03"},
    {"decimal comma ALL", 2.5, "ALL", 4, 10, ",", "+2,5"},
    {"half-way rounds away from zero", 0.125, "FIX", 2, 10, ".", "+0.13"},
    {"half-way at FIX 0", 2.5, "FIX", 0, 10, ".", "+3."},
    {"keyed half-way", 1.005, "FIX", 2, 10, ".", "+1.01"},
    {"infinity", kInf, "FIX", 2, 10, ".", "+9.999999E+99"},
    {"negative infinity", -kInf, "ALL", 2, 12, ".", "-9.99999999E+99"},
    {"not a number", std::nan(""), "FIX", 2, 10, ".", " Error"},
};

class FormatTest : public EngineTest {
protected:
    // Sets all five format settings, so no row inherits one from the row before. The thousands
    // separator is the counterpart of the decimal one: a point gives a comma, and anything else
    // gives a point.
    static void Use(const char* mode, int decimals, int digits, const char* decSep) {
        Settings_Vars::fixMode = mode;
        Settings_Vars::nDecs = decimals;
        Settings_Vars::nDigits = digits;
        Settings_Vars::decSep = decSep;
        Settings_Vars::thSep = std::string(decSep) == "." ? "," : ".";
    }
};

// Half-way values round away from zero, 0.125 to 0.13. 1.005 must give 1.01 although its nearest
// double lies slightly below it, so rounding has to follow the decimal digits and not the exact
// binary value.
TEST_F(FormatTest, DisplayTexts) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Use(c.mode, c.decimals, c.digits, c.decSep);
        EXPECT_EQ(Global_Methods::Display(c.value), c.text);
    }
}

// Display() also writes the fallback into fixMode, so the unknown name is gone after the first
// number shown.
TEST_F(FormatTest, UnknownFormatFallsBackToFix) {
    Use("XYZ", 2, 10, ".");
    EXPECT_EQ(Global_Methods::Display(1234.5678), "+1,234.57");
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
}

// The name is stored back in capitals, again by the call to Display().
TEST_F(FormatTest, FormatNamesFromFilesIgnoreCase) {
    Use("sci", 2, 10, ".");
    EXPECT_EQ(Global_Methods::Display(1234.5678), "+1.23E+03");
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
}

TEST_F(FormatTest, FixAndAllKeepToTheDigitBudget) {
    // Integer digits plus decimals never pass nDigits unless rounding adds a digit.
    for (int digits = 10; digits <= 16; ++digits) {
        for (const char* mode : {"FIX", "ALL"}) {
            // Asking for 15 decimals puts the budget to work: at ten digits, three integer digits
            // leave room for only seven decimals.
            Use(mode, 15, digits, ".");
            for (double x = 1.0 / 7.0; x < 1e16; x *= 13.1) {
                SCOPED_TRACE(testing::Message() << mode << " " << digits << " " << x);
                std::string text = Global_Methods::Display(x);
                // Texts that fell back to SCI are skipped, since their exponent digits would be
                // counted too.
                if (text.find('E') != std::string::npos) continue;
                int count = 0;
                for (char ch : text) count += ch >= '0' && ch <= '9';
                EXPECT_LE(count, digits);
            }
        }
    }
}

// Display() adds the sign; these routines return only the rest. Each one formats in its own mode
// whatever fixMode says, here FIX, while the number of decimals still comes from the settings.
TEST_F(FormatTest, FormatRoutinesWriteNoSign) {
    Use("FIX", 2, 10, ".");
    EXPECT_EQ(Global_Methods::FormatFIX(1234.5678), "1,234.57");
    EXPECT_EQ(Global_Methods::FormatALL(2.5), "2.5");
    EXPECT_EQ(Global_Methods::FormatSCI(1234.5678), "1.23E+03");
    EXPECT_EQ(Global_Methods::FormatENG(12345678901), "12.3E+09");
}

}  // namespace
