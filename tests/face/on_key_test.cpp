// The ON key: help page, settings dialog, quit, and switching the calculator off and on.
#include <gtest/gtest.h>

#include "face/display/display_colour.h"
#include "face/keys/face_hooks.h"
#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;

class OnKeyTest : public KeyTest {
protected:
    // Looks the key up by name, so the tests do not depend on its index.
    KbdKeyMaster& on() { return *pane.Key(IndexOf("ON")); }
};

TEST_F(OnKeyTest, FOnOpensTheHelpPageWithTheKeyAlreadyUp) {
    Global_Variables::appWebPage = "https://example.test/help";
    // All three start as true, the opposite of what is expected, so a callback that never ran
    // cannot pass as success.
    bool keyWasDown = true, entryOpen = true, fShown = true;
    // The state is sampled inside the callback because the order matters: by the time the page
    // opens, the key must be up, the entry closed and the F hidden.
    browser.whenOpened = [&] {
        keyWasDown = on().down;
        entryOpen = bEdit;
        fShown = !pane.lblF()->isHidden();
    };
    Press("1 2 f");
    // Only the press is sent, as the page opens on it. The release that follows must not go on to
    // switch the calculator off.
    Down("ON");
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl("https://example.test/help"));
    EXPECT_FALSE(keyWasDown);
    EXPECT_FALSE(entryOpen) << "the entry ends first";
    EXPECT_FALSE(fShown) << "and the face shows it";
    Up("ON");
    EXPECT_FALSE(on().down);
    EXPECT_FALSE(Global_Variables::bOFF);
    // The page is a global that outlives the test, so the changed value must not stay behind.
    Global_Variables::appWebPage = "https://zubsoftware.example/zub-q7k/help";
}

TEST_F(OnKeyTest, GOnAsksForTheSettingsDialog) {
    int shown = 0;
    bool keyWasDown = true;
    // Samples the key inside the hook, since the key has to be drawn up before the dialog is asked
    // for.
    FaceHooks::showSettings = [&] {
        ++shown;
        keyWasDown = on().down;
    };
    Press("g ON");
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(keyWasDown);
    EXPECT_FALSE(Global_Variables::bOFF);
    EXPECT_EQ(LastFn, "");

    // Until the shell has a dialog, nothing happens.
    FaceHooks::showSettings = nullptr;
    Press("g ON");
    EXPECT_FALSE(Global_Variables::bOFF);
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(OnKeyTest, SetToQuitItQuitsEvenWhileOff) {
    int quits = 0;
    // The hook only counts, so the test can go on after a quit.
    FaceHooks::quit = [&] { ++quits; };
    Settings_Vars::bOnKeyQuit = true;
    Press("ON");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Global_Variables::bOFF);

    // Set by hand, because with quitting chosen the ON key no longer switches off.
    Global_Variables::bOFF = true;
    Press("ON");
    EXPECT_EQ(quits, 2);
    EXPECT_TRUE(Global_Variables::bOFF);
}

TEST_F(OnKeyTest, OtherwiseItSwitchesTheCalculatorOffAndOn) {
    std::vector<bool> menus;
    // Keeps each call in order, so an extra or repeated change of the menus would show as well as
    // a wrong one.
    FaceHooks::setMenusVisible = [&](bool visible) { menus.push_back(visible); };
    Press("5");
    Press("ON");
    EXPECT_TRUE(Global_Variables::bOFF);
    EXPECT_EQ(menus, std::vector<bool>{false});
    EXPECT_TRUE(pane.Display()->isHidden());
    EXPECT_TRUE(pane.lblAngle()->isHidden());
    EXPECT_EQ(Global_Variables::colorDsp, kOffDisplayColour);

    // The entry of 5 is still open; a 3 that acted would join it and change X.
    Press("3 +");
    EXPECT_EQ(X(), 5) << "keys do nothing while off";

    Press("ON");
    EXPECT_FALSE(Global_Variables::bOFF);
    // The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(menus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(pane.Display()->isHidden());
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(bEdit) << "switching keeps the entry";
    EXPECT_TRUE(browser.opened.empty());
}

}  // namespace
