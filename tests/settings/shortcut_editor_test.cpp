// The shortcut editor's controls, its label table and its opening: the fields laid over
// the keys of the keyboard picture and filled from the shortcut table.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>

#include "engine/engine.h"
#include "face/controls/canvas.h"
#include "face/pictures/pictures.h"
#include "settings/shortcuts/key_labels.h"
#include "tests/settings/settings_fixture.h"

namespace {

struct LabelCase {
    std::int64_t code;
    const char* label;  // nullptr: none
};

// Codes 1, 2, 3, 11 and 13 share the Return sign, so a label does not lead back to a single code.
// 32 has a label although the editor refuses the space key, since a settings file may still
// contain it.
TEST(ShortcutLabelTest, NamesTheAssignableCodesOnly) {
    const LabelCase rows[] = {
        {1, "⮐"},   {2, "⮐"},  {3, "⮐"},  {8, "←"},    {9, "TAB"}, {10, "LF"},
        {11, "⮐"},  {12, "FF"}, {13, "⮐"}, {27, "ESC"}, {32, "SPACE"}, {33, "!"},
        {34, "\""}, {65, "A"},  {92, "\\"}, {97, "a"},  {124, "|"}, {126, "~"},
        {127, "DEL"}, {0, nullptr}, {4, nullptr}, {7, nullptr}, {14, nullptr}, {26, nullptr},
        {28, nullptr}, {31, nullptr}, {128, nullptr}, {200, nullptr}, {255, nullptr}, {-1, nullptr},
    };
    for (const LabelCase& r : rows) {
        SCOPED_TRACE(r.code);
        const auto label = ShortcutLabel(r.code);
        if (r.label) {
            ASSERT_TRUE(label.has_value());
            EXPECT_EQ(*label, r.label);
        } else {
            EXPECT_FALSE(label.has_value());
        }
    }
    const auto table = ShortcutLabelTable();
    // 106 fits the 95 printable codes from 32 to 126, DEL, and the ten control codes 1 to 3, 8 to
    // 13 and 27.
    EXPECT_EQ(table.size(), 106u);
    // The table and the lookup by code are two ways to the same labels and have to agree on each
    // entry.
    for (const auto& [code, label] : table) EXPECT_EQ(ShortcutLabel(code), label);
}

TEST_F(SettingsTest, BeforeItOpensTheEditorHoldsItsDesignControls) {
    // Built on its own and never opened, so the label table and keyAscii are still empty and the
    // fields carry their placeholder text "Del".
    KeyEquivContainer editor(nullptr);
    EXPECT_EQ(editor.size(), QSize(600, 280));
    EXPECT_EQ(editor.keyboard()->geometry(), QRect(0, 0, 600, 240));
    EXPECT_TRUE(editor.keySelect()->isHidden());
    EXPECT_EQ(editor.keySelect()->parentWidget(), editor.keyboard());
    EXPECT_EQ(editor.ClrClear()->text(), "Clear Key");
    EXPECT_EQ(editor.ClrClear()->geometry(), QRect(250, 250, 100, 20));
    EXPECT_EQ(editor.ClrClear()->toolTip(), "Clears the selected key equivalence");
    EXPECT_TRUE(editor.ClrClear()->isEnabled());
    EXPECT_FALSE(editor.ClrClear()->isDefault() || editor.ClrClear()->autoDefault());
    EXPECT_TRUE(editor.dicAsciiLbl.empty());
    EXPECT_TRUE(editor.keyAscii.empty());
    EXPECT_EQ(editor.keyIdx, -1);
    // Index, left, top of a few fields on the 4 x 10 grid; ENTER in the lower row.
    const int places[][3] = {{0, 370, 215},  {9, 490, 50},   {10, 550, 50}, {11, 10, 50},
                             {17, 550, 105}, {25, 10, 160},  {29, 250, 160}, {30, 310, 215},
                             {32, 10, 215},  {38, 490, 215}};
    // The design grid starts at 10, 50 and steps 60 across and 55 down. Field 0, six columns and
    // three rows on, is at 10 + 360 = 370 and 50 + 165 = 215.
    for (const auto& p : places) {
        SCOPED_TRACE(p[0]);
        EXPECT_EQ(editor.efT(p[0])->geometry(), QRect(p[1], p[2], 45, 20));
    }
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        ShortcutField* field = editor.efT(i);
        EXPECT_EQ(field->Index(), i);
        EXPECT_EQ(field->text(), "Del");
        // ENTER's field is a child of the canvas, the others are children of the editor. The
        // canvas sits at 0, 0, so positions in both mean the same.
        EXPECT_EQ(field->parentWidget(),
                  i == kEnterIndex ? static_cast<QWidget*>(editor.keyboard()) : &editor);
    }
    // Valid indexes run from 0 to 38; one step outside either end gives null.
    EXPECT_EQ(editor.efT(-1), nullptr);
    EXPECT_EQ(editor.efT(39), nullptr);
}

TEST_F(SettingsTest, OpeningLaysEachFieldOverItsKey) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    // Opening is what fills the label table. It also moves the fields off the design grid: field
    // 11 goes from 10, 50 to 12, 37 and widens from 45 to 46.
    EXPECT_EQ(editor.dicAsciiLbl.size(), 106u);
    struct Place {
        int index, left, top, width;
    };
    const Place rows[] = {{11, 12, 37, 46}, {0, 365, 210, 46}, {30, 306, 210, 46},
                          {18, 12, 95, 46}, {25, 12, 152, 46}, {31, 541, 210, 46}};
    for (const Place& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(editor.efT(r.index)->geometry(), QRect(r.left, r.top, r.width, 20));
    }
    for (int i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(i);
        const ShortcutField* field = editor.efT(i);
        EXPECT_EQ(field->height(), 20);
        EXPECT_EQ(field->width(), 46);
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->font().pixelSize(), 14);
        EXPECT_EQ(field->alignment(), Qt::AlignCenter);
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 255, 169));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(1, 1, 1));
        EXPECT_FALSE(field->hasFrame());
        // The field lies over its key: the key's rectangle on the quarter-size picture.
        const DesignRect& key = KeyTable()[i].rect;
        // Brings the key's rectangle to the scale of the picture. The divisions drop fractions, so
        // edges may be off by less than a pixel; only the centre of the field has to fall on the
        // key.
        const QRect onPicture(key.left / 4, (key.top - 440) / 4, key.width / 4, key.height / 4);
        EXPECT_TRUE(onPicture.contains(field->geometry().center())) << onPicture.x();
    }
    EXPECT_EQ(editor.keyIdx, -1);
    EXPECT_TRUE(editor.keySelect()->isHidden());
}

TEST_F(SettingsTest, TheFactoryTableShowsEveryKeysCharacter) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    const std::pair<int, const char*> rows[] = {
        {28, "TAB"}, {29, "←"}, {30, "⮐"}, {17, "*"}, {16, "_"}, {10, "/"},
        {0, "0"},    {38, "z"}, {11, "a"}, {32, "q"}, {24, "-"}, {31, "+"},
    };
    for (const auto& [index, text] : rows) EXPECT_EQ(editor.efT(index)->text(), text) << index;
    for (int i = 0; i < kKeyCount; ++i) {
        EXPECT_FALSE(editor.efT(i)->text().isEmpty()) << i;
        // "Del" would mean that the field was never filled and still shows its placeholder.
        EXPECT_NE(editor.efT(i)->text(), "Del") << i;
    }
    EXPECT_EQ(editor.keyAscii.size(), 39u);
    // keyAscii keeps the code behind the label, here 13 for the Return sign on ENTER.
    EXPECT_EQ(editor.keyAscii[30], 13);
}

struct FillCase {
    const char* name;
    std::vector<ShortcutTable::Pair> table;
    std::vector<std::pair<int, const char*>> fields;  // every other field is empty
};

// When a key has several codes, the later entry wins: 65 then 97 shows "a", 97 then 65 shows "A".
// Entries that cannot be shown are passed over without an error and stay in the table.
TEST_F(SettingsTest, FieldsShowWhatTheTableHoldsAndPassOverWhatTheyCannotShow) {
    const FillCase rows[] = {
        {"empty table", {}, {}},
        {"code without a label", {{200, 5}, {0, 6}, {28, 7}}, {}},
        {"index outside the keys", {{120, -1}, {121, 39}, {122, 40}}, {}},
        {"two codes for one key: the last shows", {{65, 11}, {97, 11}}, {{11, "a"}}},
        {"the other order", {{97, 11}, {65, 11}}, {{11, "A"}}},
        {"space from a settings file", {{32, 3}}, {{3, "SPACE"}}},
        {"control codes shown as Return", {{1, 0}, {2, 1}, {3, 2}, {11, 3}, {10, 4}, {12, 5}},
         {{0, "⮐"}, {1, "⮐"}, {2, "⮐"}, {3, "⮐"}, {4, "LF"}, {5, "FF"}}},
    };
    for (const FillCase& r : rows) {
        SCOPED_TRACE(r.name);
        ShortcutTable table;
        // Entries go in one at a time in the row's order, which the two rows with two codes for
        // one key depend on.
        for (const auto& [code, index] : r.table) table.Set(code, index);
        Settings_Vars::keyAsciiEquiv = table;
        KeyEquivContainer& editor = *Open().kbdEquiv();
        for (int i = 0; i < kKeyCount; ++i) {
            // Stays empty for a key the row does not list, so the loop also proves that no other
            // field was filled.
            QString expected;
            for (const auto& [index, text] : r.fields)
                if (index == i) expected = QString::fromUtf8(text);
            EXPECT_EQ(editor.efT(i)->text(), expected) << i;
            // The code and the text go together. With 200 on key 5 the table has an entry, but
            // keyAscii stays negative because the field shows nothing.
            EXPECT_EQ(editor.keyAscii[i] >= 0, !expected.isEmpty()) << i;
        }
        EXPECT_EQ(Settings_Vars::keyAsciiEquiv, table) << "filling changes no entry";
        delete Existing();
    }
}

TEST_F(SettingsTest, EveryNewEditorBuildsTheSameFields) {
    Settings_Vars::keyAsciiEquiv.Set(200, 5);
    SettingsWindow& first = Open();
    QStringList texts;
    std::vector<QRect> places;
    for (int i = 0; i < kKeyCount; ++i) {
        texts << first.kbdEquiv()->efT(i)->text();
        places.push_back(first.kbdEquiv()->efT(i)->geometry());
    }
    // Texts and positions were copied out above, because closing ends this dialog and its fields.
    // The reference must not be used after this line.
    first.close();
    KeyEquivContainer& again = *Open().kbdEquiv();
    for (int i = 0; i < kKeyCount; ++i) {
        EXPECT_EQ(again.efT(i)->text(), texts[i]);
        EXPECT_EQ(again.efT(i)->geometry(), places[i]);
    }
    EXPECT_EQ(again.keyIdx, -1);
}

TEST_F(SettingsTest, TheCanvasShowsTheWholeKeyboardPictureAtAQuarter) {
    KeyEquivContainer& editor = *Open().kbdEquiv();
    const QPixmap picture = Pictures::KxNxN();
    ASSERT_FALSE(picture.isNull());
    QImage expected(600, 240, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter g(&expected);
        // Calls the paint handler on an image of its own instead of grabbing the widget, so the
        // fields lying over the keys do not cover the picture. The inner block ends the painter
        // before the image is read.
        editor.keyboard_Paint(*editor.keyboard(), g);
    }
    // This is the reference, scaled without the handler; the image named expected holds what the
    // handler drew.
    const QImage scaled = picture.toImage().scaled(600, 240, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    // A few points on keys and between them match the picture scaled on its own.
    for (const QPoint at : {QPoint(30, 60), QPoint(330, 230), QPoint(590, 20), QPoint(300, 5)}) {
        const QColor a = expected.pixelColor(at), b = scaled.pixelColor(at);
        // Two smooth scalings need not round alike, so each colour channel may differ by up to 8.
        EXPECT_NEAR(a.red(), b.red(), 8) << at.x() << "," << at.y();
        EXPECT_NEAR(a.green(), b.green(), 8);
        EXPECT_NEAR(a.blue(), b.blue(), 8);
    }
}

}  // namespace
