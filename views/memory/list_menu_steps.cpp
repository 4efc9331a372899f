/*
 * Runs a list click from stopping the program to the key of the chosen menu item, and carries
 * numbers to and from the clipboard. SelectAndChoose keeps a fixed order: the row is selected and
 * the focus handed back before ChooseKey opens the menu.
 */
#include "views/memory/list_menu_steps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include "engine/globals/globals.h"
#include "face/calc_container.h"
#include "face/menu/display_menu.h"
#include "face/panes.h"
#include "views/memory/memory_list.h"

namespace ListMenuSteps {

void StopRun() {
    if (CalcContainer* face = Global_Variables::objCalc) face->InterruptRun();
}

void FocusKeyField() {
    if (PaneHooks::focusKeyField) PaneHooks::focusKeyField();
}

std::optional<QString> ChooseKey(const QStringList& captions, QPoint at) {
    const std::optional<QString> chosen = DisplayMenu::chooser()(captions, at);
    if (!chosen) return std::nullopt;
    return chosen->left(2);
}

std::optional<QString> SelectAndChoose(MemoryList& list, int row, const QStringList& captions,
                                       QPoint at) {
    StopRun();
    if (row == list.SelectedRow()) {
        // The caller cannot tell this nullopt from that of a dismissed menu; either way there is
        // no key to act on.
        list.SetSelectedRow(-1);
        return std::nullopt;
    }
    list.SetSelectedRow(row);
    FocusKeyField();
    return ChooseKey(captions, at);
}

void CopyNumber(double value) {
    QGuiApplication::clipboard()->setText(DisplayMenu::CopyText(value));
}

std::optional<double> PastedNumber() {
    const std::optional<double> value =
        DisplayMenu::ReadPasted(QGuiApplication::clipboard()->text(), QLocale::system());
    if (!value) Global_Methods::PlaySound(-1);
    return value;
}

}  // namespace ListMenuSteps
