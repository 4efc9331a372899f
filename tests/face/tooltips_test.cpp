// Key tooltips name the computer key the shortcut table assigns to each calculator key.
#include <gtest/gtest.h>

#include "tests/face/face_fixture.h"

namespace {

class TooltipsTest : public FaceTest {
protected:
    // UpdHelpTagKeyEq leaves a tip standing when the table has no name for its key, so tips set
    // here are removed by hand.
    void TearDown() override {
        for (int i = 0; i < kKeyCount; ++i) pane.Key(i)->setToolTip({});
        FaceTest::TearDown();
    }

    std::string Tip(int index) { return pane.Key(index)->toolTip().toStdString(); }

    // Replaces the whole table and starts from empty tips, so a tip found afterwards comes from
    // these pairs. Each pair is a character code and a key index.
    void Write(std::initializer_list<std::pair<std::int64_t, std::int64_t>> pairs) {
        for (int i = 0; i < kKeyCount; ++i) pane.Key(i)->setToolTip({});
        Settings_Vars::keyAsciiEquiv.Clear();
        for (const auto& [code, index] : pairs) Settings_Vars::keyAsciiEquiv.Set(code, index);
        pane.UpdHelpTagKeyEq();
    }
};

TEST_F(TooltipsTest, TheFactoryTableNamesEveryKey) {
    const char* names[kKeyCount] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                    "/", "a", "b", "c", "d", "v", "_", "*", "t", "G",
                                    "S", "C", "T", "E", "-", "R", "B", "D", "Tab", "←",
                                    "⮐", "+", "q", "f", "g", "s", "r", ".", "z"};
    pane.UpdHelpTagKeyEq();
    for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(Tip(i), names[i]) << "key index " << i;
}

struct NameCase {
    std::int64_t code;
    const char* name;
};

// Codes 33 to 126 show their own character, while space, DEL and some control codes have names.
// Others, such as 11, 128 or -5, leave the tip empty.
TEST_F(TooltipsTest, CodesShowTheirNamesOrNothing) {
    const NameCase rows[] = {
        {8, "←"},     {9, "Tab"}, {10, "LF"}, {12, "FF"},  {13, "⮐"},    {27, "ESC"},
        {32, "space"}, {33, "!"},  {34, "\""}, {92, "\\"}, {65, "A"},     {97, "a"},
        {126, "~"},    {127, "DEL"}, {11, ""}, {31, ""},   {0, ""},       {128, ""},
        {200, ""},     {-5, ""},
    };
    for (const NameCase& r : rows) {
        SCOPED_TRACE(r.code);
        Write({{r.code, 4}});
        EXPECT_EQ(Tip(4), r.name);
    }
}

// Codes 97 and 98 both point to key 3, and "b" replaces "a". Code 200 has no name, so it does not
// displace the "a", just as code 31 leaves "kept" on key 6.
TEST_F(TooltipsTest, TheLastNamedEntryForAKeyWinsAndNoTipIsCleared) {
    Write({{97, 3}, {98, 3}});
    EXPECT_EQ(Tip(3), "b");
    Write({{97, 3}, {200, 3}});
    EXPECT_EQ(Tip(3), "a");

    Write({});
    for (int i = 0; i < kKeyCount; ++i) ASSERT_EQ(Tip(i), "");

    pane.Key(6)->setToolTip("kept");
    Settings_Vars::keyAsciiEquiv.Set(31, 6);
    pane.UpdHelpTagKeyEq();
    EXPECT_EQ(Tip(6), "kept");
}

// Index 39 is one past the last key. The good entry for key 2 comes with the bad ones and must
// still be applied, so a bad index skips its own entry and not the rest.
TEST_F(TooltipsTest, AnIndexOutsideTheKeyboardNamesNoKey) {
    Write({{97, 39}, {98, -1}, {99, 1000}, {100, 2}});
    EXPECT_EQ(Tip(2), "d");
    for (int i = 0; i < kKeyCount; ++i) {
        if (i != 2) {
            ASSERT_EQ(Tip(i), "") << i;
        }
    }
}

}  // namespace
