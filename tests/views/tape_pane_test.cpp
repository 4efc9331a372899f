// The tape pane: its layout, printing shown and hidden, scrolling to the newest row, the
// row limit, the colours of the rows and the keyboard focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "face/calc_container.h"
#include "face/display/display_colour.h"
#include "face/key_table.h"
#include "face/pictures/pictures.h"
#include "settings/dialog/face_refresh.h"
#include "tests/views/drawn_texts.h"
#include "tests/views/tape_fixture.h"
#include "views/common/fitted_text.h"

namespace {

using RowList = std::vector<TapeEntry>;

TEST_F(TapeTest, TheControlsFollowThePaneEdges) {
    Open();
    // At a height of 500 the list covers 20 to 450 and the buttons 460 to 490, which leaves 10
    // pixels below them. The resize alone must bring this about, with no new opening.
    for (const int height : {350, 500, 720, 1400}) {
        SCOPED_TRACE(height);
        tape->resize(250, height);
        // The background begins one pixel above the pane and is one pixel taller, so it still ends
        // at the lower edge.
        EXPECT_EQ(tape->bckRect()->geometry(), QRect(0, -1, 250, height + 1));
        EXPECT_EQ(tape->lbList()->geometry(), QRect(5, 20, 240, height - 70));
        EXPECT_EQ(tape->buPrintDsp()->geometry(), QRect(10, height - 40, 50, 30));
        EXPECT_EQ(tape->buTrace()->geometry(), QRect(70, height - 40, 50, 30));
        EXPECT_EQ(tape->buCopy()->geometry(), QRect(130, height - 40, 50, 30));
        EXPECT_EQ(tape->buClear()->geometry(), QRect(190, height - 40, 50, 30));
        EXPECT_EQ(tape->lblKeystroke()->geometry(), QRect(5, 0, 120, 20));
        EXPECT_EQ(tape->lblDisplay()->geometry(), QRect(125, 0, 120, 20));
    }
    EXPECT_EQ(tape->lblKeystroke()->text(), "Keystroke");
    EXPECT_EQ(tape->lblDisplay()->text(), "Display");
    for (buToolMaster* b : {tape->buPrintDsp(), tape->buTrace(), tape->buCopy(), tape->buClear()})
        EXPECT_EQ(b->frameColor, QColor(150, 150, 150)) << "set when the pane opened";
}

TEST_F(TapeTest, TheButtonsTakeTheirPicturesWhenThePaneFirstShows) {
    const auto buttons = {tape->buPrintDsp(), tape->buTrace(), tape->buCopy(), tape->buClear()};
    for (buToolMaster* b : buttons)
        EXPECT_TRUE(b->pNormal.isNull() && b->pSelected.isNull()) << "a hidden tape reads none";
    Open();
    const QImage black = Pictures::buBlack().toImage();
    for (buToolMaster* b : buttons) {
        SCOPED_TRACE(b->TitleNormal.toStdString());
        // Pixmaps have no comparison of their own, so both are turned into images to compare the
        // pixels.
        EXPECT_EQ(b->pNormal.toImage(), black);
        // Trace is the one button whose selected picture differs from its normal one.
        const QImage selected = b == tape->buTrace() ? Pictures::buGreen().toImage() : black;
        EXPECT_EQ(b->pSelected.toImage(), selected);
    }
}

TEST_F(TapeTest, RowsAre25PixelsHighInColumnsOf45PercentAndTheRest) {
    Open();
    tape->PrintKey("a", "b");
    tape->PrintKey("c", "d");
    Settle();
    TapeList& list = *tape->lbList();
    const int width = list.viewport()->width();
    const QModelIndex second = tape->Rows().index(1, 1);
    // The division rounds down and the second column takes the remainder, so no gap is left at the
    // right. With a width of 241 the columns are 108 and 133 pixels.
    EXPECT_EQ(list.visualRect(second), QRect(width * 45 / 100, 25, width - width * 45 / 100, 25));
    // Row 1 covers the heights 25 to 49, so 30 falls inside it; 55 would be in a third row, which
    // does not exist.
    EXPECT_EQ(list.indexAt(QPoint(2, 30)), tape->Rows().index(1, 0));
    EXPECT_EQ(list.indexAt(QPoint(width - 2, 30)), second);
    EXPECT_FALSE(list.indexAt(QPoint(2, 55)).isValid()) << "below the last row";
}

TEST_F(TapeTest, PrintingWhileHiddenAddsTheRowsForLater) {
    Open();
    tape->hide();
    // Forty rows need 1000 pixels and the list has 430, so the newest can only be in view if the
    // list has scrolled.
    for (int n = 0; n < 40; ++n) tape->PrintKey("row", std::to_string(n));
    Settle();
    EXPECT_EQ(tape->Rows().rowCount(), 40);
    tape->show();
    Settle();
    EXPECT_EQ(tape->lbList()->LastShownRow(), 39) << "the newest row is in view";
}

// Where a list stands: its first and last rows in view and its scroll position.
struct Shown {
    int first, last, value;
    // Lets the late and the early list be compared as a whole, with all three values in the
    // failure message.
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "rows " << s.first << ".." << s.last << " at " << s.value;
}

// The pane makes its list only when first shown or asked for, so what happened while it was hidden
// must still decide where the list stands. Each case runs twice, once with the list made late and
// once with it made before the opening, and the two must agree.
TEST_F(TapeTest, AListMadeAtTheFirstShowStandsWhereOneMadeAtOnceWould) {
    struct Case {
        const char* name;
        int printed;    // rows printed while the pane is hidden
        bool setAgain;  // the rows set anew after that
        int newest;     // the row in view at the bottom; -1: the list at its top
    };
    // The file gives rows 0 to 99 and the three printed ones become 100 to 102, so 102 is the
    // newest. Setting the rows again cancels the wish to scroll that the prints left behind.
    const Case cases[] = {
        {"read only: the top", 0, false, -1},
        {"printed: the newest row", 3, false, 102},
        {"set anew after printing: the top", 3, true, -1},
    };
    QByteArray text;
    for (int n = 0; n < 100; ++n) text += QByteArray::number(n) + "\tx\n";
    const auto run = [&](const Case& c, bool madeAtOnce) {
        PutFile(text);
        NewPane();
        // The call itself makes the list, so its result is not needed.
        if (madeAtOnce) tape->lbList();
        tape->setParent(window.get());  // opens it, hidden
        tape->setGeometry(0, 0, 250, 500);
        window->show();
        for (int n = 0; n < c.printed; ++n) tape->PrintKey("new", "");
        // The rows are copied first, because SetRows replaces the very container they are read
        // from.
        if (c.setAgain) tape->Rows().SetRows(std::deque<TapeEntry>(tape->Rows().Rows()));
        Settle();
        if (!madeAtOnce) {
            // The children are searched because calling lbList here would make the list and spoil
            // the check.
            EXPECT_TRUE(tape->findChildren<TapeList*>().isEmpty()) << "a hidden pane needs no list";
        }
        tape->show();
        Settle();
        // Showing the pane must not add a second list to one made earlier.
        EXPECT_EQ(tape->findChildren<TapeList*>().size(), 1);
        EXPECT_EQ(tape->lbList()->geometry(), QRect(5, 20, 240, 430));
        TapeList& list = *tape->lbList();
        return Shown{list.FirstShownRow(), list.LastShownRow(), list.verticalScrollBar()->value()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown late = run(c, false);
        // The second run deletes the pane of the first; the values in late are plain numbers and
        // stay valid.
        EXPECT_EQ(late, run(c, true));
        if (c.newest < 0)
            EXPECT_EQ(late.value, 0);
        else
            EXPECT_EQ(late.last, c.newest);
    }
}

TEST_F(TapeTest, EachPrintBringsTheNewestRowIntoViewAndKeepsEveryRowInOrder) {
    Open();
    TapeList& list = *tape->lbList();
    for (int n = 0; n < 3000; ++n) {
        tape->PrintKey(std::to_string(n), "");
        // The checks come after row 0, each 500th row and the last, so they cover a single print
        // as well as hundreds between two settles.
        if (n % 500 == 0 || n == 2999) {
            Settle();
            EXPECT_EQ(list.LastShownRow(), n);
            const QScrollBar& bar = *list.verticalScrollBar();
            EXPECT_EQ(bar.value(), bar.maximum());
        }
    }
    const std::deque<TapeEntry>& rows = tape->Rows().Rows();
    ASSERT_EQ(rows.size(), 3000u);
    // An ASSERT ends the test at the first wrong row, where an EXPECT could report thousands.
    for (std::size_t n = 0; n < rows.size(); ++n) ASSERT_EQ(rows[n].keys, std::to_string(n));
    EXPECT_EQ(host.sounds.size(), 3000u) << "one typing sound per row";
}

TEST_F(TapeTest, LoadingNeitherSoundsNorScrolls) {
    QByteArray text;
    for (int n = 0; n < 100; ++n) text += QByteArray::number(n) + "\tx\n";
    PutFile(text);
    Open();
    // The 100 rows need 2500 pixels, far more than the list shows, so row 0 in view means that the
    // loading did not scroll.
    EXPECT_EQ(tape->lbList()->FirstShownRow(), 0);
    EXPECT_TRUE(host.sounds.empty());
    tape->PrintKey("new", "");
    Settle();
    EXPECT_EQ(tape->lbList()->LastShownRow(), 100) << "the first print scrolls";
}

TEST_F(TapeTest, TheTapeKeepsItsNewestRows) {
    Open();
    const int limit = static_cast<int>(TapeModel::kMaxRows);
    // The keys run from 0 to the limit plus 4. Five rows too many push out 0 to 4, which leaves 5
    // in front.
    for (int n = 0; n < limit + 5; ++n) tape->PrintKey(std::to_string(n), "");
    Settle();
    const std::deque<TapeEntry>& rows = tape->Rows().Rows();
    ASSERT_EQ(rows.size(), TapeModel::kMaxRows);
    EXPECT_EQ(rows.front().keys, "5");
    EXPECT_EQ(rows.back().keys, std::to_string(limit + 4));
    // This is a place in the list and not a printed number: the last place stays the limit minus
    // one however many rows have passed through.
    EXPECT_EQ(tape->lbList()->LastShownRow(), limit - 1);
}

// The colour of the list at a point of its viewport, as painted now.
QColor ListColourAt(TapeContainer& tape, QPoint at) {
    // Grabbing a widget paints it afresh. The result is right even if nobody asked for a repaint,
    // so it cannot show whether a change of colour reached the window.
    return tape.lbList()->viewport()->grab().toImage().pixelColor(at);
}

TEST_F(TapeTest, RowsTakeTheDisplayColourAtEachPaint) {
    Open();
    // Empty rows leave no text at the measured points. Two rows end at 50 pixels, so a height of
    // 30 lies in the second and 200 in the bare part of the list.
    tape->PrintKey("", "");
    tape->PrintKey("", "");
    Settle();
    const QPoint row(20, 30), belowRows(20, 200);
    for (const Rgb colour :
         {DisplayColour(9), DisplayColour(0), DisplayColour(4), kOffDisplayColour}) {
        SCOPED_TRACE(testing::Message() << colour.red << "," << colour.green << "," << colour.blue);
        Global_Variables::colorDsp = colour;
        tape->Repaint();
        Settle();
        EXPECT_EQ(ListColourAt(*tape, row), ToQColor(colour));
        EXPECT_EQ(ListColourAt(*tape, belowRows), ToQColor(colour));
    }
}

// The colour at a point of the list as the window shows it: what was last painted there.
QColor ShownColourAt(TapeContainer& tape, QPoint at) {
    // Paints that are still waiting must be done before the window is read.
    Settle();
    QWidget& window = *tape.window();
    const QPoint inWindow = tape.lbList()->viewport()->mapTo(&window, at);
    // Reads the window from the screen without painting it, so a missing repaint shows up as the
    // old colour.
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(inWindow);
}

// The face's refresh is what switches the colour with the calculator on and off.
TEST_F(TapeTest, RowsTakeANewDisplayColourAtOnceThoughNoRowChanges) {
    CalcContainer& face = *CalcContainer::getInstance();
    // The same key press switches off and on again, so the steps below depend on their order: each
    // starts from the state the one before left.
    const auto pressOn = [&face] {
        const int on = KeyIndexOfCode(41);
        face.kbdDown(on);
        face.kbdUp(on);
    };
    Open();
    tape->PrintKey("[ + ] =", "+4.50");
    tape->PrintKey("", "+1.00");
    Global_Variables::bWinTape = true;
    const struct {
        const char* name;
        std::function<void()> change;
        Rgb colour;
    } steps[] = {
        {"switched off", pressOn, kOffDisplayColour},
        {"switched on", pressOn, DisplayColour(9)},
        {"a new brightness", [] { Settings_Vars::iDspBrth = 2; RepaintBrightness(); },
         DisplayColour(2)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The test asks for no repaint itself; the new colour has to arrive through the face's own
        // refresh.
        step.change();
        // Two pixels inside the display column, which like the points at x 2 is near enough to the
        // edge to miss the text.
        const int display = tape->lbList()->ColumnLeft(1) + 2;
        for (const QPoint at : {QPoint(2, 12), QPoint(2, 37), QPoint(display, 37), QPoint(2, 200)})
            EXPECT_EQ(ShownColourAt(*tape, at), ToQColor(step.colour)) << at.x() << "," << at.y();
    }
}

TEST_F(TapeTest, TheTextIsBlackAndTheColumnsAreParted) {
    Open();
    // Full blocks fill their cells with solid black, so the count below does not hang on the
    // shapes of a font's letters.
    tape->PrintKey("██████", "██████");
    Settle();
    const QImage image = tape->lbList()->viewport()->grab().toImage();
    const int parting = tape->lbList()->ColumnLeft(1) - 1;
    int black = 0;
    // Height 12 is the middle of the first row. The loop stops short of the parting, so its dots
    // are not counted as text.
    for (int x = 0; x < parting - 1; ++x) black += image.pixelColor(x, 12) == QColor(Qt::black);
    EXPECT_GT(black, 10) << "the keystroke text";
    int dots = 0;
    // Over 100 pixels a solid line would give 100 black ones and a missing line none; a dotted one
    // lies well between.
    for (int y = 0; y < 100; ++y) dots += image.pixelColor(parting, y) == QColor(Qt::black);
    EXPECT_GT(dots, 20) << "a dotted line between the columns";
    EXPECT_LT(dots, 80);
}

TEST(TapeModelTest, ACellShowsAtMostABoundedStartOfItsText) {
    // The bound counts bytes, not characters. In the last case 600 two-byte letters make 1200
    // bytes, and the 512 shown fill exactly 1024. In the case before it the arrow takes three
    // bytes and begins on the last one allowed, so it is dropped whole and not cut into broken
    // text.
    const std::size_t bound = TapeModel::kShownBytes;
    const std::string a(bound, 'a');
    const struct {
        const char* name;
        std::string text;
        QString shown;
    } cases[] = {
        {"empty", "", ""},
        {"a keystroke", "[ TAN⁻¹ ] =", "[ TAN⁻¹ ] ="},
        {"at the bound", a, QString::fromStdString(a)},
        {"one past it", a + "b", QString::fromStdString(a) + "…"},
        {"a character across the bound", a.substr(1) + "→x",
         QString::fromStdString(a.substr(1)) + "…"},
        {"two-byte characters", [] {
             std::string t;
             for (int n = 0; n < 600; ++n) t += "Ü";
             return t;
         }(), QString(512, QChar(0xDC)) + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TapeModel::ShownText(c.text), c.shown);
    }
    TapeModel model;
    model.SetRows({{"keys", std::string(3 * bound, '7')}});
    EXPECT_EQ(model.index(0, 0).data(TapeModel::kShownTextRole).toString(), "keys");
    // Digits take one byte each, so the shown text has as many characters as the bound, and the
    // ellipsis adds one.
    EXPECT_EQ(model.index(0, 1).data(TapeModel::kShownTextRole).toString().size(),
              static_cast<qsizetype>(bound + 1));
    // The plain role still gives the full text; only the role used for showing is shortened.
    EXPECT_EQ(model.index(0, 1).data().toString().size(), static_cast<qsizetype>(3 * bound))
        << "the row itself is whole";
}

// However long, a row is drawn as any row too long for its cells: cut at their edge.
TEST_F(TapeTest, AHugeRowLooksLikeAnyRowTooLongForItsCells) {
    Open();
    const auto firstRow = [this](std::size_t chars) {
        // Clearing first makes the new row the first one, which is the strip that is grabbed.
        tape->ClearRows();
        tape->PrintKey(std::string(chars, '7'), std::string(chars, '8'));
        Settle();
        return tape->lbList()->viewport()->grab(QRect(0, 0, tape->lbList()->viewport()->width(),
                                                      TapeList::kRowHeight))
            .toImage();
    };
    // 200 digits are already much wider than a column yet below the bound on shown text, so this
    // is the picture of a row cut only by its cell. Three million go past the bound, and the equal
    // picture shows that the shortening happens out of sight.
    const QImage longRow = firstRow(200);
    EXPECT_EQ(firstRow(3000000), longRow);
}

TEST(FittedTextTest, ATextTooWideIsDrawnSmallerAndCutOnlyBelowSevenPixels) {
    QFont font = QApplication::font();
    font.setPixelSize(14);
    const QString text = QStringLiteral("[ f ] [ LBL ] [ A ]");
    const auto wide = [&text, font](int pixels) {
        QFont sized = font;
        sized.setPixelSize(pixels);
        // Rounded up, since a width cut down to a whole number could be a fraction too narrow for
        // the text it was measured from.
        return static_cast<int>(std::ceil(QFontMetricsF(sized).horizontalAdvance(text)));
    };
    // The widths come from the font in use, so the cases hold whatever font the machine has. Half
    // the width needed at 7 pixels cannot hold the text at any permitted size, which forces the
    // cut.
    const struct {
        const char* name;
        int width;
        bool smaller, whole;
    } cases[] = {
        {"it fits", wide(14), false, true},
        {"it fits smaller", wide(9), true, true},
        {"not even at 7 pixels", wide(7) / 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText::Fit fit = FittedText::FitInto(font, c.width, text);
        // The font info gives the size really used, while the font itself only holds the size
        // asked for.
        const int size = QFontInfo(fit.font).pixelSize();
        EXPECT_EQ(size < 14, c.smaller) << size;
        EXPECT_GE(size, FittedText::kSmallestPixelSize);
        EXPECT_EQ(fit.shown == text, c.whole) << fit.shown.toStdString();
        if (!c.whole) {
            EXPECT_EQ(size, FittedText::kSmallestPixelSize);
            EXPECT_TRUE(fit.shown.endsWith(QChar(0x2026)));
        }
        // Holds for each case: whether shrunk or cut, and with the ellipsis counted in, the text
        // must stay within the width.
        EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.shown), c.width);
    }
}

TEST_F(TapeTest, AKeystrokeTooWideForItsCellIsDrawnSmallerBeforeItIsCut) {
    Open();
    const QString keys = QStringLiteral("[ f ] [ LBL ] [ A ]");
    tape->PrintKey(keys.toStdString(), "+1.00");
    Settle();
    TapeList& list = *tape->lbList();
    // The cell keeps 8 pixels of its width free of text. The test has to take off the same amount,
    // or it would expect a larger font than the one drawn.
    const FittedText::Fit fit = FittedText::FitInto(list.font(), list.ColumnWidth(0) - 8, keys);
    EXPECT_EQ(fit.shown, keys) << "it fits at 7 pixels or more";
    bool drawn = false;
    for (const DrawnText& t : DrawnTexts(*list.viewport())) {
        // The other cell's text is drawn too and is passed over. A shortened keystroke would also
        // fail to match here, and the flag would stay false.
        if (t.text != keys) continue;
        drawn = true;
        EXPECT_EQ(t.pixelSize, QFontInfo(fit.font).pixelSize()) << "smaller where it must be";
    }
    EXPECT_TRUE(drawn) << "drawn whole";
}

TEST_F(TapeTest, TheTapeTakesNoKeyboardFocus) {
    QLineEdit* keyField = new QLineEdit(window.get());
    Open();
    tape->PrintKey("a", "b");
    tape->PrintKey("c", "d");
    Settle();
    // Qt reports a focus widget only for the active window, so without this the check before the
    // clicks would find none.
    QApplication::setActiveWindow(window.get());
    keyField->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), keyField);

    QWidget* viewport = tape->lbList()->viewport();
    // Height 30 lies in the second row, which is row 1 in the selection check.
    const QPointF at(10, 30);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_TRUE(tape->lbList()->selectionModel()->isRowSelected(1, {})) << "a click selects";
    for (buToolMaster* b : {tape->buPrintDsp(), tape->buTrace(), tape->buCopy(), tape->buClear()})
        Click(*b);
    EXPECT_EQ(QApplication::focusWidget(), keyField);
    // The policy is checked as well as the clicks, because it also rules out reaching these
    // widgets with the Tab key. The viewport is a widget of its own and needs its own check.
    for (QWidget* w :
         std::initializer_list<QWidget*>{tape->lbList(), viewport, tape->buPrintDsp(),
                                         tape->buTrace(), tape->buCopy(), tape->buClear()})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

}  // namespace
