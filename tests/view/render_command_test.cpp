/*
 * Runs the level render command in-process against archives written to a fresh scratch directory,
 * which TearDown removes. Each test checks the exit status, the printed text and the PNG written.
 * The drawn picture is decoded and compared pixel by pixel, with renderWholeLevel as the reference
 * for a full level.
 */
#include "png_reading.h"
#include "view/render_command.h"

#include "archive/archive_writer.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/process/command_output.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::Rgb;

constexpr Rgb kBlack{0, 0, 0};

using CommandRun = dm::fixtures::CommandOutput;

// Runs the command with the words after its name.
CommandRun render(const std::vector<std::string>& operands) {
    // run.out, run.err and run.status come from captureOutput, which passes the command the two
    // streams it writes to.
    return dm::fixtures::captureOutput([&operands](std::ostream& out, std::ostream& err) {
        const dm::EditorDirectories directories("/nowhere/");
        return dm::renderLevelCommand({operands, directories, out, err});
    });
}

class RenderCommand : public testing::Test {
  protected:
    void SetUp() override {
        directory_ = dm::fixtures::freshTestDirectory("render_command");
        archive_ = (directory_ / "levels.ark").string();
        output_ = (directory_ / "map.png").string();
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path directory_;
    std::string archive_;
    std::string output_;
};

TEST_F(RenderCommand, DrawsTheWholeLevelWithMarkersAndWithoutSelection) {
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(1, 1, 62, 62, 1, 3);
    builder.tile(0, 0, 1, 15);  // bottom-left corner
    builder.tile(63, 63, 6, 0); // top-right corner
    builder.tile(10, 20, 4, 8); // a diagonal, open NE
    builder.addObject(40, 50, 0x80);
    dm::ArchiveWriter(320)
        .setLevel(7, builder.level().bytes(), dm::fixtures::textureMapInOrder().bytes(),
                  dm::BlockStorage::Compressed)
        .writeTo(archive_);

    const CommandRun run = render({archive_, "7", output_});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Rendered level 7 of " + archive_ + " to " + output_ + "\n");

    const dm::test::DecodedPng png = dm::test::decodePng(dm::fixtures::readFileBytes(output_));
    // 768 pixels for 64 tiles gives 12 pixels per tile, so tile (x, y) starts at column 12x and
    // row 12 × (63 − y).
    ASSERT_EQ(png.width, 768u);
    ASSERT_EQ(png.height, 768u);
    // Tile (x, y) lies at column x, row 63 − y.
    EXPECT_EQ(png.pixel(5, 762), (Rgb{15, 240, 0}));        // (0, 0)
    EXPECT_EQ(png.pixel(762, 5), (Rgb{0, 0, 15}));          // (63, 63)
    EXPECT_EQ(png.pixel(12, 5), kBlack);                    // (1, 63): solid, black walls
    // Tile (10, 20) covers columns 120 … 131 and rows 516 … 527. Its top-right pixel lies in the
    // open half and its bottom-left pixel in the closed half.
    EXPECT_EQ(png.pixel(120 + 11, 516), (Rgb{15, 128, 0})); // (10, 20): open half
    EXPECT_EQ(png.pixel(120, 516 + 11), kBlack);            // and its closed half
    // The object on (40, 50) shows its marker; no tile carries a selection ring.
    EXPECT_EQ(png.pixel(480 + 5, 156 + 5), (Rgb{255, 0, 0}));
    // The tile's corner pixel keeps the tile's own colour rather than a selection ring.
    EXPECT_EQ(png.pixel(480, 156), (Rgb{15, 48, 0}));

    // The whole picture is the level drawn by the map's rules.
    EXPECT_TRUE(dm::test::samePixels(png, dm::renderWholeLevel(builder.level())));
}

TEST_F(RenderCommand, RendersAnEmptySlotAsANewLevel) {
    // The archive gets no level, so slot 3 is empty.
    dm::ArchiveWriter(320).writeTo(archive_);
    const CommandRun run = render({archive_, "3", output_});
    ASSERT_EQ(run.status, 0) << run.err;
    const dm::test::DecodedPng png = dm::test::decodePng(dm::fixtures::readFileBytes(output_));
    // Every tile solid and black.
    EXPECT_TRUE(dm::test::samePixels(png, dm::RgbSurface(768, 768, kBlack)));
}

TEST_F(RenderCommand, RefusesBadArgumentsArchivesLevelsAndOutputs) {
    dm::ArchiveWriter(320).writeTo(archive_);
    const std::string missingArchive = (directory_ / "missing.ark").string();
    const std::string unwritable = (directory_ / "no such folder" / "map.png").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> errorParts;
    };
    // Each case gives the operands, exit status 1 and the text the error must contain. The cases
    // are a non-number level, a missing archive, levels 80 and −1, and an output inside a folder
    // that does not exist.
    const std::vector<Case> cases = {
        {{archive_, "seven", output_}, 1, {"'seven' is not a valid integer value"}},
        {{missingArchive, "0", output_}, 1, {missingArchive}},
        {{archive_, "80", output_}, 1, {archive_, "80"}},
        {{archive_, "-1", output_}, 1, {archive_}},
        {{archive_, "0", unwritable}, 1, {unwritable, "No such file or directory"}},
    };
    for (const Case& c : cases) {
        const CommandRun run = render(c.args);
        // Tagging each failure with the level operand tells the cases apart.
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        for (const std::string& part : c.errorParts)
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
        // No failing run may create the output file.
        EXPECT_FALSE(std::filesystem::exists(output_));
    }
}

} // namespace
