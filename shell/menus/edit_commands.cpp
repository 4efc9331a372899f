// The Edit menu: X to and from the clipboard, and the reset of the calculator's memory.
#include <QClipboard>
#include <QGuiApplication>

#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/menu/display_menu.h"
#include "face/menu/paste.h"
#include "face/panes.h"
#include "shell/app/app.h"
#include "shell/menus/command_steps.h"

// Unlike the display menu's Copy, the entry goes on.
bool App::_mEditCopy_Action() {
    QGuiApplication::clipboard()->setText(DisplayMenu::CopyText(Calculator::X()));
    return true;
}

bool App::_mEditPaste_Action() {
    DisplayMenu::PasteClipboard(StoppedFace());
    return true;
}

bool App::_mEditReset_Action() {
    CalcContainer* face = StoppedFace();
    Calculator::InitMemory();
    Calculator::EndOfEditing();
    if (Global_Variables::objTape) Global_Variables::objTape->ClearRows();
    if (face) face->UpdateDisplay();
    return true;
}
