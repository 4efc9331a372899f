#include "face/pictures/scaled_picture.h"

#include <QImage>

#include <map>
#include <tuple>

namespace {
using Key = std::tuple<qint64, int, int, int, int, int, int>;
std::map<Key, QPixmap> cache;
// Six keyboard pictures times 39 keys, the panel and a few resizes fit comfortably.
constexpr std::size_t kMaxEntries = 600;
}  // namespace

QPixmap ScaledPicture(const QPixmap& source, const QRect& region, const QSize& size) {
    if (source.isNull() || size.isEmpty()) return {};
    if (region == source.rect() && size == source.size()) return source;
    const Key key{source.cacheKey(), region.x(),     region.y(),   region.width(),
                  region.height(),   size.width(), size.height()};
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= kMaxEntries) cache.clear();
    QPixmap scaled = QPixmap::fromImage(source.copy(region).toImage().scaled(
        size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    cache.emplace(key, scaled);
    return scaled;
}
