#pragma once
// The look the program's own dialogs share: the system font at a size in pixels, since
// their layouts are in pixels, and text colours.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

inline QFont SystemFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}
