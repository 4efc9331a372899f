// Key tooltips from the shortcut table: a later entry for the same key wins.
#include <QString>

#include "engine/globals/settings.h"
#include "face/calc_container.h"
#include "face/keys/key_names.h"

void CalcContainer::UpdHelpTagKeyEq() {
    for (const auto& [code, index] : Settings_Vars::keyAsciiEquiv.Pairs()) {
        KbdKeyMaster* key = Key(index);  // a hand-edited table may name no key
        if (!key) continue;
        if (const auto name = KeyNameOf(code)) key->setToolTip(QString::fromStdString(*name));
    }
}
