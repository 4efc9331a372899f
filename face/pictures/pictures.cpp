#include "face/pictures/pictures.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>
#include <optional>

#include "face/pictures/picture_files.h"

namespace Pictures {
namespace {

std::optional<QString> folder;
// Made at first use: a pixmap cannot exist before the application object.
std::array<QPixmap, kPictureFiles.size()>& Cache() {
    static std::array<QPixmap, kPictureFiles.size()> cache;
    return cache;
}

constexpr std::size_t SlotOf(std::string_view name) {
    for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
        if (kPictureFiles[i].name == name) return i;
    throw "no such picture";  // only reachable at compile time
}

template <std::size_t Slot>
QPixmap Get() {
    QPixmap& slot = Cache()[Slot];
    if (slot.isNull()) {
        const std::string_view name = kPictureFiles[Slot].name;
        slot.load(Folder() + '/' + QString::fromLatin1(name.data(), name.size()) + ".png",
                  "PNG");
    }
    return slot;
}

}  // namespace

QString Folder() { return folder ? *folder : QCoreApplication::applicationDirPath(); }

void SetFolder(const QString& path) {
    folder = path;
    for (QPixmap& slot : Cache()) slot = QPixmap();
}

#define PICTURE(name) \
    QPixmap name() { return Get<SlotOf(#name)>(); }
PICTURE(d00)
PICTURE(d01)
PICTURE(d02)
PICTURE(d03)
PICTURE(d04)
PICTURE(d05)
PICTURE(d06)
PICTURE(d07)
PICTURE(d08)
PICTURE(d09)
PICTURE(dminus)
PICTURE(cE)
PICTURE(ciu)
PICTURE(cnu)
PICTURE(cod)
PICTURE(cP)
PICTURE(crd)
PICTURE(cru)
PICTURE(cuu)
PICTURE(cBlank)
PICTURE(dpoint)
PICTURE(dcoma)
PICTURE(DspFrm)
PICTURE(KxNxN)
PICTURE(KxUxN)
PICTURE(KxNxF)
PICTURE(KxUxF)
PICTURE(KxNxG)
PICTURE(KxUxG)
PICTURE(buBlack)
PICTURE(buGreen)
#undef PICTURE

}  // namespace Pictures
