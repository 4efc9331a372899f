#include "face/controls/canvas.h"

#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// A face larger than the screens is painted only where a screen shows it: the rest of the
// window's new buffer is never touched, and touching a buffer of some 50 MB is most of
// what a size change costs at the largest sizes. A drawing into a pixmap (grab) is whole.
void Canvas::paintEvent(QPaintEvent* event) {
    if (!onPaint) return;
    QPainter p(this);
    // The window's buffer is an image; grab() draws into a pixmap.
    const QPaintDevice* target = redirected(nullptr);
    if (target && target->devType() == QInternal::Image && screen()) {
        const QRect desktop = screen()->virtualGeometry();
        const QRect seen = QRect(mapFromGlobal(desktop.topLeft()), desktop.size()) & rect();
        paintedInPart_ = !seen.contains(event->rect());
        if (paintedInPart_) {
            // What the move brings onto a screen is painted then.
            if (!std::exchange(watchingWindow_, true)) window()->installEventFilter(this);
            if (seen.isEmpty()) return;
            p.setClipRect(seen);
        }
    }
    onPaint(*this, p);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Move && paintedInPart_) update();
    return QWidget::eventFilter(watched, event);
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
