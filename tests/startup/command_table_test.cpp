/*
 * Runs the editor's command table without a window through runHeadlessCommand, capturing standard
 * output, standard error and the exit status. A wrong argument count must print only that
 * command's usage line, to standard error, with kHeadlessUsageError. --help must list every form
 * built from the same table, the exit statuses and the three directories. --version prints the
 * version line.
 */
#include "startup/command_table.h"

#include "fixtures/process/command_output.h"

#include <gtest/gtest.h>

namespace {

using Outcome = dm::fixtures::CommandOutput;

Outcome dispatch(const std::vector<std::string>& args) {
    return dm::fixtures::captureOutput([&args](std::ostream& out, std::ostream& err) {
        // Three different directories are passed so the help text shows which file is looked for
        // where.
        return dm::runHeadlessCommand(
            dm::editorCommands(), args,
            dm::EditorDirectories("/usr/bin/", "/usr/share/dm/", "/cfg/dm/"), out, err);
    });
}

TEST(EditorCommands, WrongArgumentsPrintEachCommandsUsageLine) {
    const struct {
        std::vector<std::string> args;
        std::string usage;
    } cases[] = {
        {{"--levels"}, "Usage: delvemark --levels ARCHIVE\n"},
        {{"--levels", "a.ark", "1"}, "Usage: delvemark --levels ARCHIVE\n"},
        {{"--save", "a.ark"}, "Usage: delvemark --save ARCHIVE LEVEL\n"},
        {{"--copy-level", "a.ark", "1", "b.ark"},
         "Usage: delvemark --copy-level ARCHIVE LEVEL TARGET TARGETLEVEL\n"},
        {{"--render", "a.ark", "7"}, "Usage: delvemark --render ARCHIVE LEVEL OUT.png\n"},
        {{"--help", "me"}, "Usage: delvemark --help\n"},
        {{"--version", "1"}, "Usage: delvemark --version\n"},
    };
    // Too few and too many arguments both count as wrong. Each case checks the status and standard
    // error, and that standard output stays empty.
    for (const auto& c : cases) {
        const Outcome run = dispatch(c.args);
        EXPECT_EQ(run.status, dm::kHeadlessUsageError) << c.usage;
        EXPECT_EQ(run.err, c.usage);
        EXPECT_EQ(run.out, "");
    }
}

TEST(EditorCommands, HelpListsEveryFormAndTheExitStatuses) {
    const Outcome run = dispatch({"--help"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> forms{"  delvemark [ARCHIVE [LEVEL]]\n"};
    // The forms are built from dm::editorCommands itself, so a command added to the table must
    // also appear in the help.
    for (const dm::HeadlessCommand& command : dm::editorCommands())
        forms.push_back("  " + dm::commandForm(command) + "\n      " +
                        std::string(command.description) + "\n");
    // The bare form plus at least six commands.
    EXPECT_GE(forms.size(), 7u);
    for (const std::string& form : forms)
        EXPECT_NE(run.out.find(form), std::string::npos) << form << "\nin:\n" << run.out;
    // The later searches start at the Exit status: header, so the status lines must come after it.
    const auto statuses = run.out.find("Exit status:\n  0  ");
    ASSERT_NE(statuses, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  1  the command failed", statuses), std::string::npos);
    EXPECT_NE(run.out.find("\n  2  wrong arguments", statuses), std::string::npos);
    EXPECT_NE(run.out.find("  delvemark.cfg and the name lists   /cfg/dm/\n"
                           "  lvstuff.dat and the start pictures /usr/share/dm/\n"
                           "  lexipak                            /usr/bin/\n"),
              std::string::npos);
}

TEST(EditorCommands, VersionIsTheAboutDialogsVersion) {
    const Outcome run = dispatch({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "delvemark 0.87 BETA\n");
}

} // namespace
