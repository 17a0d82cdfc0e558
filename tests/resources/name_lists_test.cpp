/*
 * Tests the reading of the four name lists from a directory into a NameLists object, and the
 * parsing of one list line into a name. The files are written in the layout of a one-block
 * extraction: header lines first, then numbered strings and a closing hyphen line. loadNameLists
 * returns one problem text for each list it cannot read and leaves that list empty.
 */
#include "fixtures/files/scratch_directory.h"
#include "resources/name_lists.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dm::test::writeFile;

// The closing line of an extracted list.
const std::string Hyphens(78, '-');

// A list as lexipak's one-block extraction writes it: header, "i:  text|" lines, hyphens.
std::string extractedBlock(int block, const std::vector<std::string>& texts) {
    // The ID is one more than the block, as in the hand-written headers below.
    std::string text = "Block Nr: " + std::to_string(block) +
                       "\r\nID: " + std::to_string(block + 1) +
                       "\r\nNr of Strings: " + std::to_string(texts.size()) + "\r\n";
    for (std::size_t i = 0; i < texts.size(); ++i)
        text += std::to_string(i) + ":  " + texts[i] + "|\r\n";
    return text + Hyphens + "\r\n";
}

// Texts such as "owner 0" and "owner 1", numbered from 0, for lists longer than the tables they
// fill.
std::vector<std::string> numbered(const std::string& stem, std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(stem + " " + std::to_string(i));
    return texts;
}

template <std::size_t N> bool allEmpty(const std::array<std::string, N>& names) {
    return std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); });
}

TEST(NameListLine, KeepsWhatFollowsTheFirstColonAndItsBlanksWithoutTheEndMarker) {
    // The hyphen line has no colon, yet it comes back 3 characters shorter, as 75 hyphens.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"12:  a long sword|", "a long sword"},
        {"7:  Ratio: one to two|", "Ratio: one to two"},
        {Hyphens, std::string(75, '-')},
        {"0:  |", ""},
        {"5:", ""},
        {"", ""},
        {"ab|", ""},
        {"3:  \xE9t\xE9|", "\xE9t\xE9"},
    };
    for (const auto& [line, name] : cases)
        EXPECT_EQ(dm::nameFromListLine(line), name) << line;
}

class NameListFiles : public testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) const {
        writeFile(dir_ / name, text);
    }
    std::vector<std::string> load() { return dm::loadNameLists(dir_.string(), lists_); }

    const std::filesystem::path dir_ = dm::fixtures::freshTestDirectory("resources");
    dm::NameLists lists_;
};

TEST_F(NameListFiles, ReadsTheFourListsAfterTheirSkippedLines) {
    write("objects.lst", extractedBlock(3, {"a dagger", "two\nlines", "gold: 5 coins"}));
    write("spells.lst", "Block Nr: 5\r\nID: 6\r\nNr of Strings: 1\r\n12:  Fireball|\r" + Hyphens);
    write("npcnames.lst", "Block Nr: 6\r\nID: 7\r\nNr of Strings: 0\r\n");
    write("owners.lst", extractedBlock(0, numbered("owner", 400)));

    // An empty vector means every list was read without a problem, including the one with a header
    // and no strings.
    ASSERT_EQ(load(), std::vector<std::string>{});
    EXPECT_EQ(lists_.ObjectNames[0], "a dagger");
    EXPECT_EQ(lists_.ObjectNames[1], "two\nlines");
    EXPECT_EQ(lists_.ObjectNames[2], "gold: 5 coins");
    // The closing hyphen line is read as a name like any other, and the slot after it stays empty.
    EXPECT_EQ(lists_.ObjectNames[3], std::string(75, '-'));
    EXPECT_EQ(lists_.ObjectNames[4], "");
    // Stored by place, not by the number in the line; a lone CR ends a line too.
    EXPECT_EQ(lists_.SpellNames[0], "Fireball");
    EXPECT_EQ(lists_.SpellNames[1], std::string(75, '-'));
    // A header with no strings leaves every NPC name empty.
    EXPECT_TRUE(allEmpty(lists_.NpcNames));
    // The owners are strings 371 on; what does not fit is dropped.
    EXPECT_EQ(lists_.OwnerNames[0], "owner 371");
    // Of the 400 strings, number 371 lands in slot 0 and number 398 in slot 27.
    EXPECT_EQ(lists_.OwnerNames[27], "owner 398");
}

TEST_F(NameListFiles, FullListKeepsItsFirstLinesAndDropsTheRest) {
    write("objects.lst", extractedBlock(3, numbered("object", 512)));
    write("spells.lst", extractedBlock(5, numbered("spell", 600)));
    // Empty files are no problem and leave their lists empty.
    write("npcnames.lst", "");
    write("owners.lst", "");

    ASSERT_EQ(load(), std::vector<std::string>{});
    EXPECT_EQ(lists_.ObjectNames[511], "object 511");
    // Slot 511 holds spell 511, so the strings past the table did not overwrite it.
    EXPECT_EQ(lists_.SpellNames[511], "spell 511");
    EXPECT_TRUE(allEmpty(lists_.OwnerNames));
}

TEST_F(NameListFiles, EachMissingListIsReportedAndTheOthersAreStillRead) {
    write("spells.lst", extractedBlock(5, {"light"}));
    write("owners.lst", extractedBlock(0, numbered("owner", 380)));
    // Names left from before show that a list which cannot be read is cleared, not kept.
    lists_.ObjectNames[0] = "left from before";
    lists_.NpcNames[0] = "left from before";

    // Problems come in the order the lists are read, each with the path in quotes and the system's
    // reason.
    EXPECT_EQ(load(),
              (std::vector<std::string>{"Cannot read \"" + (dir_ / "objects.lst").string() +
                                            "\": No such file or directory",
                                        "Cannot read \"" + (dir_ / "npcnames.lst").string() +
                                            "\": No such file or directory"}));
    EXPECT_TRUE(allEmpty(lists_.ObjectNames));
    EXPECT_EQ(lists_.SpellNames[0], "light");
    EXPECT_TRUE(allEmpty(lists_.NpcNames));
    EXPECT_EQ(lists_.OwnerNames[0], "owner 371");
}

TEST_F(NameListFiles, UnreadableFileFailsWithTheSystemsReason) {
    // A directory with a list's name cannot be read as a file, and its problem gives the reason
    // "Is a directory".
    std::filesystem::create_directory(dir_ / "objects.lst");
    write("spells.lst", extractedBlock(5, {"light"}));

    const std::vector<std::string> problems = load();
    ASSERT_EQ(problems.size(), 3u); // the last two lists are missing too
    EXPECT_NE(problems[0].find("objects.lst\": Is a directory"), std::string::npos) << problems[0];
    EXPECT_TRUE(allEmpty(lists_.ObjectNames));
    EXPECT_EQ(lists_.SpellNames[0], "light");
}

} // namespace
