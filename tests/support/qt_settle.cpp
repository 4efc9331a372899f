/*
 * Spins the application's event loop for a time, until a condition holds, or past a timer.
 */
#include "tests/support/qt_settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // The body runs before the test, so Settle(0) still handles what is already queued.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}

bool SettleUntil(const std::function<bool()>& done, int deadlineMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // done is asked first, so a condition that already holds succeeds even with a deadline of
        // 0.
        if (timer.elapsed() >= deadlineMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void SettlePast(int milliseconds) {
    QTimer probe;
    probe.setSingleShot(true);
    // A coarse timer may fire up to 5% early, ahead of timers it has to outlast.
    probe.setTimerType(Qt::PreciseTimer);
    bool fired = false;
    QObject::connect(&probe, &QTimer::timeout, [&fired] { fired = true; });
    probe.start(milliseconds);
    while (!fired) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}
