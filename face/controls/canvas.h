#pragma once
// A transparent drawing surface whose paint and mouse events go to handlers that the pane
// attaches; imgCanvas adds the design rectangle that the face scaling reads.

#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent);

    std::function<void(Canvas&, QPainter&)> onPaint;
    // Returns whether the canvas takes the press (and then receives its release).
    std::function<bool(Canvas&, int x, int y)> onMouseDown;
    std::function<void(Canvas&)> onMouseEnter;
    std::function<void(Canvas&)> onMouseExit;

    // Whether the last paint on the screen left out a part that lay outside every screen.
    bool PaintedInPart() const { return paintedInPart_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool paintedInPart_ = false;
    bool watchingWindow_ = false;
};

class imgCanvas : public Canvas {
    Q_OBJECT

public:
    using Canvas::Canvas;
    std::int64_t oX = 0, oY = 0, oH = 0, oW = 0;
};
