/*
 * Drives the headless level commands directly, with output and errors captured in string streams,
 * against archives written by the shared workflow fixture. The tests cover listing levels, saving
 * a level back into its archive, copying a level into another archive, and the failures each
 * command reports. Each call returns an exit status, 0 on success and 1 on the failures tested
 * here, and file bytes are compared before and after to show what a command wrote or left alone.
 */
#include "level/headless_commands.h"
#include "workflow_fixture.h"

#include <sstream>

namespace {

using dm::ArchiveWriter;
using dm::BlockEntry;

class HeadlessCommands : public dm::testing::LevelWorkflowTest {
  protected:
    // Runs the command with the words after its name.
    int run(int (*command)(const dm::CommandCall&), const std::vector<std::string>& operands) {
        // Both streams are emptied first, so each check sees only the output of the latest call.
        out.str({});
        err.str({});
        return command({operands, directories, out, err});
    }

    // Companion files are looked up under this directory; the template test points it at the
    // scratch data directory instead.
    dm::EditorDirectories directories{"/nowhere/"};

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HeadlessCommands, LevelsPrintsTheChooseLevelLines) {
    // The listing prints one line per level, 80 for this fixture's archive, in the same form as
    // the chooser lines.
    EXPECT_EQ(run(dm::listLevelsCommand, {file("levels.ark")}), 0);
    std::istringstream lines(out.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);)
        printed.push_back(line);
    ASSERT_EQ(printed.size(), 80u);
    EXPECT_EQ(printed[3], "3");
    EXPECT_EQ(printed[7], "7   (Unused)");
    EXPECT_EQ(printed[12], "12    (Compressed)");
    EXPECT_TRUE(err.str().empty());
}

TEST_F(HeadlessCommands, SaveWritesACompressedLevelBackUncompressedBehindTheEnd) {
    const auto original = bytesOf("levels.ark");
    // The archive's old size, the point behind which the saved level must land.
    const auto end = static_cast<std::int32_t>(original.size());
    EXPECT_EQ(run(dm::saveLevelCommand, {file("levels.ark"), "12"}), 0) << err.str();
    EXPECT_EQ(out.str(), "Saved level 12 of " + file("levels.ark") + "\n");

    const auto saved = bytesOf("levels.ark");
    EXPECT_EQ(saved.size(), original.size() + 31753 + 134);
    // Level 12's entry now starts one byte past the old end, with both sizes 31752, so the level
    // is stored uncompressed.
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 12), (BlockEntry{end + 1, 5, 31752, 31752}));
    // The stored bytes equal the fixture's level 12 as it was written.
    EXPECT_TRUE(
        std::equal(level12.bytes().begin(), level12.bytes().end(), saved.begin() + end + 1));
}

TEST_F(HeadlessCommands, SaveOfAnEmptySlotMakesANewLevelFromTheTemplateAmongTheCompanions) {
    dm::fixtures::LevelBuilder templateLevel;
    templateLevel.addObject(0, 0, 0x11);
    // The template's object area, holding one added object, becomes data/lvstuff.dat in the
    // companions directory.
    const dm::NewLevelTemplate objectArea = templateLevel.objectArea();
    std::filesystem::create_directory(directory / "data");
    dm::fixtures::writeFileBytes(directory / "data" / "lvstuff.dat",
                                 {objectArea.begin(), objectArea.end()});
    directories.companions = file("data") + "/";
    const auto end = bytesOf("levels.ark").size();

    // Slot 7 has no blocks, so saving it builds a new level from the template instead of reading
    // one.
    EXPECT_EQ(run(dm::saveLevelCommand, {file("levels.ark"), "7"}), 0) << err.str();
    const auto saved = bytesOf("levels.ark");
    ASSERT_EQ(saved.size(), end + 31753 + 134);
    // The template lands 16384 bytes into the new level, where the object records begin.
    EXPECT_TRUE(std::equal(objectArea.begin(), objectArea.end(),
                           saved.begin() + static_cast<std::ptrdiff_t>(end + 1 + 16384)));
    EXPECT_EQ(saved[end + 31753 + 2], 1); // texture slot 1 holds texture 1
}

TEST_F(HeadlessCommands, SaveRefusesALevelWhoseBlocksOverlapAndLeavesTheArchive) {
    // Block 163 is later pointed 100 bytes into level 3's block, so the two blocks overlap in the
    // file.
    const ArchiveWriter writer =
        ArchiveWriter(320).setLevel(3, level3.bytes(), texture3.bytes()).setBlock(163, extraA3);
    const std::int32_t levelAt = ArchiveWriter::entryIn(writer.build(), 3).offset;
    ArchiveWriter(writer)
        .overrideEntry(163, dm::BlockTable::Offsets, levelAt + 100)
        .writeTo(file("damaged.ark"));
    const auto original = bytesOf("damaged.ark");

    // Saving refuses with status 1, names both blocks, and leaves every byte of the file as it
    // was.
    EXPECT_EQ(run(dm::saveLevelCommand, {file("damaged.ark"), "3"}), 1);
    EXPECT_NE(err.str().find("blocks 3 and 163 of level 3 overlap in the file"), std::string::npos)
        << err.str();
    EXPECT_EQ(bytesOf("damaged.ark"), original);
}

// Neither command may write over the bytes the two levels of shared.ark share: --save moves the
// level and says so, --copy-level appends the copy as always.
TEST_F(HeadlessCommands, LevelCommandsLeaveBytesThatAnotherLevelSharesAlone) {
    writeSharedArchive();
    const auto original = bytesOf("shared.ark");
    // True only when the file grew and every byte after the directory is unchanged, so a command
    // may append bytes and rewrite directory entries but nothing else.
    const auto untouched = [&original, this] {
        const auto now = bytesOf("shared.ark");
        constexpr auto directoryEnd = static_cast<std::ptrdiff_t>(dm::directorySize(320));
        return now.size() > original.size() &&
               std::equal(original.begin() + directoryEnd, original.end(),
                          now.begin() + directoryEnd);
    };

    EXPECT_EQ(run(dm::copyLevelCommand, {file("shared.ark"), "3", file("shared.ark"), "9"}), 0);
    EXPECT_TRUE(err.str().empty()) << err.str();
    EXPECT_TRUE(untouched());

    // Saving level 3 does not rewrite its shared bytes in place; it moves the level behind the
    // end, reports that on standard error and still succeeds.
    EXPECT_EQ(run(dm::saveLevelCommand, {file("shared.ark"), "3"}), 0);
    EXPECT_EQ(out.str(), "Saved level 3 of " + file("shared.ark") + "\n");
    EXPECT_EQ(err.str(),
              "Level 3 shared bytes in the file with level 2, so it was moved behind the "
              "end of the file.\n");
    EXPECT_TRUE(untouched());
}

TEST_F(HeadlessCommands, CopyLevelSavesAsIntoTheTarget) {
    EXPECT_EQ(run(dm::copyLevelCommand, {file("levels.ark"), "3", file("other.ark"), "5"}), 0)
        << err.str();
    EXPECT_EQ(out.str(), "Copied level 3 of " + file("levels.ark") + " to level 5 of " +
                             file("other.ark") + "\n");
    EXPECT_EQ(run(dm::listLevelsCommand, {file("other.ark")}), 0);
    // The copied level 5 appears in the target's listing with no marker.
    EXPECT_NE(out.str().find("\n5\n"), std::string::npos);

    // Target level 80 is refused with status 1 and nothing on standard output.
    EXPECT_EQ(run(dm::copyLevelCommand, {file("levels.ark"), "3", file("other.ark"), "80"}), 1);
    EXPECT_EQ(err.str(), "Not enough blocks in file!\n");
    EXPECT_TRUE(out.str().empty());
}

TEST_F(HeadlessCommands, FailuresGoToStandardErrorWithANonZeroStatus) {
    const struct {
        int (*command)(const dm::CommandCall&);
        std::vector<std::string> operands;
        std::string message;
    } cases[] = {
        {dm::listLevelsCommand,
         {file("missing.ark")},
         "Cannot read \"" + file("missing.ark") + "\""},
        {dm::saveLevelCommand, {file("small.ark"), "0"}, "level 0 needs blocks up to 240"},
        {dm::saveLevelCommand, {file("levels.ark"), "x"}, "'x' is not a valid integer value"},
        {dm::copyLevelCommand, {file("levels.ark"), "3", file("missing.ark"), "1"}, "No such file"},
    };
    // Each failure case must exit with 1, put its message on standard error and print nothing on
    // standard output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.command, c.operands), 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

} // namespace
