/*
 * Checks the pane as built: its keys, display, labels, timers and stacking order, mostly against
 * design rectangles written out here. Controls carry their design numbers in oX, oY, oW and oH
 * beside their real geometry, and the tests expect the two to agree at the fixture's scale. Two
 * further tests follow what happens when the pane is given a parent and when the mouse enters or
 * leaves the display.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include "face/display/digit_strip.h"
#include "tests/face/face_fixture.h"

namespace {

using PaneTest = FaceTest;

// Converts to Qt's type so that a mismatch is compared and reported as one rectangle.
QRect Design(const DesignRect& r) { return QRect(r.left, r.top, r.width, r.height); }

TEST_F(PaneTest, ThereIsOnePaneWith39KeysCarryingTheirCodes) {
    EXPECT_EQ(CalcContainer::getInstance(), &pane);
    EXPECT_EQ(CalcContainer::CalcObj, &pane);
    // findChildren searches the whole tree, so a key created twice or inside another control is
    // counted too.
    EXPECT_EQ(pane.findChildren<KbdKeyMaster*>().size(), 39);
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        KbdKeyMaster* key = pane.Key(i);
        // Must stop here on null, as the lines below use the pointer.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->Index(), i);
        EXPECT_EQ(key->Code, KeyTable()[i].code);
        EXPECT_FALSE(key->down);
        EXPECT_EQ(QRect(key->oX, key->oY, key->oW, key->oH), Design(KeyTable()[i].rect));
        EXPECT_EQ(key->geometry(), Design(KeyTable()[i].rect));
        EXPECT_TRUE(key->toolTip().isEmpty());
    }
    EXPECT_EQ(pane.Key(-1), nullptr);
    // 38 is the last index, so 39 is the first one refused.
    EXPECT_EQ(pane.Key(39), nullptr);
}

TEST_F(PaneTest, ControlsStandAtTheirDesignRectangles) {
    EXPECT_EQ(pane.oW, 2400);
    EXPECT_EQ(pane.oH, 1400);
    EXPECT_EQ(pane.backFrame()->geometry(), QRect(0, 0, 2400, 440));
    // Inside the frame canvas, but in the pane's coordinates: the frame stands at 0, 0.
    EXPECT_EQ(pane.Display()->parentWidget(), pane.backFrame());
    EXPECT_EQ(pane.Display()->geometry(), QRect(90, 120, 1160, 160));
    EXPECT_EQ(pane.kbdNormal()->geometry(), QRect(0, 440, 2400, 960));
    EXPECT_EQ(QRect(pane.kbdNormal()->oX, pane.kbdNormal()->oY, pane.kbdNormal()->oW,
                    pane.kbdNormal()->oH),
              QRect(0, 440, 2400, 960));

    // A null text means that the text is not compared. The parent matters: USER stands on the pane
    // itself, the other labels inside the frame. As the frame starts at 0, 0, the same coordinates
    // serve for both.
    struct Label {
        custLBL* label;
        QRect rect;
        QWidget* parent;
        const char* text;
    };
    const Label labels[] = {
        {pane.lblUser(), {90, 295, 160, 50}, &pane, "USER"},
        {pane.lblF(), {280, 295, 70, 50}, pane.backFrame(), "F"},
        {pane.lblG(), {380, 295, 70, 50}, pane.backFrame(), "G"},
        {pane.lblAngle(), {580, 295, 180, 50}, pane.backFrame(), nullptr},
        {pane.lblSequence(), {850, 295, 180, 50}, pane.backFrame(), nullptr},
        {pane.lblPrgm(), {1090, 295, 160, 50}, pane.backFrame(), "PRGM"},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.rect.x());
        EXPECT_EQ(l.label->geometry(), l.rect);
        EXPECT_EQ(QRect(l.label->oX, l.label->oY, l.label->oW, l.label->oH), l.rect);
        EXPECT_EQ(l.label->parentWidget(), l.parent);
        if (l.text) {
            EXPECT_EQ(l.label->text(), l.text);
        }
        // FontSize is the stored design value; TextSize, checked last, is compared with a
        // tolerance.
        EXPECT_FLOAT_EQ(l.label->FontSize, 46);
        EXPECT_TRUE(l.label->font().bold());
        EXPECT_FALSE(l.label->font().italic());
        EXPECT_EQ(l.label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(1, 1, 1));
        EXPECT_NEAR(l.label->TextSize(), 46, 1e-3);
    }
}

// Qt paints sibling widgets in the order of the child list, so a higher position lies on top.
// Creating controls in another order would let the keyboard picture cover the keys.
TEST_F(PaneTest, LaterControlsLieAboveEarlierOnes) {
    const QObjectList& top = pane.children();
    const auto at = [&](QObject* o) { return top.indexOf(o); };
    EXPECT_LT(at(pane.backFrame()), at(pane.kbdNormal()));
    EXPECT_LT(at(pane.kbdNormal()), at(pane.Key(0)));
    EXPECT_LT(at(pane.Key(38)), at(pane.lblUser()));
    // The display is a child of the frame, so it is compared with a sibling there and not in the
    // pane's list.
    EXPECT_LT(pane.backFrame()->children().indexOf(pane.lblAngle()),
              pane.backFrame()->children().indexOf(pane.Display()));
}

TEST_F(PaneTest, TimersAreCreatedOff) {
    // Timer intervals are in milliseconds: two seconds and a tenth of a second.
    EXPECT_EQ(pane.PSETimer()->interval(), 2000);
    EXPECT_EQ(pane.RSTimer()->interval(), 100);
    EXPECT_FALSE(pane.PSETimer()->isActive());
    EXPECT_FALSE(pane.RSTimer()->isActive());
}

TEST_F(PaneTest, EmbeddingThePaneShowsTheDisplayLineLeftByStartUp) {
    Calculator::dspLine = "-12.5";
    QWidget window;
    // Being given a parent is the event that makes the pane show the line already in dspLine; no
    // key or explicit update is involved.
    pane.setParent(&window);
    EXPECT_EQ(pane.DigitStrip(), RenderDigitStrip("-12.5", Settings_Vars::nDigits));
    // A QWidget deletes its children when destroyed. The pane belongs to the fixture, so it must
    // leave the local window before that goes out of scope.
    pane.setParent(nullptr);
}

TEST_F(PaneTest, TheDisplayShowsAPointingFingerUnderTheMouse) {
    pane.Display_MouseEnter(*pane.Display());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Qt keeps override cursors on a stack. A second enter must not push another one, or the
    // single exit below would leave the finger showing.
    pane.Display_MouseEnter(*pane.Display());
    pane.Display_MouseExit(*pane.Display());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
