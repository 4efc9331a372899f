#include "tests/shell/window_fixture.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "face/calc_container.h"
#include "face/panes.h"
#include "shell/window/screen_area.h"

void WindowTest::SetUp() {
    EngineTest::SetUp();
    Global_Variables::scrScale = 0.3;
    savedArea_ = AvailableArea();
    UseArea(QRect(0, 0, 3840, 2160));  // room for the largest face and its panes
    NewWindow();
}

void WindowTest::NewWindow() {
    window.reset();
    face = CalcContainer::getInstance();
    Global_Variables::objCalc = face;
    tape = new QWidget;
    memory = new QWidget;
    window = std::make_unique<MainWindow>(face, tape, memory);
}

void WindowTest::TearDown() {
    window.reset();  // takes the panes with it
    AvailableArea() = savedArea_;
    Global_Variables::objCalc = nullptr;
    Global_Variables::scrScale = 0.3;
    EngineTest::TearDown();
}

void WindowTest::Open() {
    window->show();
    Settle();
}

void WindowTest::Drag(QSize size) {
    // The user drags the whole window; the menu bar, when there is one, stays on top.
    window->resize(size.width(), size.height() + window->height() - ClientSize().height());
    Settle();
}

void WindowTest::DragToItsEnd(QSize size) {
    // The window's one timer of its own is the one that ends a drag.
    const QList<QTimer*> timers = window->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    QObject watch;
    bool ended = false;
    QObject::connect(timers.front(), &QTimer::timeout, &watch, [&ended] { ended = true; });
    Drag(size);
    EXPECT_TRUE(SettleUntil([&ended] { return ended; })) << "the drag never ended";
}

void WindowTest::UseArea(const QRect& area) {
    AvailableArea() = [area] { return std::optional<QRect>(area); };
}

QSize WindowTest::ClientSize() const { return window->clientArea()->size(); }
