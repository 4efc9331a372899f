#include "engine/state/random_generator.h"

#include <bit>

namespace {
std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

double RandomGenerator::Next() {
    // -0 is the seed 0: the two read back alike, so they must draw alike.
    const std::uint64_t bits = seed_ == 0 ? 0 : std::bit_cast<std::uint64_t>(seed_);
    const std::uint64_t mixed = SplitMix64(SplitMix64(bits) ^ 0x5DEECE66Dull);
    // The top 53 bits make a double in [0, 1): never 1.0.
    seed_ = static_cast<double>(mixed >> 11) * 0x1.0p-53;
    return seed_;
}
