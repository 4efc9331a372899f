#include "resources/pictures/keyboard_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "face/key_table.h"
#include "face/keys/printed_labels.h"
#include "resources/pictures/label_text.h"
#include "resources/pictures/palette.h"

namespace {

constexpr double kTop = 440;  // face y of the picture's first row
constexpr double kFLabelSize = 44, kClearLabelSize = 36, kGLabelSize = 40;
constexpr double kFrontHeight = 50;  // the key's front, below its top

QRectF PictureRect(const DesignRect& r) {
    return QRectF(r.left, r.top - kTop, r.width, r.height);
}

double PrimarySize(const QString& label) {
    if (label.size() == 1 && label[0].isDigit()) return 64;
    if (label == "÷" || label == "×" || label == "−" || label == "+") return 76;
    if (label == "•") return 84;
    if (label == "f" || label == "g") return 80;
    return 50;
}

struct KeyColours {
    QColor light, dark, band, label;
};

KeyColours ColoursOf(int index, Highlight h) {
    using namespace Palette;
    if (index == kFKeyIndex) {
        const bool lit = h == Highlight::F;
        return {lit ? kFLabelLit : kGoldLight, kGoldDark, kGoldDark.darker(130), kOnColourKeyLabel};
    }
    if (index == kGKeyIndex) {
        const bool lit = h == Highlight::G;
        return {lit ? kGLabelLit : kBlueLight, kBlueDark, kBlueDark.darker(130), kOnColourKeyLabel};
    }
    return {kKeyTopLight, kKeyTopDark, kKeyBand, kPrimaryLabel};
}

void DrawBody(QPainter& p, const QRectF& all) {
    QLinearGradient body(0, 0, 0, all.height());
    body.setColorAt(0, Palette::Body(kTop));
    body.setColorAt(1, Palette::Body(kTop + all.height()));
    p.fillRect(all, body);
}

void DrawPrimary(QPainter& p, int index, const QString& label, const QRectF& top,
                 const LabelInk& ink) {
    if (index != kEnterIndex) {
        DrawLabel(p, MakeLabel(label, PrimarySize(label)), top.adjusted(10, 4, -10, -4), ink);
        return;
    }
    // ENTER stands tall: its letters run down the key.
    constexpr double kStep = 56;
    const double first = top.center().y() - kStep * (label.size() - 1) / 2;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QRectF box(top.left(), first + kStep * i - kStep / 2, top.width(), kStep);
        DrawLabel(p, MakeLabel(label.mid(i, 1), 50), box, ink);
    }
}

void DrawKey(QPainter& p, int index, const KeyLabels& labels, Highlight h) {
    const QRectF r = PictureRect(KeyTable()[index].rect);
    const KeyColours c = ColoursOf(index, h);
    p.save();
    p.setClipRect(r);
    p.setRenderHint(QPainter::Antialiasing);

    // The pressed overlay rounds its corners by an eighth of the width and the height.
    QPainterPath shape;
    shape.addRoundedRect(r, r.width() * 0.125, r.height() * 0.125);
    p.fillPath(shape, Palette::kKeyRim);

    const QRectF inner = r.adjusted(6, 5, -6, -6);
    QPainterPath front;
    front.addRoundedRect(inner, 16, 14);
    p.fillPath(front, c.band);

    const QRectF top(inner.left() + 1, inner.top(), inner.width() - 2,
                     r.height() - kFrontHeight - 5);
    QPainterPath face;
    face.addRoundedRect(top, 16, 14);
    QLinearGradient shade(0, top.top(), 0, top.bottom());
    shade.setColorAt(0, c.light);
    shade.setColorAt(1, c.dark);
    p.fillPath(face, shade);
    p.setPen(QPen(QColor(255, 255, 255, 46), 2));
    p.drawLine(QPointF(top.left() + 14, top.top() + 2), QPointF(top.right() - 14, top.top() + 2));

    const bool dim = h != Highlight::None && index != kFKeyIndex && index != kGKeyIndex;
    DrawPrimary(p, index, labels.primary, top,
                {dim ? Palette::Dimmed(c.label, c.dark) : c.label});

    if (!labels.g.isEmpty()) {
        const QRectF band(inner.left() + 8, top.bottom() + 1, inner.width() - 16,
                          inner.bottom() - top.bottom() - 2);
        LabelInk ink{Palette::kGLabel};
        if (h == Highlight::G) ink = {Palette::kGLabelLit, Palette::kGGlow};
        if (h == Highlight::F) ink = {Palette::Dimmed(Palette::kGLabel, c.band)};
        // The glow stays on the key's front, off its rim. The ink may rise a little onto
        // the top (as exponents do) but keeps clear of the front's lower edge, where a
        // descender would be cut.
        p.setClipPath(front, Qt::IntersectClip);
        DrawLabel(p, MakeLabel(labels.g, kGLabelSize), band, ink, band.adjusted(0, -2, 0, -3));
    }
    p.restore();
}

LabelInk FInk(Highlight h) {
    if (h == Highlight::F) return {Palette::kFLabelLit, Palette::kFGlow};
    return {Palette::kFLabel};
}

void DrawFLabel(QPainter& p, int index, const QString& label, Highlight h) {
    if (label.isEmpty()) return;
    const QRectF key = PictureRect(KeyTable()[index].rect);
    const double size = UnderClearBracket(index) ? kClearLabelSize : kFLabelSize;
    const double height = UnderClearBracket(index) ? 38 : 50;
    const QRectF box(key.center().x() - 112, key.top() - 8 - height, 224, height);
    DrawLabel(p, MakeLabel(label, size), box, FInk(h));
}

// One bracket over the CLEAR keys' f labels, with "CLEAR" in the middle of it.
void DrawClearBracket(QPainter& p, Highlight h) {
    const QRectF first = PictureRect(KeyTable()[kFirstClearKey].rect);
    const QRectF last = PictureRect(KeyTable()[kLastClearKey].rect);
    const double y = first.top() - 56, left = first.left() + 24, right = last.right() - 24;
    const LabelInk ink = FInk(h);
    const LabelPath word = MakeLabel("CLEAR", 30);
    const double half = word.path.boundingRect().width() / 2 + 14;
    const double mid = (left + right) / 2;

    QPainterPath line;
    line.moveTo(left, y + 12);
    line.lineTo(left, y);
    line.lineTo(mid - half, y);
    line.moveTo(mid + half, y);
    line.lineTo(right, y);
    line.lineTo(right, y + 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (ink.glow.alpha() > 0) {
        QColor g = ink.glow;
        g.setAlpha(70);
        p.strokePath(line, QPen(g, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.strokePath(line, QPen(ink.colour, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.restore();
    DrawLabel(p, word, QRectF(mid - half, y - 20, 2 * half, 40), ink);
}

}  // namespace

QImage KeyboardArt(bool user, Highlight highlight) {
    QImage img(kKeyboardArea.width, kKeyboardArea.height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    DrawBody(p, img.rect());
    // f labels lie outside the keys: a g highlight leaves them as they are.
    const Highlight above = highlight == Highlight::G ? Highlight::None : highlight;
    DrawClearBracket(p, above);
    for (int i = 0; i < kKeyCount; ++i) {
        const KeyLabels labels = LabelsOf(i, user);
        DrawFLabel(p, i, labels.f, above);
        DrawKey(p, i, labels, highlight);
    }
    p.end();
    // Opaque all over: stored without an alpha channel, the picture is read straight into
    // the format it is drawn in.
    return img.convertToFormat(QImage::Format_RGB32);
}
