#include "views/memory/code_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace CodeFont {

QFont FixedPitch(const QFont& preferred) {
    // Some monospace families (Noto Sans Mono) are not marked fixed pitch by fontconfig;
    // the system fixed font then resolves to one whose columns Qt does not vouch for.
    if (QFontInfo(preferred).fixedPitch()) return preferred;
    QFont fallback(QString::fromLatin1(kFallbackFamily));
    fallback.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(fallback).fixedPitch()) return fallback;
    return preferred;
}

QFont ForCodes(const QFont& sizeOf) {
    // Looked up once: every cell of the column is painted with it.
    static const QFont chosen = FixedPitch(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont font = chosen;
    if (sizeOf.pointSizeF() > 0)
        font.setPointSizeF(sizeOf.pointSizeF());
    else
        font.setPixelSize(sizeOf.pixelSize());
    return font;
}

}  // namespace CodeFont
