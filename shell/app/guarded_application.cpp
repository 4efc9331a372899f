#include "shell/app/guarded_application.h"

#include <QTimer>

#include "engine/globals/globals.h"
#include "platform/files/install_layout.h"
#include "platform/files/install_paths.h"
#include "shell/app/app_icon.h"
#include "shell/app/exception_guard.h"
#include "shell/app/version.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromStdString(Global_Variables::appName));
    setOrganizationName(QString::fromUtf8(kVersion.longVersion));
    setApplicationVersion(QString::fromUtf8(kVersion.shortVersion));
    // The desktop entry's name: Wayland shells find the window's icon and name through it.
    setDesktopFileName(QString::fromLatin1(Install::kAppId));
    // Given once the event loop runs: the first window maps without waiting for its icon's
    // pictures, and takes the icon right after.
    QTimer::singleShot(0, this, [] { setWindowIcon(ApplicationIcon(Install::Current())); });
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
