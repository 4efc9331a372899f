// The display refresh: colour, off state, annunciators, the keyboard's prefix picture,
// digits and the memory view.
#include <utility>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/keyboard/keyboard_picture.h"
#include "face/panes.h"

namespace {
// The rows of the memory view and of the tape are painted in the display colour: a new
// colour repaints them all, whether or not their texts change.
void SetDisplayColour(const Rgb& colour) {
    if (Global_Variables::colorDsp == colour) return;
    Global_Variables::colorDsp = colour;
    if (MemoryPane* memory = Global_Variables::objMem) memory->Repaint();
    if (TapePane* tape = Global_Variables::objTape) tape->Repaint();
}
}  // namespace

void CalcContainer::UpdateDisplay() {
    const KeyboardPicture keys =
        KeyPictureFor(Calculator::LastFn, Calculator::bUser, Settings_Vars::bHilight);
    if (keys != std::exchange(keysShown_, keys)) RepaintPanel();

    if (Global_Variables::bOFF) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblUser_, lblF_, lblG_, lblAngle_,
                                                          lblSequence_, lblPrgm_, Display_})
            w->hide();
        SetDisplayColour(kOffDisplayColour);
        backFrame_->update();
        return;
    }

    SetDisplayColour(DisplayColour(Settings_Vars::iDspBrth));
    backFrame_->update();
    Display_->show();
    lblAngle_->show();
    lblSequence_->show();
    lblUser_->setVisible(Calculator::bUser);
    lblF_->setVisible(Calculator::LastFn == "42");
    lblG_->setVisible(Calculator::LastFn == "43");
    lblAngle_->setText(QString::fromStdString(Global_Variables::angMode));
    lblSequence_->setText(QString::fromStdString(Calculator::lblSeq));
    lblPrgm_->setVisible(Calculator::bPrgMode);
    // A running program keeps what the run driver drew.
    if (!Calculator::bPrgRun) DspNumber(Calculator::dspLine);
    if (Global_Variables::bWinMem && Global_Variables::objMem) Global_Variables::objMem->UpdValues();
}
