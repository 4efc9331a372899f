/*
 * Chooses the keyboard picture for the current prefix and mode, then fetches and draws it at the
 * wanted size. Panel and keys choose separately but share the same drawing path: a picture is
 * requested by name through KeyboardAt, and DrawCut copies the needed part, stretching it while
 * only another size is at hand.
 */
#include "face/keyboard/keyboard_picture.h"

#include <QPainter>

#include "face/key_table.h"
#include "face/pictures/pictures.h"
#include "face/pictures/scaled_picture.h"
#include "face/scale.h"

QPixmap PictureOf(KeyboardPicture picture) {
    switch (picture) {
        case KeyboardPicture::KxNxN: return Pictures::KxNxN();
        case KeyboardPicture::KxUxN: return Pictures::KxUxN();
        case KeyboardPicture::KxNxF: return Pictures::KxNxF();
        case KeyboardPicture::KxUxF: return Pictures::KxUxF();
        case KeyboardPicture::KxNxG: return Pictures::KxNxG();
        case KeyboardPicture::KxUxG: return Pictures::KxUxG();
    }
    return {};
}

std::string_view NameOf(KeyboardPicture picture) {
    switch (picture) {
        case KeyboardPicture::KxNxN: return "KxNxN";
        case KeyboardPicture::KxUxN: return "KxUxN";
        case KeyboardPicture::KxNxF: return "KxNxF";
        case KeyboardPicture::KxUxF: return "KxUxF";
        case KeyboardPicture::KxNxG: return "KxNxG";
        case KeyboardPicture::KxUxG: return "KxUxG";
    }
    return {};
}

// The prefix must be exactly "42": once LastFn grows longer, the highlight goes.
KeyboardPicture PanelPictureFor(const std::string& lastFn, bool user, bool highlight) {
    if (highlight && lastFn == "42") return user ? KeyboardPicture::KxUxF : KeyboardPicture::KxNxF;
    return user ? KeyboardPicture::KxUxN : KeyboardPicture::KxNxN;
}

// Only "43" is decided here; the rest follows the panel, so keys and panel agree on f.
KeyboardPicture KeyPictureFor(const std::string& lastFn, bool user, bool highlight) {
    if (highlight && lastFn == "43") return user ? KeyboardPicture::KxUxG : KeyboardPicture::KxNxG;
    return PanelPictureFor(lastFn, user, highlight);
}

namespace {
// Keeps the USER mode and drops only the highlight.
KeyboardPicture WithoutPrefix(KeyboardPicture picture) {
    switch (picture) {
        case KeyboardPicture::KxUxN:
        case KeyboardPicture::KxUxF:
        case KeyboardPicture::KxUxG: return KeyboardPicture::KxUxN;
        default: return KeyboardPicture::KxNxN;
    }
}
}  // namespace

QImage KeyboardAt(KeyboardPicture picture, const QSize& size, QWidget* waiting) {
    const QImage wanted = ScaledPicture(NameOf(picture), size, waiting);
    // A picture without a prefix has no substitute, so its null result is returned as it is. The
    // substitute below can be null too, and callers must allow for that.
    if (!wanted.isNull() || WithoutPrefix(picture) == picture) return wanted;
    return ScaledPicture(NameOf(WithoutPrefix(picture)), size, waiting);
}

void DrawCut(QPainter& g, const QRect& target, const QImage& keyboard, const QSize& size,
             const QRect& cut) {
    // With both sizes equal, pixels are copied one to one, without any resampling.
    if (keyboard.size() == size && target.size() == cut.size()) {
        g.drawImage(target.topLeft(), keyboard, cut);
        return;
    }
    // Not smoothed: shown only until the resampled picture arrives.
    const double x = static_cast<double>(keyboard.width()) / size.width();
    const double y = static_cast<double>(keyboard.height()) / size.height();
    // The cut is given in pixels of size and must be converted to the picture at hand: if that is
    // 1200 wide and size is 2400, x is 0.5 and a cut at 1000 is read from 500.
    g.drawImage(QRectF(target), keyboard,
                QRectF(cut.x() * x, cut.y() * y, cut.width() * x, cut.height() * y));
}

QSize KeyboardSizeAt(double scale) {
    return {PixelValue(kKeyboardArea.width, scale), PixelValue(kKeyboardArea.height, scale)};
}
