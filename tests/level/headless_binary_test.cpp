// Runs the real delvemark program's headless commands, with no display in its environment.

#include "archive/archive_writer.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/process/program_run.h"

#include <gtest/gtest.h>

namespace {

using dm::ArchiveWriter;

// The headless commands need no display, so the program runs without one.
dm::fixtures::ProgramRun runDelvemark(const std::vector<std::string>& arguments) {
    return dm::fixtures::runProgram(DELVEMARK_PROGRAM, arguments,
                                    {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}});
}

// Each test gets a scratch directory named after itself and an archive holding only level 2,
// stored compressed, with one object added by the level builder.
class DelvemarkHeadless : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch = dm::fixtures::freshTestDirectory(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        archive = (scratch / "levels.ark").string();
        dm::fixtures::LevelBuilder builder;
        builder.addObject(3, 3, 0x90);
        ArchiveWriter(320)
            .setLevel(2, builder.level().bytes(), dm::fixtures::textureMapInOrder().bytes(),
                      dm::BlockStorage::Compressed)
            .writeTo(archive);
    }

    std::filesystem::path scratch;
    std::string archive;
};

TEST_F(DelvemarkHeadless, ListsLevelsWithoutADisplay) {
    const dm::fixtures::ProgramRun run = runDelvemark({"--levels", archive});
    // A zero exit status and empty standard error show the listing runs with the display variables
    // removed.
    EXPECT_EQ(run.status, 0) << run.err;
    // Levels 0 and 1 have no blocks, so they are listed as unused before the compressed level 2.
    EXPECT_TRUE(run.out.starts_with("0   (Unused)\n1   (Unused)\n")) << run.out;
    EXPECT_NE(run.out.find("\n2    (Compressed)\n3   (Unused)\n"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(DelvemarkHeadless, CopiesALevelAndReportsRefusalsOnStandardError) {
    // Copies level 2 into slot 9 of the same archive; the listing then shows 9 with no marker, so
    // the copy is not marked compressed.
    dm::fixtures::ProgramRun run = runDelvemark({"--copy-level", archive, "2", archive, "9"});
    EXPECT_EQ(run.status, 0) << run.err;
    run = runDelvemark({"--levels", archive});
    EXPECT_NE(run.out.find("\n9\n"), std::string::npos);

    // Target level 80 is refused with exit status 1, the message on standard error and nothing on
    // standard output.
    run = runDelvemark({"--copy-level", archive, "2", archive, "80"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Not enough blocks in file!\n");
    EXPECT_TRUE(run.out.empty());
}

} // namespace
