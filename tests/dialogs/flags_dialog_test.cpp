/*
 * Drives the flags dialog (TForm3) through PropertyDialogHost: host.records.open loads one
 * object's record from a LevelBlock, Button1 (OK) writes the boxes back into byte 1 of that
 * record, and Button2 (Cancel) leaves it. Opening disables the main window and OK enables it
 * again. Box 6 is hidden but keeps its value, and whether it takes input follows boxes 5 and 8.
 */
#include "property_dialog_host.h"

#include <QTest>
#include <gtest/gtest.h>

namespace dm {
namespace {

using test::PropertyDialogHost;

QCheckBox& box(const TForm3& dialog, int number) {
    return test::checkBox(dialog, "CheckBox" + std::to_string(number));
}

// The OK test runs over both indices, so byte 1 must be found in either record.
constexpr ObjectIndex kMobile = 12;
constexpr ObjectIndex kStatic = 600;

TEST(FlagsDialog, ShowsTheSevenRowsAndHidesMagicObject) {
    PropertyDialogHost host;
    LevelBlock level;
    TForm3& dialog = *host.flags;
    host.records.open(dialog, level, kStatic);
    EXPECT_EQ(dialog.windowTitle(), "Flags");
    EXPECT_FALSE(host.mainWindow.isEnabled());
    // Only box 6 is expected hidden; the other seven are the rows the test name counts.
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(box(dialog, number).isVisible(), number != 6) << number;
    EXPECT_EQ(test::label(dialog, "Label7").text(), "Magic Object:");
    EXPECT_FALSE(test::label(dialog, "Label7").isVisible());
    EXPECT_EQ(test::button(dialog, "Button1").text(), "OK");
    EXPECT_EQ(test::button(dialog, "Button2").text(), "Cancel");
    test::button(dialog, "Button2").click();
}

// A check box changes its own bit at the object's own record: byte 1 of a mobile's 27 bytes, and
// nothing else; the next opening reads the record afresh.
TEST(FlagsDialog, OkStoresTheBoxesIntoTheSelectedRecord) {
    PropertyDialogHost host;
    TForm3& dialog = *host.flags;
    for (const ObjectIndex index : {kMobile, kStatic}) {
        SCOPED_TRACE(index);
        LevelBlock level;
        // Box 1 opens unchecked even though every byte is 0x01, so bit 0 is not box 1's bit. The
        // expected 0x43 keeps bit 0 and adds the 0x02 and 0x40 set by clicking boxes 1 and 4.
        level.bytes().fill(0x01);
        LevelBlock expected = level;
        expected.objectRecord(index)[1] = 0x01 | 0x02 | 0x40;

        host.records.open(dialog, level, index);
        EXPECT_FALSE(box(dialog, 1).isChecked());
        box(dialog, 1).click();
        box(dialog, 4).click();
        test::button(dialog, "Button1").click();
        // Comparing the whole block shows that no other byte, in this record or any other, was
        // touched.
        EXPECT_EQ(level, expected);
        EXPECT_TRUE(host.mainWindow.isEnabled());

        host.records.open(dialog, level, index);
        EXPECT_TRUE(box(dialog, 1).isChecked());
        EXPECT_TRUE(box(dialog, 4).isChecked());
        EXPECT_FALSE(box(dialog, 3).isChecked());
        test::button(dialog, "Button2").click();
    }
}

// The hidden box takes input only while "Quantity Flag:" and "Enchanted:" are both checked, and
// its bit goes back as it was read whether the box is enabled or not.
TEST(FlagsDialog, MagicObjectFollowsQuantityAndEnchanted) {
    PropertyDialogHost host;
    TForm3& dialog = *host.flags;
    struct Case {
        std::uint8_t byte1;
        bool enabledOnOpening;
        int boxToClear; // 0: none
    };
    // Boxes 5 and 8 stand for bits 0x80 and 0x10 of byte 1. With 0x90 or 0x91 box 6 opens enabled;
    // with either bit alone it opens disabled.
    const Case cases[] = {
        {0x90, true, 0}, {0x90, true, 5}, {0x91, true, 8}, {0x80, false, 0}, {0x10, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int{c.byte1} << " clear " << c.boxToClear);
        LevelBlock level;
        level.objectRecord(kStatic)[1] = c.byte1;
        level.objectRecord(kStatic)[7] = 0x85;
        host.records.open(dialog, level, kStatic);
        EXPECT_TRUE(box(dialog, 6).isChecked());
        EXPECT_EQ(box(dialog, 6).isEnabled(), c.enabledOnOpening);
        // Three clicks leave the box cleared. Box 6 is disabled only while that box is off, and it
        // never loses its check.
        if (c.boxToClear != 0) {
            box(dialog, c.boxToClear).click();
            EXPECT_FALSE(box(dialog, 6).isEnabled());
            EXPECT_TRUE(box(dialog, 6).isChecked());
            box(dialog, c.boxToClear).click();
            EXPECT_TRUE(box(dialog, 6).isEnabled());
            box(dialog, c.boxToClear).click();
        }
        test::button(dialog, "Button1").click();
        EXPECT_EQ(level.objectRecord(kStatic)[7], 0x85);
        // Only the cleared box's bit drops out: for 0x91 with box 8 cleared, 0x91 & ~0x10 gives
        // 0x81.
        const std::uint8_t cleared = c.boxToClear == 5 ? 0x80 : c.boxToClear == 8 ? 0x10 : 0;
        EXPECT_EQ(level.objectRecord(kStatic)[1], c.byte1 & ~cleared);
    }
}

} // namespace
} // namespace dm
