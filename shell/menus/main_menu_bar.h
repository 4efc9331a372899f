#pragma once
// The menu bar: File, Edit and View, every menu and item named so that it is found by its
// name. One instance; the main window holds it.

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    // The menu bar, built on the first call; a new one once the old is gone.
    static MainMenuBar* getInstance();
    // The menu bar, or null while none exists.
    static MainMenuBar* Existing() { return instance_; }

    // The menu or item of that name (menus answer with their menu action); null for a
    // name the bar does not hold.
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;

    // File, Edit and View shown or hidden together.
    void SetMenusVisible(bool visible);

    // The enabled states of the seventeen items and the check marks of five View items,
    // from the calculator's state and the clipboard.
    void Event_EnableMenuItems();
    // The same with Paste disabled, without asking the clipboard: the window opens without
    // waiting for another program's answer, and asks once the event loop runs.
    void EnableMenuItemsBeforeTheClipboard();

protected:
    bool event(QEvent* event) override;

private:
    void EnableItems(bool clipboardText);

    MainMenuBar();
    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // View

    // The widget the bar took the keyboard from, to give it back.
    QPointer<QWidget> keysFrom_;

    inline static QPointer<MainMenuBar> instance_;
};
