/*
 * Answers a command-line question and exits, or runs the calculator: the application object comes
 * first, then the host, then App, torn down in reverse order.
 */
#include <QApplication>

#include "engine/globals/host.h"
#include "face/panes.h"
#include "platform/files/install_paths.h"
#include "shell/app/app.h"
#include "shell/app/command_line.h"
#include "shell/app/deferred_icon_style.h"
#include "shell/app/font_warm_up.h"
#include "shell/app/guarded_application.h"
#include "shell/app/pool_threads.h"
#include "shell/host/qt_host.h"

int main(int argc, char** argv) {
    ShareOneHeap();
    // Answered before the GUI starts, so they need no display.
    if (const auto code = CommandLine::Answer(argc, argv)) return *code;
    GuardedApplication application(argc, argv);
    const auto fonts = WarmUpFonts();
    InstallDeferredIconStyle();
    KeepPoolToOneThread();
    // Sounds and speech load at their first use.
    QtHost host(Install::Current().data);
    Global_Methods::InstallHost(&host);
    // The pane is looked up at each call, so nothing prints while there is no tape.
    host.SetTape([](const std::string& keys, const std::string& display) {
        if (TapePane* tape = Global_Variables::objTape) tape->PrintKey(keys, display);
    });

    // Stays 1 when the start fails without a hand-over.
    int code = 1;
    {
        // The inner block destroys app while the host is still installed.
        App app;
        if (app.Start()) code = QApplication::exec();
        else if (app.HandedOver()) code = 0;
        // Runs after a failed start too.
        app.Quit();
    }
    Global_Methods::InstallHost(nullptr);
    return code;
}
