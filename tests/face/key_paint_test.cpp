// The key controls: which keyboard picture a key cuts its slice from, the pressed shade
// and the pointing finger.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>

#include "face/keyboard/keyboard_picture.h"
#include "tests/face/face_fixture.h"

namespace {

using P = KeyboardPicture;

struct PictureCase {
    const char* lastFn;
    bool user, highlight;
    KeyboardPicture key;
};

TEST(KeyPicture, FollowsUserModeAndAPendingFOrG) {
    const PictureCase rows[] = {
        {"", false, true, P::KxNxN},      {"", true, true, P::KxUxN},
        {"42", false, true, P::KxNxF},    {"42", true, true, P::KxUxF},
        {"43", false, true, P::KxNxG},    {"43", true, true, P::KxUxG},
        {"42", false, false, P::KxNxN},   {"43", true, false, P::KxUxN},
        {"44", false, true, P::KxNxN},    {"45|43", false, true, P::KxNxN},
        {"42|21", true, true, P::KxUxN},  {"36", false, true, P::KxNxN},
        {"SST", false, true, P::KxNxN},   {"49", true, true, P::KxUxN},
    };
    for (const PictureCase& r : rows) {
        SCOPED_TRACE(std::string(r.lastFn) + (r.user ? " user" : "") + (r.highlight ? " lit" : ""));
        EXPECT_EQ(KeyPictureFor(r.lastFn, r.user, r.highlight), r.key);
    }
}

using KeyPaintTest = FaceTest;

QImage Slice(KeyboardPicture picture, const KbdKeyMaster& key) {
    return PictureOf(picture)
        .toImage()
        .copy(key.oX, key.oY - 440, key.oW, key.oH)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(KeyPaintTest, AKeyShowsItsOwnSliceOfThePicture) {
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    for (const int index : {0, 11, 30, 38}) {
        SCOPED_TRACE(index);
        const KbdKeyMaster& key = *pane.Key(index);
        EXPECT_EQ(Grab(pane.Key(index)), Slice(P::KxNxN, key));
    }
    // While g is pending the keys switch picture, the panel beneath them does not.
    Calculator::LastFn = "43";
    EXPECT_EQ(Grab(pane.Key(30)), Slice(P::KxNxG, *pane.Key(30)));
    EXPECT_EQ(Grab(pane.kbdNormal()), PictureOf(P::KxNxN).toImage().convertToFormat(
                                          QImage::Format_ARGB32_Premultiplied));
}

// Scaled down, the panel and each key show their region of the picture resampled with an
// area filter, whatever form the face keeps it in.
TEST_F(KeyPaintTest, ScaledDownThePanelAndTheKeysShowTheirRegionResampled) {
    auto resampled = [](KeyboardPicture picture, const QRect& region, const QSize& size) {
        return PictureOf(picture)
            .toImage()
            .copy(region)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const double scale : {0.25, 0.3}) {
        SCOPED_TRACE(scale);
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        for (const auto& [lastFn, picture] : {std::pair{"", P::KxNxN}, {"43", P::KxNxG}}) {
            Calculator::LastFn = lastFn;
            for (const int index : {0, 11, 30, 38}) {
                SCOPED_TRACE(index);
                const KbdKeyMaster& key = *pane.Key(index);
                const QRect slice(key.oX, key.oY - 440, key.oW, key.oH);
                EXPECT_EQ(Grab(pane.Key(index)), resampled(picture, slice, key.size()));
            }
        }
        EXPECT_EQ(Grab(pane.kbdNormal()),
                  resampled(P::KxNxN, QRect(0, 0, 2400, 960), pane.kbdNormal()->size()));
    }
}

TEST_F(KeyPaintTest, APressedKeyIsShadedInsideItsRoundedCorners) {
    KbdKeyMaster& key = *pane.Key(11);
    const QImage up = Grab(&key);
    key.down = true;
    const QImage pressed = Grab(&key);
    key.down = false;

    const QPoint centre(key.width() / 2, key.height() / 2);
    const QRgb before = up.pixel(centre), after = pressed.pixel(centre);
    // Black at 55 of 255 over the picture.
    EXPECT_NEAR(qRed(after), qRed(before) * 200 / 255.0, 1.5);
    EXPECT_NEAR(qGreen(after), qGreen(before) * 200 / 255.0, 1.5);
    EXPECT_NEAR(qBlue(after), qBlue(before) * 200 / 255.0, 1.5);
    EXPECT_EQ(pressed.pixel(0, 0), up.pixel(0, 0)) << "the corner lies outside the shade";
    EXPECT_NE(pressed.pixel(0, centre.y()), up.pixel(0, centre.y())) << "no inset at the sides";
}

TEST_F(KeyPaintTest, TheMouseOverAKeyShowsThePointingFinger) {
    KbdKeyMaster& key = *pane.Key(5);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&key, &enter);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&key, &leave);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
