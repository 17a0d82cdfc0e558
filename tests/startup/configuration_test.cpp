/*
 * Checks reading and writing delvemark.cfg, whose three lines hold the texture path, the open
 * directory and the save directory. It also checks two path helpers. directoryOfChosenFile keeps
 * the directory of an archive the user picked. deriveDataPaths places the palette, the doors and
 * the string pack beside the texture file. A write under a file size limit shows that a failed
 * write keeps the old file.
 */
#include "fixtures/files/scratch_directory.h"
#include "fixtures/files/write_failure.h"
#include "installation_fixture.h"
#include "startup/configuration.h"
#include "startup/data_paths.h"

#include <gtest/gtest.h>

namespace {

using dm::test::readText;
using dm::test::writeText;

TEST(Configuration, ReadsThreeLinesWhateverTheirEnds) {
    const auto dir = dm::fixtures::freshTestDirectory("cfg_read");
    // Lines may end in CR LF, LF or a lone CR. Missing lines read as empty, and any fourth line is
    // ignored.
    const std::vector<std::pair<std::string, dm::Configuration>> cases = {
        {"/g/T64.TR\r\n/open\r\n/save\r\n", {"/g/T64.TR", "/open", "/save"}},
        {"/g/T64.TR\n/open\n/save", {"/g/T64.TR", "/open", "/save"}},
        {"/g/T64.TR\r\n", {"/g/T64.TR", "", ""}},
        {"\r\n\r\n/save\r\nignored\r\n", {"", "", "/save"}},
        {"C:\\G A\\T64.TR\r/open\r\n", {"C:\\G A\\T64.TR", "/open", ""}},
        {"", {"", "", ""}},
    };
    for (const auto& [text, expected] : cases) {
        writeText(dir / "delvemark.cfg", text);
        // Starting from "old" shows that every case overwrites all three fields, even with empty
        // strings.
        dm::Configuration read{"old", "old", "old"};
        ASSERT_TRUE(dm::readConfiguration((dir / "delvemark.cfg").string(), read).ok());
        EXPECT_EQ(read.TexturePath, expected.TexturePath) << text;
        EXPECT_EQ(read.OpenDirectory, expected.OpenDirectory) << text;
        EXPECT_EQ(read.SaveDirectory, expected.SaveDirectory) << text;
    }
}

TEST(Configuration, MissingFileFailsWithTheSystemReasonAndChangesNothing) {
    const auto dir = dm::fixtures::freshTestDirectory("cfg_missing");
    const std::string path = (dir / "delvemark.cfg").string();
    dm::Configuration kept{"/t", "/o", "/s"};
    const dm::Status read = dm::readConfiguration(path, kept);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.message().find(path), std::string::npos);
    EXPECT_NE(read.message().find("No such file or directory"), std::string::npos);
    EXPECT_EQ(kept.TexturePath, "/t");
    EXPECT_EQ(kept.SaveDirectory, "/s");
}

TEST(Configuration, WritesThreeCrLfLinesAndKeepsTheOldFileWhenWritingFails) {
    const auto dir = dm::fixtures::freshTestDirectory("cfg_write");
    const auto path = dir / "delvemark.cfg";
    ASSERT_TRUE(dm::writeConfiguration(path.string(), {"/g/T64.TR", "/levels", "C:\\"}).ok());
    EXPECT_EQ(readText(path), "/g/T64.TR\r\n/levels\r\nC:\\\r\n");

    {
        const dm::fixtures::FileSizeLimit full(8); // the disk fills up midway
        // The new text is longer than the 8 bytes allowed, so the write fails partway through.
        const dm::Status written =
            dm::writeConfiguration(path.string(), {"/other/T64.TR", "/x", "/y"});
        EXPECT_FALSE(written.ok());
        EXPECT_NE(written.message().find(path.string()), std::string::npos);
    }
    EXPECT_EQ(readText(path), "/g/T64.TR\r\n/levels\r\nC:\\\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1); // no leftovers
}

TEST(Configuration, ChosenFileLeavesItsDirectoryForTheNextStart) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"D:\\LEVELS\\A.ARK", "D:\\LEVELS"},
        {"C:\\A.ARK", "C:\\"},
        {"C:A.ARK", "C:"},
        {"/home/user/levels/lev.ark", "/home/user/levels"},
        {"/lev.ark", "/"},
        {"levels//lev.ark", "levels//"}, // a doubled separator stays, as after a drive
        {"lev.ark", ""},
    };
    // Drive roots and the POSIX root keep their separator, C:A.ARK keeps only its drive, and a
    // bare name has no directory.
    for (const auto& [file, directory] : cases)
        EXPECT_EQ(dm::directoryOfChosenFile(file), directory) << file;
}

TEST(DataPaths, FilesLieNextToTheTextureFile) {
    struct Case {
        std::string texturePath, directory;
    };
    for (const Case& c :
         {Case{"C:\\G\\DATA\\T64.TR", "C:\\G\\DATA\\"}, Case{"/games/data/T64.TR", "/games/data/"},
          Case{"T64.TR", ""}, Case{"/games/mixed\\dir/T64.TR", "/games/mixed\\dir/"}}) {
        // The directory is cut after the last separator and keeps that separator. With no
        // separator at all, the file names have nothing in front.
        const dm::DataPaths paths = dm::deriveDataPaths(c.texturePath);
        EXPECT_EQ(paths.PalettePath, c.directory + "pals.dat");
        EXPECT_EQ(paths.DoorsPath, c.directory + "doors.gr");
        EXPECT_EQ(paths.StringPackPath, c.directory + "strings.pak");
    }
}

} // namespace
