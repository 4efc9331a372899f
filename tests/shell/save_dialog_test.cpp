// The save dialog: its controls, the openers' ticks, Ok with and without a section, the
// file dialog cancelled or failing, and the ways to close it without saving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "engine/engine.h"
#include "shell/dialogs/save_dialog.h"
#include "tests/shell/menu_fixture.h"
#include "tests/shell/window_fixture.h"

namespace {

// The report's title and message are joined by a line break, the form in which host.dialogs is
// compared here. This text names no folder and gives no reason, unlike the longer one expected
// after a failed write.
const std::string kNotSaved = "File Error\nCan't save the 'Memory.q7k' file";

// Each test opens the dialog through WFileData::Open and presses its buttons. A test puts the file
// dialog's answer in saveAnswer before Ok. Afterwards saveProposed shows which file name was
// offered, boxes holds the plain message boxes, and host.dialogs holds the reports of the error
// triple.
class SaveDialogTest : public MenuTest {
protected:
    // Some tests end with the dialog still open, and Open would hand that same dialog to the next
    // test. When it has already closed, Existing() is null and the delete does nothing.
    void TearDown() override {
        delete WFileData::Existing();
        MenuTest::TearDown();
    }
    void Untick(WFileData& dialog) {
        for (QCheckBox* box : {dialog.cbStk(), dialog.cbRegs(), dialog.cbPrgm(), dialog.cbPref()})
            box->setChecked(false);
    }
};

TEST_F(SaveDialogTest, TheDialogIsBuiltAsDesigned) {
    WFileData* dialog = WFileData::Open({true, true, true, true});
    EXPECT_EQ(dialog->windowTitle(), "Untitled");
    // Size, minimum and maximum are the same, so the user cannot resize the dialog and the fixed
    // rectangles below stay valid.
    EXPECT_EQ(dialog->size(), QSize(200, 240));
    EXPECT_EQ(dialog->minimumSize(), QSize(200, 240));
    EXPECT_EQ(dialog->maximumSize(), QSize(200, 240));
    struct Control {
        QWidget* widget;
        QRect rect;
        const char* text;
    };
    const Control controls[] = {
        {dialog->lblTitle(), {0, 0, 200, 30}, "Select the data to Save"},
        {dialog->Line4(), {0, 30, 200, 1}, ""},
        {dialog->cbStk(), {30, 40, 150, 20}, "Stack Registers"},
        {dialog->cbRegs(), {30, 70, 150, 20}, "Storage Registers"},
        {dialog->Line1(), {0, 100, 200, 1}, ""},
        {dialog->cbPrgm(), {30, 110, 150, 20}, "Program Memory"},
        {dialog->Line2(), {0, 140, 200, 1}, ""},
        {dialog->cbPref(), {30, 150, 150, 20}, "Settings Data"},
        {dialog->Line3(), {0, 180, 200, 1}, ""},
        {dialog->buCancel(), {10, 200, 80, 20}, "Cancel"},
        {dialog->buOk(), {110, 200, 80, 20}, "Ok"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.widget->geometry(), c.rect);
        // The separator lines are listed with an empty text. A widget that is neither a label nor
        // a button is checked for its place alone.
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            EXPECT_EQ(label->text(), c.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    EXPECT_TRUE(dialog->buOk()->isDefault());
    // Tab runs Storage, Program, Stack, Settings, Ok, Cancel, and round again.
    QStringList order;
    QWidget* w = dialog->cbRegs();
    // The focus chain is a ring that also holds widgets which take no focus, so the inner loop
    // steps over those and the count of six ends the walk. A focusable widget that is no button
    // would appear as "?" and fail the comparison.
    for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        order << (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : "?");
    }
    EXPECT_EQ(order, (QStringList{"Storage Registers", "Program Memory", "Stack Registers",
                                  "Settings Data", "Ok", "Cancel"}));
}

TEST_F(SaveDialogTest, EachOpenerTicksItsSectionsInTheOneDialog) {
    const MemorySections openers[] = {
        {true, true, true, true},    // File > Save
        {false, true, false, false}, // the register list
        {false, false, true, false}, // the program list
        {true, false, false, false}, // the stack list
        {true, true, true, true},
    };
    // The dialog is opened once before the loop, so each pass, the first included, meets a dialog
    // that is already open.
    WFileData* first = WFileData::Open(openers[0]);
    for (const MemorySections& ticks : openers) {
        WFileData* dialog = WFileData::Open(ticks);
        EXPECT_EQ(dialog, first) << "an open dialog comes forward";
        EXPECT_TRUE(dialog->isVisible());
        // Opening again replaces the ticks instead of adding to them: after all four, the register
        // list's opener must leave Storage Registers as the one ticked box.
        EXPECT_EQ(dialog->Ticked(), ticks);
    }
    // The memory view opens it through its hook.
    PaneHooks::openSaveDialog({false, true, false, false});
    EXPECT_EQ(first->Ticked(), (MemorySections{false, true, false, false}));
}

TEST_F(SaveDialogTest, OkWithNothingTickedSaysSoAndStaysOpen) {
    WFileData* dialog = WFileData::Open({true, true, true, true});
    Untick(*dialog);
    // The second press shows that a refusal leaves Ok working. The expected list holds as many
    // copies of the message as there were presses, so one press must add exactly one box.
    for (int press = 1; press <= 2; ++press) {
        dialog->buOk()->click();
        EXPECT_EQ(boxes, QStringList(press, "At least One data type should be selected"));
        EXPECT_EQ(WFileData::Existing(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Ticked(), MemorySections{});
    }
    EXPECT_TRUE(saveProposed.isEmpty()) << "no file dialog";
}

TEST_F(SaveDialogTest, CancellingTheFileDialogSaysSoAndCloses) {
    // With printing on, the error's title must also reach the tape, which the check of host.rows
    // relies on.
    Global_Variables::bPrint = true;
    // A QPointer turns null when its object is destroyed, so the deletion can be tested without
    // touching a dangling pointer.
    QPointer<WFileData> dialog = WFileData::Open({false, true, false, false});
    // An empty answer stands for a cancelled file dialog.
    saveAnswer.clear();
    dialog->buOk()->click();
    EXPECT_EQ(saveProposed, QStringList{"Memory.q7k"});
    EXPECT_EQ(host.dialogs, std::vector<std::string>{kNotSaved});
    EXPECT_EQ(host.rows.front(), (TapeRow{"File Error", ""})) << "the error's title is printed";
    // The dialog stops being the existing one as soon as it closes. Its deletion may come later,
    // which is why Settle() runs before the pointer is tested.
    EXPECT_EQ(WFileData::Existing(), nullptr);
    Settle();
    EXPECT_TRUE(dialog.isNull()) << "closing deletes it";
}

TEST_F(SaveDialogTest, TheValuesAreThoseWhenOkIsPressed) {
    WFileData* dialog = WFileData::Open({true, false, false, false});
    // X changes after the dialog is open and before Ok, so a copy of the memory taken at opening
    // would write the wrong value.
    Calculator::X() = 42;
    saveAnswer = UserFile("now.q7k");
    dialog->buOk()->click();
    EXPECT_TRUE(UserFileContents("now.q7k").contains(R"("X":42)"));
    EXPECT_EQ(WFileData::Existing(), nullptr);
    EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(SaveDialogTest, AFileNameWithoutTheExtensionGetsIt) {
    struct Row {
        const char* typed;
        const char* written;
    };
    // The extension is added unless the name ends with it in either letter case, so "UPPER.Q7K"
    // stays as typed. Another extension is kept, and a final dot is used as the extension's own:
    // "dotted." becomes "dotted.q7k", while "twice.." keeps its first dot and becomes
    // "twice..q7k".
    const Row rows[] = {{"plain", "plain.q7k"}, {"notes.txt", "notes.txt.q7k"},
                        {"kept.q7k", "kept.q7k"}, {"UPPER.Q7K", "UPPER.Q7K"},
                        {"dotted.", "dotted.q7k"}, {"twice..", "twice..q7k"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        saveAnswer = UserFile(row.typed);
        // A successful save closes the dialog, so each row opens a new one.
        WFileData::Open({true, false, false, false})->buOk_Action();
        EXPECT_NE(UserFileContents(row.written), "<absent>");
    }
}

TEST_F(SaveDialogTest, ReplacingAFileOfTheNameWithOurExtensionIsAskedWithNoAsTheDefault) {
    // "a.txt" typed while "a.txt.q7k" exists: Qt asked about neither name.
    const auto question = FileDialogs::ReplaceQuestion(nullptr, QStringLiteral("a.txt.q7k"));
    EXPECT_EQ(question->text(), "a.txt.q7k already exists.\nDo you want to replace it?");
    // Escape answers No as well, so leaving the question without a choice does not replace the
    // file.
    EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::No));
    question->show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the clicked button can be read at once
    // without an event loop.
    QApplication::sendEvent(question.get(), &enter);
    EXPECT_EQ(question->clickedButton(), question->button(QMessageBox::No)) << "Return keeps the file";
}

TEST_F(SaveDialogTest, AFailedWriteSaysWhereAndWhyAndLeavesTheDialogAndTheOldFile) {
    struct Row {
        const char* name;
        const char* chosen;
        const char* reason;
    };
    // A folder stands where the file would go: the write cannot replace it.
    ASSERT_TRUE(QDir().mkpath(UserFile("taken.q7k/inside")));
    const Row rows[] = {
        {"a folder in the file's place", "taken.q7k", "a folder has that name"},
        {"a folder that does not exist", "gone/lost.q7k", "the folder does not exist"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The dialog stays open from one row to the next, but the reports must not, because the
        // comparison expects this row's report alone.
        host.Clear();
        WFileData* dialog = WFileData::Open({true, true, false, false});
        saveAnswer = UserFile(row.chosen);
        dialog->buOk()->click();
        // The message names the file and its folder separately. For "gone/lost.q7k" the file is
        // "lost.q7k" and the folder is the path ending in "gone".
        const QFileInfo chosen(saveAnswer);
        EXPECT_EQ(host.dialogs,
                  std::vector<std::string>{
                      QStringLiteral("File Error\nCan't save the '%1' file in \"%2\": %3")
                          .arg(chosen.fileName(), chosen.absolutePath(), QLatin1String(row.reason))
                          .toStdString()});
        EXPECT_EQ(WFileData::Existing(), dialog) << "open for another try";
        EXPECT_EQ(dialog->Ticked(), (MemorySections{true, true, false, false}));
    }
    // A failed write must neither empty the folder that stands in the way nor create the one that
    // is missing.
    EXPECT_TRUE(QDir(UserFile("taken.q7k/inside")).exists());
    EXPECT_FALSE(QFileInfo::exists(UserFile("gone")));

    saveAnswer = UserFile("free.q7k");
    // The dialog left open by the failures is used again with a free name. The save then succeeds
    // and closes it, so a failure leaves nothing behind that blocks a later try.
    WFileData::Existing()->buOk()->click();
    EXPECT_NE(UserFileContents("free.q7k"), "<absent>");
    EXPECT_EQ(WFileData::Existing(), nullptr);
}

TEST_F(SaveDialogTest, CancelEscapeAndTheCloseButtonSaveNothing) {
    const std::function<void(WFileData&)> ways[] = {
        [](WFileData& d) { d.buCancel()->click(); },
        [](WFileData& d) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes straight to the dialog, so the result does not depend on which window
            // has the focus.
            QApplication::sendEvent(&d, &escape);
        },
        [](WFileData& d) { d.close(); },
    };
    for (const auto& close : ways) {
        QPointer<WFileData> dialog = WFileData::Open({true, true, true, true});
        close(*dialog);
        EXPECT_EQ(WFileData::Existing(), nullptr);
        // A new opener gets a fresh dialog at once, before the old one is deleted.
        WFileData* fresh = WFileData::Open({false, false, false, true});
        EXPECT_NE(fresh, dialog.data());
        EXPECT_EQ(fresh->Ticked(), (MemorySections{false, false, false, true}));
        // The old dialog is deleted here while the fresh one is open. Its end must not clear the
        // record of the existing dialog, or Existing() would lose the fresh one.
        Settle();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(WFileData::Existing(), fresh);
        // Without this close, the next round's Open would return this dialog again instead of
        // building one for the next way of closing.
        fresh->buCancel_Action();
    }
    EXPECT_TRUE(saveProposed.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(host.dialogs.empty());
}

}  // namespace
