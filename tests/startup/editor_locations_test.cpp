/*
 * Checks where the editor keeps its files. locateEditorDirectories turns a ProgramPlace into
 * program, companion and settings directories. prepareSettingsDirectory sets up the settings
 * directory. A portable copy, and an installed one with no home, keep everything beside the
 * program. Other installed copies split their files between a share directory and a configuration
 * directory.
 */
#include "startup/editor_locations.h"

#include "fixtures/files/scratch_directory.h"
#include "installation_fixture.h"

#include <gtest/gtest.h>

namespace {

using dm::EditorDirectories;
using dm::ProgramPlace;

TEST(EditorLocations, OnlyACopyThatCannotWriteItsDirectoryMovesItsFiles) {
    const struct {
        std::string name;
        ProgramPlace place;
        EditorDirectories expected;
    } cases[] = {
        {"writable: everything beside the program, as a portable copy",
         {"/opt/dm/bin/", true, false, "/x/config", "/home/u"},
         EditorDirectories("/opt/dm/bin/")},
        {"installed, with XDG_CONFIG_HOME",
         {"/opt/dm/bin/", false, true, "/x/config", "/home/u"},
         {"/opt/dm/bin/", "/opt/dm/share/delvemark/", "/x/config/delvemark/"}},
        {"installed, without XDG_CONFIG_HOME",
         {"/usr/bin/", false, true, "", "/home/u"},
         {"/usr/bin/", "/usr/share/delvemark/", "/home/u/.config/delvemark/"}},
        {"installed, a relative XDG_CONFIG_HOME is ignored",
         {"/usr/bin/", false, true, "config", "/home/u/"},
         {"/usr/bin/", "/usr/share/delvemark/", "/home/u/.config/delvemark/"}},
        {"installed where the user may write, its companions in the data directory only",
         {"/home/u/.local/bin/", true, true, "", "/home/u"},
         {"/home/u/.local/bin/", "/home/u/.local/share/delvemark/", "/home/u/.config/delvemark/"}},
        {"installed, but no home to write in: beside the program",
         {"/usr/bin/", false, true, "", ""},
         EditorDirectories("/usr/bin/")},
    };
    // Companions lie in share/delvemark/ under the parent of the program directory. Settings go to
    // XDG_CONFIG_HOME/delvemark/ when that path is absolute, otherwise to .config/delvemark/ under
    // the home, with no doubled slash when the home ends in one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorDirectories found = dm::locateEditorDirectories(c.place);
        EXPECT_EQ(found.program, c.expected.program);
        EXPECT_EQ(found.companions, c.expected.companions);
        EXPECT_EQ(found.settings, c.expected.settings);
    }
}

TEST(EditorLocations, ANewSettingsDirectoryStartsWithEmptyNameLists) {
    const auto root = dm::fixtures::freshTestDirectory("settings_directory");
    const EditorDirectories installed{"/usr/bin/", "/usr/share/delvemark/",
                                      (root / "config" / "delvemark/").string()};
    // A new settings directory gets the four name lists, empty, but no delvemark.cfg.
    ASSERT_TRUE(dm::prepareSettingsDirectory(installed).ok());
    for (const char* list : {"objects.lst", "spells.lst", "npcnames.lst", "owners.lst"})
        EXPECT_EQ(dm::test::readText(installed.settings + list), "") << list;
    EXPECT_FALSE(std::filesystem::exists(installed.settings + "delvemark.cfg"));

    // An existing directory is the user's: a list that is missing stays missing.
    dm::test::writeText(installed.settings + "objects.lst", "kept");
    std::filesystem::remove(installed.settings + "owners.lst");
    ASSERT_TRUE(dm::prepareSettingsDirectory(installed).ok());
    EXPECT_EQ(dm::test::readText(installed.settings + "objects.lst"), "kept");
    EXPECT_FALSE(std::filesystem::exists(installed.settings + "owners.lst"));

    // A copy that keeps its settings beside the program creates nothing.
    const std::string beside = (root / "portable/").string();
    // The one-argument EditorDirectories keeps the settings beside the program, so nothing is
    // created, not even the directory.
    ASSERT_TRUE(dm::prepareSettingsDirectory(EditorDirectories(beside)).ok());
    EXPECT_FALSE(std::filesystem::exists(beside));

    // A directory that cannot be made is named with the reason.
    dm::test::writeText(root / "file", "");
    // root/file is a plain file, so no directory can be made beneath it.
    const dm::Status failed = dm::prepareSettingsDirectory(
        {"/usr/bin/", "/usr/share/", (root / "file" / "dm/").string()});
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.message().find((root / "file" / "dm/").string()), std::string::npos)
        << failed.message();
    // Removes the scratch tree so a later run starts without it.
    std::filesystem::remove_all(root);
}

} // namespace
