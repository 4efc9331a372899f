#pragma once
// The colours of the face: a dark body, black keys, white primary labels, gold f labels
// and blue g labels.

#include <QColor>

namespace Palette {

// The body darkens a little from the top of the face to the bottom; it is the same in
// every column, so stretched bands of the frame stay seamless.
QColor Body(double faceY);

inline const QColor kBezel{24, 23, 21};
inline const QColor kSegment{26, 30, 26, 235};

inline const QColor kKeyRim{12, 12, 12};
inline const QColor kKeyTopLight{66, 66, 66};
inline const QColor kKeyTopDark{32, 32, 32};
inline const QColor kKeyBand{20, 20, 20};

inline const QColor kGoldLight{240, 172, 60};
inline const QColor kGoldDark{196, 128, 30};
inline const QColor kBlueLight{84, 162, 236};
inline const QColor kBlueDark{44, 112, 192};

inline const QColor kPrimaryLabel{246, 246, 246};
inline const QColor kOnColourKeyLabel{28, 22, 14};
inline const QColor kFLabel{242, 166, 52};
inline const QColor kGLabel{96, 178, 255};

inline const QColor kFLabelLit{255, 208, 104};
inline const QColor kFGlow{255, 160, 32};
inline const QColor kGLabelLit{164, 218, 255};
inline const QColor kGGlow{64, 160, 255};

// Labels of the other two kinds while one kind is highlighted.
QColor Dimmed(const QColor& label, const QColor& ground);

}  // namespace Palette
