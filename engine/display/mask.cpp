/*
 * Formats a number by a mask in one pass from left to right. FormatMask picks the section for the
 * value, copies the literals in front, reads the digit placeholders into a layout, lets
 * DecimalText write the magnitude and copies the remaining literals. One index runs through all
 * these steps, so each starts where the one before it stopped. The sign comes only from '+' or '-'
 * in the literals.
 */
#include "engine/display/mask.h"

#include <cmath>

#include "engine/display/decimal.h"

namespace Global_Methods {

namespace {

// A negative value without a second section, and a NaN, use the first. The choice is made before
// rounding, so 0.001 under "0.00;;zero" prints 0.00. Anything after a third ';' is ignored.
std::string_view Section(std::string_view mask, double value) {
    std::string_view sections[3];
    int count = 0;
    for (std::size_t start = 0; count < 3;) {
        const std::size_t end = mask.find(';', start);
        sections[count++] = mask.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (value < 0 && count >= 2) return sections[1];
    if (value == 0 && count >= 3) return sections[2];
    return sections[0];
}

void AppendLiteral(std::string& out, char c, bool negative) {
    if (c == '+')
        out += negative ? '-' : '+';
    else if (c == '-') {
        if (negative) out += '-';
    } else {
        out += c;
    }
}

// An 'E' without a sign behind it is an ordinary literal.
bool IsExponent(std::string_view text, std::size_t i) {
    return (text[i] == 'E' || text[i] == 'e') && i + 1 < text.size() &&
           (text[i + 1] == '+' || text[i + 1] == '-');
}

}  // namespace

std::string FormatMask(double value, std::string_view mask) {
    const std::string_view section = Section(mask, value);
    const bool negative = value < 0;
    std::string out;

    std::size_t i = 0;
    for (; i < section.size() && section[i] != '0' && section[i] != '#' && section[i] != '.'; ++i)
        AppendLiteral(out, section[i], negative);
    // False when the section is only literals; these are then the whole result, even for a NaN.
    const bool hasDigits = i < section.size();

    int minInteger = 0, placeholders = 0, minDecimals = 0, exponentDigits = 0;
    bool group = false, point = false, scientific = false, exponentPlus = false;
    for (; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '0' || c == '#') {
            if (point) {
                ++placeholders;
                // Takes the position of the last '0', so "0.0#" keeps at least one decimal and
                // "0.#0" keeps both.
                if (c == '0') minDecimals = placeholders;
            } else if (c == '0') {
                ++minInteger;
            }
        } else if (c == ',' && !point) {
            group = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (IsExponent(section, i)) {
            scientific = true;
            exponentPlus = section[i + 1] == '+';
            // Leaves i behind the zeros, where the closing literals begin.
            for (i += 2; i < section.size() && section[i] == '0'; ++i) ++exponentDigits;
            break;
        } else {
            // The first character that fits no placeholder ends the number and is copied later: -5
            // under "0;(0)" stops at ')' and gives "(5)".
            break;
        }
    }
    if (!hasDigits) return out;

    if (std::isnan(value)) {
        out += "NAN";
    } else if (std::isinf(value)) {
        out += "INF";
    } else {
        const DecimalText::Decimal digits = DecimalText::FromDouble(std::fabs(value));
        if (scientific) {
            DecimalText::Scientific layout;
            layout.writePoint = point;
            layout.minDecimals = minDecimals;
            layout.maxDecimals = placeholders;
            layout.exponentDigits = exponentDigits;
            layout.exponentPlus = exponentPlus;
            DecimalText::AppendScientific(out, digits, layout);
        } else {
            DecimalText::Fixed layout;
            layout.minInteger = minInteger;
            layout.group = group ? "," : "";
            layout.writePoint = point;
            layout.minDecimals = minDecimals;
            layout.maxDecimals = placeholders;
            DecimalText::AppendFixed(out, digits, layout);
        }
    }
    for (; i < section.size(); ++i) AppendLiteral(out, section[i], negative);
    return out;
}

}  // namespace Global_Methods
