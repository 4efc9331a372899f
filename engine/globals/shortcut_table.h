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
    // Every pair that remove(pair) picks goes, in one pass over the table however many
    // they are; the others keep their order. Returns how many went.
    template <class Predicate>
    std::size_t RemoveIf(Predicate remove);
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

template <class Predicate>
std::size_t ShortcutTable::RemoveIf(Predicate remove) {
    std::size_t kept = 0;
    for (std::size_t n = 0; n < pairs_.size(); ++n) {
        const Pair pair = pairs_[n];
        if (remove(pair)) {
            positions_.erase(pair.first);
            continue;
        }
        if (kept != n) {
            pairs_[kept] = pair;
            positions_[pair.first] = kept;
        }
        ++kept;
    }
    const std::size_t removed = pairs_.size() - kept;
    pairs_.resize(kept);
    return removed;
}
