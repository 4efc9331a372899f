#pragma once
// One program at a time on a data folder: the first takes a lock file in it for its
// whole run; a second one finds it taken and leaves every file alone, since the first
// to quit would otherwise lose its session to the other's write. A lock that a crashed
// program left behind is taken over.

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();

    // Takes the lock in the data folder. Returns the message to show when another
    // running program holds it; nullopt when the lock is taken, and also when the folder
    // admits no lock file (a read-only folder cannot be written by the other either, and
    // something that is no file in the lock's place is no running program's lock).
    std::optional<QString> Take();
    bool Held() const;

private:
    std::unique_ptr<QLockFile> lock_;
};

inline const QString kInstanceLockName = QStringLiteral("Running.lock");
