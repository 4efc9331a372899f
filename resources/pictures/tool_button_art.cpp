/*
 * Paints a rounded button with a vertical gradient, a dark outline and a faint light line near the
 * top.
 */
#include "resources/pictures/tool_button_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage ToolButtonArt(const QColor& light, const QColor& dark) {
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(1, 1, 58, 58), 16, 16);
    QLinearGradient shade(0, 0, 0, 60);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.fillPath(pill, shade);
    p.strokePath(pill, QPen(QColor(0, 0, 0, 150), 2));
    // Reaches past both edges of the stretched middle, 20 to 40, so its columns stay identical.
    p.fillRect(QRectF(17, 4, 26, 2), QColor(255, 255, 255, 60));
    return img;
}
