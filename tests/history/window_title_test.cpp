/*
 * Checks that the window title is the program name, then the archive's file name cut after the
 * last slash or backslash, then the level number, leaving out an empty path and a level of -1
 * while still showing level 0.
 */
#include "history/window_title.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowTitle, NamesTheProgramTheArchiveFileAndTheLevel) {
    struct Case {
        std::string archivePath;
        std::int32_t level;
        std::string title;
    };
    const std::vector<Case> cases{
        {"", -1, "Delvemark"},
        {"/games/data/lev.ark", -1, "Delvemark - lev.ark"},
        {"/games/data/lev.ark", 0, "Delvemark - lev.ark - Level 0"},
        {"C:\\games\\LEV.ARK", 12, "Delvemark - LEV.ARK - Level 12"},
        {"/mixed\\dir/sub\\levels.ark", 79, "Delvemark - levels.ark - Level 79"},
        {"levels.ark", 3, "Delvemark - levels.ark - Level 3"},
    };
    auto level = std::make_unique<dm::CurrentLevel>();
    // One level object is reused, and each case overwrites both fields before the title is built.
    for (const Case& c : cases) {
        level->archivePath = c.archivePath;
        level->levelNumber = c.level;
        EXPECT_EQ(dm::windowTitle(*level), c.title) << c.archivePath;
    }
}

} // namespace
