#pragma once
// Presses calculator keys by name on the one face pane, and watches which codes the
// face runs through the engine's operation table.
//
// Key names are the keys' own labels: "0".."9", "÷", "√x", "eˣ", "10ˣ", "yˣ", "1/x", "CHS",
// "×", "SST", "GTO", "SIN", "COS", "TAN", "EEX", "−", "R/S", "GSB", "R↓", "x⇄y", "←",
// "ENTER", "+", "ON", "f", "g", "STO", "RCL", ".", "Σ+"; also "A".."E" for the keys
// 11 to 15, "(i)" for COS and "I" for TAN.

#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/program/operations.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_url_catcher.h"

// One code run through the operation table: the procedure it reached and its operand.
struct RunCall {
    std::string code;
    Calculator::Procedure procedure;
    std::string operand;
};

std::vector<RunCall>& RecordedCalls();

class KeyTest : public FaceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static int IndexOf(std::string_view name);
    // Each name of the space-separated sequence pressed and released in turn.
    void Press(std::string_view sequence);
    void Down(std::string_view name);
    void Up(std::string_view name);

    // Every code the face ran through the operation table since SetUp, in order.
    std::vector<RunCall>& calls = RecordedCalls();
    UrlCatcher browser;
};

// The procedure the operation table gives a code (digits have no name of their own).
Calculator::Procedure Op(std::string_view code);
