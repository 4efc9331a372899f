#include "tests/face/face_fixture.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "face/cursor.h"
#include "face/panes.h"
#include "face/pictures/picture_jobs.h"
#include "tests/support/qt_settle.h"

void FaceTest::SetUp() {
    EngineTest::SetUp();
    Global_Variables::objMem = nullptr;
    Global_Variables::scrScale = 0.3;
}

void FaceTest::TearDown() {
    // At scale 1 the layout puts every control back at its design rectangle.
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    Global_Variables::scrScale = 0.3;
    Global_Variables::objMem = nullptr;
    Global_Variables::bWinMem = false;
    ShowArrowCursor();
    EngineTest::TearDown();
}

QImage Grab(QWidget* widget) {
    QPixmap shown = widget->grab();
    // The paint started the making of pictures it did not find: they are drawn once made.
    if (PictureJobsPending() > 0) {
        EXPECT_TRUE(SettleUntil([] { return PictureJobsPending() == 0; }));
        shown = widget->grab();
    }
    return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
