/*
 * Lays out the one shared face pane at several scales and compares the controls' rectangles with
 * literal pixel values. Each test sets Global_Variables::scrScale and then calls UpdateLayout,
 * since the layout works from the scale in force when it runs. The small functions pick controls
 * out of the pane for the row tables. The last test adds the digit count, which sets the display's
 * width as well.
 */
#include <gtest/gtest.h>

#include "tests/face/face_fixture.h"

namespace {

using FaceLayoutTest = FaceTest;

struct Placement {
    const char* name;
    QWidget* (*control)(CalcContainer&);
    QRect pixels;
};

// The scale must be set before UpdateLayout, and it stays in force for the caller after the rows
// are checked.
void ExpectPlacements(CalcContainer& pane, double scale, std::initializer_list<Placement> rows) {
    Global_Variables::scrScale = scale;
    pane.UpdateLayout();
    for (const Placement& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.control(pane)->geometry(), r.pixels);
    }
}

QWidget* Frame(CalcContainer& p) { return p.backFrame(); }
QWidget* Display(CalcContainer& p) { return p.Display(); }
QWidget* User(CalcContainer& p) { return p.lblUser(); }
QWidget* Key11(CalcContainer& p) { return p.Key(11); }
QWidget* Key12(CalcContainer& p) { return p.Key(12); }
QWidget* Enter(CalcContainer& p) { return p.Key(30); }
QWidget* Panel(CalcContainer& p) { return p.kbdNormal(); }

TEST_F(FaceLayoutTest, ControlsTakeTheirTruncatedScaledRectangles) {
    ExpectPlacements(pane, 0.3,
                     {{"frame", Frame, {0, 0, 720, 132}},
                      {"display", Display, {27, 36, 348, 48}},
                      {"USER", User, {27, 88, 48, 15}},
                      {"key 11", Key11, {15, 153, 55, 42}},
                      {"ENTER", Enter, {367, 291, 55, 111}},
                      {"panel", Panel, {0, 132, 720, 288}}});
    EXPECT_NEAR(pane.lblUser()->TextSize(), 13.8, 1e-4);

    ExpectPlacements(pane, 0.25,
                     {{"frame", Frame, {0, 0, 600, 110}},
                      {"display", Display, {22, 30, 290, 40}},
                      {"key 11", Key11, {12, 127, 46, 35}},
                      {"key 12", Key12, {71, 127, 46, 35}}});

    // 0.3 plus two steps of 0.05 is a hair below 0.4: values truncate, never round.
    ExpectPlacements(pane, 0.3 + 0.05 + 0.05,
                     {{"frame", Frame, {0, 0, 959, 175}},
                      {"display", Display, {36, 47, 463, 63}},
                      {"panel", Panel, {0, 175, 959, 383}}});
}

TEST_F(FaceLayoutTest, LayoutDependsOnTheScaleAlone) {
    Global_Variables::scrScale = 0.3;
    pane.UpdateLayout();
    std::vector<QRect> once;
    for (QWidget* w : pane.findChildren<QWidget*>()) once.push_back(w->geometry());
    // Going through full scale and back would expose a layout that scales the current rectangles,
    // since their lost fractions could not return.
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    for (const custLBL* label : pane.findChildren<custLBL*>())
        EXPECT_NEAR(label->TextSize(), 46, 1e-4);
    Global_Variables::scrScale = 0.3;
    pane.UpdateLayout();
    // The second call at the same scale must move nothing.
    pane.UpdateLayout();
    std::vector<QRect> again;
    for (QWidget* w : pane.findChildren<QWidget*>()) again.push_back(w->geometry());
    EXPECT_EQ(once, again);
}

// The layout and every render fit the display to the digit count; painting changes no size.
TEST_F(FaceLayoutTest, DisplayWidthFollowsTheDigitsAtLayoutAndRender) {
    Settings_Vars::nDigits = 16;
    Global_Variables::scrScale = 0.3;
    pane.UpdateLayout();
    EXPECT_EQ(pane.Display()->width(), 528);
    Grab(pane.backFrame());
    EXPECT_EQ(pane.Display()->width(), 528);
    // A new digit count reaches the canvas with the next render, as the settings make it.
    Settings_Vars::nDigits = 12;
    Grab(pane.backFrame());
    EXPECT_EQ(pane.Display()->width(), 528);
    pane.DspNumber(" 0.0000");
    // Four digits fewer take 120 pixels off at this scale, 30 for each digit.
    EXPECT_EQ(pane.Display()->width(), 408);
}

}  // namespace
