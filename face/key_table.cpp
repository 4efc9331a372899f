/*
 * Holds the place of each key and turns key codes into table indexes. Both depend on one order:
 * the table is sorted by code, and KeyIndexOfCode computes the position instead of searching, so
 * the two must change together.
 */
#include "face/key_table.h"

namespace {
// Columns start every 235 units from 50, rows every 230 units from 510.
constexpr DesignRect At(int row, int column, int height = 140) {
    // Row 2, column 3 starts at 520, 740. A height of 370 is one row step of 230 plus a key's 140,
    // which covers two rows.
    return {50 + 235 * (column - 1), 510 + 230 * (row - 1), 185, height};
}

// Digits are their own codes; other codes are row then column, with column 10 written as 0.
constexpr std::array<KeyPlace, kKeyCount> kTable = {{
    {0, 4, 7, At(4, 7)},       {1, 3, 7, At(3, 7)},       {2, 3, 8, At(3, 8)},
    {3, 3, 9, At(3, 9)},       {4, 2, 7, At(2, 7)},       {5, 2, 8, At(2, 8)},
    {6, 2, 9, At(2, 9)},       {7, 1, 7, At(1, 7)},       {8, 1, 8, At(1, 8)},
    {9, 1, 9, At(1, 9)},       {10, 1, 10, At(1, 10)},    {11, 1, 1, At(1, 1)},
    {12, 1, 2, At(1, 2)},      {13, 1, 3, At(1, 3)},      {14, 1, 4, At(1, 4)},
    {15, 1, 5, At(1, 5)},      {16, 1, 6, At(1, 6)},      {20, 2, 10, At(2, 10)},
    {21, 2, 1, At(2, 1)},      {22, 2, 2, At(2, 2)},      {23, 2, 3, At(2, 3)},
    {24, 2, 4, At(2, 4)},      {25, 2, 5, At(2, 5)},      {26, 2, 6, At(2, 6)},
    {30, 3, 10, At(3, 10)},    {31, 3, 1, At(3, 1)},      {32, 3, 2, At(3, 2)},
    {33, 3, 3, At(3, 3)},      {34, 3, 4, At(3, 4)},      {35, 3, 5, At(3, 5)},
    {36, 3, 6, At(3, 6, 370)}, {40, 4, 10, At(4, 10)},    {41, 4, 1, At(4, 1)},
    {42, 4, 2, At(4, 2)},      {43, 4, 3, At(4, 3)},      {44, 4, 4, At(4, 4)},
    {45, 4, 5, At(4, 5)},      {48, 4, 8, At(4, 8)},      {49, 4, 9, At(4, 9)},
}};
}  // namespace

const std::array<KeyPlace, kKeyCount>& KeyTable() { return kTable; }

int KeyIndexOfCode(int code) {
    if (code >= 0 && code <= 16) return code;
    // Each subtraction skips the unused codes before it: 17 to 19 are missing, so 20 has index 17,
    // and 30 has index 24.
    if (code >= 20 && code <= 26) return code - 3;
    if (code >= 30 && code <= 36) return code - 6;
    if (code >= 40 && code <= 45) return code - 9;
    if (code == 48) return 37;
    if (code == 49) return 38;
    return -1;
}
