/*
 * Builds the text of the display in dspLine, either from the X register or from the current
 * program line. DisplayX takes the text made by Display apart into integer digits, decimals and
 * exponent, then puts them together again to fill the digit budget. DisplayPrg writes the line
 * number and sets the key codes in columns. Both replace dspLine and pad by
 * Settings_Vars::nDigits.
 */
#include "engine/display/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/format.h"
#include "engine/display/grouping.h"
#include "engine/display/read_number.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// Blanks up to the display's digit cells after `used` of them.
void PadCells(std::string& line, std::int64_t used) {
    // The comparison also keeps a negative difference from turning into a huge unsigned length.
    if (Settings_Vars::nDigits > used) line.append(Settings_Vars::nDigits - used, ' ');
}

// One blank in front of a one-character field, so every field takes two cells.
std::string TwoCells(std::string_view field) {
    return field.size() == 1 ? " " + std::string(field) : std::string(field);
}

}  // namespace

void DisplayX() {
    const double x = Stk[kX];
    if (std::isnan(x)) {
        dspLine = Global_Methods::Display(x);
        // The leading blank of " Error" is the sign cell and does not count against the digits.
        PadCells(dspLine, static_cast<std::int64_t>(dspLine.size()) - 1);
        return;
    }
    const std::string text = Global_Methods::Display(x);
    const std::string& decSep = Settings_Vars::decSep;
    const std::string& thSep = Settings_Vars::thSep;
    // Searching for an empty separator would match at position 0, so that case is treated as no
    // point.
    const std::size_t point = decSep.empty() ? std::string::npos : text.find(decSep);
    const std::size_t e = text.find('E');
    const std::size_t integerEnd = point != std::string::npos ? point : e != std::string::npos ? e : text.size();

    std::string digits;
    // Starts behind the sign and drops the separators, so that digits.size() counts digit cells
    // only.
    for (std::size_t i = 1; i < integerEnd; ++i) {
        if (!thSep.empty() && text.compare(i, thSep.size(), thSep) == 0) {
            i += thSep.size() - 1;
            continue;
        }
        digits += text[i];
    }
    std::string_view fraction;
    if (point != std::string::npos) {
        const std::size_t start = point + decSep.size();
        const std::size_t end = text.find('E', start);
        fraction = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
    }
    const std::string_view exponent =
        e == std::string::npos ? std::string_view() : std::string_view(text).substr(e + 1);

    // The sign cell and the separators are not charged, but the exponent's own sign is:
    // "+1.234567E+05" at 10 digits leaves 10 - 1 - 3 = 6 cells, just enough for its decimals. The
    // 'E' itself is not shown.
    const std::int64_t cells = Settings_Vars::nDigits - static_cast<std::int64_t>(digits.size()) -
                               static_cast<std::int64_t>(exponent.size());
    dspLine.assign(1, x < 0 ? '-' : '+');
    Global_Methods::AppendGroupedInteger(dspLine, Global_Methods::ReadNumber(digits), thSep);
    dspLine += decSep;
    if (cells > 0) {
        // Decimals beyond the cells are cut, not rounded; at most 16 blanks make up the rest.
        const auto wanted = static_cast<std::size_t>(cells);
        // 1,234.50 at 10 digits has six cells left: two take the decimals and four become blanks.
        const std::size_t shown = std::min(wanted, fraction.size());
        dspLine += fraction.substr(0, shown);
        dspLine.append(std::min<std::size_t>(wanted - shown, 16), ' ');
    }
    dspLine += exponent;
}

void DisplayPrg() {
    // The corrected pointer is stored back, and the three digit characters below depend on this
    // range.
    if (prgLine < 0 || prgLine > kLastLine) prgLine = 0;
    const int line = static_cast<int>(prgLine);
    dspLine = " ";
    dspLine += static_cast<char>('0' + line / 100);
    dspLine += static_cast<char>('0' + line / 10 % 10);
    dspLine += static_cast<char>('0' + line % 10);
    dspLine += '-';
    const std::string_view code = PrgLst.Line(static_cast<std::size_t>(line));
    if (code.empty()) return;

    // Fields aligned from the right: c is the last, b the one before, a the first of three.
    std::string_view fields[3];
    int count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t bar = code.find('|', start);
        if (count < 3) fields[count] = code.substr(start, bar == std::string_view::npos ? bar : bar - start);
        // Counts on past three although only three are stored, so a code with four or more fields
        // matches no case below and leaves the key columns blank.
        ++count;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::string_view a, b, c;
    if (count == 3) {
        a = fields[0], b = fields[1], c = fields[2];
    } else if (count == 2) {
        b = fields[0], c = fields[1];
    } else if (count == 1) {
        c = fields[0];
    }

    // The 10 is the narrowest width that needs no indent; a 12-digit display gets two blanks here.
    PadCells(dspLine, 10);  // wider displays indent the codes so they end in the last cell
    if (!a.empty()) {
        dspLine += a;
        dspLine += ',';
        dspLine += TwoCells(b);
        dspLine += ',';
        dspLine += TwoCells(c);
    } else if (!b.empty()) {
        dspLine += ' ';
        // The blank for a short c goes in front of b, not c: "42" and "5" give "  42 5", as wide
        // as " 42 21".
        if (c.size() == 1) dspLine += ' ';
        dspLine += b;
        dspLine += ' ';
        dspLine += c;
    } else {
        dspLine += "    ";
        dspLine += TwoCells(c);
    }
}

}  // namespace Calculator
