#include "resources/name_list_files.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(UpdateStringsArguments, GivesPackListPathCommandAndBlockForEachList) {
    const std::vector<Words> expected{
        {"/g/data/strings.pak", "/opt/dm/objects.lst", "/e", "3"},
        {"/g/data/strings.pak", "/opt/dm/spells.lst", "/e", "5"},
        {"/g/data/strings.pak", "/opt/dm/npcnames.lst", "/e", "6"},
        {"/g/data/strings.pak", "/opt/dm/owners.lst", "/e", "0"},
    };
    const auto& lists = dm::nameListFiles();
    ASSERT_EQ(lists.size(), expected.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(dm::updateStringsArguments("/g/data/strings.pak", "/opt/dm/", lists[i]),
                  expected[i]);
        EXPECT_EQ(dm::updateStringsArguments("/g/data/strings.pak", "/opt/dm", lists[i]),
                  expected[i]);
    }
}

TEST(UpdateStringsArguments, SplitsAtBlanksOnlyAsTheToolDoes) {
    const dm::NameListFile& objects = dm::nameListFiles()[0];
    const std::vector<std::tuple<std::string, std::string, Words>> cases{
        {"/g/my data/strings.pak",
         "/opt/dm/",
         {"/g/my", "data/strings.pak", "/opt/dm/objects.lst", "/e", "3"}},
        {" /g/a   b/strings.pak ",
         "/x y/",
         {"/g/a", "b/strings.pak", "/x", "y/objects.lst", "/e", "3"}},
        {"/g/$(touch x);\t\"q\"/strings.pak",
         "/opt/dm/",
         {"/g/$(touch", "x);\t\"q\"/strings.pak", "/opt/dm/objects.lst", "/e", "3"}},
        {"", "/opt/dm/", {"/opt/dm/objects.lst", "/e", "3"}},
    };
    for (const auto& [pack, directory, words] : cases)
        EXPECT_EQ(dm::updateStringsArguments(pack, directory, objects), words) << pack;
}

TEST(NameListPath, AddsASeparatorOnlyWhereOneIsMissing) {
    EXPECT_EQ(dm::nameListPath("/opt/dm/", "owners.lst"), "/opt/dm/owners.lst");
    EXPECT_EQ(dm::nameListPath("/opt/dm", "owners.lst"), "/opt/dm/owners.lst");
    EXPECT_EQ(dm::nameListPath("C:\\DM\\", "owners.lst"), "C:\\DM\\owners.lst");
    EXPECT_EQ(dm::nameListPath("", "owners.lst"), "owners.lst");
}

} // namespace
