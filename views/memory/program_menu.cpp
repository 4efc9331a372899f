// The program list's menu: a click on a line other than the current one makes it the
// current line and edits program memory around it. The list has no selection of its
// own: the current line is its highlighted row.
#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/program/memory.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/panes.h"
#include "views/memory/list_menu_steps.h"
#include "views/memory/memory_container.h"

bool MemoryContainer::lbPrg_CellClick(MemoryList&, int row, int, QPoint at) {
    using namespace Calculator;
    ListMenuSteps::StopRun();
    if (row == prgLine) return true;
    prgLine = row;
    if (bPrgMode) {
        DisplayPrg();
        if (CalcContainer* face = Global_Variables::objCalc) face->DspNumber(dspLine);
    }
    ShowEdit();
    ListMenuSteps::FocusKeyField();

    // The line items act on the clicked row, which must be a line that can move.
    const bool onLine = row >= 1 && row <= kLastLine;
    QStringList captions = {"Load File...", "Save File...", "-"};
    if (onLine) captions << "Insert Line" << "Delete Line" << "Clear Line" << "-";
    captions << "Reset Program";
    const std::optional<QString> key = ListMenuSteps::ChooseKey(captions, at);
    if (!key) return true;

    bool refused = false;
    if (*key == "Lo") {
        if (PaneHooks::loadMemoryFile) PaneHooks::loadMemoryFile();
    } else if (*key == "Sa") {
        if (PaneHooks::openSaveDialog) PaneHooks::openSaveDialog({false, false, true, false});
    } else if (*key == "In") {
        if (onLine) refused = !InsertEmptyLine(row);
    } else if (*key == "De") {
        if (onLine) DeleteLine(row);
    } else if (*key == "Cl") {
        if (onLine) PrgLst.Clear(static_cast<std::size_t>(row));
    } else if (*key == "Re") {
        PrgLst.ClearAll();
        prgLine = 0;
    }
    ShowEdit();
    // A refused insert says so now: left pending, its error would stop the next run.
    if (refused) Global_Methods::ShowErrorMessage();
    return true;
}
