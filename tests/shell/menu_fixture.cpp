/*
 * Runs the program for the menu tests with its outside contacts replaced. SetUp swaps in file
 * choosers, a message box and a screen area that read or record the fixture's members, then starts
 * the program and puts the counting tape in place; TearDown undoes this. Tests set the answers,
 * call Choose, and read the records.
 */
#include "tests/shell/menu_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "face/keys/face_hooks.h"
#include "shell/dialogs/file_choosers.h"
#include "shell/menus/main_menu_bar.h"
#include "shell/menus/screen_fit.h"
#include "shell/window/main_window.h"

// The header's extern declaration gives this const external linkage. The order here is the order
// of the names EnabledItems and CheckedItems return.
const QStringList kAllItems = {
    "mFileAbout", "mFileLoad",  "mFileSave",   "mFileSettings", "mFileQuit",  "mEditUndo",
    "mEditCopy",  "mEditPaste", "mEditReset",  "mViewTape",     "mViewMem",   "mViewSmall",
    "mViewMedium", "mViewLarge", "mViewFull",  "mViewPlus5",    "mViewMinus5"};

void MenuTest::SetUp() {
    AppTest::SetUp();
    savedChoosers_ = FileDialogs::choosers();
    savedArea_ = AvailableArea();
    FileDialogs::Choosers& choosers = FileDialogs::choosers();
    // The answer is read at call time, so a test may set it just before choosing the command.
    choosers.openFile = [this](const Ftypes::FileType& type) {
        ++openAsked;
        filters << type.Filter();
        return openAnswer;
    };
    choosers.saveFile = [this](const Ftypes::FileType& type, const QString& proposed) {
        saveProposed << proposed;
        filters << type.Filter();
        return saveAnswer;
    };
    choosers.message = [this](const QString& text) { boxes << text; };
    AvailableArea() = [this] { return screen; };
    Start();
    // In place of the real pane start-up made: the menus' calls to it are counted.
    Global_Variables::objTape = &tape;
}

void MenuTest::TearDown() {
    app.reset();
    Global_Variables::objTape = nullptr;
    FaceHooks::showSettings = nullptr;
    FileDialogs::choosers() = savedChoosers_;
    AvailableArea() = savedArea_;
    AppTest::TearDown();
}

MainMenuBar& MenuTest::Bar() const { return *MainMenuBar::Existing(); }

QAction* MenuTest::Item(const char* name) const { return Bar().Item(QString::fromUtf8(name)); }

void MenuTest::Choose(const char* name) {
    QAction* item = Item(name);
    ASSERT_TRUE(item) << name;
    // The enabling runs as the menu opens.
    for (QAction* menu : Bar().actions())
        if (menu->menu() && menu->menu()->actions().contains(item)) emit menu->menu()->aboutToShow();
    // Triggering a disabled action does nothing, so without this check the test would go on
    // silently.
    ASSERT_TRUE(item->isEnabled()) << name;
    item->trigger();
}

// Opens no menu, so it reports the enabling as last refreshed.
QStringList MenuTest::EnabledItems() const {
    QStringList names;
    for (const QString& name : kAllItems)
        if (Bar().Item(name)->isEnabled()) names << name;
    return names;
}

QStringList MenuTest::CheckedItems() const {
    QStringList names;
    for (const QString& name : kAllItems)
        if (Bar().Item(name)->isChecked()) names << name;
    return names;
}

QSize MenuTest::Surround() const {
    return Window().frameGeometry().size() - Window().clientArea()->size();
}

QString MenuTest::UserFile(const QString& name) const { return QDir(home.path()).filePath(name); }

void MenuTest::PutUserFile(const QString& name, const QByteArray& bytes) const {
    // Truncating lets successive rows reuse one name; the destructor closes the file.
    QFile file(UserFile(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray MenuTest::UserFileContents(const QString& name) const {
    QFile file(UserFile(name));
    if (!file.open(QIODevice::ReadOnly)) return "<absent>";
    return file.readAll();
}
