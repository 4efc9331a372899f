// The seven-segment display: rendering the display text, painting the digits and the frame.
#include <QCursor>
#include <QPainter>

#include <algorithm>

#include "engine/globals/globals.h"
#include "engine/globals/settings.h"
#include "face/calc_container.h"
#include "face/cursor.h"
#include "face/display/digit_strip.h"
#include "face/display/display_frame.h"
#include "face/pictures/pictures.h"
#include "face/scale.h"

namespace {
QColor DisplayColour() {
    const Rgb c = Global_Variables::colorDsp;
    return QColor(c.red, c.green, c.blue);
}

// The composed frame at the frame canvas's size, kept while the digit count, the size
// and the frame picture stay the same.
struct ScaledFrame {
    qint64 picture = 0;
    std::int64_t digits = -1;
    QSize size;
    QPixmap pixmap;
};

const QPixmap& FrameAt(const QPixmap& frame, std::int64_t digits, const QSize& size) {
    static ScaledFrame cached;
    if (cached.picture != frame.cacheKey() || cached.digits != digits || cached.size != size ||
        cached.pixmap.isNull()) {
        const QImage composed = ComposeFrame(frame, digits);
        cached = {frame.cacheKey(), digits, size,
                  QPixmap::fromImage(composed.size() == size
                                         ? composed
                                         : composed.scaled(size, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation))};
    }
    return cached.pixmap;
}
}  // namespace

// The digit count reaches the face with the next render, which every caller that changes
// it makes: the canvas is fitted here, never from a paint.
void CalcContainer::DspNumber(const std::string& text) {
    dspPic = RenderDigitStrip(text, Settings_Vars::nDigits);
    FitDisplayToDigits();
    Display_->update();
}

void CalcContainer::FitDisplayToDigits() {
    const int width =
        PixelValue(DisplayCanvasDesignWidth(Settings_Vars::nDigits), Global_Variables::scrScale);
    if (Display_->width() != width) Display_->resize(width, Display_->height());
}

void CalcContainer::Display_Paint(imgCanvas& canvas, QPainter& g) {
    if (dspPic.isNull()) return;
    const QRect all(0, 0, canvas.width(), canvas.height());
    g.fillRect(all, DisplayColour());
    g.drawImage(all, dspPic.scaled(all.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CalcContainer::backFrame_Paint(Canvas& canvas, QPainter& g) {
    const std::int64_t n = Settings_Vars::nDigits;
    const QRect all(0, 0, canvas.width(), canvas.height());
    g.fillRect(all, DisplayColour());
    const QPixmap frame = Pictures::DspFrm();
    if (!frame.isNull()) g.drawPixmap(all.topLeft(), FrameAt(frame, n, all.size()));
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
