#pragma once
// One program at a time on a data folder: the first takes a lock file in it for its
// whole run; a second one finds it taken and leaves every file alone, since the first
// to quit would otherwise lose its session to the other's write. A lock that a crashed
// program left behind is taken over.

#include <QString>
#include <memory>

class QLockFile;

class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();

    struct Result {
        enum class Outcome {
            Taken,
            // Held by a program on this or another computer, or by something in its place
            // that this program did not leave: message says which and how to start anyway.
            Held,
            // The lock file cannot be made (a read-only or full disk, a folder in its
            // place): nothing may be written at quit, since a second copy would not be
            // kept out. message names the file and the system's reason.
            Unmade,
        };
        Outcome outcome = Outcome::Taken;
        QString message;
        // Held, but by no program of this computer (another computer's, or a dangling
        // link): no copy here can answer a hand-over.
        bool heldElsewhere = false;
    };

    // Takes the lock in the data folder.
    Result Take();
    bool Held() const;

private:
    std::unique_ptr<QLockFile> lock_;
};

inline const QString kInstanceLockName = QStringLiteral("Running.lock");
