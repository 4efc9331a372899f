#include "settings/shortcuts/shortcut_field.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr QColor kFieldColour(255, 255, 169);
constexpr QColor kTextColour(1, 1, 1);
constexpr int kFieldWidth = 45, kFieldHeight = 20;
constexpr int kFontPixels = 14;
}  // namespace

ShortcutField::ShortcutField(QWidget* parent, std::int64_t index)
    : QLineEdit(parent), index_(index) {
    resize(kFieldWidth, kFieldHeight);
    setText(QStringLiteral("Del"));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // Read-only closes every path by which text could enter besides the editor: paste,
    // the selection's middle-button paste, drops, undo and input methods.
    setReadOnly(true);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Only a click gives a field the keyboard: one that took Tab as a key to assign
    // would trap whoever tabs through the dialog.
    setFocusPolicy(Qt::ClickFocus);

    QFont bold = font();
    bold.setPixelSize(kFontPixels);
    bold.setBold(true);
    setFont(bold);
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, kFieldColour);
        colours.setColor(group, QPalette::Text, kTextColour);
    }
    setPalette(colours);
}

bool ShortcutField::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ShortcutOverride:
            // No shortcut of any window takes a key from a field.
            e->accept();
            return true;
        case QEvent::KeyPress:
            // Before QWidget::event, which would move the focus on Tab.
            if (onKeyDown) onKeyDown(*this, static_cast<QKeyEvent&>(*e));
            e->accept();
            return true;
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            e->accept();
            return true;
        default:
            return QLineEdit::event(e);
    }
}

void ShortcutField::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (onMouseDown) onMouseDown(*this, at.x(), at.y());
    QLineEdit::mousePressEvent(e);
}

void ShortcutField::enterEvent(QEnterEvent* e) {
    if (onMouseEnter) onMouseEnter(*this);
    QLineEdit::enterEvent(e);
}

void ShortcutField::leaveEvent(QEvent* e) {
    if (onMouseExit) onMouseExit(*this);
    QLineEdit::leaveEvent(e);
}
