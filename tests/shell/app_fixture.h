#pragma once
// The program's life in a test: start-up and quit as main runs them, against a data
// folder of the test's own, with every message recorded instead of shown.

#include <QStringList>
#include <memory>

#include "shell/app/app.h"
#include "tests/shell/files_fixture.h"

class AppTest : public FilesTest {
protected:
    void TearDown() override;

    // Starts the program and lets its first events run.
    void Start();
    // Quits: the event loop has ended and the files are written.
    void Quit();
    // Starts with the engine as a new process finds it.
    void StartAfresh();
    // Quit, then StartAfresh.
    void Restart();

    MainWindow& Window() const { return *app->Window(); }

    std::unique_ptr<App> app;
    QStringList messages;
};
