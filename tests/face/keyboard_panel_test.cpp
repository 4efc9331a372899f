/*
 * Checks which keyboard picture stands for a given state and that the panel paints it in full. The
 * choice is tested as a plain function of pending sequence, USER mode and highlight setting; the
 * painting is tested by setting the global state, laying out the pane and grabbing the panel's
 * image.
 */
#include <gtest/gtest.h>

#include "face/keyboard/keyboard_picture.h"
#include "tests/face/face_fixture.h"

namespace {

using P = KeyboardPicture;

struct PanelCase {
    const char* lastFn;
    bool user, highlight;
    KeyboardPicture shown;
};

TEST(KeyboardPanel, ShowsTheFPictureOnlyWhileFAlonePends) {
    // The F picture needs the highlight setting and a state of exactly "42". A longer sequence
    // such as "42|21" goes back to the plain picture, and so does "43". USER mode is independent
    // and only changes the middle letter of the picture.
    const PanelCase rows[] = {
        {"", false, true, P::KxNxN},      {"", true, true, P::KxUxN},
        {"42", false, true, P::KxNxF},    {"42", true, true, P::KxUxF},
        {"42", false, false, P::KxNxN},   {"42", true, false, P::KxUxN},
        {"43", false, true, P::KxNxN},    {"43", true, true, P::KxUxN},
        {"44", false, true, P::KxNxN},    {"45|43", false, true, P::KxNxN},
        {"42|21", false, true, P::KxNxN}, {"36", true, true, P::KxUxN},
        {"48", false, true, P::KxNxN},    {"49", false, true, P::KxNxN},
        {"SST", false, true, P::KxNxN},
    };
    for (const PanelCase& r : rows) {
        SCOPED_TRACE(std::string(r.lastFn) + (r.user ? " user" : "") + (r.highlight ? " lit" : ""));
        EXPECT_EQ(PanelPictureFor(r.lastFn, r.user, r.highlight), r.shown);
    }
}

using KeyboardPanelPaint = FaceTest;

TEST_F(KeyboardPanelPaint, DrawsTheWholePictureOverThePanel) {
    Calculator::LastFn = "42";
    Calculator::bUser = true;
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    const QImage full = Grab(pane.kbdNormal());
    // The picture is converted to the grabbed image's format, so that a difference in format alone
    // does not count as a difference.
    EXPECT_EQ(full, PictureOf(P::KxUxF).toImage().convertToFormat(full.format()));

    // Scaled down, it still covers the panel exactly.
    Global_Variables::scrScale = 0.25;
    pane.UpdateLayout();
    const QImage small = Grab(pane.kbdNormal());
    // A quarter of 2400 by 960 is 600 by 240.
    EXPECT_EQ(small.size(), QSize(600, 240));
    // The last pixel at the bottom right is where rounding would leave an uncovered edge, so it
    // must be fully opaque.
    EXPECT_EQ(qAlpha(small.pixel(599, 239)), 255);
}

}  // namespace
