// The real delvemark program's --objects command on the demo archive, run with no display: a
// copy of the program beside its name lists, and one without them.

#include "archive/read_archive_directory.h"
#include "demo_data.h"
#include "fixtures/files/scratch_directory.h"
#include "fixtures/level/stored_level.h"
#include "fixtures/process/program_run.h"
#include "installation_fixture.h"
#include "level/current_level.h"
#include "objects/objects_command.h"
#include "objects/tree_building.h"
#include "texts/demo_names.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ObjectsCommand : public ::testing::Test {
  protected:
    // Runs once for the whole suite. It writes the demo data under data, then copies the built
    // program into named and nameless. Only named gets the four list files, so the two copies
    // differ only in finding their name lists.
    static void SetUpTestSuite() {
        scratch = dm::fixtures::freshTestDirectory("objects_command");
        ASSERT_TRUE(dm::demo::writeDemoData({(scratch / "data").string(), false, {}}).ok());
        for (const char* place : {"named", "nameless"}) {
            fs::create_directories(scratch / place);
            fs::copy_file(DELVEMARK_PROGRAM, scratch / place / "delvemark");
        }
        dm::test::writeText(scratch / "named" / "objects.lst",
                            dm::test::nameListText(4, dm::demo::objectNames()));
        dm::test::writeText(scratch / "named" / "spells.lst",
                            dm::test::nameListText(6, dm::demo::spellNames()));
        dm::test::writeText(scratch / "named" / "npcnames.lst",
                            dm::test::nameListText(7, dm::demo::creatureNames()));
        dm::test::writeText(scratch / "named" / "owners.lst",
                            dm::test::nameListText(1, dm::demo::ownerNames()));
    }

    // Puts "--objects" and the archive path in front, so callers pass only LEVEL X Y. The display
    // variables are named here so the program runs with no display.
    static dm::fixtures::ProgramRun run(const char* place, std::vector<std::string> operands) {
        operands.insert(operands.begin(), {"--objects", archive()});
        return dm::fixtures::runProgram((scratch / place / "delvemark").string(), operands,
                                        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}});
    }
    static std::string archive() { return (scratch / "data" / "lev.ark").string(); }

    static fs::path scratch;
};
// The out-of-class definition of the directory shared by every test, set in SetUpTestSuite.
fs::path ObjectsCommand::scratch;

TEST_F(ObjectsCommand, PrintsTheTreeOfATileAsTheWindowLabelsIt) {
    // The chest of the demo's entrance hall, with an enchanted potion and a sack inside.
    const auto named = run("named", {"0", "12", "11"});
    // The expected text is built in-process from stored level 0, with the same lists and
    // printObjectTree, so the program's output must match it byte for byte.
    ASSERT_EQ(named.status, 0) << named.err;
    const auto current = dm::fixtures::readStoredLevel(archive(), 0);
    auto names = std::make_unique<dm::NameLists>();
    // An empty result from loadNameLists is required; the directory is given with a trailing
    // slash.
    ASSERT_TRUE(dm::loadNameLists((scratch / "named").string() + "/", *names).empty());
    dm::ObjectTree tree;
    const auto first =
        static_cast<dm::ObjectIndex>(current->levelBlock.tile(12, 11, dm::TileWord::FirstObject));
    dm::buildObjectTree(tree, current->levelBlock, *names, {12, 11}, first);
    std::ostringstream expected;
    dm::printObjectTree(tree, expected);
    EXPECT_EQ(named.out, expected.str());
    // The chest heads the tile with no indent, and the ring, inside the sack, is indented four
    // spaces.
    EXPECT_TRUE(std::regex_search(named.out, std::regex("^[0-9]+   wooden chest\n")));
    EXPECT_TRUE(std::regex_search(named.out, std::regex("\n    [0-9]+   gold ring\n")));

    // Without the lists the labels keep their indexes; the missing list is named.
    const auto nameless = run("nameless", {"0", "12", "11"});
    EXPECT_EQ(nameless.status, 0);
    EXPECT_NE(nameless.err.find("objects.lst"), std::string::npos) << nameless.err;
    // Every one of the six lines is an index followed by three spaces and no name. The status is
    // still 0, while objects.lst is named on stderr.
    EXPECT_TRUE(std::regex_match(nameless.out, std::regex("( *[0-9]+   \n){6}"))) << nameless.out;
}

TEST_F(ObjectsCommand, AnEmptyTilePrintsNothingAndATileOffTheMapIsAUsageError) {
    const auto empty = run("named", {"0", "0", "0"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    // An x of 64, a y of -1 and a non-number each end with status 2 and the usage line.
    for (const auto& tile : {std::pair{"64", "0"}, {"0", "-1"}, {"x", "3"}}) {
        const auto refused = run("named", {"0", tile.first, tile.second});
        EXPECT_EQ(refused.status, 2) << tile.first << ' ' << tile.second;
        EXPECT_NE(refused.err.find("Usage: delvemark --objects ARCHIVE LEVEL X Y"),
                  std::string::npos);
    }
    // Too few operands is also status 2, while a level number of 999 ends with status 1.
    EXPECT_EQ(run("named", {"0", "1"}).status, 2);
    EXPECT_EQ(run("named", {"999", "1", "1"}).status, 1);
}

} // namespace
