#pragma once
// The one way an exception leaves any entry point from the event loop: it is reported
// through the application's unhandled-exception event and the program goes on.

#include <QString>
#include <exception>

struct ExceptionText {
    QString reason;   // what kind of failure
    QString message;  // its own text
};

ExceptionText DescribeException(const std::exception_ptr& error);

// Shows error through App::Event_UnhandledException, or on stderr while no App exists.
void ReportUnhandledException(const std::exception_ptr& error);

// Runs work; an exception it throws is reported instead of passed on. Returns whether
// work ended normally.
template <class Work>
bool RunGuarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        ReportUnhandledException(std::current_exception());
        return false;
    }
}
