#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) quit the program the
// way closing its window does, so that the session files are written: the handler only
// writes a byte into a socket, and the UI thread reads it and asks for the quit. A
// signal that comes while the quit is asked for or under way ends the process at once.

#include <QObject>
#include <functional>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; requestQuit runs on the UI thread at the first signal.
    // Only one instance exists at a time.
    explicit QuitSignals(std::function<void()> requestQuit, QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~QuitSignals() override;

    // The program is quitting: from now on a signal ends it at once.
    static void MarkQuitting();

private:
    void Received();

    std::function<void()> requestQuit_;
    QSocketNotifier* notifier_ = nullptr;
    int sockets_[2] = {-1, -1};
};
