#pragma once
// Puts the whole engine in its start-up state before each test, with a recorder as host.

#include <gtest/gtest.h>

#include <array>

#include "engine/engine.h"
#include "tests/support/recorder.h"

void ResetEngine();

// X, Y, Z and T at once, and read back in that order.
void SetStack(double x, double y, double z, double t);
std::array<double, 4> Stack();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Recorder host;
};
