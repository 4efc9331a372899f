// Computer keys typed into the main window's key field: keys that reach the calculator
// through the shortcut table, the space key, keys the table lacks, keys without text,
// auto-repeat, releases, and the field that never shows text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "shell/window/key_field.h"
#include "tests/shell/window_fixture.h"

namespace {

// The tests build their own key events, so key code, text, scan code and repeat flag can be
// combined freely. What the field causes is read back from host.events, which lists sounds and
// speech in the order they happened.
class KeyInputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        // Opening the window may leave entries of its own; the tests compare whole lists, so each
        // must start from an empty one.
        host.Clear();
    }
    void Send(QEvent::Type type, int key, const QString& text, quint32 scan, bool repeat,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The two zeros are the native virtual key and native modifiers, so the scan code is the
        // only native detail a test can vary.
        QKeyEvent event(type, key, modifiers, scan, 0, 0, text, repeat);
        // sendEvent delivers the event before it returns, so the event can live on the stack and
        // its effects can be checked right after the call.
        QCoreApplication::sendEvent(window->efKeyInput(), &event);
    }
    void Press(int key, const QString& text, quint32 scan = 0, bool repeat = false) {
        Send(QEvent::KeyPress, key, text, scan, repeat);
    }
    void Release(int key, const QString& text, quint32 scan = 0, bool repeat = false) {
        Send(QEvent::KeyRelease, key, text, scan, repeat);
    }
    // Each character pressed and released in turn, as typed without modifiers.
    void Type(const QString& text) {
        for (const QChar c : text) {
            // For letters, digits and signs the upper-case character is also Qt's key code, so w
            // gives Key_W. A control character such as \r gives 13, which is not Key_Return, so
            // those keys can be recognized only by their text.
            const int key = c.toUpper().unicode();
            Press(key, c);
            Release(key, c);
        }
    }
    // Reading also empties the list, so a test can check a press and its release one after the
    // other without seeing the press twice.
    std::vector<std::string> Taken() {
        std::vector<std::string> events = host.events;
        host.Clear();
        return events;
    }
};

using Events = std::vector<std::string>;

// Press and release are expected separately, because a key that the table lacks sounds its error
// on both.
struct KeyCase {
    const char* name;
    int key;
    const char* text;
    Events onPress, onRelease;
};

TEST_F(KeyInputTest, KeysThatPressNoCalculatorKey) {
    Calculator::X() = 5;
    const std::string x = Global_Methods::Display(5);
    const KeyCase cases[] = {
        {"space speaks X, spoken feedback off",
         Qt::Key_Space,
         " ",
         {"speak:" + x},
         {"sound:ClickUp.wav"}},
        {"a key the table lacks",
         Qt::Key_NumberSign,
         "#",
         {"sound:Error.wav"},
         {"sound:ClickUp.wav", "sound:Error.wav"}},
        {"a letter the table lacks",
         Qt::Key_W,
         "w",
         {"sound:Error.wav"},
         {"sound:ClickUp.wav", "sound:Error.wav"}},
        {"Shift has no text", Qt::Key_Shift, "", {}, {}},
        {"an arrow has no text", Qt::Key_Left, "", {}, {}},
        {"a function key has no text", Qt::Key_F1, "", {}, {}},
    };
    // The space case expects speech on the press and only a click on the release, and its name
    // ties that to spoken feedback being off. A different default should stop the test here rather
    // than confuse the lists below.
    ASSERT_FALSE(Settings_Vars::bSpeak);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.key, c.text);
        EXPECT_EQ(Taken(), c.onPress);
        Release(c.key, c.text);
        EXPECT_EQ(Taken(), c.onRelease);
    }
    // The cases share one engine without a reset, so this single check covers them all: no key has
    // typed a digit or changed the stack.
    EXPECT_EQ(Calculator::X(), 5);
}

struct TypedCase {
    const char* name;
    const char* typed;
    double x, y;
};

TEST_F(KeyInputTest, TypedKeysPressTheirCalculatorKeys) {
    // Some literals are split after a hex escape, because the escape would otherwise take the
    // following 3 as one more digit. In the backspace case 12 loses its 2, and ENTER then copies
    // the 1, leaving X and Y both 1.
    const TypedCase cases[] = {
        {"2 ENTER 3 +", "2\r3+", 5, 0},
        {"2 ENTER 3 -", "2\r3-", -1, 0},
        {"control codes below 8 count as Return",
         "2\x01"
         "3+",
         5, 0},
        {"so does Ctrl+C",
         "2\x03"
         "3*",
         6, 0},
        {"and line feed", "2\n3+", 5, 0},
        {"vertical tab",
         "2\x0b"
         "3+",
         5, 0},
        {"form feed",
         "2\x0c"
         "3+",
         5, 0},
        {"backspace is the arrow key", "12\b\r", 1, 1},
        {"tab swaps x and y", "2\r3\t", 2, 3},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected zeros in Y hold only if nothing is left on the stack from the case before.
        ResetEngine();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Calculator::X(), c.x);
        EXPECT_EQ(Calculator::Y(), c.y);
    }
}

struct NamedKeyCase {
    const char* name;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    double x, y;  // after 2 ENTER 3 and the key
};

// After 2 ENTER 3, X is 3 and Y is 2. A swap gives 2 and 3, ENTER gives 3 and 3, and backspace
// removes the only digit, which leaves 0 over 2.
TEST_F(KeyInputTest, KeysWithAKeyCodeOfTheirOwnTypeItWhateverTextTheyBring) {
    // The codes the shortcut editor gives them, so that what it assigns, they press.
    const NamedKeyCase cases[] = {
        {"Shift+Tab swaps x and y", Qt::Key_Backtab, "", Qt::ShiftModifier, 2, 3},
        {"Shift+Tab with a tab's text", Qt::Key_Backtab, "\t", Qt::ShiftModifier, 2, 3},
        {"Tab without text", Qt::Key_Tab, "", Qt::NoModifier, 2, 3},
        {"Return without text", Qt::Key_Return, "", Qt::NoModifier, 3, 3},
        {"keypad Enter without text", Qt::Key_Enter, "", Qt::KeypadModifier, 3, 3},
        {"Backspace without text", Qt::Key_Backspace, "", Qt::NoModifier, 0, 2},
    };
    for (const NamedKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Type(QStringLiteral("2\r3"));
        // Send is called directly because Press and Release cannot pass modifiers.
        Send(QEvent::KeyPress, c.key, QString::fromLatin1(c.text), 0, false, c.modifiers);
        Send(QEvent::KeyRelease, c.key, QString::fromLatin1(c.text), 0, false, c.modifiers);
        EXPECT_EQ(Calculator::X(), c.x);
        EXPECT_EQ(Calculator::Y(), c.y);
        EXPECT_TRUE(window->efKeyInput()->text().isEmpty());
    }
}

TEST_F(KeyInputTest, TheTableDecidesWhichCalculatorKeyAComputerKeyPresses) {
    // Both directions are changed: x gains a calculator key, and 2 loses the one it had.
    Settings_Vars::keyAsciiEquiv.Set('x', 7);
    Settings_Vars::keyAsciiEquiv.Remove('2');
    Type(QStringLiteral("x\r"));
    EXPECT_EQ(Calculator::X(), 7);
    host.Clear();
    Press(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(Taken(), Events{"sound:Error.wav"});
    // The face key must stay up as well; an error sound alone would not show that nothing was
    // pressed.
    EXPECT_FALSE(face->Key(2)->down);
}

TEST_F(KeyInputTest, AReleaseFinishesTheCalculatorKeyItsPressWentTo) {
    const int plus = 31;
    // Pins the number that the + character leads to, so a changed table fails here and not in the
    // checks below.
    ASSERT_EQ(Settings_Vars::keyAsciiEquiv.Find('+'), plus);
    // Shift let go before the key: the release carries other text and another key code.
    Press(Qt::Key_Plus, QStringLiteral("+"), 21);
    EXPECT_TRUE(face->Key(plus)->down);
    // Key code and text both differ from the press; the scan code 21 is what links the two events.
    Release(Qt::Key_Equal, QStringLiteral("="), 21);
    EXPECT_FALSE(face->Key(plus)->down);
    // If the table has no entry for =, key 0 is checked instead, so an empty result is never read.
    EXPECT_FALSE(face->Key(Settings_Vars::keyAsciiEquiv.Find('=').value_or(0))->down);
}

TEST_F(KeyInputTest, AHeldCalculatorKeyIsPressedOnce) {
    Press(Qt::Key_1, QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) {
        // A repeat arrives as a release and a press, both flagged, so the flagged release must not
        // let the key go either.
        Release(Qt::Key_1, QStringLiteral("1"), 0, true);
        Press(Qt::Key_1, QStringLiteral("1"), 0, true);
    }
    EXPECT_TRUE(face->Key(1)->down);
    Release(Qt::Key_1, QStringLiteral("1"));
    EXPECT_FALSE(face->Key(1)->down);
    Type(QStringLiteral("\r"));
    // Had each repeat typed its digit, X would be 1111.
    EXPECT_EQ(Calculator::X(), 1);
}

TEST_F(KeyInputTest, AHeldKeyActsOnceHoweverOftenTheKeyboardRepeatsIt) {
    Press(Qt::Key_NumberSign, "#");
    for (int i = 0; i < 3; ++i) {
        Release(Qt::Key_NumberSign, "#", 0, true);
        Press(Qt::Key_NumberSign, "#", 0, true);
    }
    Release(Qt::Key_NumberSign, "#");
    // One error for the press and a click with an error for the single real release; three repeats
    // add nothing. The outer parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Taken(), (Events{"sound:Error.wav", "sound:ClickUp.wav", "sound:Error.wav"}));
}

// With a press before them, both releases would make at least a click, so the empty list shows
// that a release depends on its press.
TEST_F(KeyInputTest, AReleaseWithoutItsPressDoesNothing) {
    Release(Qt::Key_Space, " ");
    Release(Qt::Key_NumberSign, "#");
    EXPECT_TRUE(Taken().empty());
}

TEST_F(KeyInputTest, TheFieldNeverShowsTextAndKeepsTheFocus) {
    window->efKeyInput()->setFocus();
    // Tab and Backtab are included because Qt normally uses them to move the focus to another
    // widget.
    for (const auto& [key, text] :
         {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_Tab, "\t"}, std::pair{Qt::Key_Backtab, "\t"},
          std::pair{Qt::Key_W, "w"}, std::pair{Qt::Key_Space, " "}}) {
        Press(key, text);
        Release(key, text);
    }
    EXPECT_TRUE(window->efKeyInput()->text().isEmpty());
    EXPECT_EQ(window->focusWidget(), window->efKeyInput());
    // The field lies above the top edge, from -50 to -28, so it has the keyboard without being
    // seen.
    EXPECT_EQ(window->efKeyInput()->geometry(), QRect(0, -50, 80, 22));
}

TEST_F(KeyInputTest, TheFieldTakesTheFocusBackWhenTheWindowBecomesActive) {
    // The new field belongs to its parent, which deletes it.
    auto* other = new QLineEdit(memory);
    other->setFocus();
    // Without this check the test could pass although the focus had never left the key field.
    ASSERT_EQ(window->focusWidget(), other);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(window->focusWidget(), window->efKeyInput());
}

}  // namespace
