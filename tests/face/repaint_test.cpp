// Paint requests: a face at rest paints nothing, and a change of state repaints what shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <map>

#include "face/key_table.h"
#include "face/pictures/picture_jobs.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_settle.h"

namespace {

// Counts the paint events of a widget and of everything inside it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    int total() const {
        int n = 0;
        for (const auto& [widget, count] : counts) n += count;
        return n;
    }
    int of(const QObject* widget) const {
        const auto it = counts.find(widget);
        return it == counts.end() ? 0 : it->second;
    }
    void reset() { counts.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts[watched];
        return false;
    }

private:
    std::map<const QObject*, int> counts;
};

void ProcessEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Lets the pictures asked for be made, and the paints they request run.
void SettlePictures() {
    EXPECT_TRUE(SettleUntil([] { return PictureJobsPending() == 0; }));
    ProcessEventsFor(50);
}

class RepaintTest : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        window.resize(720, 420);
        pane.setParent(&window);
        pane.UpdateLayout();
        window.show();
    }
    void TearDown() override {
        window.hide();
        pane.setParent(nullptr);
        FaceTest::TearDown();
    }
    QWidget window;
};

TEST_F(RepaintTest, AFaceAtRestStopsPainting) {
    PaintCounter paints(&window);
    ProcessEventsFor(150);
    SettlePictures();
    const int widgets = static_cast<int>(window.findChildren<QWidget*>().size()) + 1;
    EXPECT_LE(paints.total(), 3 * widgets)
        << "the first show paints each control once or twice, and once when its picture is made";
    paints.reset();
    ProcessEventsFor(300);
    EXPECT_EQ(paints.total(), 0) << "nothing happens, nothing is painted";
}

TEST_F(RepaintTest, APrefixKeyRepaintsEveryKeyOnceAndThenRests) {
    ProcessEventsFor(100);
    SettlePictures();
    PaintCounter paints(&window);
    const int f = KeyIndexOfCode(42);
    pane.kbdDown(f);
    pane.kbdUp(f);
    ProcessEventsFor(150);
    SettlePictures();
    ASSERT_EQ(Calculator::LastFn, "42");
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(paints.of(pane.Key(i)), 1) << "the key shows the f picture";
        EXPECT_LE(paints.of(pane.Key(i)), 3);
    }
    EXPECT_GE(paints.of(pane.kbdNormal()), 1);
    paints.reset();
    ProcessEventsFor(300);
    EXPECT_EQ(paints.total(), 0);
}

// A new size paints the face once, after the layout: painting its parts one by one inside
// it fills the large areas several times over. A part whose picture for the new size is
// made meanwhile is painted once more when it is ready, with what lies over it.
TEST_F(RepaintTest, ALayoutLeavesThePaintingToTheEventLoop) {
    ProcessEventsFor(100);
    SettlePictures();
    PaintCounter paints(&window);
    Global_Variables::scrScale = 0.35;
    window.resize(840, 490);
    pane.resize(840, 490);
    pane.UpdateLayout();
    EXPECT_EQ(paints.total(), 0) << "nothing painted inside the layout";
    ProcessEventsFor(150);
    SettlePictures();
    const QWidget* parts[] = {pane.backFrame(), pane.Display(), pane.kbdNormal()};
    for (const QWidget* part : parts) {
        EXPECT_GE(paints.of(part), 1);
        EXPECT_LE(paints.of(part), 2);
    }
}

// A list menu or the display's menu ends the prefix through the engine; the refresh that
// follows takes the f picture off the keyboard.
TEST_F(RepaintTest, APrefixEndedOutsideTheKeysRepaintsTheKeyboard) {
    const int f = KeyIndexOfCode(42);
    pane.kbdDown(f);
    pane.kbdUp(f);
    ProcessEventsFor(100);
    SettlePictures();
    PaintCounter paints(&window);
    Calculator::EndOfEditing();
    pane.UpdateDisplay();
    ProcessEventsFor(100);
    ASSERT_EQ(Calculator::LastFn, "");
    EXPECT_GE(paints.of(pane.kbdNormal()), 1);
    for (int i = 0; i < kKeyCount; ++i) EXPECT_GE(paints.of(pane.Key(i)), 1) << i;

    paints.reset();
    pane.UpdateDisplay();
    ProcessEventsFor(100);
    EXPECT_EQ(paints.of(pane.kbdNormal()), 0) << "a refresh with no prefix change leaves it";
}

}  // namespace
