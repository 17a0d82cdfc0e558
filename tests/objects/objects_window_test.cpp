// The Objects mode in the main window on the demo's showcase level, driven by mouse clicks on the
// map, the tree and the buttons: select, create, delete, copy and paste objects, save, reload and
// find the same tree.

#include "find_child.h"
#include "objects/object_fields.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "objects/tree_building.h"
#include "showcase_window.h"
#include "test_mouse.h"
#include "texts/demo_names.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using dm::TileWord;

void click(QWidget& widget) {
    dm::test::leftClick(widget, widget.rect().center());
}

// The chest of the entrance hall (12, 11): a coin, an enchanted potion and a sack with a ring and a
// ruby. The guard at (10, 7) carries a key.
constexpr dm::Point kChestTile{12, 11};
constexpr dm::Point kGuardTile{10, 7};

class ObjectsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        installation = dm::test::installationWithPictures("objects_window");
        dm::test::writeText(installation.program("objects.lst"),
                            dm::test::nameListText(4, dm::demo::objectNames()));
        dm::test::writeText(installation.program("spells.lst"),
                            dm::test::nameListText(6, dm::demo::spellNames()));
        shell = std::make_unique<dm::test::Shell>(installation);
        archive = dm::test::openShowcaseInObjectsMode(*shell, installation, "objects.ark");
    }

    dm::TForm1& window() { return *shell->window; }
    dm::ObjectPanel& objects() { return window().objectPanel(); }
    dm::ObjectTreeView& treeView() {
        return dm::test::panelChild<dm::ObjectTreeView>(window(), "TreeView1");
    }
    dm::LevelBlock& level() { return window().session().Level->levelBlock; }

    void clickTile(dm::Point tile) {
        dm::test::leftClick(window().clientArea(), dm::test::tileCentre(tile.x, tile.y));
    }
    void clickNode(std::size_t position) {
        QTreeWidgetItem* item = treeView().itemAtPosition(position);
        ASSERT_NE(item, nullptr) << position;
        dm::test::leftClick(*treeView().viewport(), treeView().visualItemRect(item).center());
    }
    // The labels the tree view shows, in depth-first order, indented by depth.
    std::vector<std::string> shownLabels() {
        std::vector<std::string> labels;
        for (std::size_t p = 0; QTreeWidgetItem* item = treeView().itemAtPosition(p); ++p) {
            int depth = 0;
            for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
                ++depth;
            labels.push_back(std::string(2 * static_cast<std::size_t>(depth), ' ') +
                             item->text(0).toStdString());
        }
        return labels;
    }
    std::vector<std::string> labelsBuiltFromLevel(dm::Point tile) {
        dm::ObjectTree tree;
        const auto first =
            static_cast<dm::ObjectIndex>(level().tile(tile.x, tile.y, TileWord::FirstObject));
        dm::buildObjectTree(tree, level(), window().session().Names, tile, first);
        std::vector<std::string> labels;
        for (const dm::TreeNode& node : tree.nodes())
            labels.push_back(std::string(2 * static_cast<std::size_t>(node.depth), ' ') +
                             node.label);
        return labels;
    }

    dm::test::Installation installation;
    std::string archive;
    std::unique_ptr<dm::test::Shell> shell;
};

TEST_F(ObjectsWindow, AClickedTileShowsItsTreeAndASelectedNodeItsFields) {
    clickTile(kChestTile);
    const std::vector<std::string> labels = shownLabels();
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_NE(labels[0].find("   wooden chest"), std::string::npos) << labels[0];
    EXPECT_EQ(labels[4].substr(0, 4), "    "); // the ring lies two levels deep, in the sack
    EXPECT_FALSE(dm::test::panelChild<QLineEdit>(window(), "Edit4").isEnabled());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "DeleteObject1").isEnabled());

    clickNode(2); // the potion
    EXPECT_TRUE(dm::test::panelChild<QLineEdit>(window(), "Edit4").isEnabled());
    EXPECT_TRUE(dm::test::child<QAction>(window(), "DeleteObject1").isEnabled() &&
                dm::test::child<QAction>(window(), "CopyObject1").isEnabled());
    const dm::ObjectIndex potion = *objects().tree().selectedObjectIndex();
    EXPECT_EQ(dm::test::panelChild<QLineEdit>(window(), "Edit5").text().toUInt(),
              level().object(potion, ObjectRecord::QuantityOrLink));
    EXPECT_NE(dm::test::panelChild<QLabel>(window(), "Label8")
                  .text()
                  .indexOf(QStringLiteral("red potion of ")),
              -1)
        << dm::test::panelChild<QLabel>(window(), "Label8").text().toStdString();

    dm::test::panelChild<QLineEdit>(window(), "Edit4").setText(QStringLiteral("70"));
    EXPECT_EQ(level().object(potion, ObjectRecord::Owner), 6u);
    EXPECT_EQ(dm::test::panelChild<QComboBox>(window(), "ComboBox2").currentIndex(), -1);
    dm::test::panelChild<QComboBox>(window(), "ComboBox2").setCurrentIndex(3);
    Q_EMIT dm::test::panelChild<QComboBox>(window(), "ComboBox2").activated(3);
    EXPECT_EQ(dm::test::panelChild<QLineEdit>(window(), "Edit4").text(), "3");
    EXPECT_EQ(level().object(potion, ObjectRecord::Owner), 3u);

    // A link typed into the box changes the level, not the tree, until the tile is clicked again.
    dm::test::panelChild<QLineEdit>(window(), "Edit6").setText(QStringLiteral("0"));
    EXPECT_EQ(shownLabels(), labels);
    clickTile(kChestTile);
    EXPECT_EQ(shownLabels().size(), 3u); // the sack behind the potion is cut off
}

TEST_F(ObjectsWindow, CreatedDeletedAndPastedObjectsAreSavedAndShowAgainAfterAReload) {
    clickTile(kGuardTile);
    clickNode(0); // the guard
    dm::test::child<QAction>(window(), "CopyObject1").trigger();
    clickTile(kChestTile);
    EXPECT_TRUE(dm::test::child<QAction>(window(), "PasteObject1").isEnabled());
    EXPECT_FALSE(dm::test::child<QAction>(window(), "CopyObject1").isEnabled());

    click(dm::test::panelChild<QPushButton>(window(),
                                            "Button2")); // a static object heads the tile's chain
    clickNode(1);                                        // the chest
    dm::test::panelChild<QCheckBox>(window(), "CheckBox3").setChecked(true);
    click(dm::test::panelChild<QPushButton>(window(), "Button4")); // a mobile inside the chest
    dm::test::child<QAction>(window(), "PasteObject1")
        .trigger(); // the guard's copy, inside the chest too
    clickNode(6);   // the sack
    dm::test::child<QAction>(window(), "DeleteObject1").trigger();

    const std::vector<std::string> shown = shownLabels();
    ASSERT_EQ(shown.size(), 6u); // the sack went with its ring and ruby
    EXPECT_EQ(shown[0].substr(shown[0].find(' ')), "    New Object");
    EXPECT_NE(shown[2].find("    Paste Object"), std::string::npos);
    EXPECT_NE(shown[3].find("    New Mobile Object"), std::string::npos);
    EXPECT_TRUE(shell->prompts.messages().empty()) << shell->prompts.messages().front();

    // Rebuilt, the pasted copy of the guard also shows the key it shares with the guard.
    const std::vector<std::string> expected = labelsBuiltFromLevel(kChestTile);
    ASSERT_EQ(expected.size(), shown.size() + 1);
    window().Save1Click();
    window().Reload1Click();
    EXPECT_TRUE(shownLabels().empty()); // a reload clears the tree
    clickTile(kChestTile);
    EXPECT_EQ(shownLabels(), expected);
    const dm::ObjectIndex pasted = objects().tree().objectAt(2);
    EXPECT_EQ(level().object(pasted, ObjectRecord::NpcHomeX), unsigned{kChestTile.x});
}

// After an edit every box shows what the level holds: a Sp-Linked New into the chest changes the
// chest's link, and its Link box says so at once, so typing there starts from the real value.
TEST_F(ObjectsWindow, AfterAnEditTheBoxesShowWhatTheLevelHolds) {
    clickTile(kChestTile);
    clickNode(0); // the chest
    const dm::ObjectIndex chest = *objects().tree().selectedObjectIndex();
    const QString linkBefore = dm::test::panelChild<QLineEdit>(window(), "Edit5").text();
    dm::test::panelChild<QCheckBox>(window(), "CheckBox3").setChecked(true);
    click(dm::test::panelChild<QPushButton>(window(), "Button2"));
    ASSERT_TRUE(shell->prompts.messages().empty()) << shell->prompts.messages().front();
    ASSERT_EQ(objects().tree().selectedObjectIndex(), chest); // the selection stays on the chest
    const dm::ObjectFieldTexts held = dm::objectFieldTexts(level(), chest);
    EXPECT_EQ(dm::test::panelChild<QLineEdit>(window(), "Edit4").text().toStdString(), held.owner);
    EXPECT_EQ(dm::test::panelChild<QLineEdit>(window(), "Edit5").text().toStdString(),
              held.quantityOrLink);
    EXPECT_EQ(dm::test::panelChild<QLineEdit>(window(), "Edit6").text().toStdString(), held.next);
    EXPECT_NE(dm::test::panelChild<QLineEdit>(window(), "Edit5").text(),
              linkBefore); // the chest now links to the new object
}

TEST_F(ObjectsWindow, PropertyCommandsFollowTheirScopeAndGetTheSelectedObject) {
    std::vector<dm::ObjectIndex> opened;
    const auto record = [&](dm::ObjectIndex index) { opened.push_back(index); };
    QAction& mobileOnly =
        objects().addPropertyCommand("Mobile", dm::ObjectScope::MobileOnly, record);
    QAction& staticOnly =
        objects().addPropertyCommand("Static", dm::ObjectScope::StaticOnly, record);
    QAction& any = objects().addPropertyCommand("Any", dm::ObjectScope::AnyObject, record);
    clickTile(kGuardTile);
    clickNode(0); // the guard
    EXPECT_TRUE(mobileOnly.isEnabled() && any.isEnabled());
    EXPECT_FALSE(staticOnly.isEnabled());
    clickNode(1); // its key: the mobile command goes off
    EXPECT_TRUE(staticOnly.isEnabled() && any.isEnabled());
    EXPECT_FALSE(mobileOnly.isEnabled());
    staticOnly.trigger();
    EXPECT_EQ(opened, std::vector<dm::ObjectIndex>{objects().tree().objectAt(1)});

    clickTile(kGuardTile);
    EXPECT_FALSE(mobileOnly.isEnabled() || staticOnly.isEnabled() || any.isEnabled());
    clickNode(0);
    dm::test::child<QComboBox>(window().sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Terrain));
    EXPECT_FALSE(mobileOnly.isEnabled() || any.isEnabled() ||
                 dm::test::child<QAction>(window(), "DeleteObject1").isEnabled());
}

// The window's own static-only commands, after a static object and then a mobile were selected
// in the tree by mouse and keys: off for the mobile, and refused if run for it all the same.
TEST_F(ObjectsWindow, StaticOnlyCommandsGoOffWhenAMobileIsSelectedAfterAStaticObject) {
    const auto command = [&](const char* caption) -> QAction& {
        return dm::test::editCommand(window(), QString::fromLatin1(caption));
    };
    QAction& traps = command("Triggers/Traps");
    QAction& misc = command("Misc. Objects (Lock/Key/Book etc.)");
    QAction& special = command("Object Special (Enchantments)");
    QAction& mobileInfo = command("Mobile Object Extra Info");
    QAction& flags = command("Object Flags");
    const auto staticOnlyOn = [&] {
        return traps.isEnabled() && misc.isEnabled() && special.isEnabled();
    };
    const auto staticOnlyOff = [&] {
        return !traps.isEnabled() && !misc.isEnabled() && !special.isEnabled();
    };
    clickTile(kGuardTile);
    clickNode(1); // the key the guard carries
    EXPECT_TRUE(staticOnlyOn() && flags.isEnabled());
    EXPECT_FALSE(mobileInfo.isEnabled());
    clickNode(0); // the guard
    EXPECT_TRUE(staticOnlyOff());
    EXPECT_TRUE(mobileInfo.isEnabled() && flags.isEnabled());
    QTest::keyClick(&treeView(), Qt::Key_Down); // the key again
    EXPECT_TRUE(staticOnlyOn());
    EXPECT_FALSE(mobileInfo.isEnabled());
    QTest::keyClick(&treeView(), Qt::Key_Up);
    EXPECT_TRUE(staticOnlyOff());

    const dm::ObjectIndex guard = *objects().tree().selectedObjectIndex();
    ASSERT_LT(guard, 256);
    const dm::LevelBlock before = level();
    for (QAction* wrongKind : {&traps, &misc}) {
        wrongKind->setEnabled(true); // as if an event had left it on
        wrongKind->trigger();
        EXPECT_TRUE(window().isEnabled()) << "no dialog is open";
    }
    EXPECT_EQ(shell->prompts.messages(),
              (std::vector<std::string>{
                  dm::wrongKindMessage("Triggers/Traps", dm::ObjectScope::StaticOnly, guard),
                  dm::wrongKindMessage("Misc. Objects (Lock/Key/Book etc.)",
                                       dm::ObjectScope::StaticOnly, guard)}));
    EXPECT_TRUE(level() == before);
}

TEST_F(ObjectsWindow, TheShortcutsCopyPasteAndDeleteFromTheTree) {
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    clickTile(kChestTile);
    clickNode(1); // the coin
    QTest::keyClick(&treeView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(objects().copyBuffer().holdsObject());
    clickTile(kChestTile);
    QTest::keyClick(&treeView(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownLabels().size(), 7u);
    clickNode(0);
    QTest::keyClick(&treeView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(shownLabels().size(), 6u);
}

TEST_F(ObjectsWindow, TheCopyBufferOutlivesALevelChange) {
    clickTile(kGuardTile);
    clickNode(0);
    dm::test::child<QAction>(window(), "CopyObject1").trigger();
    const auto whoAmI =
        level().object(*objects().tree().selectedObjectIndex(), ObjectRecord::NpcWhoAmI);
    shell->chooser.answer(dm::fixtures::ScriptedLevelChooser::chosen(1));
    window().ChangeLevel1Click();
    ASSERT_EQ(window().session().Level->levelNumber, 1);
    EXPECT_TRUE(shownLabels().empty());
    clickTile({20, 20});
    ASSERT_TRUE(dm::test::child<QAction>(window(), "PasteObject1").isEnabled());
    dm::test::child<QAction>(window(), "PasteObject1").trigger();
    const auto pasted = static_cast<dm::ObjectIndex>(level().tile(20, 20, TileWord::FirstObject));
    ASSERT_GT(pasted, 0);
    EXPECT_LT(pasted, 256);
    EXPECT_EQ(level().object(pasted, ObjectRecord::NpcWhoAmI), whoAmI);
    EXPECT_EQ(level().object(pasted, ObjectRecord::NpcHomeX), 20u);
}

TEST_F(ObjectsWindow, ANewObjectWithNoFreeRecordLeftIsRefusedWithAMessage) {
    clickTile(kChestTile);
    level().setCounter(dm::LevelCounters::StaticFreeTop, dm::kEmptyFreeTop);
    const std::vector<std::string> before = shownLabels();
    click(dm::test::panelChild<QPushButton>(window(), "Button2"));
    EXPECT_EQ(shell->prompts.messages(),
              std::vector<std::string>{dm::noFreeObjectMessage(dm::ObjectKind::Static)});
    EXPECT_EQ(shownLabels(), before);
}

TEST_F(ObjectsWindow, AClickOnAnotherTileOutsideTheObjectsModeEmptiesTheTree) {
    clickTile(kChestTile);
    dm::test::child<QComboBox>(window().sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Terrain));
    clickTile(kGuardTile);
    dm::test::child<QComboBox>(window().sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Objects));
    EXPECT_TRUE(shownLabels().empty());
    const auto guard = level().tile(kGuardTile.x, kGuardTile.y, TileWord::FirstObject);
    click(dm::test::panelChild<QPushButton>(
        window(), "Button2")); // lands on the guard's tile, where the tree belongs
    EXPECT_EQ(level().object(static_cast<dm::ObjectIndex>(
                                 level().tile(kGuardTile.x, kGuardTile.y, TileWord::FirstObject)),
                             ObjectRecord::Next),
              guard);
}

} // namespace
