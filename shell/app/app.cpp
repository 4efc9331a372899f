#include "shell/app/app.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <future>

#include "engine/display/lines.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/keys/face_hooks.h"
#include "face/panes.h"
#include "platform/dialogs/message_box.h"
#include "platform/files/stored_bytes.h"
#include "settings/dialog/settings_window.h"
#include "shell/app/exception_guard.h"
#include "shell/app/face_files.h"
#include "shell/app/quit_signals.h"
#include "shell/files/data_folder.h"
#include "shell/files/file_types.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "shell/instance/instance_call.h"
#include "shell/instance/instance_channel.h"
#include "shell/instance/instance_server.h"
#include "shell/menus/menu_binding.h"
#include "shell/window/main_window.h"
#include "views/memory/memory_container.h"
#include "views/tape/tape_container.h"
#include "views/tape/tape_file.h"

namespace {
constexpr Rgb kPanelColour{70, 70, 70};
constexpr Rgb kFrameColour{150, 150, 150};

// Said on standard error too, where a start from a terminal or a session's log shows it.
void ConsoleLine(const QString& text) { qCritical().noquote().nospace() << "zub-q7k: " << text; }
}  // namespace

App::App(MessageSink showMessage, Install::Paths install)
    : showMessage_(std::move(showMessage)), install_(std::move(install)) {
    instance_ = this;
    if (!showMessage_)
        showMessage_ = [this](const QString& text) { ShowPlainMessage(window_, text); };
    FaceHooks::showSettings = &SettingsWindow::Show;
    PaneHooks::layOutWindow = [] {
        if (MainWindow* window = MainWindow::getInstance()) window->UpdateLayout();
    };
}

App::~App() {
    // Panes that no window took are deleted on their own; the window takes the rest.
    CalcContainer* face = Global_Variables::objCalc;
    for (QWidget* pane : {static_cast<QWidget*>(face), static_cast<QWidget*>(tape_),
                          static_cast<QWidget*>(memory_)})
        if (pane && !pane->parent()) delete pane;
    delete window_;
    Global_Variables::objCalc = nullptr;
    if (instance_ == this) instance_ = nullptr;
}

bool App::Start() {
    if (const auto missing = MissingFaceFile(install_)) {
        ConsoleLine(*missing);
        ShowMessage(*missing);
        return false;
    }
    if (!RunGuarded([this] { Event_Open(); })) {
        // Broken off: the user still gets a calculator to look at and to close, but with
        // nothing written at quit, the files stay as they were.
        RunGuarded([this] { RefreshFace(); });
        if (!window_ || !window_->isVisible()) RunGuarded([this] { ShowWindow(); });
    }
    if (!window_ || !window_->isVisible()) return false;
    // From now on a signal quits the way closing the window does.
    quitSignals_ = std::make_unique<QuitSignals>([this] {
        // A second start asking now must not be told that this copy raised its window.
        server_.reset();
        window_->close();
    });
    // Not on the way to the window's first showing.
    if (lock_.Held()) QTimer::singleShot(0, this, [this] { ListenForSecondCopies(); });
    return true;
}

void App::Quit() {
    // Message boxes at quit must not end a loop of their own when they close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QuitSignals::MarkQuitting();
    server_.reset();
    // Without the lock a second copy may be writing the same files.
    if (!keepSession_) return;
    // Every way out of the event loop comes here: the tape writes its file first.
    RunGuarded([this] {
        if (tape_)
            for (const QString& failure : tape_->Event_Close()) ShowMessage(failure);
    });
    RunGuarded([this] {
        if (memory_) memory_->Event_Close();
    });
    RunGuarded([this] { Event_CancelClose(); });
}

void App::Event_Open() {
    Ftypes::Initialize();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    const Files::DataFolder folder = Files::MakeDataFolder();
    // The lock writes its file through to the disk: that wait runs beside the making of
    // the panes and the engine's start, which touch no file.
    auto locking = std::async(std::launch::async, [this] { return lock_.Take(); });
    MakePanes();
    Calculator::randNum = RandomGenerator();
    Settings_Vars::InitSettings();
    Calculator::InitMemory();
    InstanceLock::Result lock = locking.get();
    if (lock.outcome == InstanceLock::Result::Outcome::Held && lock.heldElsewhere)
        return ShowMessage(lock.message);
    if (lock.outcome == InstanceLock::Result::Outcome::Held) {
        // The running program brings its window to the front; the reason is shown only
        // when it does not answer (a hung program, a lock that something else holds).
        if (AskRunningCopyToRaise(InstanceServerName())) {
            handedOver_ = true;
            return;
        }
        // It may have been quitting meanwhile.
        lock = lock_.Take();
        if (lock.outcome == InstanceLock::Result::Outcome::Held) return ShowMessage(lock.message);
    }
    QStringList problems;
    if (lock.outcome == InstanceLock::Result::Outcome::Unmade) {
        keepSession_ = false;
        // Without a data folder that folder's message says it all.
        if (folder.Made()) {
            problems << lock.message;
            ConsoleLine(lock.message);
        }
    } else {
        Files::RemoveWriteLeftovers(
            QString::fromStdString(Global_Variables::AppFolder),
            {Files::kSettingsFileName, Files::kMemoryFileName, TapeFile::kFileName});
    }
    problems << files_.Load();
    RefreshFace();
    ShowWindow();
    problems << tape_->TakeOpenProblems();
    if (!folder.Made()) {
        // Nothing is read or written then, so this is the only word about it.
        problems.prepend(folder.Message());
        ConsoleLine(folder.Message());
    }
    // The tape prints at start only when trace is on and the tape can be seen.
    Global_Variables::bPrint = Settings_Vars::bTrace && Global_Variables::bWinTape;
    files_.MarkStarted();

    // Said once the window is up and the event loop runs, so that closing the window
    // meanwhile quits as usual.
    if (!problems.isEmpty())
        QTimer::singleShot(
            0, this, [this, text = problems.join(QStringLiteral("\n\n"))] { ShowMessage(text); });
}

bool App::Event_UnhandledException(const QString& reason, const QString& message) {
    const QString text = reason + QStringLiteral("\n\n") + message;
    // An error inside the report (a paint under the box failing again) must not stack
    // up boxes without end.
    if (reporting_) {
        qCritical().noquote() << text;
        return true;
    }
    const QScopedValueRollback<bool> done(reporting_, true);
    ShowMessage(text);
    return true;
}

bool App::Event_CancelClose() {
    for (const QString& failure : files_.SaveAtQuit()) ShowMessage(failure);
    return false;
}

void App::RefreshFace() {
    MakePanes();
    CalcContainer* face = Global_Variables::objCalc;
    face->UpdHelpTagKeyEq();
    Global_Variables::colorDsp = DisplayColour(Settings_Vars::iDspBrth);
    Global_Variables::colorBkgnd = kPanelColour;
    Global_Variables::colorFrm = kFrameColour;
    Calculator::DisplayX();
    face->DspNumber(Calculator::dspLine);
    face->UpdateDisplay();
}

void App::MakePanes() {
    Global_Variables::objCalc = CalcContainer::getInstance();
    // The tape keeps a width of 250 and the memory view a height of 300 at every scale.
    if (!tape_) Global_Variables::objTape = tape_ = TapeContainer::getInstance();
    if (!memory_) Global_Variables::objMem = memory_ = MemoryContainer::getInstance();
}

void App::ShowWindow() {
    if (!window_) {
        MakePanes();
        window_ = new MainWindow(Global_Variables::objCalc, tape_, memory_);
        AttachMenuBar(*this, *window_);
    }
    window_->show();
}

void App::ShowMessage(const QString& text) { showMessage_(text); }

QString App::InstanceServerName() {
    return InstanceChannel::ServerName(QString::fromStdString(Global_Variables::AppFolder));
}

void App::ListenForSecondCopies() {
    if (server_ || !lock_.Held()) return;
    server_ = std::make_unique<InstanceServer>(InstanceServerName(), [this] { BringWindowToFront(); });
    if (!server_->Listen()) {
        ConsoleLine(server_->Problem());
        server_.reset();
    }
}

void App::BringWindowToFront() {
    if (!window_ || !window_->isVisible()) return;
    // Minimised: shown again as it was, maximised or full screen included.
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_->raise();
    window_->activateWindow();
}
