#pragma once
// The texts a widget draws, each with the pixel size of its font: what the user reads,
// whatever the fonts of the machine make of it.

#include <QString>
#include <QWidget>

#include <vector>

struct DrawnText {
    QString text;
    int pixelSize = 0;
};

std::vector<DrawnText> DrawnTexts(QWidget& widget);
