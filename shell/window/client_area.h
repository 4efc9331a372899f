#pragma once
// The main window's client area: the dark background behind the panes, reporting each
// change of its size.

#include <QSize>
#include <QWidget>
#include <functional>

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent);

    std::function<void(QSize)> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
