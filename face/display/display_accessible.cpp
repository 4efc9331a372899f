/*
 * Answers a screen reader's questions about the display. Each read goes through Shown(), which
 * converts the pane's current text with ShownText, so nothing is cached and the length matches the
 * text at that moment. The factory attaches this interface to one canvas only, while changes are
 * pushed separately through TellDisplayChange, which takes strings already converted by its
 * caller.
 */
#include "face/display/display_accessible.h"

#include <QAccessibleWidget>

#include "face/calc_container.h"
#include "face/display/digit_strip.h"
#include "face/run/running_text.h"

namespace {

class DisplayAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DisplayAccessible(QWidget* display)
        : QAccessibleWidget(display, QAccessible::StaticText, QStringLiteral("Display")) {}

    // Qt reaches the text functions only through this cast. The static_cast is needed because the
    // class has two bases: the void pointer must already point at the text interface part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        return QAccessibleWidget::text(t);
    }

    // Read-only text without a caret or a selection.
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString Shown() const {
        // Looked up at every call, so without a pane the text is empty and the count is 0.
        const CalcContainer* pane = CalcContainer::CalcObj;
        return pane ? ShownText(pane->DisplayText()) : QString();
    }
};

}  // namespace

QString ShownText(const std::string& displayText) {
    // Its 9 is drawn as the g of the word on the display.
    if (displayText == kRunningText) return QStringLiteral("running");
    QString shown;
    // Walks whole code points, so a surrogate pair is never split.
    for (const char32_t c : QString::fromStdString(displayText).toUcs4())
        shown += GlyphOf(c) == Glyph::cBlank ? QStringLiteral(" ") : QString::fromUcs4(&c, 1);
    // Trims both ends and joins runs of blanks: "12+ 3" has become "12", two blanks and "3", and
    // reads "12 3".
    return shown.simplified();
}

QAccessibleInterface* DisplayAccessibleFactory(const QString& className, QObject* object) {
    const CalcContainer* pane = CalcContainer::CalcObj;
    // The class name alone is not enough, as the keyboard panel is an imgCanvas too. A null result
    // leaves the object to Qt's other factories.
    if (className != QLatin1String("imgCanvas") || !pane || object != pane->Display()) return nullptr;
    return new DisplayAccessible(pane->Display());
}

void TellDisplayChange(QWidget* display, const QString& before, const QString& after) {
    // Offset 0 with both full strings reports the whole text as replaced, not just the digits that
    // differ.
    QAccessibleTextUpdateEvent event(display, 0, before, after);
    QAccessible::updateAccessibility(&event);
}
