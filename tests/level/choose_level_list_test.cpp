/*
 * Checks the level chooser's text: one line per level read from the archive directory with unused
 * or compressed slots marked, the world and level label for a level index, and reading a level
 * number back from a chosen line.
 */
#include "archive/archive_writer.h"
#include "level/choose_level_list.h"

#include <gtest/gtest.h>

namespace {

using dm::ArchiveWriter;
using dm::BlockStorage;

TEST(ChooseLevelList, OneLinePerLevelMarkedUnusedOrCompressed) {
    const std::vector<std::uint8_t> block(40, 1);
    dm::ArkDirectory directory;
    // A 320-entry directory gives 80 lines; only levels 0, 12 and 79 get blocks, so every other
    // level is listed as unused, and the flags set on 79 add no marker to its line.
    directory.assign(320, ArchiveWriter(320)
                              .setBlock(0, block)
                              .setBlock(12, block, BlockStorage::Compressed)
                              .setBlock(79, block)
                              .setFlags(79, 5)
                              .build());
    const std::vector<std::string> lines = dm::chooseLevelLines(directory);
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[7], "7   (Unused)");
    EXPECT_EQ(lines[12], "12    (Compressed)");
    EXPECT_EQ(lines[79], "79");

    // A 7-entry directory still gives one line, for level 0, unused because no block was set.
    directory.assign(7, ArchiveWriter(7).build());
    EXPECT_EQ(dm::chooseLevelLines(directory), std::vector<std::string>{"0   (Unused)"});
}

TEST(ChooseLevelList, LabelNamesWorldAndLevel) {
    // The label's level is the index modulo 8 plus one and its world comes from the index divided
    // by 8, e.g. 27 is 3 × 8 + 3, giving level 4 of the world at position 3; indexes from 72 on
    // name the world "?".
    EXPECT_EQ(dm::worldLevelLabel(0), "Britannia,  Level: 1");
    EXPECT_EQ(dm::worldLevelLabel(27), "the Ice Caverns,  Level: 4");
    EXPECT_EQ(dm::worldLevelLabel(71), "the Ethereal Void,  Level: 8");
    EXPECT_EQ(dm::worldLevelLabel(72), "?,  Level: 1");
    EXPECT_EQ(dm::worldLevelLabel(159), "?,  Level: 8");
}

TEST(ChooseLevelList, OkReadsTheNumberFromTheFirstFourCharacters) {
    EXPECT_EQ(dm::levelNumberOfLine("12    (Compressed)"), 12);
    EXPECT_EQ(dm::levelNumberOfLine("7   (Unused)"), 7);
    EXPECT_EQ(dm::levelNumberOfLine("159"), 159);
    // An empty line or one that does not start with a digit yields no number.
    EXPECT_EQ(dm::levelNumberOfLine(""), std::nullopt);
    EXPECT_EQ(dm::levelNumberOfLine("x1"), std::nullopt);
}

} // namespace
