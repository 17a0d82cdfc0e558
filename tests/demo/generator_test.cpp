// The generator as a program: the same bytes on every run, a user's archive kept when asked,
// and a usage message for arguments it does not take.

#include "demo_data_files.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/program_run.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kFiles = {"pals.dat", "T64.TR",      "doors.gr",    "strings.pak",
                                         "lev.ark",  "lvstuff.dat", "wall1f3.bmp", "wall1h4.bmp"};

TEST(DemoGenerator, WritesTheSameBytesOnEveryRun) {
    // A "data" subdirectory that this test never creates itself, so the run also shows the
    // generator making its target directory.
    const auto directory = dm::fixtures::freshTestDirectory("demo_again") / "data";
    // Asserted so that a failed run stops the test before the comparisons read files that may not
    // exist.
    ASSERT_EQ(dm::fixtures::runProgram(MAKE_DEMO_DATA, {directory.string()}).status, 0);
    // Each listed file must match the build-time demo set byte for byte, so two runs of the
    // generator must agree exactly.
    for (const std::string& file : kFiles)
        EXPECT_EQ(dm::fixtures::readFileBytes(directory / file),
                  dm::fixtures::readFileBytes(dm::test::demoData(file)))
            << file;
}

TEST(DemoGenerator, KeepsAnExistingArchiveWhenAskedTo) {
    const auto directory = dm::fixtures::freshTestDirectory("demo_keep");
    // Six bytes that the generator does not write, so any overwrite of the archive shows up in the
    // comparison.
    const std::vector<std::uint8_t> edited = {'e', 'd', 'i', 't', 'e', 'd'};
    dm::fixtures::writeFileBytes(directory / "lev.ark", edited);
    ASSERT_EQ(
        dm::fixtures::runProgram(MAKE_DEMO_DATA, {directory.string(), "--keep-archive"}).status, 0);
    // The edited archive must survive untouched while T64.TR is still written, so the flag spares
    // only the archive.
    EXPECT_EQ(dm::fixtures::readFileBytes(directory / "lev.ark"), edited);
    EXPECT_EQ(dm::fixtures::readFileBytes(directory / "T64.TR"),
              dm::fixtures::readFileBytes(dm::test::demoData("T64.TR")));
}

TEST(DemoGenerator, RefusesArgumentsItDoesNotKnow) {
    // Status 2 is expected for no arguments, a flag without a directory, two directories, and an
    // unknown option after a directory.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--sheets"}, {"a", "b"}, {"a", "--unknown"}})
        EXPECT_EQ(dm::fixtures::runProgram(MAKE_DEMO_DATA, arguments).status, 2)
            << arguments.size() << " arguments";
}

} // namespace
