#include "face/cursor.h"

#include <QCursor>
#include <QGuiApplication>

void ShowPointingCursor() {
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::PointingHandCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
}

// Dropping the override gives every widget its own cursor back, the arrow on the face.
void ShowArrowCursor() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
