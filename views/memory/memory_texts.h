#pragma once
// The texts of the memory view's cells that no other part of the program makes.

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace MemoryTexts {

// A program code's fields right-aligned in eight characters for the listing's monospace
// column: "42|7|4" is "42, 7, 4", "43|12" is "   43 12", "5" is "       5". Empty for an
// empty code and for a code of more than three fields.
std::string CodeColumns(std::string_view code);

// The index register as the list shows it whatever the number format: a sign, the whole
// digits without grouping, the locale's decimal separator and five decimals
// ("+12.50000"). It is made from the double as it is, however large; a value that is not
// finite shows as the display shows it.
QString IndexForm(double value, const QLocale& locale);

}  // namespace MemoryTexts
