// The main window's size and pane rectangles from the scale and the two pane flags, its
// opening size and place, and the 12:7 rule when the user resizes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QResizeEvent>

#include "engine/globals/globals.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "face/scale.h"
#include "shell/window/screen_area.h"
#include "tests/shell/window_fixture.h"

namespace {

// Checks the window's geometry in both directions. Going forward, a test sets the scale and the
// two pane flags in Global_Variables, calls UpdateLayout or Open, and compares the client area,
// the face and the panes. Going back, it resizes the window as a user or window manager would, and
// expects a new scale in the same global and a layout made from it. The globals are shared by the
// window and the test, so each row of a table sets those it depends on, and the events are left to
// settle before sizes are read.
struct LayoutCase {
    const char* name;
    double scale;
    bool tapeShown, memoryShown;
    QSize window;
    QRect tape, memory;  // checked only for a shown pane
};

TEST_F(WindowTest, PanesFollowTheScaleAndTheTwoFlags) {
    // The face is 2400 by 1400 times the scale; the tape adds 250 to the width and the memory view
    // 300 to the height. With both shown, the bottom right corner goes to the tape at 0.3 and 1.0
    // but to the memory view at 0.25. At 0.35 the height is 489, because the product in doubles
    // falls just short of 490 and is cut.
    const LayoutCase cases[] = {
        {"0.3 face alone", 0.3, false, false, {720, 420}, {}, {}},
        {"0.3 with the tape", 0.3, true, false, {970, 420}, {720, 0, 250, 420}, {}},
        {"0.3 with the memory view", 0.3, false, true, {720, 720}, {}, {0, 420, 720, 300}},
        {"0.3 with both: the tape down the whole edge",
         0.3,
         true,
         true,
         {970, 720},
         {720, 0, 250, 720},
         {0, 420, 720, 300}},
        {"0.25 face alone", 0.25, false, false, {600, 350}, {}, {}},
        {"0.25 with the tape", 0.25, true, false, {850, 350}, {600, 0, 250, 350}, {}},
        {"0.25 with the memory view", 0.25, false, true, {600, 650}, {}, {0, 350, 600, 300}},
        {"0.25 with both: the memory view along the whole bottom",
         0.25,
         true,
         true,
         {850, 650},
         {600, 0, 250, 350},
         {0, 350, 850, 300}},
        {"1.0 face alone", 1.0, false, false, {2400, 1400}, {}, {}},
        {"1.0 with the tape", 1.0, true, false, {2650, 1400}, {2400, 0, 250, 1400}, {}},
        {"1.0 with the memory view", 1.0, false, true, {2400, 1700}, {}, {0, 1400, 2400, 300}},
        {"1.0 with both",
         1.0,
         true,
         true,
         {2650, 1700},
         {2400, 0, 250, 1700},
         {0, 1400, 2400, 300}},
        {"0.35 truncates after the product", 0.35, false, false, {840, 489}, {}, {}},
        {"0.7 truncates after the product", 0.7, false, false, {1680, 979}, {}, {}},
        {"0.2 is laid out within the face's floors", 0.2, false, false, {600, 340}, {}, {}},
        {"1.05 is laid out unclamped", 1.05, false, false, {2520, 1470}, {}, {}},
    };
    // Opened once, before the rows set their scales. Opening would clamp 0.2 to 0.25 and 1.05 to
    // 1.0, while UpdateLayout has to take both as they are.
    Open();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Global_Variables::scrScale = c.scale;
        Global_Variables::bWinTape = c.tapeShown;
        Global_Variables::bWinMem = c.memoryShown;
        window->UpdateLayout();
        Settle();

        EXPECT_EQ(ClientSize(), c.window);
        EXPECT_EQ(Global_Variables::scrScale, c.scale) << "the layout leaves the scale alone";
        // The floors hold for the face as a whole: at 0.2 the products are 480 and 280, and the
        // face is laid out at 600 by 340.
        const int fw = std::max(600, PixelValue(2400, c.scale));
        const int fh = std::max(340, PixelValue(1400, c.scale));
        EXPECT_EQ(face->geometry(), QRect(0, 0, fw, fh));
        EXPECT_TRUE(face->isVisible());
        // The face's own controls follow the scale too.
        const DesignRect key = KeyTable()[kEnterIndex].rect;
        // The key is expected at the plain scale even where the face is held at its floors, and
        // each of the four numbers is scaled and cut separately.
        EXPECT_EQ(face->Key(kEnterIndex)->geometry(),
                  QRect(PixelValue(key.left, c.scale), PixelValue(key.top, c.scale),
                        PixelValue(key.width, c.scale), PixelValue(key.height, c.scale)));
        EXPECT_EQ(TapeShown(), c.tapeShown);
        EXPECT_EQ(MemoryShown(), c.memoryShown);
        // A hidden pane keeps a rectangle from an earlier layout, so its geometry says nothing
        // about this row.
        if (c.tapeShown) {
            EXPECT_EQ(tape->geometry(), c.tape);
        }
        if (c.memoryShown) {
            EXPECT_EQ(memory->geometry(), c.memory);
        }
    }
}

TEST_F(WindowTest, AHiddenPaneKeepsItsLastRectangle) {
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    Open();
    const QRect tapeBefore = tape->geometry(), memoryBefore = memory->geometry();
    Global_Variables::bWinTape = Global_Variables::bWinMem = false;
    // The scale changes together with the flags so that a pane wrongly laid out would show it: at
    // 0.5 the face is 1200 wide, and the tape would start there instead of at 720.
    Global_Variables::scrScale = 0.5;
    window->UpdateLayout();
    EXPECT_FALSE(TapeShown());
    EXPECT_FALSE(MemoryShown());
    EXPECT_EQ(tape->geometry(), tapeBefore);
    EXPECT_EQ(memory->geometry(), memoryBefore);
}

// The scale found in the global before opening, and the one expected to be written back to it.
struct OpenCase {
    const char* name;
    double stored;
    double scale;
    QSize window;
};

TEST_F(WindowTest, OpeningClampsTheScaleAndCentresTheFaceOnTheFirstScreen) {
    const OpenCase cases[] = {
        {"initial scale", 0.3, 0.3, {720, 420}},
        {"too large", 2.0, 1.0, {2400, 1400}},
        {"too small", 0.1, 0.25, {600, 350}},
        {"not a number", std::nan(""), 1.0, {2400, 1400}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clamping and centring belong to opening, so each row needs a window that has not been
        // opened yet.
        NewWindow();
        Global_Variables::scrScale = c.stored;
        Open();
        EXPECT_EQ(Global_Variables::scrScale, c.scale);
        EXPECT_EQ(ClientSize(), c.window);
        // The first call gives the stored function and the second runs it. SetUp's area is 3840 by
        // 2160, so the 720 by 420 window is expected at 1560, 870.
        const QRect available = *AvailableArea()();
        // A window taller than the screen keeps its top on it.
        if (c.window.height() > available.height()) {
            EXPECT_EQ(window->pos().y(), available.y());
        }
        if (c.window.width() > available.width() || c.window.height() > available.height())
            continue;
        // The area's origin is added once and also taken off the width before halving. For an area
        // at x = 100 that is 1820 wide, a face of 960 starts at 100 + (1820 - 100 - 960) / 2 =
        // 480, the position used in the placement test below.
        const int left = static_cast<int>(
            available.x() + (available.width() - available.x() - c.window.width()) / 2.0);
        const int top = static_cast<int>(
            available.y() + (available.height() - available.y() - c.window.height()) / 2.0);
        EXPECT_EQ(window->pos(), QPoint(left, top));
    }
}

struct PlaceCase {
    const char* name;
    QRect area;
    double scale;
    bool tapeShown, memoryShown;
    QPoint position;         // of the frame, on the axes not pushed back
    bool byRight, byBottom;  // pushed back until the frame's right or bottom edge is the area's
};

TEST_F(WindowTest, OpeningKeepsTheWholeWindowWithItsPanesOnTheAvailableArea) {
    // The face alone is centred first, and the window with its panes is then pushed back onto the
    // area. At 0.4 the face is 960 by 560 and starts at y = 260 on a 1080 high area; with the
    // memory view it is 860 high and would end at 1120, so it moves up to the bottom edge. A
    // window too large for the area starts at the area's top left corner instead.
    const PlaceCase cases[] = {
        {"the face alone stays centred",
         {0, 0, 1920, 1080}, 0.3, false, false, {600, 330}, false, false},
        {"the memory view would pass the bottom",
         {0, 0, 1920, 1080}, 0.4, true, true, {480, 0}, false, true},
        {"the tape would pass the right edge",
         {0, 0, 1280, 800}, 0.4, true, false, {0, 120}, true, false},
        {"an area that starts below and beside a panel",
         {100, 40, 1820, 1040}, 0.4, false, true, {480, 0}, false, true},
        {"too large for the area: its left and top on it",
         {100, 40, 1820, 1040}, 1.0, true, true, {100, 40}, false, false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewWindow();
        // The area has to be in place before Open, because the position is worked out from it
        // there.
        UseArea(c.area);
        Global_Variables::scrScale = c.scale;
        Global_Variables::bWinTape = c.tapeShown;
        Global_Variables::bWinMem = c.memoryShown;
        Open();
        const QRect frame = window->frameGeometry();
        // The frame is compared, not the client area, so a title bar and borders count as part of
        // what must fit.
        EXPECT_EQ(c.byRight ? frame.right() : frame.left(),
                  c.byRight ? c.area.right() : c.position.x());
        EXPECT_EQ(c.byBottom ? frame.bottom() : frame.top(),
                  c.byBottom ? c.area.bottom() : c.position.y());
    }
}

struct ManagerResizeCase {
    const char* name;
    bool tapeShown, memoryShown;
    QPoint from;
    QSize client;  // what the window manager gives the client area
};

// A maximize, or a size the window manager picks, that the face's shape and the panes
// would turn into a window larger than the screen.
TEST_F(WindowTest, AfterAWindowManagersResizeTheWholeWindowStaysOnTheArea) {
    const QRect area(0, 0, 1920, 1080);
    // The fourth row is small enough for the area but starts at 1000, 600, so 1200 by 700 would
    // pass both far edges and the window has to move. In the maximized rows it is the face's shape
    // and the panes that decide the final size.
    const ManagerResizeCase cases[] = {
        {"maximized, the face alone", false, false, {0, 0}, {1920, 1080}},
        {"maximized with both panes", true, true, {0, 0}, {1920, 1080}},
        {"maximized with the memory view", false, true, {0, 0}, {1920, 1080}},
        {"grown past the bottom right corner", false, false, {1000, 600}, {1200, 700}},
        {"taller than the screen", true, false, {10, 10}, {1400, 2000}},
    };
    UseArea(area);
    Open();
    for (const ManagerResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Global_Variables::scrScale = 0.3;
        Global_Variables::bWinTape = c.tapeShown;
        Global_Variables::bWinMem = c.memoryShown;
        window->UpdateLayout();
        window->move(c.from);
        Settle();
        // Waits until the drag's timer has fired, because the position is only checked once the
        // window has been laid out at the end of the resize.
        DragToItsEnd(c.client);
        EXPECT_TRUE(area.contains(window->frameGeometry()));
        EXPECT_GE(Global_Variables::scrScale, 0.3) << "the face still grew";
    }
}

struct DragCase {
    const char* name;
    bool tapeShown, memoryShown;
    QSize dragged;
    double scale;
    QSize window;
};

TEST_F(WindowTest, ADragTakesTheScaleFromTheNarrowerSideOfTheFace) {
    // The panes are taken off first, then the smaller of width / 2400 and height / 1400 is the
    // scale. Dragged to 2000 by 800 with the tape, the face has 1750 by 800, and 800 / 1400 is the
    // smaller; the face becomes 1371 wide and the window 1621. The result is held between 0.25 and
    // 1.0.
    const DragCase cases[] = {
        {"exactly 12:7 goes by the height", false, false, {1200, 700}, 0.5, {1200, 700}},
        {"too tall goes by the width", false, false, {1000, 1000}, 1000.0 / 2400, {1000, 583}},
        {"too wide goes by the height", false, false, {2000, 800}, 800.0 / 1400, {1371, 800}},
        {"below the smallest scale", false, false, {600, 338}, 0.25, {600, 350}},
        {"beyond the largest scale", false, false, {4800, 2700}, 1.0, {2400, 1400}},
        {"the tape is no part of the face", true, false, {2000, 800}, 800.0 / 1400, {1621, 800}},
        {"nor is the memory view", false, true, {1000, 1000}, 1000.0 / 2400, {1000, 883}},
        {"both panes at the same size change nothing", true, true, {970, 720}, 0.3, {970, 720}},
        {"both panes, a larger face", true, true, {1470, 1000}, 0.5, {1450, 1000}},
    };
    Open();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the same scale, so a drag's result does not depend on the row
        // before.
        Global_Variables::scrScale = 0.3;
        Global_Variables::bWinTape = c.tapeShown;
        Global_Variables::bWinMem = c.memoryShown;
        window->UpdateLayout();
        Settle();
        Drag(c.dragged);
        EXPECT_EQ(Global_Variables::scrScale, c.scale);
        EXPECT_EQ(ClientSize(), c.window);
    }
}

TEST_F(WindowTest, TheLayoutsOwnSizeNeverMovesTheScale) {
    // At these scales the truncated face fed back through the rule would give a smaller
    // scale each time, and the window would shrink step by step.
    Open();
    // At 0.35 the face is 840 by 489. Taking the scale from that size would give 489 / 1400, about
    // 0.3493, and so a width of 838, which would then lower the height to 488.
    for (const double scale : {0.35, 1000.0 / 2400, 0.7}) {
        SCOPED_TRACE(scale);
        Global_Variables::scrScale = scale;
        window->UpdateLayout();
        Settle();
        const QSize laidOut = ClientSize();
        for (int i = 0; i < 5; ++i) {
            // The platform reporting back the size the layout asked for.
            QResizeEvent echo(laidOut, laidOut - QSize(1, 1));
            QCoreApplication::sendEvent(window->clientArea(), &echo);
            window->Event_Resized();
            Settle();
        }
        EXPECT_EQ(Global_Variables::scrScale, scale);
        EXPECT_EQ(ClientSize(), laidOut);
    }
}

TEST_F(WindowTest, TheEndOfADragLaysTheWindowOutOnceMore) {
    Open();
    // Unlike Drag, this returns only after the drag's timer has fired, so the expectations see the
    // final layout. It must give the same scale and size as the layout during the drag.
    DragToItsEnd({1000, 1000});
    EXPECT_EQ(Global_Variables::scrScale, 1000.0 / 2400);
    EXPECT_EQ(ClientSize(), QSize(1000, 583));
}

TEST_F(WindowTest, ResizesBeforeTheWindowOpensAreNoDrag) {
    // Taken as a drag, this size would set the scale to 1000 / 2400. Before opening it must be
    // ignored, and Open then replaces it with the size that follows from 0.3.
    window->resize(1000, 1000);
    Settle();
    EXPECT_EQ(Global_Variables::scrScale, 0.3);
    Open();
    EXPECT_EQ(ClientSize(), QSize(720, 420));
}

}  // namespace
