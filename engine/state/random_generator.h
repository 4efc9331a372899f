#pragma once
// The source of RAN#. The seed is a double that can be stored and read back; the same
// seed always gives the same draws. Each draw becomes the new seed, so a seed saved at
// quit continues the sequence at the next start instead of repeating it.

#include <cstdint>

class RandomGenerator {
public:
    // A number from 0 up to but not including 1.
    double Next();
    void SetSeed(double seed) { seed_ = seed; }
    double Seed() const { return seed_; }

private:
    double seed_ = 0.0;
};
