#include "face/controls/kbd_key_master.h"

#include <QMouseEvent>

KbdKeyMaster::KbdKeyMaster(QWidget* parent, std::int64_t index)
    : QWidget(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KbdKeyMaster::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (onMouseDown && onMouseDown(*this, at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void KbdKeyMaster::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (onMouseUp) onMouseUp(*this, at.x(), at.y());
    event->accept();
}
