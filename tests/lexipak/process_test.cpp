// Runs the built tool as a separate process, as a user or the editor starts it.

#include "fixtures/files/scratch_directory.h"
#include "fixtures/process/program_run.h"
#include "lexipak/pack_builder.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace lexipak {
namespace {

using testing::hyphens;
using testing::readBytes;
using testing::readText;
using testing::writeFile;

using dm::fixtures::ProgramRun;

// Each string goes to the program as one argument, with no splitting on blanks; the run's exit
// status and output are returned for checks.
ProgramRun runTool(const std::vector<std::string>& arguments) {
    return dm::fixtures::runProgram(LEXIPAK_EXECUTABLE, arguments);
}

TEST(LexipakProcess, PrintsTheUsageTextWithFewerThanThreeArguments) {
    const std::string usage = "\nLexipak V1.22\n\n"
                              "LEXIPAK pakfile txtfile [/E] [/P] [/R] [/L] [/A] [block nr]\n\n"
                              " /E  Extract\n"
                              " /P  Pak  (pakfile: must be an existing pakfile)\n"
                              " /R  Replace Last Block(s)\n"
                              " /L  Extract Last Block(s)  (block nr: specifies first block)\n"
                              " /A  Add a Block\n\n";
    // Two arguments are still too few, even when one holds a blank. Zero and two both end with
    // status 2 and the usage text.
    for (const auto& arguments : {std::vector<std::string>{}, {"a.pak", "b c.txt"}}) {
        const ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, usage);
    }
}

TEST(LexipakProcess, AnswersHelpAndVersion) {
    ProgramRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("\nLexipak V1.22\n")) << run.out;
    // Only these fragments are looked for, so the help text may change around them.
    for (const char* form : {"lexipak PAKFILE TXTFILE /E BLOCK ", "lexipak PAKFILE TXTFILE /A ",
                             "lexipak --version ", "Exit status:\n  0  "})
        EXPECT_NE(run.out.find(form), std::string::npos) << form;

    run = runTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Lexipak V1.22\n");
}

TEST(LexipakProcess, TakesEachArgumentAsGivenSoPathsMayHoldBlanks) {
    // The double blank in the directory name and the leading blank in the text file name would
    // break any tool that splits or trims its arguments.
    const auto games =
        dm::fixtures::freshTestDirectory("lexipak_process") / "My Games" / "data  dir";
    std::filesystem::create_directories(games);
    const std::string pack = (games / "strings.pak").string();
    const std::string text = (games / " all strings.txt").string();
    writeFile(pack, lexipak::buildStringPack({{"a sword"}, {"a troll", "an orc"}}));

    ProgramRun run = runTool({pack, text, "/E"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "..Ok..\n");
    std::string edited = readText(text);
    // The extracted text opens with the pack's path as given and uses CRLF line ends.
    EXPECT_TRUE(edited.starts_with("Strings extracted from: " + pack + "\r\n")) << edited;
    // Seven characters are replaced by seven, so nothing else in the text shifts.
    edited.replace(edited.find("an orc|"), 7, "an owl|");
    writeFile(text, edited);
    // Packing writes the edited strings back into the existing pack. For two blocks the output
    // shows two dots, and later runs with one block show one.
    run = runTool({pack, text, "/P"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Nr of Blocks: 2\n.. ---- Done! ----\n");

    const std::string list = (games / "name list.lst").string();
    // Lowercase /e with a block number writes only that block. Block 1 holds the second list,
    // whose id is 2.
    run = runTool({pack, list, "/e", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(readText(list),
              std::string("Block Nr: 1\r\nID: 2\r\nNr of Strings: 2\r\n0:  a troll|\r\n"
                          "1:  an owl|\r\n") +
                  std::string(78, '-') + "\r\n");
}

TEST(LexipakProcess, AnEmptyArgumentIsAWordOfItsOwn) {
    const auto dir = dm::fixtures::freshTestDirectory("lexipak_process");
    const std::string pack = (dir / "strings.pak").string();
    writeFile(pack, lexipak::buildStringPack({{"one"}}));
    // The empty string stays an argument of its own, so it becomes the text file name and writing
    // to it fails.
    const ProgramRun run = runTool({pack, "", "/e", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, " Error: Cannot write \"\": No such file or directory\n");
}

TEST(LexipakProcess, ExtractsEditsAndPacksAsAUserWould) {
    const auto dir = dm::fixtures::freshTestDirectory("lexipak_process");
    const std::string pack = (dir / "strings.pak").string();
    const std::string text = (dir / "strings.txt").string();
    writeFile(pack, lexipak::buildStringPack({{"a sword", "an\naxe"}, {"a troll", "an orc"}}));

    ProgramRun run = runTool({pack, text, "/E"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "..Ok..\n");
    std::string edited = readText(text);
    // The newline inside the string is written raw into the text, ahead of the "|" and CRLF that
    // end the entry.
    const std::size_t axe = edited.find("an\naxe|\r\n");
    ASSERT_NE(axe, std::string::npos);
    edited.replace(axe, 7, "a\nsaw|");
    writeFile(text, edited);
    run = runTool({pack, text, "/p"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Nr of Blocks: 2\n.. ---- Done! ----\n");

    // The editor's way of refreshing a name list: one block appended to a fresh file.
    const std::string list = (dir / "objects.lst").string();
    // Extracting a single block prints nothing on success.
    run = runTool({pack, list, "/e", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readText(list), "Block Nr: 0\r\nID: 1\r\nNr of Strings: 2\r\n0:  a sword|\r\n"
                              "1:  a\nsaw|\r\n" +
                                  hyphens + "\r\n");

    const std::string added = (dir / "added.txt").string();
    // A block count, then one block given as number 2 with id 3, in the same layout the extract
    // writes.
    writeFile(added, "Number of Blocks: 1\r\nBlock Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n"
                     "0:  a saw|\r\n");
    run = runTool({pack, added, "/a"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Nr of Blocks: 1\n. ---- Done! ----\n");

    const std::string last = (dir / "last.txt").string();
    // /L 2 extracts from block 2 onward, and its text carries the block count and a hyphen line
    // before the block.
    run = runTool({pack, last, "/L", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ".Ok..\n");
    std::string lastText = readText(last);
    EXPECT_NE(lastText.find("Number of Blocks: 1\r\n" + hyphens +
                            "\r\nBlock Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n0:  a saw|\r\n"),
              std::string::npos);

    // The edited last block goes back with /R, and a fresh extract of block 2 shows the
    // replacement.
    lastText.replace(lastText.find("a saw|"), 6, "an orc|");
    writeFile(last, lastText);
    run = runTool({pack, last, "/R"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Nr of Blocks: 1\n. ---- Done! ----\n");
    run = runTool({pack, list, "/e", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(readText(list).find("Block Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n0:  an orc|\r\n"),
              std::string::npos);
}

TEST(LexipakProcess, EndsWithFailureWhenTheTextCannotBeWritten) {
    const auto dir = dm::fixtures::freshTestDirectory("lexipak_process");
    const std::string pack = (dir / "strings.pak").string();
    writeFile(pack, lexipak::buildStringPack({{"one"}}));
    // The parent directory does not exist, so opening the text file for writing fails.
    const std::string text = (dir / "missing" / "out.txt").string();
    const ProgramRun run = runTool({pack, text, "/E", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, " Error: Cannot write \"" + text + "\": No such file or directory\n");
    // The failed run leaves the pack file with its contents.
    EXPECT_FALSE(readBytes(pack).empty());
}

} // namespace
} // namespace lexipak
