// Program memory: keying lines in (insert and overwrite mode, full memory) and finding
// label lines.
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/run_program.h"

using namespace Calculator;

namespace {

class ProgramMemoryTest : public EngineTest {
protected:
    // Lines 1..count hold "1", "2", ... so moves are easy to follow.
    void FillLines(int count) {
        for (int line = 1; line <= count; ++line) PrgLst.Set(line, std::to_string(line));
    }
    void ExpectMemoryFull() {
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, "ERROR: Program Memory Overflow");
        EXPECT_EQ(Global_Variables::errMsg, "Program Memory Full");
    }
};

TEST_F(ProgramMemoryTest, EntryFromTheTopStoresLineOneAndEmptiesLineZero) {
    for (std::int64_t pointer : {-1, 0}) {
        ResetEngine();
        FillLines(3);
        PrgLst.Set(0, "stray");
        prgLine = pointer;
        PrgCodeEntry("36");
        EXPECT_EQ(prgLine, 1) << pointer;
        EXPECT_EQ(PrgLst[0], "");
        EXPECT_EQ(PrgLst[1], "36");
        EXPECT_EQ(PrgLst[2], "1") << "insert mode moves the lines down";
        EXPECT_EQ(PrgLst[4], "3");
    }
}

TEST_F(ProgramMemoryTest, InsertMovesTheFollowingLinesDownAndOverwriteReplacesOneLine) {
    FillLines(8);
    prgLine = 4;
    PrgCodeEntry("40");
    EXPECT_EQ(prgLine, 5);
    const std::vector<std::string> inserted = {"", "1", "2", "3", "4", "40", "5", "6", "7", "8", ""};
    for (std::size_t line = 0; line < inserted.size(); ++line)
        EXPECT_EQ(PrgLst[line], inserted[line]) << "line " << line;

    Settings_Vars::bPrgIns = false;
    prgLine = 1;
    PrgCodeEntry("30");
    EXPECT_EQ(prgLine, 2);
    EXPECT_EQ(PrgLst[1], "1");
    EXPECT_EQ(PrgLst[2], "30");
    EXPECT_EQ(PrgLst[3], "3");
    EXPECT_EQ(PrgLst[9], "8") << "the lines below keep their places";
}

// From 998 the entry lands on 999. From 999 the next place would be 1000, so the entry is refused
// in both modes before pointer, memory or display change.
TEST_F(ProgramMemoryTest, TheLastLineTakesAnEntryAndTheNextOneOverflows) {
    for (bool insert : {true, false}) {
        ResetEngine();
        Settings_Vars::bPrgIns = insert;
        prgLine = 998;
        PrgCodeEntry("36");
        EXPECT_EQ(PrgLst[999], "36");
        EXPECT_EQ(prgLine, 999);
        EXPECT_FALSE(Global_Variables::bError);

        const std::string shown = dspLine;
        // Printing is turned on only after the accepted entry, so an empty tape shows that the
        // refused one printed nothing.
        Global_Variables::bPrint = true;
        bEdit = true;
        PrgCodeEntry("40");
        ExpectMemoryFull();
        EXPECT_EQ(prgLine, 999);
        EXPECT_EQ(PrgLst[999], "36");
        EXPECT_EQ(dspLine, shown);
        EXPECT_TRUE(host.rows.empty());
        EXPECT_FALSE(bEdit) << "the entry ends even when nothing is stored";
    }
}

TEST_F(ProgramMemoryTest, InsertIntoFullMemoryRefusesInsteadOfLosingTheLastLine) {
    FillLines(999);
    for (std::int64_t pointer : {5, 998}) {
        // Cleared for each pass, so that ExpectMemoryFull sees the error of this entry and not the
        // one before.
        Global_Variables::bError = false;
        prgLine = pointer;
        PrgCodeEntry("36");
        ExpectMemoryFull();
        EXPECT_EQ(prgLine, pointer);
        for (int line = 1; line <= 999; ++line) ASSERT_EQ(PrgLst[line], std::to_string(line));
    }
    // Overwriting needs no room.
    Global_Variables::bError = false;
    Settings_Vars::bPrgIns = false;
    prgLine = 998;
    PrgCodeEntry("36");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(PrgLst[999], "36");
}

TEST_F(ProgramMemoryTest, OpeningAndRemovingALineMoveTheLinesBelowIt) {
    struct Row {
        const char* name;
        bool insert;
        std::int64_t line;
        int filled;  // lines 1..filled hold their own numbers
        bool done;
        std::vector<std::pair<int, std::string>> expected;  // line, code
    };
    const std::vector<Row> rows = {
        {"insert in the middle", true, 3, 5, true,
         {{2, "2"}, {3, ""}, {4, "3"}, {6, "5"}, {7, ""}}},
        {"insert at line 1", true, 1, 2, true, {{1, ""}, {2, "1"}, {3, "2"}}},
        {"insert at the empty last line", true, 999, 2, true, {{999, ""}, {2, "2"}, {3, ""}}},
        {"insert with the last line in use", true, 5, 999, false,
         {{5, "5"}, {6, "6"}, {999, "999"}}},
        {"insert at line 0", true, 0, 2, false, {{0, ""}, {1, "1"}, {2, "2"}}},
        {"insert past the end", true, 1000, 2, false, {{1, "1"}, {2, "2"}}},
        {"delete in the middle", false, 2, 5, true, {{1, "1"}, {2, "3"}, {4, "5"}, {5, ""}}},
        {"delete the last line", false, 999, 999, true, {{998, "998"}, {999, ""}}},
        {"delete with memory full", false, 1, 999, true, {{1, "2"}, {998, "999"}, {999, ""}}},
        {"delete at line 0", false, 0, 2, true, {{1, "1"}, {2, "2"}}},
        {"delete past the end", false, 1000, 2, true, {{1, "1"}, {2, "2"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngine();
        FillLines(row.filled);
        if (row.insert) {
            EXPECT_EQ(InsertEmptyLine(row.line), row.done);
            // Only a full memory is an error; a line outside 1..999 is simply no line.
            const bool full = row.filled == kLastLine && row.line >= 1 && row.line <= kLastLine;
            if (full)
                ExpectMemoryFull();
            else
                EXPECT_FALSE(Global_Variables::bError);
        } else {
            DeleteLine(row.line);
            EXPECT_FALSE(Global_Variables::bError);
        }
        for (const auto& [line, code] : row.expected)
            EXPECT_EQ(PrgLst[line], code) << "line " << line;
        EXPECT_EQ(prgLine, 0) << "the pointer is the caller's";
    }
}

TEST_F(ProgramMemoryTest, EntryEndsNumberEntryAndEveryPendingPrefix) {
    // The state is set up again for each prefix, because the entry in the previous pass has
    // already cleared it.
    for (const char* pending : {"49", "42", "44|10"}) {
        bEdit = true;
        bUndo = true;
        bLift = false;
        parVal = "5";
        LastFn = pending;
        PrgCodeEntry("36");
        EXPECT_FALSE(bEdit);
        EXPECT_FALSE(bUndo);
        EXPECT_TRUE(bLift);
        EXPECT_EQ(parVal, "");
        EXPECT_EQ(LastFn, "") << pending;
    }
}

TEST_F(ProgramMemoryTest, EntryShowsTheNewLineAndPrintsItsMnemonic) {
    prgLine = 4;
    PrgCodeEntry("36");
    EXPECT_EQ(dspLine, " 005-    36");
    EXPECT_TRUE(host.rows.empty());

    Global_Variables::bPrint = true;
    PrgCodeEntry("42|7|4");
    EXPECT_EQ(dspLine, " 006-42, 7, 4");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ f ] [ FIX ] 4", " 006-42, 7, 4"}}));
}

TEST_F(ProgramMemoryTest, EnterProgramKeysTokensAfterTheCurrentLine) {
    EnterProgram("LBL:A ISG GTO:A RTN");
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(PrgLst[1], "42|21|11");
    EXPECT_EQ(PrgLst[2], "42|6");
    EXPECT_EQ(PrgLst[3], "22|11");
    EXPECT_EQ(PrgLst[4], "43|32");
}

TEST_F(ProgramMemoryTest, FetchLabelSearchesFromTheCurrentLineAndWraps) {
    const struct {
        const char* name;
        std::vector<std::int64_t> labelLines;
        std::int64_t pointer;
        std::int64_t found;
    } cases[] = {
        {"next label after the pointer", {3, 40}, 10, 40},
        {"wraps to the top", {3, 40}, 50, 3},
        {"label on the current line", {3, 40}, 40, 40},
        {"no label", {}, 10, -1},
        {"pointer 999 searches from line 1", {2, 999}, 999, 2},
        {"pointer past the end searches from line 1", {2, 999}, 1000, 2},
        {"pointer -1 searches from line 1", {2, 999}, -1, 2},
        {"pointer 0 searches from line 0", {2, 999}, 0, 2},
        {"label on the last line", {999}, 500, 999},
    };
    for (const auto& c : cases) {
        ResetEngine();
        for (std::int64_t line : c.labelLines) PrgLst.Set(line, "42|21|7");
        PrgLst.Set(20, "42|21|17");  // another label whose text begins alike
        PrgLst.Set(21, "22|7");
        prgLine = c.pointer;
        EXPECT_EQ(FetchLabel("7"), c.found) << c.name;
        EXPECT_EQ(prgLine, c.pointer) << c.name;
    }
}

// A jump finds its label through an index of the label lines: every way program memory
// changes must show in the next search.
TEST_F(ProgramMemoryTest, FetchLabelFollowsEveryChangeOfProgramMemory) {
    const struct {
        const char* name;
        void (*change)();
        std::int64_t found;  // label 7 searched from the pointer the change leaves
    } cases[] = {
        {"a line written before it", [] { PrgLst.Set(5, "42|21|7"); }, 5},
        {"the label line emptied", [] { PrgLst.Clear(10); }, 40},
        {"the label line overwritten", [] { PrgLst.Set(10, "36"); }, 40},
        {"a line keyed in before it", [] {
             prgLine = 3;
             PrgCodeEntry("36");
         }, 11},
        {"a line deleted before it", [] {
             bPrgMode = true;
             prgLine = 3;
             Key("←");
         }, 9},
        {"CLEAR PRGM", [] {
             bPrgMode = true;
             Key("CLPRGM");
         }, -1},
        {"memory reset", [] { InitMemory(); }, -1},
        {"every line written", [] {
             for (std::size_t line = 0; line < PrgLst.size(); ++line) PrgLst.Set(line, "42|21|7");
         }, 1},
        {"another memory assigned", [] {
             ProgramMemory loaded;
             loaded.Set(700, "42|21|7");
             PrgLst = loaded;
         }, 700},
        {"lines rewritten in a loop", [] {
             for (std::size_t line = 0; line < PrgLst.size(); ++line)
                 if (PrgLst[line] == "42|21|7") PrgLst.Set(line, "42|21|8");
         }, -1},
    };
    for (const auto& c : cases) {
        ResetEngine();
        PrgLst.Set(10, "42|21|7");
        PrgLst.Set(40, "42|21|7");
        prgLine = 1;
        // This search makes the index exist before the change. Without it the second search could
        // build a fresh one, and a change the index missed would go unnoticed.
        ASSERT_EQ(FetchLabel("7"), 10) << c.name;
        c.change();
        EXPECT_EQ(FetchLabel("7"), c.found) << c.name;
    }
}

// The decoded lines and the label index are kept while the generation stays: a read of
// a memory that could be written must leave it, and every write must move it.
TEST_F(ProgramMemoryTest, ReadsKeepTheGenerationAndWritesMoveIt) {
    // The memory is passed as non-const, where an operator[] that handed out a writable reference
    // could not tell a read from a write. Set, Clear, ClearAll and assignment are the writes that
    // must count.
    const struct {
        const char* name;
        void (*access)(ProgramMemory&);
        bool changes;
    } cases[] = {
        {"a line read by index", [](ProgramMemory& m) { EXPECT_EQ(m[5], "5"); }, false},
        {"a line read by number", [](ProgramMemory& m) { EXPECT_EQ(m.Line(5), "5"); }, false},
        {"every line read in a loop", [](ProgramMemory& m) {
             std::size_t used = 0;
             for (const std::string& line : m) used += !line.empty();
             EXPECT_EQ(used, 9u);
         }, false},
        {"a line set", [](ProgramMemory& m) { m.Set(5, "36"); }, true},
        {"a line cleared", [](ProgramMemory& m) { m.Clear(5); }, true},
        {"every line cleared", [](ProgramMemory& m) { m.ClearAll(); }, true},
        {"another memory assigned", [](ProgramMemory& m) { m = ProgramMemory(); }, true},
    };
    for (const auto& c : cases) {
        ResetEngine();
        FillLines(9);
        // Taken after FillLines, whose own Set calls move the counter.
        const std::uint64_t before = PrgLst.Generation();
        c.access(PrgLst);
        EXPECT_EQ(PrgLst.Generation() != before, c.changes) << c.name;
    }
}

// Lines read from a file may carry labels that no key makes: they match by their whole text.
TEST_F(ProgramMemoryTest, LabelsOfAnyTextMatchTheirWholeText) {
    const struct {
        const char* label;
        std::int64_t found;
    } cases[] = {
        {"07", 5}, {"", 6}, {"7|1", 7}, {"A", 8}, {"-3", 9}, {"7", -1}, {"0", 0}, {"3", -1},
    };
    PrgLst.Set(0, "42|21|0");
    PrgLst.Set(5, "42|21|07");
    PrgLst.Set(6, "42|21|");
    PrgLst.Set(7, "42|21|7|1");
    PrgLst.Set(8, "42|21|A");
    PrgLst.Set(9, "42|21|-3");
    PrgLst.Set(10, "42|21 |3");
    prgLine = 50;
    for (const auto& c : cases) EXPECT_EQ(FetchLabel(c.label), c.found) << '"' << c.label << '"';
}

// The padding to three digits does not count the sign, so -1 gives -001, and 1000 simply grows to
// four digits.
TEST_F(ProgramMemoryTest, LineNumbersHaveThreeDigitsAndASign) {
    EXPECT_EQ(LineNumberText(0), "000");
    EXPECT_EQ(LineNumberText(7), "007");
    EXPECT_EQ(LineNumberText(999), "999");
    EXPECT_EQ(LineNumberText(1000), "1000");
    EXPECT_EQ(LineNumberText(-1), "-001");
}

}  // namespace
