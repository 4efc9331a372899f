/*
 * Passes a key control's mouse input to the attached handlers and reports tooltip changes to
 * assistive technology. A declined press is ignored, so Qt offers it to the parent widget.
 */
#include "face/controls/kbd_key_master.h"

#include <QAccessible>
#include <QMouseEvent>

KbdKeyMaster::KbdKeyMaster(QWidget* parent, std::int64_t index)
    : QWidget(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool KbdKeyMaster::event(QEvent* event) {
    // The accessible description is the tooltip's shortcut (face/controls/key_accessible.h).
    if (event->type() == QEvent::ToolTipChange && QAccessible::isActive()) {
        // Qt sends ToolTipChange after storing the new text, so a screen reader that asks on this
        // notice gets the new description.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    return QWidget::event(event);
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

void KbdKeyMaster::Click() {
    const QPoint at = rect().center();
    // A press that is declined gets no release, just as with the mouse.
    if (onMouseDown && onMouseDown(*this, at.x(), at.y()) && onMouseUp)
        onMouseUp(*this, at.x(), at.y());
}
