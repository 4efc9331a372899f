/*
 * Prepares the one shared calculator face for a settings test and plays the user on the dialog.
 * SetUp points the globals and hooks at the fixture's own memory view, tape and notice list.
 * TearDown has to take these away again, because the face outlives the fixture. A test usually
 * goes through Open, which presses keys on the face, and then through Click or Type, which send Qt
 * events straight to a widget without running the event loop.
 */
#include "tests/settings/settings_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "face/keys/face_hooks.h"

void SettingsTest::SetUp() {
    EngineTest::SetUp();
    Global_Variables::objCalc = &face;
    Global_Variables::objMem = &memory;
    Global_Variables::objTape = &tape;
    Global_Variables::colorDsp = {210, 230, 180};
    FaceHooks::showSettings = &SettingsWindow::Show;
    KeyEquivContainer::notice() = [this](const QString& text) { notices << text; };
    // Blanks what an earlier test left on the shared keys before UpdHelpTagKeyEq sets the tooltips
    // again.
    for (int i = 0; i < kKeyCount; ++i) face.Key(i)->setToolTip(QString());
    face.UpdHelpTagKeyEq();
    face.Display()->show();
}

void SettingsTest::TearDown() {
    // The dialog goes while the hooks and globals are still set. With none open this deletes null,
    // which does nothing.
    delete Existing();
    face.RSTimer()->stop();
    face.PSETimer()->stop();
    for (int i = 0; i < kKeyCount; ++i) face.Key(i)->down = false;
    FaceHooks::showSettings = nullptr;
    PaneHooks::layOutWindow = nullptr;
    PaneHooks::checkTapeItem = nullptr;
    PaneHooks::checkMemoryItem = nullptr;
    // The handler from SetUp captures this fixture, so it must not outlive it. A notice that comes
    // later fails the test then running.
    KeyEquivContainer::notice() = [](const QString& text) {
        ADD_FAILURE() << "message box after the test: " << text.toStdString();
    };
    Global_Variables::objMem = nullptr;
    Global_Variables::objTape = nullptr;
    EngineTest::TearDown();
}

SettingsWindow& SettingsTest::Open() {
    // g ON on the face, as the user presses it.
    for (int index : {34, 32}) {
        face.kbdDown(index);
        face.kbdUp(index);
    }
    SettingsWindow* dialog = Existing();
    // Throws because gtest's ASSERT macros need a void function, and there is no dialog to return
    // a reference to.
    if (!dialog) throw std::runtime_error("g ON opened no dialog");
    return *dialog;
}

SettingsWindow* SettingsTest::Existing() {
    // A dialog closed through deleteLater stays among the top-level widgets until its delete event
    // is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<SettingsWindow*>(w)) return dialog;
    return nullptr;
}

int SettingsTest::DialogCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<SettingsWindow*>(w)) ++count;
    return count;
}

void SettingsTest::Pick(QComboBox* popup, const QString& row) {
    const int index = popup->findText(row);
    ASSERT_GE(index, 0) << row.toStdString();
    popup->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand.
    emit popup->activated(index);
}

QStringList SettingsTest::Rows(const SettingsWindow& d) {
    QStringList rows;
    for (const QComboBox* popup :
         {d.ppNumFormat(), d.ppNdecs(), d.ppDecSep(), d.ppNdigits(), d.ppClkSound(), d.ppClkVol(),
          d.ppEffSound(), d.ppEffVol(), d.ppInsPrgm(), d.ppExecPrgm(), d.ppOnKey(), d.ppSpoken(),
          d.ppDspBrght(), d.ppHighLight()})
        rows << popup->currentText();
    return rows;
}

void SettingsTest::Type(QWidget* target, int key, const QString& text,
                        Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // Qt offers a real key press as a ShortcutOverride first. sendEvent skips that step, so it is
    // played here.
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &shortcut);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &release);
}

void SettingsTest::Click(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

ShortcutField* SettingsTest::Select(int index) {
    ShortcutField* field = Open().kbdEquiv()->efT(index);
    Click(field);
    return field;
}

QString SettingsTest::Tip(int index) const { return face.Key(index)->toolTip(); }
