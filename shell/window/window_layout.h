#pragma once
// Where the main window puts its three panes for a scale and the two pane flags, and the
// scale that a size dragged by the user gives. Sizes are the window's client area.

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int kTapeWidth = 250;     // the tape keeps its width at every scale
inline constexpr int kMemoryHeight = 300;  // and the memory view its height
inline constexpr double kMinScale = 0.25;
inline constexpr double kMaxScale = 1.0;
// The largest the window may be, menu bar included.
inline constexpr QSize kMaxWindowSize(4800, 2700);

struct PaneLayout {
    QSize window;
    QRect face;
    QRect tape;    // meaningful only while the tape is shown
    QRect memory;  // likewise for the memory view
};

PaneLayout LayOutPanes(double scale, bool tapeShown, bool memoryShown);

double ClampScale(double scale);

// The largest scale at which the face and the shown panes fit within room.
double LargestScale(QSize room, bool tapeShown, bool memoryShown);

// The 12:7 rule on the face's own area (the client area without the shown panes): the
// narrower side sets the scale, clamped to kMinScale..kMaxScale.
double ScaleForFaceArea(int width, int height);

// Where a window with that frame stands once moved onto the available area: moved as
// little as it takes to hold it whole, and with its left and top on the area where it is
// too large for it.
QPoint KeptOnArea(const QRect& area, const QRect& frame);
