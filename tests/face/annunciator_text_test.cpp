// The angle text comes from settings and memory files: it is shown as it stands.
#include <gtest/gtest.h>

#include "tests/face/face_fixture.h"

namespace {

using AnnunciatorTextTest = FaceTest;

TEST_F(AnnunciatorTextTest, MarkupInTheAngleTextIsNotInterpreted) {
    Global_Variables::angMode = "<b>R</b>";
    pane.UpdateDisplay();
    EXPECT_EQ(pane.lblAngle()->text(), "<b>R</b>");
    EXPECT_EQ(pane.lblAngle()->textFormat(), Qt::PlainText);
    const QImage markup = Grab(pane.lblAngle());
    Global_Variables::angMode = "R";
    pane.UpdateDisplay();
    EXPECT_NE(Grab(pane.lblAngle()), markup);
    Global_Variables::angMode = "DEG";
}

}  // namespace
