#include "face/pictures/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "face/pictures/picture_files.h"
#include "platform/files/install_paths.h"
#include "platform/memory/free_heap.h"
#include "platform/files/stored_bytes.h"

namespace Pictures {
namespace {

// Far beyond any of our pictures: a larger file is none of them.
constexpr qint64 kMaxPictureBytes = 16LL * 1024 * 1024;
// A lent picture this large leaves pages worth giving back when it is released.
constexpr qsizetype kLargePictureBytes = 1024 * 1024;
// Drawing at new sizes comes in bursts (a drag, Increase Size pressed again and again): a
// lent picture serves the whole burst, not decoded again at each size, and is released
// once none has been asked for for this long.
constexpr int kLendMs = 1000;

struct Slot {
    QPixmap kept;  // read for the accessor, kept for the run
    QImage lent;   // read for the picture work, released once drawing has rested
};

std::optional<QString> folder;
std::uint64_t generation = 0;
bool largeLent = false;

// Made at first use: a pixmap cannot exist before the application object.
std::array<Slot, kPictureFiles.size()>& Slots() {
    static std::array<Slot, kPictureFiles.size()> store;
    return store;
}

constexpr std::size_t kNoSlot = kPictureFiles.size();

constexpr std::size_t SlotOf(std::string_view name) {
    for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
        if (kPictureFiles[i].name == name) return i;
    return kNoSlot;
}

QTimer* LendingTimer();

// Only a regular file is read, and not QPixmap::load, which would keep a copy of its own
// in the pixmap cache; the reader is told the format, so that it loads no image plugins
// to ask them.
QString PathOf(std::size_t index) {
    const std::string_view name = kPictureFiles[index].name;
    return Folder() + '/' + QString::fromLatin1(name.data(), name.size()) + ".png";
}

// Safe on any thread.
QImage ReadFile(const QString& path) {
    Files::BytesRead read = Files::ReadRegularFile(path, kMaxPictureBytes);
    if (read.status != Files::BytesRead::Status::Read) return {};
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage Read(std::size_t index) { return ReadFile(PathOf(index)); }

// The lent picture, lent for another second, or the kept one; null if neither is here.
QImage AtHand(Slot& slot) {
    if (!slot.kept.isNull()) return slot.kept.toImage();  // shares the kept picture
    if (!slot.lent.isNull()) LendingTimer()->start();
    return slot.lent;
}

void StartLending(Slot& slot, const QImage& picture) {
    slot.lent = picture;
    largeLent = largeLent || picture.sizeInBytes() >= kLargePictureBytes;
    LendingTimer()->start();
}

void ReleaseLent() {
    for (Slot& slot : Slots()) slot.lent = QImage();
    // The full-size pictures and their working copies were the largest blocks on the
    // heap: the pages they leave free go back to the system.
    if (largeLent) GiveFreeHeapBack();
    largeLent = false;
}

// Restarted at every loan; the application owns it.
QTimer* LendingTimer() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kLendMs);
        QObject::connect(timer, &QTimer::timeout, ReleaseLent);
    }
    return timer;
}

template <std::size_t Index>
QPixmap Get() {
    static_assert(Index < kNoSlot);
    Slot& slot = Slots()[Index];
    if (slot.kept.isNull()) {
        QImage image = slot.lent.isNull() ? Read(Index) : slot.lent;
        if (!image.isNull()) slot.kept = QPixmap::fromImage(std::move(image));
    }
    return slot.kept;
}

}  // namespace

QString Folder() { return folder ? *folder : Install::Current().data; }

void SetFolder(const QString& path) {
    folder = path;
    for (Slot& slot : Slots()) slot = Slot();
    ++generation;
}

std::uint64_t Generation() { return generation; }

std::size_t LentBytes() {
    std::size_t bytes = 0;
    for (const Slot& slot : Slots()) bytes += static_cast<std::size_t>(slot.lent.sizeInBytes());
    return bytes;
}

std::function<QImage()> Source(std::string_view name) {
    const std::size_t index = SlotOf(name);
    if (index == kNoSlot) return {};
    if (QImage here = AtHand(Slots()[index]); !here.isNull()) return [here] { return here; };
    return [path = PathOf(index)] { return ReadFile(path); };
}

void Lend(std::string_view name, const QImage& picture, std::uint64_t readAt) {
    const std::size_t index = SlotOf(name);
    if (index == kNoSlot || picture.isNull() || readAt != generation ||
        !QCoreApplication::instance())
        return;
    Slot& slot = Slots()[index];
    if (slot.kept.isNull() && slot.lent.isNull()) StartLending(slot, picture);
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
