#pragma once
// What a screen reader hears of a key: a button named by the labels printed on and around
// it, described by the computer key its tooltip names, so the shortcut editor's changes
// reach the description without a second copy of the text.

#include <QString>

// The labels of key index 0..38 as plain text, for example "√x, f A, g x²".
QString KeyAccessibleName(int index, bool user);

// A label's markup (face/keys/printed_labels.h) as plain text: "e^{x}" gives "eˣ".
QString PlainLabel(const QString& markup);

class QAccessibleInterface;
class QObject;

// For QAccessible::installFactory.
QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object);
