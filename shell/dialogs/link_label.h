#pragma once
// A label that works as a link: it reports the pointer entering and leaving it, a press
// and the release of that press, wherever the pointer is by then. Tab reaches it, and
// Return, Enter, Space or a screen reader's press action follow it as a click does.

#include <QLabel>
#include <functional>

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent);

    std::function<void()> onEnter;
    std::function<void()> onExit;
    // Returns whether the press is taken, so that its release comes here.
    std::function<bool()> onPress;
    std::function<void()> onRelease;

    // A press and its release, as a click gives.
    void Activate();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
