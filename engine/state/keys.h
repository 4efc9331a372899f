#pragma once
// Key codes and key indexes of the 39 calculator keys.

#include <array>

namespace Calculator {

// A key index is the position of its code in this ascending list.
inline constexpr std::array<int, 39> kKeyCodes = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22,
    23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49};

// -1 for a code that is no key.
constexpr int KeyIndexOf(int code) {
    for (int i = 0; i < static_cast<int>(kKeyCodes.size()); ++i)
        if (kKeyCodes[i] == code) return i;
    return -1;
}

// -1 for an index outside 0..38.
constexpr int KeyCodeOf(int index) {
    return index >= 0 && index < static_cast<int>(kKeyCodes.size()) ? kKeyCodes[index] : -1;
}

}  // namespace Calculator
