#include "views/memory/memory_texts.h"

#include <array>
#include <cmath>

#include "engine/display/format.h"

namespace MemoryTexts {

namespace {
// A blank before a field of one character, so that it ends where a two-digit one does.
std::string Padded(std::string_view field) {
    return (field.size() == 1 ? " " : "") + std::string(field);
}
}  // namespace

std::string CodeColumns(std::string_view code) {
    if (code.empty()) return {};
    std::array<std::string_view, 3> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t bar = code.find('|', start);
        if (count == fields.size()) return {};  // more than three fields
        fields[count++] = code.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // A, B and C counted from the right: C is always the last field.
    const std::string_view a = count == 3 ? fields[0] : std::string_view();
    const std::string_view b = count == 3 ? fields[1] : count == 2 ? fields[0] : std::string_view();
    const std::string_view c = fields[count - 1];
    if (!a.empty()) return std::string(a) + "," + Padded(b) + "," + Padded(c);
    if (!b.empty())
        return "   " + std::string(c.size() == 1 ? " " : "") + std::string(b) + " " + std::string(c);
    return "      " + Padded(c);
}

QString IndexForm(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return QString::fromStdString(Global_Methods::Display(value));
    QString digits = QString::number(std::fabs(value), 'f', 5);
    digits.replace(QLatin1Char('.'), locale.decimalPoint());
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

}  // namespace MemoryTexts
