#pragma once
// The settings dialog as the user meets it: the one face pane behind it, a memory view and
// a tape that count what they are asked to do, and the editor's refusals recorded instead
// of shown in a message box.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "face/calc_container.h"
#include "face/panes.h"
#include "settings/dialog/settings_window.h"
#include "settings/shortcuts/key_equiv_container.h"
#include "settings/shortcuts/shortcut_field.h"
#include "tests/support/engine_fixture.h"

class QComboBox;

class CountingMemoryView final : public MemoryPane {
public:
    void UpdValues() override { ++refills; }
    void Repaint() override { ++repaints; }
    int refills = 0, repaints = 0;
};

class CountingTape final : public TapePane {
public:
    void PrintKey(const std::string& keys, const std::string&) override { rows.push_back(keys); }
    void ClearRows() override { rows.clear(); }
    void Repaint() override { ++repaints; }
    std::vector<std::string> rows;
    int repaints = 0;
};

class SettingsTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog as g ON opens it.
    SettingsWindow& Open();
    // The dialog that exists now, or null; closed dialogs are gone once this returns.
    static SettingsWindow* Existing();
    static int DialogCount();

    // The user picks the row with this text, as a click in the popup's list does.
    static void Pick(QComboBox* popup, const QString& row);
    // The rows the popups show, in the order of the settings store's table: format,
    // decimals, separator, digits, click sound and volume, effects and volume, insert,
    // speed, ON key, speech, brightness, highlight.
    static QStringList Rows(const SettingsWindow& dialog);

    // A key press (and its release) sent to a widget, as the keyboard delivers it.
    static void Type(QWidget* target, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
    // A left click in the middle of a widget.
    static void Click(QWidget* target);
    // Field i of the open dialog's editor, after a click on it.
    ShortcutField* Select(int index);

    // The face key's tooltip by key index.
    QString Tip(int index) const;

    CalcContainer& face = *CalcContainer::getInstance();
    CountingMemoryView memory;
    CountingTape tape;
    QStringList notices;
};
