/*
 * Tests the helpers around the name list files: the arguments for extracting one block of the
 * string pack into a list file, the check that an extracted list is whole, and the joining of a
 * directory with a list's file name.
 */
#include "resources/name_list_files.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(UpdateStringsArguments, GivesPackListPathCommandAndBlockEachWhole) {
    // The blocks of the lists, in the order nameListFiles returns them.
    const std::vector<std::string> blocks{"3", "5", "6", "0"};
    const auto& lists = dm::nameListFiles();
    ASSERT_EQ(lists.size(), blocks.size());
    // Paths with spaces stay single arguments, followed by "/e" and the list's block.
    for (std::size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(dm::updateStringsArguments("/g/my  data/strings.pak", "/x y/a.lst.new", lists[i]),
                  (Words{"/g/my  data/strings.pak", "/x y/a.lst.new", "/e", blocks[i]}));
}

TEST(IsCompleteNameList, TakesOnlyAWholeListOfTheListsOwnBlock) {
    const dm::NameListFile& spells = dm::nameListFiles()[1]; // block 5
    const std::string header = "Block Nr: 5\r\nID: 6\r\nNr of Strings: 2\r\n";
    const std::string closing = std::string(78, '-') + "\r\n";
    const std::string strings = "0:  Fire|\r\n1:  Two\nlines|\r\n";
    // A list counts as complete only with its own block number, a numeric ID and count, and the
    // hyphen line ending the text on a line of its own; a text of zero strings with that line is
    // complete too.
    const std::pair<std::string, bool> cases[] = {
        {header + strings + closing, true},
        {"Block Nr: 5\r\nID: 6\r\nNr of Strings: 0\r\n" + closing, true},
        {"", false},
        {header + strings, false},                             // cut short
        {header + strings + closing.substr(0, 60), false},     // cut in the last line
        {header + strings + closing + "0:  more|\r\n", false}, // more after it
        {"Block Nr: 6\r\nID: 6\r\nNr of Strings: 2\r\n" + strings + closing, false}, // other block
        {"Block Nr: 5\r\nID: \r\nNr of Strings: 2\r\n" + strings + closing, false},
        {"Block Nr: 5\r\nID: 6\r\nNr of Strings: x\r\n" + strings + closing, false},
        {header + "0:  Fire|" + closing, false}, // the closing line starts a line of its own
    };
    for (const auto& [text, complete] : cases)
        EXPECT_EQ(dm::isCompleteNameList(text, spells), complete) << text;
}

TEST(NameListPath, AddsASeparatorOnlyWhereOneIsMissing) {
    EXPECT_EQ(dm::nameListPath("/opt/dm/", "owners.lst"), "/opt/dm/owners.lst");
    EXPECT_EQ(dm::nameListPath("/opt/dm", "owners.lst"), "/opt/dm/owners.lst");
    // A trailing backslash counts as a separator as well, and an empty directory leaves the bare
    // name.
    EXPECT_EQ(dm::nameListPath("C:\\DM\\", "owners.lst"), "C:\\DM\\owners.lst");
    EXPECT_EQ(dm::nameListPath("", "owners.lst"), "owners.lst");
}

} // namespace
