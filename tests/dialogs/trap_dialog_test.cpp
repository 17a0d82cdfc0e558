/*
 * Tests the Triggers/Traps dialog (TForm9) through a TrapMiscDialogHost. Each test finds a trap or
 * trigger by its tile and object name, opens the dialog on it with records.open, and checks the
 * dialog: the kind combo box, the row captions that are shown, and the values the rows hold. It
 * then leaves the dialog by OK, Cancel, the close box, Enter or Escape, and compares the host's
 * level block with a copy taken before opening. The host's level is the block behind the edit
 * door, so what OK stores shows up there at once.
 */
#include "layout_check.h"
#include "trap_misc_dialog_host.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using Host = dm::test::TrapMiscDialogHost;
using namespace dm::test;

// Collects the captions of Label1 to Label6 in row order, skipping hidden rows, so the result
// compares directly with the list of captions one kind shows.
std::vector<std::string> shownCaptions(dm::TForm9& dialog) {
    std::vector<std::string> captions;
    for (int row = 1; row <= 6; ++row)
        if (const QLabel& rowLabel = label(dialog, "Label" + std::to_string(row)); shown(rowLabel))
            captions.push_back(rowLabel.text().toStdString());
    return captions;
}

// The damage trap at 34,7 opens on its own kind, with its one row filled from the record, and
// Cancel (Button2) hands the main window back.
TEST(TrapDialog, OpensOnTheSelectedTrapWithItsKindAndValues) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(34, 7, "damage trap");
    dm::TForm9& dialog = *host.form9;
    host.records.open(dialog, *host.level, trap);

    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Triggers/Traps");
    const QComboBox& kinds = comboBox(dialog, "ComboBox1");
    // There are 64 kinds, indexes 0 to 63, and the last is the final trigger.
    EXPECT_EQ(kinds.count(), 64);
    EXPECT_EQ(kinds.itemText(63), "final trigger");
    EXPECT_EQ(kinds.currentText(), "damage trap");
    EXPECT_EQ(shownCaptions(dialog), std::vector<std::string>{"Hit Points (0-63):"});
    EXPECT_EQ(edit(dialog, "Edit1").text(), "12");
    const QCheckBox& poison = checkBox(dialog, "CheckBox1");
    EXPECT_TRUE(shown(poison));
    EXPECT_EQ(poison.text(), "Poison");
    EXPECT_TRUE(poison.isChecked());

    button(dialog, "Button2").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
}

// Setting the kind's index alone is enough to switch the rows; the next test's captions depend on
// the same behaviour.
TEST(TrapDialog, EveryKindIsLaidOut) {
    Host host;
    dm::TForm9& dialog = *host.form9;
    host.records.open(dialog, *host.level, host.objectOn(34, 7, "damage trap"));
    for (int kind = 0; kind < 64; ++kind) {
        SCOPED_TRACE(kind);
        comboBox(dialog, "ComboBox1").setCurrentIndex(kind);
        expectLaidOut(dialog);
    }
}

TEST(TrapDialog, AKindWithListsShowsThemInPlaceOfTheEditsAndOkStoresTheChoice) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(34, 7, "damage trap");
    dm::TForm9& dialog = *host.form9;
    host.records.open(dialog, *host.level, trap);
    comboBox(dialog, "ComboBox1").setCurrentIndex(2);

    // Kind 2 shows five rows in place of the damage trap's one, and its first two rows are lists.
    EXPECT_EQ(shownCaptions(dialog),
              (std::vector<std::string>{"Direction:", "Object:", "Heigth:", "X-pos:", "Y-pos:"}));
    EXPECT_FALSE(shown(edit(dialog, "Edit1")));
    EXPECT_FALSE(shown(edit(dialog, "Edit2")));
    EXPECT_FALSE(shown(checkBox(dialog, "CheckBox1")));
    QComboBox& direction = comboBox(dialog, "ComboBox2");
    QComboBox& object = comboBox(dialog, "ComboBox3");
    // Each list takes the exact geometry of the edit it hides, so the rows keep their layout.
    EXPECT_EQ(direction.geometry(), edit(dialog, "Edit1").geometry());
    EXPECT_EQ(object.geometry(), edit(dialog, "Edit2").geometry());
    EXPECT_EQ(direction.count(), 8);
    EXPECT_EQ(direction.itemText(3), "South East");
    // ASSERT, not EXPECT, because the index lookup on the next line needs the full list of 512
    // object names.
    ASSERT_EQ(object.count(), 512);
    EXPECT_EQ(object.itemText(static_cast<int>(host.id("lock"))), "lock");

    direction.setCurrentIndex(2);
    // Object 300 is split across two fields when stored, as the Owner and Quality checks below
    // show.
    object.setCurrentIndex(300);
    edit(dialog, "Edit3").setText("40");
    edit(dialog, "Edit4").setText("3");
    edit(dialog, "Edit5").setText("13");
    button(dialog, "Button1").click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    const dm::LevelBlock& level = *host.level;
    // The id is 384 plus the kind: 384 + 2 = 386.
    EXPECT_EQ(level.object(trap, ObjectRecord::ItemId), 386u);
    // 0x65 is kind 2's default flags 0x64 with bit 0 set, since OK sets that bit whatever the
    // flags were.
    EXPECT_EQ(level.objectRecord(trap)[1], 0x65); // the default flags of kind 2
    EXPECT_EQ(level.object(trap, ObjectRecord::Heading), 2u);
    // 300 & 31 = 12 goes to Owner and 300 >> 5 = 9 goes to Quality (9 * 32 + 12 = 300).
    EXPECT_EQ(level.object(trap, ObjectRecord::Owner), 300u & 31u);
    EXPECT_EQ(level.object(trap, ObjectRecord::Quality), 300u >> 5);
    EXPECT_EQ(level.object(trap, ObjectRecord::Height), 40u);
    EXPECT_EQ(level.object(trap, ObjectRecord::PosX), 3u);
    // The typed 13 reads back as 5, so this field does not keep the number exactly as typed.
    EXPECT_EQ(level.object(trap, ObjectRecord::PosY), 5u);
}

// The wall trap opens on kind 24; switching it to kind 5 turns Edit4 into that kind's Height row.
TEST(TrapDialog, ANumberThatIsNotWholeKeepsTheDialogOpenAndStoresNothing) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(49, 14, "wall trap");
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    host.records.open(dialog, *host.level, trap);
    ASSERT_EQ(comboBox(dialog, "ComboBox1").currentIndex(), 24);
    EXPECT_EQ(comboBox(dialog, "ComboBox2").currentText(), "East"); // heading 2
    comboBox(dialog, "ComboBox1").setCurrentIndex(5);
    edit(dialog, "Edit4").setText("nine");
    button(dialog, "Button1").click();

    // A failed parse shows the message, leaves the dialog open and the main window disabled, and
    // writes nothing, so the user can correct the text and press OK again.
    EXPECT_EQ(host.prompts.messages(),
              std::vector<std::string>{"'nine' is not a valid integer value"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(*host.level, opened);

    edit(dialog, "Edit4").setText("9");
    button(dialog, "Button1").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    // 389 is 384 + 5; the stored Height is 72 for the typed 9.
    EXPECT_EQ(host.level->object(trap, ObjectRecord::ItemId), 389u);
    EXPECT_EQ(host.level->object(trap, ObjectRecord::Height), 72u);
}

// A torch is not among the 64 kinds, so the combo box has no current index (-1) and every row is
// hidden.
TEST(TrapDialog, AnObjectOfNoKindShowsNothingAndOkLeavesIt) {
    Host host;
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    host.records.open(dialog, *host.level, host.objectOn(5, 6, "torch"));
    EXPECT_EQ(comboBox(dialog, "ComboBox1").currentIndex(), -1);
    EXPECT_TRUE(shownCaptions(dialog).empty());
    button(dialog, "Button1").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(*host.level, opened);
}

// The dialog is reopened on each pass, and Edit1 showing 34 again proves the 5 typed on the first
// pass never reached the record.
TEST(TrapDialog, CancelAndTheCloseBoxStoreNothing) {
    Host host;
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    const dm::ObjectIndex trigger = host.objectOn(33, 8, "step trigger");
    for (bool closeBox : {false, true}) {
        host.records.open(dialog, *host.level, trigger);
        EXPECT_EQ(edit(dialog, "Edit1").text(), "34");
        comboBox(dialog, "ComboBox1").setCurrentIndex(0);
        edit(dialog, "Edit1").setText("5");
        // The void cast lets the ternary join close(), which returns bool, with click(), which
        // returns nothing.
        closeBox ? (void)dialog.close() : button(dialog, "Button2").click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(host.mainWindow.isEnabled());
        EXPECT_EQ(*host.level, opened);
    }
}

// Typed as a user types: Enter in an edit is OK, Escape is Cancel.
TEST(TrapDialog, EnterStoresAndEscapeLeavesTheRecord) {
    Host host;
    dm::TForm9& dialog = *host.form9;
    const dm::ObjectIndex trigger = host.objectOn(33, 8, "step trigger");
    const dm::LevelBlock opened = *host.level;

    host.records.open(dialog, *host.level, trigger);
    QLineEdit& target = edit(dialog, "Edit1");
    // Selecting everything first makes the typed keys replace the old value instead of adding to
    // it.
    target.selectAll();
    QTest::keyClicks(&target, "20");
    QTest::keyClick(&target, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(*host.level, opened);

    // The same dialog object is reused, so the reference to Edit1 taken before is still valid
    // after reopening.
    host.records.open(dialog, *host.level, trigger);
    target.selectAll();
    QTest::keyClicks(&target, "20");
    QTest::keyClick(&target, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    // For a step trigger, Edit1 holds Quality, so the 20 typed before Return is stored there.
    EXPECT_EQ(host.level->object(trigger, ObjectRecord::Quality), 20u);
}

} // namespace
