#include <QApplication>
#include <QMainWindow>

#include "engine/engine.h"
#include "shell/host/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(Global_Variables::appName));

    QtHost host(QApplication::applicationDirPath());
    Global_Methods::InstallHost(&host);

    Settings_Vars::InitSettings();
    Calculator::InitMemory();
    Calculator::DisplayX();

    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(Global_Variables::appName));
    window.resize(static_cast<int>(2400 * Global_Variables::scrScale),
                  static_cast<int>(1400 * Global_Variables::scrScale));
    window.show();
    const int code = app.exec();
    Global_Methods::InstallHost(nullptr);
    return code;
}
