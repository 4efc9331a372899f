// Paint requests: a face at rest paints nothing, and a change of state repaints what shows it.
#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include <map>

#include "face/key_table.h"
#include "face/pictures/picture_jobs.h"
#include "tests/face/face_fixture.h"
#include "tests/support/qt_settle.h"

namespace {

// Counts the paint events of a widget and of everything inside it, and the passes in which
// the window paints them.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root) : root_(root) {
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
    int passes() const { return passes_; }
    void reset() {
        counts.clear();
        passes_ = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++counts[watched];
        if (event->type() == QEvent::UpdateRequest && watched == root_) ++passes_;
        return false;
    }

private:
    const QObject* root_;
    std::map<const QObject*, int> counts;
    int passes_ = 0;
};

// The window paints all that was asked of it in one pass, within one event: once a pass
// has run, the paints asked for before it are done.
bool SettlesPainted(const PaintCounter& paints) {
    return SettleUntil([&paints] { return paints.passes() > 0; });
}

// Well past the platform's delay before a pass: a paint asked for within the pass or at
// a refresh would have come by then.
constexpr int kNextPassMs = 100;

// Once a pass has run, lets the pictures its paints asked for be made and the pass that
// shows them run.
bool SettlesWithPictures(const PaintCounter& paints) {
    if (!SettlesPainted(paints) || !SettleUntil([] { return PictureJobsPending() == 0; }))
        return false;
    SettlePast(kNextPassMs);
    return true;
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
    ASSERT_TRUE(SettlesWithPictures(paints));
    const int widgets = static_cast<int>(window.findChildren<QWidget*>().size()) + 1;
    EXPECT_LE(paints.total(), 3 * widgets)
        << "the first show paints each control once or twice, and once when its picture is made";
    paints.reset();
    SettlePast(300);
    EXPECT_EQ(paints.total(), 0) << "nothing happens, nothing is painted";
}

TEST_F(RepaintTest, APrefixKeyRepaintsEveryKeyOnceAndThenRests) {
    PaintCounter paints(&window);
    ASSERT_TRUE(SettlesWithPictures(paints));
    paints.reset();
    const int f = KeyIndexOfCode(42);
    pane.kbdDown(f);
    pane.kbdUp(f);
    ASSERT_TRUE(SettlesWithPictures(paints));
    ASSERT_EQ(Calculator::LastFn, "42");
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(paints.of(pane.Key(i)), 1) << "the key shows the f picture";
        EXPECT_LE(paints.of(pane.Key(i)), 3);
    }
    EXPECT_GE(paints.of(pane.kbdNormal()), 1);
    paints.reset();
    SettlePast(300);
    EXPECT_EQ(paints.total(), 0);
}

// A new size paints the face once, after the layout: painting its parts one by one inside
// it fills the large areas several times over. A part whose picture for the new size is
// made meanwhile is painted once more when it is ready, with what lies over it.
TEST_F(RepaintTest, ALayoutLeavesThePaintingToTheEventLoop) {
    PaintCounter paints(&window);
    ASSERT_TRUE(SettlesWithPictures(paints));
    paints.reset();
    Global_Variables::scrScale = 0.35;
    window.resize(840, 490);
    pane.resize(840, 490);
    pane.UpdateLayout();
    EXPECT_EQ(paints.total(), 0) << "nothing painted inside the layout";
    ASSERT_TRUE(SettlesWithPictures(paints));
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
    PaintCounter paints(&window);
    ASSERT_TRUE(SettlesWithPictures(paints));
    paints.reset();
    Calculator::EndOfEditing();
    pane.UpdateDisplay();
    ASSERT_TRUE(SettlesPainted(paints));
    ASSERT_EQ(Calculator::LastFn, "");
    EXPECT_GE(paints.of(pane.kbdNormal()), 1);
    for (int i = 0; i < kKeyCount; ++i) EXPECT_GE(paints.of(pane.Key(i)), 1) << i;

    paints.reset();
    pane.UpdateDisplay();
    SettlePast(kNextPassMs);
    EXPECT_EQ(paints.of(pane.kbdNormal()), 0) << "a refresh with no prefix change leaves it";
}

}  // namespace
