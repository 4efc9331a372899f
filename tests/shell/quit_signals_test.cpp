// SIGTERM, SIGHUP and SIGINT quit the way closing the window does, so the session files
// are written; further signals leave the quit to write them, until it has hung a while.
#include "shell/app/quit_signals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdlib>

#include "engine/engine.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "shell/window/main_window.h"
#include "tests/shell/app_fixture.h"

namespace {

using Files::kMemoryFileName;
using Files::kSettingsFileName;

struct Signal {
    const char* name;
    int number;
};

const Signal kSignals[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};

class QuitSignalsTest : public AppTest {
protected:
    // The event loop as main runs it, with the signal raised once it runs. Returns the
    // loop's exit code; 99 when nothing ended it.
    int RunRaising(int signal) {
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // Only a safety net, so that a fault fails the test instead of hanging it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        return QApplication::exec();
    }
};

TEST_F(QuitSignalsTest, ASignalClosesTheWindowAndTheQuitWritesTheFiles) {
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        ResetEngine();
        messages.clear();
        QFile::remove(Path(kSettingsFileName));
        QFile::remove(Path(kMemoryFileName));
        Start();
        Settings_Vars::nDecs = 7;
        Calculator::X() = 3.25;
        const QByteArray settings = Files::SettingsFileText();
        const QByteArray memory = Files::MemoryFileText();
        ASSERT_EQ(Contents(kSettingsFileName), "<absent>");

        EXPECT_EQ(RunRaising(s.number), 0);
        EXPECT_FALSE(Window().isVisible()) << "the window was closed";
        Quit();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_EQ(Contents(kSettingsFileName), settings);
        EXPECT_EQ(Contents(kMemoryFileName), memory);
    }
}

TEST_F(QuitSignalsTest, ASignalWhileAMessageIsShownStillQuitsAndWrites) {
    // A start-up message in a modal loop of its own, as the message box runs one.
    Put(kMemoryFileName, "{bad");
    bool messageClosed = false;
    app = std::make_unique<App>([&](const QString& text) {
        messages << text;
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QEventLoop modal;
        modal.exec();
        messageClosed = true;
    });
    ASSERT_TRUE(app->Start());
    Calculator::X() = 8;
    const QByteArray memory = Files::MemoryFileText();

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(messageClosed);
    Quit();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Contents(kMemoryFileName), memory);
}

TEST_F(QuitSignalsTest, AfterTheProgramTheSignalsActAsBefore) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    Start();
    struct sigaction during {};
    sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    Quit();
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// What a signal does at each moment of the program's life, each in a process of its own.
struct Moment {
    const char* name;
    void (*run)(int signal);
    bool ends;  // killed by the signal; otherwise it exits with 0 on its own
};

void ProcessEvents() {
    for (int n = 0; n < 10; ++n) QCoreApplication::processEvents();
}

const Moment kMoments[] = {
    {"one signal asks for the quit and the program goes on",
     [](int signal) {
         bool asked = false;
         QuitSignals handlers([&] { asked = true; });
         std::raise(signal);
         ProcessEvents();
         std::exit(asked ? 0 : 3);
     },
     false},
    {"a second signal at once, as from a closed terminal, leaves the quit to run",
     [](int signal) {
         int asked = 0;
         QuitSignals handlers([&] { ++asked; });
         std::raise(signal);
         std::raise(signal);
         ProcessEvents();
         std::exit(asked == 1 ? 0 : 3);
     },
     false},
    {"a signal while the files are written leaves them to be written",
     [](int signal) {
         QuitSignals handlers([] { std::exit(3); });
         QuitSignals::MarkQuitting();
         std::raise(signal);
         ProcessEvents();
         std::exit(0);
     },
     false},
    {"a second signal once the quit has run out of patience ends it",
     [](int signal) {
         QuitSignals handlers([] {}, 0);
         std::raise(signal);
         ProcessEvents();
         std::raise(signal);
         std::exit(0);
     },
     true},
    {"a signal once the writing has run out of patience ends it",
     [](int signal) {
         QuitSignals handlers([] {}, 0);
         QuitSignals::MarkQuitting();
         std::raise(signal);
         std::exit(0);
     },
     true},
};

TEST(QuitSignalsDeathTest, FurtherSignalsEndTheProcessOnlyOnceTheQuitHasHung) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Moment& m : kMoments) {
        for (const Signal& s : kSignals) {
            SCOPED_TRACE(std::string(m.name) + ", " + s.name);
            if (m.ends) {
                EXPECT_EXIT(m.run(s.number), ::testing::KilledBySignal(s.number), "");
            } else {
                EXPECT_EXIT(m.run(s.number), ::testing::ExitedWithCode(0), "");
            }
        }
    }
}

struct QuitBegun {
    const char* name;
    bool bySignal;  // the quit was asked for by a signal; otherwise by closing the window
};

TEST_F(QuitSignalsTest, ASignalWhileTheProgramQuitsLeavesTheFilesToBeWritten) {
    const QuitBegun cases[] = {{"a second signal", true}, {"a signal after a close", false}};
    for (const QuitBegun& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        QFile::remove(Path(kMemoryFileName));
        QStringList shown;
        app = std::make_unique<App>([&](const QString& text) {
            shown << text;
            // The quit's first message is up when the signal comes.
            if (text.startsWith(QLatin1String("Error Saving"))) std::raise(SIGTERM);
        });
        ASSERT_TRUE(app->Start());
        // The settings cannot be written, the memory file after them can.
        ASSERT_TRUE(QDir().mkpath(Path(kSettingsFileName)));
        Calculator::X() = 6.5;
        const QByteArray memory = Files::MemoryFileText();
        if (c.bySignal)
            std::raise(SIGTERM);
        else
            Window().close();
        ProcessEvents();
        ASSERT_FALSE(Window().isVisible());
        Quit();
        EXPECT_EQ(shown.size(), 1) << shown.join("|").toStdString();
        EXPECT_EQ(Contents(kMemoryFileName), memory);
        ASSERT_TRUE(QDir(Path(kSettingsFileName)).removeRecursively());
    }
}

}  // namespace
