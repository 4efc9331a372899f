#pragma once
// A screen reader's press action, run from the event loop: the press may open a dialog,
// and the reader's call must be answered first. Nothing runs once the widget is gone.

#include <QMetaObject>
#include <QPointer>

template <class Widget>
void PressLater(Widget* widget, void (Widget::*press)()) {
    QMetaObject::invokeMethod(
        widget,
        [target = QPointer<Widget>(widget), press] {
            if (target) (target.data()->*press)();
        },
        Qt::QueuedConnection);
}
