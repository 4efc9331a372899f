#include "shell/window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/globals/globals.h"
#include "face/calc_container.h"
#include "face/scale.h"
#include "shell/window/client_area.h"
#include "shell/window/key_field.h"
#include "shell/window/screen_area.h"
#include "shell/window/window_layout.h"
#include "views/memory/memory_container.h"

namespace {
constexpr int kDesignWidth = kFaceRect.width;
constexpr int kDesignHeight = kFaceRect.height;
// The layout runs once more this long after the last size change of a drag.
constexpr int kResizedDelayMs = 150;
}  // namespace

MainWindow::MainWindow(CalcContainer* face, QWidget* tape, QWidget* memory)
    : face_(face), tape_(tape), memory_(memory) {
    instance_ = this;
    setWindowTitle(QStringLiteral("Zub-Q7K Scientific"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                   Qt::WindowFullscreenButtonHint);

    client_ = new ClientArea(this);
    client_->setMinimumSize(600, 338);
    setMaximumSize(kMaxWindowSize);
    client_->onResize = [this](QSize size) { ClientResized(size); };
    setCentralWidget(client_);
    resize(1200, 675);

    efKeyInput_ = new KeyField(client_);
    efKeyInput_->setGeometry(0, -50, 80, 22);
    efKeyInput_->onKeyDown = [this](QKeyEvent& key) { efKeyInput_KeyDown(key); };
    efKeyInput_->onKeyUp = [this](QKeyEvent& key) { efKeyInput_KeyUp(key); };
    efKeyInput_->setFocus();

    resizedTimer_ = new QTimer(this);
    resizedTimer_->setSingleShot(true);
    resizedTimer_->setInterval(kResizedDelayMs);
    connect(resizedTimer_, &QTimer::timeout, this, [this] { Event_Resized(); });
}

MainWindow::~MainWindow() {
    if (instance_ == this) instance_ = nullptr;
    // The window owns its panes from the start; those it never embedded go with it too.
    for (QWidget* pane : {static_cast<QWidget*>(face_), tape_, memory_})
        if (pane && !pane->parent()) delete pane;
}

QWidget* MainWindow::clientArea() const { return client_; }

int MainWindow::ChromeHeight() const {
    // What the window adds above its client area: the menu bar, when it has one. The
    // client's top tells it also when the client could not take the height asked for.
    if (isVisible()) return client_->y();
    const QWidget* bar = menuWidget();
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void MainWindow::Event_Open() {
    if (opened_) return;
    opened_ = true;

    const std::optional<QRect> area = AvailableArea()();
    const QRect available = area.value_or(QRect());

    Global_Variables::scrScale = ClampScale(Global_Variables::scrScale);
    const int width = PixelValue(kDesignWidth, Global_Variables::scrScale);
    const int height = PixelValue(kDesignHeight, Global_Variables::scrScale);
    resize(width, height + ChromeHeight());
    const double left = available.x() + (available.width() - available.x() - width) / 2.0;
    const double top = available.y() + (available.height() - available.y() - height) / 2.0;
    // A window taller than the screen keeps its title bar and menu bar on it.
    move(static_cast<int>(std::trunc(left)),
         std::max(available.y(), static_cast<int>(std::trunc(top))));

    face_->setParent(client_);
    face_->setGeometry(0, 0, kDesignWidth, kDesignHeight);
    face_->show();
    tape_->setParent(client_);
    tape_->setGeometry(kDesignWidth, 0, kTapeWidth, kDesignHeight);
    memory_->setParent(client_);
    memory_->setGeometry(0, kDesignHeight, MemoryContainer::kDesignWidth, kMemoryHeight);
    // A child widget gets no open event of its own: the memory view opens as it is embedded.
    if (auto* view = qobject_cast<MemoryContainer*>(memory_)) view->Event_Open();

    UpdateLayout();
    // The panes shown make the window larger than the face it was centred for.
    KeepOnArea();
}

void MainWindow::KeepOnArea() {
    if (const std::optional<QRect> area = AvailableArea()())
        move(KeptOnArea(*area, frameGeometry()));
}

void MainWindow::UpdateLayout() {
    const bool outer = !inLayout_;
    inLayout_ = true;
    const bool tapeShown = Global_Variables::bWinTape;
    const bool memoryShown = Global_Variables::bWinMem;
    // Beyond this scale the window could not hold the panes: they would be cut off.
    const QSize room = kMaxWindowSize - QSize(0, ChromeHeight());
    Global_Variables::scrScale =
        std::min(Global_Variables::scrScale, LargestScale(room, tapeShown, memoryShown));
    const PaneLayout layout = LayOutPanes(Global_Variables::scrScale, tapeShown, memoryShown);

    if (tapeShown) tape_->setGeometry(layout.tape);
    if (memoryShown) {
        memory_->setGeometry(layout.memory);
        if (auto* view = qobject_cast<MemoryContainer*>(memory_)) view->UpdLayout();
    }
    laidOut_ = layout.window;
    resize(layout.window.width(), layout.window.height() + ChromeHeight());
    face_->setGeometry(layout.face);
    face_->UpdateLayout();
    tape_->setVisible(tapeShown);
    memory_->setVisible(memoryShown);
    if (outer) inLayout_ = false;
}

void MainWindow::ClientResized(QSize size) {
    // Only the user's changes count: not those before the window opened, not the layout's
    // own, which would otherwise feed truncated sizes back into the scale.
    if (!opened_ || inLayout_ || size == laidOut_ || dragPending_) return;
    // The window is laid out after the size change is through, not inside it: a size set
    // while the platform is still delivering the user's would be overtaken by it.
    dragPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            dragPending_ = false;
            const QSize now = client_->size();
            if (now == laidOut_) return;
            Event_Resizing(now);
            resizedTimer_->start();
        },
        Qt::QueuedConnection);
}

void MainWindow::Event_Resizing(QSize size) {
    const int faceWidth = size.width() - (Global_Variables::bWinTape ? kTapeWidth : 0);
    const int faceHeight = size.height() - (Global_Variables::bWinMem ? kMemoryHeight : 0);
    double scale = ScaleForFaceArea(faceWidth, faceHeight);
    // A size the window manager set (a maximize) may leave no room for the frame, the menu
    // bar and the face's shape: the face grows no further than the area holds it whole.
    if (const std::optional<QRect> area = AvailableArea()()) {
        const QSize surround = frameGeometry().size() - client_->size();
        const bool tape = Global_Variables::bWinTape, mem = Global_Variables::bWinMem;
        scale = std::max(kMinScale,
                         std::min(scale, LargestScale(area->size() - surround, tape, mem)));
    }
    Global_Variables::scrScale = scale;
    UpdateLayout();
    KeepOnArea();
}

void MainWindow::Event_Resized() { UpdateLayout(); }

void MainWindow::Event_Close() { QCoreApplication::quit(); }

void MainWindow::Event_Activate() { efKeyInput_->setFocus(); }

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Event_Activate();
    return QMainWindow::event(e);
}

void MainWindow::showEvent(QShowEvent* e) {
    Event_Open();
    QMainWindow::showEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    Event_Close();
}
