// Update Strings end to end: the real lexipak regenerates the four lists from a string pack, and
// the next start of the editor reads them back.

#include "common/scripted_prompts.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "fixtures/level/test_directory.h"
#include "installation_fixture.h"
#include "lexipak/pack_builder.h"
#include "qt_test_application.h"
#include "startup/main_window.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Numbered names like the fixture's, used here to fill the string pack's blocks.
std::vector<std::string> names(const std::string& prefix, int count) {
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i)
        result.push_back(prefix + " " + std::to_string(i));
    return result;
}

// Blocks 0 … 6 laid out as the lists expect; a few names hold a colon or a line feed.
std::vector<std::vector<std::string>> gameStrings() {
    std::vector<std::vector<std::string>> blocks(7);
    // The 371 filler lines come first, so the 28 clans land at the owner positions the fixture
    // uses.
    blocks[0] = names("Line", 371);
    for (const std::string& owner : names("Clan", 28))
        blocks[0].push_back(owner);
    blocks[1] = {"Welcome"};
    blocks[2] = {"Nothing here"};
    blocks[3] = names("Relic", 512);
    blocks[3][5] = "Scroll: of light";
    blocks[4] = {"Spare"};
    blocks[5] = names("Rune", 512);
    blocks[6] = names("Beast", 300);
    blocks[6][17] = "Two\nlines";
    return blocks;
}

// Each lexipak runs detached, so a list counts as done only once its file ends with the 78-hyphen
// closing line that nameListText also writes.
bool listIsComplete(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return false;
    const std::string text = dm::test::readText(path);
    const std::string closing = std::string(78, '-') + "\r\n";
    return text.size() >= closing.size() &&
           text.compare(text.size() - closing.size(), closing.size(), closing) == 0;
}

// Polls the four lists every 50 ms and gives up only when a failed check finds the limit has
// passed.
bool listsCompleteWithin(const dm::test::Installation& installation, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool complete = true;
        for (const char* file : {"objects.lst", "spells.lst", "npcnames.lst", "owners.lst"})
            complete = complete && listIsComplete(installation.program(file));
        if (complete)
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TEST(UpdateStringsEndToEnd, ListsAreRegeneratedByLexipakAndReadAtTheNextStart) {
    dm::test::qtApplication();
    const dm::test::Installation installation = dm::test::makeInstallation("update_e2e");
    dm::fixtures::writeFileBytes(installation.data("strings.pak"),
                                 lexipak::buildStringPack(gameStrings()));
    // The editor starts lexipak from its program directory, so the built tool is linked in there.
    std::filesystem::create_symlink(LEXIPAK_PATH, installation.program("lexipak"));

    dm::ScriptedPrompts prompts;
    dm::fixtures::ScriptedLevelChooser chooser;
    {
        // The real launcher: a detached lexipak per list.
        dm::TForm1 window(installation.programPath(), {&prompts, nullptr, &chooser});
        // The window is destroyed at the end of this block, before the lists are checked and a
        // second window starts.
        window.UpdateStrings1Click();
    }
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Delvemark must be restarted for changes to take effect!"});
    // ASSERT, since otherwise the checks below would read files that may still be being written.
    ASSERT_TRUE(listsCompleteWithin(installation, std::chrono::seconds(60)));

    dm::ScriptedPrompts nextPrompts;
    // A second window reads the lists lexipak wrote, and no prompt may be shown while it starts.
    dm::TForm1 restarted(installation.programPath(), {&nextPrompts, nullptr, &chooser});
    EXPECT_TRUE(nextPrompts.shown().empty());
    const dm::NameLists& lists = restarted.session().Names;
    EXPECT_EQ(lists.ObjectNames[0], "Relic 0");
    EXPECT_EQ(lists.ObjectNames[5], "Scroll: of light");
    EXPECT_EQ(lists.ObjectNames[511], "Relic 511"); // the closing line does not fit: dropped
    EXPECT_EQ(lists.SpellNames[300], "Rune 300");
    EXPECT_EQ(lists.NpcNames[17], "Two\nlines");
    EXPECT_EQ(lists.NpcNames[299], "Beast 299");
    // Block 6 has 300 names, so the closing hyphen line is read as entry 300, kept as 75 hyphens.
    EXPECT_EQ(lists.NpcNames[300], std::string(75, '-'));
    EXPECT_EQ(lists.OwnerNames[0], "Clan 0");
    EXPECT_EQ(lists.OwnerNames[27], "Clan 27");
    // The combo box item index is the owner index plus one.
    EXPECT_EQ(restarted.ComboBox2().itemText(28), "Clan 27");
}

} // namespace
