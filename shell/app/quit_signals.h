#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) quit the program the
// way closing its window does, so that the session files are written: the handler only
// writes a byte into a socket, and the UI thread reads it and asks for the quit. Further
// signals leave the quit to write its files; one that comes once the quit has taken
// longer than the patience ends the process at once, a way out of a quit that hangs.

#include <QObject>
#include <functional>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    static constexpr int kPatienceMs = 3000;

    // Installs the handlers; requestQuit runs on the UI thread at the first signal.
    // Only one instance exists at a time.
    explicit QuitSignals(std::function<void()> requestQuit, int patienceMs = kPatienceMs,
                         QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~QuitSignals() override;

    // The program is quitting: from the patience on, a signal ends it at once.
    static void MarkQuitting();

private:
    void Received();

    std::function<void()> requestQuit_;
    QSocketNotifier* notifier_ = nullptr;
    int sockets_[2] = {-1, -1};
};
