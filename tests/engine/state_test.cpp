// Engine state: stack primitives, end of entry, the reset and its markers.
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

using namespace Calculator;

namespace {


class StateTest : public EngineTest {};

TEST_F(StateTest, LiftCopiesXUpAndLosesT) {
    SetStack(1, 2, 3, 4);
    Stk[kLastX] = 9;
    bLift = true;
    LiftStack();
    EXPECT_EQ(Stack(), (std::array<double, 4>{1, 1, 2, 3}));
    EXPECT_EQ(Stk[kLastX], 9);
    // The lift uses up the flag, so a second lift needs it to be enabled again.
    EXPECT_FALSE(bLift);
}

TEST_F(StateTest, DropDuplicatesTAndKeepsLift) {
    SetStack(1, 2, 3, 4);
    Stk[kLastX] = 9;
    bLift = false;
    DropStack();
    // Z and T both end as 4, because T moves down and also keeps its value.
    EXPECT_EQ(Stack(), (std::array<double, 4>{2, 3, 4, 4}));
    EXPECT_EQ(Stk[kLastX], 9);
    EXPECT_FALSE(bLift);
}

TEST_F(StateTest, EndOfEditingKeepsOnlyTheStatisticsMarker) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"49", "49"}, {"42", ""}, {"36", ""}, {"48", ""}, {"44|10", ""}, {"", ""}};
    for (const auto& c : cases) {
        // Both ways of ending an entry treat LastFn alike, so each runs on every case from a fresh
        // prefix.
        for (auto end : {EndOfEditing, EndOfEditNeutral}) {
            LastFn = c.before;
            end();
            EXPECT_EQ(LastFn, c.after) << "pending prefix " << c.before;
        }
    }
}

TEST_F(StateTest, EndOfEditingEndsEntryAndEnablesLiftWhileNeutralKeepsLift) {
    for (bool neutral : {false, true}) {
        bEdit = true;
        bUndo = true;
        editNum = "+12";
        parVal = "5";
        // Lift starts off so that enabling it can be seen: EndOfEditing turns it on, while the
        // neutral form leaves it as it was.
        bLift = false;
        neutral ? EndOfEditNeutral() : EndOfEditing();
        EXPECT_FALSE(bEdit);
        EXPECT_FALSE(bUndo);
        EXPECT_TRUE(parVal.empty());
        EXPECT_EQ(editNum, "+12") << "the next entry starts the text afresh";
        EXPECT_EQ(bLift, !neutral);
    }
}

TEST_F(StateTest, EndOfEditingShowsTheProgramLineInProgramMode) {
    PrgLst.Set(3, "36");
    prgLine = 3;
    bPrgMode = true;
    EndOfEditing();
    // Only the line number at the front is compared, padded to three digits. How the step itself
    // is written does not matter here.
    EXPECT_EQ(dspLine.substr(0, 5), " 003-");
    bPrgMode = false;
    Stk[kX] = 5;
    EndOfEditing();
    EXPECT_EQ(dspLine.substr(0, 2), "+5");
}

TEST_F(StateTest, InitMemoryClearsMemoryAndKeepsModesAndSettings) {
    // What is set from here on differs from the cleared state, so the checks below can tell a
    // value that was reset from one that was left alone.
    SetStack(1, 2, 3, 4);
    Stk[kLastX] = 5;
    StoReg.fill(7);
    bFlag.fill(true);
    PrgLst.Set(1, "36");
    // A second program line far from the first shows that the clearing does not stop early.
    PrgLst.Set(999, "40");
    GsbRtn = {4, 8};
    prgLine = 12;
    randNum.SetSeed(0.25);
    bEdit = true;
    editNum = "+3";
    bUser = true;
    bUndo = true;
    parVal = "3";
    bLift = false;
    LastFn = "42";
    lblSeq = "STO _";
    bPrgMode = true;
    bPrgRun = true;
    bPause = true;
    Global_Variables::angMode = "RAD";
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 5;
    Global_Variables::bError = true;
    Global_Variables::errTitle = "ERROR: x";
    // This row is a witness: a count of exactly one afterwards means the reset neither emptied the
    // tape nor printed on it.
    host.PrintKey("row", "kept");

    InitMemory();

    EXPECT_EQ(Stk, (std::array<double, 5>{}));
    EXPECT_EQ(StoReg, (std::array<double, 21>{}));
    EXPECT_EQ(bFlag, (std::array<bool, 10>{}));
    // The program keeps its lines as empty strings, so the loop looks at their content and not at
    // a size.
    for (const auto& line : PrgLst) EXPECT_TRUE(line.empty());
    EXPECT_TRUE(GsbRtn.empty());
    EXPECT_EQ(prgLine, 0);
    EXPECT_EQ(randNum.Seed(), 0.0);
    EXPECT_FALSE(bEdit);
    EXPECT_TRUE(editNum.empty());
    EXPECT_FALSE(bUser);
    EXPECT_FALSE(bUndo);
    EXPECT_TRUE(parVal.empty());
    EXPECT_TRUE(bLift);
    // The display reads +0.00 even though fixMode is SCI and nDecs is 5 at this point.
    EXPECT_EQ(dspLine, "+0.00");
    // Kept: the pending prefix, the modes, the settings, the error triple and the tape.
    EXPECT_EQ(LastFn, "42");
    EXPECT_EQ(lblSeq, "STO _");
    EXPECT_TRUE(bPrgMode);
    EXPECT_TRUE(bPrgRun);
    EXPECT_TRUE(bPause);
    EXPECT_EQ(Global_Variables::angMode, "RAD");
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(Settings_Vars::nDecs, 5);
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: x");
    EXPECT_EQ(host.rows.size(), 1u);
}

TEST_F(StateTest, ConventionHelpersPrintOnlyWhilePrinting) {
    Stk[kX] = 2;
    // With an entry running, the print flag is the only thing holding back the first helper, so
    // the empty tape shows that it respects the flag.
    bEdit = true;
    PrintPendingEntry();
    PrintResult("[ √x ] =");
    PrintLabel("[ STO ] 1");
    EXPECT_TRUE(host.rows.empty());

    Global_Variables::bPrint = true;
    PrintPendingEntry();
    PrintResult("[ √x ] =");
    PrintLabel("[ STO ] 1");
    // Once the entry is over, the next call must add nothing, which is why three rows are expected
    // from four calls.
    bEdit = false;
    PrintPendingEntry();
    ASSERT_EQ(host.rows.size(), 3u);
    // A pending entry is printed as X with an empty label, a result as X with its label, and a
    // label with no number.
    EXPECT_EQ(host.rows[0], (TapeRow{"", Global_Methods::Display(2)}));
    EXPECT_EQ(host.rows[1], (TapeRow{"[ √x ] =", Global_Methods::Display(2)}));
    EXPECT_EQ(host.rows[2], (TapeRow{"[ STO ] 1", ""}));
}

TEST_F(StateTest, SetErrorFillsTheTriple) {
    SetError("ERROR: Illegal value", "why");
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: Illegal value");
    EXPECT_EQ(Global_Variables::errMsg, "why");
}

TEST(KeyIndexTest, CodesAndIndexesMatch) {
    EXPECT_EQ(KeyIndexOf(0), 0);
    EXPECT_EQ(KeyIndexOf(16), 16);
    // The codes have gaps while the indexes run on without any: 16 keeps its number, 17 is no key,
    // and 20 takes index 17.
    EXPECT_EQ(KeyIndexOf(20), 17);
    EXPECT_EQ(KeyIndexOf(35), 29);
    EXPECT_EQ(KeyIndexOf(41), 32);
    EXPECT_EQ(KeyIndexOf(48), 37);
    EXPECT_EQ(KeyIndexOf(49), 38);
    for (int bad : {17, 27, 46, 50, -1}) EXPECT_EQ(KeyIndexOf(bad), -1) << bad;
    // Coming back to the same index shows that the 39 codes are valid and differ from one another.
    for (int index = 0; index < 39; ++index) EXPECT_EQ(KeyIndexOf(KeyCodeOf(index)), index);
    // Outside 0 to 38 the answer is -1, which KeyIndexOf in turn rejects with -1.
    EXPECT_EQ(KeyCodeOf(39), -1);
    EXPECT_EQ(KeyCodeOf(-1), -1);
}

}  // namespace
