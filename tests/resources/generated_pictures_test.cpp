/*
 * Reads the PNG files that lie in the build folder and checks their pixels against the picture
 * table, the key table and fixed positions. Load brings the named pictures to one pixel format, so
 * that alpha and colours can be compared directly; the icon test builds its own paths. The
 * keyboard tests shift the design rectangles into picture rows and compare pictures in pairs, to
 * see that a highlight or user mode changes what it should and nothing it must leave alone. The
 * tests share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <map>
#include <string>

#include "face/key_table.h"
#include "face/pictures/picture_files.h"
#include "platform/files/install_layout.h"

namespace {

// Takes the bare name, without folder or suffix. A missing or unreadable file gives a null image
// without any message; only the test of existence and sizes asks for that, so look at its result
// first when others fail too.
QImage Load(std::string_view name) {
    const QImage img(QString(ZUB_BUILD_DIR) + '/' +
                     QString::fromLatin1(name.data(), name.size()) + ".png");
    return img.convertToFormat(QImage::Format_ARGB32);
}

TEST(GeneratedPictures, EveryPictureExistsWithItsSize) {
    for (const PictureFile& f : kPictureFiles) {
        SCOPED_TRACE(std::string(f.name));
        const QImage img = Load(f.name);
        // Ends the whole test at the first missing picture, so the ones after it in the table are
        // not looked at in that run.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(f.width, f.height));
    }
}

// ---- seven-segment glyphs ---------------------------------------------------------------

// The middle of each segment a..g, leaning forward like the glyphs.
QPoint Probe(char segment) {
    // Centres for an upright glyph in a picture 80 wide and 120 high. The map's at() throws for a
    // letter outside a to g.
    const std::map<char, QPointF> centre = {{'a', {40, 12}}, {'b', {68, 36}}, {'c', {68, 84}},
                                            {'d', {40, 108}}, {'e', {12, 84}}, {'f', {12, 36}},
                                            {'g', {40, 60}}};
    const QPointF c = centre.at(segment);
    // The lean moves a point 0.07 to the right for each row above the middle row 60, and to the
    // left below it. Segment a at row 12 moves by 3.36, from 40 to 43 after rounding; d at row 108
    // moves to 37, and g stays.
    return QPointF(c.x() + (60 - c.y()) * 0.07, c.y()).toPoint();
}

TEST(GeneratedPictures, GlyphsLightTheirSegmentsOverAClearGround) {
    // Each picture with the letters of its lit segments. Segments not named must be dark, so a
    // letter too many fails as surely as one too few.
    const std::pair<const char*, const char*> glyphs[] = {
        {"d00", "abcdef"}, {"d01", "bc"},      {"d02", "abdeg"},  {"d03", "abcdg"},
        {"d04", "bcfg"},   {"d05", "acdfg"},   {"d06", "acdefg"}, {"d07", "abc"},
        {"d08", "abcdefg"}, {"d09", "abcdfg"}, {"dminus", "g"},   {"cE", "adefg"},
        {"ciu", "ef"},     {"cnu", "abcef"},   {"cod", "cdeg"},   {"cP", "abefg"},
        {"crd", "eg"},     {"cru", "aef"},     {"cuu", "bcdef"},  {"cBlank", ""},
    };
    for (const auto& [name, lit] : glyphs) {
        SCOPED_TRACE(name);
        const QImage img = Load(name);
        for (const char s : std::string("abcdefg")) {
            const bool on = std::string(lit).find(s) != std::string::npos;
            EXPECT_EQ(qAlpha(img.pixel(Probe(s))) > 200, on) << "segment " << s;
        }
        // The four corners, then the middles of the upper and the lower loop, which must stay
        // clear even when all the segments around them are lit.
        for (const QPoint corner : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 119), QPoint(79, 119),
                                    QPoint(40, 36), QPoint(40, 84)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
    }
    // The probes above touch only a few points, so the blank picture is gone through pixel by
    // pixel.
    const QImage blank = Load("cBlank");
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x) ASSERT_EQ(qAlpha(blank.pixel(x, y)), 0);
}

// Ink rows of a picture, top to bottom.
std::pair<int, int> InkRows(const QImage& img) {
    // A picture without ink gives -1 for both. Only pixels with alpha above 128 count, so faint
    // edges do not widen the range.
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) {
                if (first < 0) first = y;
                last = y;
            }
    return {first, last};
}

TEST(GeneratedPictures, PointSitsOnTheBaselineAndTheCommaHangsBelow) {
    // The strip puts these pictures 92 below its top; the digits' bottom segment ends at 114.
    const auto [digitTop, digitBottom] = InkRows(Load("d08"));
    const auto [pointTop, pointBottom] = InkRows(Load("dpoint"));
    const auto [commaTop, commaBottom] = InkRows(Load("dcoma"));
    // Allows one row either way: if the digit's ink ended in row 113, the point's would have to
    // end in row 20, 21 or 22 of its own picture.
    EXPECT_NEAR(pointBottom + 92, digitBottom, 1);
    // Both marks start in the same row, so the comma differs from the point only in how far it
    // reaches down.
    EXPECT_EQ(commaTop, pointTop);
    EXPECT_GE(commaBottom - pointBottom, 8);
    EXPECT_LT(digitTop, 10);
}

// ---- display frame ------------------------------------------------------------------------

bool ColumnsUniform(const QImage& img, int from, int to) {
    // Every column is compared with the first one, and both ends belong to the range. A range of
    // one column is always uniform.
    for (int x = from + 1; x <= to; ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != img.pixel(from, y)) return false;
    return true;
}

TEST(GeneratedPictures, FrameBandsStretchWithoutSeams) {
    const QImage frame = Load("DspFrm");
    // Twenty equal columns: a band cut from here can be drawn at any width, as each column repeats
    // the one before.
    EXPECT_TRUE(ColumnsUniform(frame, 130, 149));
    EXPECT_TRUE(ColumnsUniform(frame, 1400, 1419));
}

TEST(GeneratedPictures, FrameGlassIsClearUnderTheDisplayAndTheAnnunciators) {
    const QImage frame = Load("DspFrm");
    // The display canvas, 40 units wider than the window each side, and the labels below.
    for (const int x : {90, 100, 129, 140, 1220, 1240, 1259})
        for (int y = 120; y < 345; ++y) ASSERT_EQ(qAlpha(frame.pixel(x, y)), 0) << x << "," << y;
    // The body around it is opaque.
    for (int x = 0; x < 2400; x += 7) {
        // Rows 40 and 410 run above and below the clear rows 120 to 344. Every seventh column is
        // sampled over the width of 2400.
        ASSERT_EQ(qAlpha(frame.pixel(x, 40)), 255) << x;
        ASSERT_EQ(qAlpha(frame.pixel(x, 410)), 255) << x;
    }
    for (const int x : {10, 1300, 1350, 1700, 2000, 2390})
        for (int y = 0; y < 440; ++y) ASSERT_EQ(qAlpha(frame.pixel(x, y)), 255) << x << "," << y;
}

// ---- keyboard pictures -------------------------------------------------------------------

QRect InPicture(const DesignRect& r) { return QRect(r.left, r.top - 440, r.width, r.height); }

// right() and bottom() of a QRect are its last column and row, hence the <= in both loops. The
// rectangle must lie within both pictures, as nothing here checks it.
bool Same(const QImage& a, const QImage& b, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool InsideAnyKey(int x, int y) {
    for (const KeyPlace& k : KeyTable())
        if (InPicture(k.rect).contains(x, y)) return true;
    return false;
}

// Places of the f and g keys in the key table. If the table's order changes, these and the range
// 11 to 15 below must follow.
constexpr int kFKey = 33, kGKey = 34;
bool HasShiftedLabels(int index) { return index != kFKey && index != kGKey; }
bool SwapsInUserMode(int index) { return index >= 11 && index <= 15; }

TEST(GeneratedPictures, KeysSitExactlyAtTheirDesignRectangles) {
    // In these names the U stands for user mode and an N in its place for normal; the last letter
    // tells whether the f or the g labels are lit, or neither.
    for (const char* name : {"KxNxN", "KxUxN", "KxNxF", "KxUxF", "KxNxG", "KxUxG"}) {
        SCOPED_TRACE(name);
        const QImage img = Load(name);
        for (int i = 0; i < kKeyCount; ++i) {
            SCOPED_TRACE(i);
            // The picture starts 440 below the top of the design, so a key with its design top at
            // 500 begins in row 60.
            const QRect r = InPicture(KeyTable()[i].rect);
            const QPoint c = r.center();
            // The key's dark rim runs along its edges, the body colour of the row around it.
            for (const QPoint in : {QPoint(r.left(), c.y()), QPoint(r.right(), c.y()),
                                    QPoint(c.x(), r.top()), QPoint(c.x(), r.bottom())}) {
                EXPECT_LT(qGray(img.pixel(in)), 30) << in.x() << "," << in.y();
            }
            if (std::string(name).find('F') != std::string::npos) continue;  // glowing labels
            for (const QPoint out : {QPoint(r.left() - 1, c.y()), QPoint(r.right() + 1, c.y()),
                                     QPoint(c.x(), r.top() - 1), QPoint(c.x(), r.bottom() + 1)}) {
                // The reference is column 5 of the same row, so the body may shade from top to
                // bottom but not along a row. A key one pixel too large shows here, one too small
                // in the rim check above.
                EXPECT_EQ(img.pixel(out), img.pixel(5, out.y())) << out.x() << "," << out.y();
            }
        }
    }
}

TEST(GeneratedPictures, GHighlightStaysInsideTheKeys) {
    for (const auto& [plain, lit] : {std::pair{"KxNxN", "KxNxG"}, {"KxUxN", "KxUxG"}}) {
        SCOPED_TRACE(lit);
        const QImage a = Load(plain), b = Load(lit);
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Outside the keys the two pictures must agree in each pixel; inside, every key
                // with shifted labels must differ somewhere. The f and g keys themselves are free
                // to change or not.
                if (!InsideAnyKey(x, y)) {
                    ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
                }
            }
        }
        for (int i = 0; i < kKeyCount; ++i) {
            if (HasShiftedLabels(i)) {
                EXPECT_FALSE(Same(a, b, InPicture(KeyTable()[i].rect))) << i;
            }
        }
    }
}

TEST(GeneratedPictures, FHighlightLightsTheLabelsAboveTheKeys) {
    for (const auto& [plain, lit] : {std::pair{"KxNxN", "KxNxF"}, {"KxUxN", "KxUxF"}}) {
        SCOPED_TRACE(lit);
        const QImage a = Load(plain), b = Load(lit);
        for (int i = 0; i < kKeyCount; ++i) {
            if (!HasShiftedLabels(i)) continue;
            const QRect key = InPicture(KeyTable()[i].rect);
            // The strip ends short of the key, so a change in the key itself does not count. For a
            // key that starts in row 100 it covers rows 40 to 89.
            const QRect above(key.left(), key.top() - 60, key.width(), 50);
            EXPECT_FALSE(Same(a, b, above)) << i;
        }
    }
}

TEST(GeneratedPictures, UserModeChangesOnlyTheKeysAToE) {
    for (const auto& [normal, user] :
         {std::pair{"KxNxN", "KxUxN"}, {"KxNxF", "KxUxF"}, {"KxNxG", "KxUxG"}}) {
        SCOPED_TRACE(user);
        const QImage a = Load(normal), b = Load(user);
        for (int i = 0; i < kKeyCount; ++i) {
            const QRect key = InPicture(KeyTable()[i].rect);
            // Works both ways: keys 11 to 15 must differ and each other key must be identical. The
            // ground between the keys is not compared.
            EXPECT_EQ(Same(a, b, key), !SwapsInUserMode(i)) << i;
        }
    }
}

// The lowest rows of each key's front stay the plain front colour: no descender or comma of
// a g label runs into the edge, where it would be cut (in the f picture the g labels are
// dimmed, without a glow).
TEST(GeneratedPictures, GLabelsStayClearOfTheLowerEdgeOfTheKeyFront) {
    for (const char* name : {"KxNxN", "KxUxN", "KxNxF", "KxUxF"}) {
        SCOPED_TRACE(name);
        const QImage img = Load(name);
        for (int i = 0; i < kKeyCount; ++i) {
            if (!HasShiftedLabels(i)) continue;
            SCOPED_TRACE(i);
            const QRect key = InPicture(KeyTable()[i].rect);
            // For a key from row 100 with a height of 90 this is 184, and rows 180 to 183 are
            // checked.
            const int frontBottom = key.top() + key.height() - 6;
            for (int y = frontBottom - 4; y < frontBottom; ++y) {
                // The plain colour is taken anew in each row, so a front that shades from row to
                // row still passes. This start column must itself be free of any label.
                const QRgb plain = img.pixel(key.left() + 24, y);
                for (int x = key.left() + 24; x < key.right() - 24; ++x)
                    ASSERT_EQ(img.pixel(x, y), plain) << x << "," << y;
            }
        }
    }
}

// ---- tool buttons -------------------------------------------------------------------------

TEST(GeneratedPictures, ToolButtonsHaveRoundEndsAndAStretchableMiddle) {
    for (const char* name : {"buBlack", "buGreen"}) {
        SCOPED_TRACE(name);
        const QImage img = Load(name);
        // These columns can be repeated to widen the button, while the round ends on both sides
        // keep their shape.
        EXPECT_TRUE(ColumnsUniform(img, 20, 39));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(59, 59)), 0);
        EXPECT_EQ(qAlpha(img.pixel(30, 30)), 255);
    }
    // Tells the two apart, as everything checked in the loop would also hold for one picture
    // stored under both names.
    EXPECT_NE(Load("buBlack").pixel(30, 30), Load("buGreen").pixel(30, 30));
}

// ---- application icon ---------------------------------------------------------------------

// Near one of the face's gold or blue key colours.
bool Near(QRgb pixel, QColor colour) {
    // Each channel must be less than 40 away. For the gold with red 240, green 172 and blue 60,
    // that takes red from 201, green from 133 to 211 and blue from 21 to 99.
    return std::abs(qRed(pixel) - colour.red()) < 40 &&
           std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

TEST(GeneratedPictures, TheIconAtEverySizeShowsTheFaceWithItsPrefixKeysOnAClearGround) {
    for (const int side : Install::kIconSizes) {
        SCOPED_TRACE(side);
        // One arg() fills both places of %1, so a side of 48 gives "48x48".
        const QString file =
            QStringLiteral(ZUB_BUILD_DIR "/icons/hicolor/%1x%1/apps/" ZUB_APP_ID ".png").arg(side);
        const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // A missing file gives a null image of size 0 by 0, so the test stops here before it reads
        // pixels.
        ASSERT_EQ(icon.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(side - 1, side - 1)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);
        // One pixel of each colour anywhere in the icon is enough.
        bool gold = false, blue = false;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                gold = gold || Near(icon.pixel(x, y), QColor(240, 172, 60));
                blue = blue || Near(icon.pixel(x, y), QColor(84, 162, 236));
            }
        EXPECT_TRUE(gold && blue) << "the f and g keys stay visible";
    }
}

}  // namespace
