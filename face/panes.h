#pragma once
// The panes of the main window as the rest of the program reaches them. Each is created
// once at start-up; a pane that does not exist (yet) is null and is skipped.

#include <functional>
#include <string>

class CalcContainer;

// The memory view, as far as the face, the settings and the shell need it.
class MemoryPane {
public:
    virtual ~MemoryPane() = default;
    // Refills the stack, register, flag and program lists from the engine state.
    virtual void UpdValues() = 0;
    // Repaints the rows, which take the display colour at each paint.
    virtual void Repaint() = 0;
};

// The paper tape, as far as the face, the settings and the shell need it.
class TapePane {
public:
    virtual ~TapePane() = default;
    // Appends one row (keystroke text, display text), plays its sound and scrolls to it.
    virtual void PrintKey(const std::string& keys, const std::string& display) = 0;
    // Removes every row; prints nothing.
    virtual void ClearRows() = 0;
    // Repaints the rows, which take the display colour at each paint.
    virtual void Repaint() = 0;
};

// The sections of a saved memory file: the stack, the storage registers, the program and
// the display settings.
struct MemorySections {
    bool stack = false;
    bool registers = false;
    bool program = false;
    bool settings = false;
    bool operator==(const MemorySections&) const = default;
};

namespace Global_Variables {
inline CalcContainer* objCalc = nullptr;
inline MemoryPane* objMem = nullptr;
inline TapePane* objTape = nullptr;
}  // namespace Global_Variables

// What the panes and dialogs ask of the main window and its menus. The shell sets these
// once the window and the menu bar exist; an empty hook does nothing.
namespace PaneHooks {
// The check mark of View > Paper Tape and View > Memory Content.
inline std::function<void(bool checked)> checkTapeItem;
inline std::function<void(bool checked)> checkMemoryItem;
// Lays the main window out again from scrScale and the two pane flags.
inline std::function<void()> layOutWindow;
// Gives the keyboard back to the main window's key field.
inline std::function<void()> focusKeyField;
// Asks for a saved memory file and loads what it holds; reports its own errors. The
// caller then ends number entry and refreshes the face.
inline std::function<void()> loadMemoryFile;
// Brings up the save dialog of saved memory files with these sections ticked.
inline std::function<void(MemorySections ticked)> openSaveDialog;
}  // namespace PaneHooks
