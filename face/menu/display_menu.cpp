#include "face/menu/display_menu.h"

#include <QAction>
#include <QMenu>

#include <cmath>

#include "engine/display/plain_number.h"

namespace DisplayMenu {

namespace {
std::optional<QString> PopUp(const QStringList& captions, const QPoint& at) {
    QMenu menu;
    for (const QString& caption : captions) {
        if (caption == "-")
            menu.addSeparator();
        else
            menu.addAction(caption);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen) return std::nullopt;
    return chosen->text();
}
}  // namespace

Chooser& chooser() {
    static Chooser current = PopUp;
    return current;
}

QString CopyText(double x) { return QString::fromStdString(Global_Methods::PlainNumber(x)); }

std::optional<double> ReadPasted(const QString& text, const QLocale& user) {
    // A view, so that a whole document on the clipboard is neither copied nor converted
    // three times over before it is refused.
    const QStringView number = QStringView(text).trimmed();
    if (number.size() > kMaxPastedLength) return std::nullopt;
    // Grouped digits are tried last: our own Copy writes "1.234", which a German locale
    // would otherwise read as 1234.
    QLocale ungrouped = user;
    ungrouped.setNumberOptions(user.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = ungrouped.toDouble(number, &ok);
    if (!ok) value = QLocale::c().toDouble(number, &ok);
    if (!ok) value = user.toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace DisplayMenu
