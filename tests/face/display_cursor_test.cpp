// The cursor around the display's menu: the menu takes the mouse, so the face hears of no
// leave or enter while it is open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "face/cursor.h"
#include "face/menu/display_menu.h"
#include "tests/face/face_fixture.h"

namespace {

std::optional<Qt::CursorShape> Shown() {
    if (!QGuiApplication::overrideCursor()) return std::nullopt;
    return QGuiApplication::overrideCursor()->shape();
}

class DisplayCursorTest : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        saved = DisplayMenu::chooser();
        window.resize(720, 420);
        pane.setParent(&window);
        pane.UpdateLayout();
        window.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        DisplayMenu::chooser() = saved;
        window.hide();
        pane.setParent(nullptr);
        FaceTest::TearDown();
    }
    // The mouse enters the display, opens the menu there and leaves the menu at releaseAt
    // (in the window's coordinates) without choosing anything.
    void OpenAndDismissAt(QPoint releaseAt) {
        const QPoint onDisplay = pane.Display()->mapToGlobal(QPoint(5, 5));
        QCursor::setPos(onDisplay);
        pane.Display_MouseEnter(*pane.Display());
        DisplayMenu::chooser() = [&](const QStringList&, const QPoint&) {
            whileOpen = Shown();
            QCursor::setPos(window.mapToGlobal(releaseAt));
            return std::optional<QString>();
        };
        pane.Display_MouseDown(*pane.Display(), 5, 5);
    }
    DisplayMenu::Chooser saved;
    QWidget window;
    std::optional<Qt::CursorShape> whileOpen;
};

TEST_F(DisplayCursorTest, TheCursorFollowsThePointerOnceTheMenuCloses) {
    struct Row {
        const char* where;
        QPoint at;  // window coordinates at scale 0.3
        std::optional<Qt::CursorShape> after;
    };
    const Row rows[] = {
        {"the display", {100, 60}, Qt::PointingHandCursor},
        {"the frame", {500, 60}, std::nullopt},
        {"a label below the display", {200, 100}, std::nullopt},
        {"the keyboard between keys", {5, 200}, std::nullopt},
        {"the key 1", {pane.Key(1)->x() + 5, pane.Key(1)->y() + 5}, Qt::PointingHandCursor},
        {"outside the window", {-50, -50}, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        OpenAndDismissAt(r.at);
        EXPECT_EQ(whileOpen, std::nullopt) << "the menu shows the arrow";
        EXPECT_EQ(Shown(), r.after);
        ShowArrowCursor();
    }
}

}  // namespace
