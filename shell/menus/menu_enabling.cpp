// Which menu items can be chosen and which carry a check mark. Qt has no enabling event
// of its own: this runs before each menu shows, when the clipboard changes and after
// every command and every switch of the ON key, so a disabled item's shortcut never runs.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "shell/menus/main_menu_bar.h"

namespace {
bool ClipboardHoldsText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}
}  // namespace

void MainMenuBar::Event_EnableMenuItems() {
    // The clipboard is asked only while the calculator is on.
    EnableItems(!Global_Variables::bOFF && ClipboardHoldsText());
}

void MainMenuBar::EnableMenuItemsBeforeTheClipboard() { EnableItems(false); }

void MainMenuBar::EnableItems(bool clipboardText) {
    const bool on = !Global_Variables::bOFF;
    const auto enable = [this](const char* name, bool enabled) {
        if (QAction* item = Item(QString::fromUtf8(name))) item->setEnabled(enabled);
    };
    const auto check = [this](const char* name, bool checked) {
        if (QAction* item = Item(QString::fromUtf8(name))) item->setChecked(checked);
    };
    enable("mFileAbout", true);
    enable("mFileSettings", on);
    enable("mFileSave", on);
    enable("mFileLoad", on);
    enable("mFileQuit", true);
    enable("mEditUndo", on && Calculator::bUndo);
    enable("mEditCopy", on);
    enable("mEditPaste", on && clipboardText);
    enable("mEditReset", true);
    for (const char* name : {"mViewTape", "mViewMem", "mViewSmall", "mViewMedium", "mViewLarge",
                             "mViewFull", "mViewPlus5", "mViewMinus5"})
        enable(name, true);

    // The sizes are compared exactly: a scale a last bit away ticks nothing.
    const double scale = Global_Variables::scrScale;
    check("mViewTape", Global_Variables::bWinTape);
    check("mViewMem", Global_Variables::bWinMem);
    check("mViewSmall", scale == 0.25);
    check("mViewMedium", scale == 0.4);
    check("mViewLarge", scale == 0.5);
}
