#include "shell/menus/menu_binding.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QTimer>

#include "face/keys/face_hooks.h"
#include "face/panes.h"
#include "shell/app/app.h"
#include "shell/dialogs/save_dialog.h"
#include "shell/files/file_actions.h"
#include "shell/menus/main_menu_bar.h"
#include "shell/window/key_field.h"
#include "shell/window/main_window.h"

namespace {
struct Binding {
    const char* item;
    bool (App::*handler)();
};

// In the order the application binds them.
constexpr Binding kBindings[] = {
    {"mViewSmall", &App::_mViewSmall_Action},     {"mViewMedium", &App::_mViewMedium_Action},
    {"mViewLarge", &App::_mViewLarge_Action},     {"mViewFull", &App::_mViewFull_Action},
    {"mViewMinus5", &App::_mViewMinus5_Action},   {"mViewPlus5", &App::_mViewPlus5_Action},
    {"mEditPaste", &App::_mEditPaste_Action},     {"mViewTape", &App::_mViewTape_Action},
    {"mEditCopy", &App::_mEditCopy_Action},       {"mEditReset", &App::_mEditReset_Action},
    {"mFileSettings", &App::_mFileSettings_Action}, {"mViewMem", &App::_mViewMem_Action},
    {"mFileAbout", &App::_mFileAbout_Action},     {"mFileSave", &App::_mFileSave_Action},
    {"mFileLoad", &App::_mFileLoad_Action},
};

void EnableMenuItems() {
    if (MainMenuBar* bar = MainMenuBar::Existing()) bar->Event_EnableMenuItems();
}

void CheckItem(const char* name, bool checked) {
    if (MainMenuBar* bar = MainMenuBar::Existing())
        if (QAction* item = bar->Item(QString::fromUtf8(name))) item->setChecked(checked);
}

// The hooks look the window and the bar up at each call: both are made again when a new
// application object starts.
void SetHooks() {
    PaneHooks::checkTapeItem = [](bool checked) { CheckItem("mViewTape", checked); };
    PaneHooks::checkMemoryItem = [](bool checked) { CheckItem("mViewMem", checked); };
    if (!PaneHooks::layOutWindow)
        PaneHooks::layOutWindow = [] {
            if (MainWindow* window = MainWindow::getInstance()) window->UpdateLayout();
        };
    if (!PaneHooks::focusKeyField)
        PaneHooks::focusKeyField = [] {
            if (MainWindow* window = MainWindow::getInstance()) window->efKeyInput()->setFocus();
        };
    PaneHooks::loadMemoryFile = [] { File_Actions::MemoryLoad(); };
    PaneHooks::openSaveDialog = [](MemorySections ticked) { WFileData::Open(ticked); };
    FaceHooks::setMenusVisible = [](bool visible) {
        if (MainMenuBar* bar = MainMenuBar::Existing()) bar->SetMenusVisible(visible);
        // The bar's height changes with its menus: the window takes it, not the face,
        // which would otherwise shrink as if the user had made the window smaller.
        if (MainWindow* window = MainWindow::getInstance()) {
            if (QLayout* layout = window->layout()) layout->activate();
            window->UpdateLayout();
        }
        EnableMenuItems();
    };
    // The ON key quits the way the window's close box does.
    if (!FaceHooks::quit)
        FaceHooks::quit = [] {
            if (MainWindow* window = MainWindow::getInstance())
                window->close();
            else
                QCoreApplication::quit();
        };
}
}  // namespace

MainMenuBar* AttachMenuBar(App& app, MainWindow& window) {
    MainMenuBar* bar = MainMenuBar::getInstance();
    window.setMenuBar(bar);

    for (const Binding& binding : kBindings) {
        QAction* item = bar->Item(QString::fromUtf8(binding.item));
        QObject::connect(item, &QAction::triggered, &app, [&app, handler = binding.handler] {
            (app.*handler)();
            EnableMenuItems();
        });
    }
    // Exit closes the window as its close box does: one way out, the same for all.
    QObject::connect(bar->Item(QStringLiteral("mFileQuit")), &QAction::triggered, &window,
                     [&window] { window.close(); });

    for (const char* name : {"MenuFile", "MenuEdit", "MenuView"})
        QObject::connect(bar->Menu(QString::fromUtf8(name)), &QMenu::aboutToShow, bar,
                         [bar] { bar->Event_EnableMenuItems(); });
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, bar,
                     [bar] { bar->Event_EnableMenuItems(); });

    SetHooks();
    bar->EnableMenuItemsBeforeTheClipboard();
    QTimer::singleShot(0, bar, [bar] { bar->Event_EnableMenuItems(); });
    return bar;
}
