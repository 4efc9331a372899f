#pragma once
// The program's plain message box: the text and an OK button, no icon.

class QString;
class QWidget;

// Modal; returns once the user has closed it.
void ShowPlainMessage(QWidget* parent, const QString& text);
