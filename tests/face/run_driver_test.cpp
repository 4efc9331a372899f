// Programs run from the face: the start, the run timer's ticks (driven by hand here),
// the stop, the pause and the fast loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>

#include "face/display/digit_strip.h"
#include "face/run/running_text.h"
#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;

// In the line-by-line mode a tick runs one program line, and the end of a run takes one more tick.
// A test therefore calls Tick() once for each line it expects and once more for the stop.
class RunDriverTest : public KeyTest {
protected:
    void SetUp() override {
        KeyTest::SetUp();
        // The tape checks need printing on; tests that want no rows switch it off again
        // themselves.
        Global_Variables::bPrint = true;
    }

    void Load(std::initializer_list<const char*> lines) {
        std::size_t n = 1;
        for (const char* code : lines) PrgLst.Set(n++, code);
    }

    // Calls the timer's handler directly, so the tick is finished when this returns and no test
    // waits for real time.
    void Tick() { pane.RSTimer_Action(*pane.RSTimer()); }

    // Compares the drawn strip and not a string, so both sides must be rendered with the same
    // digit setting.
    bool Shows(const std::string& text) const {
        return pane.DigitStrip() == RenderDigitStrip(text, Settings_Vars::nDigits);
    }

    // Both halves matter: after RTN, R/S or a key press the run flag is already false while the
    // timer stays active until the next tick completes the stop.
    bool Idle() const { return !bPrgRun && !pane.RSTimer()->isActive(); }

    // Keeps the key column of each row and drops the printed value.
    std::vector<std::string> Tape() const {
        std::vector<std::string> keys;
        for (const TapeRow& r : host.rows) keys.push_back(r.keys);
        return keys;
    }

    int GlassSounds() const {
        int n = 0;
        for (const PlayedSound& s : host.sounds) n += s.sound == Sound::Glass;
        return n;
    }
};

// The 5 on the stack and the program's 1 and + give the 6 checked below. A start by label adds no
// "RUN→" row, while one by R/S does.
TEST_F(RunDriverTest, ALabelKeyStartsTheRunAtItsLabel) {
    Load({"42|21|11", "1", "40", "43|32"});
    Press("5 ENTER");
    host.Clear();
    Press("f A");
    EXPECT_TRUE(bPrgRun);
    EXPECT_TRUE(pane.RSTimer()->isActive());
    EXPECT_FALSE(pane.RSTimer()->isSingleShot());
    EXPECT_EQ(prgLine, 1);
    EXPECT_TRUE(Shows(kRunningText));
    for (const std::string& keys : Tape()) EXPECT_NE(keys, "RUN→") << "no row of its own";

    // LBL A, 1, +, RTN; the stop at the tick after RTN.
    for (int tick = 0; tick < 4; ++tick) Tick();
    // RTN clears the run flag within its own tick. The fifth tick then stops the timer, prints
    // "→STOP", plays the sound and puts the number back on the display.
    EXPECT_FALSE(bPrgRun);
    EXPECT_TRUE(pane.RSTimer()->isActive());
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(prgLine, 0) << "RTN's -1 counts as the top";
    EXPECT_EQ(Tape().back(), "→STOP");
    EXPECT_EQ(GlassSounds(), 1);
    EXPECT_FALSE(pane.Display()->isHidden());
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_EQ(dspLine.substr(0, 5), "+6.00");
}

// The start closes the entry of 12 and prints it as a row with no keys, just the value. With
// printing off a start leaves the tape empty.
TEST_F(RunDriverTest, AStartEndsTheNumberBeingKeyedIn) {
    Press("1 2");
    host.Clear();
    pane.PrgStart();
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"", Global_Methods::Display(12)}}));
    EXPECT_FALSE(bEdit);

    Global_Variables::bPrint = false;
    pane.RSTimer()->stop();
    Press("3");
    host.Clear();
    pane.PrgStart();
    EXPECT_TRUE(host.rows.empty());
}

TEST_F(RunDriverTest, EachTickBlinksTheDisplayAndRunsOneLine) {
    Load({"1", "2", "3", "31"});
    Press("R/S");
    // Blinking is a toggle, so the checks are relative to the state after the start: one tick
    // inverts it and the second restores it.
    const bool hidden = pane.Display()->isHidden();
    Tick();
    EXPECT_EQ(prgLine, 2);
    EXPECT_NE(pane.Display()->isHidden(), hidden);
    Tick();
    EXPECT_EQ(prgLine, 3);
    EXPECT_EQ(pane.Display()->isHidden(), hidden);
    EXPECT_TRUE(Shows(kRunningText)) << "nothing is drawn between lines";
    EXPECT_TRUE(pane.lblSequence()->text().isEmpty());
}

TEST_F(RunDriverTest, AnRsLineStopsTheRunAtTheNextTick) {
    Load({"7", "31", "8"});
    Press("R/S");
    Tick();
    Tick();
    EXPECT_FALSE(bPrgRun);
    // R/S first prints the number the program keyed in.
    EXPECT_EQ(Tape(), (std::vector<std::string>{"RUN→", "001-7", "002-31", "", "[ R/S ]"}));
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Tape().back(), "→STOP");
    EXPECT_EQ(X(), 7);
    EXPECT_FALSE(bEdit) << "the stop ends the entry the program began";
    EXPECT_EQ(prgLine, 3);
}

struct StopCase {
    const char* name;
    std::vector<const char*> program;
    std::int64_t start;
    int ticks;  // lines executed before the stopping tick
    std::int64_t pointerAfter;
    bool error;
};

TEST_F(RunDriverTest, TheRunStopsWhereTheProgramEndsOrFails) {
    const StopCase rows[] = {
        {"an empty line", {"5"}, 1, 2, 0, false},
        {"RTN with an empty return stack", {"5", "43|32"}, 1, 2, 0, false},
        {"a line no operation takes", {"5", "99", "6"}, 1, 2, 3, true},
        {"a failing operation", {"0", "15", "6"}, 1, 2, 3, true},
        {"the end of memory", {}, 999, 1, 1000, false},
    };
    for (const StopCase& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one pane, so each begins from a reset engine, and printing is set after
        // the reset because the tape is checked.
        ResetEngine();
        Global_Variables::bPrint = true;
        for (std::size_t n = 0; n < r.program.size(); ++n) PrgLst.Set(n + 1, r.program[n]);
        // Gives the last case a line to run at 999; the other programs end long before it.
        PrgLst.Set(999, "36");
        prgLine = r.start;
        pane.PrgStart();
        for (int tick = 0; tick < r.ticks; ++tick) Tick();
        EXPECT_TRUE(pane.RSTimer()->isActive());
        // Cleared just before the stopping tick, so that a "→STOP" row alone proves that no
        // further program line was printed.
        host.Clear();
        Tick();
        EXPECT_TRUE(Idle());
        EXPECT_EQ(Tape(), std::vector<std::string>{"→STOP"}) << "no further line";
        EXPECT_EQ(prgLine, r.pointerAfter);
        EXPECT_EQ(Global_Variables::bError, r.error) << "the release reports it";
        EXPECT_TRUE(host.dialogs.empty());
        EXPECT_FALSE(pane.Display()->isHidden());
        // The expectations above do not abort the test, so a row that failed to stop its timer
        // must not hand it on to the next row.
        pane.RSTimer()->stop();
    }
    // A run from beyond the end stops again at its first tick.
    ResetEngine();
    // There is no line to run at 1000, so the stop needs no tick before it and the pointer stays
    // where it was.
    prgLine = 1000;
    pane.PrgStart();
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(prgLine, 1000);
}

// Unlike the -1 that RTN leaves, which is stopped one tick later, a negative pointer found at the
// start of a tick ends the run in that tick and is set to 0.
TEST_F(RunDriverTest, APointerBelowZeroStopsTheRunInThatTick) {
    Load({"5"});
    pane.PrgStart();
    prgLine = -4;
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(prgLine, 0);
}

// The first tick fails on the unknown code and the second stops the run, both without a dialog.
// The error stays recorded until a key is released, here CHS.
TEST_F(RunDriverTest, AnErrorThatStoppedTheRunIsShownAtTheNextRelease) {
    Load({"99"});
    Press("R/S");
    Tick();
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(host.dialogs.empty());
    Press("CHS");
    EXPECT_EQ(host.dialogs.size(), 1u);
}

// After two ticks the program has run its label and the 1. Pressing 5 clears the run flag
// silently; the sound and the tape row wait for the tick, and X is still 1.
TEST_F(RunDriverTest, AKeyPressStopsTheRunAtTheNextTick) {
    Load({"42|21|0", "1", "22|0"});
    Press("R/S");
    Tick();
    Tick();
    host.Clear();
    Down("5");
    EXPECT_FALSE(bPrgRun);
    EXPECT_TRUE(host.sounds.empty());
    Up("5");
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Tape(), std::vector<std::string>{"→STOP"});
    EXPECT_EQ(GlassSounds(), 1);
    EXPECT_EQ(X(), 1) << "the key did not act";
    EXPECT_TRUE(Shows(dspLine));
}

// The 5 stops the run and R/S starts it again before a tick has seen the flag down, so no stop is
// reported. The pointer is still at 3, where the next tick runs GTO 0.
TEST_F(RunDriverTest, ANewStartBeforeTheNextTickContinuesTheRun) {
    Load({"42|21|0", "1", "22|0"});
    Press("R/S");
    Tick();
    Tick();
    host.Clear();
    Press("5 R/S");
    Tick();
    EXPECT_TRUE(bPrgRun);
    EXPECT_EQ(GlassSounds(), 0);
    for (const std::string& keys : Tape()) EXPECT_NE(keys, "→STOP");
    EXPECT_EQ(prgLine, 1) << "GTO 0 went back to the label";
}

TEST_F(RunDriverTest, APauseShowsXForTwoSecondsThenTheRunResumes) {
    Load({"4", "42|31", "5", "31"});
    Press("R/S");
    Tick();
    host.Clear();
    Tick();  // PSE
    EXPECT_TRUE(bPause);
    EXPECT_EQ(GlassSounds(), 1);
    EXPECT_FALSE(pane.Display()->isHidden());
    EXPECT_TRUE(Shows(dspLine));
    EXPECT_EQ(dspLine.substr(0, 5), "+4.00");
    EXPECT_TRUE(pane.PSETimer()->isActive());
    EXPECT_TRUE(pane.PSETimer()->isSingleShot());
    EXPECT_EQ(pane.PSETimer()->interval(), 2000);
    EXPECT_TRUE(pane.RSTimer()->isActive());

    // Ticks during the pause change nothing.
    Tick();
    Tick();
    EXPECT_EQ(prgLine, 3);
    EXPECT_FALSE(pane.Display()->isHidden());

    pane.PSETimer_Action(*pane.PSETimer());
    EXPECT_FALSE(bPause);
    EXPECT_FALSE(pane.PSETimer()->isActive());
    EXPECT_TRUE(Shows(kRunningText));
    Tick();
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(X(), 5);
}

TEST_F(RunDriverTest, AKeyDuringAPauseStopsTheRunWhenThePauseEnds) {
    Load({"4", "42|31", "5"});
    Press("R/S");
    Tick();
    Tick();
    ASSERT_TRUE(bPause);
    Press("8");
    EXPECT_FALSE(bPrgRun);
    EXPECT_TRUE(bPause);
    Tick();
    EXPECT_TRUE(pane.RSTimer()->isActive()) << "ticks wait for the pause";
    pane.PSETimer_Action(*pane.PSETimer());
    EXPECT_TRUE(Shows(kRunningText));
    host.Clear();
    Tick();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Tape(), std::vector<std::string>{"→STOP"});
    EXPECT_EQ(X(), 4);
}

// In fast mode one tick runs lines until the run flag falls or a pause begins. The stop itself
// still takes a separate tick.
class FastRunTest : public RunDriverTest {
protected:
    void SetUp() override {
        RunDriverTest::SetUp();
        Settings_Vars::bFast = true;
    }
};

TEST_F(FastRunTest, OneTickRunsTheWholeProgram) {
    // LBL 0, ISG, GTO 0, RTN: I counts from -1000 past 0.
    Load({"42|21|0", "42|6", "22|0", "43|32"});
    // The loop goes round about a thousand times within one tick, and with printing on its lines
    // would go to the tape.
    Global_Variables::bPrint = false;
    StoReg[kRegI] = -1000;
    Press("R/S");
    Tick();
    EXPECT_FALSE(bPrgRun);
    EXPECT_GE(StoReg[kRegI], 0);
    Tick();
    EXPECT_TRUE(Idle());
}

TEST_F(FastRunTest, AFailingLineEndsTheLoopThroughRs) {
    Load({"5", "99", "6"});
    Press("R/S");
    Tick();
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(Tape(), (std::vector<std::string>{"RUN→", "001-5", "002-99", "", "[ R/S ]"}));
    Tick();
    EXPECT_EQ(Tape().back(), "→STOP");
    EXPECT_EQ(prgLine, 3);
    EXPECT_TRUE(Global_Variables::bError);
}

// The first tick ends at the pause with the pointer at 3. The second runs 5, ENTER, 6 and R/S; the
// ENTER keeps the digits apart, so X is 6 and not 56.
TEST_F(FastRunTest, APauseEndsTheLoopAndTheNextTickResumesIt) {
    Load({"4", "42|31", "5", "36", "6", "31"});
    Press("R/S");
    Tick();
    EXPECT_TRUE(bPause);
    EXPECT_EQ(prgLine, 3);
    EXPECT_TRUE(Shows(dspLine));
    pane.PSETimer_Action(*pane.PSETimer());
    Tick();
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(X(), 6);
}

// An endless loop: LBL 0, GTO 0.
class EndlessFastRunTest : public FastRunTest {
protected:
    // Starts the run but makes no tick. Each test must queue its interruption before its first
    // Tick(), because without one that call would not return.
    void SetUp() override {
        FastRunTest::SetUp();
        Global_Variables::bPrint = false;
        Load({"42|21|0", "22|0"});
        Press("R/S");
    }
};

// The press is delivered only if the fast loop lets Qt process events while it runs. The queue
// takes ownership of the event, hence the plain new.
TEST_F(EndlessFastRunTest, APostedKeyPressEndsTheLoop) {
    QCoreApplication::postEvent(pane.Key(5), new QMouseEvent(QEvent::MouseButtonPress,
                                                            QPointF(2, 2), QPointF(2, 2),
                                                            Qt::LeftButton, Qt::LeftButton,
                                                            Qt::NoModifier));
    Tick();
    EXPECT_FALSE(bPrgRun);
    EXPECT_TRUE(pane.RSTimer()->isActive());
    Tick();
    EXPECT_TRUE(Idle());
}

// The queued call runs while the outer tick is looping. Its own Tick() must return without
// blinking the display, and kbdDown then ends the outer loop. The starting values of flipped and
// line make the test fail if the call never ran.
TEST_F(EndlessFastRunTest, ATickNeverRunsInsideAnother) {
    bool flipped = true;
    std::int64_t line = -1;
    QMetaObject::invokeMethod(
        &pane,
        [&] {
            const bool hidden = pane.Display()->isHidden();
            line = prgLine;
            Tick();
            flipped = pane.Display()->isHidden() != hidden;
            pane.kbdDown(5);
        },
        Qt::QueuedConnection);
    Tick();
    EXPECT_FALSE(flipped);
    EXPECT_GE(line, 1);
    EXPECT_FALSE(bPrgRun);
}

// The signal is emitted from a queued call so that it arrives inside the running loop; emitted
// directly, it would come before the tick.
TEST_F(EndlessFastRunTest, TheLastWindowClosingEndsTheLoop) {
    QMetaObject::invokeMethod(
        qApp, [] { emit qApp->lastWindowClosed(); }, Qt::QueuedConnection);
    Tick();
    EXPECT_FALSE(bPrgRun);
}

TEST_F(EndlessFastRunTest, AQuitRequestEndsTheLoop) {
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    Tick();
    EXPECT_FALSE(bPrgRun);
}

}  // namespace
