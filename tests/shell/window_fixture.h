#pragma once
// A main window of its own for each test, holding the face and two empty panes, opened
// at the scale and with the pane flags that the test sets before Open.

#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "shell/window/main_window.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/qt_settle.h"

class CalcContainer;

class WindowTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window in place of the old one, with the face moved into it.
    void NewWindow();
    // Shows the window, which opens it, and lets the platform settle.
    void Open();
    // What the user's drag does: the window's client area becomes size.
    void Drag(QSize size);
    // A drag and then the window's layout at its end, once the drag has been still a while.
    void DragToItsEnd(QSize size);

    // The first screen's available area, as the window sees it, until the test ends.
    void UseArea(const QRect& area);

    QSize ClientSize() const;
    bool TapeShown() const { return tape->isVisible(); }
    bool MemoryShown() const { return memory->isVisible(); }

    std::unique_ptr<MainWindow> window;
    CalcContainer* face = nullptr;
    QWidget* tape = nullptr;
    QWidget* memory = nullptr;

private:
    std::function<std::optional<QRect>()> savedArea_;
};

// Readable rectangles and sizes in test failures.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
