#include "engine/globals/shortcut_table.h"

#include <algorithm>

void ShortcutTable::Set(std::int64_t code, std::int64_t index) {
    for (auto& pair : pairs_) {
        if (pair.first == code) {
            pair.second = index;
            return;
        }
    }
    pairs_.emplace_back(code, index);
}

void ShortcutTable::Remove(std::int64_t code) {
    std::erase_if(pairs_, [code](const Pair& pair) { return pair.first == code; });
}

std::optional<std::int64_t> ShortcutTable::Find(std::int64_t code) const {
    for (const auto& pair : pairs_)
        if (pair.first == code) return pair.second;
    return std::nullopt;
}

std::vector<std::int64_t> ShortcutTable::Keys() const {
    std::vector<std::int64_t> keys;
    keys.reserve(pairs_.size());
    for (const auto& pair : pairs_) keys.push_back(pair.first);
    return keys;
}
