// What a screen reader finds on the face: each key a button named by its labels and
// described by its shortcut and pressed by its action, the display a text that reads as
// the digits show it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>

#include "engine/engine.h"
#include "face/controls/key_accessible.h"
#include "face/display/display_accessible.h"
#include "face/key_table.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_settle.h"

namespace {

class AccessibilityTest : public FaceTest {
protected:
    // The descriptions are read from the tooltips, so texts written by a test are removed here,
    // before the base class tears down.
    void TearDown() override {
        for (int i = 0; i < kKeyCount; ++i) pane.Key(i)->setToolTip({});
        FaceTest::TearDown();
    }

    // A missing interface is reported as a failure but null is still returned, so a caller that
    // goes on to use the result has to check it first.
    QAccessibleInterface* Of(QObject* object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(found, nullptr);
        return found;
    }
    std::string Text(QObject* object, QAccessible::Text t) {
        QAccessibleInterface* found = Of(object);
        return found ? found->text(t).toStdString() : "<none>";
    }
};

// The name a key must have with USER mode off or on. The index is the key's position on the pane,
// not its key code.
struct Labels {
    int index;
    bool user;
    const char* name;
};

TEST_F(AccessibilityTest, EachKeyIsAButtonNamedByItsLabels) {
    // Key 11 appears twice because USER mode swaps its main and f labels: "√x, f A" becomes "A, f
    // √x", while the g label stays last.
    const Labels keys[] = {
        {11, false, "√x, f A, g x²"},
        {11, true, "A, f √x, g x²"},
        {0, false, "0, f x!, g Statistic mean"},
        {1, false, "1, f P y,x, g C y,x"},
        {12, false, "eˣ, f B, g LN"},
        {13, false, "10ˣ, f C, g LOG"},
        {19, false, "GTO, f HYP, g HYP⁻¹"},
        {30, false, "ENTER, f RAN#, g LSTx"},
        {33, false, "f"},
        {29, false, "Delete, f PREFIX, g CLx"},
        {37, false, "point, f ŷ,r, g s"},
    };
    for (const Labels& k : keys) {
        SCOPED_TRACE(k.name);
        Calculator::bUser = k.user;
        EXPECT_EQ(Text(pane.Key(k.index), QAccessible::Name), k.name);
    }
    // The flag is global, so it is put back before the sweep over all keys reads their names.
    Calculator::bUser = false;

    // A set drops duplicates, so its size reaches kKeyCount only if no two keys share a name.
    QSet<QString> names;
    for (int i = 0; i < kKeyCount; ++i) {
        QAccessibleInterface* key = Of(pane.Key(i));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->role(), QAccessible::Button) << i;
        const QString name = key->text(QAccessible::Name);
        EXPECT_FALSE(name.contains(u'{')) << i << " keeps no markup";
        // Read aloud as a bullet, the Left arrow and a lone combining bar.
        for (const QChar misread : {QChar(0x2022), QChar(0x2190), QChar(0x0304)})
            EXPECT_FALSE(name.contains(misread)) << i << " " << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(names.size(), kKeyCount) << "every key has a name of its own";
}

TEST_F(AccessibilityTest, TheDescriptionIsTheShortcutOfTheTooltip) {
    // Fills the tooltips with the current shortcuts; until then there is nothing for the
    // descriptions to draw on.
    pane.UpdHelpTagKeyEq();
    EXPECT_EQ(Text(pane.Key(11), QAccessible::Description), "Shortcut: a");
    // Read as words, not as the arrows the tooltips draw.
    EXPECT_EQ(Text(pane.Key(30), QAccessible::Description), "Shortcut: Return");
    EXPECT_EQ(Text(pane.Key(29), QAccessible::Description), "Shortcut: Backspace");
    // As the shortcut editor writes the tooltips.
    pane.Key(11)->setToolTip("Q");
    EXPECT_EQ(Text(pane.Key(11), QAccessible::Description), "Shortcut: Q");
    // An empty tooltip gives an empty description, without a bare "Shortcut: " in front.
    pane.Key(11)->setToolTip({});
    EXPECT_EQ(Text(pane.Key(11), QAccessible::Description), "");
}

TEST_F(AccessibilityTest, EachKeyIsPressedByItsPressActionAsByAClick) {
    for (int i = 0; i < kKeyCount; ++i) {
        QAccessibleActionInterface* actions = Of(pane.Key(i))->actionInterface();
        ASSERT_NE(actions, nullptr) << i;
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()})
            << i;
    }
    // Takes a key code, as the program lines use, and converts it to the pane's index before
    // looking up the key.
    auto press = [&](int code) {
        Of(pane.Key(KeyIndexOfCode(code)))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    press(7);
    EXPECT_EQ(Calculator::dspLine.substr(0, 3), "+0.")
        << "the screen reader's call returns before the key acts";
    // The press is carried out from the event loop, so the 7 shows only once pending events have
    // run.
    Settle();
    EXPECT_EQ(Calculator::dspLine.substr(0, 3), "+7.");
    // Three presses are queued without settling in between, so they must be carried out in the
    // order given: 7 ENTER 3 + makes 10.
    for (const int code : {36, 3, 40}) press(code);  // ENTER 3 +
    Settle();
    EXPECT_EQ(Calculator::dspLine.substr(0, 6), "+10.00");
    for (int i = 0; i < kKeyCount; ++i) EXPECT_FALSE(pane.Key(i)->down) << i << " is released";
}

struct Shown {
    const char* display;
    const char* heard;
};

TEST_F(AccessibilityTest, TheDisplayReadsAsItsDigitsShow) {
    QAccessibleInterface* display = Of(pane.Display());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_EQ(display->text(QAccessible::Name), "Display");
    ASSERT_NE(display->textInterface(), nullptr);
    // A leading plus is dropped and a minus kept, outer blanks go and a run of blanks before the
    // exponent shrinks to one. The 9 in RUNNIN9 is read as a g, yet a 9 by itself stays a digit.
    const Shown texts[] = {
        {"+0.00", "0.00"},
        {"-12.50", "-12.50"},
        {"+1,234.50", "1,234.50"},
        {"+1.234567    05", "1.234567 05"},
        {"-1.2    -03", "-1.2 -03"},
        {"  Error 0", "Error 0"},
        {"  RUNNIN9  ", "running"},
        {"  9  ", "9"},
        {"", ""},
    };
    for (const Shown& t : texts) {
        SCOPED_TRACE(t.display);
        // The interface was fetched once before the loop, so it has to follow the display rather
        // than keep the text it first saw.
        pane.DspNumber(t.display);
        EXPECT_EQ(display->text(QAccessible::Value).toStdString(), t.heard);
        QAccessibleTextInterface* text = display->textInterface();
        // A reader may ask for the value or go through the text interface, and both must give the
        // same string.
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), t.heard);
    }
    EXPECT_EQ(Of(pane.kbdNormal())->role(), QAccessible::Client) << "only the display reads so";
}

}  // namespace
