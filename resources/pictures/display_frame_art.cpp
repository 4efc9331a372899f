#include "resources/pictures/display_frame_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "face/key_table.h"
#include "resources/pictures/palette.h"

namespace {
constexpr double kWidth = kDisplayArea.width, kHeight = kDisplayArea.height;
// The glass spans from 15 units left of the display canvas to 15 units past its right
// end (the right cap, columns 1220-1349, holds the window's right end at 1275).
constexpr QRectF kGlass(75, 105, 1200, 250);
constexpr double kBezel = 20;

void Body(QPainter& p) {
    QLinearGradient body(0, 0, 0, kHeight);
    body.setColorAt(0, Palette::Body(0));
    body.setColorAt(1, Palette::Body(kHeight));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), body);
    // A thin bright edge along the top and a groove above the keyboard.
    p.fillRect(QRectF(0, 0, kWidth, 3), QColor(255, 255, 255, 28));
    p.fillRect(QRectF(0, 424, kWidth, 4), QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 428, kWidth, 2), QColor(255, 255, 255, 26));
}

void Bezel(QPainter& p) {
    const QRectF outer = kGlass.adjusted(-kBezel, -kBezel, kBezel, kBezel);
    QPainterPath rim;
    rim.addRoundedRect(outer, 22, 22);
    // Darker above than below, as a recess lit from the top.
    QLinearGradient shade(0, outer.top(), 0, outer.bottom());
    shade.setColorAt(0, Palette::kBezel.darker(140));
    shade.setColorAt(0.5, Palette::kBezel);
    shade.setColorAt(1, Palette::kBezel.lighter(160));
    p.fillPath(rim, shade);
    p.fillRect(QRectF(outer.left() + 22, outer.bottom() - 2, outer.width() - 44, 2),
               QColor(255, 255, 255, 34));
}

void Glass(QPainter& p) {
    QPainterPath glass;
    glass.addRoundedRect(kGlass, 10, 10);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(glass, Qt::transparent);
    // A soft shadow under the top edge of the bezel, over the clear glass.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.save();
    p.setClipPath(glass);
    QLinearGradient shadow(0, kGlass.top(), 0, kGlass.top() + 12);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(kGlass.left(), kGlass.top(), kGlass.width(), 12), shadow);
    p.restore();
}
}  // namespace

QImage DisplayFrameArt() {
    QImage img(static_cast<int>(kWidth), static_cast<int>(kHeight),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Body(p);
    Bezel(p);
    Glass(p);
    return img;
}
