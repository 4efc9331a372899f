/*
 * Turns mouse, keyboard and screen reader input into four callbacks, each of which may be unset.
 * The mouse path spreads over two events joined by pressed_, while keys and the accessible action
 * run press and release in one go through Activate.
 */
#include "shell/dialogs/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // The name is read from the label at each request, so a later setText is picked up.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->Activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt offers the factory objects of other classes too; null leaves those to other factories. The
// matching class name is what makes the cast valid.
QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("LinkLabel")) return nullptr;
    return new LinkAccessible(static_cast<LinkLabel*>(object));
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // Asked for only while a screen reader listens.
    [[maybe_unused]] static const bool accessible = [] {
        // Runs once for the whole process, when the first link is made.
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Tab only: a click opens the link and leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
}

// Leaves pressed_ alone, so a key used while a mouse button is held does not lose that button's
// release.
void LinkLabel::Activate() {
    if (onPress && onPress() && onRelease) onRelease();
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
    // Cleared before the callback, so that a release arriving while it runs does not count as a
    // second one.
    pressed_ = false;
    e->accept();
    if (onRelease) onRelease();
}

void LinkLabel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A held key would otherwise open the link over and over; its repeats are still
            // accepted, so they do not travel on to the parent.
            if (!e->isAutoRepeat()) Activate();
            e->accept();
            return;
        default:
            QLabel::keyPressEvent(e);
    }
}

void LinkLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    // Where the keyboard is, drawn as the style draws it around other controls.
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // One pixel inside the contents on each side: a 390 by 25 area gets a 388 by 23 frame.
    focus.rect = contentsRect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
