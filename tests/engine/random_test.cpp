// RAN#, its seed, and the generator behind them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"

using namespace Calculator;

namespace {


// Advances the caller's generator by count draws, so a second call on the same generator continues
// the sequence rather than repeating it.
std::vector<double> Draws(RandomGenerator& generator, int count) {
    std::vector<double> draws;
    for (int k = 0; k < count; ++k) draws.push_back(generator.Next());
    return draws;
}

// Mixes seeds the generator can take over as a state, such as 0.5, with ones it has to hash:
// negative, 1 or more, too fine, infinite or not a number. The tests compare the draws these seeds
// give and never the seeds themselves, because NaN is unequal even to itself.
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
        // Two separate objects, so the draws agree only if SetSeed alone fixes everything that
        // Next depends on.
        RandomGenerator a, b;
        a.SetSeed(seed);
        b.SetSeed(seed);
        EXPECT_EQ(Draws(a, 50), Draws(b, 50)) << seed;
    }
}

TEST(RandomGeneratorTest, SeedReadsBackAsSetAndFollowsTheDraws) {
    // 0.5 is usable as a state directly, while the other two must be hashed. Seed() still has to
    // give back the number as it was set, not the state derived from it.
    for (double seed : {0.5, -3.25, 1E300}) {
        RandomGenerator generator;
        generator.SetSeed(seed);
        EXPECT_EQ(generator.Seed(), seed);
        const double draw = generator.Next();
        // A seed saved after drawing continues the sequence instead of repeating it.
        EXPECT_EQ(generator.Seed(), draw);
        const double next = generator.Next();
        RandomGenerator resumed;
        // A draw is a whole multiple of 2^-53 below 1, so it is taken as a state unchanged. That
        // is why the draw alone is enough to resume from, with no hidden counter to save.
        resumed.SetSeed(draw);
        EXPECT_EQ(resumed.Next(), next);
    }
}

// The two zeros compare equal but differ in their sign bit, so seeding that worked on the raw bits
// would tell them apart.
TEST(RandomGeneratorTest, MinusZeroIsTheSameSeedAsZero) {
    RandomGenerator plus, minus;
    plus.SetSeed(0.0);
    minus.SetSeed(-0.0);
    EXPECT_EQ(Draws(plus, 5), Draws(minus, 5));
}

TEST(RandomGeneratorTest, DifferentSeedsDifferentDraws) {
    RandomGenerator a, b;
    a.SetSeed(0.5);
    // The next double after 0.5, which is 0.5 + 2^-53. As states the two seeds are 2^52 and 2^52 +
    // 1, the closest that two states can be.
    b.SetSeed(0.5000000000000001);
    EXPECT_NE(Draws(a, 3), Draws(b, 3));
}

// States of every kind of bit pattern, and a spread sample of the rest.
std::vector<std::uint64_t> SampledStates() {
    // With 2^53 states this is also a mask of the low 53 bits, and it is used as such below.
    constexpr std::uint64_t kLast = RandomGenerator::kStates - 1;
    std::vector<std::uint64_t> states = {0,
                                         1,
                                         2,
                                         kLast,
                                         kLast - 1,
                                         RandomGenerator::kStates / 2,
                                         0x0F0F0F0F0F0F0Full & kLast,
                                         0x1555555555555ull};
    // The fixed seed gives the same sample on every run, and the standard defines the output of
    // this engine exactly, so a failing state can be reproduced anywhere.
    std::mt19937_64 spread(2024);
    for (int k = 0; k < 20000; ++k) states.push_back(spread() & kLast);
    return states;
}

// Undoing the mix in both orders, with both results kept in range, shows for the sampled states
// that no two of them share an image. ASSERT stops at the first bad state instead of reporting
// thousands.
TEST(RandomGeneratorTest, MixIsABijectionOfTheStates) {
    for (std::uint64_t state : SampledStates()) {
        SCOPED_TRACE(state);
        const std::uint64_t mixed = RandomGenerator::Mix(state);
        ASSERT_LT(mixed, RandomGenerator::kStates);
        ASSERT_EQ(RandomGenerator::Unmix(mixed), state);
        const std::uint64_t unmixed = RandomGenerator::Unmix(state);
        ASSERT_LT(unmixed, RandomGenerator::kStates);
        ASSERT_EQ(RandomGenerator::Mix(unmixed), state);
    }
    // Pinned: the mix decides every sequence a saved seed continues.
    EXPECT_EQ(RandomGenerator::Mix(1), 0xA69B7234860CCull);
    EXPECT_EQ(RandomGenerator::Mix(RandomGenerator::kStates - 1), 0x1A2EA1A24B6C04ull);
    EXPECT_EQ(RandomGenerator::Unmix(RandomGenerator::kStates - 1), 0x352BFC7FD44E1ull);
}

// Each draw moves the counter behind the states on by one, wrapping at 2^53: the draws
// run through all 2^53 states before any repeats.
TEST(RandomGeneratorTest, EachDrawStepsTheCounterByOne) {
    // 2^53 is a power of two, so dividing a state by it and multiplying back are both exact, and
    // the test can move between states and doubles without rounding.
    const double scale = static_cast<double>(RandomGenerator::kStates);
    for (std::uint64_t state : SampledStates()) {
        SCOPED_TRACE(state);
        RandomGenerator generator;
        // A seed of this form is the state itself, so Unmix(state) is the counter the generator
        // starts from.
        generator.SetSeed(static_cast<double>(state) / scale);
        const double draw = generator.Next();
        const auto next = static_cast<std::uint64_t>(draw * scale);
        // Fails if the cast above dropped a fraction, that is, if the draw was not a whole
        // multiple of 2^-53.
        ASSERT_EQ(static_cast<double>(next), draw * scale);
        ASSERT_EQ(RandomGenerator::Unmix(next),
                  (RandomGenerator::Unmix(state) + 1) % RandomGenerator::kStates);
    }
    RandomGenerator generator;
    // The sample is unlikely to hold the state whose counter is the last one, so the wrap is
    // tested by itself: counter 2^53 - 1 must be followed by counter 0.
    generator.SetSeed(RandomGenerator::Mix(RandomGenerator::kStates - 1) / scale);
    EXPECT_EQ(generator.Next(), RandomGenerator::Mix(0) / scale);
}

TEST(RandomGeneratorTest, SeedsThatAreNoStateAreHashedToOne) {
    // Computed by an independent model of the generator. 0.5 and 0 are states; the
    // others are negative, not below 1, or finer than 2^-53.
    const struct {
        double seed;
        std::array<double, 3> draws;
    } cases[] = {
        {0.0, {0.3254047097316515, 0.6778541758130147, 0.5617440936201188}},
        {0.5, {0.5266943327681376, 0.8018639550397578, 0.8117942970657919}},
        {-3.25, {0.9962842372080145, 0.49368286348226254, 0.6527836214774095}},
        {1.0, {0.2690008714879474, 0.2034842502745603, 0.9524626250070456}},
        {0x1.0p-60, {0.71012313868479, 0.8970505783777549, 0.5168209683987652}},
        {1E300, {0.9718719890187619, 0.5975251553065456, 0.28205547274818055}},
    };
    // The comparison is exact, not approximate: the last bit of a draw is part of the state that
    // the next draw is made from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomGenerator generator;
        generator.SetSeed(c.seed);
        const std::vector<double> draws = Draws(generator, 3);
        EXPECT_EQ(draws, std::vector<double>(c.draws.begin(), c.draws.end()));
    }
}

TEST(RandomGeneratorTest, DrawsStayInTheUnitIntervalAndSpreadEvenly) {
    // Infinite and NaN seeds are included, so the hash has to turn even these into an ordinary
    // state.
    for (double seed : kSeeds) {
        RandomGenerator generator;
        generator.SetSeed(seed);
        std::array<int, 10> buckets{};
        constexpr int kCount = 20000;
        for (int k = 0; k < kCount; ++k) {
            const double draw = generator.Next();
            // Both bounds are asserted before the draw is used as an index. The largest possible
            // draw, 1 - 2^-53, times 10 rounds to just below 10, so it still lands in bucket 9.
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

// Consecutive draws are independent: pairs fall evenly on a 10 × 10 grid. A weak mix of
// consecutive counters would crowd some cells.
TEST(RandomGeneratorTest, ConsecutiveDrawsSpreadEvenlyInPairs) {
    RandomGenerator generator;
    std::array<int, 100> cells{};
    constexpr int kPairs = 100000;
    // This draw only starts the first pair. Each later draw closes one pair and opens the next, so
    // 100000 pairs take 100001 draws.
    double previous = generator.Next();
    for (int k = 0; k < kPairs; ++k) {
        const double draw = generator.Next();
        // The tenth of the earlier draw picks the row and that of the later one the column: 0.32
        // followed by 0.67 counts in cell 3 * 10 + 6 = 36.
        ++cells[static_cast<int>(previous * 10) * 10 + static_cast<int>(draw * 10)];
        previous = draw;
    }
    double chiSquare = 0;
    for (int cell : cells) {
        // 1000 pairs per cell. A cell holding 1030 adds 30 * 30 / 1000 = 0.9 to the sum.
        const double expected = kPairs / 100.0;
        chiSquare += (cell - expected) * (cell - expected) / expected;
    }
    // 99 degrees of freedom: above 170 has a chance below one in a million.
    EXPECT_LT(chiSquare, 170);
}

class RandomTest : public EngineTest {};

TEST_F(RandomTest, SeedIsZeroAfterReset) {
    // A seed other than zero first, so that the zero recalled below must come from InitMemory.
    randNum.SetSeed(0.75);
    InitMemory();
    Key("RCLRAN#");
    EXPECT_EQ(Stk[kX], 0);
}

TEST_F(RandomTest, StoreAndRecallTheSeed) {
    // The last two seeds lie outside the unit interval, and recalling them must give the stored
    // number, not the state it was hashed to.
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
    // Storing the seed restarts the sequence on each call. The three draws push each other up the
    // stack, so Z holds the first and X the last, and the array lists them in the order drawn.
    const auto run = [] {
        SetStack(0.5, 0, 0, 0);
        Keys("STORAN# RAN# RAN# RAN#");
        return std::array<double, 3>{Stk[kZ], Stk[kY], Stk[kX]};
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]);
    // Seeds are saved with the memory, so a stored seed must keep giving the same
    // numbers.
    EXPECT_EQ(first, (std::array<double, 3>{0.5266943327681376, 0.8018639550397578,
                                            0.8117942970657919}));
}

TEST_F(RandomTest, DrawsLiftOnlyWhenLiftIsEnabled) {
    // The first two rows end alike by different routes. From 1, 2, 3, 4 in X to T, keying 5 gives
    // 5, 1, 2, 3. RAN# then lifts that, while ENTER first makes it 5, 5, 1, 2 and RAN# overwrites
    // X. Both leave 5, 1, 2 above the draw.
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
    // Entry is still open when STO RAN# arrives, so the keyed number gets a row of its own before
    // the operation's row.
    Keys(". 2 5 STORAN# RCLRAN# RAN#");
    ASSERT_EQ(host.rows.size(), 4u);
    EXPECT_EQ(host.rows[0], (TapeRow{"", "+0.25"}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ STO ] [ RAN# ]", ""}));
    EXPECT_EQ(host.rows[2], (TapeRow{"[ RCL ][ RAN# ] =", "+0.25"}));
    // The expected text is formatted from X itself, so this checks that the tape shows the draw
    // without fixing its value.
    EXPECT_EQ(host.rows[3], (TapeRow{"[ RAN# ]→", Global_Methods::Display(Stk[kX])}));
    EXPECT_FALSE(Global_Variables::bError);
}

}  // namespace
