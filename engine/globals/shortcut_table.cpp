/*
 * Keeps the ordered pair list and the code-to-place map in step: positions_[pairs_[n].first] is n
 * for every pair. Each change must update both, since Find goes through the map to reach the list.
 */
#include "engine/globals/shortcut_table.h"

void ShortcutTable::Set(std::int64_t code, std::int64_t index) {
    // The size before the append is the new pair's place; for a known code try_emplace changes
    // nothing and returns the existing entry.
    const auto [place, added] = positions_.try_emplace(code, pairs_.size());
    if (added)
        pairs_.emplace_back(code, index);
    else
        pairs_[place->second].second = index;
}

void ShortcutTable::Remove(std::int64_t code) {
    const auto place = positions_.find(code);
    if (place == positions_.end()) return;
    // Copied out first because erasing the entry invalidates the iterator.
    const std::size_t removed = place->second;
    positions_.erase(place);
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(removed));
    // The pairs after it move up one place.
    for (std::size_t n = removed; n < pairs_.size(); ++n) positions_[pairs_[n].first] = n;
}

void ShortcutTable::Clear() {
    pairs_.clear();
    positions_.clear();
}

std::optional<std::int64_t> ShortcutTable::Find(std::int64_t code) const {
    const auto place = positions_.find(code);
    if (place == positions_.end()) return std::nullopt;
    return pairs_[place->second].second;
}

std::vector<std::int64_t> ShortcutTable::Keys() const {
    std::vector<std::int64_t> keys;
    keys.reserve(pairs_.size());
    for (const auto& pair : pairs_) keys.push_back(pair.first);
    return keys;
}
