/*
 * Pins the display colour of each brightness step from 0, the darkest, to 9, and ties
 * kOffDisplayColour to that of step 0.
 */
#include <gtest/gtest.h>

#include "face/display/display_colour.h"

namespace {

TEST(DisplayColour, FollowsTheBrightnessTable) {
    const Rgb table[10] = {{105, 115, 90},  {116, 127, 100}, {128, 140, 110}, {140, 153, 120},
                           {151, 166, 130}, {163, 178, 140}, {174, 191, 150}, {186, 204, 160},
                           {198, 217, 170}, {210, 230, 180}};
    for (int b = 0; b <= 9; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(DisplayColour(b), table[b]);
    }
    EXPECT_EQ(kOffDisplayColour, DisplayColour(0));
}

}  // namespace
