// Key sequences pressed on the face: the state each leaves, the engine operation a
// completed sequence reaches in run mode, and the line it records in program mode.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;

// Replays key sequences on a shared pane. A test may run many rows, so the helpers rebuild the
// starting state between rows, where the fixture's own set-up would act only once per test.
class KeySequenceTest : public KeyTest {
protected:
    // Labels for the sequences that jump to or run one.
    void LoadLabels() {
        const char* lines[] = {"42|21|11", "42|21|12", "42|21|14", "42|21|15", "42|21|5",
                               "43|32"};
        std::size_t n = 1;
        for (const char* code : lines) PrgLst.Set(n++, code);
        prgLine = 0;
    }

    // The timer stops first, so a program started by the previous row cannot tick into this one.
    // Labels go in after the engine reset, and the records are emptied last, so a row sees only
    // the calls and host effects of its own keys.
    void Fresh() {
        pane.RSTimer()->stop();
        ResetEngine();
        LoadLabels();
        calls.clear();
        host.Clear();
    }

    // Both halves are needed: a press during a run clears bPrgRun but leaves the timer active
    // until its next tick, so the timer alone does not mean that a program is running.
    bool RunStarted() const { return bPrgRun && pane.RSTimer()->isActive(); }
};

// One sequence, with keys separated by spaces, and the pending state it leaves. lastFn joins key
// codes with a bar: f is 42 and SST is 21, so "f SST" leaves "42|21". An empty lastFn means
// nothing is pending.
struct StateRow {
    const char* keys;
    const char* lastFn;
    const char* label;
};

TEST_F(KeySequenceTest, PrefixKeysWalkTheStatesAndTheirLabels) {
    // A key may extend, replace or cancel what is pending. For "STO ÷ +" the state goes 44, then
    // 44|10, then 44|40: the + replaces the ÷ and keeps the STO. "STO f" drops the STO and leaves
    // 42, and a second f cancels the first.
    const StateRow rows[] = {
        {"f", "42", ""},
        {"f f", "", ""},
        {"f g", "43", ""},
        {"g g", "", ""},
        {"STO", "44", "STO _"},
        {"STO RCL", "45", "RCL _"},
        {"STO f", "42", ""},
        {"RCL g", "45|43", ""},
        {"RCL g g", "43", ""},
        {"GTO", "22", "GTO _"},
        {"GSB", "32", "GSB _"},
        {"f SST", "42|21", "LBL _"},
        {"f GTO", "42|22", "HYP _"},
        {"g GTO", "43|22", "HYP⁻¹ _"},
        {"f 7", "42|7", "FIX_"},
        {"f 8", "42|8", "SCI_"},
        {"f 9", "42|9", "ENG_"},
        {"g 4", "43|4", "SF_"},
        {"g 5", "43|5", "CF_"},
        {"g 6", "43|6", "FS?_"},
        {"STO ÷", "44|10", "STO÷ _"},
        {"STO yˣ", "44|14", "STO^ _"},
        {"STO ×", "44|20", "STOx _"},
        {"STO −", "44|30", "STO- _"},
        {"STO ÷ +", "44|40", "STO+ _"},
        {"RCL ÷", "45|10", "RCL÷ _"},
        {"RCL yˣ", "45|14", "RCL^ _"},
        {"RCL ×", "45|20", "RCLx _"},
        {"RCL −", "45|30", "RCL- _"},
        {"RCL +", "45|40", "RCL+ _"},
        {"STO .", "44|48", "STO 1_"},
        {"RCL .", "45|48", "RCL 1_"},
        // Family tests continue a sequence across a changed second part.
        {"STO . ÷", "44|10", "STO÷ _"},
        {"RCL g ×", "45|20", "RCLx _"},
        {"GTO .", "22|48", "GTO. ___"},
        {"GTO . 1", "22|48", "GTO .1__"},
        {"GTO . 1 2", "22|48", "GTO .12_"},
        {"SST", "", ""},
    };
    for (const StateRow& r : rows) {
        SCOPED_TRACE(r.keys);
        // Without this a prefix left pending by one row would become the start of the next.
        Fresh();
        Press(r.keys);
        EXPECT_EQ(LastFn, r.lastFn);
        EXPECT_EQ(lblSeq, r.label);
        // The release showed them.
        EXPECT_EQ(pane.lblSequence()->text().toStdString(), r.label);
        // isHidden is asked because isVisible would also be false whenever the window itself is
        // not on screen. The comparison is with the whole state, so "42|21" must hide the F again.
        EXPECT_EQ(!pane.lblF()->isHidden(), LastFn == "42");
        EXPECT_EQ(!pane.lblG()->isHidden(), LastFn == "43");
        // A sequence that is still pending must not have reached an operation. The last call may
        // only be one that acts at once: f, g, or the SST of the last row.
        EXPECT_TRUE(calls.empty() || calls.back().code == "42" || calls.back().code == "43" ||
                    calls.back().code == "21")
            << calls.back().code;
    }
}

// Separates the engine's label, emptied when a key goes down, from the text on the face, refreshed
// when the key comes up. Down and Up are therefore sent one at a time.
TEST_F(KeySequenceTest, TheNextPressEmptiesTheLabel) {
    Fresh();
    Down("STO");
    EXPECT_EQ(lblSeq, "STO _");
    Up("STO");
    Down("ENTER");
    EXPECT_EQ(lblSeq, "");
    EXPECT_EQ(pane.lblSequence()->text(), "STO _") << "shown until the next release";
    Up("ENTER");
    EXPECT_EQ(pane.lblSequence()->text(), "");
}

// A sequence and the last engine call it should lead to. Earlier calls are not compared, since f
// and g are run as codes of their own on the way.
struct RunRow {
    const char* keys;
    Procedure procedure;  // of the last code run; nullptr for none
    const char* operand;  // the operand the operation reads; "" when it reads none
    bool runStarts;
};

TEST_F(KeySequenceTest, CompletedSequencesRunTheirOperationInRunMode) {
    const RunRow rows[] = {
        {"5", Op("5"), "", false},
        {"f f 5", Op("5"), "", false},
        {"÷", Key10, "", false},
        {"f ÷", Key4210, "", false},
        {"g ÷", Key4310, "", false},
        {"√x", Key11, "", false},
        {"g √x", Key4311, "", false},
        {"g 1/x", Key4315, "", false},
        {"f CHS", Key4216, "", false},
        {"f 0", Key4200, "", false},
        {"f 6", Key4206, "", false},
        {"g 3", Key4303, "", false},
        {"g 9", Key4309, "", false},
        {"f g 7", Key4307, "", false},
        {"f 7 4", Key4207, "4", false},
        {"f 8 2", Key4208, "2", false},
        {"f 9 3", Key4209, "3", false},
        {"g 4 3", Key4304, "3", false},
        {"g 5 3", Key4305, "3", false},
        {"g 6 3", Key4306, "3", false},
        {"STO 5", Key44, "5", false},
        {"STO RCL 5", Key45, "5", false},
        {"STO ÷ 5", Key4410, "5", false},
        {"STO yˣ 5", Key4414, "5", false},
        {"STO ÷ + 5", Key4440, "5", false},
        {"STO . 5", Key4448, "5", false},
        {"STO (i)", Key4424, "24", false},
        {"STO . (i)", Key4424, "24", false},
        {"STO × I", Key4420, "25", false},
        {"STO I", Key4425, "25", false},
        {"STO ENTER", Key4436, "", false},
        {"RCL 5", Key45, "5", false},
        {"RCL g 5", Key45, "5", false},
        {"RCL − 5", Key4530, "5", false},
        {"RCL . 5", Key4548, "5", false},
        {"RCL (i)", Key4524, "24", false},
        {"RCL + (i)", Key4540, "24", false},
        {"RCL I", Key4525, "25", false},
        {"RCL ENTER", Key4536, "", false},
        // The seed rows test the exact prefix.
        {"RCL ÷ ENTER", Key36, "", false},
        {"RCL Σ+", Key4549, "", false},
        {"RCL g Σ+", Key49, "", false},
        // A key that does not continue a sequence abandons it.
        {"STO SIN", Key23, "", false},
        {"f GTO SIN", Key4222, "23", false},
        {"g GTO COS", Key4322, "24", false},
        {"f GTO TAN", Key4222, "25", false},
        {"f SIN", Key4223, "", false},
        {"f (i)", Key4224, "", false},
        {"f I", Key4225, "", false},
        {"g TAN", Key4325, "", false},
        {"GTO 5", Key22, "5", false},
        {"GTO A", Key22, "11", false},
        {"GTO B", Key22, "12", false},
        {"GTO I", Key2225, "25", false},
        {"GTO . I", Key2225, "25", false},
        {"GTO . 1 2 3", Key2248, "123", false},
        {"GSB 5", Key22, "5", true},
        {"GSB A", Key32, "11", true},
        {"GSB I", Key3225, "25", false},
        {"f SST 5", Key22, "5", true},
        {"f SST A", Key4221, "11", false},
        {"f A", Key4211, "11", true},
        {"f E", Key4215, "15", true},
        {"f R/S", Key4231, "", false},
        {"g GSB", Key4332, "", false},
        {"f GSB", Key4232, "", false},
        {"f x⇄y", Key4234, "", false},
        {"g ←", Key4335, "", false},
        {"f ENTER", Key4236, "", false},
        {"g ENTER", Key4336, "", false},
        {"f STO", Key4244, "", false},
        {"g STO", Key4344, "", false},
        {"f .", Key4248, "", false},
        {"g .", Key4348, "", false},
        {"f Σ+", Key4249, "", false},
        {"g Σ+", Key4349, "", false},
        {"f EEX", Key4226, "", false},
        {"g EEX", Key4326, "", false},
        {"g R↓", Key4333, "", false},
        {"f −", Key4230, "", false},
        {"g +", Key4340, "", false},
        {"f ×", Key4220, "", false},
        {"g ×", Key4320, "", false},
        {"STO", nullptr, "", false},
    };
    for (const RunRow& r : rows) {
        SCOPED_TRACE(r.keys);
        Fresh();
        Press(r.keys);
        if (!r.procedure) {
            EXPECT_TRUE(calls.empty());
        } else {
            // Stops here when there is no call, because back() on an empty vector is undefined.
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back().procedure, r.procedure) << calls.back().code;
            // An empty operand in the row means it is not compared, not that the call's operand
            // must be empty.
            if (*r.operand) {
                EXPECT_EQ(calls.back().operand, r.operand);
            }
        }
        EXPECT_EQ(RunStarted(), r.runStarts);
        EXPECT_EQ(PrgLst[7], "") << "nothing recorded";
    }
}

TEST_F(KeySequenceTest, GtoDotJumpsToTheThreeDigitLineInBothModes) {
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "program mode" : "run mode");
        Fresh();
        // The mode is set directly rather than by keys, so both passes start from the same state
        // and differ in this flag alone.
        bPrgMode = program;
        // The first jump is left with one digit and given up by f f. The second must start with no
        // digits, so the line is 456 and the earlier 1 plays no part.
        Press("GTO . 1 f f GTO . 4 5 6");
        EXPECT_EQ(prgLine, 456);
        EXPECT_EQ(LastFn, "");
        EXPECT_EQ(lblSeq, "");
        // Starts after the six labels and scans to the end, since a stray record could land near
        // either jump target. ASSERT ends the test at the first one instead of reporting line
        // after line.
        for (std::size_t line = 7; line < PrgLst.size(); ++line) ASSERT_EQ(PrgLst[line], "");
    }
}

// A sequence and the one program line it should write, in the same joined codes as the pending
// state.
struct ProgramRow {
    const char* keys;
    const char* recorded;  // nullptr: nothing
};

TEST_F(KeySequenceTest, CompletedSequencesAreRecordedInProgramMode) {
    // The recorded line is not always the keys as pressed. "f A" becomes 32|11, the same line as
    // "GSB A"; "STO . (i)" loses its dot and becomes 44|24; "STO SIN" gives up the STO and records
    // 23 alone. "RCL g 5" does keep its g, as 45|43|5.
    const ProgramRow rows[] = {
        {"5", "5"},
        {"√x", "11"},
        {"1/x", "15"},
        {"÷", "10"},
        {"ENTER", "36"},
        {"R/S", "31"},
        {"f A", "32|11"},
        {"f E", "32|15"},
        {"g 9", "43|9"},
        {"g 8", "43|8"},
        {"f 0", "42|0"},
        {"f 9 2", "42|9|2"},
        {"g 6 1", "43|6|1"},
        {"STO 5", "44|5"},
        {"STO . 5", "44|48|5"},
        {"STO . (i)", "44|24"},
        {"STO yˣ 3", "44|14|3"},
        {"STO ÷ (i)", "44|10|24"},
        {"RCL + I", "45|40|25"},
        {"RCL g 5", "45|43|5"},
        {"RCL ENTER", "45|36"},
        {"RCL Σ+", "45|49"},
        {"GTO B", "22|12"},
        {"GTO 7", "22|7"},
        {"GTO . I", "22|25"},
        {"GSB 5", "32|5"},
        {"GSB A", "32|11"},
        {"GSB I", "32|25"},
        {"f SST 5", "42|21|5"},
        {"f SST A", "42|21|11"},
        {"f GTO TAN", "42|22|25"},
        {"g GTO SIN", "43|22|23"},
        {"f R/S", "42|31"},
        {"g GSB", "43|32"},
        {"STO SIN", "23"},
        // Acting at once, never recorded.
        {"f ←", nullptr},
        {"f R↓", nullptr},
        {"GTO . 0 0 3", nullptr},
        {"g RCL", nullptr},
        {"SST", nullptr},
    };
    for (const ProgramRow& r : rows) {
        SCOPED_TRACE(r.keys);
        Fresh();
        PrgLst.ClearAll();
        Press("g R/S");
        ASSERT_TRUE(bPrgMode);
        // Entering program mode by g R/S makes calls of its own, which must not count against the
        // row.
        calls.clear();
        Press(r.keys);
        // A null is turned into an empty string first, because comparing a string with a null
        // pointer is undefined.
        EXPECT_EQ(PrgLst[1], r.recorded ? r.recorded : "");
        EXPECT_EQ(PrgLst[2], "");
        EXPECT_EQ(LastFn, "");
        for (const RunCall& call : calls) {
            const bool acts = call.code == "42" || call.code == "43" || call.code == "42|35" ||
                              call.code == "42|33" || call.code == "22|48|003" ||
                              call.code == "43|45" || call.code == "21";
            EXPECT_TRUE(acts) << call.code << " ran in program mode";
        }
        EXPECT_FALSE(RunStarted());
    }
}

TEST_F(KeySequenceTest, UserModeSwapsTheLabelKeysWithTheirPrimaryFunctions) {
    // A shares its key with √x (code 11) and D with yˣ (code 14). In USER mode the plain key runs
    // the label and f brings back the function, so "A" ends in Key4211 and "f A" in Key11.
    const RunRow user[] = {
        {"A", Key4211, "11", true},
        {"D", Key4214, "14", true},
        {"f A", Key11, "", false},
        {"f D", Key14, "", false},
        // A pending sequence does not keep the keys from running labels...
        {"STO D", Key4214, "14", true},
        {"f GTO A", Key4211, "11", true},
        // ...except GTO, GSB, LBL and g, whose rows come first.
        {"GTO A", Key22, "11", false},
        {"GSB B", Key32, "12", true},
        {"f SST A", Key4221, "11", false},
        {"g A", Key4311, "", false},
    };
    for (const RunRow& r : user) {
        SCOPED_TRACE(std::string("USER ") + r.keys);
        Fresh();
        bUser = true;
        Press(r.keys);
        // Each row here expects a call, so there is no branch for a null procedure as in the run
        // mode test.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().procedure, r.procedure) << calls.back().code;
        if (*r.operand) {
            EXPECT_EQ(calls.back().operand, r.operand);
        }
        EXPECT_EQ(RunStarted(), r.runStarts);
    }

    const ProgramRow recorded[] = {{"A", "32|11"}, {"f A", "11"}, {"f yˣ", "14"}};
    for (const ProgramRow& r : recorded) {
        SCOPED_TRACE(std::string("USER, program mode ") + r.keys);
        Fresh();
        bUser = true;
        bPrgMode = true;
        Press(r.keys);
        EXPECT_EQ(PrgLst[1], r.recorded);
    }

    // The rows above set bUser directly; this part goes through the keys, where f RCL turns the
    // mode on and then off again, and the USER label follows.
    Fresh();
    Press("f RCL");
    EXPECT_TRUE(bUser);
    EXPECT_FALSE(pane.lblUser()->isHidden());
    Press("f RCL");
    EXPECT_FALSE(bUser);
    EXPECT_TRUE(pane.lblUser()->isHidden());
}

// The error has two stages. The press only sets bError and starts no run; the release shows the
// dialog and clears the flag. Down and Up are split to look between them.
TEST_F(KeySequenceTest, AMissingLabelStartsNothingAndShowsTheErrorAtTheRelease) {
    Fresh();
    // Takes away label A, which Fresh had just loaded.
    PrgLst.ClearAll();
    Down("f");
    Up("f");
    Down("A");
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_FALSE(RunStarted());
    EXPECT_TRUE(host.dialogs.empty());
    Up("A");
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(KeySequenceTest, APressWhileAProgramRunsOnlyAsksItToStop) {
    Fresh();
    // Leaves a prefix pending so that the check of LastFn below can tell who ended it.
    Press("STO");
    pane.PrgStart();
    host.Clear();
    calls.clear();

    // The press is used up by the stop request: it makes no click, does not draw the key down and
    // enters no digit, and its release runs nothing either.
    Down("5");
    EXPECT_FALSE(bPrgRun);
    EXPECT_TRUE(pane.RSTimer()->isActive()) << "the next tick completes the stop";
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_FALSE(pane.Key(5)->down);
    EXPECT_EQ(LastFn, "");  // PrgStart ended the entry; the press left it alone
    Up("5");
    EXPECT_TRUE(calls.empty());

    // With bPrgRun clear, the same key is entered as usual.
    Press("5");
    EXPECT_EQ(X(), 5);
}

TEST_F(KeySequenceTest, WhileOffOnlyOnActsAndAPendingPrefixSurvives) {
    Fresh();
    // ON is not a continuation of STO, yet it does not abandon it: only the label goes, and 44
    // stays pending through the off period.
    Press("STO ON");
    ASSERT_TRUE(Global_Variables::bOFF);
    EXPECT_EQ(LastFn, "44");
    EXPECT_EQ(lblSeq, "") << "the ON press emptied it";
    host.Clear();
    // A key still clicks while the calculator is off, but is neither drawn down nor passed on, so
    // the pending 44 is untouched.
    Down("7");
    EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{{Sound::Click, 100}}));
    EXPECT_FALSE(pane.Key(7)->down);
    Up("7");
    EXPECT_TRUE(pane.Display()->isHidden());
    EXPECT_EQ(LastFn, "44");
    // After switching on, the 7 completes the STO begun before switching off. Key44 as the last
    // call shows that it was taken as a register number and not as a digit entry.
    Press("ON 7");
    EXPECT_EQ(StoReg[7], X());
    EXPECT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().procedure, Key44);
}

TEST_F(KeySequenceTest, KeyIndexesOutsideTheKeyboardAreIgnored) {
    Fresh();
    Press("STO");
    // Set so that an index wrongly accepted would show: a real press during a run clears this
    // flag.
    bPrgRun = true;
    host.Clear();
    // Valid indexes are 0 to 38, so -1 and 39 are the nearest ones outside on either side.
    for (const int index : {-1, 39, 1000}) {
        pane.kbdDown(index);
        pane.kbdUp(index);
    }
    EXPECT_TRUE(bPrgRun);
    EXPECT_EQ(LastFn, "44");
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(KeySequenceTest, AKeyIsDrawnDownFromItsPressToItsRelease) {
    Fresh();
    Down("9");
    EXPECT_TRUE(pane.Key(9)->down);
    Up("9");
    EXPECT_FALSE(pane.Key(9)->down);
    // The list covers both the press and the release, so exactly one click means that the release
    // added none.
    EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{{Sound::Click, 100}}))
        << "only held keys click at their release";
}

}  // namespace
