#pragma once
// One field of the shortcut editor: it shows the name of a calculator key's computer key
// and takes every key press itself (Tab, Return and Escape included), so that the press
// can be assigned. Only the editor sets its text: typing, pasting, dropping and composing
// never reach it.

#include <QLineEdit>

#include <cstdint>
#include <functional>

class QKeyEvent;

class ShortcutField : public QLineEdit {
    Q_OBJECT

public:
    ShortcutField(QWidget* parent, std::int64_t index);

    // The key index of the calculator key under the field.
    std::int64_t Index() const { return index_; }

    std::function<void(ShortcutField&, QKeyEvent&)> onKeyDown;
    // Runs before the field's own handling of the press.
    std::function<void(ShortcutField&, int x, int y)> onMouseDown;
    std::function<void(ShortcutField&)> onMouseEnter;
    std::function<void(ShortcutField&)> onMouseExit;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::int64_t index_;
};
