#pragma once
// The keyboard shortcut table: character code -> key index. It keeps the order in which
// pairs were entered, because the shortcut editor, the tooltips and the settings file
// list them in that order. An index from code to position beside the list keeps every
// lookup constant, so that a settings file with a huge table still loads in linear time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class ShortcutTable {
public:
    using Pair = std::pair<std::int64_t, std::int64_t>;

    // Adds a pair at the end, or changes the index of a code already present in place.
    void Set(std::int64_t code, std::int64_t index);
    void Remove(std::int64_t code);
    void Clear();
    std::optional<std::int64_t> Find(std::int64_t code) const;
    bool Contains(std::int64_t code) const { return positions_.contains(code); }
    std::size_t Count() const { return pairs_.size(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }
    std::vector<std::int64_t> Keys() const;
    // The index follows from the pairs.
    bool operator==(const ShortcutTable& other) const { return pairs_ == other.pairs_; }

private:
    std::vector<Pair> pairs_;
    std::unordered_map<std::int64_t, std::size_t> positions_;  // code -> place in pairs_
};
