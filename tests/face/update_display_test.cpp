/*
 * Sets the engine's state and the settings directly, calls UpdateDisplay and reads back what the
 * pane shows: annunciators, label texts, digit strip, display colour and memory view. Nothing
 * changes on the face until that call, so each test sets its state first. A running program holds
 * back the digits but not the rest, and the off state hides the labels and digits and leaves their
 * contents as they were. The memory view is replaced by a counter, reached through a global
 * pointer and refilled only while its window flag is set.
 */
#include <gtest/gtest.h>

#include "face/display/digit_strip.h"
#include "face/panes.h"
#include "tests/face/face_fixture.h"

namespace {

// Counts the refills a refresh asks for; painting is left empty because no test looks at the
// view's picture.
class CountingMemoryView : public MemoryPane {
public:
    void UpdValues() override { ++refills; }
    void Repaint() override {}
    int refills = 0;
};

class UpdateDisplayTest : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        Global_Variables::objMem = &memory;
    }
    // Asks whether the widget itself was hidden. isVisible() would also be false when the parent
    // window is not shown, whatever the refresh did.
    bool Shown(QWidget* w) { return !w->isHidden(); }
    CountingMemoryView memory;
};

// The first fields are the state to set, and f and g the expected annunciators; user and prgm
// serve as both.
struct AnnunciatorCase {
    const char* name;
    std::string lastFn;
    bool user, prgm;
    bool f, g;
};

// F and G light for a pending code of exactly "42" or "43". A longer sequence lights neither, even
// when it begins with 42 ("42|21") or ends with 43 ("45|43").
TEST_F(UpdateDisplayTest, AnnunciatorsFollowTheState) {
    const AnnunciatorCase rows[] = {
        {"nothing pending", "", false, false, false, false},
        {"f pending", "42", false, false, true, false},
        {"g pending", "43", false, false, false, true},
        {"f LBL pending", "42|21", false, false, false, false},
        {"RCL g", "45|43", false, false, false, false},
        {"ENTER marker", "36", false, false, false, false},
        {"USER mode", "", true, false, false, false},
        {"program mode with f", "42", false, true, true, false},
        {"USER and program mode with g", "43", true, true, false, true},
    };
    // There is no reset between rows, so this also checks that a label lit by one row goes out in
    // the next.
    for (const AnnunciatorCase& r : rows) {
        SCOPED_TRACE(r.name);
        Calculator::LastFn = r.lastFn;
        Calculator::bUser = r.user;
        Calculator::bPrgMode = r.prgm;
        pane.UpdateDisplay();
        EXPECT_EQ(Shown(pane.lblF()), r.f);
        EXPECT_EQ(Shown(pane.lblG()), r.g);
        EXPECT_EQ(Shown(pane.lblUser()), r.user);
        EXPECT_EQ(Shown(pane.lblPrgm()), r.prgm);
        EXPECT_TRUE(Shown(pane.lblAngle()));
        EXPECT_TRUE(Shown(pane.lblSequence()));
        EXPECT_TRUE(Shown(pane.Display()));
    }
    EXPECT_EQ(pane.lblUser()->text(), "USER");
    EXPECT_EQ(pane.lblF()->text(), "F");
    EXPECT_EQ(pane.lblG()->text(), "G");
    EXPECT_EQ(pane.lblPrgm()->text(), "PRGM");
}

// The texts are passed through unchecked: even "rad?", which is no angle mode, appears as given.
TEST_F(UpdateDisplayTest, AngleAndSequenceTextsAreShownAsTheyStand) {
    for (const auto& [angle, sequence] : {std::pair{"RAD", "STO _"}, {"GRAD", "GTO. ___"},
                                          {"rad?", ""}, {"DEG", "HYP⁻¹ _"}}) {
        Global_Variables::angMode = angle;
        Calculator::lblSeq = sequence;
        pane.UpdateDisplay();
        EXPECT_EQ(pane.lblAngle()->text().toStdString(), angle);
        EXPECT_EQ(pane.lblSequence()->text().toStdString(), sequence);
    }
}

// Ink columns and rows of a label drawn over a clear ground.
QRect InkOf(const QImage& img) {
    // A null rectangle adds nothing to a union, so a picture without ink returns it unchanged.
    // Pixels with alpha 60 or less, such as faint smoothed edges, are not counted.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 60) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Measures where a text lands in the label. The image starts transparent and the label is rendered
// without its background, so only the drawn text counts as ink.
QRect SequenceInk(CalcContainer& pane, const char* text) {
    Calculator::lblSeq = text;
    pane.UpdateDisplay();
    QImage img(pane.lblSequence()->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    pane.lblSequence()->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return InkOf(img);
}

// Narrowed to the label's width, and low enough that the underscore is not cut off.
TEST_F(UpdateDisplayTest, LongSequenceTextsAreDrawnWholeInsideTheirLabel) {
    for (const double scale : {1.0, 0.3, 0.25}) {
        Global_Variables::scrScale = scale;
        pane.UpdateLayout();
        // "E" has nothing below the line, so its lowest row gives the baseline at this scale; the
        // underscore in each text must reach below it.
        const int baseline = SequenceInk(pane, "E").bottom();
        for (const char* text : {"GTO .12_", "HYP⁻¹ _", "STO+ _", "GTO. ___"}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(scale));
            const QRect ink = SequenceInk(pane, text);
            // The first and last pixel columns must stay clear, because ink touching them could
            // have been cut off.
            EXPECT_GT(ink.left(), 0);
            EXPECT_LT(ink.right(), pane.lblSequence()->width() - 1);
            EXPECT_GT(ink.bottom(), baseline);
        }
    }
}

// Brightness 9 gives the full colour and 0 half of it, as 210 becomes 105; 6 lies between, at 174.
TEST_F(UpdateDisplayTest, ColourFollowsTheBrightness) {
    for (const auto& [brightness, colour] :
         {std::pair{9, Rgb{210, 230, 180}}, {6, Rgb{174, 191, 150}}, {0, Rgb{105, 115, 90}}}) {
        Settings_Vars::iDspBrth = brightness;
        pane.UpdateDisplay();
        EXPECT_EQ(Global_Variables::colorDsp, colour);
    }
}

TEST_F(UpdateDisplayTest, DrawsTheDisplayLineAndRefreshesTheShownMemoryView) {
    Calculator::dspLine = "-3.25";
    pane.UpdateDisplay();
    EXPECT_EQ(pane.DigitStrip(), RenderDigitStrip("-3.25", Settings_Vars::nDigits));
    EXPECT_EQ(memory.refills, 0);  // memory view hidden

    Global_Variables::bWinMem = true;
    pane.UpdateDisplay();
    EXPECT_EQ(memory.refills, 1);
    // The window flag is still set here, so the refresh has to check the pointer itself before
    // asking for a refill.
    Global_Variables::objMem = nullptr;  // no memory view built
    pane.UpdateDisplay();
}

// The strip keeps the text put there by hand although dspLine has changed, while the F
// annunciator, the colour and the memory view still follow the state.
TEST_F(UpdateDisplayTest, RunningProgramKeepsTheRunningText) {
    Global_Variables::bWinMem = true;
    pane.DspNumber("  RUNNIN9  ");
    Calculator::bPrgRun = true;
    Calculator::dspLine = "+7.00";
    Calculator::LastFn = "42";
    Settings_Vars::iDspBrth = 3;
    pane.UpdateDisplay();
    EXPECT_EQ(pane.DigitStrip(), RenderDigitStrip("  RUNNIN9  ", Settings_Vars::nDigits));
    EXPECT_TRUE(Shown(pane.lblF()));
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{140, 153, 120}));
    EXPECT_EQ(memory.refills, 1);
}

TEST_F(UpdateDisplayTest, OffStateShowsOnlyTheDarkFrame) {
    Global_Variables::bWinMem = true;
    Calculator::dspLine = "+1.00";
    Calculator::bUser = Calculator::bPrgMode = true;
    Calculator::LastFn = "42";
    pane.UpdateDisplay();
    // Kept to show that the strip is not redrawn while off, although dspLine changes to "+2.00"
    // below.
    const QImage before = pane.DigitStrip();
    memory.refills = 0;

    Global_Variables::bOFF = true;
    Calculator::dspLine = "+2.00";
    Global_Variables::angMode = "RAD";
    pane.UpdateDisplay();
    for (QWidget* w : {static_cast<QWidget*>(pane.lblUser()), static_cast<QWidget*>(pane.lblF()),
                       static_cast<QWidget*>(pane.lblG()), static_cast<QWidget*>(pane.lblAngle()),
                       static_cast<QWidget*>(pane.lblSequence()),
                       static_cast<QWidget*>(pane.lblPrgm()), static_cast<QWidget*>(pane.Display())})
        EXPECT_FALSE(Shown(w));
    // The same colour as brightness 0, whatever the setting was.
    EXPECT_EQ(Global_Variables::colorDsp, (Rgb{105, 115, 90}));
    EXPECT_EQ(pane.DigitStrip(), before);
    EXPECT_EQ(pane.lblAngle()->text(), "DEG");
    EXPECT_EQ(memory.refills, 0);

    // The layout is redone at full scale so that the pixel read below falls on the glass.
    Global_Variables::scrScale = 1.0;
    pane.UpdateLayout();
    const QImage frame = Grab(pane.backFrame());
    EXPECT_EQ(frame.pixelColor(700, 200), QColor(105, 115, 90));  // glass, no digits

    // Switching on again shows everything by state.
    Global_Variables::bOFF = false;
    // The values changed while off appear now: "RAD", "+2.00", and the first refill since the
    // count was cleared.
    pane.UpdateDisplay();
    EXPECT_TRUE(Shown(pane.Display()));
    EXPECT_TRUE(Shown(pane.lblUser()));
    EXPECT_EQ(pane.lblAngle()->text(), "RAD");
    EXPECT_EQ(pane.DigitStrip(), RenderDigitStrip("+2.00", Settings_Vars::nDigits));
    EXPECT_EQ(memory.refills, 1);
}

}  // namespace
