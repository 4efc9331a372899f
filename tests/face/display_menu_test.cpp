// The display's menu: Copy, Paste and Clear of X.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

#include "face/menu/display_menu.h"
#include "tests/face/key_fixture.h"

namespace {

using namespace Calculator;

// Runs the display's menu without opening one. The chooser is replaced by a function that records
// the captions and the position, counts the calls and returns the preset choice.
class DisplayMenuTest : public KeyTest {
protected:
    void SetUp() override {
        KeyTest::SetUp();
        saved = DisplayMenu::chooser();
        DisplayMenu::chooser() = [this](const QStringList& captions, const QPoint& at) {
            shownCaptions = captions;
            shownAt = at;
            ++shown;
            return choice;
        };
        // The clipboard outlives a test, so text left by an earlier one is removed.
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override {
        // The installed function captures this fixture, so it must not stay in place once the
        // fixture is gone.
        DisplayMenu::chooser() = saved;
        KeyTest::TearDown();
    }

    // Picks an item from the menu of a press on the display.
    bool Choose(const std::optional<QString>& item) {
        // An empty choice stands for a menu closed without picking anything.
        choice.reset();
        if (item) choice.emplace(*item);
        return pane.Display_MouseDown(*pane.Display(), 5, 7);
    }

    void Clipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    DisplayMenu::Chooser saved;
    std::optional<QString> choice;
    QStringList shownCaptions;
    QPoint shownAt;
    int shown = 0;
};

TEST_F(DisplayMenuTest, AnyPressOnTheDisplayOffersTheThreeItems) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pane.Display(), &press);
        // Accepting the press keeps Qt from passing it on to the parent widget.
        EXPECT_TRUE(press.isAccepted());
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownCaptions, (QStringList{"Copy", "Paste", "-", "Clear"}));
    EXPECT_EQ(shownAt, pane.Display()->mapToGlobal(QPoint(3, 4)));
}

TEST_F(DisplayMenuTest, DismissingItChangesNothing) {
    // Leaves a number half keyed and the f prefix pending; both must survive a dismissed menu.
    Press("1 2 f");
    EXPECT_TRUE(Choose(std::nullopt));
    EXPECT_TRUE(bEdit);
    EXPECT_EQ(LastFn, "42");
    EXPECT_EQ(X(), 12);
}

TEST_F(DisplayMenuTest, CopyWritesXWithAPeriodAndNoGrouping) {
    struct Row {
        double x;
        const char* text;
    };
    const Row rows[] = {{1.5, "1.5"},         {0.1, "0.1"},       {-1234567.25, "-1234567.25"},
                        {100000, "100000"},   {1e-4, "0.0001"},   {1.5e21, "1.5e+21"},
                        {1e-20, "1e-20"},     {0, "0"}};
    // The separators are set to the reverse of what Copy must write, so a copy that followed the
    // display settings would fail.
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    for (const Row& r : rows) {
        X() = r.x;
        Choose("Copy");
        EXPECT_EQ(Clipboard().toStdString(), r.text);
    }

    // The number being keyed in is X already; the copy ends the entry.
    Global_Variables::bPrint = true;
    host.Clear();
    // Starts from an open entry and a pending prefix. Unlike dismissing the menu, choosing Copy
    // ends both.
    Press("1 2 3 f");
    Choose("Copy");
    EXPECT_EQ(Clipboard(), "123");
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(LastFn, "");
    EXPECT_TRUE(host.rows.empty()) << "Copy prints nothing";
}

TEST_F(DisplayMenuTest, PasteLiftsTheStackOnlyWhenLiftIsEnabled) {
    Global_Variables::bPrint = true;
    Clipboard("2.5");

    // The sum leaves 8 in X with the lift enabled, so the pasted number pushes it into Y.
    Press("7 ENTER 1 +");
    host.Clear();
    Choose("Paste");
    EXPECT_EQ(X(), 2.5);
    EXPECT_EQ(Y(), 8);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"Paste", Global_Methods::Display(2.5)}}));

    // ENTER copies -2.5 into Y and turns the lift off, so the paste overwrites X and Y keeps its
    // -2.5.
    Press("CHS ENTER");
    Choose("Paste");
    EXPECT_EQ(X(), 2.5) << "ENTER disabled the lift";
    EXPECT_EQ(Y(), -2.5);

    // Stack lift is on while a number is keyed in: that number moves to Y.
    Press("9 ENTER 1 2");
    host.Clear();
    Choose("Paste");
    // The order is X, Y, Z, T. Before the paste the stack held 12, 9, 2.5, -2.5; the lift moves
    // each up one and drops the -2.5.
    EXPECT_EQ(Stack(), (std::array<double, 4>{2.5, 12, 9, 2.5}));
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"Paste", Global_Methods::Display(2.5)}}))
        << "the keyed number is not printed on its own";
    Press("4");
    EXPECT_EQ(Stack(), (std::array<double, 4>{4, 2.5, 12, 9})) << "the entry ended";
}

TEST_F(DisplayMenuTest, PasteOfTextThatIsNoNumberChangesNothing) {
    // "inf" and "nan" are refused although common number parsers accept them, and 1e999 because it
    // exceeds the range of a double.
    for (const char* text : {"", "abc", "inf", "nan", "1e999", "1,2,3x"}) {
        SCOPED_TRACE(text);
        // A refused paste leaves the entry open, so without a reset the next row's digits would be
        // appended to the 12.
        ResetEngine();
        Press("1 2 f");
        Clipboard(text);
        host.Clear();
        Choose("Paste");
        EXPECT_EQ(X(), 12);
        EXPECT_EQ(Y(), 0);
        EXPECT_TRUE(bEdit);
        EXPECT_EQ(LastFn, "42");
        EXPECT_EQ(host.sounds, (std::vector<PlayedSound>{{Sound::Error, 50}}));
    }
    // The clipboard takes ownership of the new object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    Choose("Paste");
    EXPECT_EQ(X(), 12) << "a clipboard without text";
}

// A value of nullopt means that the text must be refused.
struct LocaleCase {
    QLocale locale;
    const char* text;
    std::optional<double> value;
};

TEST(PastedNumber, ReadsTheUserLocaleFirstThenTheCLocale) {
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale fr(QLocale::French, QLocale::France);
    // "2.5" is no valid German grouping, so the C reading gives 2.5. "1.234" must also read as a
    // decimal, though German could take it for 1234, while the two periods of "1.234.567" can only
    // be grouping. The US "1,5" fits neither reading.
    const LocaleCase rows[] = {
        {de, "1,5", 1.5},        {de, "1.234,5", 1234.5}, {de, "2.5", 2.5},
        // What Copy wrote comes back unchanged, whatever the user's grouping.
        {de, "1.234", 1.234},    {de, "1.234.567", 1234567}, {us, "1,234", 1234},
        {de, "-3e2", -300},      {us, "1,234.5", 1234.5}, {us, "1.5", 1.5},
        {us, "1,5", std::nullopt}, {fr, "1 234,5", 1234.5}, {fr, "0.25", 0.25},
        {QLocale::c(), " 7 ", 7}, {QLocale::c(), "", std::nullopt},
        {QLocale::c(), "x", std::nullopt}, {QLocale::c(), "inf", std::nullopt},
        {QLocale::c(), "nan", std::nullopt}, {QLocale::c(), "1e400", std::nullopt},
    };
    for (const LocaleCase& r : rows) {
        SCOPED_TRACE(r.locale.name().toStdString() + " [" + r.text + "]");
        EXPECT_EQ(DisplayMenu::ReadPasted(QString::fromUtf8(r.text), r.locale), r.value);
    }
}

struct LongText {
    const char* name;
    QString text;
    std::optional<double> value;
};

TEST(PastedNumber, TextLongerThanAnyNumberIsNone) {
    const QString zeros998(998, u'0');
    const qsizetype huge = 10 * 1000 * 1000;
    // The limit is 1000 characters: "1." with 998 zeros passes and one more zero is refused.
    // Blanks around the number do not count, so 2,5 is found among ten million of them, but blanks
    // between two numbers make the text invalid.
    const LongText rows[] = {
        {"1000 characters", QStringLiteral("1.") + zeros998, 1},
        {"1001 characters", QStringLiteral("1.") + zeros998 + u'0', std::nullopt},
        {"a number in a sea of blanks", QString(huge / 2, u' ') + QStringLiteral("2,5") +
                                            QString(huge / 2, u'\n'), 2.5},
        {"ten million digits", QStringLiteral("1.") + QString(huge, u'0'), std::nullopt},
        {"two numbers far apart", QStringLiteral("1 ") + QString(huge, u' ') + QStringLiteral("2"),
         std::nullopt},
    };
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const LongText& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DisplayMenu::ReadPasted(r.text, de), r.value);
    }
}

TEST_F(DisplayMenuTest, ClearIsTheBackArrowFollowedByTheEndOfTheEntry) {
    Global_Variables::bPrint = true;
    Press("1 2 3");
    // With an entry open, Clear removes just the last digit, leaving 12, and then ends the entry.
    // That is why the 4 keyed next pushes 12 into Y instead of making 124.
    Choose("Clear");
    EXPECT_EQ(X(), 12);
    EXPECT_FALSE(bEdit);
    Press("4");
    EXPECT_EQ(Y(), 12);
    EXPECT_EQ(X(), 4);

    // The 9 is a result and not an entry, so Clear sets X to 0 as a whole and prints it.
    Press("ENTER 5 +");
    host.Clear();
    Choose("Clear");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(host.rows, (std::vector<TapeRow>{{"[ CLX ] =", Global_Methods::Display(0)}}));
    EXPECT_TRUE(bLift) << "the end of the entry enables the lift again";
    Press("6");
    // Y held 12 before the 6; it is 0 only because the lift was on again.
    EXPECT_EQ(Y(), 0);

    PrgLst.Set(1, "36");
    PrgLst.Set(2, "40");
    bPrgMode = true;
    prgLine = 2;
    Choose("Clear");
    EXPECT_EQ(PrgLst[2], "");
    EXPECT_EQ(PrgLst[1], "36");
    EXPECT_EQ(dspLine.substr(0, 5), " 001-") << "the program line is shown";
}

TEST_F(DisplayMenuTest, AnyChosenItemClearsThePendingPrefix) {
    for (const char* item : {"Copy", "Paste", "Clear"}) {
        SCOPED_TRACE(item);
        // The clipboard needs a valid number, since a refused paste leaves the prefix pending.
        Clipboard("3");
        Press("f");
        // Confirms that the f label was showing, as finding it hidden afterwards would otherwise
        // prove nothing.
        ASSERT_FALSE(pane.lblF()->isHidden());
        Choose(QString(item));
        EXPECT_EQ(LastFn, "");
        EXPECT_TRUE(pane.lblF()->isHidden());
    }
}

}  // namespace
