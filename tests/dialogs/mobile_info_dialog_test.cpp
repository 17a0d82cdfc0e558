/*
 * Drives the Mobile Extra Info dialog (TForm4) through PropertyDialogHost on the record of
 * creature 30. Opening fills ComboBox3 from byte 26 and ComboBox1 from the top bits of byte 14.
 * The edit boxes take the home bits in bytes 22–23, the goal in byte 11 and the level in byte 13.
 * Button1 (OK) checks every number box before it stores any, and Button2 (Cancel) stores nothing;
 * opening disables the main window.
 */
#include "property_dialog_host.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using test::PropertyDialogHost;

constexpr ObjectIndex kCreature = 30;

std::span<std::uint8_t> record(LevelBlock& level) {
    return level.objectRecord(kCreature);
}

TEST(MobileInfoDialog, ShowsTheRecordWithItsLists) {
    PropertyDialogHost host;
    TForm4& dialog = *host.mobileInfo;
    LevelBlock level;
    record(level)[26] = 5;
    record(level)[14] = 0xC0; // friendly
    record(level)[23] = 0xFF;
    record(level)[22] = 0xF0; // home 63, 63
    record(level)[11] = 0x07;
    record(level)[13] = 0x09;
    host.records.open(dialog, level, kCreature);
    EXPECT_EQ(dialog.windowTitle(), "Mobile Extra Info");
    EXPECT_FALSE(host.mainWindow.isEnabled());
    // 256 lines, one per identity, with the first left empty; identity 5 has no name, so its line
    // reads "5 (Unnamed)".
    ASSERT_EQ(test::comboBox(dialog, "ComboBox3").count(), 256);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox3").currentText(), "5 (Unnamed)");
    EXPECT_EQ(test::comboBox(dialog, "ComboBox3").itemText(0), "");
    EXPECT_EQ(test::comboBox(dialog, "ComboBox3").itemText(4), "Creature 20");
    ASSERT_EQ(test::comboBox(dialog, "ComboBox1").count(), 4);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").itemText(0), "Hostile");
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentText(), "Friendly");
    // The home column is byte 23 >> 2 = 63. The home row joins byte 22's high nibble 15 with byte
    // 23's low two bits 3, giving 15 + 48 = 63.
    EXPECT_EQ(test::edit(dialog, "Edit4").text(), "63");
    EXPECT_EQ(test::edit(dialog, "Edit3").text(), "63");
    // Goal and level are the low nibbles of bytes 11 and 13.
    EXPECT_EQ(test::edit(dialog, "Edit1").text(), "7");
    EXPECT_EQ(test::edit(dialog, "Edit6").text(), "9");
    EXPECT_TRUE(test::checkBox(dialog, "CheckBox3").isChecked()); // goal bit 1
    EXPECT_FALSE(test::checkBox(dialog, "CheckBox1").isChecked());
    // CheckBox3 follows goal bit 1 even though it is hidden.
    for (const char* hidden : {"Edit2", "CheckBox1", "CheckBox2", "CheckBox3"})
        EXPECT_FALSE(test::named<QWidget>(dialog, hidden).isVisible()) << hidden;
    test::button(dialog, "Button2").click();

    // Identity 0 shows the empty first line; the next opening reads afresh.
    record(level)[26] = 0;
    host.records.open(dialog, level, kCreature);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox3").currentIndex(), 0);
    test::button(dialog, "Button2").click();
}

TEST(MobileInfoDialog, OkStoresTheEditedValues) {
    PropertyDialogHost host;
    TForm4& dialog = *host.mobileInfo;
    LevelBlock level;
    level.bytes().fill(0x00);
    host.records.open(dialog, level, kCreature);
    test::comboBox(dialog, "ComboBox3").setCurrentIndex(255);
    test::comboBox(dialog, "ComboBox1").setCurrentIndex(2);
    test::edit(dialog, "Edit4").setText("63");
    test::edit(dialog, "Edit3").setText("70");
    test::edit(dialog, "Edit1").setText("17");
    test::edit(dialog, "Edit6").setText("16");
    test::button(dialog, "Button1").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    LevelBlock expected;
    auto bytes = expected.objectRecord(kCreature);
    bytes[26] = 255;
    bytes[14] = 0x80;
    bytes[23] = 0xFC;
    bytes[22] = 0x60;
    bytes[11] = 0x01;
    EXPECT_EQ(level, expected);
}

// A box that holds no whole number refuses the OK: its message, nothing stored, the dialog open
// with the main window still disabled; corrected, the same OK stores every box.
TEST(MobileInfoDialog, ANumberThatIsNotOneStoresNothing) {
    PropertyDialogHost host;
    TForm4& dialog = *host.mobileInfo;
    LevelBlock level;
    const LevelBlock before = level;
    host.records.open(dialog, level, kCreature);
    test::edit(dialog, "Edit1").setText("3");
    test::edit(dialog, "Edit3").setText("4");
    // Only Edit4 is wrong, yet Edit1, Edit3 and Edit6 are not stored either.
    test::edit(dialog, "Edit4").setText("five");
    test::edit(dialog, "Edit6").setText("2");
    test::button(dialog, "Button1").click();
    EXPECT_EQ(host.prompts.messages(),
              std::vector<std::string>{"'five' is not a valid integer value"});
    EXPECT_EQ(level, before);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());

    test::edit(dialog, "Edit4").setText("5");
    test::button(dialog, "Button1").click();
    EXPECT_FALSE(dialog.isVisible());
    // After the correction each box lands in its own field.
    EXPECT_EQ(level.object(kCreature, ObjectRecord::NpcGoal), 3u);
    EXPECT_EQ(level.object(kCreature, ObjectRecord::NpcHomeY), 4u);
    EXPECT_EQ(level.object(kCreature, ObjectRecord::NpcHomeX), 5u);
    EXPECT_EQ(level.object(kCreature, ObjectRecord::NpcLevel), 2u);
}

// While the creature is moving (goal bit 1 or 3 when the dialog opened), a new home row keeps
// byte 22's high nibble and changes only byte 23's low two bits.
TEST(MobileInfoDialog, MovingCreatureKeepsTheLowBitsOfItsHomeRow) {
    PropertyDialogHost host;
    TForm4& dialog = *host.mobileInfo;
    for (const std::uint8_t goal : {0x02, 0x08}) {
        LevelBlock level;
        record(level)[11] = goal;
        record(level)[22] = 0x5A; // home row 5
        host.records.open(dialog, level, kCreature);
        ASSERT_EQ(test::edit(dialog, "Edit3").text(), "5");
        // 20 is 0x14. Its low nibble 4 is dropped, so byte 22 stays 0x5A, and its bits 4–5 give 1
        // in byte 23.
        test::edit(dialog, "Edit3").setText("20");
        test::button(dialog, "Button1").click();
        EXPECT_EQ(record(level)[22], 0x5A);
        EXPECT_EQ(record(level)[23], 0x01);
    }
}

} // namespace
} // namespace dm
