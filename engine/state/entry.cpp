/*
 * Builds a number key by key as text in editNum and keeps X and the display line in step with it.
 * The text is a sign, digits with at most one point, and optionally E with a sign and two digits,
 * as in "+12.5E+03". The first key goes through StartEntry, which turns bEdit on; later keys edit
 * the text until an operation ends the entry. DisplayEdit takes its sign from X, so X must be
 * current before it is called.
 */
#include "engine/state/entry.h"

#include <string>

#include "engine/display/grouping.h"
#include "engine/display/lines.h"
#include "engine/display/read_number.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/program/memory.h"
#include "engine/program/operation_families.h"
#include "engine/state/calculator.h"
#include "engine/state/stack.h"

namespace Calculator {

namespace {

constexpr int kErrorSound = -1;

// A keyed "-0." is zero, not negative zero.
void EntryToX() { Stk[kX] = Global_Methods::ReadNumber(editNum) + 0.0; }

void StartEntry(std::string text) {
    // With bLift off the new number overwrites X instead of pushing it up. LiftStack also clears
    // bLift, which is why the entry keys turn it on again afterwards.
    if (bLift) LiftStack();
    editNum = std::move(text);
    bEdit = true;
}

char OtherSign(char sign) { return sign == '-' ? '+' : '-'; }

// Every keyed digit counts, the sign too; the point does not.
bool MantissaFull() {
    const std::size_t points = editNum.find('.') == std::string::npos ? 0 : 1;
    // Counting the sign makes the strict comparison allow exactly nDigits digits: at nDigits 10,
    // "+123456789.0" counts 11 and is full.
    return static_cast<std::int64_t>(editNum.size() - points) > Settings_Vars::nDigits;
}

}  // namespace

void Key0_9(std::string_view digit) {
    if (bEdit) {
        const std::size_t e = editNum.find('E');
        if (e != std::string::npos) {
            // The exponent's digits shift left: the first drops out.
            const char second = editNum.size() > e + 3 ? editNum[e + 3] : '0';
            // Keying 7 on "+1.E+05" keeps "+1.E+", then adds 5 and 7: "+1.E+57".
            editNum.resize(e + 2);
            editNum += second;
            editNum += digit;
        } else if (MantissaFull()) {
            Global_Methods::PlaySound(kErrorSound);
            // A refused digit leaves the text, X and LastFn untouched.
            return;
        } else {
            editNum += digit;
        }
    } else {
        StartEntry("+" + std::string(digit));
    }
    EntryToX();
    ClearLastFn();
    bLift = true;
    DisplayEdit();
}

void Key48() {
    if (bEdit) {
        if (editNum.find_first_of(".E") != std::string::npos)
            Global_Methods::PlaySound(kErrorSound);
        else
            editNum += '.';
    } else {
        StartEntry("+0.");
        // The marker "49" is kept, as in ClearLastFn; other contents give way to "48", which the
        // next digit clears.
        if (LastFn != "49") LastFn = "48";
        Stk[kX] = 0;
    }
    bLift = true;
    DisplayEdit();
}

void Key26() {
    if (bEdit) {
        if (editNum.find('E') != std::string::npos) {
            Global_Methods::PlaySound(kErrorSound);
            return;
        }
        // An exponent of zero does not change the value, so X needs no new reading.
        editNum += "E+00";
        DisplayEdit();
        return;
    }
    // EEX without a number starts from 1, so that EEX 5 gives "+1.E+05", or 100000.
    StartEntry("+1.E+00");
    ClearLastFn();
    Stk[kX] = 1;
    bLift = true;
    DisplayEdit();
}

void Key16() {
    if (bEdit) {
        const std::size_t e = editNum.find('E');
        // Once there is an exponent, CHS turns its sign and not the mantissa's: "+25E+03" becomes
        // "+25E-03", and X goes from 25000 to 0.025.
        const std::size_t sign = e == std::string::npos ? 0 : e + 1;
        if (sign < editNum.size()) editNum[sign] = OtherSign(editNum[sign]);
        ClearLastFn();
        EntryToX();
        DisplayEdit();
        return;
    }
    // Zero is left alone, since negating it would store negative zero.
    if (Stk[kX] != 0) Stk[kX] = -Stk[kX];
    PrintResult("[ CHS ]");
    EndOfEditing();
}

void Key35() {
    if (bPrgMode) {
        if (prgLine < 1 || prgLine > kLastLine) {
            prgLine = 0;
            DisplayPrg();
            return;
        }
        DeleteLine(prgLine);
        --prgLine;
        DisplayPrg();
        return;
    }
    // Here no entry is open or only its sign is left, so there is no character to take back.
    if (!bEdit || editNum.size() < 2) {
        Key4335();
        return;
    }
    const std::size_t e = editNum.find('E');
    if (e != std::string::npos) {
        // Repeated presses take "E-12" through "E-01", "E-00" and "E+00" before the exponent
        // disappears and the mantissa is edited again.
        const std::string exponent = editNum.substr(e + 1);
        if (exponent == "+00") {
            editNum.resize(e);
        } else if (exponent == "-00") {
            editNum.replace(e + 1, std::string::npos, "+00");
        } else {
            // The exponent's digits shift right, a 0 entering at the left.
            const char first = exponent.size() > 1 ? exponent[1] : '0';
            editNum.resize(e + 2);
            editNum += '0';
            editNum += first;
        }
    } else {
        editNum.pop_back();
    }
    EntryToX();
    DisplayEdit();
}

void DisplayEdit() {
    const std::string_view text = editNum;
    const std::size_t e = text.find('E');
    const std::string_view exponent = e == std::string_view::npos ? std::string_view() : text.substr(e + 1, 3);
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);

    // An entry cut down to its sign still shows its "0" in one cell.
    const std::int64_t keyed = integer.size() > 1 ? static_cast<std::int64_t>(integer.size()) - 1 : 1;
    // The fraction gets the cells that the integer digits and the exponent leave. At nDigits 10,
    // "+12.5E+03" leaves 10 - 2 - 3 = 5: the digit 5 and four spaces, which hold the exponent at
    // the right.
    const std::int64_t cells = Settings_Vars::nDigits - keyed - static_cast<std::int64_t>(exponent.size());

    // "-0.0" shows a plus, as X is still zero; the minus appears with the first nonzero digit.
    dspLine.assign(1, Stk[kX] < 0 ? '-' : '+');
    Global_Methods::AppendGroupedInteger(
        dspLine, integer.size() > 1 ? Global_Methods::ReadNumber(integer.substr(1)) : 0.0, Settings_Vars::thSep);
    dspLine += Settings_Vars::decSep;
    // The guard also keeps a negative count from turning into a huge unsigned one.
    if (cells > 0) {
        const auto wanted = static_cast<std::size_t>(cells);
        // Fraction digits beyond the free cells are hidden but stay in editNum and X.
        const std::size_t shown = wanted < fraction.size() ? wanted : fraction.size();
        dspLine += fraction.substr(0, shown);
        dspLine.append(wanted - shown, ' ');
    }
    dspLine += exponent;
}

std::span<const Operation> EntryOperations() {
    // Static, because the returned span refers to these rows after the call.
    static const Operation rows[] = {
        {"0", [] { Key0_9("0"); }}, {"1", [] { Key0_9("1"); }}, {"2", [] { Key0_9("2"); }},
        {"3", [] { Key0_9("3"); }}, {"4", [] { Key0_9("4"); }}, {"5", [] { Key0_9("5"); }},
        {"6", [] { Key0_9("6"); }}, {"7", [] { Key0_9("7"); }}, {"8", [] { Key0_9("8"); }},
        {"9", [] { Key0_9("9"); }}, {"48", Key48},                {"26", Key26},
        {"16", Key16},              {"35", Key35, true},
    };
    return rows;
}

}  // namespace Calculator
