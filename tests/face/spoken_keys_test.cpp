// What the face speaks for each key with spoken feedback on, and when.
#include <gtest/gtest.h>

#include <QTimer>

#include "face/keys/face_hooks.h"
#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;
using Texts = std::vector<std::string>;

class SpokenKeysTest : public KeyTest {
protected:
    void SetUp() override {
        KeyTest::SetUp();
        // ON with the quit setting calls this hook; an empty one lets the test process live on.
        FaceHooks::quit = [] {};
    }

    // Returns what this one key sequence spoke, from a fresh engine each time. The modes are set
    // after the reset, and the record is cleared last so that no setup is heard.
    Texts Spoken(const char* keys, bool programMode = false, bool onKeyQuits = false) {
        // A row such as "R/S" or "f A" leaves the run timer active, and it must not tick into the
        // next row.
        pane.RSTimer()->stop();
        ResetEngine();
        // Labels A, E and 5, then RTN: the targets that the GTO, GSB and run-label rows need in
        // order not to fail.
        const char* labels[] = {"42|21|11", "42|21|15", "42|21|5", "43|32"};
        for (std::size_t n = 0; n < std::size(labels); ++n) PrgLst.Set(n + 1, labels[n]);
        // Values no operation fails on; I addresses label 5.
        Stk.fill(0.5);
        StoReg.fill(0.5);
        StoReg[kRegI] = 5;
        bPrgMode = programMode;
        Settings_Vars::bOnKeyQuit = onKeyQuits;
        Settings_Vars::bSpeak = true;
        host.Clear();
        Press(keys);
        return host.spoken;
    }
};

// One string for each utterance, in order. They are compared exactly, including leading and
// trailing blanks and spelling, so a changed text needs its row changed too.
struct SpokenRow {
    const char* keys;
    Texts spoken;
};

// What a key says depends on what is pending: 4 alone would be a digit, after "f 7" it is "with 4
// decimals", and after STO yˣ it is a register. A prefix speaks at its own press, so "f 7 4" gives
// three texts.
TEST_F(SpokenKeysTest, EachKeyNamesItsFunction) {
    const SpokenRow rows[] = {
        // Register arithmetic speaks the operation at its own press, then the register.
        {"STO ÷ 5", {"Store ", "Divide", "5"}},
        {"RCL × 3", {"Recall ", "Times", "3"}},
        {"STO − 2", {"Store ", "Minus", "2"}},
        {"STO + 1", {"Store ", "Plus", "1"}},
        {"STO yˣ 4", {"Store ", "Raise to", "4"}},
        {"STO . 5", {"Store ", "point", "5"}},
        {"RCL Σ+", {"Recall ", "Sum"}},
        {"STO (i)", {"Store ", " Indirect Index register"}},
        {"RCL I", {"Recall ", " Index register"}},
        {"GSB I", {"Go Subroutine ", " Index register"}},
        {"÷ × − + . Σ+", {"Divide", "Times", "Minus", "Plus", "point", "Sum"}},
        {"f 7 4", {"F functions", "Set Fix format", "with 4 decimals"}},
        {"f 8 2", {"F functions", "Set Scientific format", "with 2 decimals"}},
        {"f 9 3", {"F functions", "Set Engineering format", "with 3 digits"}},
        {"g 6 1", {"G functions", "Is Flag Set?", "1"}},
        {"GTO 5", {"Go to ", " Label 5"}},
        {"GTO A", {"Go to ", " Label A"}},
        {"GSB E", {"Go Subroutine ", " E"}},
        {"f SST A", {"F functions", " Label", " A"}},
        {"GTO . 0 0 7", {"Go to ", "point", "0", "0", "7"}},
        {"f A", {"F functions", "Run Label A"}},
        {"f E", {"F functions", "Run Label  E"}},
        {"f GTO SIN", {"F functions", "Hyperbolic", " Sine"}},
        {"g GTO TAN", {"G functions", "Inverse Hyperbolic", " Tangent"}},
        {"g COS", {"G functions", " Arc Cosine"}},
        {"f COS", {"F functions", " Indirect Index register"}},
        {"f 6", {"F functions", "Increment and Skip if grater"}},
        {"f 2", {"F functions", "To Hour, Minute, Second"}},
        {"g 0", {"G functions", "Statistic mean"}},
        {"g 9", {"G functions", "Set Gradians mode"}},
        {"√x eˣ 10ˣ yˣ 1/x",
         {"Square Root", "Exponential", "Anti Logarithm", "Raise Y to X", "Reciprocal"}},
        {"g A", {"G functions", "Square"}},
        {"g E", {"G functions", "Percent Change"}},
        {"CHS EEX SIN COS TAN", {"Change sign", "Exponent", "Sine", "Cosine", "Tangent"}},
        {"R↓ x⇄y ENTER", {"Roll stack Down", "Swap X by Y", "Enter"}},
        {"f ENTER", {"F functions", "Random Number"}},
        {"STO ENTER", {"Store ", "Store Seed"}},
        {"RCL ENTER", {"Recall ", "Recall Seed"}},
        {"f STO", {"F functions", "Fractional part"}},
        {"g GSB", {"G functions", "Return"}},
        {"f R↓", {"F functions", "Clear Program"}},
        {"SST", {"Step Advance"}},
        {"g SST", {"G functions", "Step Back"}},
        {"f ←", {"F functions", "PREFIX"}},
        {"←", {"Delete"}},
        {"f R/S", {"F functions", "Pause"}},
        {"R/S", {"Program Run"}},
        {"f ON", {"F functions", "Show Help view"}},
        {"g ON", {"G functions", "Show The Calculator's settings"}},
        // These report the new setting, after acting.
        {"g R/S g R/S", {"G functions", "Program Mode ON", "G functions", "Program Mode OFF"}},
        {"f RCL f RCL", {"F functions", "User mode ON", "F functions", "User mode OFF"}},
        {"ON ON", {"OFF", "ON"}},
    };
    for (const SpokenRow& r : rows) {
        SCOPED_TRACE(r.keys);
        EXPECT_EQ(Spoken(r.keys), r.spoken);
    }
    // The same key says "Program Run" outside program mode, where it starts the program.
    EXPECT_EQ(Spoken("R/S", true), Texts{"Program Stop"});

    // With the quit setting on, ON announces "Exit" instead of "OFF".
    EXPECT_EQ(Spoken("ON", false, true), Texts{"Exit"});
}

TEST_F(SpokenKeysTest, MemorySpeaksItsNameThenTheEngineItsCount) {
    const Texts spoken = Spoken("g RCL");
    // The size must hold before the entries are indexed; the first is the g prefix.
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[1], "Available Memory");
    // Matches from the words onwards, leaving the number of free lines open.
    EXPECT_NE(spoken[2].find(" Free program lines, 20 storage registers"), std::string::npos);
}

// The host logs speech and tape rows in one list, so positions in it give the order. A name comes
// before the action's row; a toggle can name its new state only after acting.
TEST_F(SpokenKeysTest, NamesComeBeforeTheActionTogglesAfterIt) {
    // Presses nothing; it serves to reset the engine and switch speech on.
    Spoken("");
    Global_Variables::bPrint = true;
    Press("5 ENTER 2 ÷");
    const std::vector<std::string>& e = host.events;
    const auto divide = std::find(e.begin(), e.end(), "speak:Divide");
    const auto row = std::find(e.begin(), e.end(), "tape:[ ÷ ] =");
    // Both must be found first: a missing entry is end(), which would make the order check below
    // pass or fail for the wrong reason.
    ASSERT_NE(divide, e.end());
    ASSERT_NE(row, e.end());
    EXPECT_LT(divide, row);

    // Clearing ends the use of the two iterators above, but e still refers to the host's list and
    // sees the new events.
    host.Clear();
    Press("g R/S");
    const auto on = std::find(e.begin(), e.end(), "speak:Program Mode ON");
    const auto printed = std::find(e.begin(), e.end(), "tape:[ P/R ] -> ON");
    ASSERT_NE(on, e.end());
    ASSERT_NE(printed, e.end());
    EXPECT_GT(on, printed);
}

TEST_F(SpokenKeysTest, NothingIsSpokenWithFeedbackOff) {
    Spoken("");
    // Has to come after Spoken(""), which switches speech on. The keys cover names spoken before
    // an action as well as toggles that report after it.
    Settings_Vars::bSpeak = false;
    Press("STO ÷ 5 g R/S f RCL ON ON SST");
    EXPECT_TRUE(host.spoken.empty());
}

}  // namespace
