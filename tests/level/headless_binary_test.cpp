// Runs the real delvemark program's headless commands, with no display in its environment.

#include "fixtures/level/archive_builder.h"
#include "fixtures/level/level_builder.h"
#include "fixtures/level/test_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

using dm::fixtures::ArchiveBuilder;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

ProgramRun runDelvemark(const std::filesystem::path& scratch, const std::string& arguments) {
    const auto errFile = scratch / "stderr.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(DELVEMARK_PROGRAM) + "' " + arguments + " 2>'" +
                                errFile.string() + "'";
    ProgramRun run{-1, {}, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto err = dm::fixtures::readFileBytes(errFile);
    run.err.assign(err.begin(), err.end());
    return run;
}

class DelvemarkHeadless : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch = dm::fixtures::freshTestDirectory(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        archive = (scratch / "levels.ark").string();
        dm::fixtures::LevelBuilder builder;
        builder.addObject(3, 3, 0x90);
        ArchiveBuilder(320)
            .setLevel(2, builder.level(), dm::fixtures::textureMapInOrder(),
                      dm::fixtures::Storage::Compressed)
            .writeTo(archive);
    }

    std::filesystem::path scratch;
    std::string archive;
};

TEST_F(DelvemarkHeadless, ListsLevelsWithoutADisplay) {
    const ProgramRun run = runDelvemark(scratch, "--levels '" + archive + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("0   (Unused)\n1   (Unused)\n")) << run.out;
    EXPECT_NE(run.out.find("\n2    (Compressed)\n3   (Unused)\n"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(DelvemarkHeadless, CopiesALevelAndReportsRefusalsOnStandardError) {
    ProgramRun run = runDelvemark(scratch, "--copy-level '" + archive + "' 2 '" + archive + "' 9");
    EXPECT_EQ(run.status, 0) << run.err;
    run = runDelvemark(scratch, "--levels '" + archive + "'");
    EXPECT_NE(run.out.find("\n9\n"), std::string::npos);

    run = runDelvemark(scratch, "--copy-level '" + archive + "' 2 '" + archive + "' 80");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Not enough blocks in file!\n");
    EXPECT_TRUE(run.out.empty());
}

} // namespace
