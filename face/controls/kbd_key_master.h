#pragma once
// One calculator key control: its key code, design rectangle and pressed state. It draws
// its own slice of the keyboard picture, darkened while pressed; mouse presses and
// releases go to the handlers the pane attaches.

#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

class KbdKeyMaster : public QWidget {
    Q_OBJECT

public:
    KbdKeyMaster(QWidget* parent, std::int64_t index);

    std::int64_t Index() const { return index_; }

    std::int64_t oX = 0, oY = 0, oW = 0, oH = 0;
    std::int64_t Code = 0;
    bool down = false;

    // Returns whether the key takes the press (and then receives its release).
    std::function<bool(KbdKeyMaster&, int x, int y)> onMouseDown;
    std::function<void(KbdKeyMaster&, int x, int y)> onMouseUp;

    // A press and release, as a click in the key's middle gives.
    void Click();

    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_Paint(QPainter& g);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int64_t index_;
};
