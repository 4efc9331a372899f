// A drawing surface larger than the screens paints only the part a screen shows, and the
// part a move of its window brings on screen then; a grab still gets all of it.
#include "face/controls/canvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <vector>

#include "tests/support/qt_settle.h"

namespace {

struct PaintedCanvas {
    QWidget window;
    Canvas* canvas = new Canvas(&window);
    std::vector<QRect> painted;  // what each paint could reach, in canvas coordinates

    // The part of the canvas that lies on the screens now.
    QRect Seen(const QRect& desktop) const {
        return QRect(canvas->mapFromGlobal(desktop.topLeft()), desktop.size()) & canvas->rect();
    }

    explicit PaintedCanvas(const QSize& size) {
        window.resize(size);
        canvas->setGeometry(QRect(QPoint(), size));
        canvas->onPaint = [this](Canvas& c, QPainter& g) {
            painted.push_back(g.hasClipping() ? g.clipBoundingRect().toAlignedRect() : c.rect());
            g.fillRect(c.rect(), Qt::red);
        };
    }
};

TEST(CanvasTest, PaintsOnlyWhatAScreenShowsAndTheRestOnceAMoveBringsItThere) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    PaintedCanvas face(QSize(desktop.width() * 2, desktop.height() / 2));
    face.window.move(desktop.topLeft());
    face.window.show();
    ASSERT_TRUE(SettleUntil([&] { return !face.painted.empty(); }));
    const QRect left = face.Seen(desktop);
    EXPECT_LE(left.right(), desktop.width());
    EXPECT_EQ(face.painted.back(), left);
    EXPECT_TRUE(face.canvas->PaintedInPart());

    // The right half comes on screen.
    face.painted.clear();
    face.window.move(desktop.topLeft() - QPoint(desktop.width(), 0));
    ASSERT_TRUE(SettleUntil([&] { return !face.painted.empty(); }));
    const QRect right = face.Seen(desktop);
    EXPECT_GE(right.left(), desktop.width() - 10);
    EXPECT_EQ(face.painted.back(), right);

    // A picture of the whole surface is whole.
    face.painted.clear();
    const QImage grabbed = face.canvas->grab().toImage();
    ASSERT_EQ(face.painted.size(), 1u);
    EXPECT_EQ(face.painted.back(), face.canvas->rect());
    EXPECT_EQ(grabbed.pixelColor(grabbed.width() - 1, 0), QColor(Qt::red));
}

TEST(CanvasTest, ASurfaceThatFitsTheScreenIsPaintedWhole) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    PaintedCanvas face(desktop.size() / 2);
    face.window.move(desktop.topLeft());
    face.window.show();
    ASSERT_TRUE(SettleUntil([&] { return !face.painted.empty(); }));
    EXPECT_EQ(face.painted.back(), face.canvas->rect());
    EXPECT_FALSE(face.canvas->PaintedInPart());
}

}  // namespace
