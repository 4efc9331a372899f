#pragma once
// Program memory: lines 0..999, each a program code or the empty text.
//
// It reads and writes like an array of strings (PrgLst[n] = code; PrgLst[n].empty();
// for (auto& line : PrgLst) ...), and it counts its changes: the interpreter keeps each
// line decoded and an index of the label lines, and rebuilds them when the count moved.
//
// The rule: every non-const access counts as a change, made at the moment of the access.
//   - Writing needs nothing else: PrgLst[n] = code, PrgLst.fill(""), a loop over begin()
//     and end() of the non-const memory, assigning another ProgramMemory.
//   - Do not keep a std::string& from a non-const access and write through it after
//     calling into the engine: the engine may have rebuilt its index in between.
//   - Reading is free through const access: Line(n), or any access through a
//     const ProgramMemory&. A non-const read is correct but costs a rebuild later, so
//     code that runs while a program runs reads only through const access.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Calculator {

class ProgramMemory {
public:
    static constexpr std::size_t kLines = 1000;
    using Lines = std::array<std::string, kLines>;
    using value_type = std::string;
    using iterator = Lines::iterator;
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
    std::string& operator[](std::size_t line) {
        ++generation_;
        return lines_[line];
    }
    iterator begin() {
        ++generation_;
        return lines_.begin();
    }
    iterator end() {
        ++generation_;
        return lines_.end();
    }
    void fill(const std::string& text) {
        ++generation_;
        lines_.fill(text);
    }

    friend bool operator==(const ProgramMemory& a, const ProgramMemory& b) {
        return a.lines_ == b.lines_;
    }

private:
    Lines lines_;
    std::uint64_t generation_ = 1;
};

}  // namespace Calculator
