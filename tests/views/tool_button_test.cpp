// The tool button: its three picture slices, the title's place, the pressed shade, the
// selected look, and what the mouse does to it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

#include "engine/engine.h"
#include "face/cursor.h"
#include "tests/support/engine_fixture.h"
#include "views/tape/tool_button.h"

namespace {

const QColor kLeft(200, 0, 0), kMiddle(0, 200, 0), kRight(0, 0, 200), kFrame(150, 150, 150);

// A face picture whose three columns show which slice went where.
QPixmap Columns(const QColor& middle = kMiddle) {
    // The picture is twice the size the tests expect on the button: a 20 pixel column becomes a 10
    // pixel cap, and the 60 rows become a strip 30 high.
    QImage picture(60, 60, QImage::Format_ARGB32);
    QPainter g(&picture);
    g.fillRect(0, 0, 20, 60, kLeft);
    g.fillRect(20, 0, 20, 60, middle);
    g.fillRect(40, 0, 20, 60, kRight);
    g.end();
    return QPixmap::fromImage(picture);
}

// Holds one button with known pictures and colours under a parent widget that is never shown;
// tests paint it off screen with Paint and drive it with Send. The press handler plays the
// button's owner: it counts the press, sets down itself and answers with claim, read at the time
// of the press.
class ToolButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = std::make_unique<QWidget>();
        button = new buToolMaster(owner.get());
        button->pNormal = Columns();
        button->pSelected = Columns(QColor(0, 120, 0));
        button->frameColor = kFrame;
        button->TitleColorNormal = button->TitleColorSelected = Qt::white;
        button->onMouseDown = [this](buToolMaster& b, int, int) {
            ++presses;
            b.down = true;
            return claim;
        };
    }
    void TearDown() override {
        // Deletes the button with its parent, while the engine fixture is still up; the raw button
        // pointer dangles from here on.
        owner.reset();
        ShowArrowCursor();
        EngineTest::TearDown();
    }

    QImage Paint(int width, int height) {
        button->resize(width, height);
        return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    void Send(QEvent::Type type, Qt::MouseButtons buttons) {
        const QPointF at(5, 5);
        // buttons is the state after the event, as Qt reports it: the left button for its press,
        // none for its release. sendEvent runs the handlers before it returns, so results can be
        // checked at once.
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }

    std::unique_ptr<QWidget> owner;
    buToolMaster* button = nullptr;
    bool claim = true;
    int presses = 0;
};

struct SliceCase {
    int width, height;
    int x, y;
    QColor colour;
};

TEST_F(ToolButtonTest, TheCapsKeepTheirWidthAndTheMiddleStretches) {
    // The seams lie 10 pixels from either end: at 50 wide the probes 8 and 11 bracket the left
    // one, 38 and 41 the right; at 100 wide 89 and 91 bracket the right one.
    const SliceCase cases[] = {
        {50, 30, 1, 15, kLeft},   {50, 30, 8, 15, kLeft},    {50, 30, 11, 15, kMiddle},
        {50, 30, 38, 15, kMiddle}, {50, 30, 41, 15, kRight}, {50, 30, 48, 15, kRight},
        {100, 30, 8, 2, kLeft},   {100, 30, 89, 28, kMiddle}, {100, 30, 91, 15, kRight},
        // Taller than the strip: the frame colour shows below it.
        {50, 40, 25, 28, kMiddle}, {50, 40, 25, 31, kFrame},  {50, 40, 5, 39, kFrame},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << ","
                                        << c.y);
        EXPECT_EQ(Paint(c.width, c.height).pixelColor(c.x, c.y), c.colour);
    }
}

// The lowest row and the horizontal middle of the title's pixels (white, also where
// smoothed, over slices that each lack red or blue).
struct TitlePlace {
    int bottom = -1;
    double middle = 0;
};
TitlePlace PlaceOf(const QImage& image) {
    int left = image.width(), right = -1;
    TitlePlace place;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).red() > 60 && image.pixelColor(x, y).blue() > 60) {
                place.bottom = std::max(place.bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // With no title pixel found this is (width - 1) / 2, so 24.5 at 50 wide, the very centre: only
    // bottom, still -1, tells an empty picture from a centred title.
    place.middle = (left + right) / 2.0;
    return place;
}

TEST_F(ToolButtonTest, TheTitleStandsCentredOnItsBaselineAtSixTenthsOfTheHeight) {
    button->TitleNormal = QStringLiteral("HH");
    // The usual frame grey, 150 in red and blue, would pass PlaceOf's threshold of 60 and count as
    // title below the strip at heights 40 and 60.
    button->frameColor = Qt::black;
    for (const int height : {30, 40, 60}) {
        SCOPED_TRACE(height);
        const TitlePlace place = PlaceOf(Paint(50, height));
        // Heights 30, 40 and 60 give baselines 18, 24 and 36, so the lowest inked rows are 17, 23
        // and 35.
        const int baseline = static_cast<int>(height * 0.6);
        EXPECT_EQ(place.bottom, baseline - 1) << "a title without descenders ends on its baseline";
        EXPECT_NEAR(place.middle, 24.5, 1.5);
    }
    button->TitleNormal.clear();
    EXPECT_EQ(PlaceOf(Paint(50, 30)).bottom, -1) << "an empty title draws nothing";
}

TEST_F(ToolButtonTest, TheSelectedStateSwapsPictureAndTitle) {
    button->TitleNormal = QStringLiteral("Off");
    button->TitleSelected = QStringLiteral("On");
    button->TitleColorSelected = QColor(255, 0, 255);
    EXPECT_EQ(Paint(50, 30).pixelColor(25, 2), kMiddle);
    button->bSelect = true;
    const QImage selected = Paint(50, 30);
    EXPECT_EQ(selected.pixelColor(25, 2), QColor(0, 120, 0));
    // Smoothed strokes of a thin font may nowhere cover a pixel whole: ink that is at
    // least half magenta counts.
    bool magenta = false;
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 30; ++y) {
            const QColor c = selected.pixelColor(x, y);
            // Half magenta over the green of 120 gives about (128, 60, 128): 128 passes 100, and
            // twice 60 stays below 128. Bare slices fail, as their red and blue differ or are both
            // 0.
            magenta |= c.red() > 100 && c.red() == c.blue() && c.green() * 2 < c.red();
        }
    EXPECT_TRUE(magenta) << "the selected title colour";
}

TEST_F(ToolButtonTest, PressedTheWholeButtonDarkensButItsCorners) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "normal");
        button->bSelect = selected;
        button->down = false;
        const QImage up = Paint(50, 40);
        button->down = true;
        const QImage down = Paint(50, 40);
        // Black at 105 of 255 over the button.
        for (const QPoint at : {QPoint(25, 15), QPoint(5, 35), QPoint(45, 5)}) {
            const QColor before = up.pixelColor(at), after = down.pixelColor(at);
            // The shade leaves 150/255 of each channel: the frame's 150 falls to about 88, the
            // normal middle's green of 200 to about 118.
            EXPECT_NEAR(after.red(), before.red() * 150 / 255.0, 1.5) << at.x() << "," << at.y();
            EXPECT_NEAR(after.green(), before.green() * 150 / 255.0, 1.5);
        }
        EXPECT_EQ(down.pixelColor(0, 39), up.pixelColor(0, 39)) << "the rounded corner";
    }
    // down is still true from the last round, so only the disabling can keep the shade away.
    button->setEnabled(false);
    EXPECT_EQ(Paint(50, 40).pixelColor(5, 35), kFrame) << "no shade on a disabled button";
}

TEST_F(ToolButtonTest, TheReleaseOfAClaimedPressClicksAndDrawsTheButtonUp) {
    Send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->down);
    EXPECT_TRUE(host.sounds.empty()) << "the owner plays the press";
    Send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_FALSE(button->down);
    EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{{Sound::ClickUp, 100}}));

    // Drops the first ClickUp, so that an empty list proves the second release silent.
    host.Clear();
    Settings_Vars::bClickSnd = false;
    Send(QEvent::MouseButtonPress, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_FALSE(button->down);
    EXPECT_TRUE(host.sounds.empty()) << "click sounds off: a silent release";
}

TEST_F(ToolButtonTest, APressTheOwnerDeclinesGetsNoRelease) {
    // The handler still sets down, so a down that stays true shows that the release was not acted
    // on.
    claim = false;
    Send(QEvent::MouseButtonPress, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(button->down) << "only a release of its own draws the button up";
}

TEST_F(ToolButtonTest, ThePointerShowsAHandOverTheButtonAndLeavingLiftsThePress) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(button->down) << "hovering draws nothing";

    // Sets down through the handler, so that leaving has a press to lift.
    Send(QEvent::MouseButtonPress, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->down);
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the arrow is back";
}

}  // namespace
