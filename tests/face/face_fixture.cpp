#include "tests/face/face_fixture.h"

#include <QPixmap>

#include "face/cursor.h"
#include "face/panes.h"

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
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
