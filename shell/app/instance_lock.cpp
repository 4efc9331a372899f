#include "shell/app/instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "engine/globals/globals.h"
#include "shell/files/data_folder.h"

namespace {
// A lock file that tells no owner is left from a crash while it was being written, unless
// it is this young: then its owner may be writing it right now.
constexpr qint64 kUnreadableStaleMs = 5000;

bool UnreadableAndOld(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) return false;
    const QDateTime changed = QFileInfo(path).lastModified();
    return changed.isValid() &&
           changed.msecsTo(QDateTime::currentDateTime()) > kUnreadableStaleMs;
}
}  // namespace

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

bool InstanceLock::Held() const { return lock_ && lock_->isLocked(); }

std::optional<QString> InstanceLock::Take() {
    const QString path = Files::DataFilePath(kInstanceLockName);
    if (path.isEmpty()) return std::nullopt;
    // A running copy always leaves a plain file; anything else there holds no lock.
    const QFileInfo entry(path);
    if (entry.exists() && !entry.isFile()) return std::nullopt;
    lock_ = std::make_unique<QLockFile>(path);
    // A lock is stale only when its program no longer runs, however old the lock is, also
    // where the file system keeps no flock for Qt to find a live holder by.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return std::nullopt;
    if (lock_->error() == QLockFile::LockFailedError && UnreadableAndOld(*lock_, path) &&
        lock_->removeStaleLockFile() && lock_->tryLock(0))
        return std::nullopt;
    if (lock_->error() != QLockFile::LockFailedError) return std::nullopt;
    return QStringLiteral(
               "The calculator already runs with this data folder:\n%1\n\n"
               "This second copy quits and leaves every file as it is.")
        .arg(QDir::toNativeSeparators(QString::fromStdString(Global_Variables::AppFolder)));
}
