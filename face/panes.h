#pragma once
// The panes of the main window as the rest of the program reaches them. Each is created
// once at start-up; a pane that does not exist (yet) is null and is skipped.

class CalcContainer;

// The memory view, as far as the face needs it.
class MemoryPane {
public:
    virtual ~MemoryPane() = default;
    // Refills the stack, register, flag and program lists from the engine state.
    virtual void UpdValues() = 0;
};

namespace Global_Variables {
inline CalcContainer* objCalc = nullptr;
inline MemoryPane* objMem = nullptr;
}  // namespace Global_Variables
