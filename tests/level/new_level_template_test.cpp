/*
 * Checks readNewLevelTemplate: a missing file gives an all-zero template, a short file fills only
 * its first bytes and leaves the rest zero, and a longer file is cut at kObjectAreaSize, 15368
 * bytes, so its byte at kObjectAreaSize - 1 becomes the last.
 */
#include "fixtures/files/scratch_directory.h"
#include "level/new_level_template.h"

#include <gtest/gtest.h>

namespace {

TEST(NewLevelTemplate, ReadsAsFarAsTheFileGoesAndMissingMeansZeros) {
    const auto dir = dm::fixtures::freshTestDirectory("template");
    EXPECT_EQ(dm::readNewLevelTemplate((dir / "none.dat").string()), dm::NewLevelTemplate{});

    dm::fixtures::writeFileBytes(dir / "short.dat", std::vector<std::uint8_t>(100, 7));
    const dm::NewLevelTemplate fromShort = dm::readNewLevelTemplate((dir / "short.dat").string());
    EXPECT_EQ(fromShort[99], 7);
    EXPECT_EQ(fromShort[100], 0);

    std::vector<std::uint8_t> longer(dm::kObjectAreaSize + 10, 3);
    longer[dm::kObjectAreaSize - 1] = 9;
    dm::fixtures::writeFileBytes(dir / "long.dat", longer);
    const dm::NewLevelTemplate fromLong = dm::readNewLevelTemplate((dir / "long.dat").string());
    EXPECT_EQ(fromLong.size(), 15368u);
    EXPECT_EQ(fromLong.back(), 9);
}

} // namespace
