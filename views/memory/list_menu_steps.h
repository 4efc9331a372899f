#pragma once
// The steps the three list menus of the memory view share.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class MemoryList;

namespace ListMenuSteps {

// A click on a list stops a running program first, as a key press does: the click then
// acts on the row it was made on, not on wherever the run has got to.
void StopRun();

// Gives the keyboard back to the main window's key field, so that typed keys reach the
// calculator while and after the menu is open.
void FocusKeyField();

// Pops the captions up at the mouse ("-" is a separator) through the display menu's
// replaceable chooser; the chosen item's key, its first two characters, or nullopt when
// the menu is dismissed.
std::optional<QString> ChooseKey(const QStringList& captions, QPoint at);

// The click of the register and stack lists: stops a run, takes the selection away from
// the selected row (nullopt, no menu) or selects the row, gives the keyboard back and
// pops the captions up: the chosen item's key as ChooseKey gives it.
std::optional<QString> SelectAndChoose(MemoryList& list, int row, const QStringList& captions,
                                       QPoint at);

// A value to the clipboard, as Copy of the display writes X.
void CopyNumber(double value);

// The clipboard's text as a number, read as every Paste of the program reads it; text
// that reads as no number sounds the error sound and gives nullopt.
std::optional<double> PastedNumber();

}  // namespace ListMenuSteps
