// The property dialogs opened from the main window's Edit menu on objects of the demo's showcase
// level: each changes a value, OK stores it, Save writes it, and the archive holds it.

#include "archive/read_archive_directory.h"
#include "dialogs/enchantment_dialog.h"
#include "dialogs/flags_dialog.h"
#include "dialogs/mobile_info_dialog.h"
#include "find_child.h"
#include "fixtures/level/stored_level.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "showcase_window.h"
#include "viewforms/side_panel.h"

#include "named_controls.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace dm {
namespace {

// The guard of the entrance hall; the chest beside it holds an enchanted potion.
constexpr Point kGuardTile{10, 7};
constexpr Point kChestTile{12, 11};

// SetUp builds an installation with pictures, starts the shell on it, and opens the showcase level
// in Objects mode as properties.ark. It keeps the archive path so that stored() can read back what
// Save wrote.
class PropertyDialogsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        installation = test::installationWithPictures("property_dialogs_window");
        shell = std::make_unique<test::Shell>(installation);
        archive = test::openShowcaseInObjectsMode(*shell, installation, "properties.ark");
    }

    TForm1& window() { return *shell->window; }
    LevelBlock& level() { return window().session().Level->levelBlock; }

    QAction& command(const char* caption) { return test::editCommand(window(), caption); }
    bool enabled(const char* caption) { return command(caption).isEnabled(); }

    // Clicks the tile in the Objects mode, then selects the node at `position` of its tree.
    ObjectIndex select(Point tile, std::size_t position) {
        // The click goes to the side panel at the tile's centre, which fills the object tree with
        // what lies on that tile.
        const QPoint centre = test::tileCentre(tile.x, tile.y);
        window().sidePanel().FormMouseDown(centre.x(), centre.y());
        ObjectTreeView& tree = dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1");
        QTreeWidgetItem* item = tree.itemAtPosition(position);
        EXPECT_NE(item, nullptr);
        tree.setCurrentItem(item);
        // The object index is read from the first four characters of the node's text.
        return static_cast<ObjectIndex>(item->text(0).left(4).trimmed().toInt());
    }

    // Reads level 0 back from the archive, as written by the last Save.
    std::unique_ptr<CurrentLevel> stored() const { return fixtures::readStoredLevel(archive, 0); }

    test::Installation installation;
    std::string archive;
    std::unique_ptr<test::Shell> shell;
};

TEST_F(PropertyDialogsWindow, EditedValuesAreSavedIntoTheArchive) {
    // The Edit menu's property commands stay disabled until an object is selected.
    EXPECT_FALSE(enabled("Object Flags"));
    const ObjectIndex guard = select(kGuardTile, 0);
    // A guard below 256 enables Flags and Mobile Extra Info but not Object Special.
    ASSERT_LT(guard, 256);
    EXPECT_TRUE(enabled("Object Flags"));
    EXPECT_TRUE(enabled("Mobile Object Extra Info"));
    EXPECT_FALSE(enabled("Object Special (Enchantments)"));

    command("Mobile Object Extra Info").trigger();
    TForm4& mobileInfo = window().Form4();
    ASSERT_TRUE(mobileInfo.isVisible());
    EXPECT_FALSE(window().isEnabled());
    test::edit(mobileInfo, "Edit4").setText("33");
    test::comboBox(mobileInfo, "ComboBox1").setCurrentIndex(0); // "Hostile"
    test::button(mobileInfo, "Button1").click();
    EXPECT_TRUE(window().isEnabled());

    command("Object Flags").trigger();
    TForm3& flags = window().Form3();
    ASSERT_TRUE(flags.isVisible());
    test::checkBox(flags, "CheckBox4").click(); // "Invisible:"
    test::button(flags, "Button1").click();

    // The chest, its gold and then the enchanted potion.
    const ObjectIndex potion = select(kChestTile, 2);
    // The potion, at 256 or above, is the kind of object Object Special is enabled for.
    ASSERT_GE(potion, 256);
    EXPECT_TRUE(enabled("Object Special (Enchantments)"));
    command("Object Special (Enchantments)").trigger();
    TForm5& special = window().Form5();
    ASSERT_TRUE(special.isVisible());
    EXPECT_EQ(test::comboBox(special, "ComboBox1").currentText(), "Magic4");
    test::comboBox(special, "ComboBox1").setCurrentIndex(4); // "Magic2"
    // setCurrentIndex does not emit activated, since Qt emits that signal only for user choices,
    // so the test emits it to run the dialog's handler as a user's pick would.
    Q_EMIT test::comboBox(special, "ComboBox1").activated(4);
    test::listBox(special, "ListBox1").setCurrentRow(0);
    test::button(special, "OK").click();
    EXPECT_TRUE(window().isEnabled());

    // The expected level is the demo level with exactly the five edits made above, so any other
    // byte that changed fails the comparison.
    LevelBlock expected = demo::showcaseLevel().level;
    expected.setObject(guard, ObjectRecord::NpcHomeX, 33);
    expected.setObject(guard, ObjectRecord::NpcAttitude, 0);
    expected.setObject(guard, ObjectRecord::InvisibleFlag, 1);
    expected.setObject(potion, ObjectRecord::SpecialObjectFlag, 1);
    expected.setObject(potion, ObjectRecord::QuantityOrLink, 832);
    EXPECT_EQ(level(), expected);

    // Save must raise no message, and the archive must then hold the same level block as memory.
    window().Save1Click();
    EXPECT_TRUE(shell->prompts.messages().empty());
    EXPECT_EQ(stored()->levelBlock, expected);
}

TEST_F(PropertyDialogsWindow, CancelChangesNothing) {
    select(kChestTile, 2);
    const LevelBlock before = level();
    command("Object Special (Enchantments)").trigger();
    test::comboBox(window().Form5(), "ComboBox1").setCurrentIndex(2);
    Q_EMIT test::comboBox(window().Form5(), "ComboBox1").activated(2);
    test::listBox(window().Form5(), "ListBox1").setCurrentRow(5);
    // Button1 is Object Special's Cancel; Flags is then left by its close box, so both ways out
    // are covered.
    test::button(window().Form5(), "Button1").click();
    command("Object Flags").trigger();
    test::checkBox(window().Form3(), "CheckBox1").click();
    window().Form3().close();
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(level(), before);
}

} // namespace
} // namespace dm
