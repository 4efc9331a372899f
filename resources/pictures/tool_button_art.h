#pragma once
// A tool-button face (60 x 60): a rounded left end, a middle that is the same in every
// column (it is stretched) and a rounded right end, each 20 wide.

#include <QColor>
#include <QImage>

QImage ToolButtonArt(const QColor& light, const QColor& dark);
