#include "tests/support/qt_settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < milliseconds);
}
