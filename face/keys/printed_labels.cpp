/*
 * Holds the three printed texts of each key in one table and returns them as QStrings, with the A
 * to E labels exchanged in USER mode.
 */
#include "face/keys/printed_labels.h"

#include <array>

namespace {
struct Row {
    const char* primary;
    const char* f;
    const char* g;
};

// The position is the key index, not the key code: × stands at 17 although its code is 20.
// Reordering rows would also break the index constants in the header.
constexpr std::array<Row, 39> kLabels = {{
    {"0", "x!", "~{x}"},
    {"1", "P_{y,x}", "C_{y,x}"},
    {"2", "→H.MS", "→H"},
    {"3", "→RAD", "→DEG"},
    {"4", "X⇄I", "SF"},
    {"5", "DSE", "CF"},
    {"6", "ISG", "FS?"},
    {"7", "FIX", "DEG"},
    {"8", "SCI", "RAD"},
    {"9", "ENG", "GRAD"},
    {"÷", "x≤y?", "x<0?"},
    {"√x", "A", "x^{2}"},
    {"e^{x}", "B", "LN"},
    {"10^{x}", "C", "LOG"},
    {"y^{x}", "D", "%"},
    {"1/x", "E", "∆%"},
    {"CHS", "π", "ABS"},
    {"×", "x>y?", "x>0?"},
    {"SST", "LBL", "BST"},
    {"GTO", "HYP", "HYP^{−1}"},
    {"SIN", "X⇄(i)", "SIN^{−1}"},
    {"COS", "(i)", "COS^{−1}"},
    {"TAN", "I", "TAN^{−1}"},
    {"EEX", "→R", "→P"},
    {"−", "x≠y?", "x≠0?"},
    {"R/S", "PSE", "P/R"},
    {"GSB", "Σ", "RTN"},
    {"R↓", "PRGM", "R↑"},
    {"x⇄y", "REG", "RND"},
    {"←", "PREFIX", "CLx"},
    {"ENTER", "RAN#", "LSTx"},
    {"+", "x=y?", "x=0?"},
    {"ON", "HELP", "SETUP"},
    {"f", "", ""},
    {"g", "", ""},
    {"STO", "FRAC", "INT"},
    {"RCL", "USER", "MEM"},
    {"•", "ŷ,r", "s"},
    {"Σ+", "L.R.", "Σ−"},
}};
}  // namespace

// An index outside 0 to 38, negative ones included, makes at() throw std::out_of_range.
KeyLabels LabelsOf(int index, bool user) {
    const Row& r = kLabels.at(static_cast<std::size_t>(index));
    KeyLabels out{QString::fromUtf8(r.primary), QString::fromUtf8(r.f), QString::fromUtf8(r.g)};
    // Index 11 in USER mode returns "A" as primary and "√x" as f.
    if (user && index >= 11 && index <= 15) std::swap(out.primary, out.f);
    return out;
}

bool UnderClearBracket(int index) { return index >= kFirstClearKey && index <= kLastClearKey; }
