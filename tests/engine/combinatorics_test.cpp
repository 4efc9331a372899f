/*
 * Presses the x!, Py,x and Cy,x keys and checks what they leave on the stack, in the error globals
 * and on the tape. A test loads its operands with PutOnStack, or with Keying when the number
 * should still be open, presses a key and then reads Stk, bError, errTitle, errMsg and host.rows.
 * These globals outlive a key press, so the loops that provoke errors clear bError before each
 * case. Three endings are told apart: a result, an overflow that still consumes the operands, and
 * a refusal that leaves them in place.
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

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kOutOfRange = 9.999999999E99;

class Combinatorics : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Switched on after the base setup, so that nothing there can undo it; the tape checks
        // read host.rows.
        G::bPrint = true;
    }
};

// x! is Γ(x + 1), so fractions have results too: 0.5 gives Γ(1.5) = 0.886. The cut to kOutOfRange
// follows the operand and not the result: 69.99 keeps its 1.148E100, while 70 and NaN get
// kOutOfRange. No operand in the table raises bError.
TEST_F(Combinatorics, FactorialThroughGamma) {
    struct Case {
        double x, result, relative;  // relative 0: exact
    };
    // At the poles themselves the sign does not alternate throughout: -34 and -35 both give -∞,
    // and -36 gives +∞. Next to a pole the value is finite: 1E-9 - 35 asks for Γ(-34 + 1E-9),
    // about 1E9 / 34! = 3.387E-30.
    const Case cases[] = {
        {0, 1, 0},
        {1, 1, 0},
        {10, 3628800, 0},
        {0.5, 0.886226925452758, 1E-15},
        {-0.5, 1.772453850905516, 1E-15},
        {69, 1.711224524281413E98, 1E-14},
        {69.9, 7.83E99, 1E-3},
        {69.99, 1.148E100, 1E-3},
        {70, kOutOfRange, 0},
        {1000, kOutOfRange, 0},
        {std::numeric_limits<double>::quiet_NaN(), kOutOfRange, 0},
        {-1, kInf, 0},
        {-2, -kInf, 0},
        {-34, -kInf, 0},
        {-35, -kInf, 0},
        {-36, kInf, 0},
        {-172, kInf, 0},
        {-200.5, 0, 0},
        // Just above a negative integer the sign is that of Γ there, also where the
        // argument rounds to the integer at 11 digits.
        {1E-9 - 35, 3.387169300902089E-30, 1E-14},
        {1E-9 - 101, 1.071506397653048E-149, 1E-14},
        {1E-9 - 102, -1.0608974234293634E-151, 1E-14},
        {1E-9 - 171, 1.3779155468813574E-298, 1E-14},
        {1E-9 - 172, -8.0579856543240661E-301, 1E-14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PutOnStack({6, c.x});
        Key("x!");
        // The infinities go through the exact branch, since a relative tolerance has no meaning
        // for them.
        if (c.relative == 0)
            EXPECT_EQ(Stk[kX], c.result);
        else
            EXPECT_NEAR(Stk[kX], c.result, std::fabs(c.result) * c.relative);
        EXPECT_EQ(Stk[kY], 6);
        // NaN equals nothing, itself included, so LastX needs isnan for that case.
        EXPECT_TRUE(std::isnan(c.x) ? std::isnan(Stk[kLastX]) : Stk[kLastX] == c.x);
        EXPECT_FALSE(G::bError);
    }
    // Kept out of the table because the result is NaN, which EXPECT_EQ cannot match; -172 still
    // gives an infinity.
    PutOnStack({-173});
    Key("x!");
    EXPECT_TRUE(std::isnan(Stk[kX]));
}

TEST_F(Combinatorics, FactorialJustAboveMinus147IsPositive) {
    // The keys build 1E-9 - 147 in X, so the argument of Γ lies just above -146. Above an even
    // negative integer Γ is positive, here about 1E9 / 146!.
    Keys("1 EEX 9 CHS ENTER 1 4 7 - x!");
    EXPECT_NEAR(Stk[kX], 8.5107485938054938E-246, 8.5107485938054938E-246 * 1E-14);
    // Below the display's range the sign is all that shows.
    EXPECT_EQ(Global_Methods::Display(Stk[kX]), "+0.00");
}

TEST_F(Combinatorics, FactorialPrintsItsLabel) {
    // Keying leaves the 5 open, so x! prints it first, in a row without a label, and then its own
    // row.
    Keying(5);
    Key("x!");
    const std::vector<TapeRow> expected = {{"", "+5.00"}, {"[ x! ] =", "+120.00"}};
    EXPECT_EQ(host.rows, expected);
}

struct CountCase {
    const char* key;
    double y, x, result;
};

// Runs one count key with 7 and 8 lying above the operands. Two numbers go and one comes, so the 7
// drops from Z to Y and the 8 from T to Z; T keeps its own 8, which is why both read 8. A relative
// of 0 asks for the very same double.
void ExpectCount(const CountCase& c, double relative) {
    SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.y) + ", " + std::to_string(c.x));
    PutOnStack({8, 7, c.y, c.x});
    Key(c.key);
    if (relative == 0)
        EXPECT_EQ(Stk[kX], c.result);
    else
        EXPECT_NEAR(Stk[kX], c.result, c.result * relative);
    EXPECT_EQ(Stk[kY], 7);
    EXPECT_EQ(Stk[kZ], 8);
    EXPECT_EQ(Stk[kT], 8);
    EXPECT_EQ(Stk[kLastX], c.x);
    EXPECT_FALSE(G::bError);
}

TEST_F(Combinatorics, PermutationsAndCombinations) {
    // C(67, 33) is about 1.42E19, above 2^63 but below 2^64. A sample of 0 counts as one way, even
    // out of 0 items.
    const CountCase exact[] = {
        {"Py,x", 5, 2, 20},
        {"Cy,x", 5, 2, 10},
        {"Cy,x", 52, 5, 2598960},
        {"Py,x", 52, 5, 311875200},
        {"Cy,x", 70, 69, 70},
        {"Py,x", 7, 0, 1},
        {"Cy,x", 0, 0, 1},
        {"Cy,x", 9, 9, 1},
        {"Py,x", 20, 20, 2432902008176640000},
        {"Cy,x", 67, 33, 14226520737620288370.0},  // needs all 64 bits on the way
    };
    for (const CountCase& c : exact) ExpectCount(c, 0);
    const CountCase close[] = {
        {"Py,x", 69, 69, 1.711224524281413E98},
        {"Cy,x", 100, 50, 1.008913445455642E29},
        {"Py,x", 100, 40, 1.1215762526664625E76},
        {"Cy,x", 400, 30, 1.4249049394321366E45},
    };
    for (const CountCase& c : close) ExpectCount(c, 1E-14);
}

// The difference of two large log-gammas would lose digits the display shows.
TEST_F(Combinatorics, LargeNumbersOfItemsKeepTheirDigits) {
    // C(1E12, 1E12 - 1) equals C(1E12, 1), the choice of the one item left out. P(1E300, 0) is 1
    // without an error: the limit of 1E100 applies to the result, not to the operands.
    const CountCase exact[] = {
        {"Py,x", 1E12, 1, 1E12},
        {"Cy,x", 1E12, 1, 1E12},
        {"Cy,x", 1E12, 1E12 - 1, 1E12},
        {"Py,x", 1E12, 2, 9.99999999999E23},
        {"Cy,x", 1E12, 2, 4.999999999995E23},
        {"Cy,x", 1E6, 3, 166666166667000000},
        {"Py,x", 1E300, 0, 1},
        {"Py,x", 1E50, 1, 1E50},
    };
    for (const CountCase& c : exact) ExpectCount(c, 0);
    // 1E-15 leaves room for only about 4.5 times the double's epsilon of 2.2E-16. With 2^60 items,
    // n - 1 has no double of its own, as the doubles just below 2^60 are 128 apart.
    const CountCase close[] = {
        {"Cy,x", 1E12, 3, 1.6666666666616668E35},
        {"Py,x", 3E7, 5, 2.4299991900000943E37},
        {"Py,x", 1E15, 6, 9.99999999999985E89},
        {"Cy,x", 1152921504606846976.0, 3, 2.5541592347764813E53},  // 2^60 items
    };
    for (const CountCase& c : close) ExpectCount(c, 1E-15);
}

TEST_F(Combinatorics, ResultsAbove1E100Overflow) {
    struct Case {
        const char* key;
        double y, x;
        const char* title;
    };
    // P(70, 69) is 70! / 1!, about 1.198E100 and so just over the limit, while P(69, 69) with
    // 1.71E98 still passes.
    const Case cases[] = {
        {"Py,x", 70, 69, "ERROR: 'Py,x' calculation"},
        {"Cy,x", 1000, 500, "ERROR: 'Cy,x' calculation"},
        {"Py,x", 1E9, 1E9, "ERROR: 'Py,x' calculation"},
        {"Cy,x", 1E300, 2, "ERROR: 'Cy,x' calculation"},
        {"Py,x", 1E50, 2, "ERROR: 'Py,x' calculation"},  // the double 1E50 is above 10^50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.y) + ", " + std::to_string(c.x));
        // Without this the error of the previous case would satisfy the check below, and a pending
        // error keeps a count key from changing the stack.
        G::bError = false;
        PutOnStack({8, 7, c.y, c.x});
        Key(c.key);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, c.title);
        EXPECT_EQ(G::errMsg, "Overflow → result > 10^100");
        // An overflow completes the operation: the stack drops and LastX is saved as after a
        // success, with kOutOfRange as the result.
        EXPECT_EQ(Stk[kX], kOutOfRange);
        EXPECT_EQ(Stk[kY], 7);
        EXPECT_EQ(Stk[kZ], 8);
        EXPECT_EQ(Stk[kLastX], c.x);
    }
}

TEST_F(Combinatorics, OverflowPrintsTheStandInValue) {
    PutOnStack({70, 69});
    Key("Py,x");
    ASSERT_EQ(host.rows.size(), 1u);
    // Ten digits pass the display's overflow test; two decimals of SCI round up.
    EXPECT_EQ(host.rows[0], (TapeRow{"[ Py,x ] =", "+1.00E+100"}));
}

TEST_F(Combinatorics, RefusedOperandsLeaveTheStackAndPrintTheLabel) {
    struct Case {
        const char* key;
        double y, x;
        const char* message;  // of the last check that fails
    };
    // A later check overwrites the message of an earlier one. With -2.5 items and a sample of 1,
    // the items are negative, not whole and fewer than the sample; the last of these is reported,
    // so the comparison with the sample size comes after the other two.
    const Case cases[] = {
        {"Py,x", 3, 5, "Number of items < Sample size"},
        {"Cy,x", 3, -1.5, "Non-Integer sample size"},
        {"Cy,x", 5, -1, "Sample size < 0"},
        {"Py,x", 5, 1.5, "Non-Integer sample size"},
        {"Py,x", -1, -2, "Number of items < 0"},
        {"Cy,x", 2.5, 1, "Non-Integer number of items"},
        {"Cy,x", -2.5, 1, "Number of items < Sample size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.y) + ", " + std::to_string(c.x));
        host.Clear();
        G::bError = false;
        // Keying overwrites the 1 in X without lifting the stack, so Y keeps c.y and Z the 7.
        PutOnStack({8, 7, c.y, 1});
        // A marker that shows whether a refused key saves LastX.
        Stk[kLastX] = 99;
        Keying(c.x);
        Key(c.key);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, std::string("ERROR: '") + c.key + "' calculation");
        EXPECT_EQ(G::errMsg, c.message);
        EXPECT_EQ(Stk[kX], c.x);
        EXPECT_EQ(Stk[kY], c.y);
        EXPECT_EQ(Stk[kZ], 7);
        EXPECT_EQ(Stk[kLastX], 99);
        EXPECT_FALSE(Calculator::bEdit);
        // The keyed operand prints first. The label row then repeats its text, because X is
        // unchanged.
        ASSERT_EQ(host.rows.size(), 2u);
        EXPECT_EQ(host.rows[1],
                  (TapeRow{std::string("[ ") + c.key + " ] =", host.rows[0].display}));
    }
}

TEST_F(Combinatorics, TitleIsWrittenAlsoOnSuccess) {
    PutOnStack({5, 2});
    // The key stores its title even when nothing fails, so only bError tells whether an error is
    // pending.
    Key("Py,x");
    EXPECT_FALSE(G::bError);
    EXPECT_EQ(G::errTitle, "ERROR: 'Py,x' calculation");
    EXPECT_EQ(host.rows.back(), (TapeRow{"[ Py,x ] =", "+20.00"}));
    PutOnStack({5, 2});
    Key("Cy,x");
    EXPECT_EQ(G::errTitle, "ERROR: 'Cy,x' calculation");
    EXPECT_EQ(host.rows.back(), (TapeRow{"[ Cy,x ] =", "+10.00"}));
}

TEST_F(Combinatorics, PendingErrorLeavesTheStack) {
    // With an error pending the key neither computes nor replaces the message: X stays 2 instead
    // of becoming C(5, 2) = 10. It still prints one row.
    G::bError = true;
    G::errMsg = "earlier";
    PutOnStack({5, 2});
    Key("Cy,x");
    EXPECT_EQ(Stk[kX], 2);
    EXPECT_EQ(Stk[kY], 5);
    EXPECT_EQ(G::errMsg, "earlier");
    EXPECT_EQ(host.rows.size(), 1u);
}

// A NaN sample size is neither refused nor treated as overflow, but comes out as NaN. x! differs:
// there NaN becomes kOutOfRange.
TEST_F(Combinatorics, NaNOperandsPassTheChecks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* key : {"Py,x", "Cy,x"}) {
        SCOPED_TRACE(key);
        PutOnStack({5, nan});
        Key(key);
        EXPECT_FALSE(G::bError);
        EXPECT_TRUE(std::isnan(Stk[kX]));
    }
}

}  // namespace
