#include "common/scripted_prompts.h"
#include "installation_fixture.h"
#include "recording_launcher.h"
#include "startup/update_strings.h"

#include <gtest/gtest.h>

namespace {

using Kind = dm::ScriptedPrompts::Shown::Kind;

const std::vector<std::string> ListFiles = {"objects.lst", "spells.lst", "npcnames.lst",
                                            "owners.lst"};

TEST(UpdateStrings, DeletesEachListAndStartsTheToolForIt) {
    const auto installation = dm::test::makeInstallation("update_all");
    const std::string directory = installation.programPath();
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("/games/data/strings.pak", directory, prompts, launcher);

    for (const std::string& file : ListFiles)
        EXPECT_FALSE(std::filesystem::exists(installation.program(file))) << file;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"objects.lst", "3"}, {"spells.lst", "5"}, {"npcnames.lst", "6"}, {"owners.lst", "0"}};
    ASSERT_EQ(launcher.starts.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(launcher.starts[i].program, directory + "lexipak");
        EXPECT_EQ(
            launcher.starts[i].arguments,
            (std::vector<std::string>{"/games/data/strings.pak", directory + expected[i].first,
                                      "/e", expected[i].second}));
    }
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Delvemark must be restarted for changes to take effect!"});
}

TEST(UpdateStrings, AnInstalledCopyRegeneratesTheListsWhereItReadsThem) {
    const auto installation = dm::test::makeInstallation("update_installed");
    const std::string settings = installation.programPath();
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", {"/opt/dm/bin/", "/opt/dm/share/delvemark/", settings},
                      prompts, launcher);

    ASSERT_EQ(launcher.starts.size(), 4u);
    EXPECT_EQ(launcher.starts[0].program, "/opt/dm/bin/lexipak");
    EXPECT_EQ(launcher.starts[0].arguments[1], settings + "objects.lst");
    EXPECT_FALSE(std::filesystem::exists(installation.program("objects.lst")));
}

TEST(UpdateStrings, ListsThatCannotBeDeletedAreReportedAndSkipped) {
    const auto installation = dm::test::makeInstallation("update_some");
    std::filesystem::remove(installation.program("spells.lst"));
    std::filesystem::remove(installation.program("npcnames.lst"));
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    EXPECT_EQ(
        prompts.messages(),
        (std::vector<std::string>{"Error Deleting: Spells.lst!", "Error Deleting: Npcnames.lst!",
                                  "Delvemark must be restarted for changes to take effect!"}));
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[0].arguments[1], installation.programPath() + "objects.lst");
    EXPECT_EQ(launcher.starts[1].arguments[1], installation.programPath() + "owners.lst");
}

TEST(UpdateStrings, WithoutListFilesNothingIsGenerated) {
    const auto installation = dm::test::makeInstallation("update_none");
    for (const std::string& file : ListFiles)
        std::filesystem::remove(installation.program(file));
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{
                                      "Error Deleting: Objects.lst!", "Error Deleting: Spells.lst!",
                                      "Error Deleting: Npcnames.lst!",
                                      "Error Deleting: Owners.lst!", "No changes made!"}));
    EXPECT_TRUE(launcher.starts.empty());
}

TEST(UpdateStrings, EmptyPackPathChangesNothing) {
    const auto installation = dm::test::makeInstallation("update_no_pack");
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("", installation.programPath(), prompts, launcher);

    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"No T64.TR File Selected!"});
    EXPECT_TRUE(launcher.starts.empty());
    for (const std::string& file : ListFiles)
        EXPECT_TRUE(std::filesystem::exists(installation.program(file))) << file;
}

TEST(UpdateStrings, ToolThatCannotStartIsReportedInTheErrorBoxPerList) {
    const auto installation = dm::test::makeInstallation("update_no_tool");
    std::filesystem::remove(installation.program("owners.lst"));
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher(false);
    dm::updateStrings("/p/strings.pak", installation.programPath(), prompts, launcher);

    std::vector<std::pair<Kind, std::string>> shown;
    for (const auto& item : prompts.shown())
        shown.emplace_back(item.kind, item.text);
    const std::string failed = "Couldn't execute the application";
    EXPECT_EQ(shown,
              (std::vector<std::pair<Kind, std::string>>{
                  {Kind::Error, failed},
                  {Kind::Error, failed},
                  {Kind::Error, failed},
                  {Kind::Message, "Error Deleting: Owners.lst!"},
                  {Kind::Message, "Delvemark must be restarted for changes to take effect!"}}));
}

TEST(UpdateStrings, BlanksInPathsSplitTheArgumentsAsTheToolWould) {
    const auto installation = dm::test::makeInstallation("update_blanks");
    dm::ScriptedPrompts prompts;
    dm::test::RecordingLauncher launcher;
    dm::updateStrings("/my  games/strings.pak", installation.programPath(), prompts, launcher);
    ASSERT_EQ(launcher.starts.size(), 4u);
    EXPECT_EQ(launcher.starts[0].arguments,
              (std::vector<std::string>{"/my", "games/strings.pak",
                                        installation.programPath() + "objects.lst", "/e", "3"}));
}

} // namespace
