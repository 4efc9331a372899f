// Computer keys typed into the main window's key field: the space key, keys the shortcut
// table lacks, keys without text, auto-repeat, and the field that never shows text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/window/key_field.h"
#include "tests/shell/window_fixture.h"

namespace {

class KeyInputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        host.Clear();
    }
    void Send(QEvent::Type type, int key, const QString& text, quint32 scan, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0, text, repeat);
        QCoreApplication::sendEvent(window->efKeyInput(), &event);
    }
    void Press(int key, const QString& text, quint32 scan = 0, bool repeat = false) {
        Send(QEvent::KeyPress, key, text, scan, repeat);
    }
    void Release(int key, const QString& text, quint32 scan = 0, bool repeat = false) {
        Send(QEvent::KeyRelease, key, text, scan, repeat);
    }
    std::vector<std::string> Taken() {
        std::vector<std::string> events = host.events;
        host.Clear();
        return events;
    }
};

using Events = std::vector<std::string>;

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
    ASSERT_FALSE(Settings_Vars::bSpeak);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.key, c.text);
        EXPECT_EQ(Taken(), c.onPress);
        Release(c.key, c.text);
        EXPECT_EQ(Taken(), c.onRelease);
    }
    EXPECT_EQ(Calculator::X(), 5);
}

TEST_F(KeyInputTest, AHeldKeyActsOnceHoweverOftenTheKeyboardRepeatsIt) {
    Press(Qt::Key_NumberSign, "#");
    for (int i = 0; i < 3; ++i) {
        Release(Qt::Key_NumberSign, "#", 0, true);
        Press(Qt::Key_NumberSign, "#", 0, true);
    }
    Release(Qt::Key_NumberSign, "#");
    EXPECT_EQ(Taken(), (Events{"sound:Error.wav", "sound:ClickUp.wav", "sound:Error.wav"}));
}

TEST_F(KeyInputTest, AReleaseWithoutItsPressDoesNothing) {
    Release(Qt::Key_Space, " ");
    Release(Qt::Key_NumberSign, "#");
    EXPECT_TRUE(Taken().empty());
}

TEST_F(KeyInputTest, TheFieldNeverShowsTextAndKeepsTheFocus) {
    window->efKeyInput()->setFocus();
    for (const auto& [key, text] :
         {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_Tab, "\t"}, std::pair{Qt::Key_Backtab, "\t"},
          std::pair{Qt::Key_W, "w"}, std::pair{Qt::Key_Space, " "}}) {
        Press(key, text);
        Release(key, text);
    }
    EXPECT_TRUE(window->efKeyInput()->text().isEmpty());
    EXPECT_EQ(window->focusWidget(), window->efKeyInput());
    EXPECT_EQ(window->efKeyInput()->geometry(), QRect(0, -50, 80, 22));
}

TEST_F(KeyInputTest, TheFieldTakesTheFocusBackWhenTheWindowBecomesActive) {
    auto* other = new QLineEdit(memory);
    other->setFocus();
    ASSERT_EQ(window->focusWidget(), other);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &activate);
    EXPECT_EQ(window->focusWidget(), window->efKeyInput());
}

}  // namespace
