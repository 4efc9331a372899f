#pragma once
// The one memory view in a window of its own, beside the face it refreshes through, with
// the hooks of the menus and the main window recorded and every list menu answered by
// the test: a choice is the caption the user picks, or none for a dismissed menu.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "face/calc_container.h"
#include "face/menu/display_menu.h"
#include "face/panes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/qt_settle.h"
#include "views/memory/memory_container.h"

class MemoryViewTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Embeds the pane at width, opens it, lays it out and shows it.
    void Open(int width = MemoryContainer::kDesignWidth);
    // A press and release of the mouse in the middle of a cell; the row is brought into
    // view first, as the user scrolls to it.
    void Click(MemoryList& list, int row, int column = 1);
    // A click whose menu is answered with caption (nullopt: dismissed).
    void ClickAndChoose(MemoryList& list, int row, std::optional<QString> caption);

    QString Cell(const MemoryList& list, int row, int column) const;
    // The colour of a cell's middle, left of any text, as it is painted now.
    QColor CellColour(MemoryList& list, int row, int column = 0);
    // The same point as the window shows it: what was last painted there.
    QColor ShownColour(MemoryList& list, int row, int column = 0);
    // A press and release of the calculator key with this code.
    void Press(std::int64_t code);

    MemoryContainer* pane = nullptr;
    CalcContainer* face = nullptr;
    std::unique_ptr<QWidget> window;

    std::deque<std::optional<QString>> choices;  // answers to the next menus, in order
    std::function<void()> whileMenuOpen;         // runs as each menu shows
    std::vector<QStringList> menus;              // the captions of every menu shown
    std::vector<bool> checkMarks;                // View > Memory Content, in order
    int focusGiven = 0;
    int loads = 0;
    std::vector<MemorySections> saveDialogs;

private:
    DisplayMenu::Chooser savedChooser_;
};
