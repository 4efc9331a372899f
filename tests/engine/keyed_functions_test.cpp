// The functions as the manual keys them, number entry and stack keys included.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

using Calculator::Stk;
using Calculator::kLastX, Calculator::kX, Calculator::kY;
namespace G = Global_Variables;

class KeyedFunctions : public EngineTest {};

TEST_F(KeyedFunctions, ResultsOfKeySequences) {
    struct Case {
        const char* keys;
        double x, y, lastX;
    };
    // lastX is the operand X held before the last function that saves it: √x in the final case
    // leaves 9. Recalling π saves nothing, so lastX stays 0 there. INT turns the
    // 2.9999999999999996 left by LOG into 3 because it rounds to eleven digits first.
    const Case cases[] = {
        {"6 ENTER 3 ÷", 2, 0, 3},
        {"2 ENTER 1 0 yˣ", 1024, 0, 10},
        {"2 0 0 ENTER 1 5 %", 30, 200, 15},
        {"1 0 0 0 LOG INT", 3, 0, 2.9999999999999996},
        {"3 0 SIN", 0.4999999999999999, 0, 30},
        {"RAD π SIN", 0, 0, 3.141592653589793},
        {"GRAD 1 0 0 SIN", 1, 0, 100},
        {"1 . 5 →H.MS →H", 1.5000000277777779, 0, 1.3},
        {"4 ENTER 3 →P", 5, 53.13010235415598, 3},
        {"5 ENTER 2 Py,x", 20, 0, 2},
        {"5 2 ENTER 5 Cy,x", 2598960, 0, 5},
        {"1 0 x!", 3628800, 0, 10},
        {"5 π", 3.141592653589793, 5, 0},
        {"5 ENTER π", 3.141592653589793, 5, 0},
        {"9 CHS ABS √x", 3, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The angle mode has to go back to degrees: the →P case follows the GRAD one and expects
        // 53.13 degrees.
        ResetEngine();
        Keys(c.keys);
        EXPECT_EQ(Stk[kX], c.x);
        EXPECT_EQ(Stk[kY], c.y);
        EXPECT_EQ(Stk[kLastX], c.lastX);
        EXPECT_FALSE(G::bError);
    }
}

// The refused root leaves -4 in X and closes the entry. The 9 therefore starts a new number and
// lifts -4 into Y instead of adding a digit to it.
TEST_F(KeyedFunctions, FailureEndsTheEntrySoTheNextNumberLifts) {
    Keys("4 CHS √x");
    EXPECT_TRUE(G::bError);
    Keys("9");
    EXPECT_EQ(Stk[kX], 9);
    EXPECT_EQ(Stk[kY], -4);
}

TEST_F(KeyedFunctions, FailedCombinationPrintsTheKeyedSampleSize) {
    G::bPrint = true;
    Keys("3 ENTER 5");
    // This drops the rows of the 3. The 5 is still being entered, so its row appears only when
    // Py,x ends the entry.
    host.Clear();
    Keys("Py,x");
    Global_Methods::ShowErrorMessage();
    const std::vector<TapeRow> expected = {
        {"", "+5.00"}, {"[ Py,x ] =", "+5.00"}, {"ERROR: 'Py,x' calculation", ""}};
    EXPECT_EQ(host.rows, expected);
    EXPECT_EQ(G::errMsg, "Number of items < Sample size");
    EXPECT_EQ(Stk[kY], 3);
}

}  // namespace
