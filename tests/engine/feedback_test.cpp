// Feedback sounds and the error report.
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

class FeedbackTest : public EngineTest {};

// Codes 0 and 1 follow the click switch and volume, 2 to 6 the effects pair. Other codes play the
// error sound at the effects volume whatever the switches say. The two volumes differ, 70 and 40,
// so a sound using the wrong one is caught.
TEST_F(FeedbackTest, SoundCodesFollowTheirSwitchesAndVolumes) {
    const struct {
        int code;
        bool clicks, effects;
        std::vector<PlayedSound> played;
    } cases[] = {
        {0, true, true, {{Sound::Click, 70}}},
        {1, true, false, {{Sound::ClickUp, 70}}},
        {0, false, true, {}},
        {1, false, true, {}},
        {2, true, true, {{Sound::Glass, 40}}},
        {3, false, true, {{Sound::RunStop, 40}}},
        {4, true, true, {{Sound::StaplerDown, 40}}},
        {5, true, true, {{Sound::Swift, 40}}},
        {6, true, true, {{Sound::TypeReturn, 40}}},
        {2, true, false, {}},
        {6, true, false, {}},
        // Anything else is the error sound, even with both switches off.
        {-1, false, false, {{Sound::Error, 40}}},
        {7, false, false, {{Sound::Error, 40}}},
        {99, true, true, {{Sound::Error, 40}}},
    };
    Settings_Vars::iClickVol = 70;
    Settings_Vars::iEffVol = 40;
    for (const auto& c : cases) {
        host.Clear();
        Settings_Vars::bClickSnd = c.clicks;
        Settings_Vars::bEffSnd = c.effects;
        Global_Methods::PlaySound(c.code);
        EXPECT_EQ(host.sounds, c.played) << "code " << c.code;
    }
}

// A volume of 0 does not suppress the request: the sound still reaches the host, with volume 0.
TEST_F(FeedbackTest, VolumeIsReadAtEveryRequest) {
    Settings_Vars::iEffVol = 30;
    Global_Methods::PlaySound(2);
    Settings_Vars::iEffVol = 0;
    Global_Methods::PlaySound(2);
    Global_Methods::PlaySound(-1);
    EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{
                               {Sound::Glass, 30}, {Sound::Glass, 0}, {Sound::Error, 0}}));
}

TEST_F(FeedbackTest, ErrorReportPrintsSpeaksShowsThenClears) {
    Global_Variables::bPrint = true;
    Settings_Vars::bSpeak = true;
    Calculator::SetError("ERROR: Illegal value", "Square root of X < 0.0");
    // Static so that the lambda can reach it without a capture. It is then reset by hand, because
    // a static keeps its value if the test is repeated.
    static bool pendingWhileShown;
    pendingWhileShown = false;
    host.duringDialog = [] { pendingWhileShown = Global_Variables::bError; };

    // The report goes to the tape, then to speech, then to the dialog. The tape gets the title
    // alone, the other two the title and message joined by a line break.
    Global_Methods::ShowErrorMessage();

    const std::string text = "ERROR: Illegal value\nSquare root of X < 0.0";
    EXPECT_EQ(host.events, (std::vector<std::string>{"tape:ERROR: Illegal value",
                                                     "speak:" + text, "dialog:" + text}));
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"ERROR: Illegal value", ""}}));
    EXPECT_TRUE(pendingWhileShown) << "the flag is cleared only after the dialog closes";
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: Illegal value");
    EXPECT_EQ(Global_Variables::errMsg, "Square root of X < 0.0");

    // A second report shows the same texts again.
    host.Clear();
    // The first report cleared bError but kept both texts, and they are shown again although the
    // flag is no longer set.
    Global_Methods::ShowErrorMessage();
    EXPECT_EQ(host.dialogs, (std::vector<std::string>{text}));
}

// With no error set, title and message are empty, so the dialog text is just the line break
// between them.
TEST_F(FeedbackTest, ErrorReportWithoutTapeOrSpeechOnlyShowsTheDialog) {
    Global_Methods::ShowErrorMessage();
    EXPECT_EQ(host.events, (std::vector<std::string>{"dialog:\n"}));
}

// Requests made with no host installed must simply return, and the error flag is still cleared
// although no dialog appears.
TEST(HostTest, WithoutAHostEverythingIsDropped) {
    Global_Methods::InstallHost(nullptr);
    Global_Methods::PlaySound(-1);
    Global_Methods::PrintKey("a", "b");
    Global_Methods::Speak("c");
    Global_Variables::bError = true;
    Global_Methods::ShowErrorMessage();
    EXPECT_FALSE(Global_Variables::bError);
}

}  // namespace
