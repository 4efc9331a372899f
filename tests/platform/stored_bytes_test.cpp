// The bounded read of plain files and the setting aside of bad ones, against everything
// that can stand where a plain file is expected.
#include "platform/files/stored_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>
#include <optional>

#include "tests/support/hostile_entries.h"

namespace {

using Files::BytesRead;

// Each test gets a fresh pair of temporary folders: the entry under test lies in one, what its
// links lead to lies below the other. So a listing of the first shows just the entry and whatever
// a call left beside it.
class StoredBytesTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // Only a path: nothing here makes this folder. It lies one level below the temporary folder,
    // so a round can remove it whole and leave that one standing.
    QString Elsewhere() const { return QDir(outside.path()).filePath(QStringLiteral("away")); }
    // An ASSERT in here ends only this helper: the test is marked as failed, but the caller goes
    // on. The bytes are surely in the file once the helper returns, as QFile closes on
    // destruction.
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder, outside;
};

struct HostileRead {
    Hostile kind;
    const char* reason;
};

TEST_F(StoredBytesTest, WhatIsNoPlainFileOfASaneSizeIsNeitherOpenedNorRead) {
    // A link is judged by what it leads to, so links to a device and to a pipe give the same
    // reason as a pipe itself.
    const HostileRead cases[] = {
        {Hostile::Fifo, "it is not a regular file"},
        {Hostile::LinkToZero, "it is not a regular file"},
        {Hostile::LinkToFifo, "it is not a regular file"},
        {Hostile::TooLarge, "it is larger than 64 MiB"},
        {Hostile::Folder, "it is not a regular file"},
    };
    for (const HostileRead& c : cases) {
        SCOPED_TRACE(HostileName(c.kind));
        const QString path = Path(QStringLiteral("entry"));
        // Removing the folder recursively takes the folder itself too, so it is made again at the
        // same path before the next entry is put there.
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
        QDir(Elsewhere()).removeRecursively();
        PutHostile(c.kind, path, Elsewhere());
        // Makes sure the entry really has the wanted form. A setup that quietly failed would
        // otherwise look like a fault of the read.
        ASSERT_TRUE(IsHostile(c.kind, path, Elsewhere()));

        // Both watchers stand before the read so that they cover all of it. On POSIX systems a
        // plain open of a pipe for reading waits until a writer comes, so a read that opened first
        // and asked later could hang.
        const FifoReaderRelease release({path, QDir(Elsewhere()).filePath("pipe")});
        OpenWatch watch({folder.path(), Elsewhere()});
        // No limit is given, so the 64 MiB in the expected reason is the default one.
        const BytesRead read = Files::ReadRegularFile(path);
        EXPECT_EQ(read.status, BytesRead::Status::Unusable);
        EXPECT_EQ(read.reason.toStdString(), c.reason);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
        EXPECT_FALSE(release.ReaderSeen());
    }
}

// One file of the given size read under the given limit, both in bytes.
struct SizedRead {
    const char* name;
    qint64 size, limit;
    std::optional<const char*> reason;  // nullopt: read whole
};

TEST_F(StoredBytesTest, APlainFileIsReadWholeUpToTheLimit) {
    // The limit itself still passes: 10 bytes under a limit of 10 are read, 11 are refused. The
    // reason names the limit, not the file's size, and in MiB when it is a whole number of them:
    // 1048576 gives "1 MiB", 10 gives "10 bytes".
    const SizedRead cases[] = {
        {"empty", 0, 10, std::nullopt},
        {"below the limit", 9, 10, std::nullopt},
        {"at the limit", 10, 10, std::nullopt},
        {"one byte past it", 11, 10, "it is larger than 10 bytes"},
        {"far past it", 5000, 10, "it is larger than 10 bytes"},
        {"at a limit of whole MiB", 1024 * 1024, 1024 * 1024, std::nullopt},
        {"past a limit of whole MiB", 1024 * 1024 + 1, 1024 * 1024, "it is larger than 1 MiB"},
    };
    for (const SizedRead& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes(c.size, 'x');
        // Letters at every seventh place make the content uneven, so lost or shifted bytes show in
        // the comparison. Nine bytes become "axxxxxxhx"; for size 0 the loop does not run.
        for (qint64 n = 0; n < c.size; n += 7) bytes[n] = static_cast<char>('a' + n % 26);
        Put(QStringLiteral("file"), bytes);
        const BytesRead read = Files::ReadRegularFile(Path(QStringLiteral("file")), c.limit);
        if (c.reason) {
            EXPECT_EQ(read.status, BytesRead::Status::Unusable);
            EXPECT_EQ(read.reason.toStdString(), *c.reason);
        } else {
            EXPECT_EQ(read.status, BytesRead::Status::Read);
            EXPECT_EQ(read.bytes, bytes);
        }
    }
}

TEST_F(StoredBytesTest, AFileThatTellsNoSizeIsStillReadAndStillBounded) {
    // Files under /proc are plain files of size 0 that hold text.
    const QString path = QStringLiteral("/proc/self/status");
    // The size reported is 0, so a read that asked for just that many bytes would come back empty.
    // It has to go on until the end of the file.
    const BytesRead whole = Files::ReadRegularFile(path);
    EXPECT_EQ(whole.status, BytesRead::Status::Read);
    EXPECT_TRUE(whole.bytes.startsWith("Name:")) << whole.bytes.left(40).toStdString();
    // A check of the reported size alone would let this pass, as 0 is below 16. The limit must
    // also hold for the bytes that really arrive.
    const BytesRead bounded = Files::ReadRegularFile(path, 16);
    EXPECT_EQ(bounded.status, BytesRead::Status::Unusable);
    EXPECT_EQ(bounded.reason.toStdString(), "it is larger than 16 bytes");
}

TEST_F(StoredBytesTest, NothingThereIsAbsentAndAnUnreachableFileIsUnusable) {
    // An empty path counts as absent, the same as a name that is not there.
    EXPECT_EQ(Files::ReadRegularFile(QString()).status, BytesRead::Status::Absent);
    EXPECT_EQ(Files::ReadRegularFile(Path("missing")).status, BytesRead::Status::Absent);
    // The link exists but its target does not. Reading follows the link, so the answer is absent
    // and not unusable.
    QFile::link(Path("missing"), Path("dangling"));
    EXPECT_EQ(Files::ReadRegularFile(Path("dangling")).status, BytesRead::Status::Absent);
    Put("file", "x");
    // A plain file stands where a folder is needed, which the system reports differently from a
    // missing name. Only the start of the reason is compared, so the rest of the wording is free.
    const BytesRead below = Files::ReadRegularFile(Path("file/below"));
    EXPECT_EQ(below.status, BytesRead::Status::Unusable);
    EXPECT_TRUE(below.reason.startsWith(QLatin1String("it cannot be opened"))) << below.reason.toStdString();
}

TEST_F(StoredBytesTest, ABadEntryIsMovedAsideAsItIsAndNeverOpened) {
    for (const Hostile kind : {Hostile::Fifo, Hostile::LinkToZero, Hostile::LinkToFifo,
                               Hostile::TooLarge, Hostile::Folder}) {
        SCOPED_TRACE(HostileName(kind));
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
        QDir(Elsewhere()).removeRecursively();
        const QString path = Path(QStringLiteral("Memory.txt"));
        PutHostile(kind, path, Elsewhere());
        // Takes the first name for set-aside files. The numbering goes on with 2, so the entry
        // must land at "Memory.txt.bad2"; there is no "bad1".
        Put(QStringLiteral("Memory.txt.bad"), "older");

        const FifoReaderRelease release({path, path + ".bad2", QDir(Elsewhere()).filePath("pipe")});
        OpenWatch watch({folder.path(), Elsewhere()});
        // The move has to work on the entry itself: renaming needs no open, and a link is moved as
        // a link while its target stays where it was.
        EXPECT_EQ(Files::SetAside(path), path + ".bad2");
        EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
        EXPECT_FALSE(release.ReaderSeen());
        // exists() follows links and would call a link with a lost target absent, so the link
        // itself is asked for as well.
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        // The same check as after the setup, now under the new name: the kind of the entry must
        // have survived the move.
        EXPECT_TRUE(IsHostile(kind, path + ".bad2", Elsewhere()));
        QFile older(path + ".bad");
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), "older");
    }
}

TEST_F(StoredBytesTest, SettingAsideGivesUpWhenEveryNameIsTaken) {
    Put("Settings.txt", "{bad");
    Put("Settings.txt.bad", "");
    // With the plain ".bad" above, this takes 999 names, up to ".bad999", after which no further
    // one is tried.
    for (int n = 2; n <= 999; ++n) Put(QStringLiteral("Settings.txt.bad%1").arg(n), "");
    EXPECT_EQ(Files::SetAside(Path("Settings.txt")), QString());
    QFile file(Path("Settings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "{bad");
    // A missing file gives the same empty result as running out of names, so the result alone does
    // not tell the two apart.
    EXPECT_EQ(Files::SetAside(Path("missing")), QString());
}

// What stands at the name before the write. For the link cases the link is in the first folder and
// its target in the other.
enum class Target { Nothing, PlainFile, LinkToPlainFile, Pipe, LinkToPipe, LinkToDevice, Folder };

struct WriteCase {
    const char* name;
    Target target;
    const char* reason;  // "" when written
};

const char kNotPlain[] = "the name is a link to something that is not a plain file";

TEST_F(StoredBytesTest, AWriteReplacesAPlainFileButNeverWhatALinkLeadsToThatIsNone) {
    // A pipe at the name itself is simply replaced by the new file. A link is followed: its target
    // is written if it is a plain file, and the write is refused if it is a pipe or a device.
    const WriteCase cases[] = {
        {"nothing there yet", Target::Nothing, ""},
        {"a plain file", Target::PlainFile, ""},
        {"a link to a plain file elsewhere", Target::LinkToPlainFile, ""},
        {"a pipe in the file's own place", Target::Pipe, ""},
        {"a link to a pipe elsewhere", Target::LinkToPipe, kNotPlain},
        {"a link to a device elsewhere", Target::LinkToDevice, kNotPlain},
        {"a folder", Target::Folder, "a folder has that name"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder.path()).removeRecursively() && QDir().mkpath(folder.path()));
        QDir(Elsewhere()).removeRecursively();
        QDir().mkpath(Elsewhere());
        const QString path = Path(QStringLiteral("Settings.txt"));
        const QString away = QDir(Elsewhere()).filePath(QStringLiteral("target"));
        // mkfifo, mknod and stat take the name as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray awayName = QFile::encodeName(away);
        switch (c.target) {
            case Target::Nothing: break;
            case Target::PlainFile: Put(QStringLiteral("Settings.txt"), "old"); break;
            case Target::LinkToPlainFile: {
                QFile file(away);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("old");
                file.close();
                ASSERT_TRUE(QFile::link(away, path));
                break;
            }
            case Target::Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
            case Target::LinkToPipe:
                ASSERT_EQ(::mkfifo(awayName.constData(), 0600), 0);
                ASSERT_TRUE(QFile::link(away, path));
                break;
            case Target::LinkToDevice:
                // A node of the null device of its own, so that nothing real is at stake.
                if (::mknod(awayName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                    // Making a device node usually needs superuser rights. The continue belongs to
                    // the loop, not the switch, so just this case is left out and the other six
                    // still run.
                    std::cout << "No right to make a device node: " << c.name << " not tried\n";
                    continue;
                }
                ASSERT_TRUE(QFile::link(away, path));
                break;
            case Target::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
        }
        // Stays zeroed where nothing was put at the target. It is compared only for links to a
        // pipe or a device, where the target is known to exist.
        struct stat before {};
        ::stat(awayName.constData(), &before);

        const FifoReaderRelease release({away});
        const Files::Written result = Files::WriteWholeFile(path, "{}");
        EXPECT_EQ(result.reason.toStdString(), c.reason);
        // The result converts to true exactly when it carries no reason.
        EXPECT_EQ(bool(result), *c.reason == '\0');
        EXPECT_FALSE(release.ReaderSeen());
        // For a link the text is read at the target itself. Read through the link's name it would
        // look the same even if the link had been replaced by a file.
        const QString written = c.target == Target::LinkToPlainFile ? away : path;
        if (result) {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "{}");
        }
        if (c.target == Target::LinkToPlainFile) {
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays";
        }
        if (c.target == Target::LinkToPipe || c.target == Target::LinkToDevice) {
            struct stat after {};
            ASSERT_EQ(::stat(awayName.constData(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode) << "what the link leads to stays";
            // The same inode means that the target was not swapped for a new entry of the same
            // kind.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_TRUE(QFileInfo(path).isSymLink());
        }
        if (c.target == Target::Folder) {
            EXPECT_TRUE(QFileInfo(path).isDir());
        }
        // Hidden entries are listed too, so a temporary file with a leading dot would show up
        // here.
        EXPECT_EQ(QDir(folder.path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      .join(", ")
                      .toStdString(),
                  "Settings.txt")
            << "no file left over beside it";
    }
}

struct FailedWrite {
    const char* name;
    QString path;
    bool sizeLimit;
    const char* reason;
};

TEST_F(StoredBytesTest, AFailedWriteTellsTheSystemsReasonAndLeavesTheOldFile) {
    // Failures that hold for the superuser as for anyone: each from a different step.
    Put("Settings.txt", "old");
    const FailedWrite cases[] = {
        {"no path", QString(), false, "there is no folder to keep it in"},
        {"a folder that does not exist", Path("gone/Settings.txt"), false,
         "the folder does not exist"},
        {"a file where the folder should be", Path("Settings.txt/Settings.txt"), false,
         "the folder does not exist"},
        {"a write cut short", Path("Settings.txt"), true,
         "the file would be larger than the system allows"},
    };
    for (const FailedWrite& c : cases) {
        SCOPED_TRACE(c.name);
        // The size limit is there for the write alone. The reset below ends it before the old file
        // is read and the folder listed.
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit) limit.emplace();
        // These 17 bytes differ from the three of "old" from the first one on, so even a partial
        // write in place would show in the check below.
        const Files::Written written = Files::WriteWholeFile(c.path, "{\"a long text\":1}");
        limit.reset();
        EXPECT_FALSE(written);
        EXPECT_EQ(written.reason.toStdString(), c.reason);
        QFile file(Path("Settings.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old");
        // Also shows that the missing folder "gone" was not made on the way.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"Settings.txt"});
    }
}

TEST(WriteErrorText, TheErrorsThatTestsCannotMakeAsTheSuperuserReadPlainly) {
    struct Row {
        int error;
        const char* text;
    };
    // The error numbers are handed over directly, so the wording is checked without a full or
    // read-only disk.
    const Row rows[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk quota is used up"},
        {EACCES, "the folder is read-only"},
        {EROFS, "the disk is read-only"},
    };
    for (const Row& r : rows) EXPECT_EQ(Files::WriteErrorText(r.error).toStdString(), r.text);
    // Any other error in the system's own words.
    EXPECT_TRUE(Files::WriteErrorText(EINVAL).startsWith(QLatin1String("the system says \"")));
}

TEST(NotWrittenText, NamesTheFolderBeforeTheReason) {
    const Files::Written full{QStringLiteral("the disk is full")};
    // Only the folder is taken from the path: "/home/ann/data/Memory.txt" gives "/home/ann/data",
    // and the file's name is left out.
    EXPECT_EQ(Files::NotWrittenText(QStringLiteral("Error Saving 'Memory'"),
                                    QStringLiteral("/home/ann/data/Memory.txt"), full)
                  .toStdString(),
              "Error Saving 'Memory' in \"/home/ann/data\": the disk is full");
    // Without a path the whole part about the folder goes, so no empty pair of quotes appears.
    EXPECT_EQ(Files::NotWrittenText(QStringLiteral("Error Saving 'Memory'"), QString(), full)
                  .toStdString(),
              "Error Saving 'Memory': the disk is full");
}

}  // namespace
