/*
 * Presses the coordinate keys →P and →R and the one-number keys →H.MS, →H, →RAD and →DEG, then
 * checks stack, LastX and tape. The coordinate keys replace X and Y together and follow angMode,
 * so ExpectPair sets the mode before each press. The one-number keys replace X alone and are run
 * in all three modes to show that the mode does not matter to them. Many results are compared as
 * exact doubles, so even a changed order of additions can fail a test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/stack_setup.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

namespace {

using Calculator::Stk;
using Calculator::kLastX, Calculator::kX, Calculator::kY, Calculator::kZ, Calculator::kT;
namespace G = Global_Variables;

class Conversions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base setup, which therefore cannot undo it; the label tests read the
        // tape.
        G::bPrint = true;
    }
};

// For →P the pair before is x, y and the pair after is radius, angle; →R goes the other way. The
// angle sits in Y both times.
struct PairCase {
    const char* mode;
    double x, y;        // before
    double newX, newY;  // after
};

// Two numbers go in and two come out, so nothing drops: Z and T keep 7 and 8. LastX receives the
// old X only, and the old Y is not saved. A tolerance of 0 asks for identical doubles.
void ExpectPair(const char* key, const PairCase& c, double tolerance) {
    SCOPED_TRACE(std::string(c.mode) + " " + key + " " + std::to_string(c.x) + ", " +
                 std::to_string(c.y));
    G::angMode = c.mode;
    PutOnStack({8, 7, c.y, c.x});
    // Differs from each c.x in the tables, so a key that does not save LastX is noticed.
    Stk[kLastX] = 99;
    Key(key);
    if (tolerance == 0) {
        EXPECT_EQ(Stk[kX], c.newX);
        EXPECT_EQ(Stk[kY], c.newY);
    } else {
        EXPECT_NEAR(Stk[kX], c.newX, std::fabs(c.newX) * tolerance);
        EXPECT_NEAR(Stk[kY], c.newY, std::fabs(c.newY) * tolerance);
    }
    EXPECT_EQ(Stk[kZ], 7);
    EXPECT_EQ(Stk[kT], 8);
    EXPECT_EQ(Stk[kLastX], c.x);
    EXPECT_FALSE(G::bError);
}

TEST_F(Conversions, ToPolar) {
    // The angle takes its quadrant from both signs: 0, -2 gives -90 and -1, 0 gives 180. The
    // origin gives angle 0 without an error. For 1E-200 the radius is 0 because its square
    // underflows; std::hypot would return 1E-200 and fail this row.
    const PairCase cases[] = {
        {"DEG", 3, 4, 5, 53.13010235415598},
        {"DEG", 1, 1, 1.4142135623730951, 45},
        {"DEG", 0, -2, 2, -90},
        {"DEG", -1, 0, 1, 180},
        {"DEG", 0, 0, 0, 0},
        {"RAD", -1, 0, 1, 3.141592653589793},
        {"GRAD", 0, 3, 3, 100},
        {"DEG", 1E-200, 0, 0, 0},  // the squares underflow
    };
    for (const PairCase& c : cases) ExpectPair("→P", c, 0);
}

TEST_F(Conversions, ToRectangular) {
    // Right angles have to give true zeros, whereas 5 * cos(π/2) in doubles is about 3E-16. Whole
    // turns come off first: 810 - 720 = 90, and -1E15 + 10 degrees is also 90 after whole turns.
    // In grads 1E15 is a multiple of 400, which leaves -200 and so -6, 0.
    const PairCase cases[] = {
        {"DEG", 5, 90, 0, 5},
        {"DEG", 2, 180, -2, 0},
        {"DEG", 2, 30, 1.7320508075688774, 0.9999999999999998},
        {"DEG", 5, 53.13010235415598, 3, 4},
        {"GRAD", 3, 100, 0, 3},
        {"DEG", 1E-5, 810, 0, 1E-5},  // a right angle after the whole turn
        {"DEG", 4, -1E15 + 10, 0, 4},
        {"GRAD", 6, -1E15 - 200, -6, 0},
    };
    for (const PairCase& c : cases) ExpectPair("→R", c, 0);
}

// Reference values to 40 digits.
TEST_F(Conversions, CoordinatesMatchIndependentValues) {
    const PairCase polar[] = {
        {"RAD", -2.5, 7.1, 7.527283706623525, 1.909352021706581},
        {"GRAD", -2.5, 7.1, 7.527283706623525, 121.55312494284247},
        {"DEG", 4, -3, 5, -36.86989764584402},
    };
    for (const PairCase& c : polar) ExpectPair("→P", c, 1E-15);
    // 1E15 degrees is 280 after whole turns, so x is 2 * cos 280° = 0.347. Near the axes the
    // expected value belongs to the double closest to the written angle: for 179.9999999 y is
    // 8.72664574E-9, where the decimal angle itself would give 8.72664626E-9.
    const PairCase rectangular[] = {
        {"RAD", 2, 1.1, 0.9071922428511546, 1.7824147201228708},
        {"DEG", 10, -150, -8.660254037844387, -5},
        // Degrees and grads lose no digits next to the axes nor for large angles.
        {"DEG", 2, 1E15, 0.3472963553338607, -1.9696155060244161},
        {"DEG", 5, 179.9999999, -5, 8.7266457418865755E-9},
        {"DEG", -3, -90.0000001, 5.2359874451319453E-9, 3},
        {"DEG", 1.5, -1E22, 0.26047226650039552, 1.4772116295183121},
        {"GRAD", 4, 199.9999999, -4, 6.2831849341583344E-9},
        {"GRAD", 2.5, -300.0000001, 3.9269916999668783E-9, 2.5},
        {"GRAD", 7, 1000000000000050, 4.9497474683058327, 4.9497474683058327},
    };
    for (const PairCase& c : rectangular) ExpectPair("→R", c, 1E-15);
}

TEST_F(Conversions, CoordinatesPrintAHeaderAndBothValues) {
    PutOnStack({4, 0});
    // Overwrites the 0 in X and stays open, which is why the number has a row of its own before
    // the header. The angle prints before the radius, so Y comes before X.
    Keying(3);
    Key("→P");
    std::vector<TapeRow> expected = {
        {"", "+3.00"}, {"[ →P ]→", "Polar"}, {"ϴ =", "+53.13"}, {"R =", "+5.00"}};
    EXPECT_EQ(host.rows, expected);

    // The whole tape is compared, so the rows of →P have to go first.
    host.Clear();
    PutOnStack({90, 5});
    Key("→R");
    expected = {{"[ →R ]→", "Rectangular"}, {"y =", "+5.00"}, {"x =", "+0.00"}};
    EXPECT_EQ(host.rows, expected);
}

TEST_F(Conversions, OneNumberConversions) {
    struct Case {
        const char* key;
        double x, result;
    };
    // →H.MS packs minutes and seconds as decimals: 12.5125 h is 12 h 30 min 45 s, hence 12.3045.
    // Seconds that round up to 60 carry, so 0.999999999 becomes 1. →H adds 2.7777778E-8 h, which
    // is 0.0001 s, even to a whole 2, and away from zero for negative input. It accepts 60
    // minutes: 1.60 gives 2 h plus that increment.
    const Case cases[] = {
        {"→H.MS", 1.5, 1.3},
        {"→H.MS", 2.758333333333333, 2.4530000000000003},
        {"→H.MS", 12.5125, 12.3045},
        {"→H.MS", -1.5, -1.3},
        {"→H.MS", 359.9999, 359.595964},
        {"→H.MS", 0.999999999, 1},
        {"→H.MS", 8.2575, 8.1527000000000012},  // 8 h 15 min 27 s, summed as 0.15 + 8 + 0.0027
        {"→H", 1.3, 1.5000000277777779},
        {"→H", 12.3045, 12.512500027777783},
        {"→H", 2, 2.000000027777778},
        {"→H", -1.3, -1.5000000277777779},
        {"→H", 1.60, 2.000000027777778},
        {"→RAD", 180, 3.141592653589793},
        {"→RAD", 90, 1.5707963267948966},
        {"→RAD", 1, 0.017453292519943295},
        {"→DEG", 3.141592653589793, 180},
        {"→DEG", 1, 57.29577951308232},
    };
    const char* modes[] = {"DEG", "RAD", "GRAD"};
    for (const char* mode : modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + " " + c.key + " " + std::to_string(c.x));
            G::angMode = mode;
            PutOnStack({7, 6, c.x});
            Key(c.key);
            EXPECT_EQ(Stk[kX], c.result);
            EXPECT_EQ(Stk[kY], 6);
            EXPECT_EQ(Stk[kZ], 7);
            EXPECT_EQ(Stk[kLastX], c.x);
        }
    }
}

// 1.5 goes to 1.3 and returns 0.0001 s larger, so the two keys are not exact inverses.
TEST_F(Conversions, HoursMinutesSecondsThereAndBackGainTheIncrement) {
    PutOnStack({1.5});
    Key("→H.MS");
    Key("→H");
    EXPECT_EQ(Stk[kX], 1.5000000277777779);
}

TEST_F(Conversions, OneNumberLabels) {
    const std::pair<const char*, const char*> labels[] = {
        {"→H.MS", "[ →HMS ] ="}, {"→H", "[ →H ] ="}, {"→RAD", "[ →RAD ] ="}, {"→DEG", "[ →DEG ] ="}};
    for (const auto& [key, label] : labels) {
        SCOPED_TRACE(key);
        host.Clear();
        Keying(0.5);
        Key(key);
        // Stops here on a different count, since rows[1] would not exist. Of that row only the
        // label is compared, not the value.
        ASSERT_EQ(host.rows.size(), 2u);
        EXPECT_EQ(host.rows[0], (TapeRow{"", "+0.50"}));
        EXPECT_EQ(host.rows[1].keys, label);
    }
}

}  // namespace
