#include "engine/state/random_generator.h"

#include <bit>
#include <cmath>

namespace {

constexpr std::uint64_t kMask = RandomGenerator::kStates - 1;
constexpr double kStep = 0x1.0p-53;

// Odd factors, so that each product modulo 2^53 can be undone. The first is 2^53 / φ:
// consecutive counters start far apart.
constexpr std::uint64_t kGolden = 0x13C6EF372FE951ull;
constexpr std::uint64_t kFactor1 = 0x18476D1CE4E5B9ull;
constexpr std::uint64_t kFactor2 = 0x1049BB133111EBull;
constexpr int kShift0 = 27, kShift1 = 24, kShift2 = 28;

// The inverse of an odd factor modulo 2^53, by Newton's steps: each doubles the
// correct low bits, from the three that an odd number is its own inverse in.
constexpr std::uint64_t InverseOf(std::uint64_t factor) {
    std::uint64_t inverse = factor;
    for (int k = 0; k < 5; ++k) inverse *= 2 - factor * inverse;
    return inverse & kMask;
}
static_assert(((kGolden * InverseOf(kGolden)) & kMask) == 1);
static_assert(((kFactor1 * InverseOf(kFactor1)) & kMask) == 1);
static_assert(((kFactor2 * InverseOf(kFactor2)) & kMask) == 1);

std::uint64_t Times(std::uint64_t x, std::uint64_t factor) { return (x * factor) & kMask; }

// Undoes x ^= x >> shift: each round fixes another shift's worth of bits from the top.
std::uint64_t UnshiftXor(std::uint64_t y, int shift) {
    std::uint64_t x = y;
    for (int fixed = shift; fixed < 53; fixed += shift) x = y ^ (x >> shift);
    return x;
}

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A draw, or any seed of the form k / 2^53 below 1, is the state k; any other seed is
// hashed to one. -0 is the seed 0: the two read back alike, so they must draw alike.
std::uint64_t StateOf(double seed) {
    const double scaled = seed * static_cast<double>(RandomGenerator::kStates);
    if (seed >= 0 && seed < 1 && scaled == std::floor(scaled))
        return static_cast<std::uint64_t>(scaled);
    const std::uint64_t mixed =
        SplitMix64(SplitMix64(std::bit_cast<std::uint64_t>(seed)) ^ 0x5DEECE66Dull);
    return mixed >> 11;
}

}  // namespace

std::uint64_t RandomGenerator::Mix(std::uint64_t counter) {
    std::uint64_t x = Times(counter & kMask, kGolden);
    x ^= x >> kShift0;
    x = Times(x, kFactor1);
    x ^= x >> kShift1;
    x = Times(x, kFactor2);
    return x ^ (x >> kShift2);
}

std::uint64_t RandomGenerator::Unmix(std::uint64_t state) {
    std::uint64_t x = UnshiftXor(state & kMask, kShift2);
    x = Times(x, InverseOf(kFactor2));
    x = UnshiftXor(x, kShift1);
    x = Times(x, InverseOf(kFactor1));
    x = UnshiftXor(x, kShift0);
    return Times(x, InverseOf(kGolden));
}

double RandomGenerator::Next() {
    const std::uint64_t state = Mix(Unmix(StateOf(seed_)) + 1);
    seed_ = static_cast<double>(state) * kStep;
    return seed_;
}
