// The keyboard panel: the whole keyboard picture of the current state. The keys lie over
// it and are painted after it by the framework; a paint requests no other paint.
#include <QPainter>

#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/keyboard/keyboard_picture.h"
#include "face/pictures/scaled_picture.h"

void CalcContainer::kbdNormal_Paint(imgCanvas& canvas, QPainter& g) {
    const QRect all(0, 0, canvas.width(), canvas.height());
    const KeyboardPicture picture =
        PanelPictureFor(Calculator::LastFn, Calculator::bUser, Settings_Vars::bHilight);
    const QImage scaled = ScaledPicture(NameOf(picture), QRect(), all.size());
    // The panel is opaque: without its picture it shows the window's background colour.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    if (scaled.isNull())
        g.fillRect(all, canvas.palette().color(QPalette::Window));
    else
        g.drawImage(all.topLeft(), scaled);
}
