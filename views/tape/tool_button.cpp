/*
 * Draws the button on a child canvas that fills it, while the button itself takes the mouse input.
 * A press goes to the owner's handler, and its answer, kept in claimed_, decides whether the later
 * release plays the sound and clears down. This code only ever clears down, so the pressed shade
 * appears only if it is set from outside. Leaving the button clears it too.
 */
#include "views/tape/tool_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "engine/globals/globals.h"
#include "face/controls/canvas.h"
#include "face/cursor.h"
#include "views/tape/tape_accessible.h"

namespace {
// The pressed shade: black, some 41 % opaque.
const QColor kPressedShade(0, 0, 0, 105);
constexpr int kStripHeight = 30;
constexpr int kCapWidth = 10;
}  // namespace

buToolMaster::buToolMaster(QWidget* parent) : QWidget(parent) {
    InstallTapeAccessibility();
    setFocusPolicy(Qt::NoFocus);
    buCanvas_ = new Canvas(this);
    resize(100, 30);
    buCanvas_->setGeometry(rect());
    // Presses, releases and the pointer's coming and going belong to the button.
    buCanvas_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buCanvas_->onPaint = [this](Canvas& c, QPainter& g) { buCanvas_Paint(c, g); };
}

void buToolMaster::buCanvas_Paint(Canvas& canvas, QPainter& g) {
    const int w = canvas.width();
    const int h = canvas.height();
    // Source mode overwrites the canvas pixels, alpha included, instead of blending with them; the
    // layers after it need SourceOver again.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(0, 0, w, h, frameColor);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setFont(font());

    const QPixmap& picture = bSelect ? pSelected : pNormal;
    const QString& title = bSelect ? TitleSelected : TitleNormal;
    const QColor& colour = bSelect ? TitleColorSelected : TitleColorNormal;

    if (!picture.isNull()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is read as three slices of 20 by 60 pixels and drawn at half size: at a
        // width of 100, caps of 10 and a middle of 80. The strip stays 30 high whatever the canvas
        // height.
        g.drawPixmap(QRect(0, 0, kCapWidth, kStripHeight), picture, QRect(0, 0, 20, 60));
        g.drawPixmap(QRect(w - kCapWidth, 0, kCapWidth, kStripHeight), picture,
                     QRect(40, 0, 20, 60));
        g.drawPixmap(QRect(kCapWidth, 0, w - 2 * kCapWidth, kStripHeight), picture,
                     QRect(20, 0, 20, 60));
    }

    const int titleWidth = g.fontMetrics().horizontalAdvance(title);
    g.setPen(colour);
    // The y given here is the text's baseline, not its top: 18 at a height of 30.
    g.drawText((w - titleWidth) / 2, static_cast<int>(h * 0.6), title);

    if (down && isEnabled()) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(kPressedShade);
        g.drawRoundedRect(QRectF(0, 0, w, h), 5, 5);
    }
}

void buToolMaster::Event_MouseEnter() { ShowPointingCursor(); }

void buToolMaster::Event_MouseExit() {
    ShowArrowCursor();
    down = false;
    buCanvas_->repaint();
}

void buToolMaster::Event_MouseUp(int, int) {
    Global_Methods::PlaySound(1);
    down = false;
    buCanvas_->repaint();
}

void buToolMaster::resizeEvent(QResizeEvent*) { buCanvas_->setGeometry(rect()); }

void buToolMaster::enterEvent(QEnterEvent*) { Event_MouseEnter(); }

void buToolMaster::leaveEvent(QEvent*) { Event_MouseExit(); }

void buToolMaster::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Without a handler the press counts as refused, and the unaccepted event passes on to the
    // parent widget.
    claimed_ = onMouseDown && onMouseDown(*this, at.x(), at.y());
    event->setAccepted(claimed_);
}

void buToolMaster::mouseReleaseEvent(QMouseEvent* event) {
    if (!claimed_) return;
    claimed_ = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void buToolMaster::Click() {
    const QPoint at = rect().center();
    // Runs both halves directly, so claimed_ stays untouched.
    if (onMouseDown && onMouseDown(*this, at.x(), at.y())) Event_MouseUp(at.x(), at.y());
}
