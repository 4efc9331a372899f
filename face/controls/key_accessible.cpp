/*
 * Gives screen readers a button interface for a key control. Qt calls the factory, which wraps the
 * key in a KeyAccessible; that builds the name from the printed labels and the description from
 * the tooltip whenever it is asked, so neither can go stale. Label markup is turned into plain
 * text on the way, except where a spoken word replaces it.
 */
#include "face/controls/key_accessible.h"

#include <QAccessibleWidget>
#include <QStringList>

#include <string_view>

#include "engine/state/calculator.h"
#include "face/controls/kbd_key_master.h"
#include "face/key_table.h"
#include "face/keys/key_rows.h"
#include "face/keys/printed_labels.h"
#include "platform/accessible/press_later.h"

namespace {

QString Superscript(const QString& text) {
    // The two strings must match position by position; both minus signs become the same
    // superscript.
    static const QString from = QStringLiteral("0123456789−-x");
    static const QString to = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁻ˣ");
    QString out;
    for (const QChar c : text) {
        const auto at = from.indexOf(c);
        // One character without a superscript form drops the partial result and marks the whole
        // text instead: "-1" gives "⁻¹", but "y" gives "^y".
        if (at < 0) return QStringLiteral("^") + text;
        out += to[at];
    }
    return out;
}

// A label's markup (face/keys/printed_labels.h) as plain text: "e^{x}" gives "eˣ".
QString PlainLabel(const QString& markup) {
    QString out;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar mark = markup[i];
        const bool group = (mark == u'^' || mark == u'_' || mark == u'~') &&
                           i + 1 < markup.size() && markup[i + 1] == u'{';
        // The first closing brace ends the group, so groups do not nest. A mark without a brace
        // pair is copied as it stands.
        const qsizetype close = group ? markup.indexOf(u'}', i + 2) : -1;
        if (close < 0) {
            out += mark;
            continue;
        }
        const QString inner = markup.mid(i + 2, close - i - 2);
        if (mark == u'^') {
            out += Superscript(inner);
        } else if (mark == u'_') {
            // A subscript is set off by a space: "a_{b}" gives "a b".
            out += u' ' + inner;
        } else {
            for (const QChar c : inner) out += QString(c) + QChar(0x0304);  // a bar over it
        }
        // Continues after the closing brace, since the loop adds one. In "e^{x}" the mark is at 1
        // and close is 4, so the next index is 5, the end.
        i = close;
    }
    return out;
}

// A label as it is read out: the few that a speech synthesizer misreads (the point as a
// bullet, backspace as the Left arrow, the mean's combining bar) take the words the
// key's spoken feedback uses.
QString HeardLabel(const QString& markup, int code, std::string_view prefix) {
    static const QStringList misread = {QStringLiteral("•"), QStringLiteral("←"),
                                        QStringLiteral("~{x}")};
    // Compares the raw markup, so the entries in the list must be written as markup too. If there
    // is no spoken name, the plain label is used.
    if (misread.contains(markup)) {
        const std::string_view spoken = SpokenNameOf(code, prefix);
        if (!spoken.empty())
            return QString::fromUtf8(spoken.data(), static_cast<qsizetype>(spoken.size()))
                .trimmed();
    }
    return PlainLabel(markup);
}

QString NameOf(int index, bool user) {
    const KeyLabels labels = LabelsOf(index, user);
    const int code = KeyTable().at(static_cast<std::size_t>(index)).code;
    // The last argument is the prefix under which the spoken name is looked up: none, "42" for f
    // and "43" for g. A missing f or g label leaves out its whole part, comma included.
    QString name = HeardLabel(labels.primary, code, "");
    if (!labels.f.isEmpty()) name += QStringLiteral(", f ") + HeardLabel(labels.f, code, "42");
    if (!labels.g.isEmpty()) name += QStringLiteral(", g ") + HeardLabel(labels.g, code, "43");
    return name;
}

class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(KbdKeyMaster* key) : QAccessibleWidget(key, QAccessible::Button) {}

    // Replaces the base class's list, so press is the one action offered; doAction ignores other
    // names.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            PressLater(static_cast<KbdKeyMaster*>(widget()), &KbdKeyMaster::Click);
    }

    QString text(QAccessible::Text t) const override {
        const auto* key = static_cast<const KbdKeyMaster*>(widget());
        // Reads bUser at the time of the request, so the name follows a switch of user mode.
        if (t == QAccessible::Name) return NameOf(static_cast<int>(key->Index()), Calculator::bUser);
        if (t == QAccessible::Description) {
            // The tooltip draws Backspace and Return as arrows, which speech reads as
            // arrow keys.
            QString shortcut = key->toolTip();
            if (shortcut == QStringLiteral("←")) shortcut = QStringLiteral("Backspace");
            if (shortcut == QStringLiteral("⮐")) shortcut = QStringLiteral("Return");
            // A key without a tooltip gets an empty description rather than a bare "Shortcut: ".
            return shortcut.isEmpty() ? QString() : QStringLiteral("Shortcut: ") + shortcut;
        }
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

QAccessibleInterface* KeyAccessibleFactory(const QString& className, QObject* object) {
    // Returning null lets Qt go on to other factories, and the name check is what makes the cast
    // below valid. Qt's accessibility cache owns the interface returned.
    if (className != QLatin1String("KbdKeyMaster")) return nullptr;
    return new KeyAccessible(static_cast<KbdKeyMaster*>(object));
}
