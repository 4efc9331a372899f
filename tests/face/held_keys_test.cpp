// Keys that show something while held and finish at their release, and the keys that
// act at once in both modes.
#include <gtest/gtest.h>

#include <QTimer>

#include "face/display/digit_strip.h"
#include "face/run/running_text.h"
#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;

// Starts from a four-line program with printing on, so a test can follow program lines, tape rows,
// sounds and the display strip through separate Down and Up calls.
class HeldKeysTest : public KeyTest {
protected:
    void SetUp() override {
        KeyTest::SetUp();
        // 2 ENTER 3 +
        const char* lines[] = {"2", "36", "3", "40"};
        // Program lines count from 1, hence n + 1; the lines after the fourth stay empty, which
        // the tests on deleting and skipping rely on.
        for (std::size_t n = 0; n < std::size(lines); ++n) PrgLst.Set(n + 1, lines[n]);
        Global_Variables::bPrint = true;
    }

    // The display strip shows exactly this text.
    bool Shows(const std::string& text) const {
        // Compares rendered pictures, so it sees what the pane really shows even when dspLine has
        // already changed.
        return pane.DigitStrip() == RenderDigitStrip(text, Settings_Vars::nDigits);
    }

    // Gets the text by pointing prgLine at the line and calling DisplayPrg. prgLine is put back
    // afterwards, but dspLine keeps the text of the line asked for.
    std::string LineText(std::int64_t line) {
        const std::int64_t keep = prgLine;
        prgLine = line;
        DisplayPrg();
        const std::string text = dspLine;
        prgLine = keep;
        return text;
    }

    // Sets the mode directly instead of pressing g R/S, and clears the host last so that later
    // checks see only what the tested keys cause.
    void EnterProgramMode(std::int64_t line) {
        bPrgMode = true;
        prgLine = line;
        DisplayPrg();
        pane.DspNumber(dspLine);
        host.Clear();
    }

    std::vector<Sound> Sounds() const {
        std::vector<Sound> s;
        for (const PlayedSound& p : host.sounds) s.push_back(p.sound);
        return s;
    }
};

TEST_F(HeldKeysTest, SstInRunModeShowsTheLineWhileHeldAndRunsItAtTheRelease) {
    prgLine = 1;
    Down("SST");
    EXPECT_EQ(dspLine, " 001-     2");
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_EQ(LastFn, "SST");
    EXPECT_TRUE(host.rows.empty());
    Up("SST");
    EXPECT_EQ(host.rows.front(), (TapeRow{"001-2", ""}));
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(prgLine, 2);
    EXPECT_EQ(LastFn, "");
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_EQ(dspLine.substr(0, 3), "+2.");
    EXPECT_EQ(Sounds(), (std::vector<Sound>{Sound::Click, Sound::ClickUp}));
}

// Here the press changes nothing on the strip. The release moves the pointer from 1 to 2 and
// prints that line without running it.
TEST_F(HeldKeysTest, SstInProgramModeShowsAndPrintsTheNextLineAtTheRelease) {
    EnterProgramMode(1);
    const QImage before = pane.DigitStrip();
    Down("SST");
    EXPECT_EQ(pane.DigitStrip(), before);
    Up("SST");
    EXPECT_EQ(prgLine, 2);
    EXPECT_EQ(dspLine, LineText(2));
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{CodeToKeySeq("36"), dspLine}}));
    EXPECT_EQ(X(), 0) << "nothing executed";
}

// g before SST steps back, and the pointer moves at the press already, from 3 to 2. The release
// differs by mode: X comes back in run mode, while program mode keeps the line shown and prints
// it.
TEST_F(HeldKeysTest, BstShowsThePreviousLineWhileHeld) {
    prgLine = 3;
    Press("g");
    Down("SST");
    EXPECT_EQ(prgLine, 2);
    EXPECT_TRUE(Shows(LineText(2)));
    Up("SST");
    EXPECT_EQ(dspLine.substr(0, 3), "+0.") << "X after the release in run mode";
    EXPECT_TRUE(Shows(dspLine));

    EnterProgramMode(3);
    Press("g");
    Down("SST");
    EXPECT_TRUE(Shows(LineText(2)));
    // Cleared between press and release, so the row found below can only come from the release.
    host.Clear();
    Up("SST");
    EXPECT_EQ(prgLine, 2);
    EXPECT_TRUE(Shows(LineText(2)));
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{CodeToKeySeq("36"), LineText(2)}}));
}

TEST_F(HeldKeysTest, MemShowsTheFreeLinesWhileHeldAndInProgramModePrintsTheLine) {
    EnterProgramMode(4);
    Press("g");
    Down("RCL");
    // The 999 program lines less the four loaded leave 995 free.
    EXPECT_EQ(dspLine, " P-995 r-20");
    EXPECT_TRUE(Shows(dspLine));
    host.Clear();
    Up("RCL");
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{CodeToKeySeq("40"), LineText(4)}}));
    EXPECT_TRUE(Shows(LineText(4)));
}

TEST_F(HeldKeysTest, PrefixShowsTheMantissaInRunModeAndOnlyClearsFInProgramMode) {
    Press("1 . 5");
    Press("f");
    Down("←");
    // The mantissa is shown without its decimal point, so 1.5 reads as 150 and so on until the
    // release restores 1.50.
    EXPECT_EQ(dspLine.substr(0, 4), "+150");
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_TRUE(Global_Variables::buUpEvent);
    Up("←");
    EXPECT_EQ(dspLine.substr(0, 5), "+1.50");
    EXPECT_TRUE(Shows(dspLine));

    EnterProgramMode(4);
    const QImage before = pane.DigitStrip();
    Press("f");
    host.Clear();
    Down("←");
    EXPECT_EQ(LastFn, "");
    // With no release action pending, the Up below must neither print nor touch the program.
    EXPECT_FALSE(Global_Variables::buUpEvent);
    EXPECT_EQ(pane.DigitStrip(), before);
    Up("←");
    EXPECT_TRUE(host.rows.empty());
    EXPECT_EQ(PrgLst[5], "");
    EXPECT_EQ(prgLine, 4);
}

TEST_F(HeldKeysTest, AnotherKeyPressedWhileSstIsHeldTakesOverItsRelease) {
    prgLine = 1;
    Stk[kX] = 4;
    Stk[kY] = 5;
    Down("SST");
    Down("+");
    EXPECT_EQ(LastFn, "");
    Up("+");
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(prgLine, 1) << "the step is not made";
    EXPECT_TRUE(Shows(dspLine));
    Up("SST");
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(Sounds(), (std::vector<Sound>{Sound::Click, Sound::Click, Sound::ClickUp}));
}

TEST_F(HeldKeysTest, SstWrapsFromLine999AndSkipsBackFromAnEmptyLine) {
    PrgLst.Set(999, "36");
    EnterProgramMode(999);
    Press("SST");
    EXPECT_EQ(prgLine, 0);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", LineText(0)}}));

    EnterProgramMode(7);  // empty
    Press("SST");
    EXPECT_EQ(prgLine, 1);
    EXPECT_TRUE(Shows(LineText(1)));
}

// The step runs a code that fails; one dialog must appear, and bError must be down again
// afterwards.
TEST_F(HeldKeysTest, AFailingStepIsReportedAtTheRelease) {
    PrgLst.Set(1, "99");
    prgLine = 1;
    Down("SST");
    Up("SST");
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(HeldKeysTest, ProgramModeAndClearProgramActAtOnce) {
    Press("g R/S");
    EXPECT_TRUE(bPrgMode);
    EXPECT_FALSE(pane.lblPrgm()->isHidden());
    prgLine = 2;
    Press("f R↓");
    EXPECT_EQ(prgLine, 0);
    // ASSERT stops at the first line left over instead of reporting each one.
    for (const std::string& line : PrgLst) ASSERT_EQ(line, "");
    Press("g R/S");
    EXPECT_FALSE(bPrgMode);
    EXPECT_TRUE(pane.lblPrgm()->isHidden());
}

TEST_F(HeldKeysTest, BackArrowDeletesTheLineInProgramModeAndADigitInRunMode) {
    EnterProgramMode(2);
    Press("←");
    EXPECT_EQ(PrgLst[2], "3");
    EXPECT_EQ(PrgLst[5], "");

    bPrgMode = false;
    Press("1 2 3 ←");
    EXPECT_EQ(X(), 12);
    // The number is still open for typing, so a further digit would extend 12.
    EXPECT_TRUE(bEdit);
}

TEST_F(HeldKeysTest, RunStopInRunModeStartsTheRunAtLineOne) {
    Press("1 2");
    host.Clear();
    prgLine = 0;
    Press("R/S");
    EXPECT_TRUE(bPrgRun);
    EXPECT_TRUE(pane.RSTimer()->isActive());
    EXPECT_EQ(pane.RSTimer()->interval(), 100);
    EXPECT_FALSE(pane.RSTimer()->isSingleShot());
    EXPECT_EQ(prgLine, 1);
    EXPECT_TRUE(Shows(kRunningText));
    // Neither prints nor ends the number being keyed in: the program's lines do.
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"RUN→", ""}}));
    EXPECT_TRUE(bEdit);

    // Puts the run out by hand so that the next R/S counts as a fresh start rather than a stop.
    pane.RSTimer()->stop();
    bPrgRun = false;
    prgLine = 3;
    Press("R/S");
    EXPECT_EQ(prgLine, 3) << "a pointer above 1 stays";
}

}  // namespace
