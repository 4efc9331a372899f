#include "engine/program/display_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/display/mask.h"
#include "engine/display/read_number.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// The keys give one digit; a program line read from a file may carry any text, which
// counts by its numeric value truncated toward zero (0 when it is no number). Values
// outside 0..15, the decimals the settings offer, are refused.
void SetFormat(const char* mode, const char* title, const char* label) {
    PrintPendingEntry();
    const double decimals = std::trunc(Global_Methods::ReadNumber(parVal));
    const bool inRange = decimals >= 0 && decimals <= 15;  // false for NaN too
    // Kept for the tape: EndOfEditing clears the operand.
    const std::string operand = inRange && Global_Variables::bPrint ? parVal : std::string();
    if (inRange) {
        Settings_Vars::nDecs = static_cast<std::int64_t>(decimals);
        Settings_Vars::fixMode = mode;
    } else {
        SetError(title, "Number of decimals is out of range (0-15).");
    }
    EndOfEditing();
    if (inRange && Global_Variables::bPrint) PrintResult(std::string(label) + operand + " ]→");
}

}  // namespace

void Key4207() { SetFormat("FIX", "ERROR: 'FIX' operation", "[ FIX ] [ "); }
void Key4208() { SetFormat("SCI", "ERROR: 'SCI' operation", "[ SCI ] [ "); }
void Key4209() { SetFormat("ENG", "ERROR: 'ENG' operation", "[ ENG ] [ "); }

void Key4245() {
    PrintPendingEntry();
    bUser = !bUser;
    EndOfEditing();
    PrintResult(bUser ? "[ USER ]→ON" : "[ USER ]→OFF");
}

void Key4235() {
    EndOfEditing();
    // One digit before the point and nDigits - 1 after it, the zeros cut from 17.
    const auto decimals = std::clamp<std::int64_t>(Settings_Vars::nDigits - 1, 0, 17);
    const std::string mask = "0." + std::string(static_cast<std::size_t>(decimals), '0') + "E+00";
    const std::string text = Global_Methods::FormatMask(std::fabs(X()), mask);
    // Infinities and NaN have no digits to show.
    std::string mantissa;
    for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9') mantissa += c;
    if (mantissa.empty()) mantissa.assign(static_cast<std::size_t>(decimals) + 1, '0');
    dspLine = "+" + mantissa;
    PrintRow("[ PREFIX ]", dspLine);
}

void Key4345() {
    PrintPendingEntry();
    EndOfEditing();
    int free = 0;
    for (int line = 1; line <= kLastLine; ++line)
        if (PrgLst.Line(static_cast<std::size_t>(line)).empty()) ++free;
    char count[16];
    std::snprintf(count, sizeof count, "%03d", free);
    dspLine = std::string(" P-") + count + " r-20";
    if (Settings_Vars::bSpeak)
        Global_Methods::Speak(std::string(count) + " Free program lines, 20 storage registers");
    PrintRow("[ MEM ] ", dspLine);
}

namespace {
constexpr Operation kRows[] = {
    {"42|7|*", Key4207},      {"42|8|*", Key4208},       {"42|9|*", Key4209},
    {"42|45", Key4245, true}, {"42|35", Key4235, true},  {"43|45", Key4345, true},
};
}  // namespace

std::span<const Operation> DisplayFormatOperations() { return kRows; }

}  // namespace Calculator
