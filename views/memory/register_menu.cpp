// The register list's menu: a click on a row selects it and edits the register bank
// around it; a second click on the selected row only takes the selection away.
#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "face/panes.h"
#include "views/memory/list_menu_steps.h"
#include "views/memory/memory_container.h"

bool MemoryContainer::lbReg_CellClick(MemoryList& list, int row, int, QPoint at) {
    using namespace Calculator;
    const std::optional<QString> key = ListMenuSteps::SelectAndChoose(
        list, row,
        {"Insert", "Delete", "-", "Copy", "Paste", "Clear", "-", "Load File...", "Save File...",
         "-", "Reset Registers"},
        at);
    if (!key) return true;

    // The 21 registers, I last, are one bank: Insert and Delete move values across R9/R.0
    // and R.9/I like anywhere else.
    const bool inBank = row >= 0 && row <= kRegI;
    const auto r = static_cast<std::size_t>(row);
    if (*key == "In") {
        if (inBank) {
            for (std::size_t k = kRegI; k > r; --k) StoReg[k] = StoReg[k - 1];
            StoReg[r] = X();
        }
    } else if (*key == "De") {
        if (inBank) {
            for (std::size_t k = r; k < kRegI; ++k) StoReg[k] = StoReg[k + 1];
            StoReg[kRegI] = 0;
        }
    } else if (*key == "Co") {
        if (inBank) ListMenuSteps::CopyNumber(StoReg[r]);
    } else if (*key == "Pa") {
        if (inBank) {
            const std::optional<double> value = ListMenuSteps::PastedNumber();
            if (!value) return true;
            StoReg[r] = *value;
        }
    } else if (*key == "Cl") {
        if (inBank) StoReg[r] = 0;
    } else if (*key == "Lo") {
        if (PaneHooks::loadMemoryFile) PaneHooks::loadMemoryFile();
    } else if (*key == "Sa") {
        if (PaneHooks::openSaveDialog) PaneHooks::openSaveDialog({false, true, false, false});
    } else if (*key == "Re") {
        StoReg.fill(0);
    }
    ShowEdit();
    return true;
}
