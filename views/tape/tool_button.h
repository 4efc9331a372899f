#pragma once
// The tape's picture button: a face picture drawn in three slices (two caps and a
// stretched middle) with a centred title, swapped while selected and darkened while
// pressed. The owner handles the press and does the work there; the button plays the
// release click and draws itself released.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class Canvas;
class QPainter;

class buToolMaster : public QWidget {
    Q_OBJECT

public:
    explicit buToolMaster(QWidget* parent);

    bool bSelect = false;
    QString TitleNormal;
    QPixmap pNormal;
    QPixmap pSelected;
    QColor TitleColorNormal = Qt::black;
    QColor TitleColorSelected = Qt::black;
    bool down = false;
    QString TitleSelected;
    QColor frameColor = Qt::black;

    // The owner's press handler; returning true sends the release to Event_MouseUp.
    std::function<bool(buToolMaster&, int x, int y)> onMouseDown;

    Canvas* buCanvas() const { return buCanvas_; }

    // A press and release, as a click in the button's middle gives.
    void Click();

    void buCanvas_Paint(Canvas& canvas, QPainter& g);
    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_MouseUp(int x, int y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas* buCanvas_ = nullptr;
    bool claimed_ = false;  // the owner took the press: its release is ours
};
