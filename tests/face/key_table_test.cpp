/*
 * Checks the fixed table of keys from which the face takes each key's code and place. The tests
 * tie the table's order to the engine's rule between index and code, compare sample rectangles
 * with written numbers, and then test the layout as a whole for size, bounds and overlap. They
 * read the table only, without a pane, and depend on no order among themselves.
 */
#include <gtest/gtest.h>

#include "engine/state/keys.h"
#include "face/key_table.h"

namespace {

// Both directions are tested, so the two engine functions must be inverses of each other over the
// whole table as well as agree with it.
TEST(KeyTable, CodesFollowTheKeyIndexRule) {
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(KeyTable()[i].code, Calculator::KeyCodeOf(i));
        EXPECT_EQ(Calculator::KeyIndexOf(KeyTable()[i].code), i);
    }
}

struct Placed {
    int index, code;
    DesignRect rect;
};

TEST(KeyTable, KeysSitWhereTheKeyboardHasThem) {
    // Past the digits, a code's tens give the row and its units the column, with 0 as the tenth.
    // Columns are 235 apart from 50 and rows 230 apart from 510: code 43 is row 4, column 3, so
    // left is 50 + 2 × 235 = 520 and top is 510 + 3 × 230 = 1200.
    const Placed rows[] = {
        {0, 0, {1460, 1200, 185, 140}},   {7, 7, {1460, 510, 185, 140}},
        {3, 3, {1930, 970, 185, 140}},    {10, 10, {2165, 510, 185, 140}},
        {11, 11, {50, 510, 185, 140}},    {16, 16, {1225, 510, 185, 140}},
        {17, 20, {2165, 740, 185, 140}},  {18, 21, {50, 740, 185, 140}},
        {24, 30, {2165, 970, 185, 140}},  {29, 35, {990, 970, 185, 140}},
        {30, 36, {1225, 970, 185, 370}},  {31, 40, {2165, 1200, 185, 140}},
        {32, 41, {50, 1200, 185, 140}},   {34, 43, {520, 1200, 185, 140}},
        {37, 48, {1695, 1200, 185, 140}}, {38, 49, {1930, 1200, 185, 140}},
    };
    for (const Placed& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(KeyTable()[r.index].code, r.code);
        EXPECT_EQ(KeyTable()[r.index].rect, r.rect);
    }
}

TEST(KeyTable, OnlyEnterIsTallAndNoKeysOverlap) {
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        const DesignRect& a = KeyTable()[i].rect;
        EXPECT_EQ(a.width, 185);
        // ENTER spans two rows: one row step of 230 plus a key height of 140 is 370.
        EXPECT_EQ(a.height, i == kEnterIndex ? 370 : 140);
        EXPECT_GE(a.left, 50);
        EXPECT_LE(a.right(), 2350);
        EXPECT_GE(a.top, 510);
        EXPECT_LE(a.bottom(), 1340);
        // Starting at i + 1 takes each pair once and never compares a key with itself.
        for (int j = i + 1; j < kKeyCount; ++j) {
            const DesignRect& b = KeyTable()[j].rect;
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis; touching edges are allowed.
            const bool apart = a.right() <= b.left || b.right() <= a.left ||
                               a.bottom() <= b.top || b.bottom() <= a.top;
            EXPECT_TRUE(apart) << "keys " << i << " and " << j;
        }
    }
    EXPECT_EQ(KeyTable()[kEnterIndex].code, 36);
}

}  // namespace
