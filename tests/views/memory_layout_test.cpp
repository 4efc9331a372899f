// The memory view's controls, their layout at every width the main window gives the
// pane, and its opening and closing.
#include <gtest/gtest.h>

#include <QLabel>

#include "tests/views/memory_fixture.h"

namespace {

// Where a control stands in the pane, whichever widget holds it.
QRect InPane(const QWidget& control, const QWidget& pane) {
    // mapTo() requires the pane to be an ancestor of the control, directly or through a panel.
    return QRect(control.mapTo(&pane, QPoint(0, 0)), control.size());
}

// Both numbers follow from the width and are rounded down: side is 290/850 of it, centre is half
// of it. For 600 that is 204.7, so 204, and 300; for 851 the centre is 425.
struct LayoutCase {
    int width;
    int side;        // program and register panels
    int centre;      // the middle panel's centre line
};

TEST_F(MemoryViewTest, PanelsListsAndFlagsFollowThePaneWidth) {
    // The design width, one more pixel, and the widths of the three fixed scales, the
    // smallest the window gives and two wide ones.
    const LayoutCase cases[] = {
        {850, 290, 425}, {851, 290, 425}, {600, 204, 300}, {720, 245, 360},
        {960, 327, 480}, {1000, 341, 500}, {1200, 409, 600}, {2400, 818, 1200},
    };
    Open();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.width);
        pane->resize(c.width, 300);
        pane->UpdLayout();
        // The middle panel takes what the sides leave, so rounding never opens a gap: 270 pixels
        // at width 850 and 271 at 851.
        const int middle = c.width - 2 * c.side;
        EXPECT_EQ(InPane(*pane->bckPrg(), *pane), QRect(0, 0, c.side, 300));
        EXPECT_EQ(InPane(*pane->bckStkFin(), *pane), QRect(c.side, 0, middle, 300));
        EXPECT_EQ(InPane(*pane->bckReg(), *pane), QRect(c.width - c.side, 0, c.side, 300));
        EXPECT_EQ(InPane(*pane->stxPrgMem(), *pane), QRect(10, 0, c.side - 20, 20));
        EXPECT_EQ(InPane(*pane->lbPrg(), *pane), QRect(10, 20, c.side - 20, 270));
        EXPECT_EQ(InPane(*pane->stxStack(), *pane), QRect(c.side + 10, 0, middle - 20, 20));
        EXPECT_EQ(InPane(*pane->lbStk(), *pane), QRect(c.side + 10, 20, middle - 20, 125));
        EXPECT_EQ(InPane(*pane->stxStoRegs(), *pane),
                  QRect(c.width - c.side + 10, 0, c.side - 20, 20));
        EXPECT_EQ(InPane(*pane->lbReg(), *pane),
                  QRect(c.width - c.side + 10, 20, c.side - 20, 270));
        for (int i = 0; i < 10; ++i) {
            // Flags 0 to 4 stand left of the centre line and 5 to 9 right of it, with fixed
            // offsets and size at every width. At 850 the columns start at 345 and 450.
            const int left = i < 5 ? c.centre - 80 : c.centre + 25;
            EXPECT_EQ(InPane(*pane->Flag(i), *pane), QRect(left, 160 + 25 * (i % 5), 60, 25))
                << "Flag " << i;
        }
    }
}

TEST_F(MemoryViewTest, TheFlagBoxesStandOnTheMiddlePanel) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pane->Flag(i)->parentWidget(), pane->bckStkFin());
        EXPECT_EQ(pane->Flag(i)->text(), QStringLiteral("Flag %1").arg(i));
        EXPECT_EQ(pane->Flag(i)->Index(), i);
    }
    // An index outside 0 to 9 gives a null pointer, so callers must check it or keep to the range.
    EXPECT_EQ(pane->Flag(-1), nullptr);
    EXPECT_EQ(pane->Flag(10), nullptr);
    // Before the first layout, at the design places.
    EXPECT_EQ(InPane(*pane->Flag(0), *pane), QRect(320, 160, 60, 25));
    // These places differ from what UpdLayout() gives at the same width, 345 and 450, so they show
    // that no layout has run. Flag 9 is fifth in its column: 160 + 4 × 25 = 260.
    EXPECT_EQ(InPane(*pane->Flag(9), *pane), QRect(440, 260, 60, 25));
}

TEST_F(MemoryViewTest, ColumnsAndRowsHaveTheirFixedSizesAtEveryWidth) {
    struct Column {
        MemoryList* list;
        int first;
    };
    Open();
    for (const int width : {600, 720, 850, 1200}) {
        SCOPED_TRACE(width);
        pane->resize(width, 300);
        pane->UpdLayout();
        Settle();
        for (const Column& c : {Column{pane->lbPrg(), 100}, Column{pane->lbStk(), 45},
                                Column{pane->lbReg(), 30}}) {
            MemoryList& list = *c.list;
            const QRect first = list.visualRect(list.Rows().index(1, 0));
            const QRect second = list.visualRect(list.Rows().index(1, 1));
            EXPECT_EQ(first.left(), 0);
            EXPECT_EQ(second.left(), c.first) << "the first column is " << c.first << " wide";
            // QRect::right() is the last pixel inside, left + width - 1. A cell that stops one
            // pixel short of the viewport's edge therefore has a right() of width - 2.
            EXPECT_EQ(second.right() + 2, list.viewport()->width()) << "the second takes the rest";
            EXPECT_EQ(second.top() - first.top(), 0);
            EXPECT_EQ(list.visualRect(list.Rows().index(2, 0)).top() - first.top(), 25);
        }
    }
}

TEST_F(MemoryViewTest, OnePaneIsMadeHiddenWithItsDesignRowsAndOpensOnce) {
    EXPECT_EQ(MemoryContainer::getInstance(), pane);
    EXPECT_TRUE(pane->isHidden());
    EXPECT_EQ(pane->size(), QSize(850, 300));
    EXPECT_EQ(pane->lbPrg()->Rows().Rows(), 0);
    EXPECT_EQ(pane->lbReg()->Rows().Rows(), 0);
    ASSERT_EQ(pane->lbStk()->Rows().Rows(), 5);
    EXPECT_EQ(Cell(*pane->lbStk(), 4, 0), "Lst");
    // Until the first refill the stack rows hold a wide placeholder value, which the opening
    // replaces with the real one, +0.00 below.
    EXPECT_EQ(Cell(*pane->lbStk(), 0, 1), "+8,888,888,888,888.000");
    EXPECT_TRUE(checkMarks.empty());

    Global_Variables::colorBkgnd = {12, 34, 56};
    Global_Variables::bWinMem = false;  // opened all the same while it stays hidden
    Calculator::PrgLst.Set(7, "36");
    Open();
    EXPECT_EQ(pane->lbPrg()->Rows().Rows(), 1000);
    EXPECT_EQ(pane->lbReg()->Rows().Rows(), 21);
    EXPECT_EQ(Cell(*pane->lbPrg(), 7, 0), "[ ENTER ]") << "filled at once";
    EXPECT_EQ(Cell(*pane->lbStk(), 0, 1), "+0.00");
    EXPECT_EQ(checkMarks, std::vector<bool>{true});
    for (Canvas* panel : {pane->bckPrg(), pane->bckStkFin(), pane->bckReg()})
        EXPECT_EQ(panel->grab().toImage().pixelColor(20, 100), QColor(12, 34, 56));
    EXPECT_EQ(pane->stxStack()->grab().toImage().pixelColor(1, 1), QColor(12, 34, 56))
        << "the opaque caption takes the panel's colour";

    // Opening an open pane and closing a closed one must do nothing, so the menu item is told once
    // of each change.
    pane->Event_Open();
    EXPECT_EQ(checkMarks.size(), 1u) << "once";
    pane->Event_Close();
    pane->Event_Close();
    EXPECT_EQ(checkMarks, (std::vector<bool>{true, false}));
    EXPECT_EQ(pane->lbPrg()->Rows().Rows(), 1000) << "closing changes nothing else";
}

TEST_F(MemoryViewTest, AHiddenPaneMakesItsListsAsItFirstShowsAndTheyShowAsIfMadeAtOnce) {
    Calculator::prgLine = 600;
    Calculator::Stk[Calculator::kX] = 5;
    Calculator::bFlag[2] = true;
    // Open() is not used because it shows the pane. Here the opening and the layout both happen
    // while the pane is hidden, and neither is repeated after show(), so their effects must be
    // applied when the controls are made.
    pane->setParent(window.get());
    pane->setGeometry(0, 0, 720, MemoryContainer::kDesignHeight);
    pane->Event_Open();
    pane->UpdLayout();
    window->resize(720, MemoryContainer::kDesignHeight);
    window->show();
    // Set after Event_Open(), so box 5 is ticked later only if the boxes read the flags when they
    // are made.
    Calculator::bFlag[5] = true;  // while it is hidden
    Settle();
    // findChildren() looks without creating anything. Flag() hands out a box even on a pane that
    // was never shown, so asking the pane's own accessors here would spoil the check.
    EXPECT_TRUE(pane->findChildren<MemoryList*>().isEmpty()) << "a hidden pane needs no lists";
    EXPECT_TRUE(pane->findChildren<cbFlag*>().isEmpty()) << "nor flag boxes";

    pane->show();
    Settle();
    EXPECT_EQ(pane->findChildren<MemoryList*>().size(), 3);
    for (MemoryList* list : {pane->lbPrg(), pane->lbStk(), pane->lbReg()}) {
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->Alignment(0), Qt::AlignHCenter) << "the lists open as they are made";
    }
    // At width 720 a side panel is 245 wide and the middle one 230. Less 10 pixels on either side,
    // the lists are 225 and 210 wide and start at 10, 245 + 10 = 255 and 475 + 10 = 485.
    EXPECT_EQ(InPane(*pane->lbPrg(), *pane), QRect(10, 20, 225, 270)) << "laid out";
    EXPECT_EQ(InPane(*pane->lbStk(), *pane), QRect(255, 20, 210, 125));
    EXPECT_EQ(InPane(*pane->lbReg(), *pane), QRect(485, 20, 225, 270));
    EXPECT_EQ(pane->lbStk()->BoldRow(), 3);
    EXPECT_EQ(pane->lbStk()->Alignment(1), Qt::AlignRight);
    EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), "+5.00");
    EXPECT_TRUE(pane->lbPrg()->RowInView(600)) << "the current line in view";
    EXPECT_EQ(CellColour(*pane->lbPrg(), 600), QColor(0, 0, 200)) << "and highlighted";
    ASSERT_EQ(pane->findChildren<cbFlag*>().size(), 10);
    // The centre line is 360, so the columns start at 360 - 80 = 280 and 360 + 25 = 385. Flag 2
    // was set before the opening and flag 5 after it, and both must show.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pane->Flag(i)->isVisible());
        EXPECT_EQ(pane->Flag(i)->isChecked(), i == 2 || i == 5) << "ticked as the flags are now";
        EXPECT_EQ(InPane(*pane->Flag(i), *pane), QRect(i < 5 ? 280 : 385, 160 + 25 * (i % 5), 60, 25));
        EXPECT_EQ(pane->Flag(i)->palette().color(QPalette::WindowText), QColor(250, 250, 250));
    }
}

TEST_F(MemoryViewTest, CaptionsNameThePanels) {
    // The pane has not been opened here, so the captions must be in place as soon as it is made.
    EXPECT_EQ(pane->stxPrgMem()->text(), "Program Memory");
    EXPECT_EQ(pane->stxStack()->text(), "Stack Registers");
    EXPECT_EQ(pane->stxStoRegs()->text(), "Storage Registers");
}

}  // namespace
