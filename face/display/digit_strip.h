#pragma once
// The digit strip: a display text laid out as seven-segment glyph pictures, one cell per
// character, with points and commas in the gap after the cell before them.

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

enum class Glyph {
    d00, d01, d02, d03, d04, d05, d06, d07, d08, d09,
    dminus, cE, ciu, cnu, cod, cP, crd, cru, cuu, cBlank, dpoint, dcoma
};

struct GlyphPlacement {
    Glyph glyph;
    int x, y, width, height;  // design units within the strip
    bool operator==(const GlyphPlacement&) const = default;
};

inline constexpr int kStripHeight = 138;
constexpr int StripWidth(std::int64_t nDigits) { return static_cast<int>(100 * nDigits + 80); }

// Case-sensitive; every character without a pattern of its own is the blank cell.
Glyph GlyphOf(char32_t c);
QPixmap PictureOf(Glyph glyph);

// Where each character of a UTF-8 text lands, first to last (also those past the strip).
std::vector<GlyphPlacement> LayoutDisplayText(const std::string& text);

// A transparent strip for nDigits cells with the glyphs drawn 1:1; a picture that cannot
// be read is left out. The glyphs are kept as they are drawn, at their own size.
QImage RenderDigitStrip(const std::string& text, std::int64_t nDigits);
