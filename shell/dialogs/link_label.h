#pragma once
// A label that works as a link: it reports the pointer entering and leaving it, a press
// and the release of that press, wherever the pointer is by then.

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

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
