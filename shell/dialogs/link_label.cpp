#include "shell/dialogs/link_label.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::enterEvent(QEnterEvent* e) {
    if (onEnter) onEnter();
    QLabel::enterEvent(e);
}

void LinkLabel::leaveEvent(QEvent* e) {
    if (onExit) onExit();
    QLabel::leaveEvent(e);
}

void LinkLabel::mousePressEvent(QMouseEvent* e) {
    // A taken press keeps the mouse: its release arrives here wherever the pointer went.
    pressed_ = onPress && onPress();
    if (pressed_)
        e->accept();
    else
        QLabel::mousePressEvent(e);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (!pressed_) {
        QLabel::mouseReleaseEvent(e);
        return;
    }
    pressed_ = false;
    e->accept();
    if (onRelease) onRelease();
}
