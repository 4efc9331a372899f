// The seven-segment display: rendering the display text, painting the digits and the frame.
#include <QAccessible>
#include <QCursor>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "face/calc_container.h"
#include "face/cursor.h"
#include "face/display/display_accessible.h"
#include "face/display/digit_strip.h"
#include "face/display/display_colour.h"
#include "face/display/display_frame.h"
#include "face/pictures/one_thread.h"
#include "face/pictures/picture_jobs.h"
#include "face/pictures/pictures.h"
#include "face/scale.h"

namespace {
QColor DisplayColour() { return ToQColor(Global_Variables::colorDsp); }

// The composed frame at the frame canvas's size, kept while the digit count, the size and
// the pictures stay the same; the frame picture itself is only borrowed to make it. It is
// made off the event loop, and the canvas waiting for it is repainted when it is ready.
struct ScaledFrame {
    std::uint64_t generation = 0;
    std::int64_t digits = -1;
    QSize size;
    QPixmap pixmap;
    bool making = false;
    std::int64_t wantedDigits = -1;
    QSize wantedSize;
    QPointer<QWidget> waiting;
};

ScaledFrame& Frame() {
    static ScaledFrame frame;
    if (frame.generation != Pictures::Generation()) {
        frame = ScaledFrame();
        frame.generation = Pictures::Generation();
    }
    return frame;
}

void MakeFrame(ScaledFrame& frame) {
    std::function<QImage()> source = Pictures::Source("DspFrm");
    if (!source) return;
    frame.making = true;
    const std::int64_t digits = frame.wantedDigits;
    const QSize size = frame.wantedSize;
    const std::uint64_t generation = frame.generation;
    auto full = std::make_shared<QImage>();
    MakeOffThread(
        [source = std::move(source), digits, size, full] {
            *full = source();
            if (full->isNull()) return QImage();
            const QImage composed = ComposeFrame(*full, digits);
            return composed.size() == size
                       ? composed
                       : composed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        },
        [digits, size, generation, full](const QImage& made) {
            if (generation != Pictures::Generation()) return;
            ScaledFrame& frame = Frame();
            frame.making = false;
            Pictures::Lend("DspFrm", *full, generation);
            if (made.isNull()) return;
            const bool wanted = frame.wantedDigits == digits && frame.wantedSize == size;
            if (wanted || frame.pixmap.isNull()) {
                frame.pixmap = QPixmap::fromImage(made);
                frame.digits = digits;
                frame.size = size;
                if (frame.waiting) frame.waiting->update();
            }
            if (!wanted) MakeFrame(frame);
        });
}

// The frame for digits at size, or until it is ready the one made last (to be drawn
// stretched), or null.
QPixmap FrameAt(std::int64_t digits, const QSize& size, QWidget* waiting) {
    ScaledFrame& frame = Frame();
    if (frame.digits == digits && frame.size == size && !frame.pixmap.isNull())
        return frame.pixmap;
    frame.wantedDigits = digits;
    frame.wantedSize = size;
    frame.waiting = waiting;
    if (!frame.making) MakeFrame(frame);
    return frame.pixmap;
}
}  // namespace

// The digit count reaches the face with the next render, which every caller that changes
// it makes: the canvas is fitted here, never from a paint.
void CalcContainer::DspNumber(const std::string& text) {
    // Only a listening screen reader hears of the change; otherwise this costs one check.
    const bool told = QAccessible::isActive();
    const QString before = told ? ShownText(dspText_) : QString();
    dspText_ = text;
    dspDigits_ = Settings_Vars::nDigits;
    dspRendered_ = true;
    dspScaled_ = QImage();
    FitDisplayToDigits();
    Display_->update();
    if (told) {
        const QString after = ShownText(text);
        if (after != before) TellDisplayChange(Display_, before, after);
    }
}

QImage CalcContainer::DigitStrip() const {
    return dspRendered_ ? RenderDigitStrip(dspText_, dspDigits_) : QImage();
}

void CalcContainer::FitDisplayToDigits() {
    const int width =
        PixelValue(DisplayCanvasDesignWidth(Settings_Vars::nDigits), Global_Variables::scrScale);
    if (Display_->width() != width) Display_->resize(width, Display_->height());
}

void CalcContainer::Display_Paint(imgCanvas& canvas, QPainter& g) {
    if (!dspRendered_) return;
    const QRect all(0, 0, canvas.width(), canvas.height());
    if (dspScaled_.size() != all.size()) {
        const QImage strip = DigitStrip();
        dspScaled_ = OnOneThread(std::max(PixelsOf(strip.size()), PixelsOf(all.size())), [&] {
            return strip.scaled(all.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
    }
    g.fillRect(all, DisplayColour());
    g.drawImage(all.topLeft(), dspScaled_);
}

void CalcContainer::backFrame_Paint(Canvas& canvas, QPainter& g) {
    const std::int64_t n = Settings_Vars::nDigits;
    const QRect all(0, 0, canvas.width(), canvas.height());
    g.fillRect(all, DisplayColour());
    const QPixmap frame = FrameAt(n, all.size(), &canvas);
    if (frame.size() == all.size())
        g.drawPixmap(all.topLeft(), frame);
    else if (!frame.isNull())
        g.drawPixmap(all, frame);  // not smoothed: shown only until the new size's frame is made
}

void CalcContainer::Display_MouseEnter(imgCanvas&) { ShowPointingCursor(); }

void CalcContainer::Display_MouseExit(imgCanvas&) { ShowArrowCursor(); }

void CalcContainer::CursorAfterMenu() {
    const QPoint at = QCursor::pos();
    auto under = [&at](const QWidget* w) {
        return w->isVisible() && w->rect().contains(w->mapFromGlobal(at));
    };
    if (under(Display_) || std::any_of(keys_.begin(), keys_.end(), under))
        ShowPointingCursor();
    else
        ShowArrowCursor();
}
