// The object commands on a level and its tree: new objects on the floor and inside others, delete,
// copy and paste, and what they do with the free lists and the active mobiles.

#include "fixtures/level/level_builder.h"
#include "objects/object_allocation.h"
#include "objects/object_commands.h"
#include "objects/tree_building.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ObjectIndex;
using dm::ObjectKind;
using dm::ObjectRecord;
using dm::TileWord;

constexpr int kX = 7;
constexpr int kY = 40;

// A tile at floor height 3 holding a chest (with a coin and a ring) and then a lamp.
class ObjectCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        builder.tile(kX, kY, 1, 3);
        chest = builder.addObject(kX, kY, 20);
        coin = builder.addContent(chest, 21);
        ring = builder.addContent(chest, 22);
        lamp = builder.addObject(kX, kY, 23);
        rebuild();
    }

    dm::LevelBlock& level() { return builder.level(); }
    void rebuild() { dm::buildObjectTree(tree, level(), *names, {kX, kY}, first()); }
    ObjectIndex first() const {
        return static_cast<ObjectIndex>(builder.level().tile(kX, kY, TileWord::FirstObject));
    }
    std::uint32_t field(ObjectIndex index, dm::BitField f) { return level().object(index, f); }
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
    ObjectIndex chest = 0, coin = 0, ring = 0, lamp = 0;
};

TEST_F(ObjectCommands, ANewStaticObjectWithNothingSelectedHeadsTheTilesChainOnTheFloor) {
    level().setObject(260, ObjectRecord::Heading, 7);
    ASSERT_EQ(dm::freeListTop(level(), ObjectKind::Static), 763);
    const dm::CommandOutcome outcome = dm::newObject(level(), tree, ObjectKind::Static, false);
    EXPECT_TRUE(outcome.changed && outcome.refusal.empty());
    EXPECT_EQ(first(), 260);
    EXPECT_EQ(field(260, ObjectRecord::Next), chest);
    EXPECT_EQ(field(260, ObjectRecord::Height), 24u);
    EXPECT_EQ(field(260, ObjectRecord::Heading), 6u); // its lowest bit cleared
    EXPECT_EQ(labels(), (std::vector<std::string>{"260    New Object", "256   ", "  257   ",
                                                  "  258   ", "259   "}));
    EXPECT_EQ(tree.selected(), std::nullopt);
    dm::ObjectTree rebuilt;
    dm::buildObjectTree(rebuilt, level(), *names, {kX, kY}, first());
    EXPECT_EQ(rebuilt.size(), tree.size());
}

TEST_F(ObjectCommands, ANewSpLinkedMobileGoesIntoTheSelectedChestAndBecomesActive) {
    level().setObject(1, ObjectRecord::ItemId, 0x1FF);
    level().objectRecord(1)[22] = 0x0F;
    tree.select(0);
    dm::newObject(level(), tree, ObjectKind::Mobile, true);
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), 1u);
    EXPECT_EQ(field(1, ObjectRecord::Next), coin);
    EXPECT_EQ(field(1, ObjectRecord::Height), 0u); // contents keep their height
    EXPECT_EQ(field(1, ObjectRecord::ItemId), 0x140u);
    EXPECT_EQ(field(1, ObjectRecord::NpcHomeX), unsigned{kX});
    EXPECT_EQ(field(1, ObjectRecord::NpcHomeY), unsigned{kY});
    EXPECT_EQ(level().objectRecord(1)[22] & 0x0F, 0x0F);
    EXPECT_EQ(level().objectRecord(1)[8], 7);
    EXPECT_EQ(level().objectRecord(1)[20], 0x86);
    ASSERT_EQ(dm::activeMobileCount(level()), 1u);
    EXPECT_EQ(dm::activeMobile(level(), 0), 1);
    EXPECT_EQ(labels()[1], "  1    New Mobile Object");
    EXPECT_EQ(tree.selected(), 0u);
}

TEST_F(ObjectCommands, ANewObjectWithoutSpLinkedJoinsTheSelectedNodesChain) {
    tree.select(2); // the ring, inside the chest
    dm::newObject(level(), tree, ObjectKind::Static, false);
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), 260u);
    EXPECT_EQ(field(260, ObjectRecord::Next), coin);
    EXPECT_EQ(field(260, ObjectRecord::Height), 24u);
    EXPECT_EQ(labels()[1], "  260    New Object");
    EXPECT_EQ(tree.selectedObjectIndex(), ring);
}

TEST_F(ObjectCommands, LinkingIntoAnObjectWithAQuantityStartsANewChain) {
    level().objectRecord(lamp)[1] |= 0x80; // QuantityFlag: 12 lamps
    level().setObject(lamp, ObjectRecord::QuantityOrLink, 12);
    rebuild();
    tree.select(3);
    dm::newObject(level(), tree, ObjectKind::Static, true);
    EXPECT_EQ(field(lamp, ObjectRecord::QuantityOrLink), 260u);
    EXPECT_EQ(field(260, ObjectRecord::Next), 0u); // not object 12
}

TEST_F(ObjectCommands, AnEmptyOrFullListRefusesWithoutChangingAnything) {
    struct Case {
        ObjectKind kind;
        void (*damage)(dm::LevelBlock&);
        std::string refusal;
    };
    const Case cases[] = {
        {ObjectKind::Static,
         [](dm::LevelBlock& l) { l.setCounter(dm::LevelCounters::StaticFreeTop, 0x3FF); },
         dm::noFreeObjectMessage(ObjectKind::Static)},
        {ObjectKind::Mobile,
         [](dm::LevelBlock& l) { l.setCounter(dm::LevelCounters::MobileFreeTop, 254); },
         dm::noFreeObjectMessage(ObjectKind::Mobile)},
        {ObjectKind::Mobile,
         [](dm::LevelBlock& l) { l.setCounter(dm::LevelCounters::ActiveMobileCount, 256); },
         dm::activeMobilesFullMessage()},
    };
    for (const Case& c : cases) {
        builder = dm::fixtures::LevelBuilder();
        SetUp();
        c.damage(level());
        const dm::LevelBlock before = level();
        const auto nodes = tree.nodes();
        EXPECT_EQ(dm::newObject(level(), tree, c.kind, false).refusal, c.refusal);
        dm::CopyBuffer buffer;
        buffer.kind =
            c.kind == ObjectKind::Mobile ? dm::CopyBuffer::Mobile : dm::CopyBuffer::Static;
        EXPECT_EQ(dm::pasteObject(level(), tree, buffer).refusal, c.refusal);
        EXPECT_EQ(level(), before);
        EXPECT_EQ(tree.nodes(), nodes);
    }
    EXPECT_NE(dm::noFreeObjectMessage(ObjectKind::Static).find("static"), std::string::npos);
}

TEST_F(ObjectCommands, TheLastFreeStaticSlotIsTakenAndComesBackToEntryZero) {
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
    level().setObject(lamp, ObjectRecord::Next, 300);
    level().setTile(60, 60, TileWord::FirstObject, lamp); // a damaged second tile
    EXPECT_TRUE(dm::deleteObject(level(), tree).changed);
    EXPECT_EQ(field(chest, ObjectRecord::Next), 300u);
    EXPECT_EQ(field(chest, ObjectRecord::QuantityOrLink), coin);
    EXPECT_EQ(level().tile(60, 60, TileWord::FirstObject), 0u);
    EXPECT_EQ(first(), chest);
    EXPECT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree.selected(), std::nullopt);
}

TEST_F(ObjectCommands, DeletingTheFirstObjectFreesItAndDropsItsContentsFromTheTree) {
    level().setObject(chest, ObjectRecord::Quality, 9);
    tree.select(0);
    dm::deleteObject(level(), tree);
    EXPECT_EQ(first(), lamp);
    EXPECT_EQ(dm::freeListTop(level(), ObjectKind::Static), 764);
    EXPECT_EQ(dm::takeFreeObject(level(), ObjectKind::Static), chest);
    for (std::uint8_t byte : level().objectRecord(chest))
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(field(coin, ObjectRecord::Next), ring); // the contents keep their links
    EXPECT_EQ(labels(), std::vector<std::string>{"259   "});
}

TEST_F(ObjectCommands, DeletingAMobileClosesTheGapInTheActiveMobiles) {
    const ObjectIndex a = builder.addObject(kX, kY, 1, ObjectKind::Mobile);
    const ObjectIndex b = builder.addObject(kX, kY, 2, ObjectKind::Mobile);
    const ObjectIndex c = builder.addObject(kX, kY, 3, ObjectKind::Mobile);
    level().objectRecord(b)[26] = 0x55;
    rebuild();
    tree.select(5);
    dm::deleteObject(level(), tree);
    ASSERT_EQ(dm::activeMobileCount(level()), 2u);
    EXPECT_EQ(dm::activeMobile(level(), 0), a);
    EXPECT_EQ(dm::activeMobile(level(), 1), c);
    EXPECT_EQ(level().objectRecord(b)[26], 0x55); // the mobile part stays
    EXPECT_EQ(field(a, ObjectRecord::Next), c);
    // A mobile that is not active is only freed.
    level().setCounter(dm::LevelCounters::ActiveMobileCount, 0);
    tree.select(4);
    dm::deleteObject(level(), tree);
    EXPECT_EQ(dm::activeMobileCount(level()), 0u);
    EXPECT_EQ(dm::freeListTop(level(), ObjectKind::Mobile), 252);
}

TEST_F(ObjectCommands, DeletingIntoAFullFreeListIsRefused) {
    level().setCounter(dm::LevelCounters::StaticFreeTop, 767);
    tree.select(1);
    const dm::LevelBlock before = level();
    EXPECT_EQ(dm::deleteObject(level(), tree).refusal, dm::freeListFullMessage(coin));
    EXPECT_EQ(level(), before);
    EXPECT_EQ(tree.size(), 4u);
}

TEST_F(ObjectCommands, APastedContainerSharesTheCopiedContents) {
    level().setObject(chest, ObjectRecord::Quality, 17);
    level().setObject(chest, ObjectRecord::Owner, 4);
    dm::CopyBuffer buffer;
    tree.select(0);
    ASSERT_TRUE(dm::copyObject(level(), tree, buffer));
    EXPECT_EQ(buffer.kind, dm::CopyBuffer::Static);
    EXPECT_EQ(dm::readField(buffer.bytes, 0, ObjectRecord::Next), 0u);
    EXPECT_EQ(dm::readField(buffer.bytes, 0, ObjectRecord::Quality), 17u);

    tree.select(std::nullopt);
    dm::pasteObject(level(), tree, buffer);
    EXPECT_EQ(first(), 260);
    EXPECT_EQ(field(260, ObjectRecord::Next), chest);
    EXPECT_EQ(field(260, ObjectRecord::QuantityOrLink), coin);
    EXPECT_EQ(field(260, ObjectRecord::ItemId), 20u);
    EXPECT_EQ(field(260, ObjectRecord::Quality), 17u);
    EXPECT_EQ(field(260, ObjectRecord::Owner), 4u);
    EXPECT_EQ(labels().front(), "260    Paste Object");
}

TEST_F(ObjectCommands, APastedMobileIsHomedOnTheTileItIsPastedTo) {
    const ObjectIndex guard = builder.addObject(kX, kY, 5, ObjectKind::Mobile);
    level().objectRecord(guard)[26] = 0x21;
    level().setObject(guard, ObjectRecord::NpcHomeX, 50);
    rebuild();
    dm::CopyBuffer buffer;
    tree.select(4);
    dm::copyObject(level(), tree, buffer);
    // Another level: the buffer outlives it.
    dm::fixtures::LevelBuilder other;
    other.tile(30, 31, 1, 2);
    dm::ObjectTree otherTree;
    otherTree.startFor({30, 31});
    dm::pasteObject(other.level(), otherTree, buffer);
    const dm::LevelBlock& pasted = other.level();
    EXPECT_EQ(pasted.tile(30, 31, TileWord::FirstObject), 1u);
    EXPECT_EQ(pasted.object(1, ObjectRecord::ItemId), 5u);
    EXPECT_EQ(pasted.objectRecord(1)[26], 0x21);
    EXPECT_EQ(pasted.object(1, ObjectRecord::NpcHomeX), 30u);
    EXPECT_EQ(pasted.object(1, ObjectRecord::NpcHomeY), 31u);
    EXPECT_EQ(dm::activeMobile(pasted, 0), 1);
}

} // namespace
