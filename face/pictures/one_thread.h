#pragma once
// Picture work on one thread. Qt spreads a large conversion or resampling over a thread
// per core unless it already runs on a thread of its pool; the face prepares its pictures
// seldom, and a dozen threads started for a few milliseconds of work stay around for half
// a minute with their stacks and heaps. OnOneThread runs the work on a single pool thread
// and waits for it.

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <optional>
#include <utility>

template <class Work>
auto OnOneThread(Work work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) return work();
    std::optional<decltype(work())> result;
    QSemaphore done;
    pool->start([&] {
        result.emplace(work());
        done.release();
    });
    done.acquire();
    return std::move(*result);
}
