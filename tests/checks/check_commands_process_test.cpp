// --check and --find run as processes on the demo archive, with no display.

#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/program_run.h"
#include "installation_fixture.h"
#include "levels/demo_levels.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// DEMO_DATA_DIR comes from the build and points at the demo archive.
const std::string kArchive = DEMO_DATA_DIR "/lev.ark";

// The same text goes into the name list and into the expected report and find columns.
std::string itemName(std::uint32_t itemId) {
    return "Item " + std::to_string(itemId);
}

// The program copied into a directory of its own, with an object name list beside it.
class CheckCommands : public ::testing::Test {
  protected:
    // Runs once for the whole suite. It copies the program into a fresh directory and writes
    // objects.lst beside it, with a name for each item id from 0 to 511, so the copied program can
    // name objects.
    static void SetUpTestSuite() {
        const fs::path directory = dm::fixtures::freshTestDirectory("check_commands");
        program = (directory / "delvemark").string();
        fs::copy_file(DELVEMARK_PROGRAM, program);
        std::vector<std::string> names;
        for (std::uint32_t itemId = 0; itemId < 512; ++itemId)
            names.push_back(itemName(itemId));
        dm::test::writeText(directory / "objects.lst", dm::test::nameListText(3, names));
    }

    // By default this runs the copy with the name list. Passing DELVEMARK_PROGRAM runs the build's
    // own binary, which has no list beside it. The display variables named here go with the
    // header's promise of runs with no display.
    static dm::fixtures::ProgramRun run(const std::vector<std::string>& arguments,
                                        const std::string& which = program) {
        return dm::fixtures::runProgram(which, arguments,
                                        {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}});
    }

    // This is shared by every test and set only in SetUpTestSuite, so it is empty until the suite
    // setup has run.
    static inline std::string program;
};

TEST_F(CheckCommands, CleanDemoLevelHasNoErrors) {
    const dm::fixtures::ProgramRun result = run({"--check", kArchive, "0"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "No Errors Found!\n");
    EXPECT_EQ(result.err, "");
}

// Each report row holds x, y, then the object number with its name, then the holder or -1, then
// the numbered message, all separated by tabs. The lost object has no position and shows -1 -1.
// Finding errors makes the program exit with status 3.
TEST_F(CheckCommands, FaultyDemoLevelGivesTheReportRowsAndStatusThree) {
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    const dm::LevelBlock& level = faulty.demo.level;
    // The two spaces stay even when the name is empty, so the unnamed report differs only in the
    // missing names.
    const auto objectColumn = [&](dm::ObjectIndex object, bool named) {
        const std::uint32_t itemId = level.object(object, dm::ObjectRecord::ItemId);
        return std::to_string(object) + "  " + (named ? itemName(itemId) : "");
    };
    const auto report = [&](bool named) {
        return "-1\t-1\t" + objectColumn(faulty.lostObject, named) +
               "\t-1\t1:  Object has no physical location\n"
               "16\t12\t" +
               objectColumn(faulty.freeInChain, named) + "\t" + std::to_string(faulty.chainHolder) +
               "\t2:  Link to non-existing object\n"
               "22\t18\t" +
               objectColumn(faulty.freeLinked, named) + "\t" + std::to_string(faulty.linkHolder) +
               "\t3:  Sp-link to non-existing object\n"
               "40\t14\t" +
               objectColumn(faulty.unflaggedTrigger, named) +
               "\t-1\t4:  Trigger quantity flag is not set\n"
               "44\t16\t" +
               objectColumn(faulty.doubledObject, named) +
               "\t-1\t5:  Object exists in more than one place\n";
    };
    dm::fixtures::ProgramRun result = run({"--check", kArchive, "2"});
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(result.out, report(true));
    // Without name lists beside the program the names are empty.
    result = run({"--check", kArchive, "2"}, DELVEMARK_PROGRAM);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(result.out, report(false));
}

TEST_F(CheckCommands, FindTellsWhereObjectsLie) {
    const dm::demo::FaultyLevel faulty = dm::demo::faultyLevel();
    const dm::LevelBlock& level = faulty.demo.level;
    // The chest is the first object on tile (14, 18), and the coin is what its QuantityOrLink
    // field leads to.
    const auto chest = static_cast<dm::ObjectIndex>(level.tile(14, 18, dm::TileWord::FirstObject));
    const auto coin = level.object(chest, dm::ObjectRecord::QuantityOrLink);
    const struct {
        std::uint32_t object;
        std::string messages;
    } cases[] = {
        {faulty.doubledObject, "Object Found at X: 44,  Y: 16\n"},
        {coin, "Object Contained by Object Nr: " + std::to_string(chest) + "\n"},
        {faulty.freeInChain, "Object Not in Use!\n"},
        {faulty.lostObject, "Object Not Found\n"},
    };
    // Every kind of answer, found or not, exits with status 0. Only the printed message differs.
    for (const auto& test : cases) {
        const dm::fixtures::ProgramRun result =
            run({"--find", kArchive, "2", std::to_string(test.object)});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, test.messages) << test.object;
    }
}

// The cases expect status 2 for a bad or missing object number and for a missing argument. A level
// that is not an integer and an archive that cannot be read both give status 1. Only the start of
// stderr is compared, and stdout must stay empty.
TEST_F(CheckCommands, RefusesWrongArgumentsAndUnreadableArchives) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string firstErrorLine;
    } cases[] = {
        {{"--find", kArchive, "2", "1024"}, 2, "Object numbers run from 0 to 1023!"},
        {{"--find", kArchive, "2", "-1"}, 2, "Object numbers run from 0 to 1023!"},
        {{"--find", kArchive, "2", "x"}, 2, "'x' is not a valid integer value"},
        {{"--find", kArchive, "2"}, 2, "Usage: delvemark --find ARCHIVE LEVEL N"},
        {{"--check", kArchive}, 2, "Usage: delvemark --check ARCHIVE LEVEL"},
        {{"--check", kArchive, "two"}, 1, "'two' is not a valid integer value"},
        {{"--check", DEMO_DATA_DIR "/missing.ark", "0"}, 1, "Cannot read"},
    };
    for (const auto& test : cases) {
        const dm::fixtures::ProgramRun result = run(test.arguments);
        // The last argument tells apart cases that share a status.
        EXPECT_EQ(result.status, test.status) << test.arguments.back();
        EXPECT_TRUE(result.err.starts_with(test.firstErrorLine)) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
