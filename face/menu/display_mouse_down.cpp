// A press on the display pops up its menu; the chosen action works on X.
#include <QClipboard>
#include <QGuiApplication>

#include "engine/state/calculator.h"
#include "engine/state/entry.h"
#include "face/calc_container.h"
#include "face/cursor.h"
#include "face/menu/display_menu.h"
#include "face/menu/paste.h"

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
        // Ends the entry and refreshes on its own; text that is no number changes nothing.
        DisplayMenu::PasteClipboard(this);
        return true;
    } else if (*choice == "Clear") {
        Calculator::Key35();
    } else {
        return true;
    }
    Calculator::EndOfEditing();
    UpdateDisplay();
    return true;
}
