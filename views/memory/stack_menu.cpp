// The stack list's menu: a click on a row selects it and edits the stack; a second click
// on the selected row only takes the selection away. The wheel does nothing over it.
#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "engine/state/stack.h"
#include "face/panes.h"
#include "views/memory/list_menu_steps.h"
#include "views/memory/memory_container.h"

bool MemoryContainer::lbStk_CellClick(MemoryList& list, int row, int, QPoint at) {
    using namespace Calculator;
    const std::optional<QString> key = ListMenuSteps::SelectAndChoose(
        list, row,
        {"Copy", "Paste", "Clear", "-", "↑Roll Up", "↓Roll Down", "-", "Load File...",
         "Save File...", "-", "Reset Stack"},
        at);
    if (!key) return true;

    // Rows run top down, T to LAST X: element 4 to 0.
    const bool onLevel = row >= 0 && row <= kT;
    const auto level = static_cast<std::size_t>(kT - row);
    if (*key == "Co") {
        if (onLevel) ListMenuSteps::CopyNumber(Stk[level]);
    } else if (*key == "Pa") {
        if (onLevel) {
            const std::optional<double> value = ListMenuSteps::PastedNumber();
            if (!value) return true;
            Stk[level] = *value;
        }
    } else if (*key == QStringLiteral("↑R")) {
        RollUp();
        bLift = true;
    } else if (*key == QStringLiteral("↓R")) {
        RollDown();
        bLift = true;
    } else if (*key == "Cl") {
        if (onLevel) Stk[level] = 0;
    } else if (*key == "Lo") {
        if (PaneHooks::loadMemoryFile) PaneHooks::loadMemoryFile();
    } else if (*key == "Sa") {
        if (PaneHooks::openSaveDialog) PaneHooks::openSaveDialog({true, false, false, false});
    } else if (*key == "Re") {
        for (int k = kT; k >= kLastX; --k) Stk[static_cast<std::size_t>(k)] = 0;
    }
    ShowEdit();
    return true;
}

bool MemoryContainer::lbStk_MouseWheel(MemoryList&) { return true; }
