// The clipboard text of a number: the shortest digits that give the double back, written
// positionally from 1e-7 to below 1e21 and with an exponent beyond.
#include "engine/display/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

struct PlainCase {
    double value;
    const char* text;
};

// The texts are Python's shortest repr digits placed as ECMAScript's Number::toString
// places them (but positional down to 1e-7, one decade lower), each checked with mpmath to
// read back as the same double and to need all its digits.
const PlainCase kCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1.5, "1.5"},
    {0.1, "0.1"},
    {-1234567.25, "-1234567.25"},
    {123.456, "123.456"},
    {4.35, "4.35"},
    {12345678.9, "12345678.9"},
    {1.0 / 3.0, "0.3333333333333333"},
    {0.30000000000000004, "0.30000000000000004"},
    // Whole numbers keep their zeros up to 21 digits.
    {100000, "100000"},
    {1e6, "1000000"},
    {1e16, "10000000000000000"},
    {9007199254740992, "9007199254740992"},
    {9007199254740994, "9007199254740994"},
    {123456789012345680000.0, "123456789012345680000"},
    {1e20, "100000000000000000000"},
    {999999999999999900000.0, "999999999999999900000"},
    {1e21, "1e+21"},
    {1.5e21, "1.5e+21"},
    // Small numbers keep their zeros down to 1e-7.
    {0.0001, "0.0001"},
    {0.00015, "0.00015"},
    {1e-6, "0.000001"},
    {1.5e-6, "0.0000015"},
    {0.000001234, "0.000001234"},
    {1e-7, "0.0000001"},
    {1.2e-7, "0.00000012"},
    {-5e-7, "-0.0000005"},
    {9.99e-8, "9.99e-8"},
    {-1e-8, "-1e-8"},
    {1e-20, "1e-20"},
    {1e-99, "1e-99"},
    {9.999999999e99, "9.999999999e+99"},
    {1e100, "1e+100"},
    // The ends of the doubles.
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
    {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    // As the clipboard had them before.
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
};

TEST(PlainNumber, WritesTheShortestDigitsPositionallyFrom1e7To1e21) {
    for (const PlainCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Global_Methods::PlainNumber(c.value), c.text);
    }
}

TEST(PlainNumber, EveryFiniteDoubleReadsBack) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> decades(-9, 23);
    for (int i = 0; i < 40000; ++i) {
        // Any bits at all, and numbers around the two edges of positional writing.
        const double value = i % 2 ? std::bit_cast<double>(random())
                                   : std::pow(10.0, decades(random)) * (i % 4 ? 1 : -1);
        if (!std::isfinite(value)) continue;
        const std::string text = Global_Methods::PlainNumber(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
        const double size = std::fabs(value);
        const bool positional = size == 0 || (size >= 1e-7 && size < 1e21);
        EXPECT_EQ(text.find('e') == std::string::npos, positional);
    }
}

}  // namespace
