// The unsaved-changes question on a real archive: its three answers and a save that fails.

#include "archive/archive_writer.h"
#include "archive/read_archive_directory.h"
#include "common/scripted_prompts.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/files/write_failure.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/stored_level.h"
#include "history/unsaved_guard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using dm::SaveChoice;
using Kind = dm::ScriptedPrompts::Shown::Kind;

// The fixture writes a real archive holding level 3, reads it back and restarts the history on it,
// so the freshly read level counts as unmodified, as the first test shows.
class UnsavedGuard : public ::testing::Test {
  protected:
    void SetUp() override {
        archive = (dm::fixtures::freshTestDirectory("unsaved_guard") / "levels.ark").string();
        dm::ArchiveWriter(320)
            .setLevel(3, dm::fixtures::LevelBuilder().level().bytes(),
                      dm::fixtures::textureMapInOrder().bytes())
            .writeTo(archive);
        level = opened();
        history.restart(*level);
    }

    std::unique_ptr<dm::CurrentLevel> opened() const {
        return dm::fixtures::readStoredLevel(archive, 3);
    }

    // Changes one tile and records it as an undo step, so the level differs from what the archive
    // holds.
    void edit() {
        level->levelBlock.setTile(4, 4, dm::TileWord::FloorHeight, 9);
        history.record(*level);
    }

    std::string archive;
    std::unique_ptr<dm::CurrentLevel> level;
    dm::EditHistory history;
    dm::ScriptedPrompts prompts;
};

TEST_F(UnsavedGuard, AsksNothingWhileTheLevelIsAsSaved) {
    EXPECT_TRUE(dm::mayDropLevel(*level, history, prompts));
    edit();
    // Undoing back to the saved state makes the level count as unchanged again, so no question is
    // asked.
    history.undo(*level);
    EXPECT_TRUE(dm::mayDropLevel(*level, history, prompts));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(UnsavedGuard, EachAnswerGoesOnOrNotAndKeepsTheEdit) {
    struct Case {
        const char* name;
        SaveChoice choice;
        bool saveFails;
        bool goesOn;
        bool stored; // the archive holds the edit afterwards
    };
    for (const Case& c : {Case{"save", SaveChoice::Save, false, true, true},
                          Case{"discard", SaveChoice::Discard, false, true, false},
                          Case{"cancel", SaveChoice::Cancel, false, false, false},
                          Case{"failing save", SaveChoice::Save, true, false, false}}) {
        // SetUp runs again for each case, so each answer starts from a newly written archive and a
        // fresh history; the prompt script is emptied as well.
        SetUp();
        prompts = {};
        edit();
        const dm::LevelBlock edited = level->levelBlock;
        prompts.answer(c.choice);
        bool goesOn = false;
        {
            // The size limit lives only inside this block, so the save fails during mayDropLevel
            // while the later reread of the archive runs without it.
            std::optional<dm::fixtures::FileSizeLimit> full;
            if (c.saveFails)
                full.emplace(1000);
            goesOn = dm::mayDropLevel(*level, history, prompts);
        }
        EXPECT_EQ(goesOn, c.goesOn) << c.name;
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown()[0].kind, Kind::SaveQuestion);
        EXPECT_EQ(prompts.shown()[0].text, "The level has unsaved changes.");
        EXPECT_EQ(prompts.shown().size(), c.saveFails ? 2u : 1u) << c.name; // the error
        // No answer takes the edit back out of memory, whatever happened to the file.
        EXPECT_EQ(level->levelBlock, edited) << c.name;
        // Rereading the archive shows the edit only after a successful save; after discard, cancel
        // or a failed save the file still holds the original tile.
        EXPECT_EQ(opened()->levelBlock == edited, c.stored) << c.name;
        // The level counts as modified exactly when the archive did not take the edit.
        EXPECT_EQ(history.modified(*level), !c.stored) << c.name;
    }
}

} // namespace
