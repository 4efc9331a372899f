#pragma once
// Where the 39 calculator keys sit on the face, in design units.
// Plain C++: the picture generator draws the keyboard from the same table.

#include <array>

struct DesignRect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    bool operator==(const DesignRect&) const = default;
};

struct KeyPlace {
    int code;    // key code
    int row;     // 1 (top) to 4
    int column;  // 1 (left) to 10
    DesignRect rect;
};

inline constexpr int kKeyCount = 39;
// The face's design size; every pane, window and picture size follows from these.
inline constexpr DesignRect kFaceRect{0, 0, 2400, 1400};
inline constexpr DesignRect kDisplayArea{0, 0, kFaceRect.width, 440};
inline constexpr DesignRect kKeyboardArea{0, kDisplayArea.bottom(), kFaceRect.width,
                                          kFaceRect.height - kDisplayArea.height};

// Indexed by key index 0..38.
const std::array<KeyPlace, kKeyCount>& KeyTable();

// The key index of a key code, -1 for a code no key has.
int KeyIndexOfCode(int code);

// The ENTER key is the only one that spans two rows.
inline constexpr int kEnterIndex = 30;
