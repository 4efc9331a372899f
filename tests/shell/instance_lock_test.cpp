// One program at a time on a data folder: a second one says so and touches no file; a
// lock that no running program holds any more is taken over.
#include "shell/instance/instance_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <functional>
#include <map>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/engine.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "shell/instance/instance_channel.h"
#include "shell/window/main_window.h"
#include "tests/shell/app_fixture.h"
#include "tests/support/hostile_entries.h"
#include "tests/support/qt_console_lines.h"

namespace {

// A socket at the running copy's name that never answers: shows whether a start knocked.
class SilentListener {
public:
    // A file left at the name would make bind fail, so it is unlinked first. Without a usable
    // address the socket stays -1 and the path empty, and the destructor then has nothing to undo.
    explicit SilentListener(const QString& name) {
        const auto address = InstanceChannel::AddressOf(name);
        if (!address) return;
        ::unlink(address->sun_path);
        // Non-blocking for the sake of Knocked, whose accept has to return at once when nobody
        // came.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
            ::listen(socket_, 8) != 0) {
            ::close(socket_);
            socket_ = -1;
        }
        path_ = address->sun_path;
    }
    ~SilentListener() {
        if (socket_ >= 0) ::close(socket_);
        // Closing a Unix socket leaves its file behind, so the name is removed separately.
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    bool Listening() const { return socket_ >= 0; }
    // Whether anybody connected since it was made.
    bool Knocked() const {
        // The kernel completes a connection without waiting for accept, so a caller that came and
        // went is still in the queue. Each call takes one connection out of it.
        const int peer = ::accept(socket_, nullptr, nullptr);
        if (peer < 0) return false;
        ::close(peer);
        return true;
    }

private:
    int socket_ = -1;
    std::string path_;
};

using Files::kMemoryFileName;
using Files::kSettingsFileName;

class InstanceLockTest : public AppTest {
protected:
    QString LockPath() const { return Path(kInstanceLockName); }

    // Every entry of the data folder with its bytes and time of change.
    std::map<QString, std::pair<QByteArray, QDateTime>> Folder() const {
        // Comparing two of these maps finds added, removed and changed files. The time of change
        // also catches a file that was written again with the same bytes.
        std::map<QString, std::pair<QByteArray, QDateTime>> entries;
        const QDir folder(QString::fromStdString(Global_Variables::AppFolder));
        for (const QFileInfo& info :
             folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            entries[info.fileName()] = {Contents(info.fileName()), info.lastModified()};
        return entries;
    }

    // A lock file as a program with this process id would have left it.
    void PutLockOf(qint64 pid) const {
        QByteArray text;
        {
            // A real lock supplies the text, so its other lines are what QLockFile itself writes
            // here. It is read inside the block because the destructor gives the lock back and
            // removes the file.
            QLockFile own(LockPath());
            EXPECT_TRUE(own.tryLock(0));
            text = Contents(kInstanceLockName);
        }
        // Replaces the first line alone, as the rest starts at the first line break: with pid
        // 4242, "77\nname\nhost" becomes "4242\nname\nhost".
        text = QByteArray::number(pid) + text.mid(text.indexOf('\n'));
        Put(kInstanceLockName, text);
    }

    // Sets the time of change back by a minute. Age is what separates the empty file here from the
    // one just written, which keeps a second start out.
    void PutOldLockFile(const QByteArray& text) const {
        Put(kInstanceLockName, text);
        QFile file(LockPath());
        // ReadWrite opens without emptying the file; WriteOnly alone would truncate the text just
        // put there.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    }

    qint64 FinishedProcessId() const {
        QProcess process;
        process.start(QStringLiteral("true"), {});
        EXPECT_TRUE(process.waitForStarted());
        // Read while the process object still knows it, since QProcess gives 0 once the process
        // has finished. After the wait below, no process with this id is left.
        const qint64 pid = process.processId();
        EXPECT_TRUE(process.waitForFinished());
        return pid;
    }
};

struct Refused {
    const char* name;
    // Gets the pointer by reference, so that a lock taken in here stays held until the row ends
    // and not just until the function returns.
    std::function<void(std::unique_ptr<QLockFile>&)> hold;
};

TEST_F(InstanceLockTest, ASecondCopyOnTheFolderSaysSoAndTouchesNoFile) {
    const Refused cases[] = {
        {"another copy holds the lock",
         [this](std::unique_ptr<QLockFile>& other) {
             other = std::make_unique<QLockFile>(LockPath());
             ASSERT_TRUE(other->tryLock(0));
         }},
        {"another copy that has run for long",
         [this](std::unique_ptr<QLockFile>& other) {
             other = std::make_unique<QLockFile>(LockPath());
             ASSERT_TRUE(other->tryLock(0));
             // An old time of change must not free a lock whose holder is still running, however
             // long ago it was taken.
             QFile file(LockPath());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                          QFileDevice::FileModificationTime));
         }},
        {"a lock file that tells no owner yet, just written",
         [this](std::unique_ptr<QLockFile>&) { Put(kInstanceLockName, QByteArray()); }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(LockPath());
        ResetEngine();
        messages.clear();
        Put(kSettingsFileName, R"({"DECS":6})");
        Put(kMemoryFileName, R"({"Stk-X":5})");
        std::unique_ptr<QLockFile> other;
        c.hold(other);
        // Taken after hold, so the lock file is part of the comparison: the refused start may not
        // rewrite or remove it either.
        const auto before = Folder();

        {
            // The block covers the whole life of the refused program, Quit included, but not the
            // files put before it.
            OpenWatch watch({QString::fromStdString(Global_Variables::AppFolder)});
            app = std::make_unique<App>([this](const QString& text) { messages << text; });
            EXPECT_FALSE(app->Start());
            EXPECT_EQ(app->Window(), nullptr);
            Quit();
            const QStringList opened = watch.Opened();
            EXPECT_FALSE(opened.contains(kSettingsFileName) || opened.contains(kMemoryFileName))
                << opened.join(", ").toStdString();
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QLatin1String("already runs with this data folder")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(
            QDir::toNativeSeparators(QString::fromStdString(Global_Variables::AppFolder))));
        EXPECT_EQ(Settings_Vars::nDecs, 2) << "the settings were not read";
        EXPECT_EQ(Folder(), before) << "every file as it was";
    }
}

struct TakenOver {
    const char* name;
    std::function<void()> leave;
};

TEST_F(InstanceLockTest, ALockNoRunningCopyHoldsIsTakenOver) {
    // Lives outside the rows because the process has to be running while Start looks at its id.
    // Its thirty seconds are an upper limit; it is killed at the end.
    QProcess sleeper;
    const TakenOver cases[] = {
        {"left by a copy that crashed",
         [this] { PutLockOf(FinishedProcessId()); }},
        {"its process id now belongs to another program",
         [this, &sleeper] {
             sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
             ASSERT_TRUE(sleeper.waitForStarted());
             // The id belongs to a live process that is not this program, so a check for a running
             // id alone would wrongly refuse the start.
             PutLockOf(sleeper.processId());
         }},
        {"tells no owner, left long ago", [this] { PutOldLockFile(""); }},
        {"garbage, left long ago",
         [this] { PutOldLockFile("not a lock\n\x01\x02"); }},
    };
    for (const TakenOver& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        messages.clear();
        Put(kSettingsFileName, R"({"DECS":6})");
        c.leave();
        // Makes sure that something was there to take over; with no lock file the start would
        // succeed and show nothing.
        ASSERT_TRUE(QFileInfo::exists(LockPath()));

        Start();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(Settings_Vars::nDecs, 6);
        // The line break belongs to the comparison: without it, process 12 would also match a file
        // that starts with 123.
        EXPECT_TRUE(Contents(kInstanceLockName)
                        .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'))
            << "the lock is this program's now";
        QLockFile other(LockPath());
        EXPECT_FALSE(other.tryLock(0)) << "and keeps a further copy out";

        Quit();
        EXPECT_FALSE(QFileInfo::exists(LockPath())) << "given back at the end";
        // Shows that the program wrote its settings at quit, as it may when it owns the lock.
        EXPECT_EQ(Contents(kSettingsFileName), Files::SettingsFileText());
    }
    sleeper.kill();
    sleeper.waitForFinished();
}

struct Elsewhere {
    const char* name;
    std::function<void()> leave;
    QString computer;  // how the message names the computer that holds the lock
};

// Returns the text QLockFile writes for this process, read while the lock is held. Whatever stood
// at the path is removed first, and the file goes again when own is destroyed, so the caller puts
// its changed text on a free name.
QByteArray OwnLockText(const QString& path) {
    QFile::remove(path);
    QLockFile own(path);
    EXPECT_TRUE(own.tryLock(0));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(InstanceLockTest, ALockHeldOnAnotherComputerIsNamedWithHowToStartAnyway) {
    const QString lock = Path(kInstanceLockName);
    // The lines of a lock file are the process id, the program, the host and the machine id. The
    // first row changes just the fourth, so process and host still look like this computer's; the
    // second has three lines, and the host name has to decide.
    const Elsewhere cases[] = {
        {"another machine id under the same host name",
         [this, lock] {
             QList<QByteArray> lines = OwnLockText(lock).split('\n');
             // Index 3 is the fourth line, the machine id.
             lines[3] = "0123456789abcdef0123456789abcdef";
             Put(kInstanceLockName, lines.join('\n'));
         },
         "0123456789abcdef0123456789abcdef"},
        {"an old lock of another host, without a machine id",
         [this] { Put(kInstanceLockName, "4242\nzub-q7k\nfar-away\n"); },
         "\"far-away\""},
        {"a link to nothing",
         [lock] { ASSERT_TRUE(QFile::link(lock + ".gone", lock)); },
         "a link to something that does not exist"},
    };
    for (const Elsewhere& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        messages.clear();
        Put(kSettingsFileName, R"({"DECS":6})");
        c.leave();
        const auto before = Folder();
        // No copy of this computer holds the lock, so none is asked to hand over.
        const SilentListener door(App::InstanceServerName());
        // Without a listening socket, Knocked would report false for the wrong reason and the
        // check below would prove nothing.
        ASSERT_TRUE(door.Listening());

        app = std::make_unique<App>([this](const QString& text) { messages << text; });
        EXPECT_FALSE(app->Start());
        Quit();
        EXPECT_FALSE(door.Knocked());
        ASSERT_EQ(messages.size(), 1);
        const QString& text = messages[0];
        // The message has to carry all four parts: the lock file, who holds it, the folder, and
        // what to do to start anyway.
        for (const QString& part :
             {QStringLiteral("\"Running.lock\""), c.computer,
              QDir::toNativeSeparators(QString::fromStdString(Global_Variables::AppFolder)),
              QStringLiteral("delete \"Running.lock\" and start it again")})
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in: " << text.toStdString();
        EXPECT_EQ(Folder(), before) << "every file as it was";
        // The next row needs a free name, since QFile::link does not replace an existing file.
        // Here this removes the link itself.
        QFile::remove(lock);
    }
}

struct Unmade {
    const char* name;
    bool fullDisk;  // else a folder stands in the lock's place
    const char* reason;
};

TEST_F(InstanceLockTest, WithoutALockFileTheProgramRunsButKeepsNothingOfTheSession) {
    const Unmade cases[] = {
        {"a folder in the lock's place", false, "a folder has that name"},
        {"a full disk", true, "the file would be larger than the system allows"},
    };
    for (const Unmade& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        messages.clear();
        Put(kSettingsFileName, R"({"DECS":6})");
        Put(kMemoryFileName, R"({"Stk-X":5})");
        if (!c.fullDisk) {
            // The folder inside keeps the lock's folder from being empty, so a plain rmdir cannot
            // clear it out of the way.
            ASSERT_TRUE(QDir().mkpath(LockPath() + "/inside"));
        }
        QStringList said;
        {
            const ConsoleLines console;
            std::optional<FileSizeLimit> full;
            // Made in the full disk row alone and gone at the end of the block, so by the time of
            // Quit files can be written again. That they stay unchanged is then the program's own
            // decision.
            if (c.fullDisk) full.emplace();
            Start();
            said = console.Lines();
        }
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(Settings_Vars::nDecs, 6) << "the last session is read";
        ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
        for (const QString& part :
             {QStringLiteral("\"Running.lock\""), QString::fromLatin1(c.reason),
              QDir::toNativeSeparators(QString::fromStdString(Global_Variables::AppFolder)),
              QStringLiteral("Nothing of this session will be kept")})
            EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
        EXPECT_TRUE(said.contains("zub-q7k: " + messages[0])) << said.join("|").toStdString();

        // Differs from the 6 in the file, so a program that saved at quit would change the folder
        // and fail the comparison.
        Settings_Vars::nDecs = 3;
        const auto before = Folder();
        Quit();
        EXPECT_EQ(messages.size(), 1) << "no further word at quit";
        EXPECT_EQ(Folder(), before) << "nothing written over what a second copy may write";
        // Clears the folder for the next row, which has to fail for its own reason.
        QDir(LockPath()).removeRecursively();
    }
}

}  // namespace
