#include <QApplication>
#include <QMainWindow>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/panes.h"
#include "face/scale.h"
#include "shell/host/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(Global_Variables::appName));

    QtHost host(QApplication::applicationDirPath());
    Global_Methods::InstallHost(&host);

    Global_Variables::objCalc = CalcContainer::getInstance();
    Settings_Vars::InitSettings();
    Calculator::InitMemory();
    Calculator::DisplayX();
    Global_Variables::objCalc->DspNumber(Calculator::dspLine);
    Global_Variables::objCalc->UpdateDisplay();

    const double scale = Global_Variables::scrScale;
    const int width = PixelValue(2400, scale), height = PixelValue(1400, scale);
    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(Global_Variables::appName));
    auto* host_area = new QWidget;
    window.setCentralWidget(host_area);
    Global_Variables::objCalc->setParent(host_area);
    Global_Variables::objCalc->setGeometry(0, 0, width, height);
    Global_Variables::objCalc->UpdateLayout();
    Global_Variables::objCalc->show();
    window.resize(width, height);
    window.show();
    const int code = app.exec();
    Global_Methods::InstallHost(nullptr);
    return code;
}
