#include "shell/window/key_field.h"

#include <QKeyEvent>

KeyField::KeyField(QWidget* parent) : QLineEdit(parent) {
    // Composed text would land in the field instead of reaching the calculator.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

bool KeyField::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Left to the window's shortcuts; a key that none takes arrives as a press.
            e->ignore();
            return true;
        case QEvent::KeyPress:
            // Taken before the field sees it: Tab must not move the focus, and nothing typed
            // may become text.
            if (onKeyDown) onKeyDown(static_cast<QKeyEvent&>(*e));
            return true;
        case QEvent::KeyRelease:
            if (onKeyUp) onKeyUp(static_cast<QKeyEvent&>(*e));
            return true;
        default:
            return QLineEdit::event(e);
    }
}
