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

// Builds a level with a filled block of tiles, one changed tile and one object, and stores it as
// level 0 of a new archive. It then runs the program's --render on it with the display variables
// removed, and compares the PNG file byte for byte with what renderWholeLevel and encodePng
// produce in this process for the same level.
TEST(DelvemarkProgram, RendersALevelWithoutADisplay) {
    const auto scratch = dm::fixtures::freshTestDirectory("program_render");
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(3, 40, 20, 60, 1, 9).tile(5, 50, 4, 2);
    builder.addObject(7, 45, 0x90);
    dm::ArchiveWriter(320)
        .setLevel(0, builder.level().bytes(), dm::fixtures::textureMapInOrder().bytes())
        .writeTo((scratch / "lev.ark").string());

    // The first list of the environment names variables taken out, the second (empty here) gives
    // NAME=value pairs to set, as the offscreen case further down shows.
    const auto run = dm::fixtures::runProgram(
        DELVEMARK_PROGRAM,
        {"--render", (scratch / "lev.ark").string(), "0", (scratch / "map.png").string()},
        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}});
    // The program's standard error is printed with a failing status, so its own reason shows in
    // the test output.
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::uint8_t> expected;
    // An assertion rather than an expectation, because comparing against an unencoded image would
    // say nothing.
    ASSERT_TRUE(dm::encodePng(dm::renderWholeLevel(builder.level()), expected).ok());
    EXPECT_EQ(dm::fixtures::readFileBytes(scratch / "map.png"), expected);
}

// The help as a user reads it, up to the folders of this copy, which depend on where it lies.
constexpr const char* kHelp = R"(Delvemark Level Editor: edits the levels of the game's level archives (.ark).

Usage:
  delvemark [ARCHIVE [LEVEL]]
      Open the editor window; with ARCHIVE open that archive and show its levels,
      with LEVEL as well open that level. The window also takes the toolkit's own
      options, such as -platform offscreen.
  delvemark --levels ARCHIVE
      Print the Choose Level list of ARCHIVE, one line per level.
  delvemark --save ARCHIVE LEVEL
      Open LEVEL of ARCHIVE and save it back, uncompressed.
  delvemark --copy-level ARCHIVE LEVEL TARGET TARGETLEVEL
      Open LEVEL of ARCHIVE and save it as TARGETLEVEL of the archive TARGET.
  delvemark --render ARCHIVE LEVEL OUT.png
      Draw the whole map of LEVEL, with object markers, into the PNG file OUT.png.
  delvemark --render-3d ARCHIVE LEVEL OUT.png [--size WxH] [--camera X,Y,HEIGHT,YAW,PITCH]
      Draw the relief of LEVEL in 3D into OUT.png (default 800x600, the whole level), through OpenGL without a window.
  delvemark --objects ARCHIVE LEVEL X Y
      Print the object tree of tile (X, Y) of LEVEL, one node per line, indented by depth.
  delvemark --check ARCHIVE LEVEL
      Check the object list of LEVEL: one line per error (X, Y, object, link from, error).
  delvemark --find ARCHIVE LEVEL N
      Tell where object N (0 ... 1023) of LEVEL lies, as Find Object does.
  delvemark --export-level ARCHIVE LEVEL FILE.json [--all-objects]
      Write LEVEL as JSON to FILE.json (- for standard output), every record with --all-objects.
  delvemark --import-level FILE.json ARCHIVE LEVEL [--strict]
      Check FILE.json (- for standard input) and save its level as LEVEL of ARCHIVE, as Save As does; --strict refuses links to free objects too.
  delvemark --diff ARCHIVE LEVEL ARCHIVE2 LEVEL2
      Print how two levels differ, in words; either may be an exported FILE.json instead.
  delvemark --help
      Print this help.
  delvemark --version
      Print the version.

The commands other than the window need no display.

Exit status:
  0  success (the window: it was closed)
  1  the command failed; the reason is on standard error
  2  wrong arguments; the usage is on standard error
  3  --check found errors in the object list
  --diff exits with 1 when the levels differ and 2 on any error, as diff does

)";

// The help is compared exactly up to the "Files of this copy:" heading. For the folder lines after
// it, which depend on where this copy lies, only the start of the first one is checked.
TEST(DelvemarkProgram, AnswersHelpAndVersionOnStandardOutputWithoutADisplay) {
    const dm::fixtures::ProgramEnvironment noDisplay{
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}};
    auto run = dm::fixtures::runProgram(DELVEMARK_PROGRAM, {"--help"}, noDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string filesOfThisCopy = "Files of this copy:\n";
    // If the heading is missing, find gives npos and substr takes the whole output, so the
    // comparison fails instead of throwing.
    EXPECT_EQ(run.out.substr(0, run.out.find(filesOfThisCopy)), kHelp);
    // Only the line's start and its padding are checked, because the rest of the line varies with
    // the copy's location.
    EXPECT_NE(run.out.find(filesOfThisCopy + "  delvemark.cfg and the name lists   "),
              std::string::npos);

    run = dm::fixtures::runProgram(DELVEMARK_PROGRAM, {"--version"}, noDisplay);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "delvemark 0.87 BETA\n");
}

// Three bad argument lists are run, each under two environments: one with no display at all and
// one with the offscreen platform. Each must exit with 2, print nothing on standard output and
// give the exact message on standard error. A third operand gets only the usage, while an unknown
// option is named first. In the last case "-platform offscreen" passes as a toolkit option and
// only "-x" is reported.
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
            // The last argument identifies the failing case in the test output.
            EXPECT_EQ(run.status, 2) << arguments.back();
            EXPECT_EQ(run.err, err);
            EXPECT_EQ(run.out, "");
        }
    }
}

} // namespace
