/*
 * Keeps one resampled image per picture name and has new ones made through MakeOffThread.
 * ScaledPicture notes the wanted size and the widget to repaint, then calls Make unless that
 * picture already has a job running. The handover stores the image, or calls Make again if the
 * wanted size has moved on. The pool's part works on its own copies and never touches the store. A
 * changed Pictures::Generation() empties the store at its next use and voids the results of
 * running jobs.
 */
#include "face/pictures/scaled_picture.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "face/pictures/picture_jobs.h"
#include "face/pictures/pictures.h"

namespace {

struct Resampled {
    QImage image;  // null, or resampled to `made`
    QSize made;
    QSize wanted;
    bool making = false;
    // Weak pointers: a widget deleted while it waits turns null and is skipped.
    std::vector<QPointer<QWidget>> waiting;
};

struct Store {
    std::uint64_t generation = 0;
    std::map<std::string, Resampled, std::less<>> byPicture;
};

Store& Current() {
    static Store store;
    if (store.generation != Pictures::Generation()) {
        // Jobs still running for the forgotten pictures find no entry waiting for them.
        store.byPicture.clear();
        store.generation = Pictures::Generation();
    }
    return store;
}

void UpdateWaiting(Resampled& entry, bool clear) {
    for (const QPointer<QWidget>& widget : entry.waiting)
        if (widget) widget->update();
    if (clear) entry.waiting.clear();
}

void Make(const std::string& name, Resampled& entry) {
    std::function<QImage()> source = Pictures::Source(name);
    if (!source) return;
    entry.making = true;
    const QSize size = entry.wanted;
    const std::uint64_t generation = Pictures::Generation();
    // Filled by the work and read by done() for lending, so the decoded original outlives the
    // resampling without a second read. The queued handover orders the two, so it needs no lock.
    auto full = std::make_shared<QImage>();
    MakeOffThread(
        [source = std::move(source), size, full] {
            *full = source();
            if (full->isNull() || full->size() == size) return *full;
            return full->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        },
        [name, size, generation, full](const QImage& made) {
            if (generation != Pictures::Generation()) return;
            Store& store = Current();
            const auto it = store.byPicture.find(name);
            if (it == store.byPicture.end() || !it->second.making) return;
            Resampled& entry = it->second;
            entry.making = false;
            // The next size of a burst finds the picture decoded.
            Pictures::Lend(name, *full, generation);
            // The waiting widgets are dropped without an update: a repaint would call
            // ScaledPicture, which would start the same failing read again, and so on without end.
            if (made.isNull()) {
                entry.waiting.clear();
                return;
            }
            if (entry.wanted != size) {
                // Asked for at another size meanwhile: the newest size is made next, and
                // this one is shown until then if nothing else is.
                if (entry.image.isNull()) {
                    entry.image = made;
                    entry.made = size;
                    // They stay on the list, since the size they asked for is still to come.
                    UpdateWaiting(entry, false);
                }
                Make(name, entry);
                return;
            }
            entry.image = made;
            entry.made = size;
            // Goes by size alone and covers every picture; an entry whose job is still running
            // loses only its old image, not its wanted size.
            for (auto& [other, kept] : store.byPicture)
                if (kept.made != size) {
                    kept.image = QImage();
                    kept.made = QSize();
                }
            UpdateWaiting(entry, true);
        });
}

}  // namespace

QImage ScaledPicture(std::string_view name, const QSize& size, QWidget* waiting) {
    if (size.isEmpty()) return {};
    Store& store = Current();
    auto it = store.byPicture.find(name);
    if (it == store.byPicture.end()) it = store.byPicture.emplace(std::string(name), Resampled()).first;
    Resampled& entry = it->second;
    if (entry.made == size && !entry.image.isNull()) return entry.image;
    if (waiting && std::find(entry.waiting.begin(), entry.waiting.end(), waiting) ==
                       entry.waiting.end())
        entry.waiting.emplace_back(waiting);
    // While a job runs only this changes. If 210x315 and then 220x330 are asked for during the job
    // for 200x300, the handover makes 220x330 next and 210x315 is never made.
    entry.wanted = size;
    if (!entry.making) Make(it->first, entry);
    return entry.image;
}

std::size_t ScaledPictureBytes() {
    std::size_t bytes = 0;
    for (const auto& [name, entry] : Current().byPicture)
        bytes += static_cast<std::size_t>(entry.image.sizeInBytes());
    return bytes;
}
