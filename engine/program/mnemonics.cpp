/*
 * Turns a stored program code such as "44|40|3" into the key names shown to the user, here "[ STO
 * ] [ + ] 3". CodeToKeySeq splits the code at the bars, and the number of fields decides which
 * routine words it, with the tables supplying the key names. A part that is not recognised becomes
 * the word "Error" in the text, so a strange line from a file can still be listed. Nothing is kept
 * between calls.
 */
#include "engine/program/mnemonics.h"

#include <cmath>

#include "engine/display/read_number.h"

namespace Calculator {

namespace {

// Pairs the numeric value of a code field with the text for it. The same value means different
// things by table: 23 is SIN alone, X⇄( i ) after 42 and SIN⁻¹ after 43.
struct Name {
    int value;
    const char* text;
};

// Codes that are a single field. The digits 0..9 are missing because OneField writes them itself.
constexpr Name kKeys[] = {
    {10, "[ ÷ ]"},   {11, "[ √x ]"},    {12, "[ eˣ ]"},    {13, "[ 10ˣ ]"},  {14, "[ yˣ ]"},
    {15, "[ 1/X ]"}, {16, "[ CHS ]"},   {20, "[ x ]"},     {23, "[ SIN ]"},  {24, "[ COS ]"},
    {25, "[ TAN ]"}, {26, "[ EXX ]"},   {30, "[ - ]"},     {31, "[ R/S ]"},  {33, "[ R↓ ]"},
    {34, "[ X⇄Y ]"}, {36, "[ ENTER ]"}, {40, "[ + ]"},     {48, "[ • ]"},    {49, "[ ∑+ ]"},
};

// Second fields after 42. Keys 7, 8, 9, 21 and 22 take an operand and are worded in ThreeFields
// instead.
constexpr Name kShiftF[] = {
    {0, "[ X! ]"},       {1, "[ Py,x ]"},      {2, "[ →HMS ]"},       {3, "[ →RAD ]"},
    {4, "[ X⇄ ]"},       {5, "[ DSE ]"},       {6, "[ ISG ]"},        {10, "[ X≤Y? ]"},
    {16, "[ π ]"},       {20, "[ X>Y? ]"},     {23, "[ X⇄( i ) ]"},   {24, "[ ( i ) ]"},
    {25, "[ I ]"},       {26, "[ →R ]"},       {30, "[ X≠Y? ]"},      {31, "[ PSE ]"},
    {32, "Clear [ ∑ ]"}, {34, "Clear [ REG ]"}, {36, "[ RAN# ]"},     {40, "[ X=Y? ]"},
    {44, "[ FRAC ]"},    {48, "[ Ý,r ]"},      {49, "[ L.R. ]"},
};

// Second fields after 43; here 4, 5, 6 and 22 are the ones left to ThreeFields.
constexpr Name kShiftG[] = {
    {0, "[ ẍ ]"},       {1, "[ Cy,x ]"},    {2, "[ →H ]"},      {3, "[ →DEG ]"},
    {7, "[ DEG ]"},     {8, "[ RAD ]"},     {9, "[ GRAD ]"},    {10, "[ X<0? ]"},
    {11, "[ x² ]"},     {12, "[ LN ]"},     {13, "[ LOG ]"},    {14, "[ % ]"},
    {15, "[ ∆% ]"},     {16, "[ ABS ]"},    {20, "[ X>0? ]"},   {23, "[ SIN⁻¹ ]"},
    {24, "[ COS⁻¹ ]"},  {25, "[ TAN⁻¹ ]"},  {26, "[ →P ]"},     {30, "[ X≠0? ]"},
    {32, "[ RTN ]"},    {33, "[ R↑ ]"},     {34, "[ RND ]"},    {35, "[ CLX ]"},
    {36, "[ LSTX ]"},   {40, "[ X=0? ]"},   {44, "[ INT ]"},    {48, "[ s ]"},
    {49, "[ ∑- ]"},
};

// The operators of register arithmetic, STO and RCL alike.
constexpr Name kOperators[] = {
    {10, "[ ÷ ] "}, {14, "[ ^ ] "}, {20, "[ x ] "}, {30, "[ - ] "}, {40, "[ + ] "}, {48, "[ • ] "},
};

// Lookup hands back this very pointer on a miss, and ThreeFields compares against it by address,
// so keep it a single shared constant.
constexpr const char* kError = "Error";
constexpr int kNoValue = -1;  // matches no table

// The array length is deduced, so a table can grow without a count to update.
template <std::size_t N>
const char* Lookup(const Name (&table)[N], int value) {
    for (const Name& name : table)
        if (name.value == value) return name.text;
    return kError;
}

// The field's leading number truncated toward zero; kNoValue when it does not fit.
int ValueOf(std::string_view field) {
    const double value = Global_Methods::ReadNumber(field);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    // The bounds also keep the cast to int defined.
    if (!(value > -1e9 && value < 1e9)) return kNoValue;
    return static_cast<int>(std::trunc(value));
}

std::string Bracketed(std::string_view text) { return "[ " + std::string(text) + " ]"; }

std::string GotoLabel(const char* prefix, std::string_view key) {
    const int k = ValueOf(key);
    if (k >= 0 && k <= 10) return prefix + Bracketed(key);
    if (k >= 11 && k <= 15) return prefix + Bracketed(std::string(1, static_cast<char>('A' + k - 11)));
    if (k == 25) return std::string(prefix) + "[ I ]";
    return kError;
}

// STO and RCL with a register, (i), I or RAN#; RCL also takes Σ+.
std::string Register(const char* prefix, std::string_view key, bool recall) {
    // The value only selects the case; registers 0..10 are added as the field's own text, so
    // "44|5" reads "[ STO ] 5". An unknown key keeps the prefix and puts "Error" after it.
    const int k = ValueOf(key);
    std::string text = prefix;
    if (k >= 0 && k <= 10)
        text += key;
    else if (k == 24)
        text += "[ ( i ) ]";
    else if (k == 25)
        text += "[ I ]";
    else if (k == 36)
        text += "[ RAN# ]";
    else if (recall && k == 49)
        text += "[ ∑+ ]";
    else
        text += kError;
    return text;
}

// Compares the text exactly, with the same operands as the hyperbolic keys accept.
const char* Hyperbolic(std::string_view operand) {
    if (operand == "23") return "SIN";
    if (operand == "24") return "COS";
    if (operand == "25") return "TAN";
    return kError;
}

// A label beyond 0..9 and A..E can only come from a file.
std::string LabelText(std::string_view operand) {
    const int v = ValueOf(operand);
    // The character is built from the value, not copied from the operand: 12 gives 'A' + 1, which
    // is B.
    if (v >= 0 && v <= 9) return std::string(1, static_cast<char>('0' + v));
    if (v >= 11 && v <= 15) return std::string(1, static_cast<char>('A' + v - 11));
    return kError;
}

std::string OneField(std::string_view code) {
    const int v = ValueOf(code);
    if (v >= 0 && v <= 9) return Bracketed(code);
    return Lookup(kKeys, v);
}

// The first field is matched as text and selects the wording for the second. Σ+ is allowed for RCL
// alone, hence the differing last argument to Register.
std::string TwoFields(std::string_view p, std::string_view k) {
    if (p == "22") return GotoLabel("[ GTO ] ", k);
    if (p == "32") return GotoLabel("[ GSB ] ", k);
    if (p == "42") return std::string("[ f ] ") + Lookup(kShiftF, ValueOf(k));
    if (p == "43") return std::string("[ g ]") + Lookup(kShiftG, ValueOf(k));
    if (p == "44") return Register("[ STO ] ", k, false);
    if (p == "45") return Register("[ RCL ] ", k, true);
    return kError;
}

// The third field is translated for labels and hyperbolics, so "42|21|12" ends in "[ LBL ] [ B ]".
// For display formats, flags and register arithmetic it is appended as it stands: "42|7|4" gives
// "[ f ] [ FIX ] 4".
std::string ThreeFields(std::string_view p, std::string_view k, std::string_view n) {
    const int key = ValueOf(k);
    std::string text;
    if (p == "42") {
        text = "[ f ] ";
        if (key == 7 || key == 8 || key == 9) {
            text += key == 7 ? "[ FIX ] " : key == 8 ? "[ SCI ] " : "[ ENG ] ";
            text += n;
        } else if (key == 21) {
            text += "[ LBL ] [ " + LabelText(n) + " ]";
        } else if (key == 22) {
            text += std::string("[ HYP ] [") + Hyperbolic(n) + " ]";
        } else {
            text += kError;
        }
    } else if (p == "43") {
        text = "[ g ] ";
        if (key == 4 || key == 5 || key == 6) {
            text += key == 4 ? "[ SF ] " : key == 5 ? "[ CF ] " : "[ FS? ] ";
            text += n;
        } else if (key == 22) {
            text += std::string("[ HYP⁻¹ ] [") + Hyperbolic(n) + " ]";
        } else {
            text += kError;
        }
    } else if (p == "44" || p == "45") {
        text = p == "44" ? "[ STO ] " : "[ RCL ] ";
        const char* op = Lookup(kOperators, key);
        text += op;
        // An unknown operator shows "Error" without the register after it.
        if (op != kError) text += n;
    } else {
        text = kError;
    }
    return text;
}

}  // namespace

std::string CodeToKeySeq(std::string_view code) {
    if (code.empty()) return "";
    std::string_view fields[3];
    int count = 0;
    // Stops at the third field, so text after a third bar is dropped. A bar at the end of a
    // shorter code still counts as starting a field, an empty one.
    for (std::size_t start = 0; count < 3;) {
        const std::size_t bar = code.find('|', start);
        // Without a further bar the length is npos, which takes the rest of the code.
        fields[count++] = code.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (count == 1) return OneField(fields[0]);
    if (count == 2) return TwoFields(fields[0], fields[1]);
    return ThreeFields(fields[0], fields[1], fields[2]);
}

}  // namespace Calculator
