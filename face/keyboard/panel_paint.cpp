// The keyboard panel: the whole keyboard picture of the current state. The keys lie over
// it and are painted after it by the framework; a paint requests no other paint. Panel
// and keys draw the picture at the size the layout gives the keyboard area at the face's
// scale, so that they share one resampled picture.
#include <QPainter>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/keyboard/keyboard_picture.h"

void CalcContainer::kbdNormal_Paint(imgCanvas& canvas, QPainter& g) {
    const QRect all(0, 0, canvas.width(), canvas.height());
    const KeyboardPicture picture =
        PanelPictureFor(Calculator::LastFn, Calculator::bUser, Settings_Vars::bHilight);
    const QSize size = KeyboardSizeAt(Global_Variables::scrScale);
    const QImage keyboard = KeyboardAt(picture, size, &canvas);
    // The panel is opaque: without its picture it shows the window's background colour.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    if (keyboard.isNull())
        g.fillRect(all, canvas.palette().color(QPalette::Window));
    else
        DrawCut(g, all, keyboard, size, QRect(QPoint(), size));
}
