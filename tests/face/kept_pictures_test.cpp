// What the face keeps of its pictures: the keyboard at the size it is drawn, nothing at
// full size once the drawing is done, and a shift's picture only once a shift needs it.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "face/key_table.h"
#include "face/pictures/pictures.h"
#include "face/pictures/scaled_picture.h"
#include "tests/face/lent_picture.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_settle.h"

namespace {

class KeptPicturesTest : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        Pictures::SetFolder(ZUB_BUILD_DIR);  // nothing read or resampled yet
    }
    void TearDown() override {
        Pictures::SetFolder(ZUB_BUILD_DIR);
        FaceTest::TearDown();
    }
    void DrawAt(double scale) {
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        Grab(&pane);
    }
    // The full pictures are released once the drawing has rested.
    static void EndOfDrawing() {
        EXPECT_TRUE(SettleUntil([] { return Pictures::LentBytes() == 0; }));
    }
    // The keyboard at the panel's pixel size, `pictures` times over: the keys draw their
    // part of it, with no picture of their own.
    std::size_t KeyboardBytes(int pictures) const {
        return static_cast<std::size_t>(
                   QImage(pane.kbdNormal()->size(), QImage::Format_RGB32).sizeInBytes()) *
               static_cast<std::size_t>(pictures);
    }
};

TEST_F(KeptPicturesTest, OnlyTheKeyboardAtItsDrawnSizeIsKept) {
    for (const double scale : {0.25, 0.3, 1.0}) {
        SCOPED_TRACE(scale);
        Pictures::SetFolder(ZUB_BUILD_DIR);
        DrawAt(scale);
        EXPECT_GT(Pictures::LentBytes(), 0u) << "the full pictures serve the whole drawing";
        QCoreApplication::processEvents();
        EXPECT_GT(Pictures::LentBytes(), 0u) << "and the next turns of the event loop";
        EndOfDrawing();
        EXPECT_EQ(ScaledPictureBytes(), KeyboardBytes(1));
    }
}

TEST_F(KeptPicturesTest, AScaleChangeDropsWhatWasKeptForTheOldSize) {
    DrawAt(0.3);
    EndOfDrawing();
    const std::size_t fresh = ScaledPictureBytes();
    for (const double scale : {1.0, 0.25, 0.3}) DrawAt(scale);
    EndOfDrawing();
    EXPECT_EQ(ScaledPictureBytes(), fresh);
    EXPECT_EQ(Pictures::LentBytes(), 0u);
}

// Increase Size pressed again and again: each size is drawn in a turn of its own.
TEST_F(KeptPicturesTest, ABurstOfSizesReadsTheKeyboardOnce) {
    DrawAt(0.3);
    const qint64 read = LentPicture("KxNxN").cacheKey();
    for (const double scale : {0.35, 0.4, 0.45}) {
        QCoreApplication::processEvents();
        DrawAt(scale);
    }
    EXPECT_EQ(LentPicture("KxNxN").cacheKey(), read);
    EndOfDrawing();
}

TEST_F(KeptPicturesTest, AShiftsPictureIsReadWhenTheShiftFirstNeedsIt) {
    DrawAt(0.3);
    EndOfDrawing();
    EXPECT_EQ(ScaledPictureBytes(), KeyboardBytes(1));
    // f pending: the panel and the keys show the f picture.
    Calculator::LastFn = "42";
    Grab(&pane);
    EndOfDrawing();
    EXPECT_EQ(ScaledPictureBytes(), KeyboardBytes(2));
    // g pending: only the keys take the g picture.
    Calculator::LastFn = "43";
    Grab(&pane);
    EndOfDrawing();
    EXPECT_EQ(ScaledPictureBytes(), KeyboardBytes(3));
    // Back to no prefix: nothing is read again.
    Calculator::LastFn.clear();
    Grab(&pane);
    EXPECT_EQ(Pictures::LentBytes(), 0u);
}

}  // namespace
