// Selecting a field, typing the computer key that is to press its calculator key, the
// refusals, Clear Key, and the table and tooltips each change leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/engine.h"
#include "shell/files/settings_file.h"
#include "tests/settings/settings_fixture.h"

namespace {

using Pairs = std::vector<ShortcutTable::Pair>;

class AssignTest : public SettingsTest {
protected:
    // Looks the dialog up anew at each call, so it follows a reopened dialog, but one must be open
    // when it is called.
    KeyEquivContainer& Editor() { return *Existing()->kbdEquiv(); }
    // The key index a code presses, -1 for none.
    static std::int64_t IndexOf(std::int64_t code) {
        // -1 also comes back for an entry that itself stores index -1, so this cannot tell such an
        // entry from a missing code.
        return Settings_Vars::keyAsciiEquiv.Find(code).value_or(-1);
    }
    // Compares key indexes, not codes. Equal neighbours pass, because one key may hold several
    // codes, and an empty table passes too.
    static bool Ascending() {
        const Pairs& pairs = Settings_Vars::keyAsciiEquiv.Pairs();
        for (std::size_t i = 1; i < pairs.size(); ++i)
            if (pairs[i - 1].second > pairs[i].second) return false;
        return true;
    }
    // Ties the face to the editor: each of the kKeyCount keys must carry its field's text as
    // tooltip, so a key without a shortcut has an empty one.
    void ExpectTooltipsFollowTheFields() {
        for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(Tip(i), Editor().efT(i)->text()) << i;
    }
};

struct TypeCase {
    const char* name;
    int field;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    std::int64_t code;   // the code now pressing the field's key
    const char* label;   // what the field shows
    int losing;          // the key that had the code, now without a shortcut; -1: none
};

TEST_F(AssignTest, ATypedKeyBecomesTheShortcutAndMovesFromTheKeyThatHadIt) {
    // The text a row sends is not always the code that is stored: Shift+Tab sends no text and
    // still gives 9, while Ctrl+A sends 1 and Ctrl+J sends 10 but both end as 13. These last two
    // therefore take the shortcut from key 30, which holds 13 in the factory table.
    const TypeCase rows[] = {
        {"a letter another key had", 11, Qt::Key_B, "b", Qt::NoModifier, 98, "b", 12},
        {"a new letter", 11, Qt::Key_X, "x", Qt::NoModifier, 120, "x", -1},
        {"the code the key already has", 11, Qt::Key_A, "a", Qt::NoModifier, 97, "a", -1},
        {"Tab", 0, Qt::Key_Tab, "\t", Qt::NoModifier, 9, "TAB", 28},
        {"Shift+Tab", 0, Qt::Key_Backtab, "", Qt::ShiftModifier, 9, "TAB", 28},
        {"Return", 0, Qt::Key_Return, "\r", Qt::NoModifier, 13, "⮐", 30},
        {"keypad Enter", 0, Qt::Key_Enter, "\r", Qt::KeypadModifier, 13, "⮐", 30},
        {"Ctrl+A types code 1, which counts as Return", 3, Qt::Key_A, "\x01",
         Qt::ControlModifier, 13, "⮐", 30},
        {"Ctrl+J types a line feed, which counts as Return", 3, Qt::Key_J, "\n",
         Qt::ControlModifier, 13, "⮐", 30},
        {"Backspace", 12, Qt::Key_Backspace, "\b", Qt::NoModifier, 8, "←", 29},
        {"Escape", 12, Qt::Key_Escape, "\x1b", Qt::NoModifier, 27, "ESC", -1},
        {"Delete", 12, Qt::Key_Delete, "\x7f", Qt::NoModifier, 127, "DEL", -1},
        {"the double quote", 5, Qt::Key_QuoteDbl, "\"", Qt::ShiftModifier, 34, "\"", -1},
        {"the ENTER field itself", 30, Qt::Key_E, "e", Qt::NoModifier, 101, "e", -1},
        {"a digit onto another key", 38, Qt::Key_7, "7", Qt::NoModifier, 55, "7", 7},
    };
    for (const TypeCase& r : rows) {
        SCOPED_TRACE(r.name);
        ResetEngine();
        // The tooltips live on the face's keys, so they are set again once the factory table is
        // back.
        face.UpdHelpTagKeyEq();
        ShortcutField* field = Select(r.field);
        // Read before typing, because the assignment overwrites this element.
        const std::int64_t oldCode = Editor().keyAscii[r.field];
        // Drops whatever opening the dialog with g ON recorded, so the check for no events below
        // concerns the typing alone.
        host.Clear();
        Type(field, r.key, QString::fromUtf8(r.text), r.modifiers);

        EXPECT_EQ(IndexOf(r.code), r.field);
        EXPECT_EQ(field->text(), QString::fromUtf8(r.label));
        EXPECT_EQ(Tip(r.field), QString::fromUtf8(r.label));
        if (r.losing >= 0) {
            EXPECT_EQ(Editor().efT(r.losing)->text(), "");
            EXPECT_EQ(Tip(r.losing), "");
            EXPECT_EQ(Editor().keyAscii[r.losing], -1);
        }
        // Typing the key's own code leaves old and new equal, and then the code has to stay in the
        // table.
        if (oldCode != r.code) {
            EXPECT_EQ(IndexOf(oldCode), -1) << "the old code is gone";
        }
        // The factory table has 39 entries, one for each key. Typing x on field 11 swaps 97 for
        // 120 and leaves 39. Typing b there drops 97 and moves 98 over from key 12, which leaves
        // 38.
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Count(), r.losing >= 0 ? 38u : 39u);
        EXPECT_TRUE(Ascending()) << "rebuilt in ascending key index";
        ExpectTooltipsFollowTheFields();
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_TRUE(host.events.empty()) << "no sound, no speech";
        EXPECT_EQ(Editor().keyIdx, r.field);
        // Without this the next row would find this dialog still there, filled from the old table.
        delete Existing();
    }
}

// Typing the code a key already has is not skipped as a change of nothing. Key 28 is not touched,
// yet its tooltip turns from "Tab" to "TAB", which shows that the whole set was written again.
TEST_F(AssignTest, RetypingAKeysOwnCodeRebuildsTheTableAndEveryTooltip) {
    ShortcutField* field = Select(11);
    ASSERT_EQ(Tip(28), "Tab") << "the face's own name at start-up";
    Type(field, Qt::Key_A, "a");
    EXPECT_EQ(Tip(28), "TAB") << "the editor's label after a rebuild";
    const Pairs& pairs = Settings_Vars::keyAsciiEquiv.Pairs();
    ASSERT_EQ(pairs.size(), 39u);
    // A pair is code first, key index second. With one code for each key, position and key index
    // agree: 48 on key 0 comes first and 122 on key 38 last.
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].second, std::int64_t(i));
    EXPECT_EQ(pairs.front(), (ShortcutTable::Pair{48, 0}));
    EXPECT_EQ(pairs[28], (ShortcutTable::Pair{9, 28}));
    EXPECT_EQ(pairs.back(), (ShortcutTable::Pair{122, 38}));
}

TEST_F(AssignTest, TheSettingsFileKeepsTheRebuiltTableInAscendingKeyIndex) {
    Type(Select(0), Qt::Key_X, "x");
    // Each entry is written as code=index, with // between entries. Key 0 now has 120, the code of
    // x, in first place, and its former 48 appears nowhere.
    const QString expected = QStringLiteral(
        "120=0//49=1//50=2//51=3//52=4//53=5//54=6//55=7//56=8//57=9//47=10//97=11//98=12//"
        "99=13//100=14//118=15//95=16//42=17//116=18//71=19//83=20//67=21//84=22//69=23//"
        "45=24//82=25//66=26//68=27//9=28//8=29//13=30//43=31//113=32//102=33//103=34//"
        "115=35//114=36//46=37//122=38");
    // Looks for the complete quoted member, so an extra entry at either end of the table would
    // fail the test as well.
    EXPECT_TRUE(Files::SettingsFileText().contains(("\"KEQU\":\"" + expected + "\"").toUtf8()));
}

// A refusal comes in two forms: a key that has no usable code brings up the notice, while a
// modifier or lock key pressed alone passes silently. In both the table and the field stay as they
// were.
struct RefusalCase {
    const char* name;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    bool notice;  // "Key not allowed " shown
};

TEST_F(AssignTest, KeysWithoutANameAreRefusedAndChangeNothing) {
    const RefusalCase rows[] = {
        {"a function key", Qt::Key_F5, "", Qt::NoModifier, true},
        {"an arrow", Qt::Key_Left, "", Qt::NoModifier, true},
        {"a letter beyond ASCII", Qt::Key_Eacute, "é", Qt::NoModifier, true},
        {"Ctrl+\\ types code 28", Qt::Key_Backslash, "\x1c", Qt::ControlModifier, true},
        {"Ctrl+V types code 22, not a paste", Qt::Key_V, "\x16", Qt::ControlModifier, true},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, false},
        {"Ctrl alone", Qt::Key_Control, "", Qt::ControlModifier, false},
        {"Alt alone", Qt::Key_Alt, "", Qt::AltModifier, false},
        {"Caps Lock", Qt::Key_CapsLock, "", Qt::NoModifier, false},
    };
    // Puts text on the clipboard so that the Ctrl+V row would show "pasted" in the field if the
    // key were taken as a paste.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (const RefusalCase& r : rows) {
        SCOPED_TRACE(r.name);
        ResetEngine();
        // The fixture's list keeps growing over the rows, and the check below compares the whole
        // list, so it has to start empty.
        notices.clear();
        // A copy, not a reference, so it keeps the state from before the key press.
        const ShortcutTable before = Settings_Vars::keyAsciiEquiv;
        ShortcutField* field = Select(14);
        host.Clear();
        Type(field, r.key, QString::fromUtf8(r.text), r.modifiers);
        EXPECT_EQ(notices, r.notice ? QStringList{"Key not allowed "} : QStringList{});
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv, before);
        EXPECT_EQ(field->text(), "d");
        EXPECT_TRUE(host.events.empty()) << "no error triple: no tape row, no speech";
        EXPECT_FALSE(Global_Variables::bError);
        delete Existing();
    }
}

TEST_F(AssignTest, TheSpaceKeyIsRefusedThroughTheErrorReport) {
    // With printing and speech on, the report reaches the tape and the voice as well as the
    // dialog, so the order of all three can be checked.
    Global_Variables::bPrint = true;
    Settings_Vars::bSpeak = true;
    const ShortcutTable before = Settings_Vars::keyAsciiEquiv;
    ShortcutField* field = Select(14);
    host.Clear();
    Type(field, Qt::Key_Space, " ");
    const std::string text =
        "The Space Key is not allowed.\nIt is used for spoken feedback, if it is enabled.";
    // The tape takes the message only up to its line break, while speech and dialog get both
    // lines.
    EXPECT_EQ(host.events, (std::vector<std::string>{"tape:The Space Key is not allowed.",
                                                      "speak:" + text, "dialog:" + text}));
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"The Space Key is not allowed.", ""}}));
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, before);
    EXPECT_EQ(field->text(), "d");
    // This refusal goes through the engine's host and not through the editor's own notice, so the
    // fixture's list stays empty.
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(AssignTest, AHeldKeyIsAssignedOnceAndRefusedOnce) {
    ShortcutField* field = Select(14);
    host.Clear();
    Type(field, Qt::Key_Space, " ");
    // These presses carry the auto-repeat flag, as a held key does, so the one dialog from the
    // first press must remain the only one.
    for (int repeat = 0; repeat < 3; ++repeat)
        Type(field, Qt::Key_Space, " ", Qt::NoModifier, true);
    EXPECT_EQ(host.dialogs.size(), 1u);
    Type(field, Qt::Key_F5, "");
    Type(field, Qt::Key_F5, "", Qt::NoModifier, true);
    EXPECT_EQ(notices.size(), 1);
    // This repeat has no first press before it. Code 98 stays with key 12, so the flag alone is
    // enough for the key to be ignored.
    Type(field, Qt::Key_B, "b", Qt::NoModifier, true);
    EXPECT_EQ(IndexOf(98), 12) << "a repeat assigns nothing";
}

TEST_F(AssignTest, OnlyTheSelectedFieldTakesAKey) {
    Select(14);
    ShortcutField* other = Editor().efT(20);
    // Moving the focus does not move the selection: keyIdx stays 14. The key sent to field 20 is
    // dropped because that is not the selected field.
    other->setFocus();  // the keyboard there without a click
    Type(other, Qt::Key_X, "x");
    EXPECT_EQ(IndexOf(120), -1);
    EXPECT_EQ(other->text(), "S");
    EXPECT_EQ(Editor().keyIdx, 14);
}

TEST_F(AssignTest, NothingButTheEditorPutsTextInAField) {
    ShortcutField* field = Select(14);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_FALSE(field->acceptDrops());
    EXPECT_EQ(field->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));
    // The remaining ways into a line edit are tried one by one: text composed by an input method,
    // a middle-click paste and a drop. None may alter the field or the table behind it.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(field, &composed);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // On platforms that have a selection clipboard, a middle click pastes from it and not from the
    // ordinary one, so both are filled.
    QApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Selection);
    const QPointF at(10, 10);
    QMouseEvent middle(QEvent::MouseButtonRelease, at, field->mapToGlobal(at), Qt::MiddleButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(field, &middle);
    QMimeData dragged;
    dragged.setText(QStringLiteral("dropped"));
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), "d");
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(100), 14);
}

TEST_F(AssignTest, ClickingAFieldSelectsItWithARedFrameAroundIt) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    ShortcutField* field = editor.efT(11);
    Click(field);
    EXPECT_EQ(editor.keyIdx, 11);
    EXPECT_EQ(Existing()->focusWidget(), field);
    // The frame stands two pixels out from the field on each side. Field 11 lies at 12, 37 and is
    // 46 by 20, which gives 10, 35 and 50 by 24.
    EXPECT_EQ(editor.keySelect()->geometry(), QRect(10, 35, 50, 24));
    EXPECT_FALSE(editor.keySelect()->isHidden());
    EXPECT_EQ(editor.keySelect()->palette().color(QPalette::Window), QColor(255, 0, 0));
    // ENTER's field lies in the canvas, like the frame.
    Click(editor.efT(30));
    EXPECT_EQ(editor.keyIdx, 30);
    // Field 30 lies at 306, 210, so the same two pixels give 304, 208.
    EXPECT_EQ(editor.keySelect()->geometry(), QRect(304, 208, 50, 24));
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Count(), 39u) << "selecting changes no shortcut";
}

TEST_F(AssignTest, TheFrameShowsAsATwoPixelBandAroundTheField) {
    SettingsWindow& dialog = Open();
    KeyEquivContainer& editor = *dialog.kbdEquiv();
    Click(editor.efT(11));
    const QImage shot = editor.grab().toImage();
    // Field 11 covers x from 12 to 57 and y from 37 to 56. The point at x 10 is thus in the left
    // band, the one at y 58 in the lower band, and 13, 38 just inside the field's corner.
    EXPECT_EQ(shot.pixelColor(10, 45), QColor(255, 0, 0)) << "left band";
    EXPECT_EQ(shot.pixelColor(30, 58), QColor(255, 0, 0)) << "lower band";
    EXPECT_EQ(shot.pixelColor(13, 38), QColor(255, 255, 169)) << "the field above it";
}

TEST_F(AssignTest, TheHandShowsOverAField) {
    ShortcutField* field = Open().kbdEquiv()->efT(3);
    // The events are sent by hand, so the test does not depend on where the real pointer is. The
    // hand must come on entering and the arrow must return on leaving.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(field, &enter);
    EXPECT_EQ(field->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field, &leave);
    EXPECT_EQ(field->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AssignTest, ClearKeyRemovesTheSelectedKeysShortcutAndItsTooltip) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    host.Clear();
    const ShortcutTable before = Settings_Vars::keyAsciiEquiv;
    // A newly opened editor has keyIdx -1, so the button has no key to work on.
    editor.ClrClear()->click();
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, before) << "no field selected: nothing";

    Click(editor.efT(20));
    editor.ClrClear()->click();
    EXPECT_EQ(IndexOf(83), -1);
    EXPECT_EQ(editor.efT(20)->text(), "");
    EXPECT_EQ(editor.keyAscii[20], -1);
    EXPECT_EQ(Tip(20), "") << "the face key no longer names a key that does not press it";
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Count(), 38u);
    // The other entries keep their places.
    ShortcutTable expected = before;
    // Builds the expected table by taking only code 83, the factory code of key 20, out of the
    // copy. The comparison then covers the other 38 entries too.
    expected.Remove(83);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, expected);
    EXPECT_EQ(editor.keyIdx, 20);
    EXPECT_FALSE(editor.keySelect()->isHidden());

    // The key is still selected but has no code left, so this click must find nothing to remove.
    editor.ClrClear()->click();
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, expected) << "a second Clear changes nothing";
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(host.events.empty());
}

TEST_F(AssignTest, AfterClearKeyTheComputerKeyNoLongerPressesTheCalculatorKey) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    Click(editor.efT(5));
    editor.ClrClear()->click();
    // Clear Key leaves field 5 selected, so the digit can be typed without another click and its
    // code 53 returns to key 5.
    Type(editor.efT(5), Qt::Key_5, "5");
    EXPECT_EQ(IndexOf(53), 5) << "and typing it again brings it back";
}

// A field shows one code, but the table may hold more for the same key, or codes and indexes that
// no field can show. A row adds such entries and lists which survive when one key is typed.
struct HiddenCase {
    const char* name;
    Pairs extra;     // entries added to the factory table
    int field;       // where the key is typed
    int key;
    const char* text;
    Pairs kept;      // entries still in the table afterwards
    Pairs gone;      // entries no longer in it
    std::vector<std::pair<int, const char*>> fields;
};

// An assignment rebuilds the table. Keys that are not involved keep their hidden codes, the typed
// key keeps only the new one, and indexes outside 0 to 38 drop out. With 65 and 200 added to key
// 11, typing x there leaves 120 alone. Typing A on field 0 instead takes 65 from key 11, which
// then shows its remaining 97 as "a".
TEST_F(AssignTest, EntriesNoFieldShowsStayWithTheirKeysUnlessThatKeyChanges) {
    const HiddenCase rows[] = {
        {"a second code of another key stays", {{65, 11}}, 0, Qt::Key_X, "x",
         {{65, 11}, {97, 11}, {120, 0}}, {{48, 0}}, {{11, "A"}, {0, "x"}}},
        {"a code without a name stays", {{200, 5}}, 0, Qt::Key_X, "x", {{200, 5}, {53, 5}}, {},
         {{5, "5"}}},
        {"the changed key's other codes go", {{65, 11}, {200, 11}}, 11, Qt::Key_X, "x",
         {{120, 11}}, {{65, 11}, {97, 11}, {200, 11}}, {{11, "x"}}},
        {"a key that gives its code away shows its other one", {{65, 11}}, 0, Qt::Key_A, "A",
         {{97, 11}, {65, 0}}, {{48, 0}}, {{11, "a"}, {0, "A"}}},
        {"codes that type as Return move with it", {{1, 5}, {4, 6}, {10, 7}}, 0, Qt::Key_Return,
         "\r", {{13, 0}, {53, 5}, {54, 6}, {55, 7}}, {{1, 5}, {4, 6}, {10, 7}, {13, 30}},
         {{5, "5"}, {6, "6"}, {7, "7"}, {30, ""}, {0, "⮐"}}},
        {"entries for no key leave", {{250, 39}, {251, -1}}, 0, Qt::Key_X, "x", {{120, 0}},
         {{250, 39}, {251, -1}}, {{38, "z"}}},
    };
    for (const HiddenCase& r : rows) {
        SCOPED_TRACE(r.name);
        ResetEngine();
        // The entries go in before Select opens the dialog, because the fields are filled from the
        // table at opening.
        for (const auto& [code, index] : r.extra) Settings_Vars::keyAsciiEquiv.Set(code, index);
        ShortcutField* field = Select(r.field);
        Type(field, r.key, QString::fromUtf8(r.text));
        for (const auto& [code, index] : r.kept) EXPECT_EQ(IndexOf(code), index) << code;
        // Compares optionals instead of calling IndexOf: for the pair 251, -1 a missing code would
        // also read as -1 there and look like a surviving entry. A code that moved to another key
        // counts as gone from this one.
        for (const auto& [code, index] : r.gone)
            EXPECT_NE(Settings_Vars::keyAsciiEquiv.Find(code), std::optional(index)) << code;
        for (const auto& [index, text] : r.fields)
            EXPECT_EQ(Editor().efT(index)->text(), QString::fromUtf8(text)) << index;
        EXPECT_TRUE(Ascending());
        ExpectTooltipsFollowTheFields();
        // The next dialog shows the same fields.
        QStringList shown;
        for (int i = 0; i < kKeyCount; ++i) shown << Editor().efT(i)->text();
        // Reopening fills the fields from the table alone, so a difference would mean that the
        // edited dialog showed something the table does not hold.
        delete Existing();
        KeyEquivContainer& again = *Open().kbdEquiv();
        for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(again.efT(i)->text(), shown[i]) << i;
        delete Existing();
    }
}

TEST_F(AssignTest, ClearKeyTakesEveryCodeOfTheKey) {
    Settings_Vars::keyAsciiEquiv.Set(65, 11);
    Settings_Vars::keyAsciiEquiv.Set(200, 11);
    // A control: key 12 has a second code as well, and clearing key 11 must leave it alone.
    Settings_Vars::keyAsciiEquiv.Set(66, 12);
    KeyEquivContainer& editor = *Open().kbdEquiv();
    Click(editor.efT(11));
    editor.ClrClear()->click();
    EXPECT_EQ(IndexOf(65), -1);
    EXPECT_EQ(IndexOf(97), -1);
    // Code 200 has no label, so the field could never show it, yet it goes together with 65 and
    // 97.
    EXPECT_EQ(IndexOf(200), -1);
    EXPECT_EQ(IndexOf(66), 12) << "other keys keep theirs";
    EXPECT_EQ(editor.efT(11)->text(), "");
}

}  // namespace
