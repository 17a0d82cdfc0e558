// The delvemark program as a process: the render command needs no display, and arguments the
// window cannot take end with the usage text.

#include "fixtures/level/archive_builder.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/test_directory.h"
#include "view/png_writer.h"
#include "view/render_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

// Holds the exit status, or -1 when the program did not exit normally, and whatever it wrote to
// standard error.
struct Exit {
    int status = -1;
    std::string err;
};

// Runs delvemark with `arguments` (already quoted for the shell) and `environment` settings in
// front, keeping its standard error.
Exit runDelvemark(const std::filesystem::path& scratch, const std::string& environment,
                  const std::string& arguments) {
    const auto errFile = scratch / "stderr.txt";
    // The env prefix sets or unsets variables for this one run. Standard output is discarded, and
    // standard error goes to a file in the scratch directory.
    const std::string command = "env " + environment + " '" + DELVEMARK_PROGRAM + "' " + arguments +
                                " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    const auto err = dm::fixtures::readFileBytes(errFile);
    // WIFEXITED rules out a death by signal, so a crash shows as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {err.begin(), err.end()}};
}

TEST(DelvemarkProgram, RendersALevelWithoutADisplay) {
    const auto scratch = dm::fixtures::freshTestDirectory("program_render");
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(3, 40, 20, 60, 1, 9).tile(5, 50, 4, 2);
    builder.addObject(7, 45, 0x90);
    dm::fixtures::ArchiveBuilder(320)
        .setLevel(0, builder.level(), dm::fixtures::textureMapInOrder())
        .writeTo((scratch / "lev.ark").string());

    // Every display variable is unset, so the run passes only if --render needs no windowing
    // system.
    const Exit run = runDelvemark(scratch, "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                                  "--render '" + (scratch / "lev.ark").string() + "' 0 '" +
                                      (scratch / "map.png").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // The file must match, byte for byte, what encodePng gives for the same level rendered in this
    // process.
    EXPECT_EQ(dm::fixtures::readFileBytes(scratch / "map.png"),
              dm::encodePng(dm::renderWholeLevel(builder.level())));
}

TEST(DelvemarkProgram, ArgumentsTheWindowCannotTakePrintTheUsage) {
    const auto scratch = dm::fixtures::freshTestDirectory("program_usage");
    for (const std::string arguments : {"a.ark 1 2", "--no-such-command"}) {
        // With an offscreen platform the window could start if the arguments were taken. Status 2
        // and the usage text therefore come from rejecting the arguments.
        const Exit run = runDelvemark(scratch, "QT_QPA_PLATFORM=offscreen", arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find("Usage: delvemark [ARCHIVE [LEVEL]]\n"), std::string::npos)
            << run.err;
    }
}

} // namespace
