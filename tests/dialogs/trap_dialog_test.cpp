#include "trap_misc_dialog_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using Host = dm::test::TrapMiscDialogHost;

std::vector<std::string> shownCaptions(dm::TForm9& dialog) {
    std::vector<std::string> captions;
    for (int row = 1; row <= 6; ++row)
        if (dialog.Label(row).isVisibleTo(&dialog))
            captions.push_back(dialog.Label(row).text().toStdString());
    return captions;
}

TEST(TrapDialog, OpensOnTheSelectedTrapWithItsKindAndValues) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(34, 7, "damage trap");
    dm::TForm9& dialog = *host.form9;
    dialog.openFor(*host.level, trap);

    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Triggers/Traps");
    EXPECT_EQ(dialog.ComboBox1().count(), 64);
    EXPECT_EQ(dialog.ComboBox1().itemText(63), "final trigger");
    EXPECT_EQ(dialog.ComboBox1().currentText(), "damage trap");
    EXPECT_EQ(shownCaptions(dialog), std::vector<std::string>{"Hit Points (0-63):"});
    EXPECT_EQ(dialog.Edit(1).text(), "12");
    EXPECT_TRUE(dialog.CheckBox1().isVisibleTo(&dialog));
    EXPECT_EQ(dialog.CheckBox1().text(), "Poison");
    EXPECT_TRUE(dialog.CheckBox1().isChecked());

    dialog.Button2().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
}

TEST(TrapDialog, NoKindsControlsOverlap) {
    Host host;
    dm::TForm9& dialog = *host.form9;
    dialog.openFor(*host.level, host.objectOn(34, 7, "damage trap"));
    for (int kind = 0; kind < 64; ++kind) {
        dialog.ComboBox1().setCurrentIndex(kind);
        EXPECT_EQ(dm::test::overlappingControls(dialog), "") << kind;
    }
}

TEST(TrapDialog, AKindWithListsShowsThemInPlaceOfTheEditsAndOkStoresTheChoice) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(34, 7, "damage trap");
    dm::TForm9& dialog = *host.form9;
    dialog.openFor(*host.level, trap);
    dialog.ComboBox1().setCurrentIndex(2);

    EXPECT_EQ(shownCaptions(dialog),
              (std::vector<std::string>{"Direction:", "Object:", "Heigth:", "X-pos:", "Y-pos:"}));
    EXPECT_FALSE(dialog.Edit(1).isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Edit(2).isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.CheckBox1().isVisibleTo(&dialog));
    EXPECT_EQ(dialog.ComboBox2().geometry(), dialog.Edit(1).geometry());
    EXPECT_EQ(dialog.ComboBox3().geometry(), dialog.Edit(2).geometry());
    EXPECT_EQ(dialog.ComboBox2().count(), 8);
    EXPECT_EQ(dialog.ComboBox2().itemText(3), "South East");
    ASSERT_EQ(dialog.ComboBox3().count(), 512);
    EXPECT_EQ(dialog.ComboBox3().itemText(static_cast<int>(host.id("lock"))), "lock");

    dialog.ComboBox2().setCurrentIndex(2);
    dialog.ComboBox3().setCurrentIndex(300);
    dialog.Edit(3).setText("40");
    dialog.Edit(4).setText("3");
    dialog.Edit(5).setText("13");
    dialog.Button1().click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    const dm::LevelBlock& level = *host.level;
    EXPECT_EQ(level.object(trap, ObjectRecord::ItemId), 386u);
    EXPECT_EQ(level.objectRecord(trap)[1], 0x65); // the default flags of kind 2
    EXPECT_EQ(level.object(trap, ObjectRecord::Heading), 2u);
    EXPECT_EQ(level.object(trap, ObjectRecord::Owner), 300u & 31u);
    EXPECT_EQ(level.object(trap, ObjectRecord::Quality), 300u >> 5);
    EXPECT_EQ(level.object(trap, ObjectRecord::Height), 40u);
    EXPECT_EQ(level.object(trap, ObjectRecord::PosX), 3u);
    EXPECT_EQ(level.object(trap, ObjectRecord::PosY), 5u);
}

TEST(TrapDialog, ANumberThatIsNotWholeKeepsTheDialogOpenAndStoresNothing) {
    Host host;
    const dm::ObjectIndex trap = host.objectOn(49, 14, "wall trap");
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    dialog.openFor(*host.level, trap);
    ASSERT_EQ(dialog.ComboBox1().currentIndex(), 24);
    EXPECT_EQ(dialog.ComboBox2().currentText(), "East"); // heading 2
    dialog.ComboBox1().setCurrentIndex(5);
    dialog.Edit(4).setText("nine");
    dialog.Button1().click();

    EXPECT_EQ(host.prompts.messages(),
              std::vector<std::string>{"'nine' is not a valid integer value"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.mainWindow.isEnabled());
    EXPECT_EQ(*host.level, opened);

    dialog.Edit(4).setText("9");
    dialog.Button1().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.mainWindow.isEnabled());
    EXPECT_EQ(host.level->object(trap, ObjectRecord::ItemId), 389u);
    EXPECT_EQ(host.level->object(trap, ObjectRecord::Height), 72u);
}

TEST(TrapDialog, AnObjectOfNoKindShowsNothingAndOkLeavesIt) {
    Host host;
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    dialog.openFor(*host.level, host.objectOn(5, 6, "torch"));
    EXPECT_EQ(dialog.ComboBox1().currentIndex(), -1);
    EXPECT_TRUE(shownCaptions(dialog).empty());
    dialog.Button1().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(*host.level, opened);
}

TEST(TrapDialog, CancelAndTheCloseBoxStoreNothing) {
    Host host;
    const dm::LevelBlock opened = *host.level;
    dm::TForm9& dialog = *host.form9;
    const dm::ObjectIndex trigger = host.objectOn(33, 8, "step trigger");
    for (bool closeBox : {false, true}) {
        dialog.openFor(*host.level, trigger);
        EXPECT_EQ(dialog.Edit(1).text(), "34");
        dialog.ComboBox1().setCurrentIndex(0);
        dialog.Edit(1).setText("5");
        closeBox ? (void)dialog.close() : dialog.Button2().click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(host.mainWindow.isEnabled());
        EXPECT_EQ(*host.level, opened);
    }
}

} // namespace
