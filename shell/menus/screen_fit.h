#pragma once
// The screen arithmetic of the View menu's sizes: fitting the face and the shown panes to
// the screen, and centring the window on it.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "shell/window/screen_area.h"

// The scale at which the face and the shown panes fill room (the available area less what
// the window adds around its panes), the smaller of width and height deciding; never
// below the smallest scale. The window bounds it from above as it lays itself out.
double FitScale(QSize room, bool tapeShown, bool memoryShown);

// Where a window of size, frame included, stands centred on the available area, each
// coordinate truncated toward zero; never above the area's top.
QPoint CentredPosition(const QRect& available, QSize window);
