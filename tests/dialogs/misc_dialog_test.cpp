/*
 * Drives the Misc. Objects dialog (TForm12) on the level of TrapMiscDialogHost, whose objectOn
 * finds an object by its tile and name. ComboBox1 chooses the kind, and the kind decides which
 * captions, edits, check boxes, radio buttons and ComboBox2 list are shown. Button1 (OK) writes
 * the values into the object's record and Button2 (Cancel) leaves it. Opening disables the main
 * window and closing enables it again, while a refused number keeps the dialog open with nothing
 * stored.
 */
#include "layout_check.h"
#include "trap_misc_dialog_host.h"

#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using Host = dm::test::TrapMiscDialogHost;
using namespace dm::test;

TEST(MiscDialog, ShowsALocksStateAtEveryOpening) {
    Host host;
    dm::TForm12& dialog = *host.form12;
    // A door's QuantityOrLink field holds the index of its lock object, and the dialog is opened
    // on that lock.
    const auto hallLock = static_cast<dm::ObjectIndex>(
        host.level->object(host.objectOn(14, 8, "wooden door"), ObjectRecord::QuantityOrLink));
    const auto vaultLock = static_cast<dm::ObjectIndex>(
        host.level->object(host.objectOn(19, 27, "iron door"), ObjectRecord::QuantityOrLink));
    // Clearing the vault lock's Unk1Flag makes the second opening differ from the first, so a
    // Locked box carried over from the hall lock would show up.
    host.level->setObject(vaultLock, ObjectRecord::Unk1Flag, 0);

    host.records.open(dialog, *host.level, hallLock);
    EXPECT_EQ(dialog.windowTitle(), "Misc. Objects with Special Values");
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(comboBox(dialog, "ComboBox1").currentText(), "Lock");
    EXPECT_EQ(label(dialog, "Label1").text(), "Lock ID (0-63):");
    EXPECT_EQ(edit(dialog, "Edit1").text(), "5");
    EXPECT_EQ(label(dialog, "Label2").text(), "Lock Quality (0-127):");
    EXPECT_EQ(edit(dialog, "Edit2").text(), "40");
    EXPECT_EQ(checkBox(dialog, "CheckBox1").text(), "Locked");
    EXPECT_TRUE(checkBox(dialog, "CheckBox1").isChecked());
    EXPECT_EQ(checkBox(dialog, "CheckBox2").text(), "Use Once");
    EXPECT_FALSE(checkBox(dialog, "CheckBox2").isChecked()); // flag 0x04 is set
    EXPECT_FALSE(shown(radioButton(dialog, "RadioButton1")));
    button(dialog, "Button2").click();
    EXPECT_TRUE(host.mainWindow.isEnabled());

    host.records.open(dialog, *host.level, vaultLock);
    EXPECT_FALSE(checkBox(dialog, "CheckBox1").isChecked());
    EXPECT_TRUE(checkBox(dialog, "CheckBox2").isChecked());
    // Locked maps straight to Unk1Flag, while a checked Use Once stores Unk2Flag as 0.
    checkBox(dialog, "CheckBox1").setChecked(true);
    button(dialog, "Button1").click();
    EXPECT_EQ(host.level->object(vaultLock, ObjectRecord::Unk1Flag), 1u);
    EXPECT_EQ(host.level->object(vaultLock, ObjectRecord::Unk2Flag), 0u);
}

TEST(MiscDialog, KeepsTheKindLineForAnObjectNoKindRecognises) {
    Host host;
    dm::TForm12& dialog = *host.form12;
    const dm::ObjectIndex torch = host.objectOn(5, 6, "torch");
    host.records.open(dialog, *host.level, torch);
    // A fresh dialog opened on an id that no kind recognises selects no line and hides the rows.
    EXPECT_EQ(comboBox(dialog, "ComboBox1").currentIndex(), -1);
    EXPECT_FALSE(shown(label(dialog, "Label1")));
    EXPECT_FALSE(shown(edit(dialog, "Edit1")));

    comboBox(dialog, "ComboBox1").setCurrentIndex(2);
    EXPECT_EQ(label(dialog, "Label1").text(), "Key ID (1-63):");
    edit(dialog, "Edit1").setText("66");
    button(dialog, "Button1").click();
    EXPECT_EQ(host.level->object(torch, ObjectRecord::ItemId), 258u);
    EXPECT_EQ(host.level->object(torch, ObjectRecord::Owner), 2u);

    const dm::ObjectIndex sword = host.objectOn(6, 5, "short sword");
    // The sword is of no kind either, yet ComboBox1 keeps "Key" from the torch's opening and shows
    // its row.
    host.records.open(dialog, *host.level, sword);
    EXPECT_EQ(comboBox(dialog, "ComboBox1").currentText(), "Key");
    EXPECT_TRUE(shown(edit(dialog, "Edit1")));
    button(dialog, "Button2").click();

    host.records.open(dialog, *host.level, host.objectOn(11, 29, "book"));
    EXPECT_EQ(comboBox(dialog, "ComboBox1").currentText(), "Book");
    EXPECT_EQ(edit(dialog, "Edit1").text(), "0");
}

TEST(MiscDialog, GravestonesChooseByRadioButtonAndWritingsByTheTypeList) {
    Host host;
    dm::TForm12& dialog = *host.form12;
    // Opening this gravestone and then another checks that each opening takes its radio button
    // from its own record, not from the last one.
    host.records.open(dialog, *host.level, host.objectOn(6, 23, "gravestone"));
    EXPECT_TRUE(radioButton(dialog, "RadioButton2").isChecked());
    button(dialog, "Button2").click();
    const dm::ObjectIndex grave = host.objectOn(4, 23, "gravestone");
    host.records.open(dialog, *host.level, grave);
    EXPECT_EQ(label(dialog, "Label1").text(), "Gravestone Nr:");
    EXPECT_TRUE(radioButton(dialog, "RadioButton1").isChecked());
    EXPECT_EQ(radioButton(dialog, "RadioButton2").text(), "Tombstone");
    EXPECT_FALSE(shown(label(dialog, "Label2")));
    EXPECT_FALSE(shown(edit(dialog, "Edit2")));
    EXPECT_FALSE(shown(checkBox(dialog, "CheckBox1")));
    radioButton(dialog, "RadioButton2").setChecked(true);
    button(dialog, "Button1").click();
    // Tombstone is stored as bit 1 of byte 1, which here gives 0x83.
    EXPECT_EQ(host.level->objectRecord(grave)[1], 0x83);

    const dm::ObjectIndex rune = host.objectOn(3, 26, "some writing");
    host.records.open(dialog, *host.level, rune);
    ASSERT_EQ(comboBox(dialog, "ComboBox2").count(), 16);
    EXPECT_EQ(comboBox(dialog, "ComboBox2").currentIndex(), 2);
    // For writings the type list takes the place of Edit1.
    EXPECT_EQ(comboBox(dialog, "ComboBox2").geometry(), edit(dialog, "Edit1").geometry());
    EXPECT_EQ(edit(dialog, "Edit2").text(), "5");
    comboBox(dialog, "ComboBox2").setCurrentIndex(13);
    button(dialog, "Button1").click();
    EXPECT_EQ(host.level->objectRecord(rune)[1], 0x81 + 26);
}

TEST(MiscDialog, SkullsNameTheirCreatureFromTheList) {
    Host host;
    dm::TForm12& dialog = *host.form12;
    const dm::ObjectIndex skull = host.objectOn(25, 6, "skull");
    host.records.open(dialog, *host.level, skull);
    // An empty line for no creature comes first; choosing it below stores Owner 0.
    ASSERT_EQ(comboBox(dialog, "ComboBox2").count(), 64);
    EXPECT_EQ(comboBox(dialog, "ComboBox2").itemText(0), "");
    EXPECT_EQ(comboBox(dialog, "ComboBox2").currentText(), "goblin");
    comboBox(dialog, "ComboBox2").setCurrentIndex(0);
    button(dialog, "Button1").click();
    EXPECT_EQ(host.level->object(skull, ObjectRecord::Owner), 0u);
}

TEST(MiscDialog, ANumberThatIsNotWholeKeepsTheDialogOpenAndStoresNothing) {
    Host host;
    const dm::LevelBlock opened = *host.level;
    dm::TForm12& dialog = *host.form12;
    host.records.open(dialog, *host.level, host.objectOn(5, 6, "torch"));
    comboBox(dialog, "ComboBox1").setCurrentIndex(3);
    edit(dialog, "Edit2").setText("");
    button(dialog, "Button1").click();
    EXPECT_EQ(host.prompts.messages(), std::vector<std::string>{"'' is not a valid integer value"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    // Not even the kind change reaches the level, and closing without OK stores nothing either.
    EXPECT_EQ(*host.level, opened);
    dialog.close();
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(*host.level, opened);
}

TEST(MiscDialog, EveryKindIsLaidOut) {
    Host host;
    dm::TForm12& dialog = *host.form12;
    host.records.open(dialog, *host.level, host.objectOn(5, 6, "torch"));
    // Switching through all ten lines on one opening checks the layout that each kind leaves
    // behind.
    for (int kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        comboBox(dialog, "ComboBox1").setCurrentIndex(kind);
        expectLaidOut(dialog);
    }
}

} // namespace
