#pragma once
// A scratch directory with three archives made by the builders, and the current level with the
// scripted user, for the workflow and headless command tests.
//
//   levels.ark (320 blocks): level 3 raw with extra block A, level 12 compressed with a compressed
//                            extra block B, every other slot unused.
//   other.ark  (320 blocks): level 0 raw.
//   small.ark  (8 blocks):   no level fits.
// and, made on demand by writeSharedArchive:
//   shared.ark (320 blocks): levels 2 and 3 raw, level 3's level block starting 1000 bytes into
//                            level 2's, so that the two levels share bytes.

#include "archive/archive_writer.h"
#include "common/scripted_prompts.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "level/current_level.h"

#include <gtest/gtest.h>

#include <memory>

namespace dm::testing {

class LevelWorkflowTest : public ::testing::Test {
  protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override;

    static LevelBlock levelWithObjects(std::uint32_t floorHeight);
    void writeSharedArchive() const;
    static Bytes extraBytes(std::size_t size, std::uint8_t seed);

    std::string file(const std::string& name) const { return (directory / name).string(); }
    Bytes bytesOf(const std::string& name) const {
        return fixtures::readFileBytes(directory / name);
    }

    std::filesystem::path directory;
    std::unique_ptr<CurrentLevel> current = std::make_unique<CurrentLevel>();
    ScriptedPrompts prompts;
    fixtures::ScriptedLevelChooser chooser;
    LevelBlock level3 = levelWithObjects(2);
    LevelBlock level12 = levelWithObjects(5);
    TextureMapBlock texture3 = fixtures::textureMapInOrder();
    Bytes extraA3 = extraBytes(300, 1);
    Bytes extraB12 = extraBytes(2000, 2);
};

} // namespace dm::testing
