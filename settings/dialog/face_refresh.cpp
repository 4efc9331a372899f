#include "settings/dialog/face_refresh.h"

#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/panes.h"

namespace {
// A running program owns the display line; its stop rebuilds it.
void RebuildLine() {
    if (Calculator::bPrgRun) return;
    if (Calculator::bPrgMode)
        Calculator::DisplayPrg();
    else
        Calculator::DisplayX();
}
}  // namespace

void RefreshDisplayLine(bool digitsChanged) {
    if (Calculator::bPrgRun) return;
    RebuildLine();
    // Switched off, the line waits for ON, which shows it.
    if (Global_Variables::bOFF) return;
    if (CalcContainer* face = Global_Variables::objCalc) {
        if (digitsChanged) face->backFrame()->update();
        face->DspNumber(Calculator::dspLine);
    }
    if (Global_Variables::bWinMem && Global_Variables::objMem) Global_Variables::objMem->UpdValues();
}

void RepaintBrightness() {
    // The off colour stays until ON, whose refresh takes the new brightness.
    if (Global_Variables::bOFF) return;
    Global_Variables::colorDsp = DisplayColour(Settings_Vars::iDspBrth);
    if (CalcContainer* face = Global_Variables::objCalc) {
        face->backFrame()->update();
        face->Display()->update();
    }
    if (Global_Variables::bWinMem && Global_Variables::objMem) Global_Variables::objMem->Repaint();
    if (Global_Variables::bWinTape && Global_Variables::objTape) Global_Variables::objTape->Repaint();
}

void ShowFactorySettings() {
    RebuildLine();
    // Colour, annunciators (the angle mode is DEG again) and the digits, or the off look.
    if (CalcContainer* face = Global_Variables::objCalc) face->UpdateDisplay();
    // Both pane flags are off: the layout takes the panes away.
    if (PaneHooks::layOutWindow) PaneHooks::layOutWindow();
    if (PaneHooks::checkTapeItem) PaneHooks::checkTapeItem(Global_Variables::bWinTape);
    if (PaneHooks::checkMemoryItem) PaneHooks::checkMemoryItem(Global_Variables::bWinMem);
    // The face's refresh has repainted the rows of both panes if the colour changed.
    if (MemoryPane* memory = Global_Variables::objMem) memory->UpdValues();
}
