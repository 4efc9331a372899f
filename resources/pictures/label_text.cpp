/*
 * Turns label markup into one outline and paints it fitted to a box. MakeLabel walks the markup
 * once, setting runs of text side by side, and returns the path together with the cap height of
 * the full-size font. DrawLabel works from that pair alone: it derives a scale from the box and
 * the optional room, places the outline and lays the glow under the fill.
 */
#include "resources/pictures/label_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

QFont LabelFont(double pixelSize) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    // Rounded to the nearest whole pixel and held at 1 or more, because QFont does not accept a
    // pixel size of zero. A small run of a 12 pixel label asks for 8.64 and gets 9.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

enum class Run { Plain, Raised, Lowered, Barred };

}  // namespace

LabelPath MakeLabel(const QString& markup, double pixelSize) {
    const QFont full = LabelFont(pixelSize);
    const QFont small = LabelFont(pixelSize * 0.72);
    const QFontMetricsF fullMetrics(full), smallMetrics(small);
    QPainterPath path;
    double x = 0;

    auto add = [&](const QString& text, Run run) {
        if (text.isEmpty()) return;
        const bool isSmall = run == Run::Raised || run == Run::Lowered;
        const QFont& font = isSmall ? small : full;
        const double advance = (isSmall ? smallMetrics : fullMetrics).horizontalAdvance(text);
        double baseline = 0;
        if (run == Run::Raised) baseline = -pixelSize * 0.40;
        if (run == Run::Lowered) baseline = pixelSize * 0.16;
        path.addText(QPointF(x, baseline), font, text);
        if (run == Run::Barred) {
            const double thickness = pixelSize * 0.08;
            // y grows downwards, so the bar lies above the x height. At pixelSize 50 it is 4 thick
            // and leaves a gap of 4 over the lower-case letters.
            const double top = -fullMetrics.xHeight() - pixelSize * 0.16;
            path.addRect(QRectF(x + advance * 0.12, top, advance * 0.76, thickness));
        }
        x += advance + (isSmall ? pixelSize * 0.04 : 0);
    };

    QString plain;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        const bool opens = (c == '^' || c == '_' || c == '~') && i + 1 < markup.size() &&
                           markup[i + 1] == '{';
        // A mark without a brace right after it is ordinary text, so a lone "^" or "_" can be
        // written as it is.
        if (!opens) {
            plain += c;
            continue;
        }
        add(plain, Run::Plain);
        plain.clear();
        const qsizetype close = markup.indexOf('}', i + 2);
        // The first closing brace ends the run, so runs do not nest. If there is none, the run
        // takes the rest of the markup and the loop ends.
        const qsizetype end = close < 0 ? markup.size() : close;
        const Run run = c == '^' ? Run::Raised : c == '_' ? Run::Lowered : Run::Barred;
        // In "P_{y,x}" the mark is at 1 and the brace at 6, so three characters from 3 are taken
        // and the loop goes on after the brace.
        add(markup.mid(i + 2, end - i - 2), run);
        i = end;
    }
    add(plain, Run::Plain);
    return {path, fullMetrics.capHeight()};
}

void DrawLabel(QPainter& p, const LabelPath& label, const QRectF& box, const LabelInk& ink,
               const QRectF& room) {
    const QRectF bounds = label.path.boundingRect();
    if (bounds.isEmpty()) return;
    // Up to a fifth narrower first, which keeps the height; past that, smaller as a whole.
    double sx = std::min(1.0, box.width() / bounds.width());
    double s = 1.0;
    // A label needing 0.6 of its width gets s 0.75 and sx 0.8, whose product is again 0.6.
    if (sx < 0.8) {
        s = sx / 0.8;
        sx = 0.8;
    }
    if (room.isValid() && bounds.height() * s > room.height()) s = room.height() / bounds.height();
    auto placeAt = [&](double dy) {
        QTransform t;
        // The last call acts on the points first: centre the outline on x 0, scale it, then move
        // it. Half the scaled cap height below the box centre puts the baseline where capitals
        // look centred.
        t.translate(box.center().x(), box.center().y() + label.capHeight * s / 2 + dy);
        t.scale(sx * s, s);
        t.translate(-bounds.center().x(), 0);
        return t.map(label.path);
    };
    QPainterPath placed = placeAt(0);
    if (room.isValid()) {
        const QRectF ink = placed.boundingRect();
        double dy = 0;
        if (ink.bottom() > room.bottom()) dy = room.bottom() - ink.bottom();
        // Tested with the first shift included. The height was capped above, so pushing the top in
        // does not push the bottom out.
        if (ink.top() + dy < room.top()) dy = room.top() - ink.top();
        if (dy != 0) placed = placeAt(dy);
    }

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (ink.glow.alpha() > 0) {
        // Widest and faintest first, so the glow builds up towards the letters. The alpha of
        // ink.glow only switches the glow on; these values replace it.
        for (const auto& [width, alpha] : {std::pair{14.0, 40}, {9.0, 60}, {5.0, 90}}) {
            QColor g = ink.glow;
            g.setAlpha(alpha);
            p.strokePath(placed, QPen(g, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    p.fillPath(placed, ink.colour);
    p.restore();
}
