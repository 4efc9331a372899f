// The program's life: first start, a round trip of settings and memory through quit and
// start, bad files, the tape at start, colours, failed writes, uncaught exceptions and the
// settings dialog that g ON opens over the window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/panes.h"
#include "settings/dialog/settings_window.h"
#include "shell/app/exception_guard.h"
#include "shell/files/memory_file.h"
#include "shell/files/settings_file.h"
#include "shell/instance/instance_lock.h"
#include "shell/window/main_window.h"
#include "tests/shell/app_fixture.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/hostile_entries.h"
#include "tests/support/qt_console_lines.h"
#include "views/tape/tape_container.h"
#include "views/tape/tape_file.h"

namespace {

using Files::kMemoryFileName;
using Files::kSettingsFileName;

// Hidden names are included and the list is sorted by name, so comparing it with a whole expected
// list also proves that nothing else lies in the folder.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// The program's own lines on standard error, without what Qt says there.
QStringList OwnLines(const ConsoleLines& console) {
    return console.Lines().filter(QRegularExpression(QStringLiteral("^zub-q7k: ")));
}

struct Leftover {
    QString name;
    bool removed;
};

TEST_F(AppTest, StartRemovesTheTemporaryFilesOfAnInterruptedSave) {
    // A temporary name is one of the program's three file names, a dot and six characters. The
    // name .bad999 has six as well but must stay, because bad files are set aside under such
    // names. Of the others, .notes has five characters, .notes12 has seven, and Other.txt is not a
    // file of this program.
    const Leftover entries[] = {
        {kSettingsFileName + ".AbC123", true},
        {kMemoryFileName + ".x1y2z3", true},
        {TapeFile::kFileName + ".QQQQQQ", true},
        {kMemoryFileName + ".bad", false},
        {kMemoryFileName + ".bad999", false},
        {kMemoryFileName + ".notes", false},
        {kMemoryFileName + ".notes12", false},
        {"Other.txt.AbC123", false},
    };
    for (const Leftover& e : entries) Put(e.name, "left");
    // A link of that name may lead anywhere: it is no temporary file of this program.
    Put("elsewhere", "kept");
    // LINK00 has six characters and so fits the pattern; being a link is what must save it. The
    // last check of the test reads through it to the kept file.
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path(kSettingsFileName + ".LINK00")));

    {
        // A second copy holds no lock and touches none of them.
        QLockFile other(Path(kInstanceLockName));
        // The lock is held until the end of this block, where the destructor releases it, so the
        // Start after the block can take it.
        ASSERT_TRUE(other.tryLock(0));
        app = std::make_unique<App>([this](const QString& text) { messages << text; });
        EXPECT_FALSE(app->Start());
        // Quitting after the refused start must not clean up either, so the leftovers are checked
        // after it and not before.
        Quit();
        for (const Leftover& e : entries)
            EXPECT_EQ(Contents(e.name), "left") << e.name.toStdString();
    }
    // The refused start may have left a message; clearing the list makes the next check count only
    // the second start.
    messages.clear();
    Start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    for (const Leftover& e : entries)
        EXPECT_EQ(Contents(e.name), e.removed ? "<absent>" : "left") << e.name.toStdString();
    EXPECT_EQ(Contents(kSettingsFileName + ".LINK00"), "kept");
}

TEST_F(AppTest, FirstStartMakesTheDataFolderAndQuitWritesTheFactoryFiles) {
    const QString userData = home.path() + QStringLiteral("/fresh/share");
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData));
    // With AppFolder empty, start-up has to work out the folder from XDG_DATA_HOME instead of
    // using the one the fixture works with.
    Global_Variables::AppFolder.clear();
    // Both texts are taken before the start, while the engine is still in its factory state, and
    // are compared byte for byte with what the quit writes.
    const QByteArray factorySettings = Files::SettingsFileText();
    const QByteArray clearedMemory = Files::MemoryFileText();

    Start();
    const QString folder = userData + QStringLiteral("/ZubSoftware/Zub-Q7K");
    EXPECT_EQ(QString::fromStdString(Global_Variables::AppFolder), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Entries(folder), QStringList({kInstanceLockName}))
        << "nothing but the lock is written before the quit";
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().clientArea()->size(), QSize(720, 420));
    EXPECT_FALSE(Global_Variables::bPrint);

    Quit();
    EXPECT_TRUE(messages.isEmpty());
    // The lock file is missing from this list, so the quit must have removed it.
    EXPECT_EQ(Entries(folder),
              QStringList({kMemoryFileName, TapeFile::kFileName, kSettingsFileName}));
    EXPECT_EQ(Contents(kSettingsFileName), factorySettings);
    EXPECT_EQ(Contents(kMemoryFileName), clearedMemory);
    EXPECT_EQ(Contents(TapeFile::kFileName), "") << "an empty tape is a file without lines";
}

// Without its pictures the face would show wrong digits or black keys without a word.
TEST_F(AppTest, AMissingPictureOrSoundStopsTheStartWithOneMessageBeforeAnyWindow) {
    QTemporaryDir bare;  // an executable's folder with none of the files beside it
    // The capture has to exist before the start whose lines it collects.
    const ConsoleLines console;
    app = std::make_unique<App>([this](const QString& text) { messages << text; },
                                Install::PathsFrom(bare.path()));
    EXPECT_FALSE(app->Start());
    EXPECT_FALSE(app->HandedOver()) << "main then ends with a failure";
    EXPECT_EQ(app->Window(), nullptr);
    // None of the files is there, yet a single message must come, naming one picture and the
    // folder that was searched.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("\"d00.png\"")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(bare.path())));
    EXPECT_EQ(OwnLines(console), QStringList{"zub-q7k: " + messages[0]});
    Quit();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(Entries(QString::fromStdString(Global_Variables::AppFolder)).isEmpty())
        << "no lock taken, nothing written";
}

// XDG_DATA_HOME read-only or a file: the user is told once, and the quit adds nothing.
TEST_F(AppTest, ADataFolderThatCannotBeMadeIsSaidOnceAndNothingIsWritten) {
    struct Case {
        const char* name;
        const char* dataHome;
        const char* inTheWay;  // a plain file where a folder should be
    };
    // In the first case XDG_DATA_HOME itself is a plain file, so no folder can be made below it.
    // In the second it is a real folder, but a file holds the place of the program's own folder at
    // the end of the path. Both must give the same reason.
    const Case cases[] = {
        {"the user data folder is a file", "file", "file"},
        {"the program's folder is a file", "share", "share/ZubSoftware/Zub-Q7K"},
    };
    // The reason is taken from the system's own text for ENOTDIR, so the test does not depend on
    // its wording.
    const QString reason = QString::fromLocal8Bit(std::generic_category().message(ENOTDIR));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir userHome;
        const QDir root(userHome.path());
        const QString inTheWay = root.filePath(c.inTheWay);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(inTheWay).path()));
        {
            QFile file(inTheWay);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(c.dataHome)));
        const QString expected =
            QStringLiteral("The data folder \"%1\" cannot be made (%2), so nothing of this "
                           "session will be kept.")
                .arg(QDir::toNativeSeparators(root.filePath(c.dataHome) + "/ZubSoftware/Zub-Q7K"),
                     reason);
        messages.clear();
        const ConsoleLines console;
        // The loop runs two programs in one process, so the second must not inherit the engine
        // state of the first.
        StartAfresh();
        EXPECT_TRUE(Window().isVisible()) << "the calculator still runs";
        EXPECT_EQ(messages, QStringList{expected});
        EXPECT_EQ(OwnLines(console), QStringList{"zub-q7k: " + expected});
        // A printed row gives the quit a tape worth keeping, so its silence below is not just due
        // to having nothing to save.
        Global_Variables::objTape->PrintKey("[ √x ] =", "+1.41");
        Quit();
        EXPECT_EQ(messages, QStringList{expected}) << "nothing more at quit";
        EXPECT_EQ(OwnLines(console).size(), 1);
        QFile file(inTheWay);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "mine");
        // The single entry is the file itself in the first case and the share folder in the
        // second.
        EXPECT_EQ(Entries(userHome.path()).size(), 1) << "nothing made beside it";
    }
}

TEST_F(AppTest, TheNextStartFindsTheCalculatorAsTheUserLeftIt) {
    Start();
    using namespace Calculator;
    // The values are chosen to be hard to store: a tiny negative number, and infinity and NaN, for
    // which JSON has no number form. The last two belong to Z and T, which are checked by name
    // below.
    Stk = {1.5, 5, -2e-300, std::numeric_limits<double>::infinity(),
           std::numeric_limits<double>::quiet_NaN()};
    StoReg[0] = 3;
    StoReg[kRegI] = -7.25;
    bFlag[9] = true;
    PrgLst.Set(1, "42|21|11");
    PrgLst.Set(3, "44|40|5");
    randNum.SetSeed(0.5);
    Settings_Vars::nDecs = 4;
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    Settings_Vars::iDspBrth = 3;
    Settings_Vars::bTrace = true;
    Settings_Vars::keyAsciiEquiv.Set(120, 5);
    Global_Variables::angMode = "RAD";
    Global_Variables::scrScale = 0.4;
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    // These texts describe the state before the restart. Restart resets the engine between quit
    // and start, so equal texts afterwards can only come from the files.
    const QByteArray settings = Files::SettingsFileText();
    const QByteArray memory = Files::MemoryFileText();

    Restart();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Files::SettingsFileText(), settings);
    EXPECT_EQ(Files::MemoryFileText(), memory);
    // NaN is not equal even to itself, so these two entries are tested by kind and not by value.
    EXPECT_TRUE(std::isinf(Stk[kZ]));
    EXPECT_TRUE(std::isnan(Stk[kT]));
    EXPECT_EQ(prgLine, 0);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(120), 5);
    // The display shows X as loaded, in the loaded format.
    const std::string shown = dspLine;
    DisplayX();
    EXPECT_EQ(dspLine, shown);
    EXPECT_NE(shown, "+0.00");
    EXPECT_EQ(Global_Variables::colorDsp, DisplayColour(3));
    EXPECT_TRUE(Global_Variables::bPrint);
    // The face measures 2400 by 1400 at scale 1, so 0.4 gives 960 by 560. The open panes add a
    // fixed 250 to the width and 300 to the height, whatever the scale; the tape is 250 wide at
    // scale 0.3 too.
    EXPECT_EQ(Window().clientArea()->size(), QSize(960 + 250, 560 + 300));
}

struct BadStart {
    const char* name;
    QByteArray settings, memory;  // null for a folder in the file's place
    bool settingsBad, memoryBad;
};

TEST_F(AppTest, ABadFileIsSaidOnceAndTheProgramStartsWithNothingLost) {
    // Each good file carries one value that is easy to recognise, 5 in X or 6 decimals, to show
    // that it is loaded even when the other file is bad.
    const BadStart cases[] = {
        {"settings not JSON", "{bad", R"({"Stk-X":5})", true, false},
        {"settings a folder", QByteArray(), R"({"Stk-X":5})", true, false},
        {"memory not JSON", R"({"DECS":6})", "[1,", false, true},
        {"memory not an object", R"({"DECS":6})", "[1]", false, true},
        {"both not JSON", "{", "}", true, true},
    };
    for (const BadStart& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        messages.clear();
        QDir folder(QString::fromStdString(Global_Variables::AppFolder));
        // The folder is emptied for each case, so a .bad file from the case before cannot occupy
        // the name that this case expects.
        ASSERT_TRUE(folder.removeRecursively() && folder.mkpath("."));
        const QByteArray factorySettings = Files::SettingsFileText();
        const QByteArray clearedMemory = Files::MemoryFileText();
        for (const auto& [name, bytes] :
             {std::pair{kSettingsFileName, c.settings}, std::pair{kMemoryFileName, c.memory}}) {
            // A default-constructed array is null, while one made from a literal is not, even an
            // empty one. That lets a row ask for a folder without a further flag.
            if (bytes.isNull())
                ASSERT_TRUE(folder.mkdir(name));
            else
                Put(name, bytes);
        }

        Start();
        EXPECT_TRUE(Window().isVisible());
        // One message is expected even when both files are bad; it then has to name both.
        ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
        EXPECT_EQ(messages[0].contains(kSettingsFileName), c.settingsBad);
        EXPECT_EQ(messages[0].contains(kMemoryFileName), c.memoryBad);
        // The bad file must leave its own half of the state at the factory values, while the good
        // one must still be loaded.
        EXPECT_EQ(c.settingsBad ? Files::SettingsFileText() == factorySettings
                                : Settings_Vars::nDecs == 6,
                  true);
        EXPECT_EQ(c.memoryBad ? Files::MemoryFileText() == clearedMemory : Calculator::X() == 5,
                  true);

        Quit();
        EXPECT_EQ(messages.size(), 1) << "the quit writes without complaint";
        // The engine's state outlives the App, so the expected text can still be produced after
        // the quit.
        EXPECT_EQ(Contents(kSettingsFileName), Files::SettingsFileText());
        EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
        // The bad file is kept beside them, as it was.
        if (c.settingsBad) {
            if (c.settings.isNull()) {
                EXPECT_TRUE(QFileInfo(Path(kSettingsFileName + ".bad")).isDir());
            } else {
                EXPECT_EQ(Contents(kSettingsFileName + ".bad"), c.settings);
            }
        }
        if (c.memoryBad) {
            EXPECT_EQ(Contents(kMemoryFileName + ".bad"), c.memory);
        }

        // The list is not cleared first, so a size of 1 means that this start added no message.
        StartAfresh();
        EXPECT_EQ(messages.size(), 1) << "the next start finds good files";
        app.reset();
    }
}

TEST_F(AppTest, WhatIsNoPlainFileIsSaidOnceSetAsideUnopenedAndTheProgramStarts) {
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    // Two files times five kinds gives ten runs, each with only one file bad and the other one
    // good.
    for (const QString& bad : {kSettingsFileName, kMemoryFileName}) {
        for (const Hostile kind : {Hostile::Fifo, Hostile::LinkToZero, Hostile::LinkToFifo,
                                   Hostile::TooLarge, Hostile::Folder}) {
            SCOPED_TRACE(bad.toStdString() + " as " + HostileName(kind));
            ResetEngine();
            messages.clear();
            QDir folder(QString::fromStdString(Global_Variables::AppFolder));
            ASSERT_TRUE(folder.removeRecursively() && folder.mkpath("."));
            // The result is not checked, because the folder need not exist yet. What an earlier
            // kind left there must not be mistaken for this one's.
            QDir(elsewhere).removeRecursively();
            const bool settingsBad = bad == kSettingsFileName;
            const QByteArray factorySettings = Files::SettingsFileText();
            const QByteArray clearedMemory = Files::MemoryFileText();
            PutHostile(kind, Path(bad), elsewhere);
            Put(settingsBad ? kMemoryFileName : kSettingsFileName,
                settingsBad ? R"({"Stk-X":5})" : R"({"DECS":6})");
            const QString aside = Path(bad + QStringLiteral(".bad"));

            {
                // Opening a pipe for reading blocks until a writer comes, so a start that opened
                // one could hang. The three names are the places where the pipe can be during the
                // start: under the file's name, set aside, or behind a link.
                const FifoReaderRelease release({Path(bad), aside, elsewhere + "/pipe"});
                OpenWatch watch({folder.path(), elsewhere});
                Start();
                // The filter matches by substring, so it also finds the .bad name: the entry may
                // be opened neither before nor after it is moved. Comparing text instead of a
                // count makes a failure print the names.
                EXPECT_EQ(watch.Opened().filter(bad).join(", ").toStdString(), "");
                EXPECT_FALSE(release.ReaderSeen());
            }
            EXPECT_TRUE(Window().isVisible());
            ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
            EXPECT_TRUE(messages[0].contains(bad)) << messages[0].toStdString();
            EXPECT_FALSE(messages[0].contains(settingsBad ? kMemoryFileName : kSettingsFileName));
            EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(aside)))
                << messages[0].toStdString();
            if (settingsBad) {
                EXPECT_EQ(Files::SettingsFileText(), factorySettings);
                EXPECT_EQ(Calculator::X(), 5);
            } else {
                EXPECT_EQ(Files::MemoryFileText(), clearedMemory);
                EXPECT_EQ(Settings_Vars::nDecs, 6);
            }

            Quit();
            EXPECT_EQ(messages.size(), 1) << "the quit writes without complaint";
            EXPECT_EQ(Contents(kSettingsFileName), Files::SettingsFileText());
            EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
            // The entry must still be of its own kind under the new name, so a link has to stay a
            // link and may not be replaced by what it leads to.
            EXPECT_TRUE(IsHostile(kind, aside, elsewhere)) << "kept aside as it was";
        }
    }
}

// A reader of a pipe that never waits: what anyone writes into the pipe stays there.
class PipeReader {
public:
    // Opening without blocking returns at once although nobody writes yet. While this end is open,
    // a program that opens the pipe for writing does not block either, so an unwanted write shows
    // up as bytes here instead of a hanging test.
    explicit PipeReader(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~PipeReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Open() const { return fd_ >= 0; }
    // Zero means that no writer has the pipe open, and a negative result that nothing is waiting;
    // both come back as an empty array. What is read is taken out of the pipe, so a second call
    // does not return it again.
    QByteArray Written() const {
        char buffer[4096];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        return got > 0 ? QByteArray(buffer, got) : QByteArray();
    }

private:
    int fd_;
};

TEST_F(AppTest, APipeThatCannotBeSetAsideIsLeftAloneAtQuit) {
    // This takes every name for setting a file aside: .bad first, without a number, then .bad2 to
    // .bad999. With 999 names in use the pipe has to stay where it is.
    Put(kSettingsFileName + ".bad", "older");
    for (int n = 2; n <= 999; ++n)
        Put(kSettingsFileName + QStringLiteral(".bad%1").arg(n), "older");
    PutHostile(Hostile::Fifo, Path(kSettingsFileName), QString());
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("will not be replaced")))
        << messages[0].toStdString();

    // The reader is opened only after the start, so it cannot influence how the start treats the
    // pipe, and before the quit, so that a write would be caught.
    const PipeReader reader(Path(kSettingsFileName));
    ASSERT_TRUE(reader.Open());
    Quit();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(IsFifo(Path(kSettingsFileName)));
    EXPECT_EQ(reader.Written(), QByteArray());
    // Leaving the settings alone must not keep the quit from writing the memory.
    EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
}

// The failures are the messages expected from the quit. The folder is left as an empty pair of
// quotes, because its path is known only when the test runs.
struct PipeAtQuit {
    Hostile kind;
    QStringList failures;
};

TEST_F(AppTest, APipePutInAFilesPlaceDuringTheRunNeitherHoldsUpNorTakesTheQuitsWrite) {
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    const PipeAtQuit cases[] = {
        // The pipe's name in the data folder is simply replaced.
        {Hostile::Fifo, {}},
        // What a link leads to outside the data folder is not the program's to replace.
        {Hostile::LinkToFifo,
         {"Error Saving 'Memory' in \"\": the name is a link to something that is not a plain file"}},
    };
    for (const PipeAtQuit& c : cases) {
        SCOPED_TRACE(HostileName(c.kind));
        messages.clear();
        // The first case ends with a plain memory file in this place. It is removed so that the
        // name is free for what the next case puts there.
        QFile::remove(Path(kMemoryFileName));
        QDir(elsewhere).removeRecursively();
        Start();
        PutHostile(c.kind, Path(kMemoryFileName), elsewhere);
        // The reader has to open the pipe itself, which for the link case lies in the other
        // folder.
        const QString pipe =
            c.kind == Hostile::Fifo ? Path(kMemoryFileName) : elsewhere + QStringLiteral("/pipe");
        const PipeReader reader(pipe);
        ASSERT_TRUE(reader.Open());
        Quit();
        // The rows are const, so the folder is filled into a copy. For the plain pipe the list is
        // empty, nothing is replaced, and the quit must be silent.
        QStringList failures = c.failures;
        failures.replaceInStrings(QStringLiteral("\"\""), QStringLiteral("\"%1\"").arg(QFileInfo(Path(kMemoryFileName)).absolutePath()));
        EXPECT_EQ(messages.join('|').toStdString(), failures.join('|').toStdString());
        EXPECT_EQ(reader.Written(), QByteArray()) << "nothing went into the pipe";
        EXPECT_EQ(Contents(kSettingsFileName), Files::SettingsFileText());
        // A pipe directly in the folder must have become a plain file with the memory in it, while
        // a link must still be there with its target untouched.
        if (c.kind == Hostile::Fifo) {
            EXPECT_EQ(Contents(kMemoryFileName), Files::MemoryFileText());
        } else {
            EXPECT_TRUE(IsHostile(c.kind, Path(kMemoryFileName), elsewhere));
        }
    }
}

struct TapeAtStart {
    const char* name;
    const char* settings;
    bool printing;
};

TEST_F(AppTest, TheTapePrintsAtStartOnlyWithTraceOnAndTheTapeShown) {
    const TapeAtStart cases[] = {
        {"trace on, tape shown", R"({"TRACE":true,"WTape":true})", true},
        {"trace on, tape hidden", R"({"TRACE":true,"WTape":false})", false},
        {"trace off, tape shown", R"({"TRACE":false,"WTape":true})", false},
        {"trace off, tape hidden", R"({"TRACE":false,"WTape":false})", false},
    };
    for (const TapeAtStart& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // The flag begins with the opposite of the expected value, so the check passes only if
        // start-up sets it in both directions.
        Global_Variables::bPrint = !c.printing;
        Put(kSettingsFileName, c.settings);
        Start();
        EXPECT_EQ(Global_Variables::bPrint, c.printing);
        app.reset();
    }
}

struct ColourAtStart {
    const char* settings;
    Rgb display;
};

TEST_F(AppTest, StartUpSetsThePaneColoursAndTheDisplayColourFromTheBrightness) {
    // Empty settings leave the brightness at its default, which gives the brightest colour of the
    // three. Brightness 0 gives exactly half of it, 210 becoming 105, and 4 gives about 0.72 of
    // it, 210 becoming 151 and 230 becoming 166.
    const ColourAtStart cases[] = {
        {"{}", {210, 230, 180}},
        {R"({"BRGH":0})", {105, 115, 90}},
        {R"({"BRGH":4})", {151, 166, 130}},
    };
    for (const ColourAtStart& c : cases) {
        SCOPED_TRACE(c.settings);
        // The colours are zeroed so that those of the case before cannot pass for newly set ones.
        Global_Variables::colorDsp = Global_Variables::colorBkgnd = Global_Variables::colorFrm = {};
        Put(kSettingsFileName, c.settings);
        Start();
        EXPECT_EQ(Global_Variables::colorDsp, c.display);
        // The pane colours must be the same in all three cases, since the brightness applies to
        // the display alone.
        EXPECT_EQ(Global_Variables::colorBkgnd, (Rgb{70, 70, 70}));
        EXPECT_EQ(Global_Variables::colorFrm, (Rgb{150, 150, 150}));
        app.reset();
    }
}

TEST_F(AppTest, AStoredScaleIsClampedWhenTheWindowOpens) {
    Put(kSettingsFileName, R"({"WScale":2.0})");
    Start();
    // The stored 2.0 must be brought down to 1.0, and the window must be laid out with the
    // corrected value: 2400 by 1400 is the full size, of which 720 by 420 is 0.3.
    EXPECT_EQ(Global_Variables::scrScale, 1.0);
    EXPECT_EQ(Window().clientArea()->size(), QSize(2400, 1400));
}

TEST_F(AppTest, EachFailedWriteAtQuitIsSaidAndTheQuitGoesOn) {
    Start();
    Put("in the way", "a file");
    const QString inTheWay = Path("in the way");
    // The data folder now points at a plain file, so no file can be written below it.
    Global_Variables::AppFolder = inTheWay.toStdString();
    // False lets the close go ahead, so a failed save does not hold the user in the program. This
    // step reports the settings and the memory only; the tape belongs to the whole quit.
    EXPECT_FALSE(app->Event_CancelClose());
    const QString where = QStringLiteral(" in \"%1\": the folder does not exist").arg(inTheWay);
    EXPECT_EQ(messages.join('|').toStdString(),
              ("Error Saving 'Settings'" + where + "|Error Saving 'Memory'" + where).toStdString());
}

TEST_F(AppTest, TheTapeIsKeptFromOneRunToTheNext) {
    // With both settings on, the tape is shown and printing from the start.
    Put(kSettingsFileName, R"({"TRACE":true,"WTape":true})");
    Start();
    ASSERT_TRUE(Global_Variables::objTape);
    Global_Variables::objTape->PrintKey("[ √x ] =", "+1.41");
    EXPECT_EQ(Contents(TapeFile::kFileName), "<absent>") << "the file waits for the quit";
    Quit();
    EXPECT_FALSE(Global_Variables::objTape) << "the tape went with the window";
    // A row is stored as its keys, a tab, the value and a line feed.
    EXPECT_EQ(Contents(TapeFile::kFileName), "[ √x ] =\t+1.41\n");

    StartAfresh();
    // The global offers only the printing interface, so the cast is needed to reach the rows. It
    // gives null if the object is of another class, hence the assertion.
    auto* tape = dynamic_cast<TapeContainer*>(Global_Variables::objTape);
    ASSERT_TRUE(tape);
    ASSERT_EQ(tape->Rows().Rows().size(), 1u);
    EXPECT_EQ(tape->Rows().Rows().front().keys, "[ √x ] =");
    EXPECT_TRUE(tape->isVisible());
    // The tape begins at the right edge of the face, 720 at scale 0.3, and takes the full height
    // of 420.
    EXPECT_EQ(tape->geometry(), QRect(720, 0, 250, 420));
}

TEST_F(AppTest, AnUnreadableTapeFileIsSaidOnceAfterTheWindowShows) {
    // The byte 0xFF cannot occur in UTF-8 text, so the second line is the faulty one and the first
    // is a good row.
    Put(TapeFile::kFileName, "a\tb\n\xff\n");
    Start();
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    EXPECT_TRUE(messages[0].contains(TapeFile::kFileName + ".bad")) << messages[0].toStdString();
    // The copy set aside must hold the whole file including the bad byte, whereas the file written
    // at quit has only the row that could be read.
    EXPECT_EQ(Contents(TapeFile::kFileName + ".bad"), "a\tb\n\xff\n");
    Quit();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Contents(TapeFile::kFileName), "a\tb\n") << "the rows read before the fault";
}

TEST_F(AppTest, TheQuitWritesTheTapeFirstAndGoesOnWhenAWriteFails) {
    Start();
    Put("in the way", "a file");
    const QString inTheWay = Path("in the way");
    Global_Variables::AppFolder = inTheWay.toStdString();
    Quit();
    const QString where = QStringLiteral(" in \"%1\": the folder does not exist").arg(inTheWay);
    // The joined text fixes the order as well: tape, settings, memory. Each failure is reported
    // and the next write is still tried.
    EXPECT_EQ(messages.join('|').toStdString(),
              ("Error Saving Paper Tape content" + where + "|Error Saving 'Settings'" + where +
               "|Error Saving 'Memory'" + where)
                  .toStdString());
}

TEST_F(AppTest, NothingIsWrittenWhenStartUpNeverFinished) {
    Put(kSettingsFileName, R"({"DECS":6})");
    // The App is built but never started. The decimals then differ from the file, 3 against 6, so
    // a write at quit would be visible in it.
    app = std::make_unique<App>([this](const QString& text) { messages << text; });
    Settings_Vars::nDecs = 3;
    Quit();
    EXPECT_EQ(Contents(kSettingsFileName), R"({"DECS":6})");
    EXPECT_EQ(Contents(kMemoryFileName), "<absent>");
    EXPECT_TRUE(messages.isEmpty());
}

// It has no standard base class and so no message to show, only a type name, which includes the
// unnamed namespace.
struct Oops {};

class ThrowingObject : public QObject {
public:
    // The exception has to travel out through Qt's sendEvent before the guard can catch it.
    bool event(QEvent*) override { throw std::logic_error("handler failed"); }
};

// The work is a plain function pointer, so the lambdas in the table may not capture anything.
struct Uncaught {
    const char* name;
    void (*work)();
    QString text;
};

TEST_F(AppTest, AnUncaughtExceptionIsShownAndTheProgramGoesOn) {
    const QString unexpected = QStringLiteral("An error that the program did not expect.");
    // The text shown is the type name, an empty line and the message. What is not a standard
    // exception has no message, so the general sentence takes its place, as for the thrown 42.
    const Uncaught cases[] = {
        {"standard exception", [] { throw std::runtime_error("boom"); },
         "std::runtime_error\n\nboom"},
        {"from an event handler",
         [] {
             ThrowingObject target;
             QEvent event(QEvent::User);
             QCoreApplication::sendEvent(&target, &event);
         },
         "std::logic_error\n\nhandler failed"},
        {"not an exception class", [] { throw 42; }, "int\n\n" + unexpected},
        {"a class of its own", [] { throw Oops{}; },
         "(anonymous namespace)::Oops\n\n" + unexpected},
    };
    Start();
    for (const Uncaught& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        EXPECT_FALSE(RunGuarded(c.work));
        EXPECT_EQ(messages, QStringList({c.text}));
        // A run without an exception returns true and adds no message, which also shows that the
        // guard still works after the one it caught.
        EXPECT_TRUE(RunGuarded([] {}));
        EXPECT_EQ(messages.size(), 1);
    }
    EXPECT_TRUE(app->Event_UnhandledException("reason", "message"));
    EXPECT_EQ(messages.last(), "reason\n\nmessage");
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(AppTest, AnErrorWhileAnErrorIsShownOpensNoSecondBox) {
    // The callback throws again while it is showing the first error. That second error must be
    // dropped, so the list holds only the first; once the callback has returned, a later error is
    // shown as usual. The App need not be started for this.
    app = std::make_unique<App>([this](const QString& text) {
        messages << text;
        RunGuarded([] { throw std::runtime_error("again"); });
    });
    EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("first"); }));
    EXPECT_EQ(messages, QStringList({"std::runtime_error\n\nfirst"}));
    RunGuarded([] { throw std::runtime_error("later"); });
    EXPECT_EQ(messages.last(), "std::runtime_error\n\nlater") << "the guard is free again";
}

TEST_F(AppTest, GOnOpensTheSettingsDialogOverTheWindowAndDefaultsLayTheWindowOut) {
    Start();
    Global_Variables::bWinTape = true;
    Window().UpdateLayout();
    Settle();
    // The width is the face's 720 plus 250 for the tape.
    ASSERT_EQ(Window().clientArea()->size(), QSize(970, 420));

    // Key 34 has to come first, as the prefix, and each key is released before the next goes down.
    for (int index : {34, 32}) {  // g ON
        Global_Variables::objCalc->kbdDown(index);
        Global_Variables::objCalc->kbdUp(index);
    }
    SettingsWindow* dialog = nullptr;
    // The dialog has a parent but is a window of its own, so Qt lists it among the top-level
    // widgets. The test gets no pointer to it in another way.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<SettingsWindow*>(w)) dialog = found;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), &Window());

    // The defaults must take effect while the dialog is still open: the tape is hidden and the
    // width falls from 970 to 720 before it is closed.
    dialog->buDefault()->click();
    Settle();
    EXPECT_FALSE(Global_Variables::bWinTape);
    EXPECT_EQ(Window().clientArea()->size(), QSize(720, 420)) << "the tape goes at once";
    dialog->close();
}

}  // namespace
