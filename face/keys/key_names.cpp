/*
 * Names the codes without a visible character from a fixed list and lets other printable ASCII
 * codes stand for themselves.
 */
#include "face/keys/key_names.h"

std::optional<std::string> KeyNameOf(std::int64_t code) {
    switch (code) {
        case 8: return "←";
        case 9: return "Tab";
        case 10: return "LF";
        case 12: return "FF";
        case 13: return "⮐";
        case 27: return "ESC";
        case 32: return "space";
        case 127: return "DEL";
        default: break;
    }
    // 32 and 127 were handled above; 65 gives "A".
    if (code >= 33 && code <= 126) return std::string(1, static_cast<char>(code));
    return std::nullopt;
}
