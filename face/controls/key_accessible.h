#pragma once
// What a screen reader hears of a key: a button named by the labels printed on and around
// it, described by the computer key its tooltip names, so the shortcut editor's changes
// reach the description without a second copy of the text. The name joins the labels
// as plain text, for example "√x, f A, g x²"; a label that speech misreads takes the
// key's spoken word ("point"). Its press action presses the key as a click does.

#include <QString>

class QAccessibleInterface;
class QObject;

// For QAccessible::installFactory.
QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object);
