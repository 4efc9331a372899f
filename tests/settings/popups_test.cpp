// What each popup does the moment the user picks a row: the setting, the spoken
// confirmation, the sample sound and what the face, the memory view and the tape show.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>

#include <functional>

#include "engine/engine.h"
#include "face/display/digit_strip.h"
#include "face/display/display_colour.h"
#include "tests/settings/settings_fixture.h"

namespace {

using PopupOf = QComboBox* (SettingsWindow::*)() const;

// One choice in one popup with everything it should cause. `before` runs ahead of opening, so the
// dialog loads the state it leaves; `written` is evaluated after the pick. Each entry of `sounds`
// pairs a sound with the volume it is played at.
struct PopupCase {
    const char* name;
    std::function<void()> before;  // settings as they stand when the dialog opens
    PopupOf popup;
    const char* row;
    std::function<bool()> written;
    std::vector<std::string> spoken;
    std::vector<PlayedSound> sounds;
    bool redrawn;  // the display line rebuilt and shown, the memory view refilled
};

// Speech is off in the factory settings, so a row that expects a spoken text has to switch it on
// first. Rows that use Nothing also show that the handler stays silent without it.
void SpeechOn() { Settings_Vars::bSpeak = true; }
void Nothing() {}

// Gives each test a known X and both panes marked as visible, so that a choice has something to
// redraw, refill and repaint.
class PopupTest : public SettingsTest {
protected:
    void SetUp() override {
        // The base class sets up first, so the values below are the last ones written; TearDown()
        // undoes them in the opposite order.
        SettingsTest::SetUp();
        Calculator::Stk[Calculator::kX] = 1234.5678;
        Global_Variables::bWinMem = Global_Variables::bWinTape = true;
    }
    void TearDown() override {
        // These flags are global and would otherwise still be set when a later test starts.
        Global_Variables::bWinMem = Global_Variables::bWinTape = false;
        SettingsTest::TearDown();
    }
    // What the face shows, as the renderer draws a text.
    bool FaceShows(const std::string& text) const {
        // Draws the text again with the current number of digits and compares the images. It
        // therefore holds just when the face was redrawn after the last change of nDigits, not
        // merely when the text is right.
        return face.DigitStrip() == RenderDigitStrip(text, Settings_Vars::nDigits);
    }
    // The dialog open, with nothing recorded and the display marked as not redrawn.
    SettingsWindow& Ready() {
        // Opening comes first because it can speak and touch the counters itself; clearing
        // afterwards leaves a record of what the pick did. An open dialog is returned again, so a
        // loop can call this in each pass to start from zero.
        SettingsWindow& dialog = Open();
        host.Clear();
        memory.refills = memory.repaints = tape.repaints = 0;
        // No redraw yields this word, so finding it later means that the line was not rebuilt. The
        // empty text below does the same for the picture on the face.
        Calculator::dspLine = "stale";
        face.DspNumber("");
        return dialog;
    }
};

// Runs each choice against a fresh engine and dialog and checks the silent effects too: rows with
// empty `spoken` or `sounds` demand that nothing is heard, and rows not marked as redrawn demand
// that display and memory view stay untouched.
TEST_F(PopupTest, EachPopupWritesItsSettingAndGivesItsFeedback) {
    using W = SettingsWindow;
    using namespace Settings_Vars;
    // A volume row counts in tens, so "7" stores 70, and a sample is played at the new volume if
    // that sound is on, even at 0. With 55 stored, row 5 is already showing; picking it again must
    // still store 50, so a handler that waits for the index to change would fail. "speech on
    // again" asks the same of the spoken text. "Comma" and "Dot" swap both separators, which keeps
    // the decimal and thousands signs different.
    const PopupCase rows[] = {
        {"format, speech on", SpeechOn, &W::ppNumFormat, "SCI", [] { return fixMode == "SCI"; },
         {"Display format set to SCI"}, {}, true},
        {"format, speech off", Nothing, &W::ppNumFormat, "ALL", [] { return fixMode == "ALL"; },
         {}, {}, true},
        {"decimals", SpeechOn, &W::ppNdecs, "7", [] { return nDecs == 7; },
         {"Number of decimals set to 7"}, {}, true},
        {"decimals, speech off", Nothing, &W::ppNdecs, "0", [] { return nDecs == 0; }, {}, {}, true},
        {"comma", SpeechOn, &W::ppDecSep, "Comma",
         [] { return decSep == "," && thSep == "."; }, {}, {}, true},
        {"dot", [] { decSep = ","; thSep = "."; }, &W::ppDecSep, "Dot",
         [] { return decSep == "." && thSep == ","; }, {}, {}, true},
        {"digits", SpeechOn, &W::ppNdigits, "16", [] { return nDigits == 16; },
         {"Number of digits set to 16"}, {}, true},
        {"click sound on", [] { bClickSnd = false; }, &W::ppClkSound, "ON",
         [] { return bClickSnd; }, {}, {{Sound::ClickUp, 100}}, false},
        {"click sound off", Nothing, &W::ppClkSound, "OFF", [] { return !bClickSnd; }, {}, {},
         false},
        {"click volume 0", Nothing, &W::ppClkVol, "0", [] { return iClickVol == 0; }, {},
         {{Sound::ClickUp, 0}}, false},
        {"click volume, clicks off", [] { bClickSnd = false; }, &W::ppClkVol, "7",
         [] { return iClickVol == 70; }, {}, {}, false},
        {"click volume from 55", [] { iClickVol = 55; }, &W::ppClkVol, "5",
         [] { return iClickVol == 50; }, {}, {{Sound::ClickUp, 50}}, false},
        {"effects on", [] { bEffSnd = false; }, &W::ppEffSound, "ON", [] { return bEffSnd; }, {},
         {{Sound::StaplerDown, 50}}, false},
        {"effects off", Nothing, &W::ppEffSound, "OFF", [] { return !bEffSnd; }, {}, {}, false},
        {"effects volume", Nothing, &W::ppEffVol, "3", [] { return iEffVol == 30; }, {},
         {{Sound::StaplerDown, 30}}, false},
        {"effects volume, effects off", [] { bEffSnd = false; }, &W::ppEffVol, "10",
         [] { return iEffVol == 100; }, {}, {}, false},
        {"replace", SpeechOn, &W::ppInsPrgm, "Replace", [] { return !bPrgIns; },
         {"Program Insert line mode"}, {}, false},
        {"insert", [] { bSpeak = true; bPrgIns = false; }, &W::ppInsPrgm, "Insert",
         [] { return bPrgIns; }, {"Program Insert line mode"}, {}, false},
        {"insert, speech off", [] { bPrgIns = false; }, &W::ppInsPrgm, "Insert",
         [] { return bPrgIns; }, {}, {}, false},
        {"fast", SpeechOn, &W::ppExecPrgm, "Fast", [] { return bFast; },
         {"Program execution speed set to fast"}, {}, false},
        {"normal", [] { bSpeak = true; bFast = true; }, &W::ppExecPrgm, "Normal",
         [] { return !bFast; }, {"Program execution speed set to normal"}, {}, false},
        {"fast, speech off", Nothing, &W::ppExecPrgm, "Fast", [] { return bFast; }, {}, {}, false},
        {"ON key quits", SpeechOn, &W::ppOnKey, "Quit Application", [] { return bOnKeyQuit; }, {},
         {}, false},
        {"ON key switches", [] { bOnKeyQuit = true; }, &W::ppOnKey, "Calculator OFF",
         [] { return !bOnKeyQuit; }, {}, {}, false},
        {"speech on", Nothing, &W::ppSpoken, "ON", [] { return bSpeak; },
         {"Spoken Feedback Enabled"}, {}, false},
        {"speech on again", SpeechOn, &W::ppSpoken, "ON", [] { return bSpeak; },
         {"Spoken Feedback Enabled"}, {}, false},
        {"speech off", SpeechOn, &W::ppSpoken, "OFF", [] { return !bSpeak; }, {}, {}, false},
        {"highlight off", SpeechOn, &W::ppHighLight, "OFF", [] { return !bHilight; }, {}, {},
         false},
        {"highlight on", [] { bHilight = false; }, &W::ppHighLight, "ON", [] { return bHilight; },
         {}, {}, false},
    };
    for (const PopupCase& r : rows) {
        SCOPED_TRACE(r.name);
        // Settings are global and outlive a row, so each row starts from the reset state. The two
        // lines after it repeat what SetUp() prepared for the first row.
        ResetEngine();
        Calculator::Stk[Calculator::kX] = 1234.5678;
        Global_Variables::bWinMem = Global_Variables::bWinTape = true;
        // Must come before Ready(): the dialog reads the settings when it is created, and a later
        // change would not reach its popups.
        r.before();
        SettingsWindow& dialog = Ready();
        Pick((dialog.*r.popup)(), QString::fromUtf8(r.row));
        EXPECT_TRUE(r.written());
        EXPECT_EQ(host.spoken, r.spoken);
        EXPECT_EQ(host.sounds, r.sounds);
        EXPECT_EQ(Calculator::dspLine != "stale", r.redrawn);
        // Without a redraw the face holds the empty text from Ready(), so there is no line to
        // compare it with.
        if (r.redrawn) {
            EXPECT_TRUE(FaceShows(Calculator::dspLine));
        }
        // Exactly one refill is expected; two would mean that one choice refreshes the memory view
        // twice.
        EXPECT_EQ(memory.refills, r.redrawn ? 1 : 0);
        EXPECT_EQ(memory.repaints + tape.repaints, 0);
        EXPECT_TRUE(host.rows.empty());
        // An open dialog is reused without being loaded again, so it has to go before the next
        // row, whose `before` would otherwise have no effect on the popups.
        delete Existing();
    }
}

// The picks build on each other. Separators take no digit position: "+1.234,57" uses six of ten,
// leaving four blanks. In SCI three digits, four blanks and the exponent "+03" make ten, and with
// 12 digits the blanks grow to six.
TEST_F(PopupTest, TheDisplayShowsXInTheNewForm) {
    SettingsWindow& dialog = Ready();
    Pick(dialog.ppDecSep(), "Comma");
    EXPECT_EQ(Calculator::dspLine, "+1.234,57    ");
    Pick(dialog.ppNumFormat(), "SCI");
    EXPECT_EQ(Calculator::dspLine, "+1,23    +03");
    Pick(dialog.ppNdigits(), "12");
    EXPECT_EQ(Calculator::dspLine, "+1,23      +03");
    EXPECT_TRUE(FaceShows("+1,23      +03"));
    // The picture itself must become wider; a strip of the old width could not hold the two added
    // positions.
    EXPECT_EQ(face.DigitStrip().width(), StripWidth(12));
}

// In program mode the display belongs to the program line, so a format change has to rebuild that
// line. Redrawing X here would replace " 005-" and the key codes with a number.
TEST_F(PopupTest, InProgramModeTheProgramLineIsRedrawnNotX) {
    Calculator::bPrgMode = true;
    Calculator::PrgLst.Set(5, "42|21|11");
    Calculator::prgLine = 5;
    for (PopupOf popup : {&SettingsWindow::ppNumFormat, &SettingsWindow::ppNdecs,
                          &SettingsWindow::ppDecSep, &SettingsWindow::ppNdigits}) {
        SettingsWindow& dialog = Ready();
        QComboBox* pp = (dialog.*popup)();
        SCOPED_TRACE(pp->toolTip().toStdString());
        Pick(pp, pp->itemText(1));
        // Copied before the direct call below overwrites dspLine; the handler's result is then
        // compared with what DisplayPrg() itself produces.
        const std::string shown = Calculator::dspLine;
        Calculator::DisplayPrg();
        EXPECT_EQ(shown, Calculator::dspLine);
        EXPECT_EQ(shown.substr(0, 5), " 005-");
        EXPECT_TRUE(FaceShows(shown));
    }
    // Program mode is global state and would carry over into later tests.
    Calculator::bPrgMode = false;
}

// While the calculator is off, a choice is stored but nothing is drawn; switching on again has to
// bring all stored changes to the display at once.
TEST_F(PopupTest, WhileOffTheFormatWaitsForOnAndTheDisplayStaysDark) {
    SettingsWindow& dialog = Ready();
    face.kbdDown(32);  // ON: off
    face.kbdUp(32);
    // Everything below depends on the off state, so the test stops here if the key did not switch
    // it off.
    ASSERT_TRUE(Global_Variables::bOFF);
    face.DspNumber("");
    const QImage dark = face.DigitStrip();
    // Switching off may itself have refreshed the panes, so the counters start again from zero for
    // the three picks.
    memory.refills = memory.repaints = tape.repaints = 0;
    Pick(dialog.ppNumFormat(), "SCI");
    Pick(dialog.ppNdigits(), "11");
    Pick(dialog.ppDspBrght(), "3");
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(Settings_Vars::nDigits, 11);
    EXPECT_EQ(Settings_Vars::iDspBrth, 3);
    EXPECT_EQ(face.DigitStrip(), dark) << "nothing drawn while off";
    // The stored brightness is 3 by now, yet the colour must remain the one for the off state, or
    // the dark display would light up.
    EXPECT_EQ(Global_Variables::colorDsp, kOffDisplayColour);
    EXPECT_EQ(memory.refills + memory.repaints + tape.repaints, 0);

    face.kbdDown(32);  // ON: on again
    face.kbdUp(32);
    EXPECT_FALSE(Global_Variables::bOFF);
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{140, 153, 120}));
    // Both waiting changes show together: three digits, five blanks and the three exponent
    // positions fill the chosen eleven, and the colour above is the one for brightness 3.
    EXPECT_EQ(Calculator::dspLine, "+1.23     +03");
    EXPECT_TRUE(FaceShows("+1.23     +03"));
}

// While a program runs, the face shows the running text and must keep it. Choices are stored
// without stopping the run or touching the display line; brightness is the one that takes effect
// at once.
TEST_F(PopupTest, DuringARunAChangeIsStoredAndTheRunGoesOn) {
    SettingsWindow& dialog = Ready();
    // Set after Ready(), so the dialog is opened and the record cleared before the run appears to
    // start.
    Calculator::bPrgRun = true;
    face.RSTimer()->start();
    face.DspNumber("  RUNNIN9  ");
    const QImage running = face.DigitStrip();
    for (PopupOf popup : {&SettingsWindow::ppNumFormat, &SettingsWindow::ppNdecs,
                          &SettingsWindow::ppDecSep, &SettingsWindow::ppNdigits,
                          &SettingsWindow::ppExecPrgm, &SettingsWindow::ppDspBrght}) {
        // Row 1 differs from the factory choice in each of these popups: SCI, 1, Comma, 11, Fast
        // and, as its list begins at 1, brightness 2.
        QComboBox* pp = (dialog.*popup)();
        Pick(pp, pp->itemText(1));
    }
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(Settings_Vars::nDigits, 11);
    EXPECT_TRUE(Settings_Vars::bFast);
    EXPECT_TRUE(Calculator::bPrgRun);
    EXPECT_TRUE(face.RSTimer()->isActive());
    EXPECT_EQ(Calculator::dspLine, "stale") << "the run's stop rebuilds it";
    // Eleven digits are stored by now, but a strip drawn for them would differ from this picture,
    // which was taken at ten.
    EXPECT_EQ(face.DigitStrip(), running);
    EXPECT_EQ(memory.refills, 0);
    EXPECT_TRUE(host.rows.empty());
    EXPECT_TRUE(host.sounds.empty()) << "no stop sound";
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{128, 140, 110})) << "brightness still shows";
    Calculator::bPrgRun = false;
}

struct BrightnessCase {
    const char* row;
    Rgb colour;
};

TEST_F(PopupTest, BrightnessRepaintsFaceMemoryViewAndTapeInItsColour) {
    // The colour gets lighter with the row: blue is 100 at 1, 120 at 3, 150 at 6 and 180 at 9. The
    // order is mixed so that each pick changes the brightness, starting from the factory value 9.
    const BrightnessCase rows[] = {
        {"6", {174, 191, 150}}, {"1", {116, 127, 100}}, {"9", {210, 230, 180}}, {"3", {140, 153, 120}},
    };
    for (const BrightnessCase& r : rows) {
        SCOPED_TRACE(r.row);
        SettingsWindow& dialog = Ready();
        Pick(dialog.ppDspBrght(), r.row);
        EXPECT_EQ(Settings_Vars::iDspBrth, std::stoi(r.row));
        EXPECT_EQ(Global_Variables::colorDsp, r.colour);
        // The dialog stays open through the loop, and Ready() resets the counters in each pass, so
        // 1 is the count for this pick alone.
        EXPECT_EQ(memory.repaints, 1);
        EXPECT_EQ(tape.repaints, 1);
        EXPECT_EQ(memory.refills, 0);
        EXPECT_EQ(Calculator::dspLine, "stale") << "the text is not rebuilt";
        EXPECT_TRUE(host.events.empty());
    }
}

// Two separate conditions guard the panes. First they exist but are marked as hidden; then they
// are marked as visible while their pointers are null, which a handler that looked at the flag
// alone would follow.
TEST_F(PopupTest, HiddenPanesAreLeftAlone) {
    Global_Variables::bWinMem = Global_Variables::bWinTape = false;
    SettingsWindow& dialog = Ready();
    Pick(dialog.ppNdecs(), "5");
    Pick(dialog.ppDspBrght(), "5");
    EXPECT_EQ(memory.refills + memory.repaints + tape.repaints, 0);
    Global_Variables::objMem = nullptr;
    Global_Variables::objTape = nullptr;
    Global_Variables::bWinMem = Global_Variables::bWinTape = true;
    Pick(dialog.ppNdecs(), "6");  // panes that do not exist yet are skipped
    Pick(dialog.ppDspBrght(), "6");
    // The setting must be stored even though there was no pane to refresh.
    EXPECT_EQ(Settings_Vars::nDecs, 6);
}

TEST_F(PopupTest, SpokenConfirmationsQueueBehindEachOther) {
    Settings_Vars::bSpeak = true;
    SettingsWindow& dialog = Ready();
    Pick(dialog.ppNumFormat(), "ENG");
    Pick(dialog.ppNdecs(), "3");
    // `events` keeps speech requests and stops in one sequence, so a "stop speech" between the two
    // texts would show up here.
    EXPECT_EQ(host.events, (std::vector<std::string>{"speak:Display format set to ENG",
                                                      "speak:Number of decimals set to 3"}))
        << "each text after the one before, none cut off";
}

// The order counts: the stop has to come after the text already handed over, so that it cuts off
// what is being said. The later pick adds nothing to `spoken`, which therefore stays at one entry.
TEST_F(PopupTest, SwitchingSpeechOffSilencesItAtOnce) {
    Settings_Vars::bSpeak = true;
    SettingsWindow& dialog = Ready();
    Pick(dialog.ppNumFormat(), "ENG");
    Pick(dialog.ppSpoken(), "OFF");
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"speak:Display format set to ENG", "stop speech"}));
    Pick(dialog.ppNumFormat(), "FIX");
    EXPECT_EQ(host.spoken.size(), 1u) << "silent from now on";
}

// The handler is called directly, since a user cannot pick from a disabled popup. It then just
// enables the popup again and ignores the row: index 9 would mean nine decimals, but the setting
// stays at 2.
TEST_F(PopupTest, ADisabledPopupIsOnlyEnabledAgain) {
    SettingsWindow& dialog = Ready();
    QComboBox* pp = dialog.ppNdecs();
    pp->setEnabled(false);
    pp->setCurrentIndex(9);
    dialog.ppNdecs_Change(*pp);
    EXPECT_TRUE(pp->isEnabled());
    EXPECT_EQ(Settings_Vars::nDecs, 2);
    EXPECT_EQ(Calculator::dspLine, "stale");
}

// setCurrentIndex() emits currentIndexChanged but not activated, the signal for a user's choice. A
// handler tied to the first would store ENG, volume 30 and speech on here, and loading the dialog
// would trigger it as well.
TEST_F(PopupTest, RowsSetFromCodeApplyNothing) {
    SettingsWindow& dialog = Ready();
    dialog.ppNumFormat()->setCurrentIndex(2);
    dialog.ppClkVol()->setCurrentIndex(3);
    dialog.ppSpoken()->setCurrentIndex(0);
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
    EXPECT_EQ(Settings_Vars::iClickVol, 100);
    EXPECT_FALSE(Settings_Vars::bSpeak);
    EXPECT_TRUE(host.events.empty());
}

}  // namespace
