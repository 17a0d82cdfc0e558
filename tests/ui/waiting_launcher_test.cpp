/*
 * Tests a launcher that runs a program with an argument list, blocks until it ends, and reports
 * how it ended, its exit status and its combined output. Each test first makes the shared
 * application. The last test checks that a queued timer still fires while run waits.
 */
#include "fixtures/files/scratch_directory.h"
#include "qt_test_application.h"
#include "ui/waiting_launcher.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Ending = dm::ProgramOutcome::Ending;

TEST(WaitingLauncher, PassesEachArgumentAsItIsWithoutAShellAndWaitsForTheEnd) {
    dm::test::qtApplication();
    const auto dir = dm::fixtures::freshTestDirectory("ui_launcher");
    // Through a shell this name would split at the space and the semicolon, and a separate touch
    // would create "injected".
    const auto odd = dir / "a b;touch injected";

    dm::WaitingLauncher launcher;
    const dm::ProgramOutcome touched = launcher.run("/usr/bin/touch", {odd.string()});
    EXPECT_EQ(touched.ending, Ending::Exited);
    EXPECT_EQ(touched.exitStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(odd)); // already there when the run returns
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    // The current directory is checked too, since a shell would run the injected command there.
    EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(WaitingLauncher, TellsHowTheProgramEndedAndWhatItWrote) {
    dm::test::qtApplication();
    // The 500 ms limit turns the 30-second sleep into a timeout.
    dm::WaitingLauncher launcher(std::chrono::milliseconds(500));
    struct Case {
        std::string program;
        std::vector<std::string> arguments;
        Ending ending;
        int exitStatus;
        std::string output;
    };
    // Standard output and standard error arrive in one string in the order written. A signal death
    // and a timeout both give status −1, and a timeout keeps what was written before it. A missing
    // program is reported as never started.
    const Case cases[] = {
        {"/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, Ending::Exited, 3, "out\nerr\n"},
        {"/bin/sh", {"-c", "kill -SEGV $$"}, Ending::Crashed, -1, ""},
        {"/bin/sh", {"-c", "echo started; exec sleep 30"}, Ending::TimedOut, -1, "started\n"},
        {"/nonexistent/lexipak", {"x"}, Ending::NotStarted, -1, ""},
    };
    for (const Case& c : cases) {
        const dm::ProgramOutcome outcome = launcher.run(c.program, c.arguments);
        EXPECT_EQ(outcome.ending, c.ending) << c.arguments.back();
        EXPECT_EQ(outcome.exitStatus, c.exitStatus) << c.arguments.back();
        EXPECT_EQ(outcome.output, c.output) << c.arguments.back();
    }
}

TEST(WaitingLauncher, KeepsTheEventsFlowingWhileItWaits) {
    dm::test::qtApplication();
    bool timerFired = false;
    // The 10 ms timer can only fire during the half-second sleep if run keeps handling events
    // while it waits.
    QTimer::singleShot(10, [&timerFired] { timerFired = true; });
    dm::WaitingLauncher launcher;
    EXPECT_EQ(launcher.run("/bin/sleep", {"0.5"}).exitStatus, 0);
    EXPECT_TRUE(timerFired);
}

} // namespace
