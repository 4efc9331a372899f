// The settings store: factory values and the shortcut table.
#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

class SettingsTest : public EngineTest {};

TEST_F(SettingsTest, FactorySettingsReplaceEverythingButTrace) {
    using namespace Settings_Vars;
    // The values set here differ from the factory ones, so a setting that InitSettings fails to
    // write shows up below. bTrace is the exception: it is set to true and has to come through
    // unchanged.
    bClickSnd = bEffSnd = bHilight = bPrgIns = false;
    bFast = bOnKeyQuit = bSpeak = bTrace = true;
    decSep = ",";
    thSep = ".";
    fixMode = "ENG";
    nDecs = 7;
    nDigits = 14;
    iClickVol = 3;
    iEffVol = 4;
    iDspBrth = 2;
    Global_Variables::angMode = "GRAD";
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    // Index 11 belongs to code 97 in the default table. Afterwards 65 must be gone and 97 must
    // lead to 11 again, which shows that the table is replaced and not merely added to.
    keyAsciiEquiv.Set(65, 11);

    InitSettings();

    EXPECT_TRUE(bClickSnd);
    EXPECT_TRUE(bEffSnd);
    EXPECT_FALSE(bFast);
    EXPECT_TRUE(bHilight);
    EXPECT_FALSE(bOnKeyQuit);
    EXPECT_TRUE(bPrgIns);
    EXPECT_FALSE(bSpeak);
    EXPECT_TRUE(bTrace) << "trace is no factory setting";
    EXPECT_EQ(decSep, ".");
    EXPECT_EQ(thSep, ",");
    EXPECT_EQ(fixMode, "FIX");
    EXPECT_EQ(nDecs, 2);
    EXPECT_EQ(nDigits, 10);
    EXPECT_EQ(iClickVol, 100);
    EXPECT_EQ(iEffVol, 50);
    EXPECT_EQ(iDspBrth, 9);
    EXPECT_EQ(Global_Variables::angMode, "DEG");
    EXPECT_FALSE(Global_Variables::bWinTape);
    EXPECT_FALSE(Global_Variables::bWinMem);
    EXPECT_FALSE(keyAsciiEquiv.Contains(65));
    EXPECT_EQ(keyAsciiEquiv.Find(97), 11);
}

TEST_F(SettingsTest, DefaultShortcutsCoverEveryKeyOnceInCodeOrder) {
    const auto& pairs = Settings_Vars::keyAsciiEquiv.Pairs();
    ASSERT_EQ(pairs.size(), 39u);
    std::array<int, 39> seen{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) {
            // Strictly less, so this proves both ascending order and that no code occurs twice.
            EXPECT_LT(pairs[i - 1].first, pairs[i].first);
        }
        // These two stop the test at a bad index, because the next line uses it to write into an
        // array of 39 counters.
        ASSERT_GE(pairs[i].second, 0);
        ASSERT_LT(pairs[i].second, 39);
        ++seen[static_cast<std::size_t>(pairs[i].second)];
    }
    // With 39 pairs spread over 39 counters, a count of 1 everywhere means no index is missing and
    // none is doubled.
    for (int count : seen) EXPECT_EQ(count, 1);
    EXPECT_FALSE(Settings_Vars::keyAsciiEquiv.Contains(32)) << "space is never a shortcut";

    // The counts above would accept any shuffle of the indexes, so these samples pin which code
    // leads to which index.
    const struct {
        int code, index;
    } samples[] = {{8, 29},  {9, 28},   {13, 30},  {42, 17},  {43, 31},  {45, 24},  {46, 37},
                   {47, 10}, {48, 0},   {57, 9},   {66, 26},  {69, 23},  {95, 16},  {100, 14},
                   {102, 33}, {103, 34}, {113, 32}, {114, 36}, {115, 35}, {116, 18}, {122, 38}};
    for (const auto& s : samples) EXPECT_EQ(Settings_Vars::keyAsciiEquiv.Find(s.code), s.index) << s.code;
}

TEST_F(SettingsTest, FactorySettingsGiveTheDefaultDisplay) {
    // Two decimals round .5678 to .57, and the comma groups the thousands.
    EXPECT_EQ(Global_Methods::Display(1234.5678), "+1,234.57");
}

TEST(ShortcutTableTest, KeepsInsertionOrderAndUpdatesInPlace) {
    ShortcutTable table;
    table.Set(122, 38);
    table.Set(8, 29);
    table.Set(97, 11);
    // Code 8 is already present, so its index changes from 29 to 5 while it stays between 122 and
    // 97.
    table.Set(8, 5);
    EXPECT_EQ(table.Keys(), (std::vector<std::int64_t>{122, 8, 97}));
    EXPECT_EQ(table.Find(8), 5);
    table.Remove(122);
    EXPECT_EQ(table.Keys(), (std::vector<std::int64_t>{8, 97}));
    EXPECT_FALSE(table.Find(122).has_value());
    // After its removal 122 counts as new and goes to the end, not back to the front.
    table.Set(122, 1);
    EXPECT_EQ(table.Keys(), (std::vector<std::int64_t>{8, 97, 122}));
}

TEST(KeyCodeTest, ControlCodesCountAsReturn) {
    for (int code : {0, 1, 7, 10, 11, 12}) EXPECT_EQ(Settings_Vars::NormalizeKeyCode(code), 13) << code;
    // 8 and 9 lie among the converted codes but keep their value, since the default table has
    // shortcuts of their own for them.
    for (int code : {8, 9, 13, 14, 32, 97}) EXPECT_EQ(Settings_Vars::NormalizeKeyCode(code), code) << code;
}

}  // namespace
