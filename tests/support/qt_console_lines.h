#pragma once
// Records what the program gives Qt's message handler (which prints it on standard error)
// while the catcher lives; nothing reaches the console meanwhile.

#include <QStringList>

class ConsoleLines {
public:
    ConsoleLines();
    ~ConsoleLines();
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    // Each message, in order, as one line.
    QStringList Lines() const;
};
