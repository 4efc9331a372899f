#pragma once
// Integer digits grouped by threes ("#,###,###,###,###,##0" with the settings' separator).

#include <string>
#include <string_view>

namespace Global_Methods {
// The magnitude of value rounded to a whole number, at least "0", groups joined by sep.
void AppendGroupedInteger(std::string& out, double value, std::string_view sep);
}  // namespace Global_Methods
