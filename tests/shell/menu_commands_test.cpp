// The fifteen menu commands chosen through the real menus: sizes and panes, Copy, Paste
// and Reset, the settings dialog, About, Save and Open.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "face/keys/face_hooks.h"
#include "shell/dialogs/about_window.h"
#include "shell/dialogs/save_dialog.h"
#include "shell/menus/screen_fit.h"
#include "shell/window/key_field.h"
#include "shell/window/main_window.h"
#include "shell/window/window_layout.h"
#include "tests/shell/menu_fixture.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/keys.h"

namespace {

using namespace Calculator;
using Stack4 = std::array<double, 4>;

// Shortcuts shared by the tests below. Client leaves out the menu bar and the frame, so expected
// sizes can be written as fixed numbers whatever the platform draws around the panes.
class MenuCommandTest : public MenuTest {
protected:
    QSize Client() const { return Window().clientArea()->size(); }
    CalcContainer& Face() const { return *Global_Variables::objCalc; }
    // Goes through the face's own key-down and key-up handlers, which take a key's index, so the
    // code is converted first.
    void PressKey(int code) {
        Face().kbdDown(KeyIndexOfCode(code));
        Face().kbdUp(KeyIndexOfCode(code));
    }
    // f A runs a program that loops on label A until something stops it.
    void StartEndlessRun() {
        PrgLst.Set(1, "42|21|11");
        PrgLst.Set(2, "22|11");
        PressKey(42);
        PressKey(11);
        // A fatal assertion leaves only this helper, not the test that called it, and it compiles
        // only in a function returning void.
        ASSERT_TRUE(bPrgRun);
        ASSERT_TRUE(Face().RSTimer()->isActive());
    }
    void Clipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

// Whether the display line is the one X gives in the current format.
bool DisplayShowsX() {
    // The old line is copied first because DisplayX rewrites dspLine. Afterwards dspLine holds the
    // fresh line even when the two differed, so a second call cannot find the same mismatch again.
    const std::string shown = dspLine;
    DisplayX();
    return dspLine == shown;
}

// The face measures 2400 by 1400 at scale 1, so scale 0.4 gives a client area of 960 by 560.
struct FixedSizeRow {
    const char* command;
    double scale;
    QSize client;
};

TEST_F(MenuCommandTest, FixedSizesSetTheScaleLayOutAndCentreTheWindow) {
    // The area starts away from the origin, so centring that forgot to add its offset would fail.
    screen = QRect(100, 50, 1920, 1040);
    const FixedSizeRow rows[] = {
        {"mViewSmall", 0.25, {600, 350}},
        {"mViewMedium", 0.4, {960, 560}},
        {"mViewLarge", 0.5, {1200, 700}},
    };
    for (const FixedSizeRow& row : rows) {
        SCOPED_TRACE(row.command);
        // Each row starts from an off-centre spot, so the final position has to come from the
        // command.
        Window().move(3, 4);
        Choose(row.command);
        EXPECT_EQ(Global_Variables::scrScale, row.scale);
        EXPECT_EQ(Client(), row.client);
        // The frame, where there is one, is centred with the window.
        EXPECT_EQ(Window().pos(), CentredPosition(*screen, Window().frameGeometry().size()));
    }
    // The panes count in the window's size.
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    // The flags were set without a layout, so the command itself must read them. The tape adds 250
    // to the width and the memory view 300 to the height: 600 + 250 = 850 and 350 + 300 = 650.
    Choose("mViewSmall");
    EXPECT_EQ(Client(), QSize(850, 650));
    EXPECT_EQ(Window().pos(), CentredPosition(*screen, Window().frameGeometry().size()));
}

TEST(CentredPosition, TruncatesTowardZeroAndNeverGoesAboveTheTop) {
    struct Row {
        QRect available;
        QSize window;
        QPoint at;
    };
    // Truncation applies to the whole sum, not to the half gap alone. In the fourth row x is -1280
    // + (1280 - 601) / 2 = -940.5, which gives -940; truncating 339.5 first would give -941. In
    // the last row y is 40 + (1040 - 1099) / 2 = 10.5, above the area's top, so it becomes 40.
    const Row rows[] = {
        {{0, 0, 1920, 1040}, {720, 439}, {600, 300}},
        {{10, 20, 1920, 1040}, {971, 720}, {484, 180}},
        {{0, 0, 801, 600}, {1000, 701}, {-99, 0}},
        {{-1280, 0, 1280, 1024}, {601, 351}, {-940, 336}},
        {{0, 40, 1920, 1040}, {1851, 1099}, {34, 40}},
    };
    for (const Row& r : rows) EXPECT_EQ(CentredPosition(r.available, r.window), r.at);
}

// Which side of the available area sets Maximum Size's scale.
enum class Limit { Width, Height, Smallest };

// A row names the limiting side itself, so the test does not repeat the choice between width and
// height. The reserves are 250 across for the tape and 320 down for the memory view, 20 more than
// that pane adds to the window: 1040 - 320 = 720.
struct FullRow {
    const char* name;
    QRect available;
    bool tape, memory;
    Limit limit;
    int room;  // that side less the panes' reserve, before the menu bar and frame
};

TEST_F(MenuCommandTest, MaximumSizeFitsTheWholeWindowToTheScreen) {
    // The smaller quotient decides. With the tape on 1920 x 1040, 1670 / 2400 is about 0.70 and
    // 1040 / 1400 about 0.74, so the width limits. With both panes on 800 x 600, 280 / 1400 is
    // 0.2, below the smallest scale of 0.25.
    const FullRow rows[] = {
        {"1920 x 1080, no panes", {0, 0, 1920, 1080}, false, false, Limit::Height, 1080},
        {"1920 x 1040, no panes", {0, 0, 1920, 1040}, false, false, Limit::Height, 1040},
        {"1920 x 1040, both panes", {0, 0, 1920, 1040}, true, true, Limit::Height, 720},
        {"1920 x 1040, the tape", {0, 0, 1920, 1040}, true, false, Limit::Width, 1670},
        {"1920 x 1040, the memory view", {0, 0, 1920, 1040}, false, true, Limit::Height, 720},
        {"below a panel at the top", {0, 40, 1920, 1040}, false, false, Limit::Height, 1040},
        {"a large screen", {0, 0, 3840, 2100}, false, false, Limit::Height, 2100},
        {"a small screen with both panes", {0, 0, 800, 600}, true, true, Limit::Smallest, 0},
        {"a screen smaller than the panes", {0, 0, 200, 300}, true, true, Limit::Smallest, 0},
    };
    for (const FullRow& row : rows) {
        SCOPED_TRACE(row.name);
        screen = row.available;
        Global_Variables::bWinTape = row.tape;
        Global_Variables::bWinMem = row.memory;
        Global_Variables::scrScale = 0.3;
        Window().move(5, 5);
        Choose("mViewFull");
        // Measured on the real window, since the heights of the menu bar and frame depend on the
        // platform and its fonts.
        const QSize around = Surround();
        // The divisors are the face's size at scale 1. The test compares doubles exactly, so the
        // subtraction is done in whole pixels before the one division.
        const double scale = row.limit == Limit::Width    ? (row.room - around.width()) / 2400.0
                             : row.limit == Limit::Height ? (row.room - around.height()) / 1400.0
                                                          : 0.25;
        EXPECT_EQ(Global_Variables::scrScale, scale);
        EXPECT_EQ(Client(), LayOutPanes(scale, row.tape, row.memory).window);
        const QRect frame = Window().frameGeometry();
        EXPECT_EQ(frame.topLeft(), CentredPosition(row.available, frame.size()));
        EXPECT_GE(frame.top(), row.available.top()) << "never above the top";
        // At the smallest scale the window may be larger than the screen: both panes make the
        // client area 850 by 650, which cannot fit into 800 by 600.
        if (row.limit != Limit::Smallest) {
            EXPECT_TRUE(row.available.contains(frame)) << "menu bar and frame included";
        }
    }
}

TEST_F(MenuCommandTest, MaximumSizeOnThePlatformsOwnScreenFillsIt) {
    const QRect available = QGuiApplication::screens().front()->availableGeometry();
    screen = available;
    Choose("mViewFull");
    const QRect frame = Window().frameGeometry();
    EXPECT_TRUE(available.contains(frame));
    // One side is filled but for the truncation to whole pixels.
    EXPECT_TRUE(available.width() - frame.width() <= 1 || available.height() - frame.height() <= 1)
        << frame.width() << "x" << frame.height();
}

TEST_F(MenuCommandTest, AScreenBeyondTheWindowsLargestSizeGivesTheLargestScale) {
    // Larger than the window's limit of 4800 by 2700 in both directions, so that limit and not the
    // screen sets the scale.
    screen = QRect(0, 0, 5120, 2880);
    Choose("mViewFull");
    // The limit applies to the window without its frame, so only the menu bar is taken off. The
    // height decides: 2700 / 1400 is about 1.93 even before the bar, while 4800 / 2400 is 2.
    const int bar = Window().height() - Client().height();
    EXPECT_EQ(Global_Variables::scrScale, (2700.0 - bar) / 1400);
    EXPECT_EQ(Client(), LayOutPanes(Global_Variables::scrScale, false, false).window);
    // A layout after the largest one is exact too.
    Choose("mViewSmall");
    EXPECT_EQ(Client(), QSize(600, 350));
    SettlePast(50);  // a size the platform gives back late would be taken for a drag by then
    EXPECT_EQ(Client(), QSize(600, 350));
    EXPECT_EQ(Global_Variables::scrScale, 0.25);
}

// The flags are the panes shown before the face grows; thenChosen holds commands run once it is at
// its largest, which must shrink it to make room.
struct LargestRow {
    const char* name;
    bool tape, memory;
    std::vector<const char*> thenChosen;
    Limit limit;
};

TEST_F(MenuCommandTest, TheFaceGrowsNoFurtherThanTheWholeWindowCanHoldWithItsPanes) {
    const LargestRow rows[] = {
        {"the face alone", false, false, {}, Limit::Height},
        {"with the tape", true, false, {}, Limit::Width},
        {"with the memory view", false, true, {}, Limit::Height},
        {"with both", true, true, {}, Limit::Height},
        {"the memory view shown at the largest face", false, false, {"mViewMem"}, Limit::Height},
        {"the tape shown at the largest face", false, false, {"mViewTape"}, Limit::Width},
    };
    for (const LargestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Global_Variables::bWinTape = row.tape;
        Global_Variables::bWinMem = row.memory;
        // One step takes the face past every largest scale.
        Global_Variables::scrScale = 1.9;
        // The step asks for 1.95, more than the 1.93 or so that the height allows even without the
        // menu bar.
        Choose("mViewPlus5");
        for (const char* command : row.thenChosen) Choose(command);

        // Read back from the program because the commands just chosen may have toggled a pane that
        // the row started without.
        const bool tape = Global_Variables::bWinTape, memory = Global_Variables::bWinMem;
        const int bar = Window().height() - Client().height();
        // The tape leaves (4800 - 250) / 2400, about 1.896. The memory view takes 300 here, the
        // height it really adds, not the 320 that Maximum Size sets aside.
        const double largest =
            row.limit == Limit::Width ? (4800.0 - (tape ? 250 : 0)) / 2400
                                      : (2700.0 - bar - (memory ? 300 : 0)) / 1400;
        EXPECT_EQ(Global_Variables::scrScale, largest);
        EXPECT_EQ(Client(), LayOutPanes(largest, tape, memory).window);
        EXPECT_LE(Window().width(), 4800);
        EXPECT_LE(Window().height(), 2700);
        // Every shown pane lies whole inside the client area.
        for (QWidget* pane : Window().clientArea()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (pane->isVisible() && pane != Window().efKeyInput()) {
                EXPECT_TRUE(Window().clientArea()->rect().contains(pane->geometry()))
                    << pane->metaObject()->className();
            }
        Choose("mViewPlus5");
        EXPECT_EQ(Global_Variables::scrScale, largest) << "Increase Size stops there";
        Global_Variables::bWinTape = Global_Variables::bWinMem = false;
    }
}

// The expected numbers are those of start-up: scale 0.3 gives 2400 * 0.3 = 720 by 1400 * 0.3 =
// 420.
TEST_F(MenuCommandTest, MaximumSizeWithoutAScreenDoesNothing) {
    screen = std::nullopt;
    Window().move(30, 40);
    Choose("mViewFull");
    EXPECT_EQ(Global_Variables::scrScale, 0.3);
    EXPECT_EQ(Client(), QSize(720, 420));
    EXPECT_EQ(Window().pos(), QPoint(30, 40));
}

TEST_F(MenuCommandTest, SizeStepsKeepTheWindowWhereItIs) {
    Window().move(123, 45);
    Choose("mViewPlus5");
    // Compared with a tolerance because 0.3 plus 0.05 need not be the same double as the literal
    // 0.35.
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 0.35);
    // In exact arithmetic the height would be 490, but the product of doubles falls just short of
    // it and truncation drops it to 489.
    EXPECT_EQ(Client(), QSize(840, 489)) << "products are truncated";
    EXPECT_EQ(Window().pos(), QPoint(123, 45));

    Global_Variables::scrScale = 0.3;
    for (int i = 0; i < 20; ++i) Choose("mViewPlus5");
    // Twenty separate additions of 0.05 leave this rounding residue, so the exact value shows that
    // the scale is neither rounded nor recomputed between steps. It is still below the scale at
    // which the window's largest size would stop it.
    EXPECT_EQ(Global_Variables::scrScale, 1.3000000000000005) << "no upper bound";
    EXPECT_EQ(Window().pos(), QPoint(123, 45));

    Global_Variables::scrScale = 0.27;
    // A full step would give 0.22, so the result is held at 0.25.
    Choose("mViewMinus5");
    EXPECT_EQ(Global_Variables::scrScale, 0.25);
    EXPECT_EQ(Client(), QSize(600, 350));
    // At the bottom the scale stays, and the layout is still done.
    Global_Variables::bWinTape = true;
    // The tape flag was set without a layout, so the width of 600 + 250 = 850 shows that the
    // command laid out the window although the scale did not change.
    Choose("mViewMinus5");
    EXPECT_EQ(Global_Variables::scrScale, 0.25);
    EXPECT_EQ(Client(), QSize(850, 350));
    EXPECT_EQ(Window().pos(), QPoint(123, 45));
}

struct TapeRowCase {
    const char* name;
    bool trace, printing;
    bool printingWhenShown, printingWhenHidden;
};

TEST_F(MenuCommandTest, PaperTapeShowsAndHidesThePaneAndPrintsAsTraceSays) {
    // Showing the tape copies the trace setting into bPrint, whatever it was before: with trace
    // off, printing goes from on to off. Hiding it does not touch bPrint, so the last two columns
    // agree.
    const TapeRowCase rows[] = {
        // Start-up kept printing off while the tape was hidden.
        {"trace on, not printing", true, false, true, true},
        {"trace off, printing", false, true, false, false},
        {"trace on, printing", true, true, true, true},
    };
    for (const TapeRowCase& row : rows) {
        SCOPED_TRACE(row.name);
        Settings_Vars::bTrace = row.trace;
        Global_Variables::bPrint = row.printing;
        Window().move(10, 20);
        Choose("mViewTape");
        EXPECT_TRUE(Global_Variables::bWinTape);
        EXPECT_EQ(Client(), QSize(970, 420));
        EXPECT_TRUE(Item("mViewTape")->isChecked());
        EXPECT_EQ(Global_Variables::bPrint, row.printingWhenShown);
        Choose("mViewTape");
        EXPECT_FALSE(Global_Variables::bWinTape);
        EXPECT_EQ(Client(), QSize(720, 420));
        EXPECT_FALSE(Item("mViewTape")->isChecked());
        EXPECT_EQ(Global_Variables::bPrint, row.printingWhenHidden) << "hiding leaves it";
        EXPECT_EQ(Window().pos(), QPoint(10, 20));
        EXPECT_EQ(Global_Variables::scrScale, 0.3);
    }
}

TEST_F(MenuCommandTest, MemoryContentShowsAndHidesTheMemoryView) {
    Settings_Vars::bTrace = true;
    Global_Variables::bPrint = true;
    Window().move(10, 20);
    Choose("mViewMem");
    EXPECT_TRUE(Global_Variables::bWinMem);
    // The memory view goes below the face, 420 + 300 = 720, and the tape beside it, 720 + 250 =
    // 970, so each can go without moving the other's side.
    EXPECT_EQ(Client(), QSize(720, 720));
    EXPECT_TRUE(Item("mViewMem")->isChecked());
    Choose("mViewTape");
    EXPECT_EQ(Client(), QSize(970, 720));
    Choose("mViewMem");
    EXPECT_FALSE(Global_Variables::bWinMem);
    EXPECT_EQ(Client(), QSize(970, 420));
    EXPECT_FALSE(Item("mViewMem")->isChecked());
    EXPECT_TRUE(Global_Variables::bPrint);
    EXPECT_EQ(Window().pos(), QPoint(10, 20));
}

TEST_F(MenuCommandTest, CopyWritesXWithoutEndingTheEntry) {
    // The separators are swapped from the usual point and comma, so the expected 123.5 shows that
    // Copy ignores them and writes a plain decimal point.
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    Global_Variables::bPrint = true;
    Keys("1 2 3 . 5");
    host.Clear();
    Choose("mEditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123.5");
    EXPECT_TRUE(bEdit);
    Keys("7");
    EXPECT_EQ(X(), 123.57) << "the entry goes on";
    EXPECT_TRUE(host.rows.empty());

    Keys("ENTER");
    X() = -1.25e-8;
    // In program mode the display line shows a program line, so the clipboard text can only have
    // come from X itself.
    bPrgMode = true;
    EndOfEditing();
    const std::string programLine = dspLine;
    Choose("mEditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1.25e-8");
    EXPECT_EQ(dspLine, programLine);
}

// The stack is listed from X upwards. For 9 ENTER 1 2 and a paste of 2.5, the open entry 12 is
// lifted to Y and 9 to Z, giving 2.5, 12, 9, 0.
struct PasteCase {
    const char* name;
    const char* keys;
    const char* clipboard;
    Stack4 stack;
    bool pasted;
};

TEST_F(MenuCommandTest, PasteLiftsWhenLiftIsOnStoresPrintsAndEndsTheEntry) {
    // The first two rows differ in stack lift. After + the 8 in X moves up to Y; after ENTER lift
    // is off, so the paste overwrites X and the 7 in Y is the copy ENTER made.
    const PasteCase rows[] = {
        {"after an operation", "7 ENTER 1 +", "2.5", {2.5, 8, 0, 0}, true},
        {"after ENTER", "7 ENTER", "2.5", {2.5, 7, 0, 0}, true},
        {"while a number is keyed", "9 ENTER 1 2", "2.5", {2.5, 12, 9, 0}, true},
        {"the number Copy wrote", "5", "-1.25e-8", {-1.25e-8, 5, 0, 0}, true},
        {"text that is no number", "1 2", "abc", {12, 0, 0, 0}, false},
        {"an infinity", "1 2", "inf", {12, 0, 0, 0}, false},
    };
    for (const PasteCase& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngine();
        Global_Variables::bPrint = true;
        Keys(row.keys);
        // Taken before the paste, so a refused text can be shown to leave a half-keyed number
        // open.
        const bool keying = bEdit;
        Clipboard(row.clipboard);
        host.Clear();
        Choose("mEditPaste");
        EXPECT_EQ(Stack(), row.stack);
        if (row.pasted) {
            EXPECT_FALSE(bEdit);
            EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"Paste", Global_Methods::Display(row.stack[0])}}));
            EXPECT_EQ(host.sounds, std::vector<PlayedSound>());
            EXPECT_TRUE(DisplayShowsX()) << "the display follows";
            // One digit checks two things: the pasted number is no longer being edited, and lift
            // is on, so it moves to Y.
            Keys("4");
            EXPECT_EQ(Y(), row.stack[0]) << "the next digit starts a new number";
        } else {
            EXPECT_EQ(bEdit, keying) << "nothing changes";
            EXPECT_TRUE(host.rows.empty());
            EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{{Sound::Error, 50}}));
        }
    }
    ResetEngine();
    Clipboard("3");
    Choose("mEditPaste");
    EXPECT_TRUE(host.rows.empty()) << "no row while printing is off";
}

TEST_F(MenuCommandTest, ResetCalculatorClearsTheMemoryAndTheTapeAndKeepsTheSettings) {
    // Everything Reset must clear gets a value other than its cleared one first, so an untouched
    // field cannot pass. The settings checked later are set in the same way.
    Stk = {1, 2, 3, 4, 5};
    StoReg.fill(7);
    bFlag[3] = true;
    PrgLst.Set(1, "42|21|11");
    PrgLst.Set(999, "36");
    GsbRtn = {5};
    prgLine = 2;
    randNum.SetSeed(0.25);
    Settings_Vars::nDecs = 4;
    Global_Variables::angMode = "RAD";
    Global_Variables::bWinTape = true;
    Global_Variables::bPrint = true;
    Keys("1 2");
    host.Clear();
    Choose("mEditReset");
    EXPECT_EQ(Stk, (std::array<double, 5>{}));
    for (double r : StoReg) EXPECT_EQ(r, 0);
    EXPECT_EQ(bFlag, (std::array<bool, 10>{}));
    EXPECT_EQ(PrgLst[1], "");
    EXPECT_EQ(PrgLst[999], "");
    EXPECT_TRUE(GsbRtn.empty());
    EXPECT_EQ(prgLine, 0);
    EXPECT_EQ(randNum.Seed(), 0);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(tape.cleared, 1);
    EXPECT_TRUE(host.rows.empty()) << "nothing is printed";
    EXPECT_EQ(Settings_Vars::nDecs, 4);
    EXPECT_EQ(Global_Variables::angMode, "RAD");
    EXPECT_TRUE(Global_Variables::bWinTape);
    EXPECT_EQ(dspLine.substr(0, 7), "+0.0000") << "0 in the current format at once";

    // In program mode the display must show the program position instead of X, and the reset must
    // not leave that mode.
    bPrgMode = true;
    PrgLst.Set(1, "36");
    prgLine = 1;
    Choose("mEditReset");
    EXPECT_EQ(dspLine, " 000-") << "line 000 in program mode";
    EXPECT_TRUE(bPrgMode);
}

TEST_F(MenuCommandTest, CommandsThatChangeTheCalculatorStopARunningProgramFirst) {
    // The same endless loop as StartEndlessRun writes, so Open brings in a program that could run
    // on if loading did not leave it stopped.
    PutUserFile("loop.q7k", R"({"LOGIC":"RPN","PRG":{"001":"42|21|11","002":"22|11"}})");
    int settingsShown = 0;
    FaceHooks::showSettings = [&] {
        EXPECT_FALSE(bPrgRun) << "stopped before the dialog opens";
        ++settingsShown;
    };
    Clipboard("4");
    for (const char* command : {"mEditPaste", "mEditReset", "mFileSettings", "mFileLoad"}) {
        SCOPED_TRACE(command);
        openAnswer = UserFile("loop.q7k");
        StartEndlessRun();
        Global_Variables::bPrint = true;
        host.Clear();
        Choose(command);
        EXPECT_FALSE(bPrgRun);
        EXPECT_FALSE(Face().RSTimer()->isActive());
        // The first row is checked rather than the whole list because Paste adds a row of its own
        // after the stop.
        EXPECT_EQ(host.rows.front(), (TapeRow{"→STOP", ""})) << "stopped as a key stops it";
        // One and a half timer intervals, enough for a tick still pending to arrive and restart
        // the run.
        SettlePast(Face().RSTimer()->interval() * 3 / 2);
        EXPECT_FALSE(bPrgRun) << "nothing starts again at the next tick";
    }
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(prgLine, 0) << "the loaded program waits at line 0";
}

TEST_F(MenuCommandTest, SettingsEndsTheEntryRefreshesAndOpensTheOneDialog) {
    Keys("1 2");
    LastFn = "42";
    Face().UpdateDisplay();
    // The f label must be visible beforehand, or finding it hidden later would not prove a
    // refresh.
    ASSERT_FALSE(Face().lblF()->isHidden());
    std::vector<bool> editing;
    FaceHooks::showSettings = [&] { editing.push_back(bEdit); };
    Choose("mFileSettings");
    // One comparison covers both facts: the hook ran once, and the entry had already ended when it
    // did.
    EXPECT_EQ(editing, std::vector<bool>{false});
    EXPECT_TRUE(Face().lblF()->isHidden()) << "the face was refreshed";
    Keys("3");
    EXPECT_EQ(Y(), 12);

    FaceHooks::showSettings = nullptr;
    Choose("mFileSettings");  // no dialog yet: nothing else happens
}

TEST_F(MenuCommandTest, AboutShowsTheOneAboutWindow) {
    ASSERT_EQ(WAbout::Existing(), nullptr);
    Choose("mFileAbout");
    WAbout* about = WAbout::Existing();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    Choose("mFileAbout");
    EXPECT_EQ(WAbout::Existing(), about) << "never a second one";
    about->buClose_Action();
    // Closing destroys the window at once, with no event loop needed in between, so the next
    // choice has to make a new one.
    EXPECT_EQ(WAbout::Existing(), nullptr);
    Choose("mFileAbout");
    EXPECT_NE(WAbout::Existing(), nullptr);
    // Removed by hand because this test begins by requiring that no About window exists.
    delete WAbout::Existing();
}

TEST_F(MenuCommandTest, SaveOffersEverySectionWhateverTheDialogShowedBefore) {
    // Opened with a single section ticked, so the four ticks found later must come from the menu
    // command.
    WFileData* dialog = WFileData::Open({false, true, false, false});
    ASSERT_TRUE(dialog->isVisible());
    Choose("mFileSave");
    EXPECT_EQ(WFileData::Existing(), dialog) << "the open dialog comes forward";
    EXPECT_EQ(dialog->Ticked(), (MemorySections{true, true, true, true}));
    dialog->buCancel_Action();
    EXPECT_EQ(WFileData::Existing(), nullptr);
    // Cancelling must not have gone on to ask for a file name.
    EXPECT_TRUE(saveProposed.isEmpty());
}

TEST_F(MenuCommandTest, OpenLoadsTheFileThenEndsTheEntryAndRefreshesWhateverHappened) {
    struct Row {
        const char* name;
        const char* file;  // nullptr: the user cancels
        double x;
        int reported;      // error dialogs and plain boxes
    };
    // Both keys and file give X a value, so 12 means the file was not applied and 5 that it was.
    // The automatic memory file uses other key names and leaves X alone, yet it is not reported as
    // an error.
    const Row rows[] = {
        {"cancelled", nullptr, 12, 0},
        {"a stack", R"({"STK":{"X":5}})", 5, 0},
        {"a wrong model", R"({"ID":"Q9","STK":{"X":5}})", 12, 1},
        {"not JSON", "{", 12, 1},
        {"the automatic memory file", R"({"TYPE":"MEMORY","Stk-X":9,"REG-01":3})", 12, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngine();
        boxes.clear();
        host.Clear();
        Keys("1 2");
        LastFn = "42";
        if (row.file) {
            PutUserFile("chosen.q7k", row.file);
            openAnswer = UserFile("chosen.q7k");
        } else {
            openAnswer.clear();
        }
        Choose("mFileLoad");
        EXPECT_EQ(X(), row.x);
        EXPECT_FALSE(bEdit);
        EXPECT_EQ(LastFn, "");
        EXPECT_TRUE(Face().lblF()->isHidden());
        EXPECT_TRUE(DisplayShowsX());
        // A failure may be shown through either route, so the two counts are added and the row
        // fixes only the total.
        EXPECT_EQ(static_cast<int>(host.dialogs.size() + boxes.size()), row.reported);
    }
    EXPECT_EQ(filters.front(), "Memory (*.q7k)");
}

}  // namespace
