// The computer keyboard: each typed key goes through the shortcut table to a face key.
#include <QKeyEvent>

#include "engine/display/format.h"
#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "engine/state/calculator.h"
#include "face/calc_container.h"
#include "face/panes.h"
#include "settings/shortcuts/typed_code.h"
#include "shell/window/main_window.h"

namespace {
constexpr std::int64_t kSpace = 32;
constexpr int kClickUpSound = 1;
constexpr int kErrorSound = -1;
}  // namespace

std::int64_t MainWindow::Identity(const QKeyEvent& key) {
    // The scan code names the physical key even when the release carries other text or
    // another key code (Shift let go first); synthesized events have none.
    if (key.nativeScanCode() != 0) return (std::int64_t{1} << 32) | key.nativeScanCode();
    return key.key();
}

bool MainWindow::efKeyInput_KeyDown(QKeyEvent& key) {
    // A held key presses its calculator key once, however often the keyboard repeats it.
    if (key.isAutoRepeat()) return true;
    // The code the shortcut editor gives the same key: Shift+Tab, which comes as Backtab
    // and often without text, types as Tab here too.
    const TypedKey typed = TypedKeyOf(key);
    if (typed.kind != TypedKey::Kind::Code) return true;  // Shift, arrows, function keys

    const std::int64_t c = typed.code;
    HeldKey& held = held_[Identity(key)];
    held = HeldKey{};
    if (c == kSpace) {
        held.kind = HeldKey::Kind::Space;
        Global_Methods::Speak(Global_Methods::Display(Calculator::Stk[Calculator::kX]));
    } else if (const auto index =
                   Settings_Vars::keyAsciiEquiv.Find(Settings_Vars::NormalizeKeyCode(c))) {
        held.kind = HeldKey::Kind::Key;
        held.index = *index;
        if (Global_Variables::objCalc) Global_Variables::objCalc->kbdDown(static_cast<int>(*index));
    } else {
        Global_Methods::PlaySound(kErrorSound);
    }
    return true;
}

void MainWindow::efKeyInput_KeyUp(QKeyEvent& key) {
    if (key.isAutoRepeat()) return;
    const auto found = held_.find(Identity(key));
    if (found == held_.end()) return;  // pressed while another window had the keyboard
    const HeldKey held = found->second;
    held_.erase(found);

    Global_Methods::PlaySound(kClickUpSound);
    switch (held.kind) {
        case HeldKey::Kind::Space:
            break;
        case HeldKey::Kind::Key:
            if (Global_Variables::objCalc)
                Global_Variables::objCalc->kbdUp(static_cast<int>(held.index));
            break;
        case HeldKey::Kind::Unmapped:
            Global_Methods::PlaySound(kErrorSound);
            break;
    }
}
