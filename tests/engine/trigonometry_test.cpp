/*
 * Presses the trigonometric, inverse, hyperbolic and angle-mode keys of the engine and checks the
 * stack, the error state and the printed rows. A test puts numbers on the stack or keys them in,
 * presses a key by label or code, then reads X, Y and LastX back. The angle mode, the error flag
 * and the print flag are globals shared with the engine. The tables loop inside one fixture
 * instance, so what a row leaves behind meets the next one, and loops that depend on the rows or
 * the flag reset them first.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/stack_setup.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

using Calculator::Stk;
using Calculator::kLastX, Calculator::kX, Calculator::kY;
namespace G = Global_Variables;

// Tangent at a right angle gives this finite number, with the sign of the argument, rather than an
// infinity or an error.
constexpr double kPole = 9.999999999E99;

class Trigonometry : public EngineTest {
protected:
    // The base set-up runs first so that nothing it resets can undo the print flag, which the
    // checks on host.rows depend on.
    void SetUp() override {
        EngineTest::SetUp();
        G::bPrint = true;
    }
};

// One key press in a given angle mode: x is the argument put in X, result what X must hold
// afterwards. The first test compares exactly, the second with a relative tolerance.
struct Case {
    const char* mode;
    const char* key;
    double x, result;
};

// Exact digits of the results where the angle mode's conversion makes them so.
TEST_F(Trigonometry, EdgeValuesInEachAngleMode) {
    // The comparison has no tolerance, so the sine of 30° is pinned to 0.4999999999999999 and
    // would fail with 0.5. In GRAD a right angle is 100, hence a sine of 1 there and 50 as the
    // arc-tangent of 1.
    const Case cases[] = {
        {"DEG", "SIN", 180, 0},
        {"DEG", "COS", 180, -1},
        {"DEG", "COS", 90, 0},
        {"DEG", "TAN", 90, kPole},
        {"DEG", "TAN", -90, -kPole},
        {"DEG", "SIN", 30, 0.4999999999999999},
        {"DEG", "COS", 60, 0.4999999999999999},  // as the sine of 30°
        {"DEG", "TAN", 45, 0.9999999999999999},
        {"GRAD", "SIN", 90, 0.9876883405951378},
        {"GRAD", "SIN", 100, 1},
        {"RAD", "SIN", 1, 0.8414709848078965},
        {"RAD", "SIN", 3.141592653589793, 0},
        {"DEG", "SIN⁻¹", 1, 90},
        {"RAD", "SIN⁻¹", 1, 1.5707963267948966},
        {"GRAD", "SIN⁻¹", 1, 100},
        {"DEG", "SIN⁻¹", 0.5, 30.000000000000004},
        {"DEG", "COS⁻¹", -1, 180},
        {"GRAD", "TAN⁻¹", 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.key + " " + std::to_string(c.x));
        G::angMode = c.mode;
        // The last number lands in X and the 6 in Y. A function of one argument must leave Y alone
        // and save its argument in LastX, which the checks below confirm.
        PutOnStack({6, c.x});
        Key(c.key);
        EXPECT_EQ(Stk[kX], c.result);
        EXPECT_EQ(Stk[kY], 6);
        EXPECT_EQ(Stk[kLastX], c.x);
        EXPECT_FALSE(G::bError);
    }
}

// Reference values to 40 digits; the 16-digit rounding may move the last bit.
TEST_F(Trigonometry, MatchesIndependentValues) {
    const Case cases[] = {
        {"DEG", "SIN", 37, 0.6018150231520483},
        {"DEG", "COS", 123.4, -0.5504807400849956},
        {"DEG", "TAN", 241, 1.804047755271424},
        {"RAD", "SIN", 2.5, 0.5984721441039565},
        {"RAD", "COS", -4, -0.6536436208636119},
        {"RAD", "TAN", 1.2, 2.5721516221263188},
        {"GRAD", "SIN", 250, -0.7071067811865476},
        {"GRAD", "COS", 33, 0.8686315144381912},
        {"GRAD", "TAN", 150, -1},
        // Next to the zeros, for large and for negative angles every digit counts.
        {"DEG", "SIN", 1E15, -0.98480775301220806},
        {"DEG", "COS", -1E15, 0.17364817766693035},
        {"DEG", "SIN", 179.9999999, 1.7453291483773151E-9},
        {"DEG", "COS", 90.0000001, -1.7453291483773151E-9},
        {"DEG", "TAN", -179.9999999, 1.7453291483773151E-9},
        {"DEG", "TAN", 89.999999999999, 57597600728799.027},
        {"GRAD", "SIN", 199.9999999, 1.5707962335395836E-9},
        {"GRAD", "COS", -300.0000001, 1.5707966799867513E-9},
        {"GRAD", "TAN", 399.99999999, -1.5707975728810868E-10},
        {"DEG", "SIN⁻¹", 0.3, 17.45760312372209},
        {"GRAD", "COS⁻¹", -0.8, 159.0334470601733},
        {"RAD", "TAN⁻¹", -3, -1.2490457723982544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.key + " " + std::to_string(c.x));
        G::angMode = c.mode;
        PutOnStack({c.x});
        Key(c.key);
        // The tolerance scales with the result: about 6E-16 for 0.6018, but under 2E-24 for
        // 1.745E-9. A fixed tolerance of 1E-15 would accept the small results with half their
        // digits wrong.
        EXPECT_NEAR(Stk[kX], c.result, std::fabs(c.result) * 1E-15);
    }
}

// What the display shows, keyed as a user would.
TEST_F(Trigonometry, KeyedAnglesShowEveryDigit) {
    // The digits go in one key at a time, so 1 EEX 1 5 enters 1E15. The first two rows name no
    // angle mode and rely on the degrees that ResetEngine leaves.
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"FIX:9 1 EEX 1 5 SIN", "-0.984807753"},
        {"SCI:9 1 7 9 . 9 9 9 9 9 9 9 SIN", "+1.745329148E-09"},
        {"SCI:9 GRAD 1 0 0 . 0 0 0 0 0 0 1 COS", "-1.570796234E-09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // A display format or GRAD set by one row would otherwise carry over to the next.
        ResetEngine();
        Keys(c.keys);
        EXPECT_EQ(Global_Methods::Display(Stk[kX]), c.display);
    }
}

TEST_F(Trigonometry, HyperbolicFunctions) {
    struct HypCase {
        const char* key;
        double x, result;
        const char* label;
    };
    // Some arguments rule out the textbook formulas. At 800 the exponential overflows a double,
    // which ends near e^709.8, yet the tangent must be 1. At -1E8, x + sqrt(x² + 1) rounds to 0
    // and has no logarithm.
    const HypCase cases[] = {
        {"HYP:SIN", 1, 1.1752011936438014, "[ HYP ] [ SIN ] ="},
        {"HYP:COS", 1, 1.5430806348152437, "[ HYP ] [ COS ] ="},
        {"HYP:TAN", 0.5, 0.4621171572600098, "[ HYP ] [ TAN ] ="},
        {"HYP⁻¹:SIN", 1, 0.8813735870195429, "[ HYP⁻¹ ] [ AS ] ="},
        {"HYP⁻¹:COS", 2, 1.3169578969248166, "[ HYP⁻¹ ] [ AC ] ="},
        {"HYP⁻¹:TAN", 0.5, 0.5493061443340549, "[ HYP⁻¹ ] [ AT ] ="},
        // Large and small arguments keep their digits.
        {"HYP⁻¹:SIN", -1E8, -19.11382792451231, "[ HYP⁻¹ ] [ AS ] ="},
        {"HYP:TAN", 800, 1, "[ HYP ] [ TAN ] ="},
        {"HYP:SIN", 1E-10, 1E-10, "[ HYP ] [ SIN ] ="},
    };
    for (const HypCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.x));
        host.Clear();
        G::angMode = "GRAD";  // plays no part
        // Emptied so that the title found after the key press must have come from that press.
        G::errTitle.clear();
        PutOnStack({6, c.x});
        Key(c.key);
        EXPECT_DOUBLE_EQ(Stk[kX], c.result);
        EXPECT_EQ(Stk[kY], 6);
        EXPECT_EQ(Stk[kLastX], c.x);
        EXPECT_FALSE(G::bError);
        // The title is set even though the key succeeded, so bError alone tells whether something
        // failed.
        EXPECT_EQ(G::errTitle, "ERROR: Illegal argument");
        ASSERT_EQ(host.rows.size(), 1u);
        EXPECT_EQ(host.rows[0].keys, c.label);
    }
}

TEST_F(Trigonometry, CircularLabels) {
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"SIN", "[ SIN ]  ="},       {"COS", "[ COS ]  ="},       {"TAN", "[ TAN ]  ="},
        {"SIN⁻¹", "[ SIN⁻¹ ] ="}, {"COS⁻¹", "[ COS⁻¹ ] ="}, {"TAN⁻¹", "[ TAN⁻¹ ] ="},
    };
    for (const auto& [key, label] : labels) {
        SCOPED_TRACE(key);
        host.Clear();
        // 0.5 lies in the domain of all six functions, the arc-sine and arc-cosine included, so no
        // row is refused.
        PutOnStack({0.5});
        Key(key);
        ASSERT_EQ(host.rows.size(), 1u);
        EXPECT_EQ(host.rows[0].keys, label);
    }
}

TEST_F(Trigonometry, RefusedArgumentsKeepXAndStillPrintTheLabel) {
    struct FailCase {
        const char* key;
        double x;
        const char* title;
        const char* message;
        const char* label;
    };
    const FailCase cases[] = {
        {"SIN⁻¹", 2, "ERROR: Illegal value", "Arc-Sine of |X| > 1.0", "[ SIN⁻¹ ] ="},
        {"COS⁻¹", -1.5, "ERROR: Illegal value", "Arc-Cosine of |X| > 1.0", "[ COS⁻¹ ] ="},
        {"HYP⁻¹:COS", 0.5, "ERROR: Illegal argument", "Arc-Hyp-Cosine of |X| < 1.0",
         "[ HYP⁻¹ ] [ AC ] ="},
        {"HYP⁻¹:COS", -2, "ERROR: Illegal argument", "Arc-Hyp-Cosine of |X| < 1.0",
         "[ HYP⁻¹ ] [ AC ] ="},
        {"HYP⁻¹:TAN", 1, "ERROR: Illegal argument", "Arc-Hyp-Tangent of |X| ≥ 1.0",
         "[ HYP⁻¹ ] [ AT ] ="},
        {"HYP⁻¹:TAN", -3, "ERROR: Illegal argument", "Arc-Hyp-Tangent of |X| ≥ 1.0",
         "[ HYP⁻¹ ] [ AT ] ="},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.x));
        host.Clear();
        // The row before has raised the flag, and a key pressed while it is up does nothing.
        G::bError = false;
        PutOnStack({6, 1});
        // A marker value: a refused argument must not be saved in LastX.
        Stk[kLastX] = 99;
        // The keyed number takes the place of the 1 and leaves the 6 in Y. The function key prints
        // it as a row of its own, which makes two rows below.
        Keying(c.x);
        Key(c.key);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, c.title);
        EXPECT_EQ(G::errMsg, c.message);
        EXPECT_EQ(Stk[kX], c.x);
        EXPECT_EQ(Stk[kY], 6);
        EXPECT_EQ(Stk[kLastX], 99);
        EXPECT_FALSE(Calculator::bEdit);
        ASSERT_EQ(host.rows.size(), 2u);
        // X is unchanged by the refusal, so the label row shows the same number as the row of the
        // keyed entry.
        EXPECT_EQ(host.rows[1], (TapeRow{c.label, host.rows[0].display}));
    }
}

TEST_F(Trigonometry, HyperbolicLineWithoutAFunctionFails) {
    // Codes with a hyperbolic prefix whose last field names no function, or is empty as in the
    // third.
    for (const char* code : {"42|22|26", "43|22|26", "42|22|"}) {
        SCOPED_TRACE(code);
        host.Clear();
        G::bError = false;
        PutOnStack({1});
        Keying(2);
        Key(code);
        EXPECT_TRUE(G::bError);
        EXPECT_EQ(G::errTitle, "ERROR: 'HYP' error");
        EXPECT_EQ(G::errMsg, "Function doesn't exist");
        EXPECT_EQ(Stk[kX], 2);
        EXPECT_FALSE(Calculator::bEdit);
        // The keyed number ends its entry and is printed, but no label row follows it.
        EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", "+2.00"}}));
    }
}

TEST_F(Trigonometry, PendingErrorLeavesSineUnprinted) {
    // With the flag up before the key press, X, LastX and the tape must all stay as they were.
    G::bError = true;
    PutOnStack({30});
    Key("SIN");
    EXPECT_EQ(Stk[kX], 30);
    EXPECT_EQ(Stk[kLastX], 0);
    EXPECT_TRUE(host.rows.empty());
}

TEST_F(Trigonometry, KeyedAngleIsPrintedBeforeTheResult) {
    Keying(30);
    Key("SIN");
    // X holds 0.4999999999999999 here, which two decimals round to 0.50.
    const std::vector<TapeRow> expected = {{"", "+30.00"}, {"[ SIN ]  =", "+0.50"}};
    EXPECT_EQ(host.rows, expected);
}

TEST_F(Trigonometry, AngleModeKeysConvertNothing) {
    struct ModeCase {
        const char* key;
        const char* mode;
        const char* label;
    };
    const ModeCase cases[] = {
        {"RAD", "RAD", "[ RAD ] mode"},
        {"GRAD", "GRAD", "[ GRAD ] mode"},
        {"DEG", "DEG", "[ DEG ] mode"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.key);
        host.Clear();
        PutOnStack({3, 2});
        Stk[kLastX] = 99;
        // 45 replaces the 2 in X, so Y still holds the 3. Had the mode key converted the angle, X
        // would no longer be 45.
        Keying(45);
        Key(c.key);
        EXPECT_EQ(G::angMode, c.mode);
        EXPECT_EQ(Stk[kX], 45);
        EXPECT_EQ(Stk[kY], 3);
        EXPECT_EQ(Stk[kLastX], 99);
        EXPECT_FALSE(Calculator::bEdit);
        // With the lift enabled, the next number keyed pushes 45 into Y instead of overwriting it.
        EXPECT_TRUE(Calculator::bLift);
        const std::vector<TapeRow> expected = {{"", "+45.00"}, {c.label, ""}};
        EXPECT_EQ(host.rows, expected);
    }
}

}  // namespace
