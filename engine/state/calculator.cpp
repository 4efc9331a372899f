#include "engine/state/calculator.h"

#include <utility>

#include "engine/display/format.h"
#include "engine/display/lines.h"
#include "engine/globals/globals.h"

namespace Calculator {

void LiftStack() {
    Stk[kT] = Stk[kZ];
    Stk[kZ] = Stk[kY];
    Stk[kY] = Stk[kX];
    bLift = false;
}

void DropStack() {
    Stk[kX] = Stk[kY];
    Stk[kY] = Stk[kZ];
    Stk[kZ] = Stk[kT];
}

void ClearLastFn() {
    // Called by every step of a run, where nothing is pending: no comparison then.
    if (LastFn.empty()) return;
    if (LastFn.size() == 2 && LastFn[0] == '4' && LastFn[1] == '9') return;
    LastFn.clear();
    // The sequence's annunciator goes with it, also where no key press clears it: a list
    // menu or the display's menu ends a pending STO.
    lblSeq.clear();
}

void EndOfEditNeutral() {
    bEdit = false;
    bUndo = false;
    parVal.clear();
    ClearLastFn();
    if (bPrgMode) {
        bDspStale = false;
        DisplayPrg();
    } else if (bPrgRun) {
        bDspStale = true;
    } else {
        bDspStale = false;
        DisplayX();
    }
}

void RefreshDspLine() {
    if (!bDspStale) return;
    bDspStale = false;
    if (bEdit) return;
    if (bPrgMode)
        DisplayPrg();
    else
        DisplayX();
}

void EndOfEditing() {
    bLift = true;
    EndOfEditNeutral();
}

void InitMemory() {
    bEdit = false;
    bLift = true;
    bUndo = false;
    dspLine = "+0.00";
    bUser = false;
    editNum.clear();
    parVal.clear();
    prgLine = 0;
    Stk.fill(0.0);
    StoReg.fill(0.0);
    bFlag.fill(false);
    PrgLst.ClearAll();
    prgLine = 0;
    GsbRtn.clear();
    ReleaseReturnStack();
    randNum.SetSeed(0.0);
}

void ReleaseReturnStack() {
    // Room for ordinary nesting stays, so that a loop of GSBs allocates nothing.
    constexpr std::size_t kKept = 64;
    if (GsbRtn.empty() && GsbRtn.capacity() > kKept) std::vector<std::int64_t>().swap(GsbRtn);
}

void PrintPendingEntry() {
    if (Global_Variables::bPrint && bEdit)
        Global_Methods::PrintKey("", Global_Methods::Display(Stk[kX]));
}

void SetError(std::string title, std::string message) {
    Global_Variables::bError = true;
    Global_Variables::errTitle = std::move(title);
    Global_Variables::errMsg = std::move(message);
}

void PrintResult(std::string_view label) {
    if (Global_Variables::bPrint)
        Global_Methods::PrintKey(std::string(label), Global_Methods::Display(Stk[kX]));
}

void PrintLabel(std::string_view label) {
    if (Global_Variables::bPrint) Global_Methods::PrintKey(std::string(label), "");
}

void PrintRow(std::string_view keys, std::string_view display) {
    if (Global_Variables::bPrint) Global_Methods::PrintKey(std::string(keys), std::string(display));
}

}  // namespace Calculator
