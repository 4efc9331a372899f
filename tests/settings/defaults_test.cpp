// Defaults: the factory settings and the factory shortcut table, shown everywhere at once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "engine/engine.h"
#include "face/display/digit_strip.h"
#include "tests/settings/settings_fixture.h"

namespace {

class DefaultsTest : public SettingsTest {
protected:
    // Everything the user may have changed, each away from its factory value.
    void ChangeEverything() {
        using namespace Settings_Vars;
        // All of this is global state, so it is changed before the window is opened and the window
        // starts out showing it.
        fixMode = "ENG";
        nDecs = 5;
        decSep = ",";
        thSep = ".";
        nDigits = 14;
        bClickSnd = bEffSnd = false;
        iClickVol = 30;
        iEffVol = 80;
        bPrgIns = false;
        bFast = true;
        bOnKeyQuit = true;
        bSpeak = true;
        iDspBrth = 2;
        bHilight = false;
        bTrace = true;
        // Starts from a new table, so the one entry set here stands in place of the factory ones.
        keyAsciiEquiv = ShortcutTable();
        keyAsciiEquiv.Set(120, 5);
        Global_Variables::angMode = "RAD";
        Global_Variables::bWinTape = Global_Variables::bWinMem = true;
        Global_Variables::bPrint = true;
    }
    void PressDefaults(SettingsWindow& dialog) {
        // Clears the records right before the click, so what a test counts afterwards comes from
        // Defaults and not from opening the window or an earlier pick.
        host.Clear();
        memory.refills = memory.repaints = tape.repaints = 0;
        dialog.buDefault()->click();
    }
};

TEST_F(DefaultsTest, RestoresTheFactorySettingsAndShowsThemInThePopupsAndFields) {
    // A copy, taken before ChangeEverything replaces the table.
    const ShortcutTable factory = Settings_Vars::keyAsciiEquiv;  // set up by the fixture
    ChangeEverything();
    SettingsWindow& dialog = Open();
    PressDefaults(dialog);

    // The volumes are shown in tenths: 100 reads "10" and 50 reads "5". The other "10", in the
    // fourth row, is the number of digits.
    EXPECT_EQ(Rows(dialog), QStringList({"FIX", "2", "Dot", "10", "ON", "10", "ON", "5", "Insert",
                                         "Normal", "Calculator OFF", "OFF", "9", "ON"}));
    using namespace Settings_Vars;
    EXPECT_EQ(fixMode, "FIX");
    EXPECT_EQ(nDecs, 2);
    EXPECT_EQ(decSep, ".");
    EXPECT_EQ(thSep, ",");
    EXPECT_EQ(nDigits, 10);
    EXPECT_TRUE(bClickSnd && bEffSnd && bPrgIns && bHilight);
    EXPECT_FALSE(bFast || bOnKeyQuit || bSpeak);
    EXPECT_EQ(iClickVol, 100);
    EXPECT_EQ(iEffVol, 50);
    EXPECT_EQ(iDspBrth, 9);
    EXPECT_EQ(Global_Variables::angMode, "DEG");
    EXPECT_FALSE(Global_Variables::bWinTape || Global_Variables::bWinMem);
    EXPECT_TRUE(bTrace) << "trace is no factory setting";
    // Printing was switched on above and stays on: like the trace, it is not touched.
    EXPECT_TRUE(Global_Variables::bPrint);
    EXPECT_EQ(keyAsciiEquiv, factory) << "the factory table, in its own order";

    KeyEquivContainer& editor = *dialog.kbdEquiv();
    EXPECT_EQ(editor.efT(28)->text(), "TAB");
    EXPECT_EQ(editor.efT(30)->text(), "⮐");
    EXPECT_EQ(editor.efT(5)->text(), "5");
    EXPECT_TRUE(host.spoken.empty()) << "Defaults says nothing";
    EXPECT_TRUE(host.sounds.empty());
    // Still just the settings window: no question or message was opened on the way.
    EXPECT_EQ(DialogCount(), 1);
}

TEST_F(DefaultsTest, BringsTheFaceWindowMemoryViewAndTapeInLineAtOnce) {
    // A number with decimals, so that the display line shows the new format and separator.
    Calculator::Stk[Calculator::kX] = 2.5;
    ChangeEverything();
    int layouts = 0;
    std::vector<bool> tapeChecks, memoryChecks;
    // The check inside the hook fixes an order: both panes must already be marked as closed when
    // the window is laid out.
    PaneHooks::layOutWindow = [&] {
        ++layouts;
        EXPECT_FALSE(Global_Variables::bWinTape || Global_Variables::bWinMem);
    };
    PaneHooks::checkTapeItem = [&](bool on) { tapeChecks.push_back(on); };
    PaneHooks::checkMemoryItem = [&](bool on) { memoryChecks.push_back(on); };
    SettingsWindow& dialog = Open();
    // Brings the changed angle mode onto the face first, so the DEG seen later can only come from
    // Defaults.
    face.UpdateDisplay();
    ASSERT_EQ(face.lblAngle()->text(), "RAD");
    PressDefaults(dialog);

    EXPECT_EQ(face.lblAngle()->text(), "DEG");
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{210, 230, 180}));
    EXPECT_EQ(Calculator::dspLine, "+2.50       ");
    // Drawn for 10 digits, no longer for the 14 set before.
    EXPECT_EQ(face.DigitStrip(), RenderDigitStrip("+2.50       ", 10));
    // One layout for both panes together, not one for each.
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(tapeChecks, std::vector<bool>{false});
    EXPECT_EQ(memoryChecks, std::vector<bool>{false});
    EXPECT_EQ(memory.refills, 1);
    EXPECT_EQ(memory.repaints, 1);
    EXPECT_EQ(tape.repaints, 1);
    // Every face key names its factory shortcut, as the fields do.
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Tip(i), dialog.kbdEquiv()->efT(i)->text());
        EXPECT_FALSE(Tip(i).isEmpty());
    }
    EXPECT_EQ(Tip(5), "5");
}

TEST_F(DefaultsTest, SwitchesSpeechOffAndSilencesWhatWasStillToBeSaid) {
    Settings_Vars::bSpeak = true;
    SettingsWindow& dialog = Open();
    Pick(dialog.ppNumFormat(), "SCI");
    PressDefaults(dialog);
    // The record was cleared after the pick, so this one stop belongs to Defaults, and nothing new
    // was said after it.
    EXPECT_EQ(host.speechStops, 1);
    EXPECT_TRUE(host.spoken.empty());
}

TEST_F(DefaultsTest, InProgramModeTheProgramLineStays) {
    Calculator::bPrgMode = true;
    Calculator::PrgLst.Set(2, "36");
    Calculator::prgLine = 2;
    Settings_Vars::nDigits = 13;
    SettingsWindow& dialog = Open();
    PressDefaults(dialog);
    EXPECT_EQ(Calculator::dspLine.substr(0, 5), " 002-");
    // The program line keeps its text, but the strip is drawn anew for 10 digits in place of 13.
    EXPECT_EQ(face.DigitStrip(), RenderDigitStrip(Calculator::dspLine, 10));
    // The flag is global and is put back by hand. A failed EXPECT does not leave the test, so this
    // line is still reached.
    Calculator::bPrgMode = false;
}

TEST_F(DefaultsTest, WhileOffTheDisplayStaysDarkAndARunGoesOn) {
    SettingsWindow& dialog = Open();
    Global_Variables::bOFF = true;
    face.UpdateDisplay();
    PressDefaults(dialog);
    // Each channel is half of the colour expected with the calculator on: 210, 230, 180 become
    // 105, 115, 90.
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{105, 115, 90}));
    EXPECT_TRUE(face.Display()->isHidden());
    Global_Variables::bOFF = false;

    Calculator::bPrgRun = true;
    face.RSTimer()->start();
    face.DspNumber("  RUNNIN9  ");
    // The strip as it looks during the run, kept to compare with after the press.
    const QImage running = face.DigitStrip();
    // A marker: if Defaults formed the display line anew during a run, this text would be gone.
    Calculator::dspLine = "stale";
    PressDefaults(dialog);
    EXPECT_TRUE(Calculator::bPrgRun);
    EXPECT_TRUE(face.RSTimer()->isActive());
    EXPECT_EQ(face.DigitStrip(), running);
    EXPECT_EQ(Calculator::dspLine, "stale");
    Calculator::bPrgRun = false;
}

TEST_F(DefaultsTest, KeepsTheSelectedField) {
    ShortcutField* field = Select(12);
    // Takes the window that is already there after the selection, so its selected field is the one
    // being tested.
    SettingsWindow& dialog = *Existing();
    PressDefaults(dialog);
    EXPECT_EQ(dialog.kbdEquiv()->keyIdx, 12);
    EXPECT_TRUE(dialog.kbdEquiv()->keySelect()->isVisibleTo(dialog.kbdEquiv()));
    // The selection survives, and the field shows the plain factory shortcut.
    EXPECT_EQ(field->text(), "b");
}

}  // namespace
