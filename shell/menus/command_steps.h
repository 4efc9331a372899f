#pragma once
// Steps the menu commands share.

#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/panes.h"

// A command that changes the calculator stops a running program first, as a key press
// does: a program left running would go on under the change. Returns the face, or null.
inline CalcContainer* StoppedFace() {
    CalcContainer* face = Global_Variables::objCalc;
    if (face) face->InterruptRun();
    return face;
}

inline void EndEntryAndRefresh(CalcContainer* face) {
    Calculator::EndOfEditing();
    if (face) face->UpdateDisplay();
}
