// What the memory view shows: the cells of the three lists after typical states, the
// key-code columns, I in its index form, the refill that rewrites only what changed, the
// highlight of the current line and of a selected row, and the flag boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/engine.h"
#include "face/display/display_colour.h"
#include "settings/dialog/face_refresh.h"
#include "tests/support/keys.h"
#include "tests/support/stack_setup.h"
#include "tests/views/drawn_texts.h"
#include "tests/views/memory_fixture.h"
#include "views/common/fitted_text.h"
#include "views/memory/code_font.h"
#include "views/memory/memory_texts.h"

namespace {

using namespace Calculator;

const QColor kBlue(0, 0, 200);

// After 1.5 × 2 the X register holds 3. The 7 lifts it to Y, ENTER copies 7 into Y and moves the 3
// to Z, and the final 3 overwrites X because ENTER leaves the stack lift off. That gives T 0, Z 3,
// Y 7, X 3, while LAST X keeps the 2 that the multiplication used.
TEST_F(MemoryViewTest, TheStackShowsItsLevelsTopDownWithLastX) {
    Open();
    Keys("1 . 5 ENTER 2 × 7 ENTER 3");  // 1.5 × 2 leaves LAST X 2; 7 and 3 go on top
    EndOfEditing();
    pane->UpdValues();
    const MemoryList& stack = *pane->lbStk();
    const QStringList labels = {"T", "Z", "Y", "X↑", "Lst"};
    const QStringList values = {"+0.00", "+3.00", "+7.00", "+3.00", "+2.00"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(stack, row, 0), labels[row]) << row;
        EXPECT_EQ(Cell(stack, row, 1), values[row]) << row;
    }
    EXPECT_EQ(stack.BoldRow(), 3) << "the X row is bold";

    struct LiftCase {
        const char* keys;
        const char* label;
    };
    // The arrow marks that the next number will lift the stack. ENTER and CLx turn the lift off
    // and √x turns it on, so in this order the label has to change at every step.
    for (const LiftCase c :
         {LiftCase{"ENTER", "X"}, LiftCase{"√x", "X↑"}, LiftCase{"CLx", "X"}}) {
        Keys(c.keys);
        pane->UpdValues();
        EXPECT_EQ(Cell(stack, 3, 0), c.label) << c.keys;
    }
}

TEST_F(MemoryViewTest, RegistersShowR0ToR9ThenRDot0ToRDot9AndIInItsIndexForm) {
    Open();
    Keys("4 STO:0 5 STO:.0 6 STO:.9 1 2 . 5 STO:I");
    pane->UpdValues();
    const MemoryList& regs = *pane->lbReg();
    ASSERT_EQ(regs.Rows().Rows(), 21);
    for (int row = 0; row < 20; ++row) EXPECT_EQ(Cell(regs, row, 0), QString::number(row));
    EXPECT_EQ(Cell(regs, 0, 1), "+4.00");
    EXPECT_EQ(Cell(regs, 10, 1), "+5.00") << "R.0";
    EXPECT_EQ(Cell(regs, 19, 1), "+6.00") << "R.9";
    EXPECT_EQ(Cell(regs, 1, 1), "+0.00");
    EXPECT_EQ(Cell(regs, 20, 0), "[ I ]");
    EXPECT_EQ(Cell(regs, 20, 1), "+12.50000");
}

struct IndexCase {
    double value;
    const char* c;       // in a locale with the decimal point
    const char* german;  // with the decimal comma
};

// The sign comes from the value, not from the digits left after rounding: -0.000001 gives
// -0.00000, yet negative zero counts as zero and gets a plus. 0.123456 rounds to 0.12346. Whole
// digits are neither grouped nor cut, and 1e20 lies beyond a 64-bit integer, which ends near
// 9.2e18. The infinities keep the decimal point in German too.
TEST(MemoryTexts, IndexFormHasASignWholeDigitsAndFiveDecimals) {
    const double inf = std::numeric_limits<double>::infinity();
    const IndexCase cases[] = {
        {12.5, "+12.50000", "+12,50000"},
        {-3, "-3.00000", "-3,00000"},
        {0, "+0.00000", "+0,00000"},
        {-0.0, "+0.00000", "+0,00000"},
        {-2.5, "-2.50000", "-2,50000"},
        {1e6, "+1000000.00000", "+1000000,00000"},
        {0.123456, "+0.12346", "+0,12346"},
        {-0.000001, "-0.00000", "-0,00000"},
        {1e20, "+100000000000000000000.00000", "+100000000000000000000,00000"},
        // Not finite: as the display shows it, never through an integer.
        {inf, "+9.999999E+99", "+9.999999E+99"},
        {-inf, "-9.999999E+99", "-9.999999E+99"},
        {std::nan(""), " Error", " Error"},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MemoryTexts::IndexForm(c.value, QLocale::c()), c.c);
        EXPECT_EQ(MemoryTexts::IndexForm(c.value, QLocale(QLocale::German)), c.german);
    }
}

TEST_F(MemoryViewTest, IKeepsItsIndexFormInEveryNumberFormat) {
    Open();
    StoReg[kRegI] = 1e6;
    for (const char* format : {"FIX", "SCI", "ENG", "ALL"}) {
        Settings_Vars::fixMode = format;
        pane->UpdValues();
        EXPECT_EQ(Cell(*pane->lbReg(), 20, 1), "+1000000.00000") << format;
    }
}

struct CodeCase {
    const char* code;
    const char* columns;
};

// Three fields make two digits, a comma, two, a comma and two: eight characters, a single digit
// being padded with a space. Two fields are joined by a space, and shorter codes are pushed to the
// right edge. An empty leading field drops out, so |21|11 reads as two fields, while four fields
// give an empty text. The three-digit field is kept whole and comes out nine wide.
TEST(MemoryTexts, KeyCodesStandRightAlignedInEightCharacters) {
    const CodeCase cases[] = {
        {"42|21|11", "42,21,11"}, {"42|7|4", "42, 7, 4"}, {"44|48|5", "44,48, 5"},
        {"43|12", "   43 12"},    {"44|5", "    44 5"},   {"36", "      36"},
        {"5", "       5"},        {"", ""},               {"1|2|3|4", ""},
        {"|21|11", "   21 11"},   {"123", "      123"}, // a field no key makes
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(MemoryTexts::CodeColumns(c.code), c.columns) << c.code;
}

TEST_F(MemoryViewTest, ProgramRowsShowMnemonicsLineNumbersAndKeyCodes) {
    PrgLst.Set(1, "42|21|11");
    PrgLst.Set(2, "42|7|4");
    PrgLst.Set(3, "44|40|5");
    PrgLst.Set(5, "36");
    PrgLst.Set(999, "43|32");
    Open();
    const MemoryList& prg = *pane->lbPrg();
    ASSERT_EQ(prg.Rows().Rows(), 1000);
    struct RowCase {
        int row;
        const char* mnemonic;
        const char* codes;
    };
    const RowCase rows[] = {
        {0, " ", "000 ->"},
        {1, "[ f ] [ LBL ] [ A ]", "001-42,21,11"},
        {2, "[ f ] [ FIX ] 4", "002-42, 7, 4"},
        {3, "[ STO ] [ + ] 5", "003-44,40, 5"},
        {4, "", "004-"},
        {5, "[ ENTER ]", "005-      36"},
        {999, "[ g ][ RTN ]", "999-   43 32"},
    };
    for (const RowCase& r : rows) {
        EXPECT_EQ(Cell(prg, r.row, 0), r.mnemonic) << r.row;
        EXPECT_EQ(Cell(prg, r.row, 1), r.codes) << r.row;
    }
    EXPECT_EQ(pane->PrgmDisplay(2), "42, 7, 4");
    EXPECT_EQ(pane->PrgmDisplay(1000), "") << "line 0's";
    EXPECT_EQ(pane->PrgmDisplay(-1), "");
}

TEST_F(MemoryViewTest, ALineZeroThatAFileFilledShowsLikeAnyLine) {
    Open();
    PrgLst.Set(0, "42|21|11");
    pane->UpdValues();
    EXPECT_EQ(Cell(*pane->lbPrg(), 0, 0), "[ f ] [ LBL ] [ A ]");
    EXPECT_EQ(Cell(*pane->lbPrg(), 0, 1), "000-42,21,11");
    EXPECT_EQ(pane->PrgmDisplay(-5), "42,21,11");
    PrgLst.Clear(0);
    pane->UpdValues();
    EXPECT_EQ(Cell(*pane->lbPrg(), 0, 0), " ");
    EXPECT_EQ(Cell(*pane->lbPrg(), 0, 1), "000 ->");
}

TEST_F(MemoryViewTest, ARefillBeforeTheOpeningFillsOnlyTheStack) {
    X() = 5;
    pane->UpdValues();
    EXPECT_EQ(pane->lbPrg()->Rows().Rows(), 0);
    EXPECT_EQ(pane->lbReg()->Rows().Rows(), 0);
    EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), "+5.00");
    PrgLst.Set(1, "36");
    Open();
    EXPECT_EQ(Cell(*pane->lbPrg(), 1, 0), "[ ENTER ]") << "the opening fills every row";
    EXPECT_EQ(Cell(*pane->lbReg(), 20, 0), "[ I ]");
}

// Rows of a model reported changed, counted by dataChanged.
class ChangedRows {
public:
    // The connection lasts as long as the model, but the lambda writes to this object, so the
    // object must stay at its address and no refill may follow once it is out of scope. A signal
    // for rows 3 to 5 adds 5 - 3 + 1 = 3.
    explicit ChangedRows(MemoryListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& first, const QModelIndex& last) {
                             rows += last.row() - first.row() + 1;
                         });
    }
    int rows = 0;
};

TEST_F(MemoryViewTest, ARefillTellsOnlyAboutTheRowsWhoseTextChanged) {
    for (int line = 1; line <= kLastLine; ++line) PrgLst.Set(line, "42|21|11");
    Open();
    ChangedRows program(pane->lbPrg()->Rows()), stack(pane->lbStk()->Rows()),
        registers(pane->lbReg()->Rows());
    // The 7 lifts a stack of zeros, so T, Z and Y keep their text and only the X row differs.
    Keys("7");
    pane->UpdValues();
    EXPECT_EQ(program.rows, 0);
    EXPECT_EQ(registers.rows, 0);
    EXPECT_EQ(stack.rows, 1) << "the X row";

    PrgLst.Set(500, "36");
    pane->UpdValues();
    EXPECT_EQ(program.rows, 1);
    EXPECT_EQ(Cell(*pane->lbPrg(), 500, 0), "[ ENTER ]");

    pane->UpdValues();
    EXPECT_EQ(program.rows + stack.rows + registers.rows, 2) << "nothing changed";
}

TEST_F(MemoryViewTest, TheCurrentLineIsTheProgramListsHighlightedRow) {
    Open();
    MemoryList& prg = *pane->lbPrg();
    const QColor glass = ToQColor(DisplayColour(9));
    prgLine = 3;
    pane->UpdValues();
    EXPECT_EQ(CellColour(prg, 3), kBlue);
    EXPECT_EQ(CellColour(prg, 3, 1), kBlue);
    EXPECT_EQ(CellColour(prg, 0), glass);
    // A line just outside 0 to 999 highlights nothing. Row 3, blue until now, is among the ten
    // rows checked, so a highlight left behind would be found.
    for (const std::int64_t nowhere : {-1, 1000}) {
        prgLine = nowhere;
        pane->UpdValues();
        for (int row = 0; row < 10; ++row) EXPECT_EQ(CellColour(prg, row), glass) << nowhere;
    }
}

TEST_F(MemoryViewTest, AMovedCurrentLineIsBroughtIntoViewAndTheUsersScrollingStays) {
    for (int line = 1; line <= 40; ++line) PrgLst.Set(line, "36");
    Open();
    MemoryList& prg = *pane->lbPrg();
    EXPECT_TRUE(prg.RowInView(0));
    struct Step {
        std::int64_t line;
        int shown;  // a row that must be in view afterwards
    };
    for (const Step s : {Step{25, 25}, Step{26, 26}, Step{998, 998}, Step{999, 999}, Step{1, 1},
                         Step{-1, 1}, Step{0, 0}}) {
        prgLine = s.line;
        pane->UpdValues();
        Settle();
        EXPECT_TRUE(prg.RowInView(s.shown)) << s.line;
    }
    // The user scrolls away; a refill with the same current line leaves the list there.
    prgLine = 1;
    pane->UpdValues();
    // The list follows the current line only when that line moves. The 5 changes X and so forces a
    // real refill, yet row 500 must keep its place.
    prg.scrollTo(prg.Rows().index(500, 0), QAbstractItemView::PositionAtTop);
    Keys("5");
    pane->UpdValues();
    EXPECT_TRUE(prg.RowInView(500));
    EXPECT_FALSE(prg.RowInView(0));
}

TEST_F(MemoryViewTest, TheOpeningShowsTheCurrentLine) {
    // The list has no rows when the next refill runs. If that refill noted 700 as already shown,
    // the opening would see an unmoved line and leave the list at its top.
    prgLine = 700;
    pane->UpdValues();  // the refill start-up asks for before the opening
    Open();
    EXPECT_TRUE(pane->lbPrg()->RowInView(700));
}

TEST_F(MemoryViewTest, ASelectedRowStaysBlueThroughRefillsAndRowsTakeTheDisplayColour) {
    Open();
    MemoryList& regs = *pane->lbReg();
    ClickAndChoose(regs, 2, std::nullopt);
    StoReg[2] = 9;
    pane->UpdValues();
    EXPECT_EQ(regs.SelectedRow(), 2);
    EXPECT_EQ(CellColour(regs, 2), kBlue);
    EXPECT_EQ(CellColour(regs, 3), ToQColor(DisplayColour(9)));
    // Row 4 exists in all three lists, being the stack's last, and is neither selected nor
    // current, so it takes the plain display colour.
    for (const Rgb colour : {DisplayColour(0), DisplayColour(5), kOffDisplayColour}) {
        Global_Variables::colorDsp = colour;
        pane->Repaint();
        for (MemoryList* list : {pane->lbPrg(), pane->lbReg(), pane->lbStk()})
            EXPECT_EQ(CellColour(*list, 4), ToQColor(colour));
    }
}

// The rows show what the calculator shows: switched off, every row dims with the display
// at once, though no text changed, and brightens again with it.
TEST_F(MemoryViewTest, EveryRowTakesANewDisplayColourAtOnce) {
    Open();
    // The order matters: the same key switches off and then on, and the factory settings must undo
    // the brightness of 3 set just before them.
    const struct {
        const char* name;
        std::function<void()> change;
        Rgb colour;
    } steps[] = {
        {"switched off", [this] { Press(41); }, kOffDisplayColour},
        {"switched on", [this] { Press(41); }, DisplayColour(9)},
        {"a new brightness", [] { Settings_Vars::iDspBrth = 3; RepaintBrightness(); },
         DisplayColour(3)},
        {"the factory settings", [] { Settings_Vars::InitSettings(); ShowFactorySettings(); },
         DisplayColour(9)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // ShownColour() reads the window as last painted. CellColour() would render the list anew
        // and so hide a repaint that never came.
        for (MemoryList* list : {pane->lbPrg(), pane->lbReg(), pane->lbStk()})
            for (int row = 1; row < 5; ++row)
                EXPECT_EQ(ShownColour(*list, row), ToQColor(step.colour)) << row;
    }
}

// Whether each character of every text stands at the same x as in the others, as the
// key codes of the listing must.
bool LineUp(const QFont& font, const QStringList& texts) {
    // Each prefix is measured against the equally long prefix of the first text, so a character of
    // another width is caught where it stands: "001-4" and "006- " agree only if a space is as
    // wide as a digit. An empty list passes.
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
        if (text.size() != texts.front().size()) return false;
        for (qsizetype n = 1; n <= text.size(); ++n)
            if (metrics.horizontalAdvance(text.left(n)) !=
                metrics.horizontalAdvance(texts.front().left(n)))
                return false;
    }
    return true;
}

// The code column of lines 1 to 7 holding codes of one, two and three fields.
QStringList CodeColumnTexts(MemoryContainer& pane) {
    const char* codes[] = {"42|21|11", "42|7|4", "44|48|5", "43|12", "44|5", "36", "5"};
    for (std::size_t line = 1; line <= std::size(codes); ++line) PrgLst.Set(line, codes[line - 1]);
    pane.UpdValues();
    QStringList texts;
    for (int line = 1; line <= static_cast<int>(std::size(codes)); ++line)
        texts << pane.lbPrg()->Rows().Cell(line, 1);
    return texts;
}

// The text colour of a highlighted and a plain row, and the program's fonts.
TEST_F(MemoryViewTest, HighlightedTextIsWhiteOtherTextBlackAndCodesLineUp) {
    Open();
    MemoryList& prg = *pane->lbPrg();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter g(&image);
    // No refill follows, so the paint handler has to compare the row with prgLine at the moment it
    // paints.
    prgLine = 2;
    pane->lbPrg_CellTextPaint(prg, g, 2, 0);
    EXPECT_EQ(g.pen().color(), QColor(Qt::white));
    EXPECT_EQ(g.font(), prg.font()) << "the mnemonics in the list's own font";
    pane->lbPrg_CellTextPaint(prg, g, 3, 1);
    EXPECT_EQ(g.pen().color(), QColor(Qt::black));
    EXPECT_EQ(QFontInfo(g.font()).pixelSize(), QFontInfo(prg.font()).pixelSize());
    EXPECT_TRUE(QFontInfo(g.font()).fixedPitch());
    EXPECT_TRUE(LineUp(g.font(), CodeColumnTexts(*pane))) << "the key codes line up";
    ClickAndChoose(*pane->lbStk(), 1, std::nullopt);
    // The register list's handler serves the stack list too and goes by the selected row of the
    // list it is given.
    pane->lbReg_CellTextPaint(*pane->lbStk(), g, 1, 1);
    EXPECT_EQ(g.pen().color(), QColor(Qt::white));
    pane->lbReg_CellTextPaint(*pane->lbStk(), g, 0, 1);
    EXPECT_EQ(g.pen().color(), QColor(Qt::black));
}

// Whatever font the system calls fixed, the codes are drawn in one that lines them up:
// some monospace families are not marked fixed pitch, and a system may name any font.
TEST_F(MemoryViewTest, TheCodeFontLinesTheCodesUpWhateverTheSystemPrefers) {
    Open();
    const QStringList texts = CodeColumnTexts(*pane);
    // A QFont is only a request, and Qt substitutes another family for one it cannot find. So the
    // test asks QFontInfo about the font really used and measures the texts as well.
    const struct {
        const char* name;
        QFont preferred;
    } cases[] = {
        {"the system's fixed font", QFontDatabase::systemFont(QFontDatabase::FixedFont)},
        {"a proportional font", QFont(QStringLiteral("DejaVu Sans"))},
        {"a family the machine lacks", QFont(QStringLiteral("No Such Family Q7K"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont chosen = CodeFont::FixedPitch(c.preferred);
        EXPECT_TRUE(QFontInfo(chosen).fixedPitch());
        EXPECT_TRUE(LineUp(chosen, texts));
    }
}

TEST_F(MemoryViewTest, AMnemonicTooWideForItsColumnIsDrawnSmallerAndWhole) {
    PrgLst.Set(1, "42|21|11");
    Open();
    MemoryList& prg = *pane->lbPrg();
    const QString keys = QStringLiteral("[ f ] [ LBL ] [ A ]");
    ASSERT_EQ(Cell(prg, 1, 0), keys);
    // FitInto() gets the list's own font and the cell's inner width, so the size it returns is the
    // one the painted text must have.
    const int box = prg.visualRect(prg.Rows().index(1, 0)).width() - 6;  // within its margins
    const FittedText::Fit fit = FittedText::FitInto(prg.font(), box, keys);
    EXPECT_EQ(fit.shown, keys) << "it fits at 7 pixels or more";
    bool drawn = false;
    for (const DrawnText& t : DrawnTexts(*prg.viewport())) {
        if (t.text != keys) continue;
        drawn = true;
        EXPECT_EQ(t.pixelSize, QFontInfo(fit.font).pixelSize());
    }
    EXPECT_TRUE(drawn);
}

TEST_F(MemoryViewTest, AFlagBoxSetsItsFlagAndNothingElse) {
    Open();
    Keying(12);
    Global_Variables::bPrint = true;
    for (int i = 0; i < 10; ++i) {
        pane->Flag(i)->click();
        EXPECT_TRUE(bFlag[static_cast<std::size_t>(i)]) << i;
    }
    pane->Flag(3)->click();
    EXPECT_FALSE(bFlag[3]);
    EXPECT_TRUE(bEdit) << "number entry goes on";
    EXPECT_EQ(focusGiven, 0);
    EXPECT_TRUE(host.rows.empty());

    // The engine's own changes reach the boxes at the next refill.
    Keys("CF:0 SF:3");
    EXPECT_TRUE(pane->Flag(0)->isChecked()) << "not before it";
    // The boxes follow the flags only here. Unticking box 0 must not act as a click does, or the
    // refill would write to the flag it has just read.
    pane->UpdValues();
    EXPECT_FALSE(pane->Flag(0)->isChecked());
    EXPECT_TRUE(pane->Flag(3)->isChecked());
    EXPECT_FALSE(bFlag[0]) << "setting a box leaves its flag alone";
}

TEST_F(MemoryViewTest, TheSettingsReachTheViewThroughItsRefillAndRepaint) {
    Open();
    // With no face registered, the two refresh calls below have to reach the memory view without
    // it.
    Global_Variables::objCalc = nullptr;
    X() = 1234.5;
    pane->UpdValues();
    EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), "+1,234.50");
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    RefreshDisplayLine(false);
    EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), "+1.234,50");
    Settings_Vars::iDspBrth = 0;
    RepaintBrightness();
    EXPECT_EQ(CellColour(*pane->lbStk(), 3), ToQColor(DisplayColour(0)));
}

TEST_F(MemoryViewTest, TheListsAndFlagBoxesTakeNoKeyboardFocus) {
    // The window owns the field. It is made before Open() so that it is shown with the window,
    // since a hidden widget cannot be the focus widget.
    QLineEdit* keyField = new QLineEdit(window.get());
    Open();
    QApplication::setActiveWindow(window.get());
    keyField->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), keyField);
    for (MemoryList* list : {pane->lbPrg(), pane->lbReg(), pane->lbStk()}) {
        ClickAndChoose(*list, 2, std::nullopt);
        EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
    }
    const QPoint box = pane->Flag(4)->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, box, pane->Flag(4)->mapToGlobal(box), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pane->Flag(4), &event);
    }
    EXPECT_TRUE(bFlag[4]) << "the box was clicked";
    EXPECT_EQ(QApplication::focusWidget(), keyField) << "typed keys still reach the field";
    // The platform's own clicks give focus by the policy, which these events do not reach.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pane->Flag(i)->focusPolicy(), Qt::NoFocus) << i;
}

// Counts the refills that reached a list: each writes its changed rows in one signal.
class Refills {
public:
    // A refill that changes no text in the list sends no signal and is not counted, so the test
    // needs values that change.
    explicit Refills(MemoryListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model, [this] { ++count; });
    }
    int count = 0;
};

TEST_F(MemoryViewTest, AFastRunRefillsTheViewOnceWhenItStops) {
    Open();
    Settings_Vars::bFast = true;
    for (int line = 1; line <= 60; ++line) PrgLst.Set(static_cast<std::size_t>(line), "1");
    PrgLst.Set(61, "43|32");  // RTN
    prgLine = 0;
    pane->UpdValues();
    Refills stack(pane->lbStk()->Rows());
    face->PrgStart();
    // The timer's action is called by hand, so nothing depends on timing. The first call runs all
    // 61 lines; the refill has to wait for the second.
    face->RSTimer_Action(*face->RSTimer());  // the whole run
    EXPECT_EQ(stack.count, 0) << "no refill while it runs";
    face->RSTimer_Action(*face->RSTimer());  // the stop
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(stack.count, 1);
    // The expected text is formatted from X itself, so the test does not depend on how many of the
    // sixty digits the number entry accepts.
    EXPECT_EQ(Cell(*pane->lbStk(), 3, 1), QString::fromStdString(Global_Methods::Display(X())));
}

}  // namespace
