// The settings dialog: its window and controls, the one dialog, opening, closing and the
// keys that close it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "engine/engine.h"
#include "face/display/display_colour.h"
#include "tests/settings/settings_fixture.h"

namespace {

using Getter = std::function<QWidget*(const SettingsWindow&)>;

// Measures a control in window coordinates, whatever it is nested in: its top-left corner is
// mapped through its parents up to the top-level window and joined with its own size. A label at
// (10, 25) inside a group box at (20, 5) is reported at (30, 30), so the tables below can use one
// coordinate system.
QRect InWindow(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint()), control->size());
}

TEST_F(SettingsTest, WindowIsFixedTitledAndHasOnlyACloseBox) {
    SettingsWindow& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Calculator Settings");
    EXPECT_EQ(dialog.size(), QSize(640, 690));
    // Minimum and maximum equal to the size are what stop the user from resizing the window; the
    // size alone would pass for a resizable one.
    EXPECT_EQ(dialog.minimumSize(), QSize(640, 690));
    EXPECT_EQ(dialog.maximumSize(), QSize(640, 690));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    EXPECT_FALSE(dialog.isModal()) << "the calculator stays usable";
    EXPECT_TRUE(dialog.isVisible());
}

// One control and what is expected of it. `text` is compared just for group boxes and push
// buttons, so a row for another kind of widget can leave it null.
struct PlaceCase {
    const char* name;
    Getter control;
    QRect rect;  // in the window's coordinates
    const char* text;
    const char* tooltip;
};

TEST_F(SettingsTest, GroupsButtonsAndEditorSitAtTheirPlaces) {
    SettingsWindow& dialog = Open();
    const PlaceCase rows[] = {
        {"gNumbers", [](auto& d) { return d.gNumbers(); }, {20, 5, 290, 130}, "Numbers", ""},
        {"gSounds", [](auto& d) { return d.gSounds(); }, {330, 5, 290, 130}, "Sounds", ""},
        {"gInterface", [](auto& d) { return d.gInterface(); }, {20, 145, 600, 55}, "Interface", ""},
        {"gBehavior", [](auto& d) { return d.gBehavior(); }, {20, 210, 600, 80}, "Behavior", ""},
        {"gKeyboard", [](auto& d) { return d.gKeyboard(); }, {10, 310, 620, 330},
         "Keyboard Shortcuts", ""},
        {"kbdEquiv", [](auto& d) { return d.kbdEquiv(); }, {20, 340, 600, 280}, nullptr, ""},
        {"buDefault", [](auto& d) { return d.buDefault(); }, {90, 650, 80, 20}, "Defaults",
         "Set default factory settings"},
        {"buOk", [](auto& d) { return d.buOk(); }, {470, 650, 80, 20}, "Close",
         "Close the settings window"},
    };
    // One loop serves all kinds of control: qobject_cast gives null when the widget is not of the
    // asked type, and the title or button text check is then skipped.
    for (const PlaceCase& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* w = r.control(dialog);
        EXPECT_EQ(InWindow(w), r.rect);
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(r.tooltip));
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(group->title(), r.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), r.text);
        }
    }
    // The rectangle is measured in the window and so does not tell who owns the control; the
    // parent needs a check of its own.
    EXPECT_EQ(dialog.kbdEquiv()->parentWidget(), dialog.gKeyboard());
    EXPECT_EQ(dialog.kbdEquiv()->palette().color(QPalette::Window), QColor(70, 70, 70));
    EXPECT_TRUE(dialog.kbdEquiv()->autoFillBackground());
    EXPECT_EQ(dialog.kbdEquiv()->focusPolicy(), Qt::NoFocus);
    // The default button is the one Return presses when the focused control does not use the key,
    // so it has to be Close and not the button that resets the settings.
    EXPECT_TRUE(dialog.buOk()->isDefault());
    EXPECT_FALSE(dialog.buDefault()->isDefault());
}

// One setting with its label and popup. Both rectangles are in window coordinates, and `items`
// lists the popup's rows in order, since a row's index matters as much as its text.
struct RowCase {
    const char* name;
    std::function<QLabel*(const SettingsWindow&)> label;
    std::function<QComboBox*(const SettingsWindow&)> popup;
    // A plain member pointer, so it is called as (dialog.*r.group)(). The two getters above are
    // std::function objects, which wrap a member pointer and are called with the dialog as
    // argument.
    QGroupBox* (SettingsWindow::*group)() const;
    QRect labelRect, popupRect;
    const char* labelText;
    QStringList items;
    const char* tooltip;
};

// Builds the texts of a number popup, both ends included: Count(0, 15) gives sixteen rows in which
// index and value agree, while in Count(10, 16) index 0 stands for "10". A first above last gives
// an empty list.
QStringList Count(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts << QString::number(n);
    return texts;
}

TEST_F(SettingsTest, EachSettingHasItsLabelAndPopupInItsGroup) {
    SettingsWindow& dialog = Open();
    using W = SettingsWindow;
    // ON comes first, so index 0 switches a setting on and index 1 switches it off.
    const QStringList onOff{"ON", "OFF"};
    const RowCase rows[] = {
        {"format", &W::lblNumFormat, &W::ppNumFormat, &W::gNumbers, {30, 30, 150, 20},
         {190, 30, 80, 20}, "Number Format", {"FIX", "SCI", "ENG", "ALL"},
         "Select the display number format"},
        {"decimals", &W::lblNdecs, &W::ppNdecs, &W::gNumbers, {30, 55, 150, 20},
         {190, 55, 80, 20}, "Number of Decimals", Count(0, 15),
         "Select the number of decimals to show"},
        {"separator", &W::lblDecSep, &W::ppDecSep, &W::gNumbers, {30, 80, 150, 20},
         {190, 80, 80, 20}, "Decimal Separator", {"Dot", "Comma"},
         "Select comma or period for decimal separation"},
        {"digits", &W::lblNdigits, &W::ppNdigits, &W::gNumbers, {30, 105, 150, 20},
         {190, 105, 80, 20}, "Number of Digits", Count(10, 16),
         "Select the number of digits to show in the display"},
        {"click sound", &W::lblClkSound, &W::ppClkSound, &W::gSounds, {340, 30, 150, 20},
         {500, 30, 80, 20}, "Click Sound", onOff, "Enable Key click feedback sound"},
        {"click volume", &W::lblClkVol, &W::ppClkVol, &W::gSounds, {340, 55, 150, 20},
         {500, 55, 80, 20}, "Click Volume", Count(0, 10), "Set the Key click volume"},
        {"effects", &W::lblEffSound, &W::ppEffSound, &W::gSounds, {340, 80, 150, 20},
         {500, 80, 80, 20}, "Sound Effects", onOff, "Enable other feedback sound"},
        {"effects volume", &W::lblEffVol, &W::ppEffVol, &W::gSounds, {340, 105, 150, 20},
         {500, 105, 80, 20}, "Effects Volume", Count(0, 10), "Set other sound effects volume"},
        {"brightness", &W::lblDspBrght, &W::ppDspBrght, &W::gInterface, {30, 170, 150, 20},
         {190, 170, 80, 20}, "Display Brightness", Count(1, 9), "Set the display brightness"},
        {"highlight", &W::lblHighLight, &W::ppHighLight, &W::gInterface, {340, 170, 150, 20},
         {500, 170, 80, 20}, "Highlight 'f' and 'g'", onOff,
         "Enable \"f\" and \"g\" functions highlight"},
        {"insert", &W::lblInsPrgm, &W::ppInsPrgm, &W::gBehavior, {30, 235, 130, 20},
         {160, 235, 110, 20}, "Insert Program Line", {"Insert", "Replace"},
         "Behavior for entering new key codes In PRGM mode."},
        {"speech", &W::lblSpoken, &W::ppSpoken, &W::gBehavior, {310, 235, 150, 20},
         {500, 235, 80, 20}, "Spoken Feedback", onOff, "Enable key function spoken feedback"},
        {"speed", &W::lblPrgmExec, &W::ppExecPrgm, &W::gBehavior, {30, 260, 130, 20},
         {160, 260, 110, 20}, "Program Execution", {"Normal", "Fast"},
         "Select Program execution speed."},
        {"ON key", &W::lblOPT, &W::ppOnKey, &W::gBehavior, {310, 260, 130, 20},
         {440, 260, 140, 20}, "ON Key Function ", {"Calculator OFF", "Quit Application"},
         "Select ON key behavior"},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.name);
        QLabel* label = r.label(dialog);
        QComboBox* popup = r.popup(dialog);
        EXPECT_EQ(label->parentWidget(), (dialog.*r.group)());
        EXPECT_EQ(popup->parentWidget(), (dialog.*r.group)());
        EXPECT_EQ(InWindow(label), r.labelRect);
        EXPECT_EQ(InWindow(popup), r.popupRect);
        EXPECT_EQ(label->text(), QString::fromUtf8(r.labelText));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->wordWrap());
        // A screen reader names the popup by its label, not by the row it shows.
        EXPECT_EQ(label->buddy(), popup);
        // Collects the names of whatever the accessibility interface reports as labelling the
        // popup. The check below asks for containment, not equality, so a further label in that
        // list does not fail the row.
        QStringList labelledBy;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(popup)->relations(QAccessible::Label))
            labelledBy << other->text(QAccessible::Name);
        EXPECT_TRUE(labelledBy.contains(label->text())) << labelledBy.join('|').toStdString();
        QStringList items;
        for (int i = 0; i < popup->count(); ++i) items << popup->itemText(i);
        // Compares order as well as content, so an inserted or swapped row fails here even if
        // every text is still present.
        EXPECT_EQ(items, r.items);
        EXPECT_EQ(popup->toolTip(), QString::fromUtf8(r.tooltip));
        EXPECT_TRUE(popup->isEnabled());
        // The click sound label is the one label with a tooltip of its own. It is recognised by
        // its pointer, and the labels in all other rows must have an empty tooltip.
        EXPECT_EQ(label->toolTip(), QString(r.label(dialog) == dialog.lblClkSound()
                                                ? "Key click feedback sound ON or OFF"
                                                : ""));
    }
}

// Several factory values lie away from row 0, which is what gives this check its force: decimals
// show 2 and not 0, effects volume 5 and not 0, brightness 9 and not 1. A popup that was filled
// but not loaded would show its first item.
TEST_F(SettingsTest, TheFactorySettingsShowInThePopupsNotTheirFirstItems) {
    EXPECT_EQ(Rows(Open()), QStringList({"FIX", "2", "Dot", "10", "ON", "10", "ON", "5", "Insert",
                                         "Normal", "Calculator OFF", "OFF", "9", "ON"}));
}

// Loading has to move the popups without running what a user's choice runs. A handler that ran
// would leave traces: a confirmation spoken because speech is on, or a click volume of 55
// rewritten as 50.
TEST_F(SettingsTest, OpeningRunsNoHandler) {
    // Settings that differ from every popup's first item, speech and sounds on.
    using namespace Settings_Vars;
    bSpeak = true;
    iClickVol = 55;
    iEffVol = 7;
    fixMode = "SCI";
    nDecs = 7;
    decSep = ",";
    thSep = ".";
    nDigits = 12;
    iDspBrth = 4;
    bFast = true;
    bOnKeyQuit = true;
    bPrgIns = false;
    bHilight = false;
    bClickSnd = false;
    bEffSnd = false;
    Global_Variables::colorDsp = DisplayColour(iDspBrth);  // as the face shows it
    SettingsWindow& dialog = Open();
    // Opening the dialog already speaks these two texts, so the list is compared whole: a
    // confirmation from a popup would show up as an extra entry.
    EXPECT_EQ(host.spoken, (std::vector<std::string>{"G functions",
                                                      "Show The Calculator's settings"}))
        << "only what g ON says itself";
    EXPECT_TRUE(host.sounds.empty());
    // Volumes appear as tens with the rest cut off: 55 shows as row 5 and 7 as row 0. The stored
    // values must survive this, as the next checks confirm, because the row cannot express them
    // exactly.
    EXPECT_EQ(Rows(dialog), QStringList({"SCI", "7", "Comma", "12", "OFF", "5", "OFF", "0",
                                         "Replace", "Fast", "Quit Application", "ON", "4", "OFF"}));
    EXPECT_EQ(iClickVol, 55) << "shown in the row of its tens, kept as it is";
    EXPECT_EQ(iEffVol, 7);
    // The sum lets one check cover the three counters; a single refill or repaint makes it differ
    // from zero.
    EXPECT_EQ(memory.refills + memory.repaints + tape.repaints, 0);
}

// The popup and the setting are made to disagree on purpose, 7 in the popup and 3 in the setting.
// After the second request "7" means that the open dialog was left alone, while "3" would mean it
// had been loaded again.
TEST_F(SettingsTest, ASecondRequestShowsTheSameDialogWithoutReloadingIt) {
    SettingsWindow& first = Open();
    first.ppNdecs()->setCurrentIndex(7);  // not applied: only the user's choice applies
    Settings_Vars::nDecs = 3;
    SettingsWindow& second = Open();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(DialogCount(), 1);
    EXPECT_EQ(second.ppNdecs()->currentText(), "7");
    EXPECT_TRUE(second.isVisible());
}

// Settings can change through the calculator's own keys while no dialog exists, so a new dialog
// must read them afresh and not bring back what the closed one showed.
TEST_F(SettingsTest, ClosingEndsTheDialogAndTheNextOneLoadsTheSettingsAnew) {
    SettingsWindow& dialog = Open();
    Pick(dialog.ppNumFormat(), "SCI");
    // The dialog is gone after this click, so `dialog` must not be used below; a new reference
    // comes from the next Open().
    dialog.buOk()->click();
    EXPECT_EQ(DialogCount(), 0);
    EXPECT_EQ(Settings_Vars::fixMode, "SCI") << "closing undoes nothing";

    // f FIX 4 on the calculator while no dialog is open.
    for (int index : {33, 7, 4}) {
        face.kbdDown(index);
        face.kbdUp(index);
    }
    SettingsWindow& again = Open();
    EXPECT_EQ(again.ppNumFormat()->currentText(), "FIX");
    EXPECT_EQ(again.ppNdecs()->currentText(), "4");
}

TEST_F(SettingsTest, TheKeyboardStartsOnClose) {
    SettingsWindow& dialog = Open();
    // focusWidget() of a window names the child that holds the focus or would get it once the
    // window is active, so the check does not depend on the window being active.
    EXPECT_EQ(dialog.focusWidget(), dialog.buOk());
}

// Each value lies just outside or well beyond its list: brightness 0 against 1 to 9, decimals 20
// against 0 to 15, digits 9 against 10 to 16. Index -1 is a combo box without a current row, so
// nothing false is shown.
TEST_F(SettingsTest, ValuesOutsideTheListsLeaveTheirPopupsBlankAndTheDialogWorks) {
    Settings_Vars::iDspBrth = 0;  // the settings file allows it
    Settings_Vars::nDecs = 20;
    Settings_Vars::nDigits = 9;
    SettingsWindow& dialog = Open();
    EXPECT_EQ(dialog.ppDspBrght()->currentIndex(), -1);
    EXPECT_EQ(dialog.ppNdecs()->currentIndex(), -1);
    EXPECT_EQ(dialog.ppNdigits()->currentIndex(), -1);
    // Picking a row from the blank state must work like any other choice and replace the stored 0.
    Pick(dialog.ppDspBrght(), "3");
    EXPECT_EQ(Settings_Vars::iDspBrth, 3);
}

// Calls getInstance() directly instead of Open(), which separates creating and loading from
// showing. Loading replaces an unknown format with "FIX" in the setting itself, not just in the
// popup.
TEST_F(SettingsTest, AnUnknownFormatOpensAsFixWithoutRedrawingTheDisplay) {
    Settings_Vars::fixMode = "";
    // A marker that no redraw would produce; finding it again below shows that correcting the
    // format did not rebuild the display line.
    Calculator::dspLine = "unchanged";
    SettingsWindow& dialog = *SettingsWindow::getInstance();
    EXPECT_FALSE(dialog.isVisible()) << "the accessor only creates and loads";
    EXPECT_EQ(dialog.ppNumFormat()->currentText(), "FIX");
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
    EXPECT_EQ(Calculator::dspLine, "unchanged");
}

// A key sent to a focused control. `text` is the character the key event carries: "\x1b" is code
// 27 and "\r" is code 13.
struct KeyCase {
    const char* name;
    std::function<QWidget*(SettingsWindow&)> focus;
    int key;
    const char* text;
    bool closes;
};

// Covers the main kinds of control that can hold the focus, because a focused button or popup
// could take Return for itself. Even with the focus on Defaults, Return has to close the dialog
// and leave the settings alone.
TEST_F(SettingsTest, EscapeClosesAndReturnPressesCloseNeverDefaults) {
    const KeyCase rows[] = {
        {"Escape on Close", [](auto& d) { return d.buOk(); }, Qt::Key_Escape, "\x1b", true},
        {"Escape on Defaults", [](auto& d) { return d.buDefault(); }, Qt::Key_Escape, "\x1b", true},
        {"Escape on a popup", [](auto& d) { return d.ppSpoken(); }, Qt::Key_Escape, "\x1b", true},
        {"Return on Close", [](auto& d) { return d.buOk(); }, Qt::Key_Return, "\r", true},
        {"Return on Defaults", [](auto& d) { return d.buDefault(); }, Qt::Key_Return, "\r", true},
        {"Enter on a popup", [](auto& d) { return d.ppNdecs(); }, Qt::Key_Enter, "\r", true},
        {"Return on Clear Key", [](auto& d) { return d.kbdEquiv()->ClrClear(); }, Qt::Key_Return,
         "\r", true},
    };
    for (const KeyCase& r : rows) {
        SCOPED_TRACE(r.name);
        ResetEngine();
        // Both values differ from a freshly reset state, decimals being 2 there, so they reveal
        // whether Defaults ran: it would put 6 back to 2.
        Settings_Vars::nDecs = 6;
        Settings_Vars::keyAsciiEquiv.Set(120, 5);
        SettingsWindow& dialog = Open();
        QWidget* target = r.focus(dialog);
        target->setFocus();
        Type(target, r.key, QString::fromUtf8(r.text));
        // A closing key may have destroyed the dialog together with `target`, so from here on the
        // row asks DialogCount() and the settings, not those two.
        EXPECT_EQ(DialogCount(), r.closes ? 0 : 1);
        EXPECT_EQ(Settings_Vars::nDecs, 6) << "Defaults was not pressed";
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(120), 5);
        // Removes a dialog that a failing row left open, so that the next row opens a new one.
        // Deleting a null pointer does nothing.
        delete Existing();
    }
}

// The exception to the closing keys: a selected field takes Return and Escape as input, and their
// codes 13 and 27 are assigned to calculator key 5. The field stays selected after the first key,
// so the second reaches it without a new Select().
TEST_F(SettingsTest, ReturnInTheSelectedShortcutFieldIsAKeyToAssign) {
    ShortcutField* field = Select(5);
    Type(field, Qt::Key_Return, "\r");
    EXPECT_EQ(DialogCount(), 1);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(13), 5);
    Type(field, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(DialogCount(), 1);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(27), 5);
}

// The focus starts on Close, so the seventeen steps go once round the ring and end on Close again,
// which is why buOk() comes last in the list. A missing or additional stop shifts the walk and
// fails the comparison.
TEST_F(SettingsTest, TabWalksThePopupsAndButtonsButNeverAShortcutField) {
    SettingsWindow& dialog = Open();
    const std::vector<QWidget*> expected = {
        dialog.buDefault(),   dialog.kbdEquiv()->ClrClear(), dialog.ppDspBrght(),
        dialog.ppHighLight(), dialog.ppNumFormat(),          dialog.ppNdecs(),
        dialog.ppDecSep(),    dialog.ppNdigits(),            dialog.ppClkSound(),
        dialog.ppClkVol(),    dialog.ppEffSound(),           dialog.ppEffVol(),
        dialog.ppInsPrgm(),   dialog.ppExecPrgm(),           dialog.ppOnKey(),
        dialog.ppSpoken(),    dialog.buOk()};
    std::vector<QWidget*> walked;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        // Each Tab goes to the control that has the focus at that moment; sending them all to one
        // widget would not follow the walk.
        Type(dialog.focusWidget(), Qt::Key_Tab, "\t");
        walked.push_back(dialog.focusWidget());
    }
    EXPECT_EQ(walked, expected);
    // ClickFocus lets the mouse select a field while Tab passes over it. Checking the policy of
    // every field covers those the walk could not tell apart.
    for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(dialog.kbdEquiv()->efT(i)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(SettingsTest, TheDialogRidesOnTheMainWindowOnceTheFaceIsInOne) {
    QWidget window;
    face.setParent(&window);
    SettingsWindow& dialog = Open();
    EXPECT_EQ(dialog.parentWidget(), &window);
    // A widget with a parent is normally embedded in it. The dialog must have the main window as
    // parent and still be a top-level window of its own.
    EXPECT_TRUE(dialog.isWindow());
    // `window` is a local object and deletes its children when it goes out of scope. The dialog is
    // deleted before that, and the face is detached because the fixture still uses it afterwards.
    delete &dialog;
    face.setParent(nullptr);
}

}  // namespace
