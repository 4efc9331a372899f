/*
 * Reduces a key press to one character code: fixed codes by key first, then modifiers set apart,
 * then the typed text.
 */
#include "settings/shortcuts/typed_code.h"

#include <QKeyEvent>

namespace {
bool IsModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
            return true;
        default:
            return false;
    }
}

TypedKey Code(std::int64_t code) { return {TypedKey::Kind::Code, code}; }
}  // namespace

TypedKey TypedKeyOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Backspace: return Code(8);
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab, so both give 9.
        case Qt::Key_Backtab: return Code(9);
        case Qt::Key_Return:
        case Qt::Key_Enter: return Code(13);
        case Qt::Key_Escape: return Code(27);
        case Qt::Key_Delete: return Code(127);
        default: break;
    }
    // Must precede the empty-text test: a lone Shift would otherwise count as NoCode and bring up
    // the editor's refusal.
    if (IsModifier(key.key())) return {TypedKey::Kind::Modifier, -1};
    // UCS-4 keeps a character beyond U+FFFF whole, where UTF-16 would yield half a surrogate pair.
    const QList<uint> text = key.text().toUcs4();
    if (text.isEmpty()) return {};
    return Code(text.front());
}
