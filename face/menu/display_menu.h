#pragma once
// The display's own menu: Copy, Paste and Clear of X. Which item the user picks comes
// from a replaceable chooser, so that nothing waits on a popup where no user can answer.

#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace DisplayMenu {

// Shows the captions ("-" is a separator) at a global position; the chosen caption, or
// nullopt when the menu is dismissed.
using Chooser = std::function<std::optional<QString>(const QStringList& captions, const QPoint& at)>;

// A popup menu at the mouse unless replaced.
Chooser& chooser();

// X as clipboard text, as PlainNumber writes it: every Copy of the program writes this.
QString CopyText(double x);

// No number written out, grouped digits and all, comes near this many characters.
inline constexpr qsizetype kMaxPastedLength = 1000;

// Clipboard text as a number: the user's locale first, then the C locale, blanks around
// it aside. nullopt for text that reads as neither, or as a value that is not finite, and
// at once for text longer than kMaxPastedLength.
std::optional<double> ReadPasted(const QString& text, const QLocale& user);

}  // namespace DisplayMenu
