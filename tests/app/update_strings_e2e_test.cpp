// Update Strings end to end: the real lexipak regenerates the four lists from a string pack into a
// program directory whose path holds blanks, and the next start of the editor reads them back; a
// list the tool cannot make keeps its old names.

#include "app/main_window.h"
#include "common/scripted_prompts.h"
#include "find_child.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "installation_fixture.h"
#include "lexipak/pack_builder.h"
#include "qt_test_application.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> names(const std::string& prefix, int count) {
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i)
        result.push_back(prefix + " " + std::to_string(i));
    return result;
}

// Blocks 0 … 6 laid out as the lists expect; a few names hold a colon or a line feed.
std::vector<std::vector<std::string>> gameStrings() {
    std::vector<std::vector<std::string>> blocks(7);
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

const std::string Restart = "Delvemark must be restarted for changes to take effect!";

// An installation under a directory with a blank, the string pack in its data directory and the
// real lexipak beside the editor.
dm::test::Installation installationWithPack(const std::string& name,
                                            const std::vector<std::vector<std::string>>& blocks) {
    const dm::test::Installation installation = dm::test::makeInstallation(name);
    dm::fixtures::writeFileBytes(installation.data("strings.pak"),
                                 lexipak::buildStringPack(blocks));
    std::filesystem::create_symlink(LEXIPAK_PATH, installation.program("lexipak"));
    return installation;
}

TEST(UpdateStringsEndToEnd, ListsAreRegeneratedByLexipakAndReadAtTheNextStart) {
    dm::test::qtApplication();
    const dm::test::Installation installation = installationWithPack("My Games e2e", gameStrings());

    dm::ScriptedPrompts prompts;
    dm::fixtures::ScriptedLevelChooser chooser;
    {
        // The real launcher: lexipak once per list, waited for.
        dm::TForm1 window(installation.programPath(), {&prompts, nullptr, &chooser});
        window.UpdateStrings1Click();
    }
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"4 of 4 name lists renewed.\n" + Restart});

    dm::ScriptedPrompts nextPrompts;
    dm::TForm1 restarted(installation.programPath(), {&nextPrompts, nullptr, &chooser});
    EXPECT_TRUE(nextPrompts.shown().empty());
    const dm::NameLists& lists = restarted.session().Names;
    EXPECT_EQ(lists.ObjectNames[0], "Relic 0");
    EXPECT_EQ(lists.ObjectNames[5], "Scroll: of light");
    EXPECT_EQ(lists.ObjectNames[511], "Relic 511"); // the closing line does not fit: dropped
    EXPECT_EQ(lists.SpellNames[300], "Rune 300");
    EXPECT_EQ(lists.NpcNames[17], "Two\nlines");
    EXPECT_EQ(lists.NpcNames[299], "Beast 299");
    EXPECT_EQ(lists.NpcNames[300], std::string(75, '-'));
    EXPECT_EQ(lists.OwnerNames[0], "Clan 0");
    EXPECT_EQ(lists.OwnerNames[27], "Clan 27");
    EXPECT_EQ(dm::test::panelChild<QComboBox>(restarted, "ComboBox2").itemText(28), "Clan 27");
}

TEST(UpdateStringsEndToEnd, ListsTheToolCannotMakeKeepTheirOldNames) {
    dm::test::qtApplication();
    std::vector<std::vector<std::string>> blocks = gameStrings();
    blocks.resize(5); // no blocks 5 and 6: no spells, no creatures
    const dm::test::Installation installation = installationWithPack("My Games short", blocks);
    const std::string oldSpells = dm::test::readText(installation.program("spells.lst"));

    dm::ScriptedPrompts prompts;
    dm::fixtures::ScriptedLevelChooser chooser;
    {
        dm::TForm1 window(installation.programPath(), {&prompts, nullptr, &chooser});
        window.UpdateStrings1Click();
    }
    const std::string notExist = "; the old list is kept.\nError: Block not Exist!";
    EXPECT_EQ(prompts.messages(),
              (std::vector<std::string>{"Could not renew spells.lst" + notExist,
                                        "Could not renew npcnames.lst" + notExist,
                                        "2 of 4 name lists renewed.\n" + Restart}));
    EXPECT_EQ(dm::test::readText(installation.program("spells.lst")), oldSpells);
    EXPECT_FALSE(std::filesystem::exists(installation.program("spells.lst.new")));

    dm::ScriptedPrompts nextPrompts;
    dm::TForm1 restarted(installation.programPath(), {&nextPrompts, nullptr, &chooser});
    EXPECT_TRUE(nextPrompts.shown().empty());
    const dm::NameLists& lists = restarted.session().Names;
    EXPECT_EQ(lists.ObjectNames[0], "Relic 0");
    EXPECT_EQ(lists.SpellNames[0], "Spell 0");
    EXPECT_EQ(lists.NpcNames[0], "Creature 0");
    EXPECT_EQ(lists.OwnerNames[27], "Clan 27");
}

} // namespace
