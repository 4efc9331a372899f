/*
 * Checks the two steps that turn a display text into a picture. The layout gives each character a
 * glyph and a rectangle, and the rendering copies the glyph pictures to those places on a
 * transparent strip. Layout cases compare complete lists of placements, so order and count matter
 * as well as position; rendering tests compare sizes and pixels.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

#include "face/display/digit_strip.h"

namespace {

using G = Glyph;

// One row per display text: where each character lands in the strip.
struct LayoutCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string text;
    std::vector<GlyphPlacement> glyphs;
};

// A digit cell is 80 wide; the next one normally starts 100 further on, which leaves a gap of 20.
GlyphPlacement Cell(Glyph g, int x) { return {g, x, 0, 80, 120}; }
// A separator fills the 20 wide gap between two cells and reaches down to 128, 8 below the digits.
GlyphPlacement Sep(Glyph g, int x) { return {g, x, 92, 20, 36}; }

class DigitStripLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DigitStripLayout, PlacesEveryCharacter) {
    EXPECT_EQ(LayoutDisplayText(GetParam().text), GetParam().glyphs);
}

// A sign or blank in front advances by 80, later characters by 100, and separators not at all:
// they sit 20 left of the next cell. "+0.00" thus has its sign cell at 0, a digit at 80, the point
// at 180 - 20 = 160 and the next digit at 180.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitStripLayout,
    ::testing::Values(
        LayoutCase{"PlusTakesTheSignCell", "+0.00",
                   {Cell(G::cBlank, 0), Cell(G::d00, 80), Sep(G::dpoint, 160), Cell(G::d00, 180),
                    Cell(G::d00, 280)}},
        LayoutCase{"RunningText", "  RUNNIN9  ",
                   {Cell(G::cBlank, 0), Cell(G::cBlank, 80), Cell(G::cru, 180), Cell(G::cuu, 280),
                    Cell(G::cnu, 380), Cell(G::cnu, 480), Cell(G::ciu, 580), Cell(G::cnu, 680),
                    Cell(G::d09, 780), Cell(G::cBlank, 880), Cell(G::cBlank, 980)}},
        LayoutCase{"LeadingDigitHasNoSignCell", "12",
                   {Cell(G::d01, 0), Cell(G::d02, 100)}},
        LayoutCase{"MinusFirstIsNarrowLaterFull", "-1-2",
                   {Cell(G::dminus, 0), Cell(G::d01, 80), Cell(G::dminus, 180),
                    Cell(G::d02, 280)}},
        LayoutCase{"PointRightAfterTheSignCell", "-.5",
                   {Cell(G::dminus, 0), Sep(G::dpoint, 60), Cell(G::d05, 80)}},
        LayoutCase{"PointFirstIsOffTheStrip", ".5",
                   {Sep(G::dpoint, -20), Cell(G::d05, 0)}},
        LayoutCase{"TwoSeparatorsShareTheGap", "1.,2",
                   {Cell(G::d01, 0), Sep(G::dpoint, 80), Sep(G::dcoma, 80), Cell(G::d02, 100)}},
        LayoutCase{"ErrorUsesLowerCaseLetters", " Error",
                   {Cell(G::cBlank, 0), Cell(G::cE, 80), Cell(G::crd, 180), Cell(G::crd, 280),
                    Cell(G::cod, 380), Cell(G::crd, 480)}},
        LayoutCase{"MemoryText", " P-999 r-20",
                   {Cell(G::cBlank, 0), Cell(G::cP, 80), Cell(G::dminus, 180), Cell(G::d09, 280),
                    Cell(G::d09, 380), Cell(G::d09, 480), Cell(G::cBlank, 580), Cell(G::crd, 680),
                    Cell(G::dminus, 780), Cell(G::d02, 880), Cell(G::d00, 980)}},
        LayoutCase{"UnknownLettersAreBlank", "EenOo",
                   {Cell(G::cE, 0), Cell(G::cBlank, 100), Cell(G::cBlank, 200),
                    Cell(G::cBlank, 300), Cell(G::cod, 400)}},
        LayoutCase{"ALetterFirstTakesAFullCell", "U1",
                   {Cell(G::cuu, 0), Cell(G::d01, 100)}},
        LayoutCase{"AWideCharacterIsOneCell", "→1",
                   {Cell(G::cBlank, 0), Cell(G::d01, 80)}},
        LayoutCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigitStrip, StripWidthFollowsTheDigitCount) {
    for (int n = 10; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QImage strip = RenderDigitStrip("+1", n);
        // 100 for each digit plus 80 for the sign cell: 1080 for 10 digits, 1680 for 16.
        EXPECT_EQ(strip.width(), 100 * n + 80);
        EXPECT_EQ(strip.height(), 138);
    }
}

// The strip holds each glyph picture 1:1 at its place and nothing anywhere else.
TEST(DigitStrip, GlyphsAreCopiedOneToOneOverAClearStrip) {
    const QImage strip = RenderDigitStrip("-8,", 10);
    QImage expected(strip.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before the glyphs are drawn.
    expected.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the picture is compared.
        QPainter p(&expected);
        p.drawPixmap(0, 0, PictureOf(Glyph::dminus));
        p.drawPixmap(80, 0, PictureOf(Glyph::d08));
        p.drawPixmap(160, 92, PictureOf(Glyph::dcoma));
    }
    EXPECT_EQ(strip.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    // One sample lies right of the last glyph, the next below the cells.
    EXPECT_EQ(qAlpha(strip.pixel(strip.width() - 1, 60)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(500, 130)), 0);
}

TEST(DigitStrip, GlyphsPastTheLastCellAreDroppedQuietly) {
    // The fortieth digit would start at 3900, far beyond the strip's 1080. The layout still lists
    // it; the rendering is what leaves it out.
    const std::string tooLong(40, '8');
    const QImage strip = RenderDigitStrip(tooLong, 10);
    EXPECT_EQ(strip.size(), QSize(1080, 138));
    EXPECT_EQ(LayoutDisplayText(tooLong).size(), 40u);
}

}  // namespace
