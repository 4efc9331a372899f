#pragma once
// The character code a key press types, as the shortcut table counts it.

#include <cstdint>

class QKeyEvent;

struct TypedKey {
    enum class Kind {
        Modifier,  // Shift, Ctrl, Alt and the like pressed alone: not a key to assign
        NoCode,    // a key that types nothing (arrows, function keys)
        Code,
    } kind = Kind::NoCode;
    std::int64_t code = -1;
};

// Backspace 8, Tab and Backtab 9, Return and Enter 13, Escape 27 and Delete 127 whatever
// text the platform gives them; every other key by the first character it types.
TypedKey TypedKeyOf(const QKeyEvent& key);
