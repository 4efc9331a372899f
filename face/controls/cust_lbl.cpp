#include "face/controls/cust_lbl.h"

#include <QFont>

custLBL::custLBL(QWidget* parent) : QLabel(parent) {
    QFont f;
    // Helvetica is rare on Linux desktops; fall back to a sans that every Debian has.
    f.setFamilies({"Helvetica", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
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
