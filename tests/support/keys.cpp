/*
 * Turns readable key tokens into program codes and runs them. Keys splits a line at spaces and
 * hands each token to Key, which gets the code from CodeOf and passes it to Calculator::RunCode.
 * CodeOf tries raw codes, single digits, whole names and then NAME:operand, in that order. Unknown
 * tokens and refused codes end in std::invalid_argument, so a misspelt key stops the test instead
 * of being skipped.
 */
#include "tests/support/keys.h"

#include <stdexcept>
#include <utility>

#include "engine/program/operations.h"
#include "engine/state/calculator.h"

namespace {

// Each entry is a whole token, compared byte for byte. Several spellings may share a code, as both
// minus signs give 30; of two equal names the first would win.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {".", "48"}, {"EEX", "26"}, {"CHS", "16"}, {"←", "35"}, {"ENTER", "36"},
    {"+", "40"}, {"-", "30"}, {"−", "30"}, {"×", "20"}, {"*", "20"}, {"÷", "10"}, {"/", "10"},
    {"√x", "11"}, {"eˣ", "12"}, {"10ˣ", "13"}, {"yˣ", "14"}, {"1/x", "15"},
    {"SIN", "23"}, {"COS", "24"}, {"TAN", "25"}, {"R/S", "31"}, {"R↓", "33"}, {"x⇄y", "34"},
    {"Σ+", "49"}, {"SST", "21"}, {"f", "42"}, {"g", "43"},
    // f shifts
    {"x!", "42|0"}, {"Py,x", "42|1"}, {"→H.MS", "42|2"}, {"→RAD", "42|3"}, {"x⇄I", "42|4"},
    {"DSE", "42|5"}, {"ISG", "42|6"}, {"x≤y?", "42|10"}, {"A", "42|11"}, {"B", "42|12"},
    {"C", "42|13"}, {"D", "42|14"}, {"E", "42|15"}, {"π", "42|16"}, {"x>y?", "42|20"},
    {"x⇄(i)", "42|23"}, {"(i)", "42|24"}, {"I", "42|25"}, {"→R", "42|26"}, {"x≠y?", "42|30"},
    {"PSE", "42|31"}, {"CLΣ", "42|32"}, {"CLPRGM", "42|33"}, {"CLREG", "42|34"},
    {"PREFIX", "42|35"}, {"RAN#", "42|36"}, {"x=y?", "42|40"}, {"FRAC", "42|44"},
    {"USER", "42|45"}, {"ŷ,r", "42|48"}, {"L.R.", "42|49"},
    // g shifts
    {"x̄", "43|0"}, {"Cy,x", "43|1"}, {"→H", "43|2"}, {"→DEG", "43|3"}, {"DEG", "43|7"},
    {"RAD", "43|8"}, {"GRAD", "43|9"}, {"x<0?", "43|10"}, {"x²", "43|11"}, {"LN", "43|12"},
    {"LOG", "43|13"}, {"%", "43|14"}, {"∆%", "43|15"}, {"ABS", "43|16"}, {"x>0?", "43|20"},
    {"BST", "43|21"}, {"SIN⁻¹", "43|23"}, {"COS⁻¹", "43|24"}, {"TAN⁻¹", "43|25"},
    {"→P", "43|26"}, {"x≠0?", "43|30"}, {"P/R", "43|31"}, {"RTN", "43|32"}, {"R↑", "43|33"},
    {"RND", "43|34"}, {"CLx", "43|35"}, {"LSTx", "43|36"}, {"x=0?", "43|40"}, {"INT", "43|44"},
    {"MEM", "43|45"}, {"s", "43|48"}, {"Σ-", "43|49"},
    // STO and RCL without a register
    {"STO(i)", "44|24"}, {"STOI", "44|25"}, {"STORAN#", "44|36"},
    {"RCL(i)", "45|24"}, {"RCLI", "45|25"}, {"RCLRAN#", "45|36"}, {"RCLΣ+", "45|49"},
};

// NAME:operand -> the code in front of the operand.
constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
    {"STO", "44"},      {"RCL", "45"},      {"STO÷", "44|10"}, {"STOyˣ", "44|14"},
    {"STO×", "44|20"},  {"STO-", "44|30"},  {"STO+", "44|40"}, {"RCL÷", "45|10"},
    {"RCLyˣ", "45|14"}, {"RCL×", "45|20"},  {"RCL-", "45|30"}, {"RCL+", "45|40"},
    {"FIX", "42|7"},    {"SCI", "42|8"},    {"ENG", "42|9"},   {"GTO", "22"},
    {"GSB", "32"},      {"LBL", "42|21"},   {"SF", "43|4"},    {"CF", "43|5"},
    {"FS?", "43|6"},    {"HYP", "42|22"},   {"HYP⁻¹", "43|22"}, {"GTO.", "22|48"},
};

// Letters count up from 11, so C gives 11 + 2 = 13. One number can serve two operands because the
// prefix tells them apart: HYP:COS is 42|22|24 and STO:(i) is 44|24. Anything else passes
// unchanged and unchecked, which keeps the leading zero of GTO.:012, giving 22|48|012.
std::string OperandCode(std::string_view operand) {
    if (operand.size() == 1 && operand[0] >= 'A' && operand[0] <= 'E')
        return std::to_string(11 + (operand[0] - 'A'));
    if (operand == "(i)") return "24";
    if (operand == "I") return "25";
    if (operand == "SIN") return "23";
    if (operand == "COS") return "24";
    if (operand == "TAN") return "25";
    return std::string(operand);
}

}  // namespace

std::string CodeOf(std::string_view token) {
    if (token.empty()) throw std::invalid_argument("empty key token");
    if (token.find('|') != std::string_view::npos) return std::string(token);
    // A digit is its own code. Only a single one is taken, so 12 has to be keyed as two tokens.
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') return std::string(token);
    for (const auto& [name, code] : kNames)
        if (name == token) return std::string(code);
    if (const auto colon = token.find(':'); colon != std::string_view::npos) {
        const std::string_view name = token.substr(0, colon);
        std::string_view operand = token.substr(colon + 1);
        // The whole name must match, so STO+:5 is not taken for STO and gives 44|40|5. RCL:.3
        // becomes 45|48|3.
        for (const auto& [prefix, code] : kPrefixes) {
            if (prefix != name) continue;
            // RCL:.3 and STO:.3 address R.3.
            if ((name == "STO" || name == "RCL") && operand.size() == 2 && operand[0] == '.')
                return std::string(code) + "|48|" + std::string(operand.substr(1));
            return std::string(code) + "|" + OperandCode(operand);
        }
    }
    throw std::invalid_argument("unknown key token: " + std::string(token));
}

void Key(std::string_view token) {
    const std::string code = CodeOf(token);
    if (!Calculator::RunCode(code))
        throw std::invalid_argument("no operation takes " + code + " (" + std::string(token) + ")");
}

// Only a space separates tokens. When one throws, those before it have already run.
void Keys(std::string_view sequence) {
    std::size_t start = 0;
    while (start < sequence.size()) {
        while (start < sequence.size() && sequence[start] == ' ') ++start;
        std::size_t end = sequence.find(' ', start);
        if (end == std::string_view::npos) end = sequence.size();
        // Trailing spaces leave start at the end of the text, and this test keeps the empty rest
        // from reaching Key.
        if (end > start) Key(sequence.substr(start, end - start));
        start = end;
    }
}
