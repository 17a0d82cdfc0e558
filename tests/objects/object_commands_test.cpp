// The object commands on a level and its tree: new objects on the floor and inside others, delete,
// copy and paste, and what they do with the free lists and the active mobiles.

#include "common/little_endian.h"
#include "fixtures/level/level_builder.h"
#include "objects/object_allocation.h"
#include "objects/object_commands.h"
#include "objects/tree_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using dm::ObjectIndex;
using dm::ObjectKind;
using dm::ObjectRecord;
using dm::TileWord;

// The one tile that every fixture object lies on.
constexpr int kX = 7;
constexpr int kY = 40;
constexpr std::uint8_t kQuantityFlag = 0x80;  // in byte 1
constexpr std::uint8_t kSpecialFlag = 0x08;   // in byte 1
constexpr std::uint8_t kEnchantedFlag = 0x10; // in byte 1
// Like the flags above, it is ORed into byte 1 of a record; set there, it makes the quantity field
// a link.
constexpr std::uint8_t kDoorDirectionFlag = 0x20;

// A copy buffer with only its kind set and its bytes left as default; tests use it where the kind
// alone decides the outcome.
dm::CopyBuffer copied(ObjectKind kind) {
    dm::CopyBuffer buffer;
    buffer.kind = kind == ObjectKind::Mobile ? dm::CopyBuffer::Mobile : dm::CopyBuffer::Static;
    return buffer;
}

// A tile at floor height 3 holding a chest (with a coin and a ring) and then a lamp.
class ObjectCommands : public ::testing::Test {
  protected:
    // The chest is added first, so it heads the tile's chain with the lamp behind it, and the coin
    // and ring are its contents. After rebuild the tree positions are 0 chest, 1 coin, 2 ring, 3
    // lamp; the labels in the tests show these are objects 256 to 259.
    void SetUp() override {
        builder.tile(kX, kY, 1, 3);
        chest = builder.addObject(kX, kY, 20);
        coin = builder.addContent(chest, 21);
        ring = builder.addContent(chest, 22);
        lamp = builder.addObject(kX, kY, 23);
        rebuild();
    }

    dm::LevelBlock& level() { return builder.level(); }
    // Builds the tree for the fixture tile from the tile's current first object; tests that edit
    // records directly call it so the tree matches them again.
    void rebuild() { dm::buildObjectTree(tree, level(), *names, {kX, kY}, first()); }
    // Reads the tile's FirstObject word, the head of its floor chain.
    ObjectIndex first() const {
        return static_cast<ObjectIndex>(builder.level().tile(kX, kY, TileWord::FirstObject));
    }
    std::uint32_t field(ObjectIndex index, dm::BitField f) { return level().object(index, f); }
    // Runs `command` and expects it refused with `refusal`, the level and the tree unchanged.
    void expectRefused(const std::function<dm::CommandOutcome()>& command,
                       const std::string& refusal) {
        // Takes a snapshot of the bytes, labels and selection before the command, so any write
        // made before the refusal shows up as a difference.
        const dm::LevelBlock before = level();
        const std::vector<std::string> shown = labels();
        const auto selected = tree.selected();
        const dm::CommandOutcome outcome = command();
        EXPECT_EQ(outcome.refusal, refusal);
        EXPECT_FALSE(outcome.changed);
        // Comparing against an optional offset makes a failure report the first differing byte
        // rather than two whole blocks.
        EXPECT_EQ(firstChangedByte(before, level()), std::nullopt);
        EXPECT_EQ(labels(), shown);
        EXPECT_EQ(tree.selected(), selected);
    }
    static std::optional<std::size_t> firstChangedByte(const dm::LevelBlock& a,
                                                       const dm::LevelBlock& b) {
        // This form of mismatch reads b for as many bytes as a has, so b must be at least as long
        // as a.
        const auto [at, _] = std::mismatch(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
        if (at == a.bytes().end())
            return std::nullopt;
        return static_cast<std::size_t>(at - a.bytes().begin());
    }
    // Indents each label by two spaces per depth, so contents appear under their container, as in
    // "  257   ".
    std::vector<std::string> labels() const {
        std::vector<std::string> result;
        for (const dm::TreeNode& node : tree.nodes())
            result.push_back(std::string(2 * static_cast<std::size_t>(node.depth), ' ') +
                             node.label);
        return result;
    }

    std::unique_ptr<dm::NameLists> names = std::make_unique<dm::NameLists>();
    dm::fixtures::LevelBuilder builder;
    dm::ObjectTree tree;
    // Filled in by SetUp with the indices the builder hands out.
    ObjectIndex chest = 0, coin = 0, ring = 0, lamp = 0;
};

TEST_F(ObjectCommands, ANewStaticObjectWithNothingSelectedHeadsTheTilesChainOnTheFloor) {
    // Gives slot 260 a heading before it is taken, to show that the new object keeps the heading
    // with its lowest bit cleared: 7 becomes 6.
    level().setObject(260, ObjectRecord::Heading, 7);
    // With the static top at 763, the slot taken is 260, as the expectations below show.
    ASSERT_EQ(dm::freeListTop(level(), ObjectKind::Static), 763);
    const dm::CommandOutcome outcome = dm::newObject(level(), tree, ObjectKind::Static, false);
    EXPECT_TRUE(outcome.changed && outcome.refusal.empty());
    EXPECT_EQ(first(), 260);
    EXPECT_EQ(field(260, ObjectRecord::Next), chest);
    // A new floor object on this tile of floor height 3 gets height 24, while contents keep height
    // 0.
    EXPECT_EQ(field(260, ObjectRecord::Height), 24u);
    EXPECT_EQ(field(260, ObjectRecord::Heading), 6u); // its lowest bit cleared
    // The fixture objects have no names, so their labels are just the index and padding; the new
    // one heads the list at depth 0.
    EXPECT_EQ(labels(), (std::vector<std::string>{"260    New Object", "256   ", "  257   ",
                                                  "  258   ", "259   "}));
    EXPECT_EQ(tree.selected(), std::nullopt);
    // A fresh build from the level has as many nodes as the tree the command edited in place.
    dm::ObjectTree rebuilt;
    dm::buildObjectTree(rebuilt, level(), *names, {kX, kY}, first());
    EXPECT_EQ(rebuilt.size(), tree.size());
}

TEST_F(ObjectCommands, ANewSpLinkedMobileGoesIntoTheSelectedChestAndBecomesActive) {
    // Fills ItemId and the low bits of byte 22 in the slot that will be taken, to check which bits
    // the new mobile resets and which it keeps.
    level().setObject(1, ObjectRecord::ItemId, 0x1FF);
    level().objectRecord(1)[22] = 0x0F;
    tree.select(0);
    dm::newObject(level(), tree, ObjectKind::Mobile, true);
    // With sp-linked set, the new object heads the selected chest's contents: the chest's link
    // names slot 1, and slot 1's Next names the former first content, the coin.
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), 1u);
    EXPECT_EQ(field(1, ObjectRecord::Next), coin);
    EXPECT_EQ(field(1, ObjectRecord::Height), 0u); // contents keep their height
    EXPECT_EQ(field(1, ObjectRecord::ItemId), 0x140u);
    EXPECT_EQ(field(1, ObjectRecord::NpcHomeX), unsigned{kX});
    EXPECT_EQ(field(1, ObjectRecord::NpcHomeY), unsigned{kY});
    EXPECT_EQ(level().objectRecord(1)[22] & 0x0F, 0x0F);
    EXPECT_EQ(level().objectRecord(1)[8], 7);
    EXPECT_EQ(level().objectRecord(1)[20], 0x86);
    // The active mobiles list was empty, so the new mobile is its only entry.
    ASSERT_EQ(dm::activeMobileCount(level()), 1u);
    EXPECT_EQ(dm::activeMobile(level(), 0), 1);
    EXPECT_EQ(labels()[1], "  1    New Mobile Object");
    // The selection stays on the chest.
    EXPECT_EQ(tree.selected(), 0u);
}

TEST_F(ObjectCommands, ANewObjectWithoutSpLinkedJoinsTheSelectedNodesChain) {
    tree.select(2); // the ring, inside the chest
    dm::newObject(level(), tree, ObjectKind::Static, false);
    // It is inserted at the head of the chain that holds the ring, the chest's contents, not
    // directly after the ring: the chest's link names 260, and 260's Next is the coin.
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), 260u);
    EXPECT_EQ(field(260, ObjectRecord::Next), coin);
    EXPECT_EQ(field(260, ObjectRecord::Height), 24u);
    EXPECT_EQ(labels()[1], "  260    New Object");
    // The selection still names the ring, although the ring's position has moved down by one.
    EXPECT_EQ(tree.selectedObjectIndex(), ring);
}

// A quantity or an enchantment is no chain: an object written there would be reachable from
// nowhere, and the number would be lost.
TEST_F(ObjectCommands, NothingCanBePutIntoAnObjectThatHoldsAQuantity) {
    const struct {
        const char* name;
        std::uint8_t flags;
        std::uint32_t value;
        // The last case shows the quantity refusal is given whatever the static free list's top.
        std::uint32_t staticTop;
    } cases[] = {
        {"12 lamps", kQuantityFlag, 12, 763},
        {"no lamp", kQuantityFlag, 0, 763},
        {"an enchantment", kQuantityFlag | kEnchantedFlag | kSpecialFlag, 600, 763},
        {"12 lamps, a full static list", kQuantityFlag, 12, 767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh builder and SetUp per case, so the previous case's changes do not carry over.
        builder = dm::fixtures::LevelBuilder();
        SetUp();
        level().objectRecord(lamp)[1] |= c.flags;
        level().setObject(lamp, ObjectRecord::QuantityOrLink, c.value);
        level().setCounter(dm::LevelCounters::StaticFreeTop, c.staticTop);
        rebuild();
        // Selects the lamp, position 3.
        tree.select(3);
        const std::string refusal = dm::holdsQuantityMessage(lamp, true);
        // New objects and pastes of both kinds must all get the same refusal and change nothing.
        for (const ObjectKind kind : {ObjectKind::Static, ObjectKind::Mobile}) {
            expectRefused([&] { return dm::newObject(level(), tree, kind, true); }, refusal);
            expectRefused([&] { return dm::pasteObject(level(), tree, copied(kind)); }, refusal);
        }
    }
    // With true, the message names the selected object itself as the one holding a quantity.
    EXPECT_EQ(dm::holdsQuantityMessage(259, true),
              "The selected object 259 holds a quantity, not contents: no object can be put "
              "into it.");
}

// The tree is not rebuilt when a record changes: the chest may have become a stack since.
TEST_F(ObjectCommands, ANewObjectBesideTheSelectedOneIsRefusedWhenItsContainerHoldsAQuantity) {
    // The flag is set without a rebuild, so the tree still shows the ring inside the chest.
    level().objectRecord(chest)[1] |= kQuantityFlag;
    tree.select(2); // the ring
    expectRefused([&] { return dm::newObject(level(), tree, ObjectKind::Static, false); },
                  dm::holdsQuantityMessage(chest, false));
    // With false, the message names the container as the object that holds the selected one.
    EXPECT_NE(dm::holdsQuantityMessage(chest, false).find("256, which holds the selected object,"),
              std::string::npos);
}

// A special link or a door direction makes the field a link whatever the quantity flag says.
TEST_F(ObjectCommands, AnObjectWithALinkFlagBesideItsQuantityFlagTakesContents) {
    level().objectRecord(lamp)[1] |= kQuantityFlag | kSpecialFlag;
    level().objectRecord(chest)[1] |= kQuantityFlag | kDoorDirectionFlag;
    rebuild();
    tree.select(3);
    // Because of the special flag, the lamp's field counts as a link, and the new object goes into
    // it.
    EXPECT_TRUE(dm::newObject(level(), tree, ObjectKind::Static, true).changed);
    EXPECT_EQ(field(lamp, ObjectRecord::QuantityOrLink), 260u);
    tree.select(0);
    // The door direction flag does the same for the chest: the pasted object becomes the head of
    // its contents, in front of the coin.
    EXPECT_TRUE(dm::pasteObject(level(), tree, copied(ObjectKind::Static)).changed);
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), 261u);
    EXPECT_EQ(field(261, ObjectRecord::Next), coin);
    dm::ObjectTree rebuilt;
    dm::buildObjectTree(rebuilt, level(), *names, {kX, kY}, first());
    std::vector<ObjectIndex> shown, built;
    // Lists the object at each position of the edited tree and of a fresh build; equal lists show
    // the commands placed nodes where a rebuild would put them.
    for (std::size_t p = 0; p < tree.size(); ++p)
        shown.push_back(tree.objectAt(p));
    for (std::size_t p = 0; p < rebuilt.size(); ++p)
        built.push_back(rebuilt.objectAt(p));
    EXPECT_EQ(shown, (std::vector<ObjectIndex>{chest, 261, coin, ring, lamp, 260}));
    EXPECT_EQ(built, shown);
}

// Every list that cannot serve a new object: exhausted, damaged (a top beyond the list, a top
// entry that names no object of the kind) and a full ActiveMobiles beside a full free list.
TEST_F(ObjectCommands, ANewOrPasteTheListsCannotServeIsRefusedAndChangesNoByte) {
    using dm::LevelBlock;
    // Overwrites the 16-bit free-list entry that the fresh fixture's top points to: entry 763 of
    // the static list here, and entry 253 of the mobile list below.
    const auto setStaticTopEntry = [](LevelBlock& l, std::uint16_t entry) {
        dm::writeU16(l.bytes(), dm::kStaticFreeListOffset + 2 * 763, entry);
    };
    const auto setMobileTopEntry = [](LevelBlock& l, std::uint16_t entry) {
        dm::writeU16(l.bytes(), dm::kMobileFreeListOffset + 2 * 253, entry);
    };
    const struct {
        const char* name;
        ObjectKind kind;
        std::function<void(LevelBlock&)> damage;
        std::string refusal;
    } cases[] = {
        {"static list exhausted", ObjectKind::Static,
         [](LevelBlock& l) { l.setCounter(dm::LevelCounters::StaticFreeTop, dm::kEmptyFreeTop); },
         dm::noFreeObjectMessage(ObjectKind::Static)},
        {"static top beyond the list", ObjectKind::Static,
         [](LevelBlock& l) { l.setCounter(dm::LevelCounters::StaticFreeTop, 900); },
         dm::damagedFreeListMessage(ObjectKind::Static)},
        {"static top entry 0", ObjectKind::Static, [&](LevelBlock& l) { setStaticTopEntry(l, 0); },
         dm::damagedFreeListMessage(ObjectKind::Static)},
        {"static top entry names a mobile", ObjectKind::Static,
         [&](LevelBlock& l) { setStaticTopEntry(l, 5); },
         dm::damagedFreeListMessage(ObjectKind::Static)},
        {"mobile list exhausted", ObjectKind::Mobile,
         [](LevelBlock& l) { l.setCounter(dm::LevelCounters::MobileFreeTop, dm::kEmptyFreeTop); },
         dm::noFreeObjectMessage(ObjectKind::Mobile)},
        {"mobile top beyond the list", ObjectKind::Mobile,
         [](LevelBlock& l) { l.setCounter(dm::LevelCounters::MobileFreeTop, 254); },
         dm::damagedFreeListMessage(ObjectKind::Mobile)},
        {"mobile top entry 0", ObjectKind::Mobile, [&](LevelBlock& l) { setMobileTopEntry(l, 0); },
         dm::damagedFreeListMessage(ObjectKind::Mobile)},
        {"mobile top entry names a static", ObjectKind::Mobile,
         [&](LevelBlock& l) { setMobileTopEntry(l, 300); },
         dm::damagedFreeListMessage(ObjectKind::Mobile)},
        {"active mobiles full, mobile free list full", ObjectKind::Mobile,
         [](LevelBlock& l) { l.setCounter(dm::LevelCounters::ActiveMobileCount, 256); },
         dm::activeMobilesFullMessage()},
    };
    // Each damage is tried three ways on a fresh fixture: a new object with nothing selected,
    // then, with the chest selected, a new object put inside it and a paste. Each must give the
    // same refusal and leave every byte unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        builder = dm::fixtures::LevelBuilder();
        SetUp();
        c.damage(level());
        expectRefused([&] { return dm::newObject(level(), tree, c.kind, false); }, c.refusal);
        tree.select(0);
        expectRefused([&] { return dm::newObject(level(), tree, c.kind, true); }, c.refusal);
        expectRefused([&] { return dm::pasteObject(level(), tree, copied(c.kind)); }, c.refusal);
    }
    // Checks the damaged-list message text for the mobile kind.
    EXPECT_EQ(dm::damagedFreeListMessage(ObjectKind::Mobile),
              "The free list of mobile objects is damaged: its top names no free mobile object.");
}

TEST_F(ObjectCommands, TheLastFreeStaticSlotIsTakenAndComesBackToEntryZero) {
    // Taking at top 0 gives 1023 and moves the top to 0x3FF; a further take gives 0. Returning 700
    // then stores it in entry 0 with the top back at 0, and the next take gives 700.
    level().setCounter(dm::LevelCounters::StaticFreeTop, 0);
    const ObjectIndex last = dm::takeFreeObject(level(), ObjectKind::Static);
    EXPECT_EQ(last, 1023);
    EXPECT_EQ(level().counter(dm::LevelCounters::StaticFreeTop), 0x3FFu);
    EXPECT_EQ(dm::takeFreeObject(level(), ObjectKind::Static), 0);
    EXPECT_TRUE(dm::returnFreeObject(level(), 700));
    EXPECT_EQ(level().counter(dm::LevelCounters::StaticFreeTop), 0u);
    EXPECT_EQ(dm::takeFreeObject(level(), ObjectKind::Static), 700);
}

TEST_F(ObjectCommands, DeletingTheSecondTopLevelObjectRelinksTheFirst) {
    tree.select(3); // the lamp, behind the chest and its contents
    // Points the lamp's Next at 300, so unlinking the lamp must hand 300 to the chest.
    level().setObject(lamp, ObjectRecord::Next, 300);
    level().setTile(60, 60, TileWord::FirstObject, lamp); // a damaged second tile
    EXPECT_TRUE(dm::deleteObject(level(), tree).changed);
    EXPECT_EQ(field(chest, ObjectRecord::Next), 300u);
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), coin);
    // The deleted lamp is also cleared from the other tile whose FirstObject named it.
    EXPECT_EQ(level().tile(60, 60, TileWord::FirstObject), 0u);
    EXPECT_EQ(first(), chest);
    // The lamp's node is gone, leaving the chest and its two contents, and the selection is
    // cleared.
    EXPECT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree.selected(), std::nullopt);
}

TEST_F(ObjectCommands, DeletingTheFirstObjectFreesItAndDropsItsContentsFromTheTree) {
    // Sets a field on the chest first, so the all-zero check below shows the freed record was
    // cleared.
    level().setObject(chest, ObjectRecord::Quality, 9);
    tree.select(0);
    dm::deleteObject(level(), tree);
    EXPECT_EQ(first(), lamp);
    // Freeing pushes the chest onto the static list, moving the top from 763 to 764, so the next
    // take returns the chest.
    EXPECT_EQ(dm::freeListTop(level(), ObjectKind::Static), 764);
    EXPECT_EQ(dm::takeFreeObject(level(), ObjectKind::Static), chest);
    for (std::uint8_t byte : level().objectRecord(chest))
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(field(coin, ObjectRecord::Next), ring); // the contents keep their links
    // The chest's contents leave the tree along with it, and only the lamp remains.
    EXPECT_EQ(labels(), std::vector<std::string>{"259   "});
}

TEST_F(ObjectCommands, DeletingAMobileClosesTheGapInTheActiveMobiles) {
    // Three mobiles are added behind the lamp at positions 4, 5 and 6, so position 5 is b.
    const ObjectIndex a = builder.addObject(kX, kY, 1, ObjectKind::Mobile);
    const ObjectIndex b = builder.addObject(kX, kY, 2, ObjectKind::Mobile);
    const ObjectIndex c = builder.addObject(kX, kY, 3, ObjectKind::Mobile);
    // Byte 26 of b is marked, to show that deleting it leaves this byte alone.
    level().objectRecord(b)[26] = 0x55;
    rebuild();
    tree.select(5);
    dm::deleteObject(level(), tree);
    ASSERT_EQ(dm::activeMobileCount(level()), 2u);
    EXPECT_EQ(dm::activeMobile(level(), 0), a);
    EXPECT_EQ(dm::activeMobile(level(), 1), c);
    EXPECT_EQ(level().objectRecord(b)[26], 0x55); // the mobile part stays
    // a's Next skips the deleted b and names c.
    EXPECT_EQ(field(a, ObjectRecord::Next), c);
    // A mobile that is not active is only freed.
    level().setCounter(dm::LevelCounters::ActiveMobileCount, 0);
    // Position 4 is a, since b's node has gone from the tree.
    tree.select(4);
    dm::deleteObject(level(), tree);
    EXPECT_EQ(dm::activeMobileCount(level()), 0u);
    EXPECT_EQ(dm::freeListTop(level(), ObjectKind::Mobile), 252);
}

TEST_F(ObjectCommands, DeletingIntoAFullFreeListIsRefused) {
    // A top of 767 counts as a full static list, so freeing the coin is refused.
    level().setCounter(dm::LevelCounters::StaticFreeTop, 767);
    tree.select(1);
    const dm::LevelBlock before = level();
    EXPECT_EQ(dm::deleteObject(level(), tree).refusal, dm::freeListFullMessage(coin));
    // The level is unchanged and the tree keeps all four nodes.
    EXPECT_EQ(level(), before);
    EXPECT_EQ(tree.size(), 4u);
}

// Link boxes and dialogs change links without rebuilding the tree. Unlinking through a field
// that no longer leads to the object would cut off whatever it leads to now.
TEST_F(ObjectCommands, DeletingThroughALinkChangedSinceTheTreeWasBuiltIsRefused) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::size_t deleted; // position: the lamp or the coin
    } cases[] = {
        {"the ring moved behind the chest",
         [this] {
             level().setObject(coin, ObjectRecord::Next, 0);
             level().setObject(chest, ObjectRecord::Next, ring);
         },
         3},
        {"the ring moved to the head of the contents",
         [this] {
             level().setObject(coin, ObjectRecord::Next, 0);
             level().setObject(chest, ObjectRecord::QuantityOrLink, ring);
         },
         1},
        {"the chest became a stack", [this] { level().objectRecord(chest)[1] |= kQuantityFlag; },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        builder = dm::fixtures::LevelBuilder();
        SetUp();
        // Changes the records after the tree is built, then deletes the node at the stale
        // position; the refusal names that node's object.
        c.change();
        tree.select(c.deleted);
        expectRefused([&] { return dm::deleteObject(level(), tree); },
                      dm::staleTreeMessage(tree.objectAt(c.deleted)));
    }
}

TEST_F(ObjectCommands, APastedContainerSharesTheCopiedContents) {
    level().setObject(chest, ObjectRecord::Quality, 17);
    level().setObject(chest, ObjectRecord::Owner, 4);
    dm::CopyBuffer buffer;
    tree.select(0);
    // The copy drops Next, so the buffer holds no chain, but keeps fields such as Quality.
    ASSERT_TRUE(dm::copyObject(level(), tree, buffer));
    EXPECT_EQ(buffer.kind, dm::CopyBuffer::Static);
    EXPECT_EQ(dm::readField(buffer.bytes, 0, ObjectRecord::Next), 0u);
    EXPECT_EQ(dm::readField(buffer.bytes, 0, ObjectRecord::Quality), 17u);

    // With nothing selected, the paste heads the tile's floor chain.
    tree.select(std::nullopt);
    dm::pasteObject(level(), tree, buffer);
    EXPECT_EQ(first(), 260);
    EXPECT_EQ(field(260, ObjectRecord::Next), chest);
    // The pasted object's link names the coin, just as the chest's does, so both containers lead
    // into the same contents.
    EXPECT_EQ(field(260, ObjectRecord::QuantityOrLink), coin);
    EXPECT_EQ(field(260, ObjectRecord::ItemId), 20u);
    EXPECT_EQ(field(260, ObjectRecord::Quality), 17u);
    EXPECT_EQ(field(260, ObjectRecord::Owner), 4u);
    EXPECT_EQ(labels().front(), "260    Paste Object");
}

TEST_F(ObjectCommands, APastedMobileIsHomedOnTheTileItIsPastedTo) {
    const ObjectIndex guard = builder.addObject(kX, kY, 5, ObjectKind::Mobile);
    // Byte 26 and NpcHomeX are set, to show which one the paste keeps and which it replaces.
    level().objectRecord(guard)[26] = 0x21;
    level().setObject(guard, ObjectRecord::NpcHomeX, 50);
    rebuild();
    dm::CopyBuffer buffer;
    // Position 4 is the guard, behind the lamp.
    tree.select(4);
    dm::copyObject(level(), tree, buffer);
    // Another level: the buffer outlives it.
    dm::fixtures::LevelBuilder other;
    other.tile(30, 31, 1, 2);
    dm::ObjectTree otherTree;
    // An empty tree started for tile (30, 31), so the paste goes onto that tile's floor chain in
    // the other level.
    otherTree.startFor({30, 31});
    dm::pasteObject(other.level(), otherTree, buffer);
    const dm::LevelBlock& pasted = other.level();
    EXPECT_EQ(pasted.tile(30, 31, TileWord::FirstObject), 1u);
    EXPECT_EQ(pasted.object(1, ObjectRecord::ItemId), 5u);
    EXPECT_EQ(pasted.objectRecord(1)[26], 0x21);
    // The home is reset to the paste tile, replacing 50, while byte 26 is copied unchanged.
    EXPECT_EQ(pasted.object(1, ObjectRecord::NpcHomeX), 30u);
    EXPECT_EQ(pasted.object(1, ObjectRecord::NpcHomeY), 31u);
    // The pasted mobile is added to the other level's active mobiles.
    EXPECT_EQ(dm::activeMobile(pasted, 0), 1);
}

} // namespace
