/*
 * Runs picture work on Qt's global thread pool and queues its result back through a receiver
 * object owned by the application. MakeOffThread counts a job in, then starts it or parks it while
 * jobs are held; the queued handover counts it out just before done() runs. The counter, the hold
 * flag and the parked list have no lock, because the pool thread's own code touches none of them,
 * only the receiver pointer.
 */
#include "face/pictures/picture_jobs.h"

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <utility>
#include <vector>

namespace {

struct Job {
    std::function<QImage()> work;
    std::function<void(QImage)> done;
};

int pending = 0;
bool held = false;
std::vector<Job> waiting;

// Results are handed over through this object of the application, so that a job ending
// after the application has gone hands nothing over.
QMutex receiverLock;
QObject* receiver = nullptr;

QObject* Receiver() {
    QMutexLocker lock(&receiverLock);
    if (!receiver && QCoreApplication::instance()) {
        receiver = new QObject(QCoreApplication::instance());
        QObject::connect(receiver, &QObject::destroyed, [] {
            QMutexLocker gone(&receiverLock);
            receiver = nullptr;
        });
    }
    return receiver;
}

void Start(Job job) {
    QThreadPool::globalInstance()->start([job = std::move(job)] {
        QImage made = job.work();
        // Held until the event is posted: the destroyed handler takes the same lock, so the
        // receiver cannot die between the test and the post.
        QMutexLocker lock(&receiverLock);
        if (!receiver) return;
        QMetaObject::invokeMethod(
            receiver,
            [done = job.done, made = std::move(made)] {
                --pending;
                done(made);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace

void MakeOffThread(std::function<QImage()> work, std::function<void(QImage)> done) {
    if (!Receiver()) {  // no event loop to hand over to
        done(work());
        return;
    }
    ++pending;
    Job job{std::move(work), std::move(done)};
    if (held)
        waiting.push_back(std::move(job));
    else
        Start(std::move(job));
}

int PictureJobsPending() { return pending; }

void HoldPictureJobs(bool hold) {
    held = hold;
    if (held) return;
    for (Job& job : std::exchange(waiting, {})) Start(std::move(job));
}
