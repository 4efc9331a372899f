#pragma once
// A picture taken as the face's picture work takes it: through its source, then lent.

#include <QImage>

#include <string_view>

#include "face/pictures/pictures.h"

inline QImage LentPicture(std::string_view name) {
    const auto source = Pictures::Source(name);
    if (!source) return {};
    const QImage picture = source();
    Pictures::Lend(name, picture, Pictures::Generation());
    return picture;
}
