// The settings file: its text, the reader's checks and the shortcut table text.
#include "shell/files/settings_file.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "tests/shell/files_fixture.h"

namespace {

// Checks how the settings globals become one compact JSON object and how that text is read back.
// The fixture tests set or reset the globals, pass a file through Files, and compare the globals
// afterwards; the ShortcutTableText tests call the two text conversions directly, with no file.
// The globals outlive a single load, so a test that loads several texts resets them before each
// one. Otherwise a member that the reader skips would still show the previous text's value.
constexpr const char* kFactoryShortcuts =
    "8=29//9=28//13=30//42=17//43=31//45=24//46=37//47=10//48=0//49=1//50=2//51=3//52=4//"
    "53=5//54=6//55=7//56=8//57=9//66=26//67=21//68=27//69=23//71=19//82=25//83=20//84=22//"
    "95=16//97=11//98=12//99=13//100=14//102=33//103=34//113=32//114=36//115=35//116=18//"
    "118=15//122=38";

using Pairs = std::vector<ShortcutTable::Pair>;

// Holds the load step that the reading tests share. It expects no problem to be reported, so a
// text given to LoadFrom must be one the reader accepts, which includes values out of range or of
// the wrong type.
class SettingsFileTest : public FilesTest {
protected:
    // Start-up's read of a settings file holding text.
    void LoadFrom(const QByteArray& text) {
        Put(Files::kSettingsFileName, text);
        const Files::LoadOutcome outcome = Files::LoadSettingsFile();
        // A non-fatal expectation: the caller still goes on to compare the settings, so one
        // failure shows both the problem text and the values that came out.
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.problem.toStdString();
    }
};

TEST_F(SettingsFileTest, FactorySettingsAreWrittenCompactInTheFileOrder) {
    ASSERT_FALSE(Files::SaveSettingsFile().has_value());
    // The whole text is compared, so a change in member order, spacing or number form fails here.
    // The thousands separator has no member, because the reader derives it from DSEP.
    EXPECT_EQ(Contents(Files::kSettingsFileName).toStdString(),
              std::string(R"({"ANGL":"DEG","BCLK":true,"BEFX":true,"FAST":false,"HIGH":true,)"
                          R"("ONKEY":false,"PRGIN":true,"SPEAK":false,"TRACE":false,"DSEP":".",)"
                          R"("FIXM":"FIX","VCLK":100,"BRGH":9,"VEFX":50,"DECS":2,"NDIG":10,)"
                          R"("WScale":0.3,"WTape":false,"WStkFin":false,"KEQU":")") +
                  kFactoryShortcuts + "\"}");
}

// Each value set here differs from the factory one, so a member lost by the writer or the reader
// shows up as a factory value after the load. A new setting needs a line in both halves of the
// test.
TEST_F(SettingsFileTest, EverySettingSurvivesAWriteAndARead) {
    using namespace Settings_Vars;
    Global_Variables::angMode = "GRAD";
    bClickSnd = false, bEffSnd = false, bFast = true, bHilight = false;
    bOnKeyQuit = true, bPrgIns = false, bSpeak = true, bTrace = true;
    // The two separators have to be a matching pair. Only the decimal one is stored, and a comma
    // there gives "." for thousands on reading; another thousands separator would not survive the
    // round trip.
    decSep = ",", thSep = ".", fixMode = "ENG";
    iClickVol = 37, iDspBrth = 4, iEffVol = 81, nDecs = 7, nDigits = 14;
    Global_Variables::scrScale = 0.65;
    Global_Variables::bWinTape = true, Global_Variables::bWinMem = true;
    keyAsciiEquiv = ShortcutTable();
    // The codes are neither ascending nor descending, so a table that got sorted on the way would
    // differ. Indexes 0 and 38 are the two ends of the range the reader accepts.
    keyAsciiEquiv.Set(120, 3), keyAsciiEquiv.Set(65, 38), keyAsciiEquiv.Set(13, 0);
    // A copy, taken before InitSettings and the load can change the global table, to compare with
    // at the end.
    const ShortcutTable table = keyAsciiEquiv;
    ASSERT_FALSE(Files::SaveSettingsFile().has_value());

    InitSettings();
    // Trace and scale are put back by hand so that the expectations after the load depend on the
    // file and not on what was left in memory.
    bTrace = false;
    Global_Variables::scrScale = 0.3;
    ASSERT_TRUE(Files::LoadSettingsFile().problem.isEmpty());

    EXPECT_EQ(Global_Variables::angMode, "GRAD");
    EXPECT_FALSE(bClickSnd);
    EXPECT_FALSE(bEffSnd);
    EXPECT_TRUE(bFast);
    EXPECT_FALSE(bHilight);
    EXPECT_TRUE(bOnKeyQuit);
    EXPECT_FALSE(bPrgIns);
    EXPECT_TRUE(bSpeak);
    EXPECT_TRUE(bTrace);
    EXPECT_EQ(decSep, ",");
    EXPECT_EQ(thSep, ".");
    EXPECT_EQ(fixMode, "ENG");
    EXPECT_EQ(iClickVol, 37);
    EXPECT_EQ(iDspBrth, 4);
    EXPECT_EQ(iEffVol, 81);
    EXPECT_EQ(nDecs, 7);
    EXPECT_EQ(nDigits, 14);
    // Compared exactly, so the file has to carry enough digits for 0.65 to come back as the same
    // double.
    EXPECT_EQ(Global_Variables::scrScale, 0.65);
    EXPECT_TRUE(Global_Variables::bWinTape);
    EXPECT_TRUE(Global_Variables::bWinMem);
    EXPECT_EQ(keyAsciiEquiv.Pairs(), table.Pairs());
}

TEST_F(SettingsFileTest, AnEmptyShortcutTableStaysEmpty) {
    Settings_Vars::keyAsciiEquiv.Clear();
    ASSERT_FALSE(Files::SaveSettingsFile().has_value());
    // Initialising between the save and the load keeps the zero count from being merely the
    // cleared table still in memory. An empty KEQU text is a valid table with no pairs, unlike a
    // text whose pairs are all unusable, which leaves the current table in place.
    Settings_Vars::InitSettings();
    ASSERT_TRUE(Files::LoadSettingsFile().problem.isEmpty());
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Count(), 0u);
}

// One setting as text, by its member name ("THSEP" for the derived thousands separator).
std::string Setting(std::string_view member) {
    using namespace Settings_Vars;
    if (member == "ANGL") return Global_Variables::angMode;
    if (member == "BCLK") return bClickSnd ? "true" : "false";
    if (member == "WTape") return Global_Variables::bWinTape ? "true" : "false";
    if (member == "DSEP") return decSep;
    if (member == "THSEP") return thSep;
    if (member == "FIXM") return fixMode;
    if (member == "VCLK") return std::to_string(iClickVol);
    if (member == "VEFX") return std::to_string(iEffVol);
    if (member == "BRGH") return std::to_string(iDspBrth);
    if (member == "DECS") return std::to_string(nDecs);
    if (member == "NDIG") return std::to_string(nDigits);
    // QString::number gives up to six significant digits, so 0.3 reads "0.3" and 5 reads "5", as
    // the expected texts are written.
    if (member == "WScale") return QString::number(Global_Variables::scrScale).toStdString();
    if (member == "KEQU") return Files::ShortcutTableText(keyAsciiEquiv).toStdString();
    // A misspelt name in a case table is recorded as a failure of its own, even where the expected
    // text happens to be empty.
    ADD_FAILURE() << "no such setting " << member;
    return {};
}

// One file text and the one setting to look at after reading it. The setting is a name that
// Setting knows, and expected is in the form Setting returns.
struct ReadCase {
    const char* name;
    const char* file;
    const char* setting;
    std::string expected;
};

TEST_F(SettingsFileTest, ValuesAreCheckedAsTheyAreRead) {
    // Numbers out of range go to the nearer bound (brightness 12 to 9, decimals -3 to 0) and
    // fractions are cut, so 12.7 digits become 12. Unknown words, including known ones in other
    // letter case, fall back to the factory value. The 1e300 rows need the bound applied before
    // the conversion to an integer, since converting a double that does not fit is undefined in
    // C++.
    const ReadCase cases[] = {
        {"click volume above the range", R"({"VCLK":150})", "VCLK", "100"},
        {"click volume below the range", R"({"VCLK":-5})", "VCLK", "0"},
        {"a huge volume", R"({"VCLK":1e300})", "VCLK", "100"},
        {"a huge negative volume", R"({"VEFX":-1e300})", "VEFX", "0"},
        {"a fraction is truncated", R"({"VCLK":50.9})", "VCLK", "50"},
        {"brightness above 9", R"({"BRGH":12})", "BRGH", "9"},
        {"decimals above 15", R"({"DECS":20})", "DECS", "15"},
        {"decimals below 0", R"({"DECS":-3})", "DECS", "0"},
        {"digits below 10", R"({"NDIG":8})", "NDIG", "10"},
        {"digits above 16", R"({"NDIG":20})", "NDIG", "16"},
        {"digits within the range", R"({"NDIG":12.7})", "NDIG", "12"},
        {"an unknown decimal separator", R"({"DSEP":";"})", "DSEP", "."},
        {"thousands separator after an unknown one", R"({"DSEP":";"})", "THSEP", ","},
        {"thousands separator after a comma", R"({"DSEP":","})", "THSEP", "."},
        {"an unknown format", R"({"FIXM":"XYZ"})", "FIXM", "FIX"},
        {"a known format", R"({"FIXM":"SCI"})", "FIXM", "SCI"},
        {"a known angle mode", R"({"ANGL":"GRAD"})", "ANGL", "GRAD"},
        {"an unknown angle mode", R"({"ANGL":"XYZ"})", "ANGL", "DEG"},
        {"an angle mode in other letters", R"({"ANGL":"rad"})", "ANGL", "DEG"},
        {"a scale is taken unchecked", R"({"WScale":5})", "WScale", "5"},
        // A value of another JSON type counts as absent.
        {"volume as text", R"({"VCLK":"50"})", "VCLK", "100"},
        {"digits as null", R"({"NDIG":null})", "NDIG", "10"},
        {"a switch as a number", R"({"BCLK":0})", "BCLK", "true"},
        {"a pane as a number", R"({"WTape":1})", "WTape", "false"},
        {"angle mode as a number", R"({"ANGL":1})", "ANGL", "DEG"},
        {"separator as a switch", R"({"DSEP":true})", "DSEP", "."},
        {"format as an object", R"({"FIXM":{}})", "FIXM", "FIX"},
        {"scale as text", R"({"WScale":"0.5"})", "WScale", "0.3"},
        {"shortcuts as a number", R"({"KEQU":5})", "KEQU", kFactoryShortcuts},
        {"shortcuts with no usable pair", R"({"KEQU":"66=77"})", "KEQU", kFactoryShortcuts},
        {"shortcuts replace the whole table", R"({"KEQU":"97=11//98=12"})", "KEQU", "97=11//98=12"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Many rows expect the factory value because their member is ignored, so nothing may
        // remain from the row before.
        ResetEngine();
        // The scale is set here as well: one row loads 5, and the later row with the scale as text
        // expects 0.3.
        Global_Variables::scrScale = 0.3;
        LoadFrom(c.file);
        EXPECT_EQ(Setting(c.setting), c.expected);
    }
}

TEST_F(SettingsFileTest, AMemberOfTheWrongTypeDoesNotStopTheOthers) {
    // Usable members stand between unusable ones. DECS and TRACE differ from their factory values
    // of 2 and false, so they can only come from this text, read after a member that was skipped.
    LoadFrom(R"({"VCLK":"loud","DECS":5,"BEFX":"no","TRACE":true,"KEQU":[1]})");
    EXPECT_EQ(Settings_Vars::iClickVol, 100);
    EXPECT_EQ(Settings_Vars::nDecs, 5);
    EXPECT_TRUE(Settings_Vars::bEffSnd);
    EXPECT_TRUE(Settings_Vars::bTrace);
}

TEST_F(SettingsFileTest, ABlankFileHoldsNoMembers) {
    for (const char* text : {"", " \n\t ", "{}"}) {
        SCOPED_TRACE(text);
        ResetEngine();
        // Taken after the reset and before the load, then compared with the text after it, which
        // covers all the written members at once.
        const QByteArray factory = Files::SettingsFileText();
        LoadFrom(text);
        EXPECT_EQ(Files::SettingsFileText(), factory);
        EXPECT_EQ(Contents(Files::kSettingsFileName), text)
            << "a blank file is no fault to set aside";
    }
}

TEST_F(SettingsFileTest, WithoutAFileNothingChangesNotEvenThroughTheChecks) {
    Settings_Vars::decSep = ";";
    Settings_Vars::nDecs = 40;
    // Both values are ones the checks would replace if they ran: ";" would become "." and 40
    // decimals would become 15. That they stay shows that a load without a file does not touch the
    // globals.
    EXPECT_TRUE(Files::LoadSettingsFile().problem.isEmpty());
    EXPECT_EQ(Settings_Vars::decSep, ";");
    EXPECT_EQ(Settings_Vars::nDecs, 40);
}

// An empty Pairs and nullopt are different results: "" is a table with no pairs, while "////" has
// pieces but none usable and so gives no table.
struct ShortcutCase {
    const char* name;
    const char* text;
    std::optional<Pairs> expected;  // nullopt: no usable pair, the table stays
};

// Takes the array by reference so that its length is deduced and the tables can differ in size.
template <std::size_t N>
void ExpectShortcutTables(const ShortcutCase (&cases)[N]) {
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = Files::ShortcutTableFromText(QString::fromUtf8(c.text));
        // This has to be fatal, because expected is dereferenced below whenever a table came back.
        // It also ends the loop, so later rows are not run after such a mismatch.
        ASSERT_EQ(table.has_value(), c.expected.has_value());
        if (table) {
            EXPECT_EQ(table->Pairs(), *c.expected);
        }
    }
}

TEST(ShortcutTableText, KeepsUsablePairsInTheirOrder) {
    // A repeated code keeps its first place and takes the last index: 65=3, 66=1, 65=4 gives 65
    // with 4, then 66. Both sides are cut to whole numbers, so 9.75e1=1.5 is 97.5 and 1.5, stored
    // as 97 and 1.
    const ShortcutCase cases[] = {
        {"two pairs", "97=11//98=12", Pairs{{97, 11}, {98, 12}}},
        {"the order of the text is kept", "98=1//97=2//13=30", Pairs{{98, 1}, {97, 2}, {13, 30}}},
        {"a later code replaces an earlier one in place", "65=3//66=1//65=4",
         Pairs{{65, 4}, {66, 1}}},
        {"a piece without \"=\" gives index 0", "65", Pairs{{65, 0}}},
        {"text after a second \"=\" is ignored", "97=3=9", Pairs{{97, 3}}},
        {"fractions are truncated", "9.75e1=1.5", Pairs{{97, 1}}},
        {"the last key index", "97=38", Pairs{{97, 38}}},
        {"an index beyond the keys is dropped", "66=77//67=5", Pairs{{67, 5}}},
        {"a negative index is dropped", "66=-1//67=5", Pairs{{67, 5}}},
        {"the space is never a shortcut", "32=5//67=5", Pairs{{67, 5}}},
        {"code 0 and empty pieces are dropped", "0=5////67=5//", Pairs{{67, 5}}},
        {"an empty text gives an empty table", "", Pairs{}},
        {"only an index beyond the keys", "66=77", std::nullopt},
        {"no number at all", "abc", std::nullopt},
        {"a code too large for any key", "1e400=3//2000000=3", std::nullopt},
        {"words are no numbers", "inf=3//nan=3", std::nullopt},
        {"only empty pieces", "////", std::nullopt},
    };
    ExpectShortcutTables(cases);
}

// The number forms a shortcut text has always been read with.
TEST(ShortcutTableText, ReadsEachNumberFormAsBefore) {
    // The two sides treat a missing number differently: without a code the piece is dropped,
    // without an index the index is 0. The index range applies after truncation, so -0.9 becomes 0
    // and 38.99 becomes 38, while 39 is dropped. A number ends at the first character that cannot
    // continue it, so "0x61" is code 0 and dropped. "97=3///98=4" splits at the first two slashes,
    // leaving "/98=4", which has no number at its start.
    const ShortcutCase cases[] = {
        {"signs and leading zeros", "+97=+3//00098=007", Pairs{{97, 3}, {98, 7}}},
        {"a point with no digits after it", "97.=3.", Pairs{{97, 3}}},
        {"a point with no digits before it", ".97e2=.5", Pairs{{97, 0}}},
        {"exponents of either case and sign", "9.7E+1=3//9800e-2=4", Pairs{{97, 3}, {98, 4}}},
        {"an exponent without digits is no exponent", "97e=3//98e+=4//99E-x=5",
         Pairs{{97, 3}, {98, 4}, {99, 5}}},
        {"text after the number", "97abc=3xyz//98 =4", Pairs{{97, 3}, {98, 4}}},
        {"an index without a number is 0", "97=//98=x//99= 5", Pairs{{97, 0}, {98, 0}, {99, 0}}},
        {"an index just below 0 truncates to 0", "97=-0.9//98=-1e-400", Pairs{{97, 0}, {98, 0}}},
        {"the largest index, truncated", "97=38.99//98=39", Pairs{{97, 38}}},
        {"the first and last codes", "1=2//1114111=3//1114112=4", Pairs{{1, 2}, {1114111, 3}}},
        {"a code just below 1 is dropped", "0.99=2//-0=3//65=4", Pairs{{65, 4}}},
        {"a negative code is dropped", "-97=3//65=4", Pairs{{65, 4}}},
        {"many digits", "000000000000000000000000097=3//65.000000000000000000001=4",
         Pairs{{97, 3}, {65, 4}}},
        {"a code beyond 64 bits", "99999999999999999999=3//65=4", Pairs{{65, 4}}},
        {"a code as an exponent", "1e6=3//1E+2=4", Pairs{{1000000, 3}, {100, 4}}},
        {"leading white space is no number", " 97=3//\t98=4//65=5", Pairs{{65, 5}}},
        {"other digits than 0-9 are no number", "\u0669\u0667=3//\uff19\uff17=3//65=5",
         Pairs{{65, 5}}},
        {"hexadecimal is read as 0", "0x61=3//65=5", Pairs{{65, 5}}},
        {"a single slash stays in its piece", "97=3/98=4//99=5", Pairs{{97, 3}, {99, 5}}},
        {"three slashes leave one to the next piece", "97=3///98=4//99=5",
         Pairs{{97, 3}, {99, 5}}},
    };
    ExpectShortcutTables(cases);
}

TEST_F(SettingsFileTest, AHugeShortcutTableIsReadInItsOrderByTheSameRules) {
    // Every code once in a first run, then every third again with another index, with
    // unusable pieces between them.
    constexpr std::int64_t kCodes = 200000, kFirst = 33;
    QStringList pieces;
    Pairs expected;
    for (std::int64_t n = 0; n < kCodes; ++n) {
        pieces << QStringLiteral("%1=%2").arg(kFirst + n).arg(n % 39);
        expected.emplace_back(kFirst + n, n % 39);
        // Index 77 is beyond the keys, so this piece must be dropped without disturbing the pair
        // just stored for the same code. The empty string adds an empty piece.
        if (n % 1000 == 0) pieces << QStringLiteral("%1=77").arg(kFirst + n) << QString();
    }
    for (std::int64_t n = 0; n < kCodes; n += 3) {
        pieces << QStringLiteral("%1=%2").arg(kFirst + n).arg((n + 1) % 39);
        // Code kFirst + n sits at position n, since the first run adds the codes in order. The
        // repeat changes the index only and leaves the position.
        expected[static_cast<std::size_t>(n)].second = (n + 1) % 39;
    }
    // The text goes into the JSON without escaping, which works because it holds only digits, "="
    // and "/".
    const QByteArray text = R"({"KEQU":")" + pieces.join(QStringLiteral("//")).toUtf8() + "\"}";

    LoadFrom(text);
    const ShortcutTable& table = Settings_Vars::keyAsciiEquiv;
    EXPECT_EQ(table.Pairs(), expected);
    // Offset 3 was repeated, so its index is (3 + 1) % 39 = 4. Offset 4 was not, and keeps 4 % 39
    // = 4.
    EXPECT_EQ(table.Find(kFirst + 3), 4);
    EXPECT_EQ(table.Find(kFirst + 4), 4);
    EXPECT_FALSE(table.Contains(kFirst + kCodes));
    const auto again = Files::ShortcutTableFromText(Files::ShortcutTableText(table));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Pairs(), expected) << "written back in the same order";
}

TEST(ShortcutTableText, IsWrittenInTheTablesOrder) {
    ShortcutTable table;
    EXPECT_EQ(Files::ShortcutTableText(table), QString());
    // Set in descending order of code, so a writer that sorted the codes would put 8=29 first and
    // fail.
    table.Set(98, 12), table.Set(97, 11), table.Set(8, 29);
    EXPECT_EQ(Files::ShortcutTableText(table), QStringLiteral("98=12//97=11//8=29"));
}

// Whatever the table holds is written as plain decimal numbers, and what the reader
// takes comes back as it was.
TEST(ShortcutTableText, WritesEveryValueAsPlainDecimals) {
    // readBack is false where the reader would drop a pair, so only the written text is checked
    // there.
    struct Case {
        const char* name;
        Pairs pairs;
        const char* text;
        bool readBack;
    };
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {
        {"the factory's control keys", {{8, 29}, {9, 28}, {13, 30}}, "8=29//9=28//13=30", true},
        {"the first and last code and index", {{1, 0}, {1114111, 38}}, "1=0//1114111=38", true},
        {"ten thousands without grouping", {{65536, 10}}, "65536=10", true},
        {"negative values", {{-5, 3}, {97, -1}}, "-5=3//97=-1", false},
        {"the 64-bit extremes", {{kMax, 0}, {kMin, 38}},
         "9223372036854775807=0//-9223372036854775808=38", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutTable table;
        // Set takes these values as they are, even negative ones; the range checks belong to the
        // reading of the text.
        for (const auto& [code, index] : c.pairs) table.Set(code, index);
        const QString text = Files::ShortcutTableText(table);
        EXPECT_EQ(text.toStdString(), c.text);
        if (c.readBack) {
            const auto again = Files::ShortcutTableFromText(text);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->Pairs(), c.pairs);
        }
    }
}

}  // namespace
