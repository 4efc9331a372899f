#pragma once
// Picture work on one thread. Qt spreads a conversion or resampling of two times 65536
// pixels or more over a thread per core, unless it already runs on a thread of its pool;
// the face prepares its pictures seldom, and a dozen threads started for a few
// milliseconds of work stay around for half a minute with their stacks and heaps.
// OnOneThread runs such work on a single pool thread and waits for it; smaller work runs
// where it is, without the hand-over.

#include <QSemaphore>
#include <QSize>
#include <QThread>
#include <QThreadPool>

#include <cstdint>
#include <optional>
#include <utility>

inline constexpr std::int64_t kSpreadPixels = 2 * 65536;

// pixels: the most pixels any one step of the work converts or produces.
template <class Work>
auto OnOneThread(std::int64_t pixels, Work work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pixels < kSpreadPixels || !pool || pool->contains(QThread::currentThread()))
        return work();
    std::optional<decltype(work())> result;
    QSemaphore done;
    pool->start([&] {
        result.emplace(work());
        done.release();
    });
    done.acquire();
    return std::move(*result);
}

inline std::int64_t PixelsOf(const QSize& size) {
    return static_cast<std::int64_t>(size.width()) * size.height();
}
