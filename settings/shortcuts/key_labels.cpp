/*
 * Gives character codes their editor labels: a few are fixed here, the rest come from KeyNameOf,
 * and the table collects the results.
 */
#include "settings/shortcuts/key_labels.h"

#include "face/keys/key_names.h"

namespace {
constexpr std::int64_t kHighestLabelledCode = 127;
}  // namespace

std::optional<std::string> ShortcutLabel(std::int64_t code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 11: return "⮐";
        case 9: return "TAB";
        case 32: return "SPACE";
        default: return KeyNameOf(code);
    }
}

std::map<std::int64_t, std::string> ShortcutLabelTable() {
    std::map<std::int64_t, std::string> table;
    // Codes without a label get no entry, so the editor's contains() test also refuses them.
    for (std::int64_t code = 0; code <= kHighestLabelledCode; ++code)
        if (auto label = ShortcutLabel(code)) table.emplace(code, std::move(*label));
    return table;
}
