/*
 * Puts the program's globals and hooks into a known state around each memory view test, and
 * supplies the mouse, key and pixel helpers the tests use. SetUp() points the global hooks at
 * lambdas that record into the fixture, then makes the pane; TearDown() deletes the pane and
 * empties the hooks. A test calls Open() before it clicks or reads colours, because only then are
 * the lists filled, laid out and on screen. Menus are answered from the choices queue, which
 * ClickAndChoose() feeds just before its click.
 */
#include "tests/views/memory_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "engine/engine.h"
#include "face/display/display_colour.h"
#include "face/key_table.h"

void MemoryViewTest::SetUp() {
    EngineTest::SetUp();
    Global_Variables::colorDsp = DisplayColour(9);
    Global_Variables::colorBkgnd = {70, 70, 70};
    Global_Variables::bWinMem = true;
    face = CalcContainer::getInstance();
    Global_Variables::objCalc = face;
    // The hooks are global and these lambdas hold the fixture's address, so TearDown() must empty
    // them before the fixture is destroyed.
    PaneHooks::checkMemoryItem = [this](bool on) { checkMarks.push_back(on); };
    PaneHooks::focusKeyField = [this] { ++focusGiven; };
    PaneHooks::loadMemoryFile = [this] { ++loads; };
    PaneHooks::openSaveDialog = [this](MemorySections ticked) { saveDialogs.push_back(ticked); };
    savedChooser_ = DisplayMenu::chooser();
    DisplayMenu::chooser() = [this](const QStringList& captions, const QPoint&) {
        menus.push_back(captions);
        // This runs before the queue is read, so it may still add the answer to the menu that is
        // showing. An empty queue counts as a dismissed menu.
        if (whileMenuOpen) whileMenuOpen();
        if (choices.empty()) return std::optional<QString>();
        const std::optional<QString> choice = std::move(choices.front());
        choices.pop_front();
        return choice;
    };
    window = std::make_unique<QWidget>();
    pane = MemoryContainer::getInstance();
    Global_Variables::objMem = pane;
}

void MemoryViewTest::TearDown() {
    // The pane goes before the window: once opened it is the window's child and would be deleted
    // with it, while a pane never opened has no parent to delete it.
    delete pane;
    window.reset();
    face->RSTimer()->stop();
    face->PSETimer()->stop();
    Global_Variables::objCalc = nullptr;
    Global_Variables::bWinMem = false;
    Global_Variables::bOFF = false;
    Global_Variables::colorDsp = Global_Variables::colorBkgnd = {};
    PaneHooks::checkMemoryItem = {};
    PaneHooks::focusKeyField = {};
    PaneHooks::loadMemoryFile = {};
    PaneHooks::openSaveDialog = {};
    DisplayMenu::chooser() = savedChooser_;
    EngineTest::TearDown();
}

void MemoryViewTest::Open(int width) {
    pane->setParent(window.get());
    pane->setGeometry(0, 0, width, MemoryContainer::kDesignHeight);
    pane->Event_Open();
    pane->UpdLayout();
    pane->show();
    window->resize(width, MemoryContainer::kDesignHeight);
    window->show();
    Settle();
}

void MemoryViewTest::Click(MemoryList& list, int row, int column) {
    const QModelIndex index = list.Rows().index(row, column);
    // Scrolling comes first because visualRect() depends on the scroll position.
    list.scrollTo(index);
    const QPointF at = list.visualRect(index).center();
    QWidget* target = list.viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

void MemoryViewTest::ClickAndChoose(MemoryList& list, int row, std::optional<QString> caption) {
    choices.push_back(std::move(caption));
    Click(list, row);
}

QString MemoryViewTest::Cell(const MemoryList& list, int row, int column) const {
    return list.Rows().Cell(row, column);
}

QColor MemoryViewTest::CellColour(MemoryList& list, int row, int column) {
    Settle();
    const QRect cell = list.visualRect(list.Rows().index(row, column));
    const QImage image = list.viewport()->grab().toImage();
    return image.pixelColor(cell.left() + 2, cell.center().y());
}

QColor MemoryViewTest::ShownColour(MemoryList& list, int row, int column) {
    Settle();
    const QRect cell = list.visualRect(list.Rows().index(row, column));
    const QPoint at = list.viewport()->mapTo(window.get(), QPoint(cell.left() + 2, cell.center().y()));
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(at);
}

void MemoryViewTest::Press(std::int64_t code) {
    const int key = KeyIndexOfCode(code);
    face->kbdDown(key);
    face->kbdUp(key);
}
