#pragma once
// The application icon: the calculator in miniature, its display above rows of keys with
// the gold and the blue prefix key. Drawn for one square size; the small sizes are laid
// out on whole pixels and carry fewer keys, so that they stay crisp.

#include <QImage>

QImage IconArt(int size);
