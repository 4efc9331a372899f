/*
 * Puts a number read from text or the clipboard into X, with stack lift, tape row and refresh.
 */
#include "face/menu/paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <optional>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/menu/display_menu.h"

namespace DisplayMenu {

bool PasteIntoX(const QString& text, CalcContainer* face) {
    using namespace Calculator;
    // Reading comes first, so a refusal leaves the stack untouched.
    const std::optional<double> value = ReadPasted(text, QLocale::system());
    if (!value) {
        Global_Methods::PlaySound(-1);
        return false;
    }
    // Must precede the assignment, which overwrites X.
    if (bLift) LiftStack();
    X() = *value;
    // Printed after the assignment, so the row shows the pasted value.
    if (Global_Variables::bPrint) Global_Methods::PrintKey("Paste", Global_Methods::Display(X()));
    EndOfEditing();
    if (face) face->UpdateDisplay();
    return true;
}

bool PasteClipboard(CalcContainer* face) {
    return PasteIntoX(QGuiApplication::clipboard()->text(), face);
}

}  // namespace DisplayMenu
