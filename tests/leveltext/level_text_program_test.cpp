// The real program's --export-level, --import-level and --diff, run without a display: a level
// through standard output and standard input into another slot, and --diff's exit statuses.

#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/program_run.h"
#include "game_files.h"

#include <gtest/gtest.h>

namespace {

// Runs the built program as a process of its own, naming the three display variables in its
// options so it runs without a display. When `input` is given, it is fed to the program as
// standard input.
dm::fixtures::ProgramRun runDelvemark(const std::vector<std::string>& arguments,
                                      std::optional<std::string> input = std::nullopt) {
    return dm::fixtures::runProgram(DELVEMARK_PROGRAM, arguments,
                                    {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}, input});
}

TEST(LevelTextProgram, ALevelGoesOutAndBackInThroughTheStandardStreams) {
    const auto archive =
        (dm::fixtures::freshTestDirectory("leveltext_program") / "lev.ark").string();
    dm::fixtures::writeFileBytes(archive, dm::demo::encodeDemoArchive());

    // Level 1 goes out on standard output and comes back in on standard input as level 9. The two
    // then compare equal with status 0, level 0 differs with status 1, and a text without its
    // format field fails with status 2.
    const dm::fixtures::ProgramRun exported = runDelvemark({"--export-level", archive, "1", "-"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_TRUE(exported.out.starts_with("{\n  \"format\": \"delvemark-level\",\n"));

    const dm::fixtures::ProgramRun imported =
        runDelvemark({"--import-level", "-", archive, "9"}, exported.out);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported standard input into level 9 of " + archive + "\n");

    dm::fixtures::ProgramRun diff = runDelvemark({"--diff", archive, "1", archive, "9"});
    EXPECT_EQ(diff.status, 0) << diff.err;
    EXPECT_EQ(diff.out, "");
    diff = runDelvemark({"--diff", archive, "0", "-"}, exported.out);
    EXPECT_EQ(diff.status, 1) << diff.err;
    EXPECT_FALSE(diff.out.empty());
    // "{}" is valid JSON, so the failure names the missing field rather than the syntax.
    diff = runDelvemark({"--diff", archive, "1", "-"}, "{}");
    EXPECT_EQ(diff.status, 2);
    EXPECT_NE(diff.err.find("standard input: format: missing field\n"), std::string::npos)
        << diff.err;
}

} // namespace
