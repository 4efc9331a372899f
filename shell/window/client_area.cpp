/*
 * Turns on auto-fill so that the palette's dark grey is painted, and calls the optional size
 * handler after QWidget's own.
 */
#include "shell/window/client_area.h"

#include <QPalette>
#include <QResizeEvent>

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(50, 50, 50));
    setPalette(colours);
    setAutoFillBackground(true);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize(event->size());
}
