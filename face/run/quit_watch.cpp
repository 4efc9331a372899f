/*
 * Clears Calculator::bPrgRun when the application gets a quit event or its last window closes,
 * which ends the loop in CalcContainer::RunFast that holds a QuitWatch. The filter only observes:
 * the event still goes on to its receiver.
 */
#include "face/run/quit_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include "engine/state/calculator.h"

QuitWatch::QuitWatch() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    app->installEventFilter(this);
    if (auto* gui = qobject_cast<QGuiApplication*>(app))
        connect(gui, &QGuiApplication::lastWindowClosed, this, [] { Calculator::bPrgRun = false; });
}

QuitWatch::~QuitWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool QuitWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit) Calculator::bPrgRun = false;
    return QObject::eventFilter(watched, event);
}
