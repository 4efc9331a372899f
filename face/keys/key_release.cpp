// The key release: finishes a held key, refreshes the face and reports a pending error.
#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/program/interpreter.h"
#include "engine/program/mnemonics.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"

void CalcContainer::Key_MouseUp(KbdKeyMaster& key, int, int) {
    kbdUp(static_cast<int>(key.Index()));
}

void CalcContainer::kbdUp(int index) {
    using namespace Calculator;
    KbdKeyMaster* key = Key(index);
    if (!key) return;
    key->down = false;
    key->update();

    // One flag for the whole face: the first release after a held key's press finishes
    // it, whichever key comes up.
    if (Global_Variables::buUpEvent) {
        Global_Methods::PlaySound(1);
        Global_Variables::buUpEvent = false;
        if (bPrgMode) {
            if (LastFn == "SST") {
                ++prgLine;
                LastFn.clear();
            }
            DisplayPrg();
            if (Global_Variables::bPrint && prgLine >= 0 && prgLine <= kLastLine)
                Global_Methods::PrintKey(CodeToKeySeq(PrgLst[static_cast<std::size_t>(prgLine)]),
                                         dspLine);
        } else {
            if (LastFn == "SST") {
                LastFn.clear();
                ExecuteCommand();
            }
            DisplayX();
        }
    }
    UpdateDisplay();
    RepaintPanel();
    if (Global_Variables::bError) Global_Methods::ShowErrorMessage();
}
