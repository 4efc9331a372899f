#pragma once
// The Qt application with the guard around every event it delivers: an exception from
// any handler is reported and the program goes on.

#include <QApplication>

class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
