// The View menu: the face's size and the two panes beside and below it.
#include <QAction>
#include <algorithm>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "face/panes.h"
#include "shell/app/app.h"
#include "shell/menus/screen_fit.h"
#include "shell/window/main_window.h"
#include "shell/window/window_layout.h"

namespace {
constexpr double kMediumScale = 0.4;
constexpr double kLargeScale = 0.5;
constexpr double kSizeStep = 0.05;

void LayOut(MainWindow* window) {
    if (window) window->UpdateLayout();
}

// What the window adds around its client area: the menu bar, and the frame where a window
// manager draws one.
QSize Surround(const MainWindow& window) {
    return window.frameGeometry().size() - window.clientArea()->size();
}

void Centre(MainWindow* window) {
    const std::optional<QRect> available = AvailableArea()();
    if (window && available)
        window->move(CentredPosition(*available, window->frameGeometry().size()));
}

bool FixedSize(MainWindow* window, double scale) {
    Global_Variables::scrScale = scale;
    LayOut(window);
    Centre(window);
    return true;
}
}  // namespace

bool App::_mViewSmall_Action() { return FixedSize(window_, kMinScale); }
bool App::_mViewMedium_Action() { return FixedSize(window_, kMediumScale); }
bool App::_mViewLarge_Action() { return FixedSize(window_, kLargeScale); }

bool App::_mViewFull_Action() {
    const std::optional<QRect> available = AvailableArea()();
    if (!available) return true;
    const QSize room = available->size() - (window_ ? Surround(*window_) : QSize());
    Global_Variables::scrScale =
        FitScale(room, Global_Variables::bWinTape, Global_Variables::bWinMem);
    LayOut(window_);
    Centre(window_);
    return true;
}

// The window keeps its left and top when the size steps.
bool App::_mViewPlus5_Action() {
    Global_Variables::scrScale += kSizeStep;
    LayOut(window_);
    return true;
}

bool App::_mViewMinus5_Action() {
    Global_Variables::scrScale = std::max(Global_Variables::scrScale - kSizeStep, kMinScale);
    LayOut(window_);
    return true;
}

bool App::_mViewTape_Action() {
    Global_Variables::bWinTape = !Global_Variables::bWinTape;
    // A tape hidden at start-up never printed; shown now, it prints as trace says.
    // Hidden, it goes on printing as it did.
    if (Global_Variables::bWinTape) Global_Variables::bPrint = Settings_Vars::bTrace;
    LayOut(window_);
    if (PaneHooks::checkTapeItem) PaneHooks::checkTapeItem(Global_Variables::bWinTape);
    return true;
}

bool App::_mViewMem_Action() {
    Global_Variables::bWinMem = !Global_Variables::bWinMem;
    LayOut(window_);
    if (PaneHooks::checkMemoryItem) PaneHooks::checkMemoryItem(Global_Variables::bWinMem);
    return true;
}
