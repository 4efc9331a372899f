/*
 * Writes the magnitude of a value as a grouped whole number through AppendFixed, with infinities
 * and NaN written as 0.
 */
#include "engine/display/grouping.h"

#include <cmath>

#include "engine/display/decimal.h"

namespace Global_Methods {

void AppendGroupedInteger(std::string& out, double value, std::string_view sep) {
    if (!std::isfinite(value)) value = 0;
    DecimalText::Fixed layout;
    layout.group = sep;
    layout.writePoint = false;
    DecimalText::AppendFixed(out, DecimalText::FromDouble(std::fabs(value)), layout);
}

}  // namespace Global_Methods
