/*
 * Drives an App through start and quit for the tests and collects its messages in a list. A
 * restart quits first, then resets the engine and globals, which outlive the App, before starting
 * again.
 */
#include "tests/shell/app_fixture.h"

#include "engine/engine.h"
#include "shell/window/main_window.h"
#include "tests/shell/window_fixture.h"

void AppTest::TearDown() {
    app.reset();
    FilesTest::TearDown();
}

void AppTest::Start() {
    app = std::make_unique<App>([this](const QString& text) { messages << text; });
    ASSERT_TRUE(app->Start());
    Settle();
}

void AppTest::Quit() {
    ASSERT_TRUE(app);
    app->Quit();
    app.reset();
}

void AppTest::Restart() {
    Quit();
    StartAfresh();
}

void AppTest::StartAfresh() {
    ResetEngine();
    Global_Variables::scrScale = 0.3;
    Global_Variables::colorDsp = Global_Variables::colorBkgnd = Global_Variables::colorFrm = {};
    Start();
}
