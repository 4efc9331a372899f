// The tape file: what the opening reads, what the closing writes, files that cannot be
// read, and a write that fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/engine.h"
#include "tests/views/tape_fixture.h"
#include "views/tape/tape_file.h"

namespace {

using RowList = std::vector<TapeEntry>;

// The bytes go to disk as they stand and come back through the whole opening of a pane, so the
// cases also cover the way from the file to the tape, not only the splitting of the text.
struct ReadCase {
    const char* name;
    QByteArray file;
    RowList rows;
};

TEST_F(TapeTest, TheOpeningReadsEachLineAsARow) {
    // A line end closes a row and does not begin one: "\n" gives one empty row, "" gives none, and
    // "a\tb\nc\td" gives two rows with or without a last line end. In "a\tb\tc\td" the first tab
    // parts the two texts and the second ends the display, so c and d are dropped. A carriage
    // return goes only when it stands right before the line end; the one in "a\rb" stays. The
    // literal of the byte order mark is split because the a after it would otherwise count as a
    // hex digit of the escape.
    const ReadCase cases[] = {
        {"keystroke, tab, display", "[ + ] =\t+4.50\n", {{"[ + ] =", "+4.50"}}},
        {"no tab: all keystroke", "→STOP\n", {{"→STOP", ""}}},
        {"two tabs: the rest is dropped", "a\tb\tc\td\n", {{"a", "b"}}},
        {"an empty line: two empty texts", "a\tb\n\nc\td\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"empty keystroke", "\t+12.50\n", {{"", "+12.50"}}},
        {"no final line end", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"one line end alone", "\n", {{"", ""}}},
        {"a final empty line", "a\tb\n\n", {{"a", "b"}, {"", ""}}},
        {"carriage returns", "a\tb\r\nc\r\n\r\n", {{"a", "b"}, {"c", ""}, {"", ""}}},
        {"a carriage return inside", "a\rb\tc\n", {{"a\rb", "c"}}},
        {"an empty file", "", {}},
        {"a byte order mark", "\xEF\xBB\xBF" "a\tb\n", {{"a", "b"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in place between the new pane and its opening, since the opening is
        // when it is read. PutFile truncates, so nothing of the case before remains.
        NewPane();
        PutFile(c.file);
        Open();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(tape->TakeOpenProblems().isEmpty());
        EXPECT_EQ(FileContents(), c.file) << "the file is not touched before the closing";
    }
}

TEST_F(TapeTest, RowsComeBackAfterTheClosingAsTheyWere) {
    // The rows leave either text or both empty, and mix plain with multi-byte characters, because
    // these are where a tab or an encoding could get lost on the way out and back.
    const RowList rows = {
        {"", "+12.50"},          {"[ TAN⁻¹ ] =", "+45.00"}, {"→STOP", ""},
        {"", ""},                {"001-42|21|11", ""},      {"X = -1,234.57", "L"},
        {"[ GSB ] [ A ]→", "Line 001"}, {"Ünïcödé ✓", "−∞"},
    };
    Open();
    for (const TapeEntry& row : rows) tape->PrintKey(row.keys, row.display);
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    // The tab is written even when the display is empty, so the row of two empty texts becomes
    // "\t\n" and "→STOP" becomes "→STOP\t". Read back, both give the same rows as lines without
    // the tab would.
    EXPECT_EQ(FileContents(),
              "\t+12.50\n[ TAN⁻¹ ] =\t+45.00\n→STOP\t\n\t\n001-42|21|11\t\nX = -1,234.57\tL\n"
              "[ GSB ] [ A ]→\tLine 001\nÜnïcödé ✓\t−∞\n");

    // The first pane is deleted here, so the rows compared below can come from the file alone.
    NewPane();
    Open();
    EXPECT_EQ(Rows(), rows);
}

TEST_F(TapeTest, TheOpeningSetsPrintingAndTraceFromTheSettingAndTicksTheMenu) {
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "trace on" : "trace off");
        NewPane();
        checkMarks.clear();
        Settings_Vars::bTrace = trace;
        // Starting from the opposite value shows that the opening itself sets the flag; a value
        // left from before would fail the check.
        Global_Variables::bPrint = !trace;
        Open();
        EXPECT_EQ(Global_Variables::bPrint, trace);
        EXPECT_EQ(tape->buTrace()->bSelect, trace);
        // Exactly one tick and no untick: the vector records each call of the hook in order.
        EXPECT_EQ(checkMarks, std::vector<bool>{true});
        EXPECT_TRUE(Rows().empty()) << "the first start has no file";
        // This also holds in the second pass, after NewPane has deleted an opened pane: without
        // Event_Close no file is written, not even an empty one.
        EXPECT_EQ(FileContents(), "<absent>");
    }
}

TEST_F(TapeTest, TheClosingWritesEveryRowThenStopsPrintingAndUnticksTheMenu) {
    PutFile("old\trow\n");
    // With trace on, the opening turns bPrint on, so the false expected after the closing is a
    // real change.
    Settings_Vars::bTrace = true;
    Open();
    tape->PrintKey("new", "row");
    // Drops the tick of the opening, so that only the marks set by the closing are compared.
    checkMarks.clear();
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    EXPECT_EQ(FileContents(), "old\trow\nnew\trow\n");
    EXPECT_FALSE(Global_Variables::bPrint);
    EXPECT_EQ(checkMarks, std::vector<bool>{false});

    EXPECT_TRUE(tape->Event_Close().isEmpty()) << "a second closing does nothing";
    // Still the single false of the first closing; a second untick would make the vector longer.
    EXPECT_EQ(checkMarks, std::vector<bool>{false});
}

TEST_F(TapeTest, AClearedTapeIsStoredAsAFileWithoutLines) {
    PutFile("a\tb\nc\td\n");
    Open();
    tape->ClearRows();
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    // FileContents tells an empty file from none, which would give "<absent>". The closing must
    // write the cleared tape over the old rows, or they would return at the next start.
    EXPECT_EQ(FileContents(), "");
    NewPane();
    Open();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(TapeTest, APaneThatNeverOpenedLeavesTheFileAlone) {
    PutFile("a\tb\n");
    // The pane made by SetUp has not read the file and holds no rows. If its closing wrote them,
    // the user's stored tape would be replaced by an empty one.
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    EXPECT_EQ(FileContents(), "a\tb\n");
}

// The start told the user that nothing is kept; the quit adds no word of its own.
TEST_F(TapeTest, WithoutADataFolderTheQuitWritesNothingAndSaysNothing) {
    // SetUp has set the folder, so it is cleared here, before the opening looks for the file.
    Global_Variables::AppFolder.clear();
    Open();
    tape->PrintKey("a", "b");
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    // Ticking and unticking go on as usual without a folder; only the storing falls away.
    EXPECT_EQ(checkMarks, (std::vector<bool>{true, false}));
}

TEST_F(TapeTest, AFailedWriteIsReportedOnceAndKeepsPrintingAndTheCheckMark) {
    // Makes the opening set bPrint, so that finding it true at the end shows the failed closing
    // left it alone.
    Settings_Vars::bTrace = true;
    Open();
    tape->PrintKey("a", "b");
    // The folder is made only after the opening. Had it been there before, the opening would have
    // treated it as an unreadable file and moved it aside, and the write would have met no
    // obstacle.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("PaperData.txt")));
    checkMarks.clear();
    EXPECT_EQ(tape->Event_Close(),
              QStringList{QStringLiteral("Error Saving Paper Tape content in \"%1\": a folder has that name")
                              .arg(folder.path())});
    EXPECT_TRUE(QFileInfo(FilePath()).isDir()) << "the folder in the way is left as it is";
    EXPECT_TRUE(Global_Variables::bPrint);
    // A closing that succeeds records false here, so an empty vector means the menu keeps its
    // tick.
    EXPECT_TRUE(checkMarks.empty());
}

TEST_F(TapeTest, AWriteCutShortLeavesTheOldFileWhole) {
    PutFile("old\trow\n");
    Open();
    // Each row takes 37 bytes with its tab and line end, so the tape comes to about 3700 bytes,
    // far over the limit set below, while the old file has 8.
    for (int n = 0; n < 100; ++n) tape->PrintKey("a longer row than the old file", "+1.00");
    // Files may grow to 64 bytes only: the write fails part way.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the closing can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one keeps its saved value, so an ordinary user may
    // raise the soft limit again afterwards.
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for each file the process writes, a redirected test log included, so only
    // the closing runs under it and the checks wait until it is lifted.
    const QStringList failures = tape->Event_Close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(failures, QStringList{QStringLiteral("Error Saving Paper Tape content in \"%1\": "
                                                   "the file would be larger than the system allows")
                                        .arg(folder.path())});
    // The old row survives because the new text does not go straight into the old file; a write in
    // place would have left a truncated mixture.
    EXPECT_EQ(FileContents(), "old\trow\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"PaperData.txt"})
        << "nothing half-written is left behind";
}

struct BadFileCase {
    const char* name;
    // Puts the obstacle at the path of the tape file. It is a function, not bytes, because some
    // cases need a FIFO, a link or a folder, and it returns void as the ASSERT macros inside
    // require.
    std::function<void(const QString& path)> make;
    // Only a part of the message: the test looks for it inside the full text, which also names the
    // place where the file was kept.
    const char* reason;
    RowList rows;  // what stays on the tape
};

TEST_F(TapeTest, AnUnreadableFileIsReportedAndKeptAsideAndTheOpeningGoesOn) {
    const BadFileCase cases[] = {
        {"a line that is not UTF-8",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The byte 0xFF occurs nowhere in valid UTF-8. The two rows before the bad line stay;
             // the good line after it is not read, so g and h must not appear.
             file.write("a\tb\nc\td\ne\xff\tf\ng\th\n");
         },
         "line 3 is not UTF-8 text",
         {{"a", "b"}, {"c", "d"}}},
        {"an overlong encoding on the first line",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // These two bytes are the long form of a slash, which UTF-8 allows only as one byte.
             // A decoder that merely added up the bits would accept them.
             file.write("\xC0\xAF\tx\n");
         },
         "line 1 is not UTF-8 text",
         {}},
        {"a FIFO",
         [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); },
         "it is not a regular file",
         {}},
        {"a link to a FIFO",
         [this](const QString& path) {
             const QString fifo = folder.filePath(QStringLiteral("fifo"));
             // Opening a FIFO for reading normally waits for a writer, so a reader that did not
             // look at the file type first could hang the start of the program.
             ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0600), 0);
             ASSERT_TRUE(QFile::link(fifo, path));
         },
         "it is not a regular file",
         {}},
        {"a folder",
         [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
         "it is not a regular file",
         {}},
        {"larger than 256 MiB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Setting the length gives a file one byte over the limit without writing that many
             // bytes.
             ASSERT_TRUE(file.resize(TapeFile::kMaxBytes + 1));
         },
         "it is larger than 256 MiB",
         {}},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewPane();
        // The name ending in .bad must be free again, whatever the case before left there: a
        // folder needs the recursive removal, a file, link or FIFO the plain one. If it were
        // taken, the next file would go to .bad2.
        QDir(folder.path() + "/PaperData.txt.bad").removeRecursively();
        QFile::remove(FilePath() + ".bad");
        QFile::remove(folder.filePath("fifo"));
        c.make(FilePath());
        Settings_Vars::bTrace = true;
        // With trace on and printing off, bPrint can turn true only if the opening went on past
        // the failed read.
        Global_Variables::bPrint = false;
        checkMarks.clear();
        Open();

        EXPECT_EQ(Rows(), c.rows);
        const QStringList problems = tape->TakeOpenProblems();
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].startsWith("\"PaperData.txt\" could not be read: "))
            << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QLatin1String(c.reason))) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(FilePath() + ".bad")))
            << problems[0].toStdString();
        EXPECT_TRUE(tape->TakeOpenProblems().isEmpty()) << "told once";
        // The first call follows a link to its target and the second looks at the link itself, so
        // together they also see a link whose target is gone. The next check uses the same pair to
        // show that the original name is free.
        EXPECT_TRUE(QFileInfo(FilePath() + ".bad").exists() ||
                    QFileInfo(FilePath() + ".bad").isSymLink());
        EXPECT_FALSE(QFileInfo(FilePath()).exists() || QFileInfo(FilePath()).isSymLink());
        // The rest of the opening still ran.
        EXPECT_TRUE(Global_Variables::bPrint);
        EXPECT_TRUE(tape->buTrace()->bSelect);
        EXPECT_EQ(checkMarks, std::vector<bool>{true});

        // The quit writes a new file beside the one kept.
        EXPECT_TRUE(tape->Event_Close().isEmpty());
        EXPECT_EQ(FileContents(), TapeFile::TapeFileText({c.rows.begin(), c.rows.end()}));
        // The next case creates its own file, folder or link at this path, and mkfifo, mkdir and
        // link all fail when the name is taken.
        QFile::remove(FilePath());
    }
}

TEST_F(TapeTest, ASecondUnreadableFileIsKeptBesideTheFirst) {
    PutFile("first\n");
    // PutFile writes only to the tape's own path, so the earlier kept file is written there first
    // and then renamed.
    ASSERT_TRUE(QFile::rename(FilePath(), FilePath() + ".bad"));
    PutFile("\xff\n");
    Open();
    const QStringList problems = tape->TakeOpenProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QDir::toNativeSeparators(FilePath() + ".bad2")));
    QFile first(FilePath() + ".bad");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first\n");
}

// The rows the tape cannot keep are not lost: the file that holds them is kept aside, and
// the user is told once how many and where.
TEST_F(TapeTest, ALongerFileLoadsItsNewestRowsAndIsKeptAsideWithTheOlderOnes) {
    const std::size_t limit = TapeModel::kMaxRows;
    QByteArray text;
    // The keys count from 0, so a row's text tells its place in the file. With 250000 rows as the
    // limit, rows 0, 1 and 2 are left out, the tape starts at 3 and ends at 250002.
    for (std::size_t n = 0; n < limit + 3; ++n) text += QByteArray::number(qulonglong(n)) + "\tx\n";
    PutFile(text);
    Open();
    const std::deque<TapeEntry>& rows = tape->Rows().Rows();
    ASSERT_EQ(rows.size(), limit);
    EXPECT_EQ(rows.front(), (TapeEntry{"3", "x"}));
    EXPECT_EQ(rows.back(), (TapeEntry{std::to_string(limit + 2), "x"}));

    EXPECT_EQ(tape->TakeOpenProblems(),
              QStringList{QStringLiteral("The tape keeps the newest 250000 rows of "
                                         "\"PaperData.txt\"; the whole file, with its 3 older "
                                         "rows, was kept in \"%1\".")
                              .arg(QDir::toNativeSeparators(FilePath() + ".bad"))});
    EXPECT_TRUE(tape->TakeOpenProblems().isEmpty()) << "told once";
    QFile kept(FilePath() + ".bad");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), text);
    // The name stays free until the quit, because the long file was moved and not copied.
    EXPECT_EQ(FileContents(), "<absent>");

    // The tape is full, so this row pushes out the oldest, 3, and the written file begins with 4.
    tape->PrintKey("new", "row");
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    EXPECT_TRUE(FileContents().startsWith("4\tx\n")) << "the quit writes the tape as it is";
    EXPECT_TRUE(FileContents().endsWith("new\trow\n"));
}

TEST_F(TapeTest, ALongerFileThatCannotBeMovedAsideIsLeftAsItIs) {
    QByteArray text;
    // Counting up to and including the limit gives one row too many, so exactly one older row is
    // at stake, and the message speaks of it in the singular.
    for (std::size_t n = 0; n <= TapeModel::kMaxRows; ++n) text += "row\n";
    PutFile(text);
    // Every name it could be moved to is taken.
    for (int n = 1; n <= 999; ++n) {
        // The first name carries no number and the second is .bad2, the same order in which files
        // are kept aside.
        const QString name = n == 1 ? QStringLiteral(".bad") : QStringLiteral(".bad%1").arg(n);
        QFile taken(FilePath() + name);
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    Open();
    EXPECT_EQ(tape->Rows().Rows().size(), TapeModel::kMaxRows);
    const QStringList problems = tape->TakeOpenProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].toStdString(),
              "The tape keeps the newest 250000 rows of \"PaperData.txt\"; its older row was "
              "left in it: it could not be moved aside, so it will not be replaced when the "
              "program quits.");
    // The tape now differs from the file in its last row too, so a closing that wrote after all
    // would show. It returns no failure because the opening has already told the user.
    tape->PrintKey("new", "row");
    EXPECT_TRUE(tape->Event_Close().isEmpty());
    EXPECT_EQ(FileContents(), text) << "the older row stays";
}

TEST_F(TapeTest, ALongerFileWithALineThatIsNotUtf8KeepsTheNewestRowsBeforeIt) {
    QByteArray text;
    for (std::size_t n = 0; n <= TapeModel::kMaxRows; ++n) text += "row\n";
    // There are two rows more than the limit before the bad line: the limit plus one from the
    // loop, and "last". So the two oldest are dropped and "last" is the newest row kept.
    PutFile(text + "last\n\xff\n");
    const TapeFile::Loaded loaded = TapeFile::Load(FilePath());
    EXPECT_EQ(loaded.rows.size(), TapeModel::kMaxRows);
    EXPECT_EQ(loaded.rows.back(), (TapeEntry{"last", ""}));
    // Both troubles share one text, joined by a line break, so the user reads of the bad line and
    // the dropped rows together.
    EXPECT_TRUE(loaded.problem.contains(
        QLatin1String("is not UTF-8 text.\nThe tape keeps the newest 250000 rows before that "
                      "line. The file was kept as")))
        << loaded.problem.toStdString();
}

struct NewestCase {
    const char* name;
    QByteArray text;
    // The limit is an argument of the reader, which lets three or four lines stand for a file of
    // hundreds of thousands.
    std::size_t maxRows;
    RowList rows;
    std::size_t leftOut;
};

TEST(TapeTextTest, TheNewestRowsAreKept) {
    // Of "a\nb\nc\nd" with a limit of 2, the last line counts although nothing ends it: four
    // lines, two kept, two left out. Of "a\n\n\n" the two empty lines are the newest, so a is the
    // one left out.
    const NewestCase cases[] = {
        {"fewer lines than the limit", "a\nb\n", 3, {{"a", ""}, {"b", ""}}, 0},
        {"exactly the limit", "a\nb\nc\n", 3, {{"a", ""}, {"b", ""}, {"c", ""}}, 0},
        {"one more", "a\nb\nc\nd\n", 3, {{"b", ""}, {"c", ""}, {"d", ""}}, 1},
        {"no final line end", "a\nb\nc\nd", 2, {{"c", ""}, {"d", ""}}, 2},
        {"empty lines count", "a\n\n\n", 2, {{"", ""}, {"", ""}}, 1},
        {"a leading empty line", "\na\n", 1, {{"a", ""}}, 1},
        {"a leading empty line kept", "\na\n", 2, {{"", ""}, {"a", ""}}, 0},
    };
    for (const NewestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeFile::TapeText read = TapeFile::ReadTapeText(c.text, c.maxRows);
        EXPECT_EQ(RowList(read.rows.begin(), read.rows.end()), c.rows);
        // Lines are counted from 1 in the messages, which leaves 0 to mean that every line could
        // be read.
        EXPECT_EQ(read.badLine, 0);
        EXPECT_EQ(read.leftOut, c.leftOut);
    }
}

}  // namespace
