// Statistics: the sums in R0..R5 and what is computed from them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {

// Expected both from the mean without data and from L.R. when the x values are all equal.
constexpr const char* kNoData = "Insufficient number of data samples. 'R₀' = 0";

// In order: the count, ∑x, ∑x², ∑y, ∑y² and ∑xy. The points (1,2), (2,3), (3,5), (4,4) give 4, 10,
// 30, 14, 54, 39.
std::array<double, 6> Sums() { return {StoReg[0], StoReg[1], StoReg[2], StoReg[3], StoReg[4], StoReg[5]}; }

// y ENTER x Σ+ for each point: ENTER replaces the marker, so every y counts.
void Enter(const std::vector<std::pair<double, double>>& points) {
    // X and Y are written straight into the stack, so no number entry or lift is involved. Both
    // are set again for each point because Σ+ puts the count in X.
    for (const auto& [x, y] : points) {
        Stk[kY] = y;
        Stk[kX] = x;
        LastFn = "36";
        Key("Σ+");
    }
}

class StatisticsTest : public EngineTest {};

TEST_F(StatisticsTest, SmallDataSet) {
    Keys("2 ENTER 1 Σ+ 3 ENTER 2 Σ+ 5 ENTER 3 Σ+ 4 ENTER 4 Σ+");
    EXPECT_EQ(Sums(), (std::array<double, 6>{4, 10, 30, 14, 54, 39}));
    EXPECT_EQ(Stk[kX], 4);

    Key("x̄");
    // The x result goes to X and the y result to Y: 10/4 and 14/4.
    EXPECT_EQ(Stk[kX], 2.5);
    EXPECT_EQ(Stk[kY], 3.5);
    Key("s");
    // The sample form divides by n(n-1): (4·30 - 10²)/(4·3) = 20/12. For y, 4·54 - 14² is 20 as
    // well, so both deviations agree.
    EXPECT_DOUBLE_EQ(Stk[kX], std::sqrt(20.0 / 12));
    EXPECT_DOUBLE_EQ(Stk[kY], std::sqrt(20.0 / 12));
    Key("L.R.");
    // The intercept is in X and the slope in Y. The slope is (4·39 - 10·14)/20 = 0.8, and the
    // intercept 3.5 - 0.8·2.5 = 1.5.
    EXPECT_EQ(Stk[kX], 1.5);
    EXPECT_EQ(Stk[kY], 0.8);
    Keys("5 ŷ,r");
    // The estimate for x = 5 is 1.5 + 0.8·5 = 5.5. The correlation 16/√(20·20) goes to Y, and the
    // x that was used is kept in LAST X.
    EXPECT_EQ(Stk[kX], 5.5);
    EXPECT_DOUBLE_EQ(Stk[kY], 0.8);
    EXPECT_EQ(Stk[kLastX], 5);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(StatisticsTest, ResultsAgreeWithTwoPassFormulas) {
    // Expected values from centred sums computed in exact rational arithmetic.
    Enter({{2.5, 1.2}, {3.1, 2.8}, {4.7, 3.9}, {6.0, 5.5}, {8.2, 7.1}});
    // The tolerance is relative to the expected value, and the absolute value keeps it positive
    // for the negative intercept. An expected zero would demand an exact match.
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected));
    };
    Key("x̄");
    near(Stk[kX], 4.9);
    near(Stk[kY], 4.1);
    Key("s");
    near(Stk[kX], 2.29891278651453);
    near(Stk[kY], 2.2967368155711703);
    Key("L.R.");
    near(Stk[kX], -0.7165562913907285);
    near(Stk[kY], 0.9829706717123936);
    Stk[kX] = 5;
    Key("ŷ,r");
    near(Stk[kX], 4.198297067171239);
    near(Stk[kY], 0.9839019563094443);
}

TEST_F(StatisticsTest, MarkerSkipsTheYSums) {
    // Only a number is keyed between the two Σ+, so the marker stands.
    Keys("7 ENTER 3 Σ+ 5 Σ+");
    // The second Σ+ raises the count to 2, ∑x to 3 + 5 and ∑x² to 9 + 25. ∑xy stays at 3·7 = 21,
    // so it is skipped together with the y sums.
    EXPECT_EQ(Sums(), (std::array<double, 6>{2, 8, 34, 7, 49, 21}));
    EXPECT_EQ(LastFn, "49");

    // Σ− with only the x keyed again skips them too; after the g prefix it does not.
    ResetEngine();
    Keys("7 ENTER 3 Σ+ 3 Σ-");
    // The x part cancels out, but the 7, 49 and 21 of the first point remain.
    EXPECT_EQ(Sums(), (std::array<double, 6>{0, 0, 0, 7, 49, 21}));
    ResetEngine();
    Keys("7 ENTER 3 Σ+ 3 g Σ-");
    // Pressing g replaces the marker 49, so the y part is subtracted as well. Y still holds the 7,
    // because the 3 only replaced the count in X.
    EXPECT_EQ(Sums(), (std::array<double, 6>{}));
}

TEST_F(StatisticsTest, SubtractingAPoint) {
    const struct {
        const char* name;
        const char* lastFn;
        std::array<double, 6> sums;
    } cases[] = {
        {"right after Σ+", "49", {0, 0, 0, 14, 54, 39}},
        {"after the g prefix", "43", {0, 0, 0, 14 - 7, 54 - 49, 39 - 21}},
    };
    for (const auto& c : cases) {
        ResetEngine();
        // The x sums hold just the point x = 3, so subtracting it leaves zeros. The y sums hold
        // more, which makes it visible whether y = 7 was subtracted.
        StoReg[0] = 1;
        StoReg[1] = 3;
        StoReg[2] = 9;
        StoReg[3] = 14;
        StoReg[4] = 54;
        StoReg[5] = 39;
        SetStack(3, 7, 8, 9);
        LastFn = c.lastFn;
        Key("Σ-");
        EXPECT_EQ(Sums(), c.sums) << c.name;
        // X receives the new count, 0, while the 3 it held moves to LAST X.
        EXPECT_EQ(Stack(), (std::array<double, 4>{0, 7, 8, 9})) << c.name;
        EXPECT_EQ(Stk[kLastX], 3) << c.name;
        EXPECT_FALSE(bLift) << c.name;
        // Σ− sets no marker of its own.
        EXPECT_EQ(LastFn, c.lastFn == std::string("49") ? "49" : "") << c.name;
    }
}

// The count is not held at zero: it becomes -1, which also appears in X, and no error is raised.
TEST_F(StatisticsTest, SubtractingFromEmptySumsGoesNegative) {
    SetStack(2, 1, 0, 0);
    Key("Σ-");
    EXPECT_EQ(StoReg[0], -1);
    EXPECT_EQ(Stk[kX], -1);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(StatisticsTest, AfterSumTheNextNumberReplacesTheCount) {
    SetStack(5, 6, 7, 8);
    Keys("7 ENTER 3 Σ+");
    // Keying 7 gives 7, 5, 6, 7, ENTER makes that 7, 7, 5, 6, and 3 replaces X. Σ+ then puts the
    // count 1 in its place without moving the rest.
    EXPECT_EQ(Stack(), (std::array<double, 4>{1, 7, 5, 6}));
    EXPECT_EQ(Stk[kLastX], 3);
    Key("6");
    EXPECT_EQ(Stack(), (std::array<double, 4>{6, 7, 5, 6}));
}

TEST_F(StatisticsTest, ClearSumsZeroesStackAndSumsOnly) {
    Global_Variables::bPrint = true;
    // The registers are filled beyond the sums, so that R6 and the one at kRegI can show that the
    // clearing stops after R5.
    StoReg.fill(5);
    SetStack(1, 2, 3, 4);
    Stk[kLastX] = 9;
    Keys("6 CLΣ");
    EXPECT_EQ(Sums(), (std::array<double, 6>{}));
    EXPECT_EQ(StoReg[6], 5);
    EXPECT_EQ(StoReg[kRegI], 5);
    EXPECT_EQ(Stack(), (std::array<double, 4>{}));
    EXPECT_EQ(Stk[kLastX], 9);
    EXPECT_FALSE(bEdit);
    // Lift is enabled here, unlike after Σ+ and Σ−, so the next number pushes the zero up and does
    // not replace it.
    EXPECT_TRUE(bLift);
    // The keyed number is not printed.
    ASSERT_EQ(host.rows.size(), 1u);
    EXPECT_EQ(host.rows[0], (TapeRow{"Clear [ ∑ ]", "+0.00"}));
}

TEST_F(StatisticsTest, TwoValueLift) {
    // With lift on the old X ends in Z and the old Y in T; with lift off the old X is
    // overwritten. ŷ,r lifts once whatever the flag.
    const struct {
        const char* token;
        bool lift;
        std::array<double, 2> zt;
    } cases[] = {
        {"x̄", true, {5, 6}},   {"x̄", false, {6, 7}},   {"s", true, {5, 6}},
        {"s", false, {6, 7}},   {"L.R.", true, {5, 6}}, {"L.R.", false, {6, 7}},
        {"RCLΣ+", true, {5, 6}}, {"RCLΣ+", false, {6, 7}}, {"ŷ,r", true, {6, 7}},
        {"ŷ,r", false, {6, 7}},
    };
    for (const auto& c : cases) {
        ResetEngine();
        // These points vary in x and y and are correlated, so none of the operations fails. The
        // stack is set afterwards because Σ+ would change X.
        Enter({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
        SetStack(5, 6, 7, 8);
        bLift = c.lift;
        Key(c.token);
        const std::string what = std::string(c.token) + (c.lift ? " lift on" : " lift off");
        EXPECT_FALSE(Global_Variables::bError) << what;
        // Two lifts carry 5 and 6 to Z and T. When the first result overwrites X, only one lift
        // happens and 6 and 7 end up there.
        EXPECT_EQ(Stk[kZ], c.zt[0]) << what;
        EXPECT_EQ(Stk[kT], c.zt[1]) << what;
    }
}

TEST_F(StatisticsTest, RecallSumsSetsTheMarkerAndDisablesLift) {
    Enter({{1, 2}, {2, 3}});
    // The last Σ+ in Enter left the marker standing. Without clearing it, the check for 49 would
    // pass even if RCLΣ+ set nothing.
    LastFn.clear();
    SetStack(5, 6, 7, 8);
    bLift = true;
    Key("RCLΣ+");
    // X gets ∑x = 1 + 2 and Y gets ∑y = 2 + 3; the old X and Y move up to Z and T.
    EXPECT_EQ(Stack(), (std::array<double, 4>{3, 5, 5, 6}));
    EXPECT_EQ(LastFn, "49");
    EXPECT_FALSE(bLift);
}

TEST_F(StatisticsTest, Failures) {
    // With all x or all y equal, n times the sum of squares equals the squared sum, as in 3·12 -
    // 6² = 0 for x = 2. The uncorrelated points pass that check with 6·2 = 12 and fail on the
    // next, as 3·4 - 6·2 = 0.
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> points;
        const char* token;
        const char* title;
        const char* message;
        bool endsEntry;  // and prints its entries with the unchanged stack
    } cases[] = {
        {"mean without data", {}, "x̄", "ERROR: Mean calculation", kNoData, false},
        {"s of one point", {{1, 2}}, "s", "ERROR: 's' calculation",
         "Insufficient number of data samples. 'R₀' < 2", true},
        {"s without data", {}, "s", "ERROR: 's' calculation",
         "Insufficient number of data samples. 'R₀' < 2", true},
        {"L.R. with all x equal", {{2, 1}, {2, 5}, {2, 7}}, "L.R.", "ERROR: 'L.R.' calculation",
         kNoData, false},
        {"ŷ,r without data", {}, "ŷ,r", "ERROR: 'Ŷ,r' calculation",
         "[R₀•∑x^2-(∑x)^2]•[R₀•∑y^2-(∑y)^2] ≤ 0", true},
        {"ŷ,r with all y equal", {{1, 3}, {2, 3}, {4, 3}}, "ŷ,r", "ERROR: 'Ŷ,r' calculation",
         "[R₀•∑x^2-(∑x)^2]•[R₀•∑y^2-(∑y)^2] ≤ 0", true},
        {"ŷ,r uncorrelated", {{1, 1}, {2, 0}, {3, 1}}, "ŷ,r", "ERROR: 'Ŷ,r' calculation",
         "R₀•∑x•y - ∑x•∑y = 0", true},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Enter(c.points);
        Global_Variables::bPrint = true;
        host.Clear();
        // Taken before the operation so that a failed one can be shown to leave the registers
        // untouched.
        const auto sums = Sums();
        SetStack(0, 6, 7, 8);
        Stk[kLastX] = 9;
        // With lift off the keyed 5 replaces the 0 in X, so the stack should read 5, 6, 7, 8 both
        // before and after the failure.
        bLift = false;  // as after ENTER
        Keys(std::string("5 ") + c.token);
        EXPECT_TRUE(Global_Variables::bError) << c.name;
        EXPECT_EQ(Global_Variables::errTitle, c.title) << c.name;
        EXPECT_EQ(Global_Variables::errMsg, c.message) << c.name;
        EXPECT_EQ(Stack(), (std::array<double, 4>{5, 6, 7, 8})) << c.name;
        EXPECT_EQ(Stk[kLastX], 9) << c.name;
        EXPECT_EQ(Sums(), sums) << c.name;
        // The mean and L.R. leave the entry running when they fail, while s and ŷ,r end it first.
        EXPECT_EQ(bEdit, !c.endsEntry) << c.name;
        // The keyed number, then the operation's three entries when it prints them.
        EXPECT_EQ(host.rows.size(), c.endsEntry ? 4u : 1u) << c.name;
    }
}

TEST_F(StatisticsTest, TwoPointsAreEnoughForS) {
    StoReg[0] = 2;  // whatever the other sums hold
    Key("s");
    EXPECT_FALSE(Global_Variables::bError);
    // With zero sums the formula gives 0/(2·1) = 0, so the count alone decides whether s may be
    // computed.
    EXPECT_EQ(Stk[kX], 0);
}

TEST_F(StatisticsTest, PendingErrorSkipsTheComputation) {
    for (const char* token : {"s", "ŷ,r"}) {
        ResetEngine();
        Enter({{1, 2}, {2, 3}, {3, 5}});
        SetStack(5, 6, 7, 8);
        // An error raised earlier must survive: the operation leaves both the stack and the
        // message alone. The points are sufficient, so a stack change would mean it had computed
        // after all.
        Global_Variables::bError = true;
        Global_Variables::errMsg = "earlier";
        Key(token);
        EXPECT_EQ(Stack(), (std::array<double, 4>{5, 6, 7, 8})) << token;
        EXPECT_EQ(Global_Variables::errMsg, "earlier") << token;
    }
}

TEST_F(StatisticsTest, TitleIsWrittenAlsoOnSuccess) {
    Enter({{1, 2}, {2, 3}, {3, 5}});
    const struct {
        const char* token;
        const char* title;
    } cases[] = {{"s", "ERROR: 's' calculation"},
                 {"L.R.", "ERROR: 'L.R.' calculation"},
                 {"ŷ,r", "ERROR: 'Ŷ,r' calculation"}};
    for (const auto& c : cases) {
        Key(c.token);
        EXPECT_FALSE(Global_Variables::bError) << c.token;
        // The title is in place even when nothing failed, so bError has to be asked whether there
        // was an error, not errTitle.
        EXPECT_EQ(Global_Variables::errTitle, c.title) << c.token;
    }
    Global_Variables::errTitle = "ERROR: earlier";
    // These operations leave the title as it was when they succeed, unlike the three above.
    Keys("x̄ RCLΣ+ Σ+ Σ- CLΣ");
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: earlier");
}

TEST_F(StatisticsTest, SumsThatAreNoNumberPassEveryCheck) {
    StoReg[0] = 3;
    // Comparisons such as < and ≤ are false for NaN, so no check reports an error and the NaN runs
    // through to X. The count is a plain 3, which keeps the tests on it out of the way.
    StoReg[1] = std::numeric_limits<double>::quiet_NaN();
    for (const char* token : {"x̄", "s", "L.R.", "ŷ,r"}) {
        Key(token);
        EXPECT_FALSE(Global_Variables::bError) << token;
        EXPECT_TRUE(std::isnan(Stk[kX])) << token;
    }
}

TEST_F(StatisticsTest, TapeEntries) {
    // Operations with two results print a heading row, then Y, then X. For ŷ,r the x is 1, which
    // gives 1.50 + 0.80 = 2.30. Σ+ and Σ- print the new count, 5 and 3, and not the number that
    // was added or subtracted.
    const struct {
        const char* token;
        std::vector<TapeRow> rows;
    } cases[] = {
        {"Σ+", {{"[ ∑+ ]", "+5.00"}}},
        {"Σ-", {{"[ ∑- ] =", "+3.00"}}},
        {"CLΣ", {{"Clear [ ∑ ]", "+0.00"}}},
        {"x̄", {{"[ Ẋ ]→", "+3.50"}, {"Y-mean =", "+3.50"}, {"X-mean =", "+2.50"}}},
        {"s", {{"[ s ]→", "+1.29"}, {"Sy =", "+1.29"}, {"Sx =", "+1.29"}}},
        {"L.R.", {{"[ L.R. ] →", ""}, {"Slope =", "+0.80"}, {"Y-intercept =", "+1.50"}}},
        {"ŷ,r", {{"[ Ŷ,r ]→", ""}, {"r =", "+0.80"}, {"Ŷ =", "+2.30"}}},
        {"RCLΣ+", {{"[ RCL ] [ ∑ ]→", ""}, {"∑y =", "+14.00"}, {"∑x =", "+10.00"}}},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Enter({{1, 2}, {2, 3}, {3, 5}, {4, 4}});
        SetStack(1, 2, 0, 0);
        LastFn.clear();
        // Printing is turned on and the tape emptied only after the points are in, so the rows
        // compared come from the one key under test.
        Global_Variables::bPrint = true;
        host.Clear();
        Key(c.token);
        EXPECT_EQ(host.rows, c.rows) << c.token;
    }
}

TEST_F(StatisticsTest, KeyedNumberIsPrintedFirst) {
    // CLΣ is not in this list, because it discards the keyed number without printing it.
    for (const char* token : {"Σ+", "Σ-", "x̄", "s", "L.R.", "ŷ,r", "RCLΣ+"}) {
        ResetEngine();
        Enter({{1, 2}, {2, 3}, {3, 5}});
        Global_Variables::bPrint = true;
        host.Clear();
        Keys(std::string("2 ") + token);
        // Stops the test on an empty tape, since the next line reads its first row.
        ASSERT_FALSE(host.rows.empty()) << token;
        EXPECT_EQ(host.rows[0], (TapeRow{"", "+2.00"})) << token;
        EXPECT_FALSE(bEdit) << token;
    }
}

}  // namespace
