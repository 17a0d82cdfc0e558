// --export-level, --import-level and --diff run in the test's process: the exported file, standard
// output, the imported level as the archive then holds it (placed as Save As places it, with Save
// As's refusals), the wrong words, and --diff's exit statuses.

#include "archive/archive_writer.h"
#include "fixtures/level/stored_level.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/command_output.h"
#include "installation_fixture.h"
#include "level_samples.h"
#include "leveltext/json_commands.h"
#include "leveltext/level_text_files.h"
#include "leveltext/level_text_writer.h"
#include "startup/command_table.h"

#include <gtest/gtest.h>

namespace {

using dm::fixtures::CommandOutput;

// Each test gets its own installation, named after the test, and an archive in the scratch
// directory whose level 2 is the small sample level with five bytes of extra block A. `level`
// keeps that same content so tests can compare command results with it.
class JsonCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        installation = dm::test::makeInstallation("leveltext_" + name);
        scratch = installation.programDirectory.parent_path();
        archive = file("levels.ark");
        level = dm::test::smallLevelContent();
        // The in-memory level gets the same extra block A as the archive below, five data bytes in
        // a room of nine, so writeLevelText(*level, ...) matches what an export of level 2 reads
        // back.
        level->extraA.dataSize = 5;
        level->extraA.bytes = {1, 2, 3, 4, 5};
        level->extraA.roomSize = 9;
        // The level block and texture map are stored compressed and extra block A raw, so the
        // archive the commands read and rewrite holds both storage forms.
        dm::ArchiveWriter(320)
            .setLevel(2, level->level.bytes(), level->textureMap.bytes(),
                      dm::BlockStorage::Compressed)
            .setBlock(dm::blockNumber(2, dm::GroupBlock::ExtraA),
                      {level->extraA.bytes.begin(), level->extraA.bytes.begin() + 5},
                      dm::BlockStorage::Raw)
            .setRoomSize(dm::blockNumber(2, dm::GroupBlock::ExtraA), 9)
            .writeTo(archive);
    }

    // Test files go in the scratch directory, which is the parent of the installation's program
    // directory.
    std::string file(const std::string& name) const { return (scratch / name).string(); }

    // Runs a command line through the editor's command table in this process, with the
    // installation's program path giving the directories. It captures the exit status together
    // with both streams.
    CommandOutput run(const std::vector<std::string>& arguments) {
        return dm::fixtures::captureOutput([&](std::ostream& out, std::ostream& err) {
            return *dm::runHeadlessCommand(dm::editorCommands(), arguments,
                                           dm::EditorDirectories(installation.programPath()), out,
                                           err);
        });
    }

    dm::test::Installation installation;
    std::filesystem::path scratch;
    std::string archive;
    std::unique_ptr<dm::LevelContent> level;
};

// The exported file must equal writeLevelText with the installation's name lists, which load
// without errors here. With "-" as the file, the text alone goes to standard output, with no
// confirmation line.
TEST_F(JsonCommands, ExportWritesTheLevelWithItsNamesToAFileOrStandardOutput) {
    CommandOutput export1 = run({"--export-level", archive, "2", file("two.json")});
    EXPECT_EQ(export1.status, 0) << export1.err;
    EXPECT_EQ(export1.out, "Exported level 2 of " + archive + " to " + file("two.json") + "\n");
    EXPECT_EQ(export1.err, "");
    std::string text;
    ASSERT_TRUE(dm::readLevelTextFile(file("two.json"), text).ok());
    dm::NameLists names;
    ASSERT_TRUE(dm::loadNameLists(installation.programPath(), names).empty());
    EXPECT_EQ(text, dm::writeLevelText(*level, names));
    EXPECT_NE(text.find(R"("Number": 255, "Name": "Object 0")"), std::string::npos); // its names

    const CommandOutput toOutput = run({"--export-level", "--all-objects", archive, "2", "-"});
    EXPECT_EQ(toOutput.status, 0);
    EXPECT_EQ(toOutput.out, dm::writeLevelText(*level, names, {.allObjects = true}));
}

TEST_F(JsonCommands, ImportSavesTheLevelAsSaveAsDoesUnderTheGivenNumber) {
    // The text is written without name lists and differs from level 2 in a tile, a texture slot
    // and a compressed extra block B, so each part of the import can be checked in level 7.
    auto changed = dm::test::smallLevelContent();
    changed->level.setTile(8, 8, dm::TileWord::FloorHeight, 9);
    changed->textureMap.setTextureSlot(0, 77);
    changed->extraB.dataSize = 3;
    changed->extraB.bytes = {7, 8, 9};
    changed->extraB.compressed = true;
    ASSERT_TRUE(
        dm::writeLevelTextFile(file("changed.json"), dm::writeLevelText(*changed, {})).ok());

    const CommandOutput import = run({"--import-level", file("changed.json"), archive, "7"});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(import.out,
              "Imported " + file("changed.json") + " into level 7 of " + archive + "\n");
    const auto stored = dm::fixtures::readStoredLevel(archive, 7);
    EXPECT_EQ(stored->levelBlock, changed->level);
    EXPECT_EQ(stored->textureMap, changed->textureMap);
    EXPECT_TRUE(dm::sameStoredBlock(stored->extraB, changed->extraB));
    // The text's compressed flag for extra block B must reach the archive's directory.
    EXPECT_TRUE(stored->directory.isCompressed(dm::blockNumber(7, dm::GroupBlock::ExtraB)));
    // Level 2 is as it was.
    EXPECT_EQ(dm::fixtures::readStoredLevel(archive, 2)->levelBlock, level->level);

    // Three refused imports follow: a level number past the archive's blocks, a negative level
    // number and a missing text file. None of them may change the archive's bytes.
    const std::vector<std::uint8_t> before = dm::fixtures::readFileBytes(archive);
    const CommandOutput refused = run({"--import-level", file("changed.json"), archive, "80"});
    EXPECT_EQ(refused.status, dm::kHeadlessFailure);
    EXPECT_EQ(refused.err, "Not enough blocks in file!\n");
    const CommandOutput negative = run({"--import-level", file("changed.json"), archive, "-1"});
    EXPECT_EQ(negative.err, "Level numbers start at 0!\n");
    const CommandOutput missing = run({"--import-level", file("none.json"), archive, "1"});
    EXPECT_EQ(missing.err, "Cannot read \"" + file("none.json") +
                               "\": the file cannot be found.\nNothing was written to " + archive +
                               ".\n");
    EXPECT_EQ(dm::fixtures::readFileBytes(archive), before);
}

TEST_F(JsonCommands, WrongWordsGiveTheUsage) {
    // Each case is a wrong argument list paired with the single usage line its command prints. The
    // wrong lists are too few words, an option that belongs to the other command, and --diff with
    // one word.
    const struct {
        std::vector<std::string> arguments;
        std::string usage;
    } cases[] = {
        {{"--export-level", archive, "2"},
         "Usage: delvemark --export-level ARCHIVE LEVEL FILE.json [--all-objects]\n"},
        {{"--export-level", archive, "2", "a.json", "--strict"},
         "Usage: delvemark --export-level ARCHIVE LEVEL FILE.json [--all-objects]\n"},
        {{"--import-level", "a.json", archive, "2", "--all-objects"},
         "Usage: delvemark --import-level FILE.json ARCHIVE LEVEL [--strict]\n"},
        {{"--diff", archive}, "Usage: delvemark --diff ARCHIVE LEVEL ARCHIVE2 LEVEL2\n"},
    };
    for (const auto& c : cases) {
        const CommandOutput output = run(c.arguments);
        // The usage is streamed with a failure so the failing case can be told apart.
        EXPECT_EQ(output.status, dm::kHeadlessUsageError) << c.usage;
        EXPECT_EQ(output.err, c.usage);
    }
}

TEST_F(JsonCommands, DiffComparesLevelsAndTextFilesWithDiffsExitStatuses) {
    // Copying level 2 to level 3 makes two equal levels, for which --diff prints nothing and exits
    // with 0.
    ASSERT_TRUE(run({"--copy-level", archive, "2", archive, "3"}).status == 0);
    CommandOutput same = run({"--diff", archive, "2", archive, "3"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");

    auto changed = dm::test::smallLevelContent();
    // Copying extra block A leaves the tile at (3, 4) as the only difference from level 2:
    // FloorHeight is 2 in the archive and 6 in the text.
    changed->extraA = level->extraA;
    changed->level.setTile(3, 4, dm::TileWord::FloorHeight, 6);
    ASSERT_TRUE(
        dm::writeLevelTextFile(file("changed.json"), dm::writeLevelText(*changed, {})).ok());
    const std::string line = "Tile (3, 4): FloorHeight 2 -> 6\n";
    // Either side of --diff may be an archive with a level number or a text file. Lines give the
    // first side's value, then the second's, so swapping the sides turns 2 -> 6 into 6 -> 2.
    CommandOutput different = run({"--diff", archive, "2", file("changed.json")});
    EXPECT_EQ(different.status, dm::kDiffFoundDifferences);
    EXPECT_EQ(different.out, line);
    different = run({"--diff", file("changed.json"), archive, "3"});
    EXPECT_EQ(different.out, "Tile (3, 4): FloorHeight 6 -> 2\n");
    different = run({"--diff", file("changed.json"), file("changed.json")});
    EXPECT_EQ(different.status, 0);

    // A failure exits with kDiffFailure, prints no lines and names the file it could not read.
    const CommandOutput missing = run({"--diff", archive, "2", file("none.ark"), "1"});
    EXPECT_EQ(missing.status, dm::kDiffFailure);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find(file("none.ark")), std::string::npos) << missing.err;
    // With no level number after it, levels.ark is taken as a text file and fails as JSON.
    const CommandOutput broken = run({"--diff", archive, "2", file("levels.ark")});
    EXPECT_EQ(broken.status, dm::kDiffFailure);
    EXPECT_TRUE(broken.err.starts_with(file("levels.ark") + ": not valid JSON")) << broken.err;
}

} // namespace
