#include "face/pictures/scaled_picture.h"

#include <QImage>

#include <algorithm>
#include <compare>
#include <map>
#include <string>

#include "face/pictures/one_thread.h"
#include "face/pictures/pictures.h"

namespace {

struct RegionKey {
    int x, y, width, height;
    auto operator<=>(const RegionKey&) const = default;
};

// One drawer's region: the size it is drawn at and what each picture gives there.
struct Resampled {
    QSize size;
    std::uint64_t generation = 0;
    std::map<std::string, QImage, std::less<>> byPicture;
};

std::map<RegionKey, Resampled>& Cache() {
    static std::map<RegionKey, Resampled> cache;
    return cache;
}

}  // namespace

QImage ScaledPicture(std::string_view name, const QRect& region, const QSize& size) {
    if (size.isEmpty()) return {};
    Resampled& entry = Cache()[{region.x(), region.y(), region.width(), region.height()}];
    if (entry.size != size || entry.generation != Pictures::Generation()) {
        entry.byPicture.clear();
        entry.size = size;
        entry.generation = Pictures::Generation();
    }
    if (const auto it = entry.byPicture.find(name); it != entry.byPicture.end())
        return it->second;

    const QImage source = Pictures::Borrow(name);
    if (source.isNull()) return {};
    const QRect from = region.isNull() ? source.rect() : region;
    const QImage scaled = OnOneThread(std::max(PixelsOf(from.size()), PixelsOf(size)), [&] {
        const QImage part = from == source.rect() ? source : source.copy(from);
        return part.size() == size
                   ? part
                   : part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    entry.byPicture.emplace(std::string(name), scaled);
    return scaled;
}

std::size_t ScaledPictureBytes() {
    std::size_t bytes = 0;
    for (const auto& [region, entry] : Cache())
        for (const auto& [name, image] : entry.byPicture)
            bytes += static_cast<std::size_t>(image.sizeInBytes());
    return bytes;
}
