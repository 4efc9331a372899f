#pragma once
// What a screen reader hears of the display: its text as the digits show it, read-only,
// told again whenever it changes while a screen reader listens.

#include <QString>

#include <string>

class QAccessibleInterface;
class QObject;
class QWidget;

// A display text as the seven segments show it: a character without a pattern of its own
// (the plus sign) is a blank, and blanks at either end or in a row count once or not at all.
// The running text reads as the word it shows.
QString ShownText(const std::string& displayText);

// For QAccessible::installFactory: the face's display canvas.
QAccessibleInterface* DisplayAccessibleFactory(const QString& className, QObject* object);

// Tells a listening screen reader that the display went from one shown text to another.
void TellDisplayChange(QWidget* display, const QString& before, const QString& after);
