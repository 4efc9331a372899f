#include "platform/files/stored_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

namespace {
BytesRead Unusable(QString reason) {
    BytesRead read;
    read.status = BytesRead::Status::Unusable;
    read.reason = std::move(reason);
    return read;
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString NotRegular() { return QStringLiteral("it is not a regular file"); }

QString TooLarge(qint64 maxBytes) {
    constexpr qint64 kMiB = 1024 * 1024;
    if (maxBytes % kMiB == 0) return QStringLiteral("it is larger than %1 MiB").arg(maxBytes / kMiB);
    return QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
}

// Renames from to to unless to exists. Unlike QFile::rename, never falls back to copying,
// which would read the whole of what it moves (a file far too large, or a FIFO).
// errno is EEXIST when to was taken.
bool RenameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a second name and then away with the first one,
    // which fails as well when to exists.
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0) return true;
        const int error = errno;
        ::unlink(to.constData());
        errno = error;
        return false;
    }
    if (errno == EEXIST) return false;
    // No links either (or a folder): a plain rename, with to looked at just before.
    struct stat info {};
    if (::lstat(to.constData(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

BytesRead ReadRegularFile(const QString& path, qint64 maxBytes) {
    if (path.isEmpty()) return {};
    const QByteArray name = QFile::encodeName(path);
    // Looked at by name first, so that a FIFO or a device is never even opened: opening
    // some devices does something by itself.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT) return {};
        return Unusable(QStringLiteral("it cannot be opened (%1)").arg(ErrnoText(error)));
    }
    if (!S_ISREG(info.st_mode)) return Unusable(NotRegular());
    if (info.st_size > maxBytes) return Unusable(TooLarge(maxBytes));

    // Non-blocking, so that opening a FIFO put there since the look returns at once; the
    // type is checked again on the open descriptor, which nothing can swap.
    Descriptor file;
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {};
        return Unusable(QStringLiteral("it cannot be opened (%1)").arg(ErrnoText(error)));
    }
    if (::fstat(file.fd, &info) != 0) {
        const int error = errno;
        return Unusable(QStringLiteral("it cannot be read (%1)").arg(ErrnoText(error)));
    }
    if (!S_ISREG(info.st_mode)) return Unusable(NotRegular());
    if (info.st_size > maxBytes) return Unusable(TooLarge(maxBytes));

    BytesRead read;
    read.status = BytesRead::Status::Read;
    read.bytes.resize(static_cast<qsizetype>(info.st_size));
    qint64 done = 0;
    for (;;) {
        if (done == read.bytes.size()) {
            // The file may have grown since fstat, or tell no size at all: take what
            // follows, in doubling steps, never more than one byte past the limit.
            if (done > maxBytes) break;
            const qint64 more = std::max<qint64>(done, 65536);
            read.bytes.resize(static_cast<qsizetype>(std::min(maxBytes + 1, done + more)));
        }
        const ssize_t got = ::read(file.fd, read.bytes.data() + done,
                                   static_cast<size_t>(read.bytes.size() - done));
        if (got < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            return Unusable(QStringLiteral("it cannot be read (%1)").arg(ErrnoText(error)));
        }
        if (got == 0) break;
        done += got;
    }
    if (done > maxBytes) return Unusable(TooLarge(maxBytes));
    read.bytes.resize(static_cast<qsizetype>(done));
    return read;
}

QString SetAside(const QString& path) {
    for (int n = 1; n <= 999; ++n) {
        const QString target =
            path + (n == 1 ? QStringLiteral(".bad") : QStringLiteral(".bad%1").arg(n));
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
        if (RenameNoReplace(QFile::encodeName(path), QFile::encodeName(target))) return target;
        // A name taken meanwhile: try the next one.
        if (errno != EEXIST) return {};
    }
    return {};
}

BadFile SetAsideUnreadable(const QString& path, const QString& reason,
                           const QString& consequence) {
    BadFile bad;
    bad.problem = QStringLiteral("\"%1\" could not be read: %2.\n%3 ")
                      .arg(QFileInfo(path).fileName(), reason, consequence);
    const QString aside = SetAside(path);
    bad.kept = !aside.isEmpty();
    if (bad.kept)
        bad.problem +=
            QStringLiteral("The file was kept as \"%1\".").arg(QDir::toNativeSeparators(aside));
    else
        bad.problem += QStringLiteral(
            "The file could not be moved aside, so it is left as it "
            "is and will not be replaced when the program quits.");
    return bad;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    // QSaveFile writes where a link leads and puts its file in the place of what it finds
    // there: never of a pipe, a device or anything else that is no plain file.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
        ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here instead of vanishing in a flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace Files
