// Key codes back to key indexes, as the ON key finds itself.
#include <gtest/gtest.h>

#include "face/key_table.h"

namespace {

TEST(KeyIndex, EveryKeyCodeGivesItsIndexAndOtherCodesNone) {
    for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(KeyIndexOfCode(KeyTable()[i].code), i);
    for (const int code : {-1, 17, 19, 27, 37, 46, 47, 50, 100})
        EXPECT_EQ(KeyIndexOfCode(code), -1) << code;
}

}  // namespace
