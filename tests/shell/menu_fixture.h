#pragma once
// The running program with its menu bar, where the file dialogs, the plain message box
// and the screen are stand-ins the test sets, and the tape pane records what it is asked.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "face/panes.h"
#include "shell/dialogs/file_choosers.h"
#include "shell/files/file_types.h"
#include "tests/shell/app_fixture.h"

class MainMenuBar;
class QAction;

// The tape pane as far as the menus use it.
class FakeTape final : public TapePane {
public:
    void PrintKey(const std::string& keys, const std::string& display) override {
        printed.push_back(keys + "|" + display);
    }
    void ClearRows() override { ++cleared; }
    void Repaint() override {}

    std::vector<std::string> printed;
    int cleared = 0;
};

class MenuTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    MainMenuBar& Bar() const;
    QAction* Item(const char* name) const;
    // What choosing the item with the mouse does, with the enabling that runs before.
    void Choose(const char* name);
    // The names of the enabled items among the seventeen that are not separators.
    QStringList EnabledItems() const;
    QStringList CheckedItems() const;
    // What the main window adds around its panes: the menu bar and the platform's frame.
    QSize Surround() const;
    // A file in the test's own folder, outside the program's data folder.
    QString UserFile(const QString& name) const;
    void PutUserFile(const QString& name, const QByteArray& bytes) const;
    QByteArray UserFileContents(const QString& name) const;

    // What the file dialogs answer (empty: the user cancels) and what they were shown.
    QString openAnswer;
    QString saveAnswer;
    int openAsked = 0;
    QStringList saveProposed;
    QStringList filters;
    // The plain message boxes of the file actions and the save dialog.
    QStringList boxes;
    // The first screen's available area; nullopt for a system without screens.
    std::optional<QRect> screen = QRect(0, 0, 1920, 1040);
    FakeTape tape;

private:
    FileDialogs::Choosers savedChoosers_;
    std::function<std::optional<QRect>()> savedArea_;
};

// The seventeen items that are not separators, in menu order.
extern const QStringList kAllItems;
