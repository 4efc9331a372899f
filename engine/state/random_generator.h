#pragma once
// The source of RAN#. The seed is a double that can be stored and read back; the same
// seed always gives the same draws. Each draw becomes the new seed, so a seed saved at
// quit continues the sequence at the next start instead of repeating it.
//
// A draw is a state of 53 bits divided by 2^53. The step from one state to the next is
// Mix(Unmix(state) + 1): a counter seen through a bijective mix, so the states run
// through one cycle of all 2^53 of them. A seed that is no such state (negative, 1 or
// more, or finer than 2^-53) is first taken to one by a fixed hash of its bits.

#include <cstdint>

class RandomGenerator {
public:
    static constexpr std::uint64_t kStates = std::uint64_t{1} << 53;

    // A number from 0 up to but not including 1.
    double Next();
    void SetSeed(double seed) { seed_ = seed; }
    double Seed() const { return seed_; }

    // The mix of a counter below 2^53 into a state, and its inverse.
    static std::uint64_t Mix(std::uint64_t counter);
    static std::uint64_t Unmix(std::uint64_t state);

private:
    double seed_ = 0.0;
};
