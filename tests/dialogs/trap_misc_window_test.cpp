// Triggers/Traps and Misc. Objects from the main window's Edit menu, on objects of the demo's
// showcase level selected in the tile object tree; the edits are saved and read back.

#include "find_child.h"
#include "fixtures/level/stored_level.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "showcase_window.h"
#include "test_mouse.h"
#include "texts/demo_names.h"
#include "trap_misc_dialog_host.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using namespace dm::test;

// Each test gets a fresh installation whose objects.lst holds the demo names, so the tree labels
// and dialog lists show those names. `archive` is the path that Save1Click writes and the tests
// read back.
class TrapMiscWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        installation = dm::test::installationWithPictures("trap_misc_window");
        dm::test::writeText(installation.program("objects.lst"),
                            dm::test::nameListText(4, dm::demo::objectNames()));
        shell = std::make_unique<dm::test::Shell>(installation);
        archive = dm::test::openShowcaseInObjectsMode(*shell, installation, "showcase.ark");
    }

    dm::TForm1& window() { return *shell->window; }
    // Finds the action by its caption in the main window's Edit menu, so a caption that doesn't
    // match exactly fails the lookup.
    QAction& command(const QString& caption) { return dm::test::editCommand(window(), caption); }
    QAction& triggersTraps() { return command(QStringLiteral("Triggers/Traps")); }
    QAction& miscObjects() { return command(QStringLiteral("Misc. Objects (Lock/Key/Book etc.)")); }
    dm::LevelBlock& level() { return window().session().Level->levelBlock; }

    // Clicks tile (x, y) of the map and selects the tree's node whose label names `name`.
    dm::ObjectIndex select(int x, int y, const std::string& name) {
        dm::test::leftPress(window().clientArea(), dm::test::tileCentre(x, y));
        dm::ObjectTreeView& tree = dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1");
        for (std::size_t p = 0; QTreeWidgetItem* item = tree.itemAtPosition(p); ++p)
            if (item->text(0).endsWith(QString::fromStdString("   " + name))) {
                tree.setCurrentItem(item);
                // This dereferences the optional without checking it, so choosing the node must
                // have set a selected object.
                return *window().objectPanel().tree().selectedObjectIndex();
            }
        ADD_FAILURE() << "no " << name << " on tile " << x << ", " << y;
        return 0;
    }

    dm::test::Installation installation;
    std::string archive;
    std::unique_ptr<dm::test::Shell> shell;
};

// The commands stay off with nothing selected and stay off for the guard; the damage trap turns
// them on. A press on another tile clears the selection and turns them off again.
TEST_F(TrapMiscWindow, TheCommandsComeOnForAStaticObjectAndGoOffAtTheNextMapClick) {
    EXPECT_FALSE(triggersTraps().isEnabled());
    select(10, 7, "human guard");
    EXPECT_FALSE(triggersTraps().isEnabled());
    EXPECT_FALSE(miscObjects().isEnabled());
    select(34, 7, "damage trap");
    EXPECT_TRUE(triggersTraps().isEnabled());
    EXPECT_TRUE(miscObjects().isEnabled());
    // Tile (0, 63) only needs to be a tile other than (34, 7) for the press to move the selection.
    dm::test::leftPress(window().clientArea(), dm::test::tileCentre(0, 63));
    EXPECT_FALSE(triggersTraps().isEnabled());
    EXPECT_FALSE(miscObjects().isEnabled());
}

// The trap is edited through Form9 and the skull through Form12, then the level is saved with
// Save1Click and read back from the archive.
TEST_F(TrapMiscWindow, BothDialogsEditTheSelectedObjectAndTheEditsAreSaved) {
    const dm::ObjectIndex trap = select(34, 7, "damage trap");
    // Showing the dialog disables the main window, and OK enables it again.
    triggersTraps().trigger();
    dm::TForm9& traps = window().Form9();
    ASSERT_TRUE(traps.isVisible());
    EXPECT_FALSE(window().isEnabled());
    EXPECT_EQ(edit(traps, "Edit1").text(), "12");
    // Kind 16 gives item id 384 + 16 = 400. Its default flags are 0x61, as in the values test.
    comboBox(traps, "ComboBox1").setCurrentIndex(16);
    edit(traps, "Edit1").setText("600");
    button(traps, "Button1").click();
    EXPECT_TRUE(window().isEnabled());

    const dm::ObjectIndex skull = select(25, 6, "skull");
    miscObjects().trigger();
    dm::TForm12& misc = window().Form12();
    ASSERT_TRUE(misc.isVisible());
    EXPECT_FALSE(window().isEnabled());
    EXPECT_EQ(comboBox(misc, "ComboBox2").currentText(), "goblin");
    comboBox(misc, "ComboBox1").setCurrentIndex(5); // "Book"
    edit(misc, "Edit1").setText("7");
    button(misc, "Button1").click();
    EXPECT_TRUE(window().isEnabled());

    window().Save1Click();
    ASSERT_TRUE(shell->prompts.messages().empty());
    const auto saved = dm::fixtures::readStoredLevel(archive, 0);
    EXPECT_EQ(saved->levelBlock, level());
    const dm::LevelBlock& back = saved->levelBlock;
    EXPECT_EQ(back.object(trap, ObjectRecord::ItemId), 400u);
    EXPECT_EQ(back.objectRecord(trap)[1], 0x61);
    // Quality × 32 + Owner is how kind 16 shows its value. The typed 600 comes back as 88, which
    // is 2 × 32 + 24 in the values test's "string 600" case.
    EXPECT_EQ(back.object(trap, ObjectRecord::Quality) * 32 +
                  back.object(trap, ObjectRecord::Owner),
              88u);
    EXPECT_EQ(back.object(skull, ObjectRecord::ItemId), 304u);
    EXPECT_EQ(back.objectRecord(skull)[1], 0x81);
    // The typed 7 is stored as 519.
    EXPECT_EQ(back.object(skull, ObjectRecord::QuantityOrLink), 519u);
}

} // namespace
