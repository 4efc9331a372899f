#pragma once
// Pasting a number into X: the display menu's Paste and Edit > Paste take the same steps.

#include <QString>

class CalcContainer;

namespace DisplayMenu {

// Reads text as ReadPasted does. A number: the stack lifts when stack lift is on (as it
// is while a number is being keyed, which so moves to Y), X takes the number, the tape
// gets the row "Paste" while printing is on, number entry ends and face (when not null)
// is refreshed. Text that reads as no number changes nothing, sounds the error sound and
// returns false.
bool PasteIntoX(const QString& text, CalcContainer* face);

// PasteIntoX with the clipboard's text.
bool PasteClipboard(CalcContainer* face);

}  // namespace DisplayMenu
