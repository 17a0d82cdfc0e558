// Runs the built tool as a separate process, as a user or the editor starts it.

#include "strings/string_pack_builder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexipak {
namespace {

using testing::readBytes;
using testing::readText;
using testing::writeFile;

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun runTool(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> words{LEXIPAK_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, LEXIPAK_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ToolRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

TEST(LexipakProcess, PrintsTheUsageTextWithFewerThanThreeWords) {
    const std::string usage = "\nLexipak V1.22\n\n"
                              "LEXIPAK pakfile txtfile [/E] [/P] [/R] [/L] [/A] [block nr]\n\n"
                              " /E  Extract\n"
                              " /P  Pak  (pakfile: must be an existing pakfile)\n"
                              " /R  Replace Last Block(s)\n"
                              " /L  Extract Last Block(s)  (block nr: specifies first block)\n"
                              " /A  Add a Block\n\n";
    for (const auto& arguments : {std::vector<std::string>{}, {"a.pak", "  ", "b.txt"}}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, usage);
    }
}

TEST(LexipakProcess, APathWithABlankShiftsTheCommand) {
    const auto dir = testing::freshDirectory();
    const ToolRun run = runTool({(dir / "my strings.pak").string(), "out.txt", "/E"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "Error: Unknown Command: out.txt\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(LexipakProcess, ExtractsEditsAndPacksAsAUserWould) {
    const auto dir = testing::freshDirectory();
    const std::string pack = (dir / "strings.pak").string();
    const std::string text = (dir / "strings.txt").string();
    writeFile(pack, dm::fixtures::buildStringPack({{"a sword", "an\naxe"}, {"a troll", "an orc"}}));

    ToolRun run = runTool({pack, text, "/E"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "..Ok..\n");
    std::string edited = readText(text);
    const std::size_t axe = edited.find("an\naxe|\r\n");
    ASSERT_NE(axe, std::string::npos);
    edited.replace(axe, 7, "a\nsaw|");
    writeFile(text, edited);
    run = runTool({pack, text, "/p"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Nr of Blocks: 2\n.. ---- Done! ----\n");

    // The editor's way of refreshing a name list: one block appended to a fresh file.
    const std::string list = (dir / "objects.lst").string();
    run = runTool({pack, list, "/e", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    const std::string hyphens(78, '-');
    EXPECT_EQ(readText(list), "Block Nr: 0\r\nID: 1\r\nNr of Strings: 2\r\n0:  a sword|\r\n"
                              "1:  a\nsaw|\r\n" +
                                  hyphens + "\r\n");

    const std::string added = (dir / "added.txt").string();
    writeFile(added, "Number of Blocks: 1\r\nBlock Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n"
                     "0:  a saw|\r\n");
    run = runTool({pack, added, "/a"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Nr of Blocks: 1\n. ---- Done! ----\n");

    const std::string last = (dir / "last.txt").string();
    run = runTool({pack, last, "/L", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, ".Ok..\n");
    std::string lastText = readText(last);
    EXPECT_NE(lastText.find("Number of Blocks: 1\r\n" + hyphens +
                            "\r\nBlock Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n0:  a saw|\r\n"),
              std::string::npos);

    lastText.replace(lastText.find("a saw|"), 6, "an orc|");
    writeFile(last, lastText);
    run = runTool({pack, last, "/R"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Nr of Blocks: 1\n. ---- Done! ----\n");
    run = runTool({pack, list, "/e", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(readText(list).find("Block Nr: 2\r\nID: 3\r\nNr of Strings: 1\r\n0:  an orc|\r\n"),
              std::string::npos);
}

TEST(LexipakProcess, EndsWithFailureWhenTheTextCannotBeWritten) {
    const auto dir = testing::freshDirectory();
    const std::string pack = (dir / "strings.pak").string();
    writeFile(pack, dm::fixtures::buildStringPack({{"one"}}));
    const std::string text = (dir / "missing" / "out.txt").string();
    const ToolRun run = runTool({pack, text, "/E", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, " Error: Cannot write \"" + text + "\": No such file or directory\n");
    EXPECT_FALSE(readBytes(pack).empty());
}

} // namespace
} // namespace lexipak
