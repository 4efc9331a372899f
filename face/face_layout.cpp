// The face scaling: every control at its design rectangle times scrScale.
#include "engine/globals/globals.h"
#include "face/calc_container.h"
#include "face/scale.h"

namespace {
template <class Control>
void Place(Control* c, double scale) {
    c->setGeometry(PixelValue(c->oX, scale), PixelValue(c->oY, scale), PixelValue(c->oW, scale),
                   PixelValue(c->oH, scale));
}
}  // namespace

void CalcContainer::UpdateLayout() {
    const double scale = Global_Variables::scrScale;
    backFrame_->setGeometry(0, 0, PixelValue(kDisplayArea.width, scale),
                            PixelValue(kDisplayArea.height, scale));
    // Requested, not painted here: the window's own resize paints it all in one pass.
    backFrame_->update();
    Place(Display_, scale);
    FitDisplayToDigits();
    Display_->update();
    for (custLBL* label : {lblUser_, lblF_, lblG_, lblAngle_, lblSequence_, lblPrgm_}) {
        Place(label, scale);
        label->SetTextSize(FontSizeAt(label->FontSize, scale));
    }
    for (KbdKeyMaster* key : keys_) Place(key, scale);
    Place(kbdNormal_, scale);
    kbdNormal_->update();
}
