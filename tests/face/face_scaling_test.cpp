// The face at the smallest, the default and the full scale: every control's rectangle
// and the annunciators' font size.
#include <gtest/gtest.h>

#include "tests/face/face_fixture.h"

namespace {

using FaceScalingTest = FaceTest;

// One scale with the rectangles expected at it; fontSize is fractional because text size is not
// truncated as the rectangles are.
struct ScaleCase {
    double scale;
    QRect user, sequence, enter, key38, panel;
    double fontSize;
};

// The rows at 0.25 and 0.3 are the full-scale row multiplied and truncated: the sequence label's
// left edge of 850 becomes 212 from 212.5, and 255 exactly.
TEST_F(FaceScalingTest, ControlsAndFontsFollowTheScale) {
    const ScaleCase rows[] = {
        {0.25, {22, 73, 40, 12}, {212, 73, 45, 12}, {306, 242, 46, 92}, {482, 300, 46, 35},
         {0, 110, 600, 240}, 11.5},
        {0.3, {27, 88, 48, 15}, {255, 88, 54, 15}, {367, 291, 55, 111}, {579, 360, 55, 42},
         {0, 132, 720, 288}, 13.8},
        {1.0, {90, 295, 160, 50}, {850, 295, 180, 50}, {1225, 970, 185, 370},
         {1930, 1200, 185, 140}, {0, 440, 2400, 960}, 46},
    };
    for (const ScaleCase& r : rows) {
        SCOPED_TRACE(r.scale);
        Global_Variables::scrScale = r.scale;
        pane.UpdateLayout();
        EXPECT_EQ(pane.lblUser()->geometry(), r.user);
        EXPECT_EQ(pane.lblSequence()->geometry(), r.sequence);
        EXPECT_EQ(pane.Key(30)->geometry(), r.enter);
        EXPECT_EQ(pane.Key(38)->geometry(), r.key38);
        EXPECT_EQ(pane.kbdNormal()->geometry(), r.panel);
        // All the labels share one size, 46 times the scale, so 11.5 at 0.25.
        for (const custLBL* label : pane.findChildren<custLBL*>())
            EXPECT_NEAR(label->TextSize(), r.fontSize, 1e-4) << label->text().toStdString();
    }
}

// Every key at full scale stands on its design rectangle again, whatever came before.
TEST_F(FaceScalingTest, FullScaleIsTheDesign) {
    // Starting small matters: a width of 185 is cut to 46 here, and scaling that back up would
    // give 184 instead of the design's 185.
    Global_Variables::scrScale = 0.25;
    pane.UpdateLayout();
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    for (int i = 0; i < kKeyCount; ++i) {
        const DesignRect& d = KeyTable()[i].rect;
        EXPECT_EQ(pane.Key(i)->geometry(), QRect(d.left, d.top, d.width, d.height)) << i;
    }
    EXPECT_EQ(pane.backFrame()->geometry(), QRect(0, 0, 2400, 440));
    EXPECT_EQ(pane.Display()->geometry(), QRect(90, 120, 1160, 160));
}

}  // namespace
