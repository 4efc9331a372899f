/*
 * Drives the face pane by key name and records the codes it runs. SetUp replaces
 * FaceCalls::runCode with a recorder that still passes each code on to the engine, so the keys
 * keep their real effect. Press splits a sequence into names, IndexOf turns each into a key index,
 * and the pane's kbdDown and kbdUp do the rest. TearDown puts the hooks, timers and keys back,
 * because the pane and the list outlive a single test.
 */
#include "tests/face/key_fixture.h"

#include <QTimer>

#include <stdexcept>
#include <utility>

#include "face/keys/engine_calls.h"
#include "face/keys/face_hooks.h"

namespace {

// Fixtures hold a reference to this list, so it is emptied between tests and never replaced.
std::vector<RunCall> recorded;

bool RecordingRunCode(std::string_view code) {
    const Calculator::Operation* op = Calculator::FindOperation(code);
    // Recorded before the code runs, so a code that fails is listed too; one without an operation
    // gets a null procedure.
    recorded.push_back({std::string(code), op ? op->run : nullptr,
                        std::string(Calculator::OperandOf(code).text)});
    return Calculator::RunCode(code);
}

// Several names may share an index: "A" and "√x" are both key 11.
constexpr std::pair<std::string_view, int> kKeys[] = {
    {"÷", 10},    {"√x", 11},   {"eˣ", 12},  {"10ˣ", 13},   {"yˣ", 14},  {"1/x", 15},
    {"CHS", 16},  {"×", 17},    {"SST", 18}, {"GTO", 19},   {"SIN", 20}, {"COS", 21},
    {"TAN", 22},  {"EEX", 23},  {"−", 24},   {"R/S", 25},   {"GSB", 26}, {"R↓", 27},
    {"x⇄y", 28},  {"←", 29},    {"ENTER", 30}, {"+", 31},   {"ON", 32},  {"f", 33},
    {"g", 34},    {"STO", 35},  {"RCL", 36}, {".", 37},     {"Σ+", 38},  {"A", 11},
    {"B", 12},    {"C", 13},    {"D", 14},   {"E", 15},     {"(i)", 21}, {"I", 22},
};

}  // namespace

Calculator::Procedure Op(std::string_view code) {
    const Calculator::Operation* op = Calculator::FindOperation(code);
    return op ? op->run : nullptr;
}

void KeyTest::SetUp() {
    FaceTest::SetUp();
    recorded.clear();
    FaceCalls::runCode = RecordingRunCode;
    pane.Display()->show();
    browser.Catch({"http", "https"});
}

void KeyTest::TearDown() {
    pane.RSTimer()->stop();
    pane.PSETimer()->stop();
    Calculator::bPrgRun = false;
    Calculator::bPause = false;
    // A test may end with a key still held.
    for (int i = 0; i < kKeyCount; ++i) pane.Key(i)->down = false;
    pane.Display()->show();
    FaceCalls::runCode = Calculator::RunCode;
    FaceHooks::showSettings = nullptr;
    FaceHooks::quit = nullptr;
    FaceHooks::setMenusVisible = nullptr;
    recorded.clear();
    browser.Release();
    FaceTest::TearDown();
}

std::vector<RunCall>& RecordedCalls() { return recorded; }

int KeyTest::IndexOf(std::string_view name) {
    // Digits are their own index; other names go through the table.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return name[0] - '0';
    for (const auto& [key, index] : kKeys)
        if (key == name) return index;
    // A misspelt name stops the test instead of pressing some other key.
    throw std::invalid_argument("unknown key: " + std::string(name));
}

void KeyTest::Down(std::string_view name) { pane.kbdDown(IndexOf(name)); }

void KeyTest::Up(std::string_view name) { pane.kbdUp(IndexOf(name)); }

void KeyTest::Press(std::string_view sequence) {
    std::size_t start = 0;
    while (start < sequence.size()) {
        std::size_t end = sequence.find(' ', start);
        if (end == std::string_view::npos) end = sequence.size();
        // Skips the empty names that doubled or leading spaces would give.
        if (end > start) {
            const std::string_view name = sequence.substr(start, end - start);
            Down(name);
            Up(name);
        }
        start = end + 1;
    }
}
