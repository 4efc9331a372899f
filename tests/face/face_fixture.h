#pragma once
// The one face pane, with the engine reset before each test and the pane put back at its
// design geometry after it.

#include <QImage>

#include "face/calc_container.h"
#include "tests/support/engine_fixture.h"

class FaceTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CalcContainer& pane = *CalcContainer::getInstance();
};

// Renders a widget as it would appear on screen, with the pictures its paint asked for made.
QImage Grab(QWidget* widget);
