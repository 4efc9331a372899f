// The two files across the program's life: first start, bad files set aside, the quit
// guard and failed writes.
#include "shell/files/session_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "engine/engine.h"
#include "shell/files/data_folder.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "tests/shell/files_fixture.h"
#include "tests/support/hostile_entries.h"

namespace {

using Files::kMemoryFileName;
using Files::kSettingsFileName;

// A session goes through Load, MarkStarted and SaveAtQuit, in that order. Load and SaveAtQuit
// return lists of messages, empty when all went well, and the values travel through the engine's
// globals. The tests change those globals or the files between the steps and check what arrives on
// the other side.
class SessionFilesTest : public FilesTest {
protected:
    // Hidden entries are included so that a leftover temporary file would show. The list is sorted
    // by name, which is why the expected lists put the memory file before the settings file.
    QStringList FolderEntries() const {
        return QDir(QString::fromStdString(Global_Variables::AppFolder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // A run that reaches the window and quits at once.
    QStringList RunAndQuit() {
        Files::SessionFiles session;
        EXPECT_TRUE(session.Load().isEmpty());
        // Without this call SaveAtQuit writes nothing, so tests that need files on disk depend on
        // it.
        session.MarkStarted();
        return session.SaveAtQuit();
    }
};

TEST_F(SessionFilesTest, FirstStartMakesTheFolderAndQuitWritesTheFactoryFiles) {
    // Neither "fresh" nor "share" is created by the test, so making the data folder has to create
    // the missing parents too.
    const QString userData = home.path() + QStringLiteral("/fresh/share");
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData));
    ASSERT_TRUE(Files::MakeDataFolder().Made());
    const QString folder = userData + QStringLiteral("/ZubSoftware/Zub-Q7K");
    EXPECT_EQ(QString::fromStdString(Global_Variables::AppFolder), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(FolderEntries().isEmpty());
    EXPECT_TRUE(Files::MakeDataFolder().Made()) << "an existing folder is fine";

    // Both texts are taken before the run. Loading from an empty folder and quitting must then
    // write exactly this state.
    const QByteArray factorySettings = Files::SettingsFileText();
    const QByteArray clearedMemory = Files::MemoryFileText();
    EXPECT_TRUE(RunAndQuit().isEmpty());
    EXPECT_EQ(FolderEntries(), QStringList({kMemoryFileName, kSettingsFileName}));
    EXPECT_EQ(Contents(kSettingsFileName), factorySettings);
    EXPECT_EQ(Contents(kMemoryFileName), clearedMemory);
}

TEST_F(SessionFilesTest, TheNextRunStartsWhereTheLastOneQuit) {
    // The values are set before RunAndQuit, which loads first. They must survive that load of an
    // empty folder to reach the files.
    Settings_Vars::nDecs = 6;
    Calculator::X() = 42;
    ASSERT_TRUE(RunAndQuit().isEmpty());
    // The reset wipes 6 and 42 from the engine, so the second session can get them from the files
    // alone.
    ResetEngine();
    Files::SessionFiles session;
    EXPECT_TRUE(session.Load().isEmpty());
    EXPECT_EQ(Settings_Vars::nDecs, 6);
    EXPECT_EQ(Calculator::X(), 42);
}

TEST_F(SessionFilesTest, NothingIsWrittenUnlessStartUpFinished) {
    Put(kSettingsFileName, R"({"DECS":6})");
    Put(kMemoryFileName, R"({"Stk-X":5})");
    Files::SessionFiles session;
    EXPECT_TRUE(session.Load().isEmpty());
    // The changed value would show in the file if the quit wrote without MarkStarted having been
    // called.
    Settings_Vars::nDecs = 3;
    EXPECT_TRUE(session.SaveAtQuit().isEmpty());
    EXPECT_EQ(Contents(kSettingsFileName), R"({"DECS":6})");
    EXPECT_EQ(Contents(kMemoryFileName), R"({"Stk-X":5})");

    QFile::remove(Path(kSettingsFileName));
    QFile::remove(Path(kMemoryFileName));
    // A session that has neither loaded nor started must not create files that were missing.
    EXPECT_TRUE(Files::SessionFiles().SaveAtQuit().isEmpty());
    EXPECT_TRUE(FolderEntries().isEmpty());
}

struct BadFile {
    const char* name;
    bool settings;       // which of the two files is bad
    // A null QByteArray is different from an empty one: isNull() is true for the
    // default-constructed value used in the folder rows, but not for the four zero bytes.
    QByteArray bytes;    // its content; null for a folder in its place
    const char* reason;  // part of the explanation
};

TEST_F(SessionFilesTest, ABadFileIsSetAsideAndTheProgramGoesOn) {
    const BadFile cases[] = {
        {"settings not JSON", true, "{bad", "not valid JSON"},
        {"settings an array", true, "[1,2]", "does not hold a JSON object"},
        {"settings a string", true, "\"text\"", "not valid JSON"},
        {"settings cut short", true, R"({"ANGL":"RAD","BCLK":fal)", "not valid JSON"},
        {"settings with a number beyond doubles", true, R"({"VCLK":1e999})",
         "it holds a number outside the range of a double (1e999 at character 9)"},
        {"settings with garbage after the object", true, R"({"DECS":5} x)", "not valid JSON"},
        {"settings a folder", true, QByteArray(), "not a regular file"},
        {"memory not JSON", false, "{bad", "not valid JSON"},
        {"memory an array", false, "[1,2]", "does not hold a JSON object"},
        {"memory cut short", false, R"({"TYPE":"MEMORY","Stk-X":2.5,"REG-0)", "not valid JSON"},
        {"memory with a number beyond doubles", false, " \n{\"Stk-X\":-1e999}",
         "it holds a number outside the range of a double (-1e999 at character 12)"},
        {"memory with a number too small for doubles", false, R"({"Stk-X":1e-400})",
         "it holds a number outside the range of a double (1e-400 at character 10)"},
        {"memory of zero bytes after a crash", false, QByteArray(4, '\0'), "not valid JSON"},
        {"memory a folder", false, QByteArray(), "not a regular file"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        QDir folder(QString::fromStdString(Global_Variables::AppFolder));
        // Clearing the folder also removes the ".bad" entry of the previous row. Otherwise the
        // next file set aside would get another name than the one expected here.
        ASSERT_TRUE(folder.removeRecursively() && folder.mkpath("."));
        // The reset state is recorded before the load, because a bad file must leave its half of
        // the engine exactly like this.
        const QByteArray factorySettings = Files::SettingsFileText();
        const QByteArray clearedMemory = Files::MemoryFileText();
        const QString bad = c.settings ? kSettingsFileName : kMemoryFileName;
        const QString aside = bad + QStringLiteral(".bad");
        if (c.bytes.isNull())
            ASSERT_TRUE(folder.mkdir(bad));
        else
            Put(bad, c.bytes);
        // The other file is good and still read.
        Put(c.settings ? kMemoryFileName : kSettingsFileName,
            c.settings ? R"({"Stk-X":5})" : R"({"DECS":6})");

        Files::SessionFiles session;
        const QStringList problems = session.Load();
        // One problem is expected, since the other file is good. The check must stop the test
        // before problems[0] is read from an empty list.
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(bad)) << problems[0].toStdString();
        // Positions count from 1 and include leading blanks. With a space and a line break before
        // the brace, the minus sign of -1e999 in the memory row is character 12.
        EXPECT_TRUE(problems[0].contains(QLatin1String(c.reason))) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(Path(aside))))
            << problems[0].toStdString();
        if (c.settings) {
            // Nothing from a bad file may be kept, not even its readable start: the settings cut
            // short after "ANGL":"RAD" must still give the factory text.
            EXPECT_EQ(Files::SettingsFileText(), factorySettings);
            EXPECT_EQ(Calculator::X(), 5);
        } else {
            EXPECT_EQ(Files::MemoryFileText(), clearedMemory);
            EXPECT_EQ(Settings_Vars::nDecs, 6);
        }
        // The bad file is moved and not copied, which frees its name for the file written at quit.
        EXPECT_FALSE(QFileInfo::exists(Path(bad)));

        session.MarkStarted();
        EXPECT_TRUE(session.SaveAtQuit().isEmpty());
        // After the move, quitting writes a good file under the usual name, while the bad content
        // stays unchanged under the other one. A folder is set aside as a folder.
        EXPECT_EQ(Contents(bad), c.settings ? Files::SettingsFileText() : Files::MemoryFileText());
        if (c.bytes.isNull())
            EXPECT_TRUE(QFileInfo(Path(aside)).isDir());
        else
            EXPECT_EQ(Contents(aside), c.bytes);
    }
}

TEST_F(SessionFilesTest, AnOlderSetAsideFileIsKept) {
    Put(kSettingsFileName + ".bad", "older");
    Put(kSettingsFileName, "{bad");
    const QStringList problems = Files::SessionFiles().Load();
    ASSERT_EQ(problems.size(), 1);
    // The name ".bad" is taken, so the next one is ".bad2" and the older file is not overwritten.
    EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(Path(kSettingsFileName + ".bad2"))));
    EXPECT_EQ(Contents(kSettingsFileName + ".bad"), "older");
    EXPECT_EQ(Contents(kSettingsFileName + ".bad2"), "{bad");
}

TEST_F(SessionFilesTest, ABadFileThatCannotBeMovedIsNotReplacedAtQuit) {
    Put(kSettingsFileName + ".bad", "older");
    // Together with the plain ".bad" this occupies 999 names, up to ".bad999", so that no name is
    // left for setting the file aside.
    for (int n = 2; n <= 999; ++n)
        Put(kSettingsFileName + QStringLiteral(".bad%1").arg(n), "older");
    Put(kSettingsFileName, "{bad");
    Files::SessionFiles session;
    const QStringList problems = session.Load();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QLatin1String("will not be replaced")))
        << problems[0].toStdString();
    session.MarkStarted();
    EXPECT_TRUE(session.SaveAtQuit().isEmpty());
    // The bad file could not be moved, so the quit leaves it in place instead of overwriting the
    // one copy of its content. This holds back the settings alone, and the memory file is still
    // written.
    EXPECT_EQ(Contents(kSettingsFileName), "{bad");
    EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
}

// Writes beyond a few bytes fail, as on a full disk.
struct WriteFailure {
    const char* name;
    bool needsLimitedUser;  // the superuser writes into read-only folders
    // begin puts the obstacle in place just before the quit, and end removes it right after.
    std::function<void(const QString&folder)> begin, end;
    const char* reason;
};

TEST_F(SessionFilesTest, AFailedWriteIsReportedAndTheOldFileStaysWhole) {
    // The limit is held outside the table because two lambdas share it by reference: one creates
    // it and the other destroys it, which lifts it again.
    std::unique_ptr<FileSizeLimit> limit;
    const WriteFailure cases[] = {
        {"read-only folder", true,
         [](const QString& folder) {
             // The folder can still be listed and entered and its files read, but no file can be
             // created in it.
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         },
         [](const QString& folder) {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "the folder is read-only"},
        {"disk full", false, [&](const QString&) { limit = std::make_unique<FileSizeLimit>(); },
         [&](const QString&) { limit.reset(); }, "the file would be larger than the system allows"},
    };
    for (const WriteFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Read-only permissions do not stop the superuser, so the write would succeed and the row
        // could not show a failure.
        if (c.needsLimitedUser && geteuid() == 0) continue;
        Settings_Vars::nDecs = 6;
        Calculator::X() = 9;
        // A first complete run leaves good files with 6 and 9. The failing run then tries to
        // replace them with 3 and 1, so a partly written file would differ from the recorded
        // bytes.
        ASSERT_TRUE(RunAndQuit().isEmpty());
        const QByteArray oldSettings = Contents(kSettingsFileName),
                         oldMemory = Contents(kMemoryFileName);

        Files::SessionFiles session;
        ASSERT_TRUE(session.Load().isEmpty());
        session.MarkStarted();
        Settings_Vars::nDecs = 3;
        Calculator::X() = 1;
        const QString folder = QString::fromStdString(Global_Variables::AppFolder);
        c.begin(folder);
        const QStringList failures = session.SaveAtQuit();
        // The obstacle is removed before anything is checked, so a failed check cannot leave the
        // folder read-only or the size limit in force.
        c.end(folder);

        const QString where = QStringLiteral(" in \"%1\": ").arg(folder) + c.reason;
        // Both files are reported, the settings first: the failure of one does not stop the
        // attempt for the other.
        EXPECT_EQ(failures,
                  QStringList({"Error Saving 'Settings'" + where, "Error Saving 'Memory'" + where}));
        EXPECT_EQ(Contents(kSettingsFileName), oldSettings);
        EXPECT_EQ(Contents(kMemoryFileName), oldMemory);
        EXPECT_EQ(FolderEntries(), QStringList({kMemoryFileName, kSettingsFileName}))
            << "no leftovers";
    }
}

TEST_F(SessionFilesTest, AFailedSettingsWriteStillLetsTheMemoryBeWritten) {
    QDir folder(QString::fromStdString(Global_Variables::AppFolder));
    // The folder inside makes this one non-empty, and it must still be there after the failed
    // write.
    ASSERT_TRUE(folder.mkpath(kSettingsFileName + "/in the way"));
    Calculator::X() = 7;
    Files::SessionFiles session;
    // Load is left out on purpose in this sequence. It would set the folder aside as a bad file,
    // and the settings could then be written without a failure.
    session.MarkStarted();
    EXPECT_EQ(session.SaveAtQuit(),
              QStringList({QStringLiteral("Error Saving 'Settings' in \"%1\": a folder has that name")
                               .arg(folder.path())}));
    EXPECT_TRUE(QFileInfo(Path(kSettingsFileName + "/in the way")).isDir());
    EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
}

// The start has told the user that nothing of the session is kept: the quit adds no word.
TEST_F(SessionFilesTest, WithoutADataFolderNothingIsReadOrWrittenAndNothingSaid) {
    Put(kSettingsFileName, R"({"DECS":6})");
    // An empty AppFolder means that there is no data folder. The settings file written just before
    // still exists, so a value of 6 below would show that it had been read.
    Global_Variables::AppFolder.clear();
    Files::SessionFiles session;
    EXPECT_TRUE(session.Load().isEmpty());
    EXPECT_NE(Settings_Vars::nDecs, 6);
    session.MarkStarted();
    // Even with start-up marked as finished, the quit must return no failure here.
    EXPECT_TRUE(session.SaveAtQuit().isEmpty());
}

}  // namespace
