#pragma once
// Things that can stand where the program expects one of its plain files, and watches
// that show whether the program opened such a thing or waited on it.

#include <QString>
#include <QStringList>
#include <sys/resource.h>

#include <atomic>
#include <thread>

enum class Hostile {
    Fifo,        // a named pipe: opening it to read waits for a writer
    LinkToZero,  // a link to /dev/zero: reading never ends
    LinkToFifo,  // a link to a named pipe elsewhere
    TooLarge,    // a plain file one byte past the size limit (sparse: no disk used)
    Folder,
};

const char* HostileName(Hostile kind);

// Puts kind at path. The pipe that LinkToFifo names is made in the folder elsewhere.
void PutHostile(Hostile kind, const QString& path, const QString& elsewhere);
// Whether path holds kind just as PutHostile left it.
bool IsHostile(Hostile kind, const QString& path, const QString& elsewhere);
bool IsFifo(const QString& path);

// While it lives, this process may write files of at most 8 bytes: a longer write fails
// part way, as on a full disk, also for the superuser.
class FileSizeLimit {
public:
    FileSizeLimit();
    ~FileSizeLimit();

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

// Every name in the watched folders that was opened or read while the watch ran.
class OpenWatch {
public:
    explicit OpenWatch(const QStringList& folders);
    ~OpenWatch();
    QStringList Opened();

private:
    int fd_ = -1;
};

// A test fails instead of hanging when the program opens a pipe at one of paths to read
// it: whoever waits there for a writer gets an empty pipe at once.
class FifoReaderRelease {
public:
    explicit FifoReaderRelease(QStringList paths);
    ~FifoReaderRelease();
    bool ReaderSeen() const { return seen_; }

private:
    QStringList paths_;
    std::atomic<bool> stop_{false}, seen_{false};
    std::thread thread_;
};
