/*
 * Tests updateStrings against a generated installation, with a RecordingLauncher in place of
 * lexipak and ScriptedPrompts catching every message. For each list that exists, in the order of
 * Lists, lexipak is run from the program directory to write its block into "<list>.new". The list
 * is replaced only by a complete result. Missing lists and failed runs are reported and the old
 * file is kept. The closing message counts the renewed lists, or says no changes were made when
 * none were, and no .new file may be left behind.
 */
#include "common/scripted_prompts.h"
#include "installation_fixture.h"
#include "recording_launcher.h"
#include "startup/update_strings.h"

#include <gtest/gtest.h>

namespace {

using dm::ProgramOutcome;
using dm::test::RecordingLauncher;
using Kind = dm::ScriptedPrompts::Shown::Kind;

// The order here is the order of the runs and of the messages; the number is the block passed
// after "/e".
const std::vector<std::pair<std::string, int>> Lists = {
    {"objects.lst", 3}, {"spells.lst", 5}, {"npcnames.lst", 6}, {"owners.lst", 0}};

const std::string Restart = "Delvemark must be restarted for changes to take effect!";

// A missing list reads as "(missing)", so comparing before and after also catches a list that was
// created or removed.
std::vector<std::string> listTexts(const dm::test::Installation& installation) {
    std::vector<std::string> texts;
    for (const auto& [file, block] : Lists)
        texts.push_back(std::filesystem::exists(installation.program(file))
                            ? dm::test::readText(installation.program(file))
                            : "(missing)");
    return texts;
}

// True if any "<list>.new" is still beside its list after a run.
bool anyNewFileLeft(const dm::test::Installation& installation) {
    for (const auto& [file, block] : Lists)
        if (std::filesystem::exists(installation.program(file + ".new")))
            return true;
    return false;
}

TEST(UpdateStrings, RenewsEachListThroughANewFileBesideIt) {
    const auto installation = dm::test::makeInstallation("update_all");
    const std::string directory = installation.programPath();
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("/games/data/strings.pak", directory, prompts, launcher);

    ASSERT_EQ(launcher.starts.size(), 4u);
    for (std::size_t i = 0; i < Lists.size(); ++i) {
        const auto& [file, block] = Lists[i];
        EXPECT_EQ(launcher.starts[i].program, directory + "lexipak");
        EXPECT_EQ(launcher.starts[i].arguments,
                  (std::vector<std::string>{"/games/data/strings.pak", directory + file + ".new",
                                            "/e", std::to_string(block)}));
        // The default response appends to the new file, so equal text shows the old list was
        // replaced by it, not added to.
        EXPECT_EQ(dm::test::readText(installation.program(file)),
                  RecordingLauncher::renewedList(block));
    }
    EXPECT_FALSE(anyNewFileLeft(installation));
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"4 of 4 name lists renewed.\n" + Restart});
}

TEST(UpdateStrings, AnInstalledCopyRenewsTheListsWhereItReadsThem) {
    const auto installation = dm::test::makeInstallation("update_installed");
    const std::string settings = installation.programPath();
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    // With three directories, lexipak is started from the first one, while the lists are written
    // and read in the last one.
    dm::updateStrings("/p/strings.pak", {"/opt/dm/bin/", "/opt/dm/share/delvemark/", settings},
                      prompts, launcher);

    ASSERT_EQ(launcher.starts.size(), 4u);
    EXPECT_EQ(launcher.starts[0].program, "/opt/dm/bin/lexipak");
    EXPECT_EQ(launcher.starts[0].arguments[1], settings + "objects.lst.new");
    EXPECT_EQ(dm::test::readText(installation.program("objects.lst")),
              RecordingLauncher::renewedList(3));
}

TEST(UpdateStrings, PathsWithBlanksReachTheToolWhole) {
    const auto installation = dm::test::makeInstallation("update with  blanks");
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("/my  games/strings.pak", installation.programPath(), prompts, launcher);
    ASSERT_EQ(launcher.starts.size(), 4u);
    // The double blanks survive inside single arguments.
    EXPECT_EQ(
        launcher.starts[0].arguments,
        (std::vector<std::string>{"/my  games/strings.pak",
                                  installation.programPath() + "objects.lst.new", "/e", "3"}));
    EXPECT_EQ(dm::test::readText(installation.program("objects.lst")),
              RecordingLauncher::renewedList(3));
}

TEST(UpdateStrings, ListsThatDoNotExistAreReportedAndSkipped) {
    const auto installation = dm::test::makeInstallation("update_some");
    std::filesystem::remove(installation.program("spells.lst"));
    std::filesystem::remove(installation.program("npcnames.lst"));
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    // The missing files are named with a capital first letter and get no run, so only two lists
    // count as renewed.
    EXPECT_EQ(
        prompts.messages(),
        (std::vector<std::string>{"Error Deleting: Spells.lst!", "Error Deleting: Npcnames.lst!",
                                  "2 of 4 name lists renewed.\n" + Restart}));
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[0].arguments[1], installation.programPath() + "objects.lst.new");
    EXPECT_EQ(launcher.starts[1].arguments[1], installation.programPath() + "owners.lst.new");
    // A skipped list is not created.
    EXPECT_FALSE(std::filesystem::exists(installation.program("spells.lst")));
}

TEST(UpdateStrings, WithoutListFilesNothingIsGenerated) {
    const auto installation = dm::test::makeInstallation("update_none");
    for (const auto& [file, block] : Lists)
        std::filesystem::remove(installation.program(file));
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    // With nothing renewed, "No changes made!" takes the place of the count.
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{
                                      "Error Deleting: Objects.lst!", "Error Deleting: Spells.lst!",
                                      "Error Deleting: Npcnames.lst!",
                                      "Error Deleting: Owners.lst!", "No changes made!"}));
    EXPECT_TRUE(launcher.starts.empty());
}

TEST(UpdateStrings, EmptyPackPathChangesNothing) {
    const auto installation = dm::test::makeInstallation("update_no_pack");
    const std::vector<std::string> before = listTexts(installation);
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("", installation.programPath(), prompts, launcher);

    // The empty pack path is refused before any list is touched.
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"No T64.TR File Selected!"});
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(listTexts(installation), before);
}

TEST(UpdateStrings, AToolThatCannotStartIsReportedPerListAndEveryListIsKept) {
    const auto installation = dm::test::makeInstallation("update_no_tool");
    std::filesystem::remove(installation.program("owners.lst"));
    const std::vector<std::string> before = listTexts(installation);
    dm::ScriptedPrompts prompts;
    // cannotStart answers with a default ProgramOutcome, which updateStrings reports as a program
    // that could not be executed.
    RecordingLauncher launcher(RecordingLauncher::cannotStart);
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    std::vector<std::pair<Kind, std::string>> shown;
    for (const auto& item : prompts.shown())
        shown.emplace_back(item.kind, item.text);
    const std::string failed = "Couldn't execute the application";
    // One error per existing list, in list order, then the message for the missing owners list.
    // There is no count, since nothing was renewed.
    EXPECT_EQ(shown, (std::vector<std::pair<Kind, std::string>>{
                         {Kind::Error, failed},
                         {Kind::Error, failed},
                         {Kind::Error, failed},
                         {Kind::Message, "Error Deleting: Owners.lst!"},
                         {Kind::Message, "No changes made!"}}));
    EXPECT_EQ(listTexts(installation), before);
}

// Every way a run can fail for the spells list: the old list stays, the new file goes, and the
// message names the list and the reason; the other lists are renewed.
TEST(UpdateStrings, AFailedRunKeepsTheOldListAndSaysWhy) {
    using Ending = ProgramOutcome::Ending;
    // One way the spells run can fail: what it leaves in the new file, the outcome it reports, and
    // the reason expected after the fixed first line of the message.
    struct Case {
        std::string written; // what the run leaves in the new file
        ProgramOutcome outcome;
        std::string reason;
    };
    const std::string partial = RecordingLauncher::renewedList(5);
    // With exit status 1 the program's output is the reason, trimmed of surrounding blanks and
    // line ends but keeping a leading ".". A nonzero status with no output names the status, and a
    // crash or timeout is reported by its ending alone. Exit status 0 is not enough: an empty
    // file, a list missing its final CR LF, and a full list of block 4 instead of 5 are all
    // refused.
    const std::vector<Case> cases{
        {"", {Ending::Exited, 1, "\r\n Error: Block not Exist!\r\n"}, "Error: Block not Exist!"},
        {partial,
         {Ending::Exited, 1,
          ". Error: Only 1 of the 2 Strings of Block 5 could be "
          "decoded!\n"},
         ". Error: Only 1 of the 2 Strings of Block 5 could be decoded!"},
        {"", {Ending::Exited, 3, ""}, "lexipak ended with exit status 3."},
        {partial, {Ending::Crashed, -1, ""}, "lexipak stopped before it finished."},
        {partial, {Ending::TimedOut, -1, "..."}, "lexipak did not finish in time and was stopped."},
        {"", {Ending::Exited, 0, ""}, "lexipak wrote no complete name list."},
        {partial.substr(0, partial.size() - 2),
         {Ending::Exited, 0, ""},
         "lexipak wrote no complete name list."},
        {RecordingLauncher::renewedList(4),
         {Ending::Exited, 0, ""},
         "lexipak wrote no complete name list."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto installation = dm::test::makeInstallation("update_failed_run");
        const std::string oldSpells = dm::test::readText(installation.program("spells.lst"));
        dm::ScriptedPrompts prompts;
        // Only the block 5 run fails; the other three get the default response and must still be
        // renewed.
        RecordingLauncher launcher([&c](const RecordingLauncher::Start& start) {
            if (start.arguments.at(3) != "5")
                return RecordingLauncher::writesTheList(start);
            if (!c.written.empty())
                dm::test::writeText(start.arguments.at(1), c.written);
            return c.outcome;
        });
        dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

        EXPECT_EQ(prompts.messages(),
                  (std::vector<std::string>{"Could not renew spells.lst; the old list is kept.\n" +
                                                c.reason,
                                            "3 of 4 name lists renewed.\n" + Restart}));
        EXPECT_EQ(dm::test::readText(installation.program("spells.lst")), oldSpells);
        EXPECT_EQ(dm::test::readText(installation.program("objects.lst")),
                  RecordingLauncher::renewedList(3));
        // The failed run's "spells.lst.new" is removed too, even when it held a partial list.
        EXPECT_FALSE(anyNewFileLeft(installation));
    }
}

TEST(UpdateStrings, ANewFileLeftOverFromAnEarlierRunIsNotAppendedTo) {
    const auto installation = dm::test::makeInstallation("update_leftover");
    // The leftover is in place before the run. Since the default response appends, an owners list
    // equal to renewedList(0) alone shows the leftover was cleared first.
    dm::test::writeText(installation.program("owners.lst.new"), "half a list from a crash");
    dm::ScriptedPrompts prompts;
    RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    EXPECT_EQ(dm::test::readText(installation.program("owners.lst")),
              RecordingLauncher::renewedList(0));
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"4 of 4 name lists renewed.\n" + Restart});
}

} // namespace
