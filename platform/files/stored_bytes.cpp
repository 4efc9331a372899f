#include "platform/files/stored_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

namespace {
struct ErrorText {
    int error;
    const char* text;
};

// The errors a write meets in practice, in the words of someone who sees the folder.
constexpr ErrorText kWriteErrors[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "the file would be larger than the system allows"},
    {EACCES, "the folder is read-only"},
    {EPERM, "the system does not permit writing there"},
    {EROFS, "the disk is read-only"},
    {ENOENT, "the folder does not exist"},
    {ENOTDIR, "the folder does not exist"},
    {EISDIR, "a folder has that name"},
    {ENAMETOOLONG, "the name is too long"},
    {ELOOP, "the name leads through too many links"},
    {EIO, "the disk reported an input/output error"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
    {EBUSY, "the file is in use"},
    {ETXTBSY, "the file is in use"},
};

// Why the QSaveFile step just done failed. The error number is the system's own answer;
// a failure that sets none (Qt's own checks) has only Qt's text.
Written Failure(int error, const QFileDevice& file) {
    if (error != 0) return {WriteErrorText(error)};
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return {QStringLiteral("the system says \"%1\"").arg(file.errorString())};
    return {QStringLiteral("it could not be written")};
}
}  // namespace

void RemoveWriteLeftovers(const QString& folder, const QStringList& fileNames) {
    // QSaveFile's temporary name: QTemporaryFile's template "Name.XXXXXX".
    static const QRegularExpression kTemporary(QStringLiteral("^[A-Za-z0-9]{6}$"));
    static const QRegularExpression kSetAside(QStringLiteral("^bad[0-9]*$"));
    const QDir dir(folder);
    for (const QString& name : fileNames) {
        const QStringList found = dir.entryList({name + QStringLiteral(".??????")},
                                                QDir::Files);
        for (const QString& entry : found) {
            const QString suffix = entry.mid(name.size() + 1);
            if (!kTemporary.match(suffix).hasMatch() || kSetAside.match(suffix).hasMatch())
                continue;
            const QByteArray path = QFile::encodeName(dir.filePath(entry));
            // Looked at without following a link: only the plain files the writer makes.
            struct stat info {};
            if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
                ::unlink(path.constData());
        }
    }
}

QString WriteErrorText(int error) {
    for (const ErrorText& known : kWriteErrors)
        if (known.error == error) return QString::fromLatin1(known.text);
    return QStringLiteral("the system says \"%1\"").arg(ErrnoText(error));
}

QString NotWrittenText(const QString& failure, const QString& path, const Written& written) {
    if (path.isEmpty()) return QStringLiteral("%1: %2").arg(failure, written.reason);
    return QStringLiteral("%1 in \"%2\": %3")
        .arg(failure, QDir::toNativeSeparators(QFileInfo(path).absolutePath()), written.reason);
}

Written WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return {QStringLiteral("there is no folder to keep it in")};
    // QSaveFile writes where a link leads and puts its file in the place of what it finds
    // there: never of a pipe, a device or anything else that is no plain file.
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return {WriteErrorText(EISDIR)};
        if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) == 0 &&
            !S_ISREG(info.st_mode))
            return {QStringLiteral("the name is a link to something that is not a plain file")};
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here instead of vanishing in a flush.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure(errno, file);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A short write leaves no error on the file, only the system's error number.
        const Written failed = Failure(errno, file);
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit()) return Failure(errno, file);
    return {};
}

}  // namespace Files
