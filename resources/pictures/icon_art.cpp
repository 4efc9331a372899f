#include "resources/pictures/icon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "face/key_table.h"
#include "resources/pictures/palette.h"
#include "resources/pictures/seven_segment.h"

namespace {

// The display's colour at full brightness, as the face shows it.
const QColor kDisplay{210, 230, 180};

int Snap(int size, double sixteenths) {
    return static_cast<int>(std::lround(sixteenths * size / 16));
}

// A rectangle given in sixteenths of the icon, snapped to whole pixels.
QRect Snapped(int size, double left, double top, double right, double bottom) {
    const int l = Snap(size, left), t = Snap(size, top);
    return QRect(l, t, Snap(size, right) - l, Snap(size, bottom) - t);
}

void DrawBody(QPainter& p, int size, const QRect& body) {
    const double radius = size < 32 ? size / 16.0 : size / 12.0;
    // A dark rim for light backgrounds, a light top edge for dark ones; the rim is whole
    // pixels wide, so that the edges stay sharp at the small sizes.
    const int rim = std::max(1, size / 64);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(body), radius, radius);
    p.fillPath(outer, Palette::kBezel);
    const QRectF inside = QRectF(body).adjusted(rim, rim, -rim, -rim);
    QPainterPath shape;
    shape.addRoundedRect(inside, radius - rim, radius - rim);
    QLinearGradient shade(0, inside.top(), 0, inside.bottom());
    shade.setColorAt(0, Palette::Body(0));
    shade.setColorAt(1, Palette::Body(kFaceRect.height));
    p.fillPath(shape, shade);
    if (size >= 24)
        p.fillRect(QRectF(inside.left() + radius, inside.top(), inside.width() - 2 * radius, rim),
                   QColor(255, 255, 255, 60));
}

void DrawDisplay(QPainter& p, int size, const QRect& glass) {
    if (size >= 32) {
        const double bezel = std::max(1.0, size / 64.0);
        QPainterPath rim;
        rim.addRoundedRect(QRectF(glass).adjusted(-bezel, -bezel, bezel, bezel), bezel * 2,
                           bezel * 2);
        p.fillPath(rim, Palette::kBezel);
    }
    p.fillRect(glass, kDisplay);
    if (size < 128) {
        // Too small for digits: a dark bar stands for the number.
        const int h = std::max(1, glass.height() / 3);
        p.fillRect(QRect(glass.left() + std::max(1, glass.width() / 8),
                         glass.center().y() - h / 2 + (glass.height() % 2 == 0 ? 1 : 0),
                         glass.width() / 2, h),
                   Palette::kSegment);
        return;
    }
    // "0.00" in the face's own seven-segment glyphs, as the calculator shows at first.
    const QImage zero = SegmentGlyph("abcdef");
    const QImage point = PointGlyph(false);
    const double h = glass.height() * 0.78;
    const double w = h * 80 / 120;
    double x = glass.left() + glass.width() * 0.1;
    const double y = glass.top() + (glass.height() - h) / 2;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 3; ++i) {
        p.drawImage(QRectF(x, y, w, h), zero);
        x += w * 1.05;
        if (i == 0) {
            p.drawImage(QRectF(x - w * 0.08, y + h * 92 / 120, w * 20 / 80, h * 36 / 120), point);
            x += w * 0.2;
        }
    }
}

void DrawKey(QPainter& p, int size, const QRect& key, const QColor& light, const QColor& dark) {
    if (size < 64) {
        p.fillRect(key, light);
        return;
    }
    QPainterPath shape;
    const double radius = key.width() * 0.18;
    shape.addRoundedRect(QRectF(key), radius, radius);
    p.fillPath(shape, Palette::kKeyRim);
    const QRectF top = QRectF(key).adjusted(1, 1, -1, -key.height() * 0.3);
    QPainterPath face;
    face.addRoundedRect(top, radius * 0.8, radius * 0.8);
    QLinearGradient shade(0, top.top(), 0, top.bottom());
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.fillPath(face, shade);
}

void DrawKeys(QPainter& p, int size, const QRect& area) {
    // Fewer, larger keys as the icon gets smaller; the face has ten columns and four rows.
    const int columns = size <= 32 ? 4 : size <= 64 ? 5 : 10;
    const int rows = size <= 32 ? 2 : size <= 64 ? 3 : 4;
    // Whole pixels for every key and gap, the block centred in the area.
    const int gapX = std::max(1, static_cast<int>(std::lround(area.width() * 0.22 / columns)));
    const int gapY = std::max(1, static_cast<int>(std::lround(area.height() * 0.25 / rows)));
    const int keyW = (area.width() + gapX) / columns - gapX;
    const int keyH = (area.height() + gapY) / rows - gapY;
    const int left = area.left() + (area.width() - (columns * (keyW + gapX) - gapX)) / 2;
    const int top = area.top() + (area.height() - (rows * (keyH + gapY) - gapY)) / 2;
    // The gold f and blue g keys sit second and third in the bottom row, as on the face.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRect key(left + c * (keyW + gapX), top + r * (keyH + gapY), keyW, keyH);
            const bool bottom = r == rows - 1;
            if (bottom && c == 1)
                DrawKey(p, size, key, Palette::kGoldLight, Palette::kGoldDark);
            else if (bottom && c == 2)
                DrawKey(p, size, key, Palette::kBlueLight, Palette::kBlueDark);
            else if (size < 64)
                DrawKey(p, size, key, Palette::kKeyRim, Palette::kKeyRim);
            else
                DrawKey(p, size, key, Palette::kKeyTopLight, Palette::kKeyTopDark);
        }
}

}  // namespace

QImage IconArt(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Landscape as the face is, four by three.
    // Centred across, whatever the rounding.
    const int side = Snap(size, 0.5);
    const QRect body = Snapped(size, 0.5, 1.5, 15.5, 14.5);
    DrawBody(p, size, QRect(side, body.top(), size - 2 * side, body.height()));
    p.setRenderHint(QPainter::Antialiasing, size >= 48);
    DrawDisplay(p, size, Snapped(size, 2, 3, 10, 6.5));
    DrawKeys(p, size, Snapped(size, 2, 7.75, 14, 13.5));
    return img;
}
