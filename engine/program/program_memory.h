#pragma once
// Program memory: lines 0..999, each a program code or the empty text.
//
// Reading looks like an array of strings (PrgLst[n], PrgLst.Line(n), a loop over the lines)
// and is only ever a read. Writing goes through Set, Clear and ClearAll, or assigns another
// ProgramMemory, and each write counts as a change: the interpreter keeps each line decoded
// and an index of the label lines, and rebuilds them when the count moved.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Calculator {

class ProgramMemory {
public:
    static constexpr std::size_t kLines = 1000;
    using Lines = std::array<std::string, kLines>;
    using value_type = std::string;
    using const_iterator = Lines::const_iterator;

    ProgramMemory() = default;
    ProgramMemory(const ProgramMemory& other) : lines_(other.lines_) {}
    ProgramMemory& operator=(const ProgramMemory& other) {
        ++generation_;
        lines_ = other.lines_;
        return *this;
    }

    // Reading.
    const std::string& Line(std::size_t line) const { return lines_[line]; }
    const std::string& operator[](std::size_t line) const { return lines_[line]; }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    static constexpr std::size_t size() { return kLines; }
    // Moves on every change; never 0, so 0 can stand for "never seen".
    std::uint64_t Generation() const { return generation_; }

    // Writing: each of these counts as a change.
    void Set(std::size_t line, std::string code) {
        ++generation_;
        lines_[line] = std::move(code);
    }
    void Clear(std::size_t line) {
        ++generation_;
        lines_[line].clear();
    }
    void ClearAll() {
        ++generation_;
        for (std::string& line : lines_) line.clear();
    }

    friend bool operator==(const ProgramMemory& a, const ProgramMemory& b) {
        return a.lines_ == b.lines_;
    }

private:
    Lines lines_;
    std::uint64_t generation_ = 1;
};

}  // namespace Calculator
