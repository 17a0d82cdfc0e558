/*
 * Tests command-line dispatch with a two-entry table: --find takes two or three operands and
 * records what it was passed, while --fail takes none and fails. dispatch runs runHeadlessCommand
 * with output captured and returns the status, standard output and standard error. The tests
 * compare those against the table's usage text and the recorded call.
 */
#include "common/headless_command.h"
#include "fixtures/process/command_output.h"

#include <gtest/gtest.h>

namespace {

// Records what it was called with; the status tells the two commands apart.
struct Calls {
    // Static storage read after each dispatch; only operands is cleared beforehand, so companions
    // keeps its last value.
    static inline std::vector<std::string> operands;
    static inline std::string companions;
};

int recordingCommand(const dm::CommandCall& call) {
    Calls::operands.assign(call.operands.begin(), call.operands.end());
    Calls::companions = call.directories.companions;
    call.out << "done\n";
    // No other path returns 7, so a status of 7 shows this command ran.
    return 7;
}

int failingCommand(const dm::CommandCall& call) {
    call.err << "no\n";
    return dm::kHeadlessFailure;
}

// The 2 and 3 are the fewest and the most operands --find accepts, as the usage tests show.
constexpr dm::HeadlessCommand kTable[] = {
    {"--find", "ARCHIVE LEVEL [N]", "Find.", 2, 3, recordingCommand},
    {"--fail", "", "Fail.", 0, 0, failingCommand},
};

using Outcome = dm::fixtures::CommandOutput;

Outcome dispatch(const std::vector<std::string>& args) {
    Calls::operands.clear();
    return dm::fixtures::captureOutput([&args](std::ostream& out, std::ostream& err) {
        return dm::runHeadlessCommand(kTable, args, dm::EditorDirectories("/p/", "/c/", "/s/"), out,
                                      err);
    });
}

TEST(HeadlessCommandDispatch, RunsTheNamedCommandWithTheWordsAfterItsName) {
    Outcome run = dispatch({"--find", "a.ark", "3"});
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(run.out, "done\n");
    EXPECT_EQ(Calls::operands, (std::vector<std::string>{"a.ark", "3"}));
    EXPECT_EQ(Calls::companions, "/c/");

    run = dispatch({"--find", "a.ark", "3", "9"});
    EXPECT_EQ(run.status, 7);
    EXPECT_EQ(Calls::operands.size(), 3u);

    run = dispatch({"--fail"});
    EXPECT_EQ(run.status, dm::kHeadlessFailure);
    EXPECT_EQ(run.err, "no\n");
}

TEST(HeadlessCommandDispatch, TooFewOrTooManyWordsPrintTheCommandsUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--find", "a.ark"}, {"--find", "a", "1", "2", "3"}}) {
        const Outcome run = dispatch(args);
        EXPECT_EQ(run.status, dm::kHeadlessUsageError);
        // The usage line is the program name, the command name and its usage text; the empty usage
        // of --fail leaves no trailing space.
        EXPECT_EQ(run.err, "Usage: delvemark --find ARCHIVE LEVEL [N]\n");
        EXPECT_EQ(run.out, "");
        // This holds only because dispatch clears operands before each run.
        EXPECT_TRUE(Calls::operands.empty()) << "not run";
    }
    EXPECT_EQ(dispatch({"--fail", "x"}).err, "Usage: delvemark --fail\n");
}

TEST(HeadlessCommandDispatch, LeavesArgumentsThatNameNoCommandToTheWindow) {
    // Only an exact, case-sensitive match of the first argument selects a command; a command name
    // later in the list does not count.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"a.ark"},
                                                 {"a.ark", "--find"},
                                                 {"-find"},
                                                 {"--FIND", "a", "1"}}) {
        const Outcome run = dispatch(args);
        // An empty status with nothing printed means no command was named.
        EXPECT_EQ(run.status, std::nullopt);
        EXPECT_EQ(run.out + run.err, "");
    }
}

} // namespace
