// The mask formatter and the reading back of its texts.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/display/mask.h"
#include "engine/display/read_number.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The sections between semicolons serve positive, negative and zero values in that order.
constexpr const char* kSigned =
    "+#,###,###,###,###,##0.00000;-#,###,###,###,###,##0.00000;+#,###,###,###,###,##0.00000";
constexpr const char* kSixteen = "+0.000000000000000E+00;-0.000000000000000E+00;+0.0";

struct MaskCase {
    const char* name;
    double value;
    const char* mask;
    const char* text;
};

// The sign comes from the mask alone: -2.5 under 0.00 prints as 2.50, and negative infinity as
// INF. Rounding takes halves away from zero on the shortest decimal digits, not on the binary
// value. The double for 1.005 lies slightly below it, yet the text is 1.01. A carry may add a
// digit to the integer part or to the exponent, as when 9.996e99 becomes 1.00E+100.
const MaskCase kMaskCases[] = {
    {"significant digits", 1234.5678, "0.000000000E+000", "1.234567800E+003"},
    {"zero scientific", 0, "0.000000000E+000", "0.000000000E+000"},
    {"point without decimals", 123456, "0.E+00", "1.E+05"},
    {"carry into a third exponent digit", 9.996e99, "0.00E+00", "1.00E+100"},
    {"negative exponent", 0.004, "0.00E+00", "4.00E-03"},
    {"exponent sign only when negative", 1234.5, "0.0E-00", "1.2E03"},
    {"optional decimals", 123.456, "#.##########E+00", "1.23456E+02"},
    {"eleven significant digits", 0.000123456789012345, "#.##########E+00", "1.2345678901E-04"},
    {"positive section", 5, "+00;-00;+00", "+05"},
    {"negative section", -12, "+00;-00;+00", "-12"},
    {"zero section", 0, "+00;-00;+00", "+00"},
    {"wide integer", 100, "+00;-00;+00", "+100"},
    {"grouped", 1234.5678, "#,###,###,###,###,##0.00", "1,234.57"},
    {"grouped without decimals", 1234.5678, "#,###,###,###,###,##0.", "1,235."},
    {"grouping past the mask", 1e22, "#,##0", "10,000,000,000,000,000,000,000"},
    {"trailing zeros dropped", 2.5, "#,##0.####", "2.5"},
    {"point stays", 5, "#,##0.####", "5."},
    {"leading zero", 0.5, "#,##0.00", "0.50"},
    {"carry into the integer part", 9.996, "0.00", "10.00"},
    {"no sign in the mask", -2.5, "0.00", "2.50"},
    {"leading zeros", 7, "000", "007"},
    {"rounds to a whole number", 7.6, "0", "8"},
    {"half-way away from zero", 2.5, "0", "3"},
    {"half-way decimals", 0.125, "0.00", "0.13"},
    {"half-way as keyed", 1.005, "0.00", "1.01"},
    {"signed sections", 4.00301, kSigned, "+4.00301"},
    {"signed sections negative", -1234.5, kSigned, "-1,234.50000"},
    {"sixteen digits", 0.49999999999999994, kSixteen, "+4.999999999999999E-01"},
    {"sixteen digits round to one", -1.0000000000000002, kSixteen, "-1.000000000000000E+00"},
    {"sixteen digits zero", 0, kSixteen, "+0.0"},
    {"minus placeholder", -3, "-0", "-3"},
    {"minus placeholder positive", 3, "-0", "3"},
    {"infinity", kInf, "+0.0;-0.0", "+INF"},
    {"negative infinity without sign", -kInf, "0.0", "INF"},
    {"not a number", std::nan(""), "0.0", "NAN"},
};

TEST(MaskFormatTest, Masks) {
    for (const MaskCase& c : kMaskCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Global_Methods::FormatMask(c.value, c.mask), c.text);
    }
}

struct ReadCase {
    const char* text;
    double value;
};

// The longest leading part that forms a number is read and the rest ignored, so 12abc gives 12 and
// 3E gives 3. Text without such a start, +-5 and the empty string included, gives 0. Results too
// large become infinity and those too small become 0. The tiny mantissa before E+400 still leaves
// a value far above the largest double.
const ReadCase kReadCases[] = {
    {"+1.5", 1.5},     {"-2", -2},          {"1.E+05", 1e5},     {"+1.E+00", 1},
    {"1.23E-04", 1.23e-4}, {".5", 0.5},     {"+0.", 0},          {"+", 0},
    {"-", 0},          {"", 0},             {"abc", 0},          {"12abc", 12},
    {"+-5", 0},        {"3E", 3},           {"1E+400", kInf},    {"-1E+400", -kInf},
    {"1E-400", 0},     {"0.0000000000000000000001E+400", kInf}, {"INF", kInf},
    {"-INF", -kInf},   {"+1234567890123456789", 1234567890123456789.0},
};

TEST(ReadNumberTest, Texts) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Global_Methods::ReadNumber(c.text), c.value);
    }
    // NaN differs from everything, itself included, so it cannot be a row of the table compared
    // with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Global_Methods::ReadNumber("NAN")));
}

// The mask asks for seventeen significant digits, which is enough to identify any double, so the
// comparison can be exact. With sixteen, some values would come back as a neighbour.
TEST(ReadNumberTest, ReadsBackWhatTheMaskWrote) {
    for (double x : {1.0 / 3.0, 6.02214076e23, 1e-300, 123456.789, 0.1}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Global_Methods::ReadNumber(Global_Methods::FormatMask(x, "0.0000000000000000E+000")), x);
    }
}

}  // namespace
