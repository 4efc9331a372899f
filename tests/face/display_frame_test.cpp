/*
 * Checks how the frame around the display adapts to the digit count. FrameSlices cuts it into five
 * strips, ComposeFrame draws them from the frame picture, and painting the frame canvas also sizes
 * the display. The left edge and right part stay put, the window widens, the cap moves and the
 * filler gives up the room, so the total stays 2400 wide.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "face/display/display_frame.h"
#include "face/pictures/pictures.h"
#include "tests/face/face_fixture.h"

namespace {

// Expected edges in design units. For 16 digits the window runs from 130 to 130 + 1680 = 1810, the
// cap ends at 1940 and a filler of 30 closes the gap to 1970.
struct SliceCase {
    int digits;
    int windowRight, capRight, fillerWidth;
};

TEST(DisplayFrame, WindowIsAsWideAsTheDigitStrip) {
    for (const SliceCase& c : {SliceCase{10, 1210, 1340, 630}, SliceCase{13, 1510, 1640, 330},
                               SliceCase{16, 1810, 1940, 30}}) {
        SCOPED_TRACE(c.digits);
        const auto s = FrameSlices(c.digits);
        EXPECT_EQ(s[0].to, (DesignRect{0, 0, 130, 440}));
        EXPECT_EQ(s[1].to.left, 130);
        EXPECT_EQ(s[1].to.right(), c.windowRight);
        EXPECT_EQ(s[1].to.width, 100 * c.digits + 80);
        EXPECT_EQ(s[2].to, (DesignRect{c.windowRight, 0, 130, 440}));
        EXPECT_EQ(s[3].to.left, c.capRight);
        EXPECT_EQ(s[3].to.width, c.fillerWidth);
        EXPECT_EQ(s[3].to.right(), 1970);
        EXPECT_EQ(s[4].to, (DesignRect{1970, 0, 430, 440}));
        // Source and target are equal for the outer strips, which are copied in place. The window
        // and the filler are stretched from strips 20 wide, and the cap keeps its width of 130.
        EXPECT_EQ(s[0].from, s[0].to);
        EXPECT_EQ(s[1].from, (DesignRect{130, 0, 20, 440}));
        EXPECT_EQ(s[2].from, (DesignRect{1220, 0, 130, 440}));
        EXPECT_EQ(s[3].from, (DesignRect{1400, 0, 20, 440}));
        EXPECT_EQ(s[4].from, s[4].to);
    }
}

// The working picture is made of the frame picture's own columns, copied or stretched.
TEST(DisplayFrame, ComposedFrameTakesItsColumnsFromTheFramePicture) {
    const QImage frame = Pictures::DspFrm().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(frame.isNull());
    const QImage out = ComposeFrame(Pictures::DspFrm().toImage(), 16);
    ASSERT_EQ(out.size(), QSize(2400, 440));
    // Compares a full column over the 440 rows, so a strip taken from the wrong place or scaled
    // vertically shows up.
    auto sameColumn = [&](int outX, int frameX) {
        for (int y = 0; y < 440; ++y)
            if (out.pixel(outX, y) != frame.pixel(frameX, y)) return false;
        return true;
    };
    EXPECT_TRUE(sameColumn(5, 5));
    EXPECT_TRUE(sameColumn(900, 140));          // stretched window
    EXPECT_TRUE(sameColumn(1810 + 64, 1220 + 64));  // right cap moved
    EXPECT_TRUE(sameColumn(1955, 1410));        // stretched filler
    EXPECT_TRUE(sameColumn(2300, 2300));
}

TEST(DisplayFrame, MissingFramePictureComposesNothing) {
    // Without a picture the result keeps its full size but stays transparent, so callers get the
    // usual dimensions.
    const QImage out = ComposeFrame(QImage(), 10);
    EXPECT_EQ(out.size(), QSize(2400, 440));
    EXPECT_EQ(qAlpha(out.pixel(10, 10)), 0);
}

using FramePaintTest = FaceTest;

// Painting the frame sets the display canvas's width for the digit count.
TEST_F(FramePaintTest, PaintingTheFrameFitsTheDisplayToTheDigitCount) {
    for (const auto& [digits, scale, width] :
         {std::tuple{10, 0.3, 348}, {16, 0.3, 528}, {16, 1.0, 1760}, {13, 0.25, 365}}) {
        SCOPED_TRACE(digits);
        Settings_Vars::nDigits = digits;
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        // The grab is made for its side effect: the width checked next is set during painting.
        Grab(pane.backFrame());
        // The width is (100 × digits + 160) × scale, for example 1460 × 0.25 = 365 for 13 digits.
        EXPECT_EQ(pane.Display()->width(), width);
        // The position is cut to a whole number: 22.5 becomes 22 at scale 0.25.
        EXPECT_EQ(pane.Display()->x(), static_cast<int>(90 * scale));
    }
}

// Where the frame picture is clear, the frame canvas shows the display colour.
TEST_F(FramePaintTest, DisplayColourShowsThroughTheGlass) {
    // At scale 1 the points sampled below are design coordinates.
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    Global_Variables::colorDsp = {12, 200, 34};
    const QImage shot = Grab(pane.backFrame());
    EXPECT_EQ(shot.pixelColor(700, 320), QColor(12, 200, 34));   // under the annunciators
    EXPECT_NE(shot.pixelColor(20, 20), QColor(12, 200, 34));     // the body
}

}  // namespace
