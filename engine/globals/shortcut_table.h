#pragma once
// The keyboard shortcut table: character code -> key index. It keeps the order in which
// pairs were entered, because the shortcut editor, the tooltips and the settings file
// list them in that order.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class ShortcutTable {
public:
    using Pair = std::pair<std::int64_t, std::int64_t>;

    // Adds a pair at the end, or changes the index of a code already present in place.
    void Set(std::int64_t code, std::int64_t index);
    void Remove(std::int64_t code);
    void Clear() { pairs_.clear(); }
    std::optional<std::int64_t> Find(std::int64_t code) const;
    bool Contains(std::int64_t code) const { return Find(code).has_value(); }
    std::size_t Count() const { return pairs_.size(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }
    std::vector<std::int64_t> Keys() const;
    bool operator==(const ShortcutTable&) const = default;

private:
    std::vector<Pair> pairs_;
};
