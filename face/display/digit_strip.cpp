/*
 * Turns a display text into an image of seven-segment glyphs. RenderDigitStrip has
 * LayoutDisplayText map each character to a glyph and a rectangle, then draws the matching
 * pictures into a strip sized by the digit count. Layout knows nothing of the strip's width, so
 * clipping is left to the drawing step.
 */
#include "face/display/digit_strip.h"

#include <QPainter>
#include <QString>

#include "face/pictures/pictures.h"

Glyph GlyphOf(char32_t c) {
    // Relies on d00 to d09 being the first ten enumerators, in order: '7' gives 7, which is d07.
    if (c >= U'0' && c <= U'9') return static_cast<Glyph>(static_cast<int>(c - U'0'));
    switch (c) {
        case U'-': return Glyph::dminus;
        case U'E': return Glyph::cE;
        case U'I': return Glyph::ciu;
        case U'N': return Glyph::cnu;
        case U'o': return Glyph::cod;
        case U'P': return Glyph::cP;
        case U'r': return Glyph::crd;
        case U'R': return Glyph::cru;
        case U'U': return Glyph::cuu;
        case U'.': return Glyph::dpoint;
        case U',': return Glyph::dcoma;
        default: return Glyph::cBlank;
    }
}

QPixmap PictureOf(Glyph glyph) {
    using namespace Pictures;
    switch (glyph) {
        case Glyph::d00: return d00();
        case Glyph::d01: return d01();
        case Glyph::d02: return d02();
        case Glyph::d03: return d03();
        case Glyph::d04: return d04();
        case Glyph::d05: return d05();
        case Glyph::d06: return d06();
        case Glyph::d07: return d07();
        case Glyph::d08: return d08();
        case Glyph::d09: return d09();
        case Glyph::dminus: return dminus();
        case Glyph::cE: return cE();
        case Glyph::ciu: return ciu();
        case Glyph::cnu: return cnu();
        case Glyph::cod: return cod();
        case Glyph::cP: return cP();
        case Glyph::crd: return crd();
        case Glyph::cru: return cru();
        case Glyph::cuu: return cuu();
        case Glyph::cBlank: return cBlank();
        case Glyph::dpoint: return dpoint();
        case Glyph::dcoma: return dcoma();
    }
    // Reached for a value outside the enumeration; the null pixmap makes RenderDigitStrip skip the
    // glyph.
    return {};
}

std::vector<GlyphPlacement> LayoutDisplayText(const std::string& text) {
    constexpr int kCellWidth = 80, kCellHeight = 120, kGap = 20;
    std::vector<GlyphPlacement> out;
    int x = 0;
    int i = 0;
    // Decoding to UCS-4 gives one cell per code point, however many UTF-8 bytes it takes.
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        const Glyph glyph = GlyphOf(c);
        int y = 0, w = kCellWidth, h = kCellHeight, gap = kGap;
        if (glyph == Glyph::dpoint || glyph == Glyph::dcoma) {
            // A separator takes no cell: it sits in the gap after the glyph before it.
            x -= gap;
            w = 20;
            h = 36;
            y = 92;
            gap = 0;
        }
        out.push_back({glyph, x, y, w, h});
        // The first cell is the narrow sign cell when it holds a sign or nothing.
        if (i == 0 && (glyph == Glyph::dminus || glyph == Glyph::cBlank)) gap = 0;
        // For "-1.5" the sign is at 0 and, having no gap, puts the 1 at 80. That moves x to 180;
        // the point steps back to 160 and its width of 20 restores 180, where the 5 goes. A
        // separator therefore never shifts the glyphs that follow.
        x += w + gap;
        ++i;
    }
    return out;
}

QImage RenderDigitStrip(const std::string& text, std::int64_t nDigits) {
    QImage strip(StripWidth(nDigits), kStripHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, so it must be cleared before glyphs are drawn over
    // it.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (const GlyphPlacement& g : LayoutDisplayText(text)) {
        // With 10 digits the strip is 1080 wide. After a sign, the tenth digit is at 980 and a
        // point behind it at 1060 just fits, while an eleventh digit at 1080 is skipped.
        if (g.x >= strip.width()) continue;
        const QPixmap picture = PictureOf(g.glyph);
        if (picture.isNull()) continue;
        // Source and target rectangles have the same size, so nothing is scaled; a larger picture
        // is cut to its top left part.
        p.drawPixmap(QRect(g.x, g.y, g.width, g.height), picture,
                     QRect(0, 0, g.width, g.height));
    }
    return strip;
}
