// The one door of every edit: each change it runs becomes an undo step named after its kind, the
// window hears what to draw again, and a change that stops half way is still one step.

#include "history/level_edit_door.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using dm::CurrentLevel;
using dm::EditKind;
using dm::TileWord;

// Each test starts from a history restarted on an empty level, so every undo can be checked
// against zero heights and zero fields.
struct DoorTest : ::testing::Test {
    void SetUp() override { history.restart(*level); }

    // Writes the floor height of tile (x, 0) through the level handed to an edit callback, so the
    // change happens inside the door's edit and not around it.
    void setHeight(CurrentLevel& current, int x, std::uint32_t height) {
        current.levelBlock.setTile(x, 0, TileWord::FloorHeight, height);
    }
    std::uint32_t height(int x) const { return level->levelBlock.tile(x, 0, TileWord::FloorHeight); }

    std::unique_ptr<CurrentLevel> level = std::make_unique<CurrentLevel>();
    dm::EditHistory history;
    // Declared after level and history because it binds to both when built; placed above them it
    // would bind to members not yet constructed.
    dm::LevelEditDoor door{*level, history};
};

TEST_F(DoorTest, EachEditIsAStepNamedAfterItsKindAndUndoesByteForByte) {
    std::vector<EditKind> heard;
    door.setListener([&](EditKind kind, const dm::Redraws&) { heard.push_back(kind); });
    door.edit(EditKind::PaintTerrain, [&](CurrentLevel& current) { setHeight(current, 1, 7); });
    // The callback's return value passes back out of edit, so 42 shows the door forwards results
    // as well as recording the change.
    const int returned = door.edit(EditKind::ObjectFlags, [&](CurrentLevel& current) {
        current.levelBlock.setObject(300, dm::ObjectRecord::ItemId, 12);
        return 42;
    });
    EXPECT_EQ(returned, 42);
    EXPECT_EQ(history.undoLabel(), "Object Flags");
    EXPECT_EQ(history.redoLabel(), "");
    // The listener hears each edit once, in the order the edits ran.
    EXPECT_EQ(heard, (std::vector<EditKind>{EditKind::PaintTerrain, EditKind::ObjectFlags}));

    // Undoing the second step clears only the object field and leaves the painted height, so each
    // step holds just its own edit.
    ASSERT_TRUE(history.undo(*level));
    EXPECT_EQ(level->levelBlock.object(300, dm::ObjectRecord::ItemId), 0u);
    EXPECT_EQ(history.undoLabel(), "Paint Terrain");
    EXPECT_EQ(history.redoLabel(), "Object Flags");
    ASSERT_TRUE(history.undo(*level));
    EXPECT_EQ(height(1), 0u);
    EXPECT_EQ(history.undoLabel(), "");
    EXPECT_EQ(history.redoLabel(), "Paint Terrain");
}

TEST_F(DoorTest, EditsWithOneKeyAreOneStepAndAStepBackToItsStartGoes) {
    // Edits sharing a merge key fold into one undo step, so the five painted tiles below become a
    // single step.
    const dm::EditOptions stroke{.merge = dm::MergeKey{"stroke", 1}, .redraws = {}};
    for (int x = 0; x < 5; ++x)
        door.edit(EditKind::PaintTerrain, [&](CurrentLevel& c) { setHeight(c, x, 3); }, stroke);
    ASSERT_TRUE(history.canUndo());
    // One undo takes away all five tiles at once, as the check on tile 4 confirms.
    history.undo(*level);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(height(4), 0u);
    history.redo(*level);

    // A second stroke, then cancelled: its step changes nothing and goes.
    const dm::EditOptions second{.merge = dm::MergeKey{"stroke", 2}, .redraws = {}};
    door.edit(EditKind::PaintTerrain, [&](CurrentLevel& c) { setHeight(c, 9, 5); }, second);
    // Painting tile 9 back to zero under the same key leaves the merged step with no net change.
    door.edit(EditKind::PaintTerrain, [&](CurrentLevel& c) { setHeight(c, 9, 0); }, second);
    // With the empty second step gone, this undo reverts the first stroke instead.
    history.undo(*level);
    EXPECT_EQ(height(4), 0u); // the first stroke was the last step
    EXPECT_FALSE(history.canUndo());
}

TEST_F(DoorTest, AChangeThatStopsHalfWayIsRecordedAsFarAsItWent) {
    // The callback changes tile 2 and then throws; the door lets the exception out but still
    // records what was written before it.
    EXPECT_THROW(door.edit(EditKind::PaintTerrain,
                           [&](CurrentLevel& current) {
                               setHeight(current, 2, 6);
                               throw std::runtime_error("refused");
                           }),
                 std::runtime_error);
    EXPECT_EQ(history.undoLabel(), "Paint Terrain");
    history.undo(*level);
    EXPECT_EQ(height(2), 0u);
}

TEST_F(DoorTest, AnEditThatChangesNoByteAddsNoStep) {
    bool heard = false;
    door.setListener([&](EditKind, const dm::Redraws&) { heard = true; });
    // The empty callback changes no byte, so no undo step is added.
    door.edit(EditKind::DeleteObject, [](CurrentLevel&) {});
    EXPECT_TRUE(heard); // the window still follows
    EXPECT_FALSE(history.canUndo());
}

} // namespace
