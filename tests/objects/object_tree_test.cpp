// The tile object tree: building it from chains and sub-chains, the node list's positions,
// labels and selection, the names with enchantments, and the side panel's number boxes.

#include "fixtures/level/level_builder.h"
#include "objects/object_fields.h"
#include "objects/object_names.h"
#include "objects/tree_building.h"
#include "uicore/whole_number.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ObjectIndex;
using dm::ObjectRecord;
using dm::TreeNode;

// Flag bits for byte 1 of an object record. Without kQuantity the QuantityOrLink field is read as
// a link, so it is followed or named as one; the torch case and the last name case both rely on
// that.
constexpr std::uint32_t kQuantity = 0x80; // QuantityFlag in byte 1
constexpr std::uint32_t kSpecial = 0x08;
constexpr std::uint32_t kEnchanted = 0x10;

// Object names "item0" … "item511" and spell names "spell0" … "spell511".
const dm::NameLists& names() {
    // Built once, on the first call, and kept for the whole run. Every tree and name in these
    // tests therefore reads the same lists, and label() can rebuild an expected name as "item"
    // followed by the item id.
    static const auto lists = [] {
        auto made = std::make_unique<dm::NameLists>();
        for (std::size_t i = 0; i < dm::NameLists::NameCount; ++i) {
            made->ObjectNames[i] = "item" + std::to_string(i);
            made->SpellNames[i] = "spell" + std::to_string(i);
        }
        return made;
    }();
    return *lists;
}

// Builds the label buildObjectTree writes with names(): the index, three spaces, then the name.
// For example, label(7, 10) gives "7   item10".
std::string label(ObjectIndex index, std::uint32_t itemId) {
    return std::to_string(index) + "   item" + std::to_string(itemId);
}

// Starts the walk at the object in the tile's FirstObject word, as the program itself does.
dm::ObjectTree treeOf(const dm::LevelBlock& level, int x, int y) {
    dm::ObjectTree tree;
    buildObjectTree(tree, level, names(), {x, y},
                    static_cast<ObjectIndex>(level.tile(x, y, dm::TileWord::FirstObject)));
    return tree;
}

// Overwrites the whole of byte 1, so any other flag bit in it is cleared; the name test ORs its
// flags in instead.
void setFlags(dm::LevelBlock& level, ObjectIndex index, std::uint32_t flagByte) {
    level.objectRecord(index)[1] = static_cast<std::uint8_t>(flagByte);
}

// The tile's chain sits at depth 0 and the chest's contents at depth 1. The coin is the chest's
// first child, so it has no previous sibling. The key's previous sibling is the chest at position
// 1, skipping the chest's children at positions 2 and 3.
TEST(ObjectTreeBuilding, AChainOfThreeWithAContainerOfTwoInNextOrder) {
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex torch = builder.addObject(4, 5, 10);
    const ObjectIndex chest = builder.addObject(4, 5, 11);
    const ObjectIndex coin = builder.addContent(chest, 12);
    const ObjectIndex guard = builder.addContent(chest, 13, dm::ObjectKind::Mobile);
    const ObjectIndex key = builder.addObject(4, 5, 14);
    // A quantity of 5 is no link, although 5 would name an object.
    builder.level().setObject(torch, ObjectRecord::QuantityOrLink, 5);
    setFlags(builder.level(), torch, kQuantity);

    const dm::ObjectTree tree = treeOf(builder.level(), 4, 5);
    const std::vector<TreeNode> expected{{label(torch, 10), 0},
                                         {label(chest, 11), 0},
                                         {label(coin, 12), 1},
                                         {label(guard, 13), 1},
                                         {label(key, 14), 0}};
    EXPECT_EQ(tree.nodes(), expected);
    EXPECT_EQ(tree.objectAt(3), guard);
    EXPECT_EQ(tree.parentOf(3), 1u);
    EXPECT_EQ(tree.previousSibling(3), 2u);
    EXPECT_EQ(tree.previousSibling(2), std::nullopt);
    EXPECT_EQ(tree.previousSibling(4), 1u);
}

TEST(ObjectTreeBuilding, ChainsThatLoopBackAreCutAndSharedContentsExpandOnce) {
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex a = builder.addObject(0, 0, 1);
    const ObjectIndex b = builder.addObject(0, 0, 2);
    const ObjectIndex inner = builder.addContent(a, 3);
    dm::LevelBlock& level = builder.level();
    level.setObject(b, ObjectRecord::Next, a);               // the tile's chain loops
    level.setObject(inner, ObjectRecord::QuantityOrLink, a); // a holds itself, through inner
    level.setObject(b, ObjectRecord::QuantityOrLink, inner); // b holds a's contents too

    const dm::ObjectTree tree = treeOf(level, 0, 0);
    // The tile's chain a, b is cut where it comes back to a; so is a's chain again under inner.
    // b is expanded where the walk meets it first (under inner), and never again.
    const std::vector<TreeNode> expected{{label(a, 1), 0}, {label(inner, 3), 1}, {label(a, 1), 2},
                                         {label(b, 2), 2}, {label(inner, 3), 3}, {label(b, 2), 0}};
    // The second inner and the top-level b are listed as leaves. Each object's contents are
    // expanded only where the walk first meets it.
    EXPECT_EQ(tree.nodes(), expected);
}

TEST(ObjectTreeBuilding, TheWalkStopsAfter101Passes) {
    // Each object holds the next one: a nesting 150 deep.
    dm::fixtures::LevelBuilder builder;
    ObjectIndex holder = builder.addObject(9, 9, 1);
    for (int depth = 1; depth < 150; ++depth)
        holder = builder.addContent(holder, 1);
    const dm::ObjectTree tree = treeOf(builder.level(), 9, 9);
    // Depths 0 to 100 are expanded. The node at depth 101 is listed, but its own content is not
    // followed, so the limit counts expansions, not nodes.
    ASSERT_EQ(tree.size(), 102u); // 101 expanded nodes and the child of the last one
    EXPECT_EQ(tree.nodes().back().depth, 101);
}

// Trace: a, b under a, c; c selected at 2. Inserting at the top moves every node down one, so the
// selection goes to 3 and still names 302. The paste goes under 300, now at 1, as its first child
// at 2. Erasing 300 takes 303 and 301 with it, leaving 5 and 302, selected at 1. Erasing the
// selected node clears the selection, and the tile from startFor stays.
TEST(ObjectTreeNodes, InsertionsAndDeletionsKeepTheSelectionOnItsNode) {
    dm::ObjectTree tree;
    tree.startFor({1, 2});
    tree.appendChild(std::nullopt, "300   a");
    tree.appendChild(0, "301   b");
    tree.appendChild(std::nullopt, "302   c");
    tree.select(2);
    EXPECT_EQ(tree.insertFirstChild(std::nullopt, "5    New Mobile Object"), 0u);
    EXPECT_EQ(tree.selected(), 3u);
    EXPECT_EQ(tree.selectedObjectIndex(), 302);
    EXPECT_EQ(tree.insertFirstChild(1, "303    Paste Object"), 2u);
    tree.erase(1); // 300 with its two children
    EXPECT_EQ(tree.selected(), 1u);
    EXPECT_EQ(tree.objectAt(0), 5);
    tree.erase(1);
    EXPECT_EQ(tree.selected(), std::nullopt);
    EXPECT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree.tile()->y, 2);
}

// The label "ab  broken" yields no number and is passed over. 301 is reported at its first node,
// the child at 2, not the later top-level one at 3.
TEST(ObjectTreeNodes, AnObjectIsFoundAtItsFirstNodeAndNodesWithoutANumberAreSkipped) {
    dm::ObjectTree tree;
    tree.startFor({1, 2});
    tree.appendChild(std::nullopt, "ab  broken");
    tree.appendChild(std::nullopt, "300   a");
    tree.appendChild(1, "301   b");
    tree.appendChild(std::nullopt, "301   b again");
    EXPECT_EQ(tree.positionOf(301), 2u);
    EXPECT_EQ(tree.positionOf(300), 1u);
    EXPECT_EQ(tree.positionOf(302), std::nullopt);
}

// Only the first four characters are read. "7    New Object" gives "7   " and so 7, while "ab  7"
// throws even though a 7 follows later.
TEST(ObjectTreeNodes, TheIndexIsReadFromTheLabelsFirstFourCharacters) {
    EXPECT_EQ(dm::labelObjectIndex("1023   x"), 1023);
    EXPECT_EQ(dm::labelObjectIndex("7    New Object"), 7);
    EXPECT_THROW(dm::labelObjectIndex("ab  7"), dm::InvalidWholeNumber);
}

// Each case writes its item id, flags and value into record 300 of a fresh level and compares the
// label. A value of 511, or a missing quantity flag, leaves the bare item name.
TEST(ObjectNames, EnchantedObjectsNameTheirSpell) {
    struct Case {
        std::uint32_t itemId;
        std::uint32_t flags;
        std::uint32_t value;
        std::string name;
    };
    const Case cases[] = {
        {3, kQuantity | kEnchanted, 705, "item3 of spell449"},
        {20, kQuantity | kEnchanted | kSpecial, 705, "item20 of spell465"},
        {3, kQuantity | kEnchanted | kSpecial, 832, "item3 of spell112"},
        {3, kQuantity | kEnchanted, 833, "item3 of spell321"},
        {3, kQuantity | kEnchanted | kSpecial, 660, "item3"}, // 656 … 703 only without the flag
        {3, kQuantity | kEnchanted, 511, "item3"},
        {3, kEnchanted, 705, "item3"}, // no quantity flag: a link
    };
    for (const Case& c : cases) {
        dm::LevelBlock level;
        level.setObject(300, ObjectRecord::ItemId, c.itemId);
        // ORs the flags into byte 1 instead of overwriting it, so bits already in that byte stay
        // as they are.
        level.objectRecord(300)[1] |= static_cast<std::uint8_t>(c.flags);
        level.setObject(300, ObjectRecord::QuantityOrLink, c.value);
        // Streams the value so a failing case can be told apart.
        EXPECT_EQ(dm::objectNameLabel(level, 300, names()), c.name) << c.value;
    }
}

TEST(ObjectFields, BoxesStoreTheFieldsWidthAndSelectTheOwnerItem) {
    dm::LevelBlock level;
    level.setObject(300, ObjectRecord::QuantityOrLink, 3);
    // 70 is wider than the field. What is kept is 6, that is 70 minus 64, and no owner list item
    // is chosen; 28 fits and selects item 28.
    const auto seventy = dm::editOwner(level, 300, "70");
    ASSERT_TRUE(seventy);
    EXPECT_EQ(seventy->listItem, std::nullopt);
    EXPECT_EQ(level.object(300, ObjectRecord::Owner), 6u);
    EXPECT_EQ(level.object(300, ObjectRecord::QuantityOrLink), 3u); // shares the byte
    EXPECT_EQ(dm::editOwner(level, 300, "28")->listItem, 28);
    // Empty text is refused, and the Owner field keeps 28.
    EXPECT_FALSE(dm::editOwner(level, 300, ""));
    EXPECT_EQ(level.object(300, ObjectRecord::Owner), 28u);

    level.setObject(300, ObjectRecord::Quality, 33);
    // 1100 is kept as 76, that is 1100 minus 1024. In the same way, "-1" in QuantityOrLink becomes
    // 1023, and Quality is left untouched.
    dm::editNext(level, 300, "1100");
    EXPECT_EQ(level.object(300, ObjectRecord::Next), 76u);
    EXPECT_EQ(level.object(300, ObjectRecord::Quality), 33u);
    dm::editQuantityOrLink(level, 300, "-1");
    EXPECT_EQ(level.object(300, ObjectRecord::QuantityOrLink), 1023u);
    // Text that is not a whole number throws, and Next keeps 76.
    EXPECT_THROW(dm::editNext(level, 300, "x1"), dm::InvalidWholeNumber);
    EXPECT_EQ(level.object(300, ObjectRecord::Next), 76u);
}

} // namespace
