// A press on the display pops up its menu; the chosen action works on X.
#include <QClipboard>
#include <QGuiApplication>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "engine/state/entry.h"
#include "face/calc_container.h"
#include "face/cursor.h"
#include "face/menu/display_menu.h"

namespace {

// False when the clipboard holds no number: then nothing changes.
bool PasteIntoX() {
    using namespace Calculator;
    const std::optional<double> value =
        DisplayMenu::ReadPasted(QGuiApplication::clipboard()->text(), QLocale::system());
    if (!value) {
        Global_Methods::PlaySound(-1);
        return false;
    }
    // A number being keyed in is replaced, not lifted into Y.
    if (!bEdit && bLift) LiftStack();
    X() = *value;
    if (Global_Variables::bPrint) Global_Methods::PrintKey("Paste", Global_Methods::Display(X()));
    return true;
}

}  // namespace

bool CalcContainer::Display_MouseDown(imgCanvas& canvas, std::int64_t x, std::int64_t y) {
    const QPoint at = canvas.mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    ShowArrowCursor();
    const std::optional<QString> choice =
        DisplayMenu::chooser()({"Copy", "Paste", "-", "Clear"}, at);
    CursorAfterMenu();
    if (!choice) return true;
    if (*choice == "Copy") {
        QGuiApplication::clipboard()->setText(DisplayMenu::CopyText(Calculator::X()));
    } else if (*choice == "Paste") {
        if (!PasteIntoX()) return true;
    } else if (*choice == "Clear") {
        Calculator::Key35();
    } else {
        return true;
    }
    Calculator::EndOfEditing();
    UpdateDisplay();
    return true;
}
