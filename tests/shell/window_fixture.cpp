#include "tests/shell/window_fixture.h"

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

void WindowTest::UseArea(const QRect& area) {
    AvailableArea() = [area] { return std::optional<QRect>(area); };
}

QSize WindowTest::ClientSize() const { return window->clientArea()->size(); }
