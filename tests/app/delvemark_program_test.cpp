// The delvemark program as a process: the render command needs no display, and arguments the
// window cannot take end with the usage text.

#include "archive/archive_writer.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/process/program_run.h"
#include "view/png_writer.h"
#include "view/render_command.h"

#include <gtest/gtest.h>

namespace {

TEST(DelvemarkProgram, RendersALevelWithoutADisplay) {
    const auto scratch = dm::fixtures::freshTestDirectory("program_render");
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(3, 40, 20, 60, 1, 9).tile(5, 50, 4, 2);
    builder.addObject(7, 45, 0x90);
    dm::ArchiveWriter(320)
        .setLevel(0, builder.level().bytes(), dm::fixtures::textureMapInOrder().bytes())
        .writeTo((scratch / "lev.ark").string());

    const auto run = dm::fixtures::runProgram(
        DELVEMARK_PROGRAM,
        {"--render", (scratch / "lev.ark").string(), "0", (scratch / "map.png").string()},
        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::uint8_t> expected;
    ASSERT_TRUE(dm::encodePng(dm::renderWholeLevel(builder.level()), expected).ok());
    EXPECT_EQ(dm::fixtures::readFileBytes(scratch / "map.png"), expected);
}

TEST(DelvemarkProgram, AnswersHelpAndVersionOnStandardOutputWithoutADisplay) {
    const dm::fixtures::ProgramEnvironment noDisplay{
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}};
    auto run = dm::fixtures::runProgram(DELVEMARK_PROGRAM, {"--help"}, noDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* form :
         {"delvemark [ARCHIVE [LEVEL]]", "delvemark --render ARCHIVE LEVEL OUT.png",
          "delvemark --version", "Exit status:"})
        EXPECT_NE(run.out.find(form), std::string::npos) << form;

    run = dm::fixtures::runProgram(DELVEMARK_PROGRAM, {"--version"}, noDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "delvemark 0.87 BETA\n");
}

TEST(DelvemarkProgram, ArgumentsTheWindowCannotTakeEndWithTheUsageWithOrWithoutADisplay) {
    const std::string usage = "Usage: delvemark [ARCHIVE [LEVEL]]\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"a.ark", "1", "2"}, usage},
        {{"--bogus"}, "Unknown option: --bogus (see delvemark --help)\n" + usage},
        {{"-platform", "offscreen", "a.ark", "-x"},
         "Unknown option: -x (see delvemark --help)\n" + usage},
    };
    const dm::fixtures::ProgramEnvironment environments[] = {
        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}},
        {{}, {"QT_QPA_PLATFORM=offscreen"}},
    };
    for (const auto& environment : environments) {
        for (const auto& [arguments, err] : cases) {
            const auto run = dm::fixtures::runProgram(DELVEMARK_PROGRAM, arguments, environment);
            EXPECT_EQ(run.status, 2) << arguments.back();
            EXPECT_EQ(run.err, err);
            EXPECT_EQ(run.out, "");
        }
    }
}

} // namespace
