/*
 * Swaps in a message handler that appends to one file-wide list, since Qt takes a plain function;
 * the destructor puts the earlier handler back.
 */
#include "tests/support/qt_console_lines.h"

#include <QtGlobal>

namespace {
QStringList recorded;
QtMessageHandler previous = nullptr;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) { recorded << text; }
}  // namespace

ConsoleLines::ConsoleLines() {
    recorded.clear();
    previous = qInstallMessageHandler(Record);
}

ConsoleLines::~ConsoleLines() { qInstallMessageHandler(previous); }

QStringList ConsoleLines::Lines() const { return recorded; }
