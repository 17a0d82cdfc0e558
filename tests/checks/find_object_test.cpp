// Find Object: its messages for objects on tiles, inside others, free and met nowhere, and the
// search's steps around the dialog.

#include "checks/find_object.h"
#include "common/scripted_prompts.h"
#include "fixtures/level/level_builder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::ObjectIndex;
using Messages = std::vector<std::string>;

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
    builder.level().setObject(bag, dm::ObjectRecord::QuantityOrLink, inChest); // held twice
    const ObjectIndex lost = builder.addContent(bag, 100);
    builder.level().setObject(inChest, dm::ObjectRecord::Next, 0);
    const dm::LevelBlock& level = builder.level();

    EXPECT_EQ(dm::findObjectMessages(level, onTile), Messages{"Object Found at X: 5,  Y: 7"});
    EXPECT_EQ(dm::findObjectMessages(level, inChest),
              (Messages{"Object Contained by Object Nr: " + std::to_string(chest),
                        "Object Contained by Object Nr: " + std::to_string(bag)}));
    EXPECT_EQ(dm::findObjectMessages(level, lost), Messages{"Object Not Found"});
    EXPECT_EQ(dm::findObjectMessages(level, 900), Messages{"Object Not in Use!"});
    // 0 ends every chain but is no object on a tile.
    EXPECT_EQ(dm::findObjectMessages(level, 0), Messages{"Object Not Found"});
    for (const std::int32_t outside : {1024, 5000, -2})
        EXPECT_EQ(dm::findObjectMessages(level, outside),
                  Messages{"Object numbers run from 0 to 1023!"});
}

TEST(FindObject, AsksOnlyWithALevelAndSaysNothingWhenTheDialogIsClosed) {
    auto current = std::make_unique<dm::CurrentLevel>();
    dm::fixtures::LevelBuilder builder;
    const ObjectIndex onTile = builder.addObject(5, 7, 100);
    current->levelBlock = builder.level();

    dm::ScriptedPrompts prompts;
    ScriptedAsker asker(onTile);
    dm::findObject(*current, prompts, asker);
    EXPECT_EQ(prompts.messages(), Messages{"No Level Loaded!"});
    EXPECT_EQ(asker.asked, 0);

    current->levelNumber = 3;
    dm::ScriptedPrompts closedPrompts;
    ScriptedAsker closed(std::nullopt);
    dm::findObject(*current, closedPrompts, closed);
    EXPECT_EQ(closed.asked, 1);
    EXPECT_TRUE(closedPrompts.shown().empty());

    dm::ScriptedPrompts foundPrompts;
    dm::findObject(*current, foundPrompts, asker);
    EXPECT_EQ(foundPrompts.messages(), Messages{"Object Found at X: 5,  Y: 7"});
}

} // namespace
