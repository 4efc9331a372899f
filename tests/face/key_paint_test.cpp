// The key controls: which keyboard picture a key cuts its part from, the pictures made
// off the event loop, the pressed shade and the pointing finger.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>

#include "face/keyboard/keyboard_picture.h"
#include "face/pictures/picture_jobs.h"
#include "face/pictures/pictures.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_settle.h"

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

class KeyPaintTest : public FaceTest {
protected:
    // What shows where the key lies: its own drawing over the panel's.
    QImage Shown(KbdKeyMaster& key) {
        const QImage own = Grab(&key);
        const QWidget& panel = *pane.kbdNormal();
        QImage shown = Grab(pane.kbdNormal()).copy(key.geometry().translated(-panel.pos()));
        QPainter(&shown).drawImage(0, 0, own);
        return shown;
    }
};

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
        KbdKeyMaster& key = *pane.Key(index);
        EXPECT_EQ(Shown(key), Slice(P::KxNxN, key));
    }
    // While g is pending the keys switch picture, the panel beneath them does not.
    Calculator::LastFn = "43";
    EXPECT_EQ(Shown(*pane.Key(30)), Slice(P::KxNxG, *pane.Key(30)));
    EXPECT_EQ(Grab(pane.kbdNormal()), PictureOf(P::KxNxN).toImage().convertToFormat(
                                          QImage::Format_ARGB32_Premultiplied));
}

// Scaled down, the panel shows the picture resampled with an area filter, and each key the
// same resampled picture where it lies on the panel, so that no seam shows between them.
TEST_F(KeyPaintTest, ScaledDownThePanelAndTheKeysShowThePictureResampled) {
    auto resampled = [](KeyboardPicture picture, const QSize& size) {
        return PictureOf(picture)
            .toImage()
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const double scale : {0.25, 0.3}) {
        SCOPED_TRACE(scale);
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        const QWidget& panel = *pane.kbdNormal();
        for (const auto& [lastFn, picture] : {std::pair{"", P::KxNxN}, {"43", P::KxNxG}}) {
            Calculator::LastFn = lastFn;
            const QImage keyboard = resampled(picture, panel.size());
            for (const int index : {0, 11, 30, 38}) {
                SCOPED_TRACE(index);
                KbdKeyMaster& key = *pane.Key(index);
                EXPECT_EQ(Shown(key),
                          keyboard.copy(key.geometry().translated(-panel.pos())));
            }
        }
        EXPECT_EQ(Grab(pane.kbdNormal()), resampled(P::KxNxN, panel.size()));
    }
}

// The pictures for a new size are made off the event loop: the paint does not wait for
// them, and draws what there is until they are ready.
class HeldPicturesTest : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        Pictures::SetFolder(ZUB_BUILD_DIR);  // nothing read or resampled yet
        DrawAt(0.3);
        HoldPictureJobs(true);
    }
    void TearDown() override {
        HoldPictureJobs(false);
        SettleUntil([] { return PictureJobsPending() == 0; });
        FaceTest::TearDown();
    }
    void DrawAt(double scale) {
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        Grab(&pane);
    }
    // The panel as painted now, with no picture made first.
    QImage Painted() {
        return pane.kbdNormal()->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }
    QImage Sharp(KeyboardPicture picture) {
        return PictureOf(picture)
            .toImage()
            .scaled(pane.kbdNormal()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static void Release() {
        HoldPictureJobs(false);
        EXPECT_TRUE(SettleUntil([] { return PictureJobsPending() == 0; }));
    }
};

TEST_F(HeldPicturesTest, ANewSizeShowsTheOldPictureStretchedUntilTheSharpOneIsMade) {
    Global_Variables::scrScale = 0.35;
    pane.UpdateLayout();
    const QImage meanwhile = Painted();
    EXPECT_GT(PictureJobsPending(), 0);
    EXPECT_EQ(meanwhile.size(), Sharp(P::KxNxN).size());
    EXPECT_NE(meanwhile, Sharp(P::KxNxN));
    QImage blank(meanwhile.size(), meanwhile.format());
    blank.fill(pane.kbdNormal()->palette().color(QPalette::Window));
    EXPECT_NE(meanwhile, blank) << "the keyboard shows, if not yet sharp";
    Release();
    EXPECT_EQ(Grab(pane.kbdNormal()), Sharp(P::KxNxN));
}

TEST_F(HeldPicturesTest, TheFirstFAtASizeShowsThePlainKeyboardUntilItsPictureIsMade) {
    Calculator::LastFn = "42";
    EXPECT_EQ(Painted(), Sharp(P::KxNxN));
    EXPECT_GT(PictureJobsPending(), 0);
    Release();
    EXPECT_EQ(Grab(pane.kbdNormal()), Sharp(P::KxNxF));
}

TEST_F(KeyPaintTest, APressedKeyIsShadedInsideItsRoundedCorners) {
    KbdKeyMaster& key = *pane.Key(11);
    const QImage up = Shown(key);
    key.down = true;
    const QImage pressed = Shown(key);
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
