#pragma once
// The font of the program listing's key codes, which must line up in columns.

#include <QFont>

namespace CodeFont {

// The family the install step brings, marked fixed pitch on every machine.
inline constexpr char kFallbackFamily[] = "DejaVu Sans Mono";

// preferred when the font it resolves to is fixed pitch; otherwise the fallback family,
// when that one is; otherwise preferred all the same.
QFont FixedPitch(const QFont& preferred);

// The system's fixed font, or the fallback where the system's is not fixed pitch, at the
// size of sizeOf.
QFont ForCodes(const QFont& sizeOf);

}  // namespace CodeFont
