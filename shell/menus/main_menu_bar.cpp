#include "shell/menus/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>

namespace {
struct ItemDesign {
    const char* name;
    const char* caption;  // "-" makes a separator
    const char* shortcut;
    QAction::MenuRole role = QAction::NoRole;
};

// About, Settings and Exit carry Qt's roles of application items and of the quit item:
// a platform with an application menu moves them there.
const ItemDesign kFileItems[] = {
    {"mFileAbout", "About...", "", QAction::AboutRole},
    {"mFileSep3", "-", ""},
    {"mFileLoad", "Open...", "Ctrl+o"},
    {"mFileSave", "Save...", "Ctrl+s"},
    {"UntitledSeparator", "-", ""},
    {"mFileSettings", "Settings...", "", QAction::PreferencesRole},
    {"mFileSep4", "-", ""},
    {"mFileQuit", "E&xit", "Ctrl+E", QAction::QuitRole},
};

const ItemDesign kEditItems[] = {
    {"mEditUndo", "&Undo", "Ctrl+Z"},   {"mEditSep1", "-", ""},
    {"mEditCopy", "&Copy", "Ctrl+C"},   {"mEditPaste", "&Paste", "Ctrl+V"},
    {"mEditSep2", "-", ""},             {"mEditReset", "Reset Calculator", ""},
};

const ItemDesign kViewItems[] = {
    {"mViewTape", "Paper Tape", "Ctrl+T"},  {"mViewSep1", "-", ""},
    {"mViewMem", "Memory Content", "Ctrl+m"}, {"mViewSep2", "-", ""},
    {"mViewSmall", "Minimum Size", "Ctrl+1"}, {"mViewMedium", "Medium Size", "Ctrl+2"},
    {"mViewLarge", "Large Size", "Ctrl+3"},  {"mViewFull", "Maximum Size", ""},
    {"mViewSep3", "-", ""},                  {"mViewPlus5", "Increase Size", "Ctrl++"},
    {"mViewMinus5", "Decrease Size", "Ctrl+-"},
};

const QStringList kCheckable = {"mViewTape", "mViewMem", "mViewSmall", "mViewMedium",
                                "mViewLarge"};

template <std::size_t N>
void BuildMenu(QMenuBar& bar, const char* name, const char* caption, const ItemDesign (&items)[N]) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    for (const ItemDesign& design : items) {
        QAction* action = QString::fromUtf8(design.caption) == QLatin1String("-")
                              ? menu->addSeparator()
                              : menu->addAction(QString::fromUtf8(design.caption));
        action->setObjectName(QString::fromUtf8(design.name));
        action->setMenuRole(design.role);
        // Only the items the enabling ticks can show a check mark.
        action->setCheckable(kCheckable.contains(QLatin1String(design.name)));
        const QString shortcut = QString::fromUtf8(design.shortcut);
        if (shortcut.isEmpty()) continue;
        QList<QKeySequence> keys{QKeySequence(shortcut)};
        // Plus needs Shift on most layouts: the same key without it counts as well.
        if (shortcut == QLatin1String("Ctrl++")) keys << QKeySequence(QStringLiteral("Ctrl+="));
        action->setShortcuts(keys);
    }
}
}  // namespace

MainMenuBar* MainMenuBar::getInstance() {
    if (!instance_) instance_ = new MainMenuBar;
    return instance_;
}

MainMenuBar::MainMenuBar() {
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old && old != this && old->window() == window()) keysFrom_ = old;
    });
}

bool MainMenuBar::event(QEvent* event) {
    // A menu's shortcut that comes while the bar has the keyboard (Alt+E after Alt+F and
    // Escape) makes Qt's bar take itself for the widget to return the keyboard to, and it
    // then keeps the keys once it leaves keyboard mode. Handing the keyboard back first
    // keeps the right widget.
    if (event->type() == QEvent::Shortcut && hasFocus() && keysFrom_)
        keysFrom_->setFocus(Qt::MenuBarFocusReason);
    return QMenuBar::event(event);
}

void MainMenuBar::Untitled0() { BuildMenu(*this, "MenuFile", "&File", kFileItems); }
void MainMenuBar::Untitled1() { BuildMenu(*this, "MenuEdit", "&Edit", kEditItems); }
void MainMenuBar::Untitled2() { BuildMenu(*this, "MenuView", "&View", kViewItems); }

QAction* MainMenuBar::Item(const QString& name) const {
    for (QAction* menu : actions()) {
        if (menu->objectName() == name) return menu;
        if (const QMenu* items = menu->menu())
            for (QAction* item : items->actions())
                if (item->objectName() == name) return item;
    }
    return nullptr;
}

QMenu* MainMenuBar::Menu(const QString& name) const {
    const QAction* menu = Item(name);
    return menu ? menu->menu() : nullptr;
}

void MainMenuBar::SetMenusVisible(bool visible) {
    for (const char* name : {"MenuFile", "MenuEdit", "MenuView"})
        if (QAction* menu = Item(QString::fromUtf8(name))) menu->setVisible(visible);
}
