// Interim formatter until the mask formatter lands: FIX only.
#include "engine/display/format.h"

#include <cmath>
#include <cstdio>

#include "engine/globals/settings.h"

namespace Global_Methods {
std::string FormatFIX(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(Settings_Vars::nDecs), value);
    return text;
}
std::string FormatSCI(double value) { return FormatFIX(value); }
std::string FormatENG(double value) { return FormatFIX(value); }
std::string FormatALL(double value) { return FormatFIX(value); }
std::string Display(double value) {
    return (value < 0 ? "-" : "+") + FormatFIX(std::fabs(value));
}
}  // namespace Global_Methods
