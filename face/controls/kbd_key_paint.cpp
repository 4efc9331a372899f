// A key's own drawing and the pointing finger over it.
#include <QPainter>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/controls/kbd_key_master.h"
#include "face/cursor.h"
#include "face/key_table.h"
#include "face/keyboard/keyboard_picture.h"
#include "face/scale.h"

namespace {
// Black at 55 of 255: the key's picture shows through.
const QColor kPressedShade(0, 0, 0, 55);
}  // namespace

void KbdKeyMaster::Event_Paint(QPainter& g) {
    const KeyboardPicture picture =
        KeyPictureFor(Calculator::LastFn, Calculator::bUser, Settings_Vars::bHilight);
    const QRect all(0, 0, width(), height());
    // The panel beneath shows the key's part of its picture: a key draws its own only while
    // it differs from the panel's (g pending), cut from that picture resampled at the
    // panel's size, so that one resampling serves every key and no seam shows.
    if (picture != PanelPictureFor(Calculator::LastFn, Calculator::bUser, Settings_Vars::bHilight)) {
        const double scale = Global_Variables::scrScale;
        const QSize size = KeyboardSizeAt(scale);
        const QRect cut(PixelValue(oX, scale) - PixelValue(kKeyboardArea.left, scale),
                        PixelValue(oY, scale) - PixelValue(kKeyboardArea.top, scale),
                        PixelValue(oW, scale), PixelValue(oH, scale));
        const QImage keyboard = KeyboardAt(picture, size, this);
        if (!keyboard.isNull()) DrawCut(g, all, keyboard, size, cut);
    }
    if (down) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(kPressedShade);
        // Corner arcs a quarter of the key's width and height across.
        g.drawRoundedRect(QRectF(all), 0.125 * all.width(), 0.125 * all.height());
    }
}

void KbdKeyMaster::Event_MouseEnter() { ShowPointingCursor(); }

void KbdKeyMaster::Event_MouseExit() { ShowArrowCursor(); }

void KbdKeyMaster::paintEvent(QPaintEvent*) {
    QPainter g(this);
    Event_Paint(g);
}

void KbdKeyMaster::enterEvent(QEnterEvent*) { Event_MouseEnter(); }

void KbdKeyMaster::leaveEvent(QEvent*) { Event_MouseExit(); }
