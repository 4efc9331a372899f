#pragma once
// The application object: brings the program up in its fixed order, reports every
// exception that nothing else caught, and writes the two session files at quit.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/files/install_paths.h"
#include "shell/files/session_files.h"
#include "shell/instance/instance_lock.h"

class InstanceServer;
class MainWindow;
class MemoryContainer;
class QuitSignals;
class TapeContainer;

class App : public QObject {
    Q_OBJECT

public:
    // Shows a plain message; the program's own shows a message box. Tests record.
    using MessageSink = std::function<void(const QString&)>;

    // The face's pictures and sounds are looked for where install says.
    explicit App(MessageSink showMessage = {}, Install::Paths install = Install::Current());
    ~App() override;

    // The running application object; null while none exists.
    static App* Instance() { return instance_; }

    // Start-up from main: Event_Open under the guard, and the main window shown even when
    // start-up broke off. Returns false when no window could be shown, and at once, once
    // the user has read why, when a picture or sound of the face is missing.
    bool Start();
    // The name of the instance channel (instance_channel.h) for the data folder.
    static QString InstanceServerName();
    // Start showed no window because the program already running on the data folder
    // took over and brought its own window to the front.
    bool HandedOver() const { return handedOver_; }
    // Quit from main, once the event loop has ended: Event_CancelClose under the guard.
    void Quit();

    void Event_Open();
    // Shows the reason, a blank line and the message; returns true: the program goes on.
    bool Event_UnhandledException(const QString& reason, const QString& message);
    // Writes the settings and then the memory file; returns false: the quit goes on.
    bool Event_CancelClose();

    // The menu commands, bound by item name to the menu bar; each returns true once its
    // steps are done (shell/menus).
    bool _mViewSmall_Action();
    bool _mViewMedium_Action();
    bool _mViewLarge_Action();
    bool _mViewFull_Action();
    bool _mViewMinus5_Action();
    bool _mViewPlus5_Action();
    bool _mEditPaste_Action();
    bool _mViewTape_Action();
    bool _mEditCopy_Action();
    bool _mEditReset_Action();
    bool _mFileSettings_Action();
    bool _mViewMem_Action();
    bool _mFileAbout_Action();
    bool _mFileSave_Action();
    bool _mFileLoad_Action();

    MainWindow* Window() const { return window_; }
    bool Started() const { return files_.Started(); }

private:
    void MakePanes();
    // Tooltips, colours and the display from the settings and memory as they stand.
    void RefreshFace();
    void ShowWindow();
    void ShowMessage(const QString& text);
    // A second program started on the data folder asks this one to the front.
    void ListenForSecondCopies();
    void BringWindowToFront();

    inline static App* instance_ = nullptr;

    MessageSink showMessage_;
    Install::Paths install_;
    // Declared first, gone last: a signal must not end the program before the lock is given back.
    std::unique_ptr<QuitSignals> quitSignals_;
    InstanceLock lock_;
    std::unique_ptr<InstanceServer> server_;
    Files::SessionFiles files_;
    // The tape and the memory view; the window owns them once it embeds them.
    TapeContainer* tape_ = nullptr;
    MemoryContainer* memory_ = nullptr;
    MainWindow* window_ = nullptr;
    bool reporting_ = false;
    bool handedOver_ = false;
    // False when the files may not be written at quit.
    bool keepSession_ = true;
};
