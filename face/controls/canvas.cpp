#include "face/controls/canvas.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    QPainter p(this);
    onPaint(*this, p);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (onMouseDown && onMouseDown(*this, at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void Canvas::enterEvent(QEnterEvent*) {
    if (onMouseEnter) onMouseEnter(*this);
}

void Canvas::leaveEvent(QEvent*) {
    if (onMouseExit) onMouseExit(*this);
}
