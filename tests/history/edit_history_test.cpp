// The undo history over the level's bytes: steps, merging, the saved state and the limit.

#include "history/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dm::CurrentLevel;
using dm::EditHistory;
using dm::LevelSnapshot;
using dm::MergeKey;

// Each test starts the history at this level, so the first record compares against the level
// number, the in-order texture slots and an empty block.
class EditHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level->levelNumber = 3;
        level->textureMap.setSlotsInOrder();
        history.restart(*level);
    }

    void setHeight(int x, std::uint32_t height) {
        level->levelBlock.setTile(x, 0, dm::TileWord::FloorHeight, height);
    }
    void setQuantity(dm::ObjectIndex object, std::uint32_t quantity) {
        level->levelBlock.setObject(object, dm::ObjectRecord::QuantityOrLink, quantity);
    }
    // Snapshots compare whole level states, so a test can check that an undo restores every byte.
    LevelSnapshot now() const { return dm::snapshotOf(*level); }

    std::unique_ptr<CurrentLevel> level = std::make_unique<CurrentLevel>();
    EditHistory history;
};

// Each record returns true only when the bytes changed since the last step. A texture slot and a
// door slot changed before one record form a single step, and three undos bring back the three
// earlier states.
TEST_F(EditHistoryTest, UndoAndRedoGiveTheBytesBeforeAndAfterEachStep) {
    std::vector<LevelSnapshot> states{now()};
    setHeight(1, 7); // terrain
    ASSERT_TRUE(history.record(*level));
    states.push_back(now());
    level->textureMap.setTextureSlot(5, 200); // texture slot
    level->textureMap.setDoorSlot(2, 9);      // and a door slot with it: one step
    ASSERT_TRUE(history.record(*level));
    states.push_back(now());
    setQuantity(300, 12); // object record
    ASSERT_TRUE(history.record(*level));
    states.push_back(now());

    for (int step = 2; step >= 0; --step) {
        ASSERT_TRUE(history.undo(*level));
        EXPECT_EQ(now(), states[static_cast<std::size_t>(step)]) << step;
    }
    EXPECT_FALSE(history.canUndo());
    // At the oldest state, undo returns false and leaves the level as it is.
    EXPECT_FALSE(history.undo(*level));
    EXPECT_EQ(now(), states[0]);

    for (std::size_t step = 1; step <= 3; ++step) {
        ASSERT_TRUE(history.redo(*level));
        EXPECT_EQ(now(), states[step]) << step;
    }
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo(*level));
}

TEST_F(EditHistoryTest, AnEditThatChangesNothingAddsNoStep) {
    // A record with no net change returns false: height 7 set back to 0 compares equal to the
    // restart state.
    EXPECT_FALSE(history.record(*level));
    setHeight(1, 7);
    setHeight(1, 0);
    EXPECT_FALSE(history.record(*level));
    EXPECT_FALSE(history.canUndo());

    // Before any level is opened there is nothing to record.
    EditHistory fresh;
    setHeight(1, 7);
    // Without restart, the history has no starting state, so it neither records a step nor reports
    // the level as modified.
    EXPECT_FALSE(fresh.record(*level));
    EXPECT_FALSE(fresh.canUndo());
    EXPECT_FALSE(fresh.modified(*level));
}

TEST_F(EditHistoryTest, ANewEditAfterUndoDropsTheRedoSteps) {
    setHeight(1, 7);
    history.record(*level);
    setHeight(2, 8);
    history.record(*level);
    history.undo(*level);
    ASSERT_TRUE(history.canRedo());

    setHeight(3, 9);
    // Recording after an undo drops the undone step (tile 2 = 8), so one undo returns to the step
    // with only tile 1 = 7.
    history.record(*level);
    EXPECT_FALSE(history.canRedo());
    history.undo(*level);
    EXPECT_EQ(level->levelBlock.tile(2, 0, dm::TileWord::FloorHeight), 0u);
    EXPECT_EQ(level->levelBlock.tile(1, 0, dm::TileWord::FloorHeight), 7u);
}

// Records with the same MergeKey, one after another, fold into one step: typing 1, 12 and 123 is
// undone at once. The same box on object 301 and another box on 301 each start a new step, so
// three undos reach `before`.
TEST_F(EditHistoryTest, ConsecutiveChangesOfOneBoxOnOneObjectAreOneStep) {
    const LevelSnapshot before = now();
    const MergeKey quantity300{"quantity", 300};
    for (std::uint32_t typed : {1u, 12u, 123u}) {
        setQuantity(300, typed);
        history.record(*level, quantity300);
    }
    const LevelSnapshot typed = now();
    setQuantity(301, 5); // the same box on another object
    history.record(*level, MergeKey{"quantity", 301});
    level->levelBlock.setObject(301, dm::ObjectRecord::Owner, 2); // another box
    history.record(*level, MergeKey{"owner", 301});

    history.undo(*level);
    history.undo(*level);
    EXPECT_EQ(now(), typed);
    history.undo(*level);
    EXPECT_EQ(now(), before);
    EXPECT_FALSE(history.canUndo());
}

TEST_F(EditHistoryTest, MergingStopsAtAnyOtherEventOfTheHistory) {
    const MergeKey quantity{"quantity", 300};
    // Each event is something other than a keyed record of the same box, and after it the next
    // keyed record must start its own step.
    const std::vector<std::pair<const char*, std::function<void()>>> between{
        {"an edit without key", [&] { setHeight(1, 7), history.record(*level); }},
        {"undo and redo", [&] { history.undo(*level), history.redo(*level); }},
        {"a save", [&] { history.markSaved(*level); }},
    };
    for (const auto& [event, happen] : between) {
        setQuantity(300, 1);
        history.record(*level, quantity);
        happen();
        const LevelSnapshot afterEvent = now();
        setQuantity(300, 2);
        history.record(*level, quantity);
        history.undo(*level);
        // Undo stops at the state right after the event instead of going back past the first keyed
        // record.
        EXPECT_EQ(now(), afterEvent) << event;
        // A blank block and a restart give each event a fresh history, so steps from the previous
        // event can't interfere.
        level->levelBlock = dm::LevelBlock{};
        history.restart(*level);
    }
}

TEST_F(EditHistoryTest, TypingABoxBackToItsValueLeavesNoStep) {
    setHeight(1, 7);
    history.record(*level);
    const MergeKey quantity{"quantity", 300};
    setQuantity(300, 4);
    // Typing 4 and then 0 folds into one keyed step whose net change is nothing, so no step is
    // left.
    history.record(*level, quantity);
    setQuantity(300, 0);
    history.record(*level, quantity);
    setQuantity(300, 9); // a fresh step, not a change of the height step
    history.record(*level, quantity);

    // The first undo removes the step for 9, leaving quantity 0 and height 7. The second removes
    // the height step, leaving nothing to undo.
    history.undo(*level);
    EXPECT_EQ(level->levelBlock.object(300, dm::ObjectRecord::QuantityOrLink), 0u);
    EXPECT_EQ(level->levelBlock.tile(1, 0, dm::TileWord::FloorHeight), 7u);
    history.undo(*level);
    EXPECT_EQ(level->levelBlock.tile(1, 0, dm::TileWord::FloorHeight), 0u);
    EXPECT_FALSE(history.canUndo());
}

// Modified compares the bytes against the saved state, not against the step count. markSaved moves
// the saved state to the current bytes.
TEST_F(EditHistoryTest, ModifiedFollowsTheSavedBytes) {
    EXPECT_FALSE(history.modified(*level));
    setHeight(1, 7);
    history.record(*level);
    EXPECT_TRUE(history.modified(*level));
    history.undo(*level);
    EXPECT_FALSE(history.modified(*level)); // back at the opened state
    history.redo(*level);
    history.markSaved(*level);
    EXPECT_FALSE(history.modified(*level));
    history.undo(*level);
    EXPECT_TRUE(history.modified(*level)); // the saved state is the edited one now
    history.redo(*level);
    EXPECT_FALSE(history.modified(*level));
    // An edit that has not been recorded still counts, because modified compares the level's bytes
    // as they are now.
    setHeight(1, 8); // not recorded yet: still a change against the saved bytes
    EXPECT_TRUE(history.modified(*level));
}

TEST_F(EditHistoryTest, AnEditNobodyRecordedIsUndoneFirst) {
    setHeight(1, 7);
    history.record(*level);
    setHeight(2, 8);
    // The unrecorded tile 2 edit is undone on its own and can be redone, while the recorded tile 1
    // = 7 step stays in place.
    ASSERT_TRUE(history.undo(*level));
    EXPECT_EQ(level->levelBlock.tile(2, 0, dm::TileWord::FloorHeight), 0u);
    EXPECT_EQ(level->levelBlock.tile(1, 0, dm::TileWord::FloorHeight), 7u);
    EXPECT_TRUE(history.canRedo());
}

// With a limit of 3, five records from height 1 to 5 keep only the steps 2→3, 3→4 and 4→5. Three
// undos end at height 2.
TEST_F(EditHistoryTest, KeepsOnlyTheNewestStepsUpToItsLimit) {
    EditHistory short3(3);
    short3.restart(*level);
    for (std::uint32_t height = 1; height <= 5; ++height) {
        setHeight(1, height);
        short3.record(*level);
    }
    int undone = 0;
    while (short3.undo(*level))
        ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(level->levelBlock.tile(1, 0, dm::TileWord::FloorHeight), 2u);
    // The saved bytes still have height 0, so the level at height 2 counts as modified even though
    // no undo is left.
    EXPECT_TRUE(short3.modified(*level)); // the opened state is gone, its bytes are still saved
}

TEST_F(EditHistoryTest, RestartBeginsANewHistoryAtTheLevelAsItIs) {
    setHeight(1, 7);
    history.record(*level);
    history.undo(*level);
    setHeight(2, 5);
    // Restart throws away the undone step and takes the unrecorded tile 2 edit as the new saved
    // state.
    history.restart(*level);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.modified(*level));
}

} // namespace
