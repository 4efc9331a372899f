/*
 * Passes user clicks on to onAction through clicked, which setChecked does not emit, unlike
 * toggled.
 */
#include "views/memory/flag_box.h"

cbFlag::cbFlag(QWidget* parent, int index)
    : QCheckBox(QStringLiteral("Flag %1").arg(index), parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    resize(kWidth, kHeight);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onAction) onAction(*this);
    });
}
