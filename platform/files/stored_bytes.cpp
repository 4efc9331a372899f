#include "platform/files/stored_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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
    // Non-blocking, so that opening a FIFO returns at once; the type is checked on the
    // open descriptor, so a file swapped after a check by name cannot slip through.
    Descriptor file;
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {};
        return Unusable(QStringLiteral("it cannot be opened (%1)").arg(ErrnoText(error)));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Unusable(QStringLiteral("it cannot be read (%1)").arg(ErrnoText(errno)));
    if (!S_ISREG(info.st_mode)) return Unusable(QStringLiteral("it is not a regular file"));
    if (info.st_size > maxBytes)
        return Unusable(QStringLiteral("it is larger than %1 MiB").arg(maxBytes / (1024 * 1024)));

    BytesRead read;
    read.status = BytesRead::Status::Read;
    read.bytes.resize(static_cast<qsizetype>(info.st_size));
    qint64 done = 0;
    for (;;) {
        if (done == read.bytes.size()) {
            // The file may have grown since fstat: take what follows, still bounded.
            if (done >= maxBytes + 1) break;
            read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, done + 65536)));
        }
        const ssize_t got = ::read(file.fd, read.bytes.data() + done,
                                   static_cast<size_t>(read.bytes.size() - done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return Unusable(QStringLiteral("it cannot be read (%1)").arg(ErrnoText(errno)));
        }
        if (got == 0) break;
        done += got;
    }
    if (done > maxBytes)
        return Unusable(QStringLiteral("it is larger than %1 MiB").arg(maxBytes / (1024 * 1024)));
    read.bytes.resize(static_cast<qsizetype>(done));
    return read;
}

QString SetAside(const QString& path) {
    for (int n = 1; n <= 999; ++n) {
        const QString target =
            path + (n == 1 ? QStringLiteral(".bad") : QStringLiteral(".bad%1").arg(n));
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
        // rename never replaces an existing target, so a name taken meanwhile is safe.
        return QFile::rename(path, target) ? target : QString();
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
