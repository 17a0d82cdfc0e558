// Find Object: its messages for objects on tiles, inside others, free and met nowhere, the tile
// its answer names, and the search's steps around the dialog.

#include "checks/find_object.h"
#include "common/scripted_prompts.h"
#include "fixtures/level/level_builder.h"
#include "object_on_tile_printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ObjectIndex;
using dm::ObjectOnTile;
using Messages = std::vector<std::string>;

// This returns a fixed reply and counts its calls, so a test can tell whether the dialog was ever
// opened.
class ScriptedAsker : public dm::ObjectNumberAsker {
  public:
    explicit ScriptedAsker(std::optional<std::int32_t> reply) : reply_(reply) {}
    std::optional<std::int32_t> askObjectNumber() override {
        ++asked;
        return reply_;
    }
    int asked = 0;

  private:
    std::optional<std::int32_t> reply_;
};

TEST(FindObject, MessagesForEachKindOfPlace) {
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex onTile = builder.addObject(5, 7, 100);
    const ObjectIndex chest = builder.addObject(9, 9, 130);
    const ObjectIndex inChest = builder.addContent(chest, 100);
    const ObjectIndex bag = builder.addObject(10, 9, 130);
    // Linking bag to inChest puts inChest in two objects, so it gets one message per holder, in
    // the order chest and then bag.
    builder.level().setObject(bag, dm::ObjectRecord::QuantityOrLink, inChest); // held twice
    const ObjectIndex lost = builder.addContent(bag, 100);
    // Ending inChest's chain at 0 leaves lost reached by no tile and no holder, so it is met
    // nowhere.
    builder.level().setObject(inChest, dm::ObjectRecord::Next, 0);
    const dm::LevelBlock& level = builder.level();
    const auto messages = [&](std::int32_t number) {
        return dm::findObjectAnswer(level, number).messages;
    };

    EXPECT_EQ(messages(onTile), Messages{"Object Found at X: 5,  Y: 7"});
    EXPECT_EQ(messages(inChest),
              (Messages{"Object Contained by Object Nr: " + std::to_string(chest),
                        "Object Contained by Object Nr: " + std::to_string(bag)}));
    EXPECT_EQ(messages(lost), Messages{"Object Not Found"});
    // The builder never adds object 900, so it is answered as not in use instead of not found.
    EXPECT_EQ(messages(900), Messages{"Object Not in Use!"});
    // 0 ends every chain but is no object on a tile.
    EXPECT_EQ(messages(0), Messages{"Object Not Found"});
    // Numbers on both sides of the range, above 1023 and below 0, give the same range message.
    for (const std::int32_t outside : {1024, 5000, -2})
        EXPECT_EQ(messages(outside), Messages{"Object numbers run from 0 to 1023!"});
}

// The answer names a tile exactly when its first message says "Object Found at": the first tile of
// an object in several chains, the corners of the map, and no tile for objects held by others,
// lost, free, 0 or out of range.
TEST(FindObject, AnswerNamesTheTileOfObjectFoundAt) {
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex corner = builder.addObject(0, 0, 100);
    const ObjectIndex farCorner = builder.addObject(63, 63, 100);
    const ObjectIndex twice = builder.addObject(20, 3, 100);
    // The expected tile is (40, 1), not (20, 3). Tile 1 * 64 + 40 = 104 comes before 3 * 64 + 20 =
    // 212, so the first tile is the lowest index.
    builder.level().setTile(40, 1, dm::TileWord::FirstObject, twice); // and first on (40, 1)
    const ObjectIndex chest = builder.addObject(9, 9, 130);
    const ObjectIndex inChest = builder.addContent(chest, 100);
    const ObjectIndex lost = builder.addObject(11, 11, 100);
    // Clearing the tile's first object drops lost from the only chain that held it.
    builder.level().setTile(11, 11, dm::TileWord::FirstObject, 0);
    const dm::LevelBlock& level = builder.level();

    struct Case {
        std::int32_t number;
        std::optional<ObjectOnTile> found;
    };
    const Case cases[] = {{corner, ObjectOnTile{{0, 0}, corner}},
                          {farCorner, ObjectOnTile{{63, 63}, farCorner}},
                          {twice, ObjectOnTile{{40, 1}, twice}},
                          {chest, ObjectOnTile{{9, 9}, chest}},
                          {inChest, std::nullopt},
                          {lost, std::nullopt},
                          {900, std::nullopt},
                          {0, std::nullopt},
                          {1024, std::nullopt},
                          {-1, std::nullopt}};
    // Both the returned tile and the first message are checked against each case.
    for (const Case& c : cases) {
        const dm::FindObjectAnswer answer = dm::findObjectAnswer(level, c.number);
        EXPECT_EQ(answer.found, c.found) << c.number;
        ASSERT_FALSE(answer.messages.empty());
        EXPECT_EQ(answer.messages.front().starts_with("Object Found at X: "), c.found.has_value())
            << c.number;
    }
}

TEST(FindObject, AsksOnlyWithALevelAndSaysNothingWhenTheDialogIsClosed) {
    // A CurrentLevel with a block but no level number still counts as no level loaded. The asker
    // is never called then.
    auto current = std::make_unique<dm::CurrentLevel>();
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex onTile = builder.addObject(5, 7, 100);
    current->levelBlock = builder.level();

    dm::ScriptedPrompts prompts;
    ScriptedAsker asker(onTile);
    EXPECT_EQ(dm::findObject(*current, prompts, asker), std::nullopt);
    EXPECT_EQ(prompts.messages(), Messages{"No Level Loaded!"});
    EXPECT_EQ(asker.asked, 0);

    // Setting a level number is enough for findObject to open the dialog.
    current->levelNumber = 3;
    dm::ScriptedPrompts closedPrompts;
    ScriptedAsker closed(std::nullopt);
    EXPECT_EQ(dm::findObject(*current, closedPrompts, closed), std::nullopt);
    EXPECT_EQ(closed.asked, 1);
    EXPECT_TRUE(closedPrompts.shown().empty());

    dm::ScriptedPrompts foundPrompts;
    // The asker from the first call is reused. Its count is not checked again here.
    EXPECT_EQ(dm::findObject(*current, foundPrompts, asker), (ObjectOnTile{{5, 7}, onTile}));
    EXPECT_EQ(foundPrompts.messages(), Messages{"Object Found at X: 5,  Y: 7"});
}

} // namespace
