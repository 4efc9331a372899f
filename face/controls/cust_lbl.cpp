#include "face/controls/cust_lbl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

custLBL::custLBL(QWidget* parent) : QLabel(parent) {
    QFont f;
    // Helvetica is rare on Linux desktops; fall back to a sans that every Debian has.
    f.setFamilies({"Helvetica", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    // The angle text comes from files: never read it as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(1, 1, 1));
    setPalette(pal);
}

// A pixel size in Qt is whole; a point size is not, so the size goes through points.
void custLBL::SetTextSize(double pixels) {
    QFont f = font();
    f.setPointSizeF(pixels * 72.0 / logicalDpiY());
    setFont(f);
}

double custLBL::TextSize() const { return font().pointSizeF() * logicalDpiY() / 72.0; }

void custLBL::paintEvent(QPaintEvent*) {
    QFont f = font();
    const double room = width() - 2 * std::max(1.0, 0.06 * TextSize());
    const double natural = QFontMetricsF(f).tightBoundingRect(text()).width();
    if (natural > room && room > 0) {
        // Synthetic stretching is coarse: narrow further until the text fits.
        int stretch = std::max(50, static_cast<int>(100.0 * room / natural));
        for (f.setStretch(stretch);
             stretch > 50 && QFontMetricsF(f).tightBoundingRect(text()).width() > room;)
            f.setStretch(--stretch);
    }
    // Centred from the top of the capitals to the bottom of an underscore ("STO _"), so
    // every text sits on the same baseline with room for the underscore.
    const QFontMetricsF m(f);
    const QRectF ink = m.tightBoundingRect(text());
    const double cap = m.capHeight(), below = m.tightBoundingRect("_").bottom();
    const double baseline = (height() - cap - below) / 2 + cap;
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(QPointF((width() - ink.width()) / 2 - ink.left(), baseline), text());
}
