/*
 * Makes the odd entries with POSIX calls and Qt, and observes the program through three helper
 * objects. PutHostile and IsHostile switch over the same kinds and must agree on pipe name, link
 * target and size. OpenWatch reads inotify events, FifoReaderRelease polls the pipes from a thread
 * of its own, and FileSizeLimit changes settings of the whole process and puts them back when it
 * is destroyed.
 */
#include "tests/support/hostile_entries.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <utility>
#include <vector>

#include "platform/files/stored_bytes.h"

namespace {
const QString kPipeName = QStringLiteral("pipe");
}

const char* HostileName(Hostile kind) {
    switch (kind) {
        case Hostile::Fifo: return "a named pipe";
        case Hostile::LinkToZero: return "a link to /dev/zero";
        case Hostile::LinkToFifo: return "a link to a named pipe";
        case Hostile::TooLarge: return "a file over the size limit";
        case Hostile::Folder: return "a folder";
    }
    return "?";
}

bool IsFifo(const QString& path) {
    struct stat info {};
    // lstat does not follow links, so a link to a pipe does not count as a pipe here, and nothing
    // is opened that could block.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

void PutHostile(Hostile kind, const QString& path, const QString& elsewhere) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
        case Hostile::Fifo: ::mkfifo(name.constData(), 0600); break;
        case Hostile::LinkToZero: QFile::link(QStringLiteral("/dev/zero"), path); break;
        case Hostile::LinkToFifo: {
            const QString pipe = QDir(elsewhere).filePath(kPipeName);
            QDir().mkpath(elsewhere);
            ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
            QFile::link(pipe, path);
            break;
        }
        case Hostile::TooLarge: {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) file.resize(Files::kMaxDataFileBytes + 1);
            break;
        }
        case Hostile::Folder: QDir().mkpath(path); break;
    }
}

bool IsHostile(Hostile kind, const QString& path, const QString& elsewhere) {
    const QFileInfo info(path);
    switch (kind) {
        case Hostile::Fifo: return IsFifo(path);
        case Hostile::LinkToZero:
            return info.isSymLink() && info.symLinkTarget() == QLatin1String("/dev/zero");
        case Hostile::LinkToFifo:
            // symLinkTarget gives an absolute path, so elsewhere has to be absolute for the
            // comparison to hold.
            return info.isSymLink() &&
                   info.symLinkTarget() == QDir(elsewhere).filePath(kPipeName) &&
                   IsFifo(info.symLinkTarget());
        case Hostile::TooLarge:
            return info.isFile() && !info.isSymLink() &&
                   info.size() == Files::kMaxDataFileBytes + 1;
        case Hostile::Folder: return info.isDir() && !info.isSymLink();
    }
    return false;
}

OpenWatch::OpenWatch(const QStringList& folders) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const QString& folder : folders)
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
}

OpenWatch::~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
}

QStringList OpenWatch::Opened() {
    QStringList names;
    // Without a descriptor the list is not empty, so a test that expects no names fails instead of
    // passing unwatched.
    if (fd_ < 0) return {QStringLiteral("<no watch>")};
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        // The descriptor is non-blocking: with the queue empty, read returns -1 at once. Events
        // are used up by reading, so a second call reports only newer ones.
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event without a name is about the watched folder itself.
            if (event->len > 0) {
                const QString name = QFile::decodeName(event->name);
                if (!names.contains(name)) names << name;
            }
            // Events vary in length: len counts the name with its padding, so the next header
            // starts right behind it.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

FifoReaderRelease::FifoReaderRelease(QStringList paths) : paths_(std::move(paths)) {
    std::vector<QByteArray> names;
    for (const QString& path : paths_) names.push_back(QFile::encodeName(path));
    // The thread works on its own copy of the encoded names; stop_ and seen_ are shared with the
    // owner and therefore atomic.
    thread_ = std::thread([this, names] {
        while (!stop_) {
            for (const QByteArray& name : names) {
                struct stat info {};
                // stat follows links, so a link to a pipe is served too. Anything but a pipe is
                // passed over.
                if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
                // Opening to write without waiting works only while someone reads.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                // The path may have been replaced since stat, so the descriptor itself is checked
                // before a reader counts as seen.
                if (::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) seen_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

FifoReaderRelease::~FifoReaderRelease() {
    stop_ = true;
    // The thread uses members, so it has to end before they are destroyed.
    thread_.join();
}

FileSizeLimit::FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process; with the signal ignored, the write just fails with
    // EFBIG.
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved_;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    tight.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tight);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
}
