// The shortcut table's order and lookups after every kind of change, its index held
// against a plain list that is searched from the start.
#include "engine/globals/shortcut_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Pairs = std::vector<ShortcutTable::Pair>;

// The table as a list searched from its start: slow, and plainly right.
class ListedTable {
public:
    // Overwrites the index where the code already stands and appends only when the search finds
    // nothing. A code therefore occurs at most once in the list, which Remove and Find rely on.
    void Set(std::int64_t code, std::int64_t index) {
        for (auto& pair : pairs)
            if (pair.first == code) {
                pair.second = index;
                return;
            }
        pairs.emplace_back(code, index);
    }
    // The remaining pairs close up in their old order, and an absent code leaves the list as it
    // was.
    void Remove(std::int64_t code) {
        std::erase_if(pairs, [code](const auto& pair) { return pair.first == code; });
    }
    // One code at a time, as a caller without a batch would.
    void RemoveIndex(std::int64_t index) {
        // The codes are collected first because Remove erases from the list being walked, which
        // would invalidate the loop's iterators.
        std::vector<std::int64_t> codes;
        for (const auto& pair : pairs)
            if (pair.second == index) codes.push_back(pair.first);
        for (const std::int64_t code : codes) Remove(code);
    }
    // An absent code gives an empty optional rather than a special number, since 0, -1 and
    // INT64_MIN all occur as real indexes in the scripts below.
    std::optional<std::int64_t> Find(std::int64_t code) const {
        for (const auto& pair : pairs)
            if (pair.first == code) return pair.second;
        return std::nullopt;
    }
    Pairs pairs;
};

// RemoveIndex takes every pair whose index is step.code away at once.
enum class Op { Set, Remove, RemoveIndex, Clear };

// Which fields count depends on op: Set uses both, Remove only the code, and Clear neither. The
// defaults let a step be written as just {Op::Clear}.
struct Step {
    Op op;
    std::int64_t code = 0, index = 0;
};

// Both the scripts and the random test build their RemoveIf condition on this, so they select
// pairs by the same rule.
bool HasIndex(std::int64_t index, const ShortcutTable::Pair& pair) { return pair.second == index; }

// The expected pairs are written out by hand and in order, so an error shared by the table and the
// list model would still be noticed at the end of the script.
struct Script {
    const char* name;
    std::vector<Step> steps;
    Pairs expected;
};

// Performs a step on the real table only; the caller makes the same change to the list. The count
// that RemoveIf returns is dropped here and checked in the random test instead.
void Apply(ShortcutTable& table, const Step& step) {
    switch (step.op) {
        case Op::Set: table.Set(step.code, step.index); break;
        case Op::Remove: table.Remove(step.code); break;
        case Op::RemoveIndex:
            table.RemoveIf([&step](const auto& pair) { return HasIndex(step.code, pair); });
            break;
        case Op::Clear: table.Clear(); break;
    }
}

TEST(ShortcutTableTest, KeepsTheOrderOfEntryAndFindsEveryCodeAfterEachChange) {
    // Many scripts end with Set calls on codes that have moved, because a stale position would
    // then change the wrong pair. In the case with several removed at once, codes 1, 3 and 5 go,
    // leaving 2 and 4. Setting 4 and then 2 updates them where they stand, and 3 returns at the
    // end, giving 2, 4, 3.
    const Script scripts[] = {
        {"entered order, not code order", {{Op::Set, 122, 38}, {Op::Set, 8, 29}, {Op::Set, 97, 11}},
         {{122, 38}, {8, 29}, {97, 11}}},
        {"a code set again keeps its place",
         {{Op::Set, 1, 1}, {Op::Set, 2, 2}, {Op::Set, 3, 3}, {Op::Set, 1, 9}},
         {{1, 9}, {2, 2}, {3, 3}}},
        {"removing from the middle moves the rest up",
         {{Op::Set, 1, 1}, {Op::Set, 2, 2}, {Op::Set, 3, 3}, {Op::Set, 4, 4}, {Op::Remove, 2},
          {Op::Set, 4, 7}, {Op::Set, 3, 8}},
         {{1, 1}, {3, 8}, {4, 7}}},
        {"a removed code comes back at the end",
         {{Op::Set, 1, 1}, {Op::Set, 2, 2}, {Op::Remove, 1}, {Op::Set, 1, 5}},
         {{2, 2}, {1, 5}}},
        {"removing the first and the last",
         {{Op::Set, 1, 1}, {Op::Set, 2, 2}, {Op::Set, 3, 3}, {Op::Remove, 1}, {Op::Remove, 3},
          {Op::Set, 2, 6}},
         {{2, 6}}},
        {"removing a code that is not there changes nothing",
         {{Op::Set, 1, 1}, {Op::Remove, 5}, {Op::Set, 1, 2}}, {{1, 2}}},
        {"several removed at once: the rest move up in their order",
         {{Op::Set, 1, 7}, {Op::Set, 2, 3}, {Op::Set, 3, 7}, {Op::Set, 4, 3}, {Op::Set, 5, 7},
          {Op::RemoveIndex, 7}, {Op::Set, 4, 1}, {Op::Set, 2, 2}, {Op::Set, 3, 9}},
         {{2, 2}, {4, 1}, {3, 9}}},
        {"all removed at once",
         {{Op::Set, 1, 7}, {Op::Set, 2, 7}, {Op::RemoveIndex, 7}, {Op::Set, 2, 1}}, {{2, 1}}},
        {"none to remove changes nothing",
         {{Op::Set, 1, 7}, {Op::Set, 2, 3}, {Op::RemoveIndex, 5}, {Op::Set, 1, 4}},
         {{1, 4}, {2, 3}}},
        {"cleared, then filled again",
         {{Op::Set, 1, 1}, {Op::Set, 2, 2}, {Op::Clear}, {Op::Set, 2, 3}, {Op::Set, 1, 4}},
         {{2, 3}, {1, 4}}},
        {"codes and indexes as any 64-bit number",
         {{Op::Set, -5, -1}, {Op::Set, INT64_MAX, INT64_MIN}, {Op::Set, 0, 0}},
         {{-5, -1}, {INT64_MAX, INT64_MIN}, {0, 0}}},
    };
    for (const Script& script : scripts) {
        // Adds the script's name to failure messages, which otherwise would not tell which of the
        // scripts was running.
        SCOPED_TRACE(script.name);
        ShortcutTable table;
        ListedTable listed;
        for (const Step& step : script.steps) {
            Apply(table, step);
            if (step.op == Op::Clear)
                listed.pairs.clear();
            else if (step.op == Op::Remove)
                listed.Remove(step.code);
            else if (step.op == Op::RemoveIndex)
                listed.RemoveIndex(step.code);
            else
                listed.Set(step.code, step.index);
            // Stops at the first difference, since later steps would only repeat it. Comparing
            // after each step points to the change that caused it.
            ASSERT_EQ(table.Pairs(), listed.pairs);
            // Equal pairs alone do not prove the lookup right: after a removal the later pairs
            // have new positions, and Find has to follow them.
            for (const auto& [code, index] : listed.pairs) {
                EXPECT_EQ(table.Find(code), index) << code;
                EXPECT_TRUE(table.Contains(code)) << code;
            }
            // Codes that went are gone from the index too.
            for (const Step& any : script.steps) {
                // This walks the whole script, so codes that a later step will set are looked up
                // too and must still be absent. Other steps are skipped because a RemoveIndex step
                // holds an index in its code field.
                if (any.op == Op::Set) {
                    EXPECT_EQ(table.Find(any.code), listed.Find(any.code)) << any.code;
                }
            }
        }
        EXPECT_EQ(table.Pairs(), script.expected);
        EXPECT_EQ(table.Count(), script.expected.size());
    }
}

TEST(ShortcutTableTest, AgreesWithAListSearchedFromTheStartOverManyRandomChanges) {
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may turn the same random numbers into other values elsewhere.
    std::mt19937_64 random(20260101);
    ShortcutTable table;
    ListedTable listed;
    // Few codes, so that most steps meet a code already present.
    std::uniform_int_distribution<std::int64_t> code(0, 300), index(0, 38), kind(0, 99);
    for (int n = 0; n < 20000; ++n) {
        const std::int64_t c = code(random);
        const std::int64_t k = kind(random);
        // Of the 100 kinds, 70 set, 25 remove one code, 4 remove by index and 1 clears. Setting
        // outweighs removing, so the table fills up between clears, which come about once in 100
        // steps.
        if (k < 70) {
            const std::int64_t i = index(random);
            table.Set(c, i);
            listed.Set(c, i);
        } else if (k < 95) {
            table.Remove(c);
            listed.Remove(c);
        } else if (k < 99) {
            const std::int64_t i = index(random);
            // The size is taken beforehand so that the count RemoveIf reports can be held against
            // the pairs that really went.
            const std::size_t before = table.Count();
            const std::size_t removed =
                table.RemoveIf([i](const auto& pair) { return HasIndex(i, pair); });
            listed.RemoveIndex(i);
            ASSERT_EQ(removed, before - table.Count());
            ASSERT_EQ(table.Pairs(), listed.pairs) << "step " << n;
        } else {
            table.Clear();
            listed.pairs.clear();
        }
        // One random lookup per step keeps 20000 steps quick. The full lists are compared only
        // after a removal by index and at the end.
        const std::int64_t probe = code(random);
        ASSERT_EQ(table.Find(probe), listed.Find(probe)) << "step " << n << ", code " << probe;
    }
    EXPECT_EQ(table.Pairs(), listed.pairs);
    // 0 to 300 is the full range the codes are drawn from, so present and absent codes are both
    // covered.
    for (std::int64_t c = 0; c <= 300; ++c) EXPECT_EQ(table.Find(c), listed.Find(c)) << c;
}

TEST(ShortcutTableTest, CopiesAndComparisonsFollowThePairs) {
    ShortcutTable table;
    table.Set(97, 11);
    table.Set(98, 12);
    ShortcutTable copy = table;
    copy.Set(99, 13);
    EXPECT_FALSE(table.Contains(99)) << "a copy has an index of its own";
    EXPECT_TRUE(copy.Contains(99));
    copy.Remove(99);
    // The copy took in 99 and lost it again; equality depends on the pairs it holds now, not on
    // how it got there.
    EXPECT_EQ(copy, table);

    ShortcutTable other;
    other.Set(98, 12);
    other.Set(97, 11);
    EXPECT_NE(other, table) << "the same pairs in another order are another table";
}

}  // namespace
