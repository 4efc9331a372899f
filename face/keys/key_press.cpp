// The key press: stops a running program, clicks, draws the key down and walks the
// key-sequence rows of the pressed key.
#include <algorithm>
#include <string>

#include <QTimer>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/keys/engine_calls.h"
#include "face/keys/key_rows.h"
#include "face/run/running_text.h"

namespace {

void SpeakIfOn(const std::string& text) {
    if (Settings_Vars::bSpeak && !text.empty()) Global_Methods::Speak(text);
}

bool Holds(const KeyRow& row) {
    const std::string& p = Calculator::LastFn;
    switch (row.test) {
        case RowTest::None: return true;
        case RowTest::Exact: return p == row.prefix;
        case RowTest::Family: return p.size() >= 2 && std::string_view(p).substr(0, 2) == row.prefix;
        case RowTest::RunLabel: return (p == "42") != Calculator::bUser;
        case RowTest::ProgramMode: return Calculator::bPrgMode;
        case RowTest::OnKeyQuits: return Settings_Vars::bOnKeyQuit;
    }
    return false;
}

// Keys whose operand is their own code: labels A to E, and SIN, COS and TAN as the
// functions of HYP and the (i) and I registers.
bool OperandIsKeyText(std::int64_t code) {
    return (code >= 11 && code <= 15) || (code >= 23 && code <= 25);
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

bool CalcContainer::Key_MouseDown(KbdKeyMaster& key, int, int) {
    kbdDown(static_cast<int>(key.Index()));
    return true;
}

void CalcContainer::kbdDown(int index) {
    KbdKeyMaster* key = Key(index);
    if (!key) return;
    if (Calculator::bPrgRun) {
        // The run driver's next tick completes the stop; the release shows the line.
        Calculator::bPrgRun = false;
        Calculator::RefreshDspLine();
        return;
    }
    const std::int64_t code = key->Code;
    const std::string keyText = std::to_string(code);
    Global_Methods::PlaySound(0);
    Calculator::lblSeq.clear();
    if (Global_Variables::bOFF && code != 41) return;
    key->down = true;
    key->update();
    DispatchKey(code, keyText);
}

void CalcContainer::DispatchKey(std::int64_t code, const std::string& keyText) {
    using namespace Calculator;
    if (OperandIsKeyText(code)) parVal = keyText;
    for (const KeyRow& row : RowsOf(code)) {
        if (!Holds(row)) continue;
        const std::string prefix = LastFn;
        auto expand = [&](std::string_view text) { return ExpandRowText(text, prefix, keyText); };
        const bool speaksAfter = row.action == RowAction::ProgramMode ||
                                 row.action == RowAction::UserMode ||
                                 row.action == RowAction::OnSwitch;
        if (!speaksAfter) SpeakIfOn(expand(row.speech));

        switch (row.action) {
            case RowAction::Enter:
                LastFn = row.next;
                lblSeq = row.label;
                // The three digits of GTO . are counted in the operand.
                if (row.next == "22|48") parVal.clear();
                break;
            case RowAction::Complete:
                if (bPrgMode) {
                    FaceCalls::codeEntry(expand(row.program));
                } else {
                    FaceCalls::runCode(expand(row.run));
                    if (row.runStart && !Global_Variables::bError) PrgStart();
                }
                break;
            case RowAction::Immediate:
                FaceCalls::runCode(row.run);
                break;
            case RowAction::ProgramMode:
                FaceCalls::runCode(row.run);
                SpeakIfOn(std::string(row.speech) + OnOff(bPrgMode));
                break;
            case RowAction::UserMode:
                FaceCalls::runCode(row.run);
                SpeakIfOn(std::string(row.speech) + OnOff(bUser));
                break;
            case RowAction::Sst:
                FaceCalls::runCode(row.run);
                if (!bPrgMode) DspNumber(dspLine);
                Global_Variables::buUpEvent = true;
                LastFn = "SST";
                break;
            case RowAction::Held:
                FaceCalls::runCode(row.run);
                DspNumber(dspLine);
                Global_Variables::buUpEvent = true;
                break;
            case RowAction::Prefix:
                if (bPrgMode) {
                    LastFn.clear();
                } else {
                    FaceCalls::runCode(row.run);
                    DspNumber(dspLine);
                    Global_Variables::buUpEvent = true;
                }
                break;
            case RowAction::RunStop:
                StartRunFromRS();
                break;
            case RowAction::GtoDigit:
                if (parVal.empty()) {
                    parVal = keyText;
                    lblSeq = "GTO ." + parVal + "__";
                } else if (parVal.size() == 1) {
                    parVal += keyText;
                    lblSeq = "GTO ." + parVal + "_";
                } else {
                    parVal += keyText;
                    FaceCalls::runCode("22|48|" + parVal);
                }
                break;
            case RowAction::OnHelp: OnHelp(); break;
            case RowAction::OnSettings: OnSettings(); break;
            case RowAction::OnQuit: OnQuit(); break;
            case RowAction::OnSwitch: OnSwitch(); break;
        }
        if (row.panel == PanelRepaint::Yes || (row.panel == PanelRepaint::RunModeOnly && !bPrgMode))
            RepaintPanel();
        return;
    }
}

// Unlike a label start, R/S neither prints nor ends a number being keyed in: the
// program's lines and its stop do.
void CalcContainer::StartRunFromRS() {
    DspNumber(kRunningText);
    Calculator::bPrgRun = true;
    Calculator::prgLine = std::max<std::int64_t>(1, Calculator::prgLine);
    RSTimer_->setSingleShot(false);
    RSTimer_->start();
    if (Global_Variables::bPrint) Global_Methods::PrintKey("RUN→", "");
}

// The prefix, USER mode or the highlight may have changed: the panel and every key show it.
void CalcContainer::RepaintPanel() {
    kbdNormal_->update();
    for (KbdKeyMaster* key : keys_) key->update();
}
