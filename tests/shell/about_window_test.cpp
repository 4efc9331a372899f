// The About window: its title and controls, the two links with their clicks, cursor and
// addresses, and the Close button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "shell/app/version.h"
#include "shell/dialogs/about_window.h"
#include "shell/dialogs/link_label.h"
#include "tests/shell/menu_fixture.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/qt_url_catcher.h"

namespace {

// Each test starts with the window already opened through the menu command and with the https and
// mailto schemes handed to the catcher, so an opened address ends up in browser.opened. The
// helpers send events straight to a widget, so no test depends on where the real pointer is.
class AboutWindowTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        browser.Catch({"https", "mailto"});
        Choose("mFileAbout");
        about = WAbout::Existing();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use about without checking it first. TearDown still runs.
        ASSERT_TRUE(about);
        host.Clear();
    }
    void TearDown() override {
        // The QPointer is null once the window has been destroyed, and deleting null does nothing,
        // so tests that close the window can end here too. The override cursors are popped
        // afterwards, because Qt keeps them on a stack for the whole application and one left over
        // would show up in the next test.
        delete about.data();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        browser.Release();
        MenuTest::TearDown();
    }
    void Mouse(QWidget* target, QEvent::Type type, QPointF at) {
        // The last button argument is the state after the event, so a release reports no button
        // held while the one before it still names the left button. The point is in the target's
        // own coordinates and may lie outside it.
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the effect at once without
        // running the event loop.
        QApplication::sendEvent(target, &event);
    }
    void Enter(QWidget* target) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(target, &event);
    }
    void Leave(QWidget* target) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(target, &event);
    }
    // An empty override stack gives nullopt, which differs from an override with the arrow shape:
    // the tests want the override gone, not replaced.
    std::optional<Qt::CursorShape> Cursor() const {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor) return std::nullopt;
        return cursor->shape();
    }

    // Qt sets this to null when the window is destroyed, so a test can tell destruction from the
    // earlier moment when WAbout::Existing() stops returning the window.
    QPointer<WAbout> about;
    UrlCatcher browser;
};

TEST_F(AboutWindowTest, ItNamesTheProgramAndItsVersion) {
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "");
    EXPECT_EQ(about->size(), QSize(450, 310));
    // Equal limits mean that the user cannot resize the window, so the fixed geometries below stay
    // valid.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowFullscreenButtonHint))
        << "no buttons in the title bar";
    EXPECT_EQ(about->lbTitle()->text(), QString("Zub-Q7K v") + kVersion.shortVersion);
    EXPECT_EQ(about->lbTitle()->geometry(), QRect(20, 10, 410, 43));
    EXPECT_TRUE(about->lbTitle()->font().bold());
    EXPECT_EQ(about->urlHome2()->text(), QString::fromStdString(Global_Variables::appHomeSite));
    EXPECT_EQ(about->urlHome2()->geometry(), QRect(30, 176, 390, 25));
    EXPECT_EQ(about->MailSupport()->text(),
              QString::fromStdString(Global_Variables::appSupportMail));
    EXPECT_EQ(about->MailSupport()->geometry(), QRect(30, 210, 390, 25));
    for (QLabel* link : {static_cast<QLabel*>(about->urlHome2()), static_cast<QLabel*>(about->MailSupport())}) {
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 127, 255));
    }
    EXPECT_EQ(about->buClose()->text(), "Close");
    EXPECT_EQ(about->buClose()->geometry(), QRect(350, 275, 80, 25));
}

struct CloseKeyCase {
    const char* name;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    bool closes;
};

TEST_F(AboutWindowTest, TheKeyboardClosesItThroughTheCloseButtonOrEscape) {
    // Without a close box, the keyboard is the only way out besides the mouse.
    const CloseKeyCase rows[] = {
        {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
        {"Return presses the default button", Qt::Key_Return, "\r", Qt::NoModifier, true},
        {"so does keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, true},
        {"Space presses the focused button", Qt::Key_Space, " ", Qt::NoModifier, true},
        {"a letter does nothing", Qt::Key_A, "a", Qt::NoModifier, false},
    };
    for (const CloseKeyCase& row : rows) {
        SCOPED_TRACE(row.name);
        // A row that closed the window leaves about null, so the next row opens a fresh one. The
        // letter comes last and leaves its window to TearDown.
        if (!about) {
            Choose("mFileAbout");
            about = WAbout::Existing();
            ASSERT_TRUE(about);
        }
        EXPECT_TRUE(about->buClose()->isDefault());
        QWidget* focused = about->focusWidget();
        ASSERT_EQ(focused, about->buClose()) << "the Close button holds the keyboard";
        // As the keyboard delivers it: to the focused control, on to the window when the
        // control lets it pass.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Both halves of the keystroke are needed: a push button acts on Return at the press
            // but on Space at the release. If the press already closes the window, the release
            // still goes to the same button, so closing must leave the button alive until Settle.
            QKeyEvent key(type, row.key, row.modifiers, QString::fromLatin1(row.text));
            QApplication::sendEvent(focused, &key);
        }
        // Closing shows in two stages: Existing() gives null at once, and the object itself must
        // be gone after Settle.
        EXPECT_EQ(WAbout::Existing() == nullptr, row.closes);
        Settle();
        EXPECT_EQ(about.isNull(), row.closes);
        EXPECT_TRUE(browser.opened.empty());
    }
}

// Here clicks is the click sound setting, not a number of clicks, and releaseAt is in the link's
// coordinates.
struct LinkCase {
    const char* name;
    bool clicks;
    bool home;  // else the mail link
    QPointF releaseAt;
    const char* url;
};

TEST_F(AboutWindowTest, AClickOnALinkSoundsAndOpensItsAddress) {
    // The home link shows appHomeSite but opens appWebPage, so the test sets the latter to know
    // which address to expect.
    Global_Variables::appWebPage = "https://zubsoftware.example/zub-q7k/help";
    const LinkCase rows[] = {
        {"the home page", true, true, {10, 10}, "https://zubsoftware.example/zub-q7k/help"},
        {"the mail address", true, false, {10, 10}, "mailto:support@zubsoftware.example"},
        {"without click sounds", false, true, {10, 10}, "https://zubsoftware.example/zub-q7k/help"},
        {"released off the link", true, false, {-300, 400}, "mailto:support@zubsoftware.example"},
    };
    for (const LinkCase& row : rows) {
        SCOPED_TRACE(row.name);
        Settings_Vars::bClickSnd = row.clicks;
        host.Clear();
        browser.opened.clear();
        QWidget* link = row.home ? static_cast<QWidget*>(about->urlHome2()) : about->MailSupport();
        Mouse(link, QEvent::MouseButtonPress, {10, 10});
        EXPECT_TRUE(browser.opened.empty()) << "nothing opens on the press";
        // In the last row the release is at (-300, 400), far outside a link of 390 by 25, and the
        // address must still open.
        Mouse(link, QEvent::MouseButtonRelease, row.releaseAt);
        ASSERT_EQ(browser.opened.size(), 1u);
        EXPECT_EQ(browser.opened[0], QUrl(row.url));
        // The comparison covers order and number: one Click, then one ClickUp. With the setting
        // off the list must be empty although the address still opens.
        const std::vector<PlayedSound> clicks = {{Sound::Click, 100}, {Sound::ClickUp, 100}};
        EXPECT_EQ(host.sounds, row.clicks ? clicks : std::vector<PlayedSound>());
    }
}

TEST_F(AboutWindowTest, ThePointerIsAFingerOverALinkAndAnArrowWhenItLeaves) {
    for (QWidget* link : {static_cast<QWidget*>(about->urlHome2()), static_cast<QWidget*>(about->MailSupport())}) {
        Enter(link);
        EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
        Leave(link);
        EXPECT_EQ(Cursor(), std::nullopt);
        // Whatever was in force before.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // If entering puts a second cursor on top of the wait cursor, a leave that popped only one
        // entry would bring the wait cursor back. The check therefore demands an empty stack.
        Enter(link);
        Leave(link);
        EXPECT_EQ(Cursor(), std::nullopt);
    }
}

struct LinkKeyCase {
    const char* name;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(AboutWindowTest, TabReachesTheLinksAndTheirKeysOpenThemAsAClickDoes) {
    Global_Variables::appWebPage = "https://zubsoftware.example/zub-q7k/help";
    QApplication::setActiveWindow(about);
    ASSERT_EQ(about->focusWidget(), about->buClose());
    std::vector<QWidget*> walked;
    for (int step = 0; step < 3; ++step) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        // Tab goes to whichever control holds the focus now, so each step starts where the last
        // one ended. Three steps lead from Close over both links and back to Close, which proves
        // that the ring has no other stop.
        QApplication::sendEvent(about->focusWidget(), &tab);
        walked.push_back(about->focusWidget());
    }
    EXPECT_EQ(walked, (std::vector<QWidget*>{about->urlHome2(), about->MailSupport(),
                                             about->buClose()}));

    const LinkKeyCase keys[] = {
        {"Return", Qt::Key_Return, "\r", Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier},
        {"Space", Qt::Key_Space, " ", Qt::NoModifier},
    };
    const std::pair<LinkLabel*, const char*> links[] = {
        {about->urlHome2(), "https://zubsoftware.example/zub-q7k/help"},
        {about->MailSupport(), "mailto:support@zubsoftware.example"}};
    const std::vector<PlayedSound> clicks = {{Sound::Click, 100}, {Sound::ClickUp, 100}};
    for (const auto& [link, url] : links) {
        for (const LinkKeyCase& key : keys) {
            SCOPED_TRACE(std::string(url) + " by " + key.name);
            host.Clear();
            browser.opened.clear();
            link->setFocus();
            // Only the press is sent, so a link must open on the press even for Space, and both
            // sounds must come from that single event.
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
            QApplication::sendEvent(link, &press);
            EXPECT_EQ(browser.opened, std::vector<QUrl>{QUrl(url)});
            EXPECT_EQ(host.sounds, clicks);
            // Close is the default button, so a Return that the link let pass could close the
            // window.
            EXPECT_TRUE(WAbout::Existing()) << "the window stays open";
        }
    }
}

TEST_F(AboutWindowTest, AScreenReaderFindsTheWindowByNameAndPressesItsLinks) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(about.data());
    ASSERT_NE(window, nullptr);
    // Qt falls back to the window title for a name, and the title is empty here, so the window
    // needs an accessible name of its own.
    EXPECT_EQ(window->text(QAccessible::Name), "About Zub-Q7K");
    EXPECT_EQ(about->windowTitle(), "") << "the title bar stays empty";

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(about->MailSupport());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), about->MailSupport()->text());
    EXPECT_TRUE(link->state().focusable);
    ASSERT_NE(link->actionInterface(), nullptr);
    // This way in sends no mouse or key event, so it has to reach the address by itself, and
    // exactly once.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser.opened, std::vector<QUrl>{QUrl("mailto:support@zubsoftware.example")});
}

TEST_F(AboutWindowTest, CloseDiscardsTheWindowAndTheNextAboutBuildsANewOne) {
    // The pointer enters but no Leave is sent before the close, so the window has to take the
    // finger cursor away itself.
    Enter(about->urlHome2());
    about->buClose()->click();
    EXPECT_EQ(WAbout::Existing(), nullptr);
    EXPECT_EQ(Cursor(), std::nullopt) << "no finger left behind";
    Settle();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(browser.opened.empty());
    // The old window is known to be destroyed at this point, so the one found next cannot be the
    // closed one shown again.
    Choose("mFileAbout");
    about = WAbout::Existing();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->lbTitle()->text(), QString("Zub-Q7K v") + kVersion.shortVersion);
}

}  // namespace
