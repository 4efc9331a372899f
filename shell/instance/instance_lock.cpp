#include "shell/instance/instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include "engine/globals/globals.h"
#include "platform/files/stored_bytes.h"
#include "shell/files/data_folder.h"

namespace {
// A lock file that tells no owner is left from a crash while it was being written, unless
// it is this young: then its owner may be writing it right now.
constexpr qint64 kUnreadableStaleMs = 5000;

using Result = InstanceLock::Result;

bool UnreadableAndOld(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) return false;
    const QDateTime changed = QFileInfo(path).lastModified();
    return changed.isValid() &&
           changed.msecsTo(QDateTime::currentDateTime()) > kUnreadableStaleMs;
}

QByteArray OwnMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const auto read = Files::ReadRegularFile(QString::fromLatin1(path), 4096);
        const QByteArray id = read.bytes.trimmed();
        if (!id.isEmpty()) return id;
    }
    return {};
}

// The computer named in a lock file when it is not this one, else empty. The lock holds
// the process id, the program, the host name and, since Qt 5.10, the machine id; older
// locks have no machine id and are told apart by the host name alone.
QString OtherComputer(const QString& path) {
    const auto read = Files::ReadRegularFile(path, 4096);
    const QList<QByteArray> lines = read.bytes.split('\n');
    if (lines.size() < 3) return {};
    const QString host = QString::fromUtf8(lines[2]);
    const QByteArray machine = lines.size() > 3 ? lines[3].trimmed() : QByteArray();
    const QByteArray own = OwnMachineId();
    const bool otherMachine = !machine.isEmpty() && !own.isEmpty() && machine != own;
    const bool otherHost = !host.isEmpty() && host != QSysInfo::machineHostName();
    if (!otherMachine && !otherHost) return {};
    if (host.isEmpty())
        return QStringLiteral("with the machine id %1").arg(QString::fromLatin1(machine));
    if (otherHost || machine.isEmpty()) return QStringLiteral("\"%1\"").arg(host);
    return QStringLiteral("\"%1\" (machine id %2)").arg(host, QString::fromLatin1(machine));
}

QString Folder() {
    return QDir::toNativeSeparators(QString::fromStdString(Global_Variables::AppFolder));
}

Result HeldBy(const QString& path) {
    const QFileInfo entry(path);
    QString holder;
    if (entry.isSymLink() && !entry.exists())
        holder = QStringLiteral("is a link to something that does not exist, which no copy of "
                                "the calculator leaves");
    else if (const QString other = OtherComputer(path); !other.isEmpty())
        holder = QStringLiteral("says that the calculator runs with this folder on the computer %1")
                     .arg(other);
    if (holder.isEmpty())
        return {Result::Outcome::Held,
                QStringLiteral("The calculator already runs with this data folder:\n%1\n\n"
                               "This second copy quits and leaves every file as it is.")
                    .arg(Folder())};
    return {Result::Outcome::Held,
            QStringLiteral("The file \"%1\" in the data folder\n%2\n%3.\n\n"
                           "This copy quits and leaves every file as it is. Once the calculator "
                           "no longer runs there, delete \"%1\" and start it again.")
                .arg(kInstanceLockName, Folder(), holder),
            true};
}

Result Unmade(const QString& reason) {
    return {Result::Outcome::Unmade,
            QStringLiteral("The lock file \"%1\" cannot be made in \"%2\": %3. Nothing of this "
                           "session will be kept.")
                .arg(kInstanceLockName, Folder(), reason)};
}
}  // namespace

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

bool InstanceLock::Held() const { return lock_ && lock_->isLocked(); }

Result InstanceLock::Take() {
    const QString path = Files::DataFilePath(kInstanceLockName);
    if (path.isEmpty()) return Unmade(QStringLiteral("there is no data folder"));
    // A running copy always leaves a plain file; a folder there can hold no lock.
    const QFileInfo entry(path);
    if (entry.isDir()) return Unmade(Files::WriteErrorText(EISDIR));
    // Never opened: a FIFO would block the reading of its owner.
    if (entry.exists() && !entry.isFile())
        return Unmade(QStringLiteral("something that is not a plain file has its name"));
    lock_ = std::make_unique<QLockFile>(path);
    // A lock is stale only when its program no longer runs, however old the lock is, also
    // where the file system keeps no flock for Qt to find a live holder by.
    lock_->setStaleLockTime(0);
    errno = 0;
    if (lock_->tryLock(0)) return {};
    // QLockFile keeps no reason; the system's error is still the one of its failed step.
    const int error = errno;
    if (lock_->error() == QLockFile::LockFailedError && UnreadableAndOld(*lock_, path) &&
        lock_->removeStaleLockFile() && lock_->tryLock(0))
        return {};
    if (lock_->error() == QLockFile::LockFailedError) return HeldBy(path);
    if (error != 0) return Unmade(Files::WriteErrorText(error));
    if (lock_->error() == QLockFile::PermissionError) return Unmade(Files::WriteErrorText(EACCES));
    return Unmade(QStringLiteral("it could not be written"));
}
