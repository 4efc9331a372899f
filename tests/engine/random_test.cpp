// RAN#, its seed, and the generator behind them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {


std::vector<double> Draws(RandomGenerator& generator, int count) {
    std::vector<double> draws;
    for (int k = 0; k < count; ++k) draws.push_back(generator.Next());
    return draws;
}

const double kSeeds[] = {0.0,
                         -0.0,
                         0.5,
                         -0.5,
                         1.0,
                         123456789.0,
                         -1E300,
                         std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()};

TEST(RandomGeneratorTest, SameSeedSameDraws) {
    for (double seed : kSeeds) {
        RandomGenerator a, b;
        a.SetSeed(seed);
        b.SetSeed(seed);
        EXPECT_EQ(Draws(a, 50), Draws(b, 50)) << seed;
    }
}

TEST(RandomGeneratorTest, SeedReadsBackAsSetAndFollowsTheDraws) {
    for (double seed : {0.5, -3.25, 1E300}) {
        RandomGenerator generator;
        generator.SetSeed(seed);
        EXPECT_EQ(generator.Seed(), seed);
        const double draw = generator.Next();
        // A seed saved after drawing continues the sequence instead of repeating it.
        EXPECT_EQ(generator.Seed(), draw);
        const double next = generator.Next();
        RandomGenerator resumed;
        resumed.SetSeed(draw);
        EXPECT_EQ(resumed.Next(), next);
    }
}

TEST(RandomGeneratorTest, MinusZeroIsTheSameSeedAsZero) {
    RandomGenerator plus, minus;
    plus.SetSeed(0.0);
    minus.SetSeed(-0.0);
    EXPECT_EQ(Draws(plus, 5), Draws(minus, 5));
}

TEST(RandomGeneratorTest, DifferentSeedsDifferentDraws) {
    RandomGenerator a, b;
    a.SetSeed(0.5);
    b.SetSeed(0.5000000000000001);
    EXPECT_NE(Draws(a, 3), Draws(b, 3));
}

TEST(RandomGeneratorTest, DrawsStayInTheUnitIntervalAndSpreadEvenly) {
    for (double seed : kSeeds) {
        RandomGenerator generator;
        generator.SetSeed(seed);
        std::array<int, 10> buckets{};
        constexpr int kCount = 20000;
        for (int k = 0; k < kCount; ++k) {
            const double draw = generator.Next();
            ASSERT_GE(draw, 0.0) << seed;
            ASSERT_LT(draw, 1.0) << seed;
            ++buckets[static_cast<int>(draw * 10)];
        }
        // Each tenth expects 2000 draws; 1700 is far beyond chance.
        for (int bucket : buckets) {
            EXPECT_GT(bucket, 1700) << seed;
            EXPECT_LT(bucket, 2300) << seed;
        }
    }
}

class RandomTest : public EngineTest {};

TEST_F(RandomTest, SeedIsZeroAfterReset) {
    randNum.SetSeed(0.75);
    InitMemory();
    Key("RCLRAN#");
    EXPECT_EQ(Stk[kX], 0);
}

TEST_F(RandomTest, StoreAndRecallTheSeed) {
    for (double seed : {0.5, -2.75, 1E30}) {
        ResetEngine();
        SetStack(seed, 2, 3, 4);
        Stk[kLastX] = 9;
        Key("STORAN#");
        EXPECT_EQ(Stack(), (std::array<double, 4>{seed, 2, 3, 4})) << seed;
        EXPECT_EQ(randNum.Seed(), seed);
        Key("RCLRAN#");  // lift is on after STO RAN#
        EXPECT_EQ(Stack(), (std::array<double, 4>{seed, seed, 2, 3})) << seed;
        EXPECT_EQ(Stk[kLastX], 9) << seed;
    }
}

TEST_F(RandomTest, SeededSequencesRepeat) {
    const auto run = [] {
        SetStack(0.5, 0, 0, 0);
        Keys("STORAN# RAN# RAN# RAN#");
        return std::array<double, 3>{Stk[kZ], Stk[kY], Stk[kX]};
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]);
    // Seeds are saved with the memory, so a stored seed gives the same numbers in every
    // version of the program.
    EXPECT_EQ(first, (std::array<double, 3>{0.60889531066593594, 0.56323679113328307,
                                            0.64555561768475489}));
}

TEST_F(RandomTest, DrawsLiftOnlyWhenLiftIsEnabled) {
    const struct {
        const char* keys;
        std::array<double, 3> yzt;
    } cases[] = {
        {"5 ENTER RAN#", {5, 1, 2}},  // ENTER leaves lift off: the copy of 5 is replaced
        {"5 RAN#", {5, 1, 2}},        // a keyed number is pushed up
        {"RAN#", {1, 2, 3}},          // after an operation: X moves up
    };
    for (const auto& c : cases) {
        ResetEngine();
        SetStack(1, 2, 3, 4);
        Keys(c.keys);
        EXPECT_GE(Stk[kX], 0.0) << c.keys;
        EXPECT_LT(Stk[kX], 1.0) << c.keys;
        EXPECT_EQ((std::array<double, 3>{Stk[kY], Stk[kZ], Stk[kT]}), c.yzt) << c.keys;
        EXPECT_TRUE(bLift) << c.keys;
    }
}

TEST_F(RandomTest, TapeEntries) {
    Global_Variables::bPrint = true;
    Keys(". 2 5 STORAN# RCLRAN# RAN#");
    ASSERT_EQ(host.rows.size(), 4u);
    EXPECT_EQ(host.rows[0], (TapeRow{"", "+0.25"}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ STO ] [ RAN# ]", ""}));
    EXPECT_EQ(host.rows[2], (TapeRow{"[ RCL ][ RAN# ] =", "+0.25"}));
    EXPECT_EQ(host.rows[3], (TapeRow{"[ RAN# ]→", Global_Methods::Display(Stk[kX])}));
    EXPECT_FALSE(Global_Variables::bError);
}

}  // namespace
