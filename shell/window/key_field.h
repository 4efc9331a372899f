#pragma once
// The main window's key field: a text field outside the visible area that holds the
// keyboard focus, hands every key press and release on and never shows a character.

#include <QLineEdit>
#include <functional>

class QKeyEvent;

class KeyField : public QLineEdit {
    Q_OBJECT

public:
    explicit KeyField(QWidget* parent);

    std::function<void(QKeyEvent&)> onKeyDown;
    std::function<void(QKeyEvent&)> onKeyUp;

protected:
    bool event(QEvent* event) override;
};
