#pragma once
// Puts the whole engine in its start-up state before each test, with a recorder as host.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/recorder.h"

void ResetEngine();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Recorder host;
};
