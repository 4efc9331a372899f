/*
 * Finds the line of a program label without scanning memory on each jump. The index keeps a list
 * of line numbers per label and is rebuilt on the first search after the generation of program
 * memory has moved. A search picks the label's list, then the first line at or after the start,
 * wrapping to the top.
 */
#include "engine/program/label_index.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/calculator.h"

namespace Calculator {

namespace {

// The whole rest of the line is the label, so "42|21|1" and "42|21|11" stay apart.
constexpr std::string_view kLabelPrefix = "42|21|";

// The labels that keys can make have a slot each: "0".."9" take 0..9 and "11".."15"
// (A..E) take 10..14. Any other text (a line read from a file) has none: -1.
int SlotOf(std::string_view label) {
    // "7" takes slot 7 and "13" takes slot 12; "10" has none.
    if (label.size() == 1 && label[0] >= '0' && label[0] <= '9') return label[0] - '0';
    if (label.size() == 2 && label[0] == '1' && label[1] >= '1' && label[1] <= '5')
        return 10 + (label[1] - '1');
    return -1;
}

using LineList = std::vector<std::int16_t>;  // ascending line numbers

struct LabelIndex {
    std::uint64_t generation = 0;  // of the program memory it was built from
    std::array<LineList, 15> slots;
    std::vector<std::pair<std::string, LineList>> others;

    void Rebuild(const ProgramMemory& program) {
        for (LineList& lines : slots) lines.clear();
        others.clear();
        // Going upwards keeps each list ascending, as the binary search in FindLabelLine requires.
        for (std::size_t line = 0; line < program.size(); ++line) {
            const std::string_view text = program.Line(line);
            if (!text.starts_with(kLabelPrefix)) continue;
            const std::string_view label = text.substr(kLabelPrefix.size());
            LineList* lines = Find(label);
            if (!lines) lines = &others.emplace_back(std::string(label), LineList()).second;
            lines->push_back(static_cast<std::int16_t>(line));
        }
        generation = program.Generation();
    }

    // A label with a slot yields its list even when empty; null means a text without a slot that
    // is not listed.
    LineList* Find(std::string_view label) {
        if (const int slot = SlotOf(label); slot >= 0) return &slots[static_cast<std::size_t>(slot)];
        for (auto& [text, lines] : others)
            if (text == label) return &lines;
        return nullptr;
    }
};

LabelIndex labels;

}  // namespace

std::int64_t FindLabelLine(std::string_view label, std::int64_t start) {
    const ProgramMemory& program = PrgLst;
    if (labels.generation != program.Generation()) labels.Rebuild(program);
    const LineList* lines = labels.Find(label);
    if (!lines || lines->empty()) return -1;
    const auto after = std::lower_bound(lines->begin(), lines->end(), start);
    return after != lines->end() ? *after : lines->front();
}

}  // namespace Calculator
