// The run driver: starting a run, one tick of the run timer, the stop and the pause.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTimer>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/program/control.h"
#include "engine/program/interpreter.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/run/quit_watch.h"
#include "face/run/running_text.h"

namespace {
// A fast run hands pending input to the user interface this often, so that a key press
// stops it; between those moments it costs one counter test per line.
constexpr int kLinesPerClockCheck = 256;
constexpr qint64 kEventSliceMs = 10;
}  // namespace

void CalcContainer::PrgStart() {
    if (Global_Variables::bPrint && Calculator::bEdit)
        Global_Methods::PrintKey("", Global_Methods::Display(Calculator::X()));
    Calculator::EndOfEditing();
    DspNumber(kRunningText);
    Calculator::bPrgRun = true;
    RSTimer_->setSingleShot(false);
    RSTimer_->start();
}

void CalcContainer::RSTimer_Action(QTimer&) {
    // RunFast processes events inside a tick, so the timer can fire again while this tick is still
    // on the stack; that inner tick must not execute commands.
    if (inTick_) return;
    const QScopedValueRollback<bool> guard(inTick_, true);
    using namespace Calculator;
    // The run timer keeps firing through a pause; its ticks do nothing until PSETimer_Action
    // clears the flag.
    if (bPause) return;

    // Blinks the display, one flip per tick. It may be hidden when the run stops or pauses, so
    // StopRun and StartPause show it again.
    Display_->setVisible(Display_->isHidden());
    if (RunEnded()) {
        StopRun();
        return;
    }

    if (Settings_Vars::bFast)
        RunFast();
    else
        ExecuteCommand();
    if (bPause) StartPause();
}

void CalcContainer::RunFast() {
    using namespace Calculator;
    const QuitWatch watch;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    int lines = 0;
    while (!bPause && bPrgRun) {
        ExecuteCommand();
        if (RunMustStop()) Key31();
        // At 10 µs a line, 256 lines take 2.56 ms, so the fourth look at the clock, at 10.24 ms,
        // is the first to process events.
        if (++lines == kLinesPerClockCheck) {
            lines = 0;
            if (sinceEvents.elapsed() >= kEventSliceMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        }
    }
}

void CalcContainer::StopRun() {
    if (Global_Variables::bPrint) Global_Methods::PrintKey("→STOP", "");
    Calculator::EndOfEditing();
    Global_Methods::PlaySound(2);
    RSTimer_->stop();
    UpdateDisplay();
    Display_->show();
}

bool CalcContainer::InterruptRun() {
    // Either sign is enough: a fast run that ended inside a tick has cleared the flag, but its
    // timer runs until the next tick calls StopRun.
    if (!Calculator::bPrgRun && !RSTimer_->isActive()) return false;
    Calculator::bPrgRun = false;
    Calculator::bPause = false;
    // Otherwise its timeout would write the running text over the stopped display.
    PSETimer_->stop();
    Calculator::RefreshDspLine();
    StopRun();
    return true;
}

void CalcContainer::StartPause() {
    Global_Methods::PlaySound(2);
    Calculator::RefreshDspLine();
    DspNumber(Calculator::dspLine);
    Display_->show();
    PSETimer_->setSingleShot(true);
    PSETimer_->start();
}

void CalcContainer::PSETimer_Action(QTimer&) {
    Calculator::bPause = false;
    PSETimer_->stop();
    DspNumber(kRunningText);
}
