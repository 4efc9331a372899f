// Selecting a field with the mouse, assigning the key typed into it, and Clear Key.
#include <QKeyEvent>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "face/controls/canvas.h"
#include "settings/shortcuts/key_equiv_container.h"
#include "settings/shortcuts/shortcut_field.h"
#include "settings/shortcuts/typed_code.h"

namespace {
constexpr std::int64_t kSpace = 32;
constexpr int kFrameBand = 2;
}  // namespace

bool KeyEquivContainer::efT_MouseDown(ShortcutField& field, int, int) {
    keyIdx = field.Index();
    field.setFocus(Qt::MouseFocusReason);
    field.selectAll();
    // The frame lies in the canvas; the fields lie in the pane or in the canvas, which
    // stands at the pane's origin.
    const QPoint at = field.mapTo(this, QPoint()) - keyboard_->pos();
    keySelect_->setGeometry(at.x() - kFrameBand, at.y() - kFrameBand,
                            field.width() + 2 * kFrameBand, field.height() + 2 * kFrameBand);
    keySelect_->show();
    return false;
}

void KeyEquivContainer::efT_MouseEnter(ShortcutField& field) {
    field.setCursor(Qt::PointingHandCursor);
}

void KeyEquivContainer::efT_MouseExit(ShortcutField& field) { field.setCursor(Qt::ArrowCursor); }

bool KeyEquivContainer::efT_KeyDown(ShortcutField& field, QKeyEvent& key) {
    // A held key would bring its refusal again and again.
    if (key.isAutoRepeat()) return true;
    // Only the field with the red frame takes a key.
    const std::int64_t i = field.Index();
    if (i != keyIdx) return true;

    const TypedKey typed = TypedKeyOf(key);
    if (typed.kind == TypedKey::Kind::Modifier) return true;
    if (typed.kind == TypedKey::Kind::NoCode) {
        notice()(QStringLiteral("Key not allowed "));
        return true;
    }
    std::int64_t c = typed.code;
    if (c == kSpace) {
        Global_Variables::bError = true;
        Global_Variables::errTitle = "The Space Key is not allowed.";
        Global_Variables::errMsg = "It is used for spoken feedback, if it is enabled.";
        Global_Methods::ShowErrorMessage();
        return true;
    }
    c = Settings_Vars::NormalizeKeyCode(c);
    if (!dicAsciiLbl.contains(c)) {
        notice()(QStringLiteral("Key not allowed "));
        return true;
    }
    // The computer key moves here from any other key, with every code that types as it;
    // this key's old codes go. The other keys keep all they have.
    Settings_Vars::keyAsciiEquiv.RemoveIf([i, c](const ShortcutTable::Pair& pair) {
        return pair.second == i || Settings_Vars::NormalizeKeyCode(pair.first) == c;
    });
    for (std::size_t j = 0; j < keyAscii.size(); ++j)
        if (keyAscii[j] >= 0 && Settings_Vars::NormalizeKeyCode(keyAscii[j]) == c &&
            static_cast<std::int64_t>(j) != i)
            keyAscii[j] = -1;
    keyAscii[static_cast<std::size_t>(i)] = c;
    UpdKeyEquiv();
    return true;
}

void KeyEquivContainer::ClrClear_Action() {
    const std::int64_t k = keyIdx;
    if (k < 0 || k >= kKeyCount) return;
    efT(k)->setText(QString());
    keyAscii[static_cast<std::size_t>(k)] = -1;
    // Every code of the key goes, also one the field could not show: afterwards no
    // computer key presses it. The other entries keep their places.
    Settings_Vars::keyAsciiEquiv.RemoveIf(
        [k](const ShortcutTable::Pair& pair) { return pair.second == k; });
    UpdToolTips();
}
