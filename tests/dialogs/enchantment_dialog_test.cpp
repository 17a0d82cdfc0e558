/*
 * Drives the TForm5 object special dialog through PropertyDialogHost. Each test builds a level,
 * opens the dialog on it with records.open, picks a class in ComboBox1 and a name in ListBox1,
 * then presses OK or Button1 and inspects the level. Opening disables the main window, and OK
 * hides the dialog and enables the window again. The dialog is reused across opens within a test,
 * so the class line from one open carries into the next.
 */
#include "property_dialog_host.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using test::PropertyDialogHost;

constexpr ObjectIndex kItem = 333;

// A level whose object kItem has the item id, flags byte and QuantityOrLink given.
LevelBlock levelWithItem(std::uint8_t itemId, std::uint8_t byte1, std::uint32_t field) {
    LevelBlock level;
    // Byte 0 holds the item id that Special1's name block follows.
    level.objectRecord(kItem)[0] = itemId;
    level.objectRecord(kItem)[1] = byte1;
    level.setObject(kItem, ObjectRecord::QuantityOrLink, field);
    return level;
}

void chooseClass(TForm5& dialog, int line) {
    test::comboBox(dialog, "ComboBox1").setCurrentIndex(line);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the test
    // emits it to run the dialog's handler.
    Q_EMIT test::comboBox(dialog, "ComboBox1").activated(line);
}

QStringList listed(TForm5& dialog) {
    QStringList names;
    for (int row = 0; row < test::listBox(dialog, "ListBox1").count(); ++row)
        names << test::listBox(dialog, "ListBox1").item(row)->text();
    return names;
}

TEST(ObjectSpecialDialog, OpensOnTheCarriedEnchantment) {
    PropertyDialogHost host;
    TForm5& dialog = *host.objectSpecial;
    EXPECT_EQ(dialog.windowTitle(), "Object Special ");
    ASSERT_EQ(test::comboBox(dialog, "ComboBox1").count(), 9);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").itemText(0), "Special1");
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").itemText(8), "Magic6");

    // Both flags with field 832 decode as class 4 at index 0.
    LevelBlock level = levelWithItem(40, 0x98, 832);
    host.records.open(dialog, level, kItem);
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentText(), "Magic2");
    EXPECT_EQ(listed(dialog), QStringList{"Spell 112"});
    EXPECT_EQ(test::listBox(dialog, "ListBox1").currentRow(), 0);
    test::button(dialog, "Button1").click();

    // Only the enchanted flag with 841 gives class 5 at index 9, and Spell 320 + 9 = Spell 329.
    level = levelWithItem(40, 0x90, 832 + 9);
    host.records.open(dialog, level, kItem);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentText(), "Magic3");
    EXPECT_EQ(test::listBox(dialog, "ListBox1").currentItem()->text(), "Spell 329");
    test::button(dialog, "Button1").click();
}

// Nothing recognised: the name list stays empty, the class line stays as last used (none before
// the first use), and OK without a chosen name stores nothing.
TEST(ObjectSpecialDialog, AnUnrecognisedObjectKeepsTheClassLine) {
    PropertyDialogHost host;
    TForm5& dialog = *host.objectSpecial;
    LevelBlock plain = levelWithItem(40, 0x90, 600);
    const LevelBlock before = plain;
    host.records.open(dialog, plain, kItem);
    // A fresh dialog has no class chosen yet.
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentIndex(), -1);
    EXPECT_EQ(test::listBox(dialog, "ListBox1").count(), 0);
    test::button(dialog, "OK").click();
    EXPECT_EQ(plain, before);

    // Both flags with 590 decode as Special2, which stays chosen for the next open.
    LevelBlock enchanted = levelWithItem(40, 0x98, 590);
    host.records.open(dialog, enchanted, kItem);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentText(), "Special2");
    test::button(dialog, "Button1").click();

    host.records.open(dialog, plain, kItem);
    EXPECT_EQ(test::comboBox(dialog, "ComboBox1").currentText(), "Special2");
    EXPECT_EQ(test::listBox(dialog, "ListBox1").count(), 0);
    test::button(dialog, "OK").click();
    EXPECT_EQ(plain, before);

    // A class chosen but its name unselected again: still nothing to store.
    host.records.open(dialog, plain, kItem);
    chooseClass(dialog, 2);
    test::listBox(dialog, "ListBox1").setCurrentRow(3);
    // The row is selected and then cleared, so OK finds no chosen name.
    test::listBox(dialog, "ListBox1").clearSelection();
    test::button(dialog, "OK").click();
    EXPECT_EQ(plain, before);
}

TEST(ObjectSpecialDialog, OkEncodesTheChosenName) {
    PropertyDialogHost host;
    TForm5& dialog = *host.objectSpecial;
    // 0x66 shares no bit with 0x98, so the check below shows OK adding its flags without clearing
    // these.
    LevelBlock level = levelWithItem(40, 0x66, 5); // Unk 2, Door Direction, Invisible; quantity 5
    level.objectRecord(kItem)[6] |= 0x2A;          // owner 42
    host.records.open(dialog, level, kItem);
    chooseClass(dialog, 4);
    EXPECT_EQ(listed(dialog), QStringList{"Spell 112"});
    // Choosing a class by hand leaves no row selected.
    EXPECT_EQ(test::listBox(dialog, "ListBox1").currentRow(), -1);
    test::listBox(dialog, "ListBox1").setCurrentRow(0);
    test::button(dialog, "OK").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    // 832 is class 4 at index 0.
    EXPECT_EQ(level.object(kItem, ObjectRecord::QuantityOrLink), 832u);
    EXPECT_EQ(level.objectRecord(kItem)[1], 0x66 | 0x98);
    // The owner set in byte 6 survives the store, as does the item id.
    EXPECT_EQ(level.object(kItem, ObjectRecord::Owner), 42u);
    EXPECT_EQ(level.object(kItem, ObjectRecord::ItemId), 40u);
}

// The "Special1" names follow the item id of the object the dialog was opened on.
TEST(ObjectSpecialDialog, Special1ListsByItemId) {
    PropertyDialogHost host;
    TForm5& dialog = *host.objectSpecial;
    for (const auto& [itemId, first] : {std::pair{15, "Spell 448"}, std::pair{16, "Spell 464"}}) {
        LevelBlock level = levelWithItem(static_cast<std::uint8_t>(itemId), 0, 0);
        host.records.open(dialog, level, kItem);
        chooseClass(dialog, 0);
        ASSERT_EQ(test::listBox(dialog, "ListBox1").count(), 16);
        EXPECT_EQ(test::listBox(dialog, "ListBox1").item(0)->text(), first);
        test::listBox(dialog, "ListBox1").setCurrentRow(3);
        test::button(dialog, "OK").click();
        // Row 3 stores 707 for both item ids, so the stored index is the row within the block, not
        // the spell's number.
        EXPECT_EQ(level.object(kItem, ObjectRecord::QuantityOrLink), 707u);
        // Byte 1 started at 0, so only the enchanted flag 0x90 is present.
        EXPECT_EQ(level.objectRecord(kItem)[1], 0x90);
    }
}

} // namespace
} // namespace dm
