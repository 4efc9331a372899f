// The editor and the shortcut table brought into line, in either direction.
#include "engine/globals/settings.h"
#include "face/calc_container.h"
#include "face/panes.h"
#include "settings/shortcuts/key_equiv_container.h"
#include "settings/shortcuts/shortcut_field.h"

void KeyEquivContainer::UpdKeyEquiv() {
    // A new table in ascending key index. Each key keeps the codes that no field shows
    // (a second code, one without a name) ahead of the code its field shows, so that the
    // field still shows that one; codes for no key leave the table.
    const ShortcutTable previous = Settings_Vars::keyAsciiEquiv;
    ShortcutTable table;
    for (int i = 0; i < kKeyCount; ++i) {
        const std::int64_t shown = keyAscii[static_cast<std::size_t>(i)];
        for (const auto& [c, k] : previous.Pairs())
            if (k == i && c != shown) table.Set(c, i);
        if (shown >= 0) table.Set(shown, i);
    }
    Settings_Vars::keyAsciiEquiv = std::move(table);
    // A key that gave its code away may have another one left to show.
    BuildCurrentEquiv();
    UpdToolTips();
}

void KeyEquivContainer::UpdToolTips() {
    if (!Global_Variables::objCalc) return;
    for (int i = 0; i < kKeyCount; ++i)
        if (KbdKeyMaster* key = Global_Variables::objCalc->Key(i)) key->setToolTip(efT(i)->text());
}

void KeyEquivContainer::BuildCurrentEquiv() {
    keyAscii.assign(kKeyCount, -1);
    for (int i = 0; i < kKeyCount; ++i) efT(i)->setText(QString());
    // Where several codes share a key, the last one shows; the table keeps them all.
    for (const auto& [c, k] : Settings_Vars::keyAsciiEquiv.Pairs()) {
        if (!dicAsciiLbl.contains(c)) continue;
        if (k < 0 || k >= kKeyCount) continue;
        keyAscii[static_cast<std::size_t>(k)] = c;
        efT(k)->setText(LabelOf(c));
    }
}
