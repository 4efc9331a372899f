// The menu bar: its menus and items, the enabling rules and check marks, the ON key
// hiding the menus, and the shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/key_table.h"
#include "shell/menus/main_menu_bar.h"
#include "shell/window/key_field.h"
#include "shell/window/main_window.h"
#include "tests/shell/menu_fixture.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/qt_settle.h"

namespace {

// Rows are compared with the bar by position, so their order is part of what is tested.
struct ItemRow {
    const char* name;
    const char* caption;   // "-" for a separator
    const char* shortcut;  // as the bar hands it to Qt
};

struct MenuRow {
    const char* name;
    const char* caption;
    std::vector<ItemRow> items;
};

const MenuRow kMenus[] = {
    {"MenuFile",
     "&File",
     {{"mFileAbout", "About...", ""},
      {"mFileSep3", "-", ""},
      {"mFileLoad", "Open...", "Ctrl+o"},
      {"mFileSave", "Save...", "Ctrl+s"},
      {"UntitledSeparator", "-", ""},
      {"mFileSettings", "Settings...", ""},
      {"mFileSep4", "-", ""},
      {"mFileQuit", "E&xit", "Ctrl+E"}}},
    {"MenuEdit",
     "&Edit",
     {{"mEditUndo", "&Undo", "Ctrl+Z"},
      {"mEditSep1", "-", ""},
      {"mEditCopy", "&Copy", "Ctrl+C"},
      {"mEditPaste", "&Paste", "Ctrl+V"},
      {"mEditSep2", "-", ""},
      {"mEditReset", "Reset Calculator", ""}}},
    {"MenuView",
     "&View",
     {{"mViewTape", "Paper Tape", "Ctrl+T"},
      {"mViewSep1", "-", ""},
      {"mViewMem", "Memory Content", "Ctrl+m"},
      {"mViewSep2", "-", ""},
      {"mViewSmall", "Minimum Size", "Ctrl+1"},
      {"mViewMedium", "Medium Size", "Ctrl+2"},
      {"mViewLarge", "Large Size", "Ctrl+3"},
      {"mViewFull", "Maximum Size", ""},
      {"mViewSep3", "-", ""},
      {"mViewPlus5", "Increase Size", "Ctrl++"},
      {"mViewMinus5", "Decrease Size", "Ctrl+-"}}},
};

class MenuBarTest : public MenuTest {
protected:
    // A key typed with modifiers while the main window has the keyboard, as Qt delivers
    // it: shortcuts first, then the key field.
    void Type(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
        // Shortcuts work only in the active window, and the key field can hold the keyboard only
        // there.
        QApplication::setActiveWindow(&Window());
        KeyField* field = Window().efKeyInput();
        field->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(field, &release);
    }
    void PressOn() {
        CalcContainer* face = Global_Variables::objCalc;
        // The ON key is found by its code, 41, and needs both press and release to count as one
        // full key stroke.
        face->kbdDown(KeyIndexOfCode(41));
        face->kbdUp(KeyIndexOfCode(41));
    }
};

TEST_F(MenuBarTest, FileEditAndViewHoldTheirItemsInOrder) {
    ASSERT_EQ(Window().menuWidget(), &Bar()) << "the main window shows the bar";
    EXPECT_FALSE(Bar().isHidden());
    const QList<QAction*> menus = Bar().actions();
    // The count is asserted because the loop below indexes the list; a missing menu must stop the
    // test before that.
    ASSERT_EQ(menus.size(), 3);
    for (int m = 0; m < 3; ++m) {
        const MenuRow& row = kMenus[m];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(menus[m]->objectName(), row.name);
        EXPECT_EQ(menus[m]->text(), row.caption);
        EXPECT_TRUE(menus[m]->isVisible());
        // Looking a menu up by name must give the very object that the bar shows, not another one
        // with the same name.
        EXPECT_EQ(Bar().Menu(row.name), menus[m]->menu());
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(row.items.size()));
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            const ItemRow& item = row.items[i];
            SCOPED_TRACE(item.name);
            QAction* action = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->objectName(), item.name);
            EXPECT_EQ(Bar().Item(item.name), action) << "found by its name";
            EXPECT_TRUE(action->isVisible());
            if (QString(item.caption) == "-") {
                EXPECT_TRUE(action->isSeparator());
                // A separator has neither caption nor shortcut to compare.
                continue;
            }
            EXPECT_EQ(action->text(), item.caption);
            // Both sides are compared as key sequences, so the case of the letter does not matter:
            // Ctrl+o equals Ctrl+O.
            EXPECT_EQ(action->shortcut(), QKeySequence(QString(item.shortcut)));
        }
    }
    // On macOS Qt uses these roles to move the items into the application menu.
    EXPECT_EQ(Item("mFileAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(Item("mFileSettings")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(Item("mFileQuit")->menuRole(), QAction::QuitRole);
    // On many keyboards plus is Shift and the = key, so without the second sequence the user would
    // have to hold Shift too.
    EXPECT_EQ(Item("mViewPlus5")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}))
        << "plus without Shift counts as well";
    // An unknown name gives null, so callers that are not sure of a name have to check the result.
    EXPECT_EQ(Bar().Item("mNoSuchItem"), nullptr);
}

struct EnablingRow {
    const char* name;
    bool off;
    const char* clipboard;  // nullptr: no text at all
    bool undo;
    QStringList disabled;
};

TEST_F(MenuBarTest, EnablingFollowsTheOffStateTheClipboardAndUndo) {
    // While the calculator is off these six items are disabled whatever the clipboard and undo
    // say. The others, such as Reset Calculator and the view sizes, stay enabled.
    const QStringList offDisabled = {"mFileLoad", "mFileSave",  "mFileSettings",
                                     "mEditUndo", "mEditCopy",  "mEditPaste"};
    const EnablingRow rows[] = {
        {"on, a number on the clipboard", false, "2.5", false, {"mEditUndo"}},
        {"on, text that is no number", false, "abc", false, {"mEditUndo"}},
        {"on, no text on the clipboard", false, nullptr, false, {"mEditUndo", "mEditPaste"}},
        {"on, an empty text", false, "", false, {"mEditUndo", "mEditPaste"}},
        {"on, undo pending", false, "1", true, {}},
        {"off, text on the clipboard", true, "2.5", false, offDisabled},
        {"off, undo pending", true, "2.5", true, offDisabled},
    };
    for (const EnablingRow& row : rows) {
        SCOPED_TRACE(row.name);
        Global_Variables::bOFF = row.off;
        Calculator::bUndo = row.undo;
        // An empty QMimeData gives a clipboard without any text, which is not the same as an empty
        // text, although Paste is disabled for both. The clipboard takes ownership of the object.
        if (row.clipboard)
            QGuiApplication::clipboard()->setText(row.clipboard);
        else
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
        // Before each menu opens, the items are set to the opposite of the usual result: all
        // disabled while on, all enabled while off. A menu that skipped the enabling would
        // therefore fail.
        for (const char* menu : {"MenuFile", "MenuEdit", "MenuView"}) {
            // Each menu runs the whole enabling as it opens; so does a clipboard change.
            for (const QString& name : kAllItems) Bar().Item(name)->setEnabled(row.off);
            emit Bar().Menu(menu)->aboutToShow();
            // The expected list starts from all items in their order, and the disabled names are
            // taken out, so the order of the enabled items is compared as well.
            QStringList expected = kAllItems;
            for (const QString& name : row.disabled) expected.removeAll(name);
            EXPECT_EQ(EnabledItems(), expected) << menu;
        }
    }
    // These flags are global and would otherwise reach into later tests.
    Global_Variables::bOFF = false;
    Calculator::bUndo = false;
}

TEST_F(MenuBarTest, TheStartAsksTheClipboardOnlyOnceTheEventLoopRuns) {
    Quit();
    // The text is on the clipboard before the program starts, so Paste is disabled at first only
    // because nobody has asked yet.
    QGuiApplication::clipboard()->setText("7");
    // The program is built here by hand because the check must come between Start and the first
    // turn of the event loop.
    app = std::make_unique<App>([this](const QString& text) { messages << text; });
    ASSERT_TRUE(app->Start());
    EXPECT_FALSE(Item("mEditPaste")->isEnabled()) << "the window opened without asking";
    // Copy does not depend on the clipboard, so it is right from the first moment.
    EXPECT_TRUE(Item("mEditCopy")->isEnabled());
    // Running the event loop lets the delayed question to the clipboard take place.
    Settle();
    EXPECT_TRUE(Item("mEditPaste")->isEnabled());
}

// No menu is opened here, so the clipboard's own change signal has to do the work. The last step
// shows that any text will do, not just a number.
TEST_F(MenuBarTest, PasteFollowsTheClipboardWithoutAMenuOpening) {
    QGuiApplication::clipboard()->setText("7");
    EXPECT_TRUE(Item("mEditPaste")->isEnabled());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Item("mEditPaste")->isEnabled());
    QGuiApplication::clipboard()->setText("x");
    EXPECT_TRUE(Item("mEditPaste")->isEnabled());
}

struct SizeRow {
    const char* name;
    std::vector<const char*> commands;
    double scale;
    QStringList ticked;
};

TEST_F(MenuBarTest, SizeItemsAreTickedAtTheirExactScales) {
    // A size item is ticked only when the scale equals its value exactly. Three steps of 0.05 up
    // from 0.25 end at 0.39999999999999997, just below Medium, so nothing is ticked; two steps
    // down from 0.5 give exactly 0.4 and tick it.
    const SizeRow rows[] = {
        {"the default scale", {}, 0.3, {}},
        {"Minimum", {"mViewSmall"}, 0.25, {"mViewSmall"}},
        {"Medium", {"mViewMedium"}, 0.4, {"mViewMedium"}},
        {"Large", {"mViewLarge"}, 0.5, {"mViewLarge"}},
        {"Minimum and three steps up",
         {"mViewSmall", "mViewPlus5", "mViewPlus5", "mViewPlus5"},
         0.39999999999999997,
         {}},
        {"Large and two steps down", {"mViewLarge", "mViewMinus5", "mViewMinus5"}, 0.4,
         {"mViewMedium"}},
        {"Maximum on a screen that gives 0.5", {"mViewFull"}, 0.5, {"mViewLarge"}},
    };
    // The room the window gives its panes on this screen is 1200 x 700.
    screen = QRect(QPoint(0, 0), QSize(1200, 700) + Surround());
    for (const SizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the default scale, so no row builds on the size the last one left.
        Global_Variables::scrScale = 0.3;
        for (const char* command : row.commands) Choose(command);
        // Opening the menu sets the ticks anew from the scale, so they are compared in the state
        // the user would see.
        emit Bar().Menu("MenuView")->aboutToShow();
        // The comparison is exact on purpose, because a tolerance would hide the difference
        // between 0.4 and 0.39999999999999997.
        EXPECT_EQ(Global_Variables::scrScale, row.scale);
        EXPECT_EQ(CheckedItems(), row.ticked);
    }
}

TEST_F(MenuBarTest, PaneItemsAreTickedFromThePaneFlags) {
    // The memory view ticks its item when it opens, even while it stays hidden; the
    // first enabling takes the tick away.
    PaneHooks::checkMemoryItem(true);
    PaneHooks::checkTapeItem(true);
    EXPECT_EQ(CheckedItems(), (QStringList{"mViewTape", "mViewMem"}));
    // Both pane flags are still off, so opening the menu removes the ticks that the hooks had set.
    emit Bar().Menu("MenuView")->aboutToShow();
    EXPECT_EQ(CheckedItems(), QStringList());

    // The command changes the pane's flag and the tick together, and the second use of the tape
    // command below turns both back.
    Choose("mViewTape");
    EXPECT_EQ(CheckedItems(), QStringList{"mViewTape"});
    Choose("mViewMem");
    EXPECT_EQ(CheckedItems(), (QStringList{"mViewTape", "mViewMem"}));
    Choose("mViewTape");
    EXPECT_EQ(CheckedItems(), QStringList{"mViewMem"});
    // The hook acts on the item directly, without its command being chosen.
    PaneHooks::checkMemoryItem(false);
    EXPECT_EQ(CheckedItems(), QStringList());
}

TEST_F(MenuBarTest, TheOnKeyHidesTheMenusWhileTheCalculatorIsOff) {
    // Kept for the end of the test, where the size must be the same after the bar has gone and
    // come back.
    const QSize client = Window().clientArea()->size();
    PressOn();
    Settle();
    ASSERT_TRUE(Global_Variables::bOFF);
    for (const char* menu : {"MenuFile", "MenuEdit", "MenuView"})
        EXPECT_FALSE(Item(menu)->isVisible()) << menu;
    // Only the three menus are hidden. Their items keep their own visibility, so nothing has to be
    // restored one by one when the calculator is switched on.
    for (const QString& name : kAllItems) EXPECT_TRUE(Bar().Item(name)->isVisible());
    EXPECT_FALSE(Item("mEditCopy")->isEnabled()) << "enabled at once, not at the next menu";
    EXPECT_TRUE(Item("mEditReset")->isEnabled());

    PressOn();
    SettlePast(50);  // a size the platform gives back late would be taken for a drag by then
    ASSERT_FALSE(Global_Variables::bOFF);
    for (const char* menu : {"MenuFile", "MenuEdit", "MenuView"})
        EXPECT_TRUE(Item(menu)->isVisible()) << menu;
    EXPECT_TRUE(Item("mEditCopy")->isEnabled());
    // The bar's height comes and goes with its menus; the face keeps its size.
    EXPECT_EQ(Window().clientArea()->size(), client);
    // A changed client size would be read as the user dragging the window and would alter the
    // scale.
    EXPECT_EQ(Global_Variables::scrScale, 0.3);
}

TEST_F(MenuBarTest, ShortcutsRunTheirItemsOnlyWhileEnabled) {
    Global_Variables::scrScale = 0.3;
    Type(Qt::Key_Equal, Qt::ControlModifier, "=");
    // Steps are added in floating point, so the result is compared with a small tolerance; Ctrl+3
    // below sets 0.5 directly and can be compared exactly.
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 0.35) << "Ctrl+= increases the size";
    Type(Qt::Key_Minus, Qt::ControlModifier, "-");
    EXPECT_DOUBLE_EQ(Global_Variables::scrScale, 0.3);
    Type(Qt::Key_3, Qt::ControlModifier, "3");
    EXPECT_EQ(Global_Variables::scrScale, 0.5);

    Calculator::X() = 42;
    // The 1 serves as a marker: if Copy ran, it would be replaced by 42.
    QGuiApplication::clipboard()->setText("1");
    Global_Variables::bOFF = true;
    // The flag was set directly, without the ON key, so the menu has to be opened for the items to
    // follow it.
    emit Bar().Menu("MenuEdit")->aboutToShow();
    Type(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1") << "Copy is disabled while off";
    Global_Variables::bOFF = false;
    emit Bar().Menu("MenuEdit")->aboutToShow();
    Type(Qt::Key_C, Qt::ControlModifier, "\x03");
    // The same key now copies X, which shows that the earlier silence came from the disabled item
    // and not from the way the key was sent.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "42");
}

TEST_F(MenuBarTest, ExitClosesTheWindowLikeItsCloseBox) {
    ASSERT_TRUE(Window().isVisible());
    Choose("mFileQuit");
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(MenuBarTest, TheOnKeySetToQuitClosesTheWindowToo) {
    // With this setting the ON key closes the window instead of switching the calculator off, so
    // the off flag must stay false.
    Settings_Vars::bOnKeyQuit = true;
    PressOn();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Global_Variables::bOFF);
}

// Keys as the user types them: to the open menu if there is one, else to the focus.
void TypeInTurn(const QStringList& keys) {
    for (const QString& typed : keys) {
        const QKeyCombination key = QKeySequence(typed)[0];
        // An open menu takes the keyboard ahead of the widget with the focus, so it is asked for
        // first.
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::focusWidget();
        // A failed assertion leaves only this function; the calling test goes on with its own
        // checks.
        ASSERT_NE(to, nullptr) << typed.toStdString();
        // Only a single character without modifiers carries text: 5 does, while Esc is a name of
        // three letters and Alt+F has a modifier, so both are sent with empty text.
        const QString text = key.keyboardModifiers() == Qt::NoModifier && typed.size() == 1
                                 ? typed
                                 : QString();
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
        QApplication::sendEvent(to, &release);
        // The event loop runs after each key, because the next one must go to the menu or focus
        // that this key has brought about.
        Settle();
    }
}

TEST_F(MenuBarTest, TheCalculatorTakesTheKeysAgainWhenTheBarLeavesKeyboardMode) {
    // In the first walk Alt+F opens a menu, the first Esc closes it and the second leaves the bar.
    // The longer walks open other menus while the bar still has the keyboard, so the focus must
    // return to the key field and not to the bar.
    const QStringList walks[] = {
        {"Alt+F", "Esc", "Esc"},
        {"Alt+F", "Esc", "Alt+E", "Esc", "Esc"},
        {"Alt+E", "Esc", "Alt+V", "Esc", "Alt+F", "Esc", "Esc"},
    };
    for (const QStringList& walk : walks) {
        SCOPED_TRACE(walk.join(' ').toStdString());
        // A fresh program for each walk, so neither the focus nor the digit from the walk before
        // can make the checks pass.
        Restart();
        QApplication::setActiveWindow(&Window());
        Window().efKeyInput()->setFocus();
        TypeInTurn(walk);
        EXPECT_TRUE(Window().efKeyInput()->hasFocus());
        TypeInTurn({"5"});
        // The focus alone would not prove that typing works again, so a digit must reach the
        // display too. Only its first three characters matter here.
        EXPECT_EQ(Calculator::dspLine.substr(0, 3), "+5.");
    }
}

}  // namespace

namespace {

TEST_F(MenuBarTest, ThePanesReachTheWindowOfTheRunningProgramThroughTheirHooks) {
    Global_Variables::scrScale = 0.4;
    Global_Variables::bWinMem = true;
    PaneHooks::layOutWindow();
    // At scale 0.4 the face is 960 by 560, and the memory view adds 300 to the height.
    EXPECT_EQ(Window().clientArea()->size(), QSize(960, 860));

    QApplication::setActiveWindow(&Window());
    // The focus is moved to the bar first, so that the hook has something to bring back.
    Window().menuWidget()->setFocus();
    PaneHooks::focusKeyField();
    EXPECT_TRUE(Window().efKeyInput()->hasFocus());

    // A new program run: the hooks follow the new window.
    Restart();
    // Scale and flag are set after the restart, so they apply to the new window. Without the
    // memory view only the face is left, 1200 by 700 at scale 0.5.
    Global_Variables::scrScale = 0.5;
    Global_Variables::bWinMem = false;
    PaneHooks::layOutWindow();
    EXPECT_EQ(Window().clientArea()->size(), QSize(1200, 700));
    PaneHooks::checkTapeItem(true);
    // The item belongs to the new bar, so a hook still bound to the old window would leave it
    // unticked.
    EXPECT_TRUE(Item("mViewTape")->isChecked());
}

}  // namespace
