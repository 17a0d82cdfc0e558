/*
 * Runs the lexipak tool in-process against a small three-block pack in a scratch directory and
 * checks each command's console output, the text it writes and the pack bytes it leaves.
 * Extraction (/E, /L) writes text sections, and packing (/P, /R, /A) reads them back; several
 * tests pack extracted text and expect the original bytes exactly. Refused or failing runs must
 * leave the pack as it was, and file-system cases cover directories in place of files, symbolic
 * links and permissions. One test calls the pack functions directly to check how accepted blocks
 * are cut out of the pack.
 */
#include "fixtures/files/scratch_directory.h"
#include "fixtures/files/write_failure.h"
#include "lexipak/huffman.h"
#include "lexipak/lexipak.h"
#include "lexipak/pack_builder.h"
#include "lexipak/pack_commands.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lexipak {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::hyphens;
using testing::loadOrFail;
using testing::readBytes;
using testing::readText;
using testing::writeFile;

// Three blocks with ids 10, 20 and 30: the middle one is empty, and one string holds a newline, so
// the text format must carry a newline inside a string.
const std::vector<lexipak::StringBlock> sampleBlocks{
    {10, {"Sword", "two\nlines"}},
    {20, {}},
    {30, {"x y z"}},
};

// A block as these tests compare it: its directory id and its decoded strings, equal only when
// both match.
struct Block {
    std::uint16_t id;
    std::vector<std::string> strings;
    bool operator==(const Block&) const = default;
};

// Loads the pack, failing the test if it cannot, and decodes every directory entry in order.
// Comparing these before raw bytes tells a wrong string apart from a wrong byte layout.
std::vector<Block> decodedBlocks(const Bytes& file) {
    const StringPack pack = loadOrFail(file);
    std::vector<Block> result;
    for (std::size_t k = 0; k < pack.directory.size(); ++k)
        result.push_back(
            {pack.directory[k].id, decodeBlock(pack, readBlockBytes(pack, k)).strings});
    return result;
}

// One block as the extract commands write it: number, id and string count on CRLF lines, each
// string after its index and two spaces, then the hyphen rule. Callers pass strings with the
// trailing | that extraction adds.
std::string section(int number, int id, const std::vector<std::string>& strings) {
    std::string text = "Block Nr: " + std::to_string(number) + "\r\nID: " + std::to_string(id) +
                       "\r\nNr of Strings: " + std::to_string(strings.size()) + "\r\n";
    for (std::size_t i = 0; i < strings.size(); ++i)
        text += std::to_string(i) + ":  " + strings[i] + "\r\n";
    return text + hyphens + "\r\n";
}

// Runs the tool in-process on a pack and a text file in a fresh directory.
class Commands : public ::testing::Test {
  protected:
    // Each test starts from a freshly built sample pack, and original_ keeps its bytes so later
    // checks can show a command left them untouched.
    void SetUp() override {
        dir_ = dm::fixtures::freshTestDirectory("lexipak_commands");
        writeFile(packPath(), lexipak::buildStringPack(sampleBlocks));
        original_ = readBytes(packPath());
    }

    // Clears the captured console first, so output_ holds only the latest run.
    int runWords(std::vector<std::string> words) {
        output_.str("");
        return runLexipak(words, output_);
    }
    // The tool's word order is pack, text file, command, then any further arguments such as a
    // block number.
    int run(const std::string& command, const std::vector<std::string>& more = {}) {
        std::vector<std::string> words{packPath(), textPath(), command};
        words.insert(words.end(), more.begin(), more.end());
        return runWords(words);
    }
    std::string packPath() const { return (dir_ / "strings.pak").string(); }
    std::string textPath() const { return (dir_ / "strings.txt").string(); }
    // The header that extract-all and /L write. The block count is signed because /L with a first
    // block past the end writes 3 - 5 = -2 for /L 5.
    std::string header(std::int64_t blockCount) const {
        return "Strings extracted from: " + packPath() +
               "\r\nNumber of Nods: " + std::to_string(original_[0]) +
               "\r\nNumber of Blocks: " + std::to_string(blockCount) + "\r\n" + hyphens + "\r\n";
    }
    // The head a packing command reads: the block count and the hyphen rule, followed by the given
    // sections.
    std::string textWithSections(const std::string& sections, int count) {
        return "Number of Blocks: " + std::to_string(count) + "\r\n" + hyphens + "\r\n" + sections;
    }

    std::filesystem::path dir_;
    Bytes original_;
    std::ostringstream output_;
};

// /E without a block number replaces the old text, prints one dot per block and ends each string
// with |.
TEST_F(Commands, ExtractAllWritesTheFileHeaderAndEveryBlock) {
    writeFile(textPath(), std::string("old content that goes away"));
    EXPECT_EQ(run("/e"), exitSuccess);
    EXPECT_EQ(output_.str(), "...Ok..\n");
    EXPECT_EQ(readText(textPath()), header(3) + section(0, 10, {"Sword|", "two\nlines|"}) +
                                        section(1, 20, {}) + section(2, 30, {"x y z|"}));
    // Extraction only reads the pack.
    EXPECT_EQ(readBytes(packPath()), original_);
}

// /E with a number appends one section and prints nothing; 2.4 is read as block 2, and the words
// after it are ignored.
TEST_F(Commands, ExtractOneBlockAppendsItsSection) {
    writeFile(textPath(), std::string("kept\r\n"));
    EXPECT_EQ(run("/E", {"2"}), exitSuccess);
    EXPECT_EQ(run("/E", {"2.4", "ignored", "words"}), exitSuccess);
    EXPECT_EQ(output_.str(), "");
    EXPECT_EQ(readText(textPath()),
              "kept\r\n" + section(2, 30, {"x y z|"}) + section(2, 30, {"x y z|"}));

    // Block numbers outside 0 to 2 fail and append nothing.
    for (const char* outside : {"3", "-1"}) {
        EXPECT_EQ(run("/E", {outside}), exitFailure);
        EXPECT_EQ(output_.str(), " Error: Block not Exist!\n");
    }
    // 6 is the length of "kept\r\n", so the two failures added no bytes.
    EXPECT_EQ(readText(textPath()).size(), 6 + 2 * section(2, 30, {"x y z|"}).size());
}

// /L extracts from the given block to the last one, so /l 0 writes exactly what /E wrote.
TEST_F(Commands, ExtractLastBlocksFromTheGivenOne) {
    ASSERT_EQ(run("/E"), exitSuccess);
    const std::string all = readText(textPath());
    EXPECT_EQ(run("/l", {"0"}), exitSuccess);
    EXPECT_EQ(readText(textPath()), all);

    // From block 2 only one block remains, which gives one dot and a header counting 1.
    EXPECT_EQ(run("/L", {"2"}), exitSuccess);
    EXPECT_EQ(output_.str(), ".Ok..\n");
    EXPECT_EQ(readText(textPath()), header(1) + section(2, 30, {"x y z|"}));

    // Past the end, the header counts 3 - 5 = -2 blocks and no section follows, yet the run
    // succeeds.
    EXPECT_EQ(run("/L", {"5"}), exitSuccess);
    EXPECT_EQ(output_.str(), "Ok..\n");
    EXPECT_EQ(readText(textPath()), header(-2));

    // A negative first block fails, and the text left by /L 5 stays.
    EXPECT_EQ(run("/L", {"-1"}), exitFailure);
    EXPECT_EQ(output_.str(), " Error: Block not Exist!\n");
    EXPECT_EQ(readText(textPath()), header(-2));
}

// A missing block number and unknown command words are reported before the pack is opened, so the
// missing pack is not created.
TEST_F(Commands, ReportsCommandLineErrorsBeforeTouchingThePack) {
    const std::string missingPack = (dir_ / "missing.pak").string();
    struct Case {
        std::vector<std::string> words;
        std::string output;
    };
    const Case cases[] = {
        {{missingPack, textPath(), "/L"}, "Error: First Block Must be specified!\n"},
        {{missingPack, textPath(), "-E"}, "Error: Unknown Command: -E\n"},
        {{missingPack, textPath(), "/x", "1"}, "Error: Unknown Command: /x\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runWords(c.words), exitFailure);
        EXPECT_EQ(output_.str(), c.output);
    }
    EXPECT_FALSE(std::filesystem::exists(missingPack));
    EXPECT_FALSE(std::filesystem::exists(textPath()));

    // Past the command line, a missing pack is created empty and has no blocks.
    EXPECT_EQ(runWords({missingPack, textPath(), "/E"}), exitFailure);
    EXPECT_EQ(output_.str(), "Error: No blocks in Pakfile!\n");
    // The pack created by that run has no bytes.
    EXPECT_EQ(std::filesystem::file_size(missingPack), 0u);
}

// The extracted text of all three blocks is packed onto a pack cut down to its tree. The output
// counts the blocks and prints one dot per block, and the result must match the original in its
// decoded blocks and in its raw bytes.
TEST_F(Commands, PackingTheExtractedTextGivesBackThePack) {
    ASSERT_EQ(run("/E"), exitSuccess);
    // The same tree with a single empty block: /P rebuilds everything else from the text.
    Bytes treeOnly(original_.begin(), original_.begin() + 2 + 4 * original_[0]);
    treeOnly.insert(treeOnly.end(), {1, 0, 0, 0, 0, 0, 0, 0});
    writeFile(packPath(), treeOnly);
    EXPECT_EQ(run("/p"), exitSuccess);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 3\n... ---- Done! ----\n");
    EXPECT_EQ(decodedBlocks(readBytes(packPath())), decodedBlocks(original_));
    EXPECT_EQ(readBytes(packPath()), original_);
}

// The blocks go to the new file while the rest is coded, in pieces far smaller than this pack;
// extracting and packing a pack of some megabytes gives it back byte for byte, and /R of the last
// blocks leaves it so too.
TEST_F(Commands, PackingALargePackGivesItBackByteForByte) {
    // 600 blocks of 40 strings whose lengths vary with k and i; for example, string 2 of block 1
    // has 40 + (7 + 26) % 90 = 73 repeated letters after its prefix.
    std::vector<std::vector<std::string>> texts(600);
    for (std::size_t k = 0; k < texts.size(); ++k)
        for (std::size_t i = 0; i < 40; ++i)
            texts[k].push_back(
                "Block " + std::to_string(k) + " line " + std::to_string(i) + " " +
                std::string(40 + (k * 7 + i * 13) % 90, static_cast<char>('a' + i % 26)));
    const Bytes large = lexipak::buildStringPack(texts);
    // The pack must pass 1 MiB for this test to cover large packs.
    ASSERT_GT(large.size(), std::size_t{1} << 20);
    writeFile(packPath(), large);
    ASSERT_EQ(run("/E"), exitSuccess);
    EXPECT_EQ(run("/P"), exitSuccess);
    EXPECT_EQ(readBytes(packPath()), large);
    // /L 590 extracts blocks 590 to 599, and /R writes those ten back at their old offsets.
    ASSERT_EQ(run("/L", {"590"}), exitSuccess);
    EXPECT_EQ(run("/R"), exitSuccess);
    EXPECT_EQ(readBytes(packPath()), large);
}

// What lay behind the new blocks in the old pack stays there, byte for byte.
TEST_F(Commands, PackingNeverShortensThePack) {
    // One short block takes the place of three.
    writeFile(textPath(), textWithSections(section(0, 77, {"x|"}), 1));
    EXPECT_EQ(run("/P"), exitSuccess);
    const Bytes packed = readBytes(packPath());
    // The pack keeps its old length.
    EXPECT_EQ(packed.size(), original_.size());
    EXPECT_EQ(decodedBlocks(packed), (std::vector<Block>{{77, {"x|"}}}));
    const StringPack pack = loadOrFail(packed);
    // A one-string block has 4 bytes of counts before its coded string, the 2-byte string count
    // and one 2-byte entry, so blockEnd is where the new block stops.
    const std::size_t blockEnd =
        pack.directory[0].offset + 4 + lexipak::encodeString(pack, "x|").bytes.size();
    // Old bytes must remain after the new block, or the comparison below checks nothing.
    ASSERT_LT(blockEnd, packed.size());
    EXPECT_TRUE(std::equal(packed.begin() + static_cast<std::ptrdiff_t>(blockEnd), packed.end(),
                           original_.begin() + static_cast<std::ptrdiff_t>(blockEnd)));
}

// The section numbered 2 replaces block 2 and any blocks after it, and nothing before block 2
// changes.
TEST_F(Commands, ReplaceRewritesOnlyTheLastBlocksAtTheirOldOffsets) {
    const StringPack before = loadOrFail(original_);
    writeFile(textPath(), textWithSections(section(2, 99, {"y|", "zz|"}), 1));
    EXPECT_EQ(run("/R"), exitSuccess);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 1\n. ---- Done! ----\n");

    const Bytes replaced = readBytes(packPath());
    const StringPack after = loadOrFail(replaced);
    EXPECT_EQ(after.directory[2].offset, before.directory[2].offset);
    // Blocks 0 and 1 and their directory entries stay as they were.
    const auto blocks0to1 = original_.begin() + static_cast<std::ptrdiff_t>(before.blocksStart());
    // 12 bytes past the directory start covers the two 6-byte entries of blocks 0 and 1.
    const auto entry2 =
        original_.begin() + static_cast<std::ptrdiff_t>(before.directoryStart() + 12);
    // The header, the tree and the first two directory entries are equal.
    EXPECT_TRUE(std::equal(original_.begin(), entry2, replaced.begin()));
    // So are the bytes of blocks 0 and 1, from the start of the block area up to block 2's offset.
    EXPECT_TRUE(std::equal(blocks0to1, original_.begin() + before.directory[2].offset,
                           replaced.begin() + (blocks0to1 - original_.begin())));
    EXPECT_EQ(decodedBlocks(replaced),
              (std::vector<Block>{{10, {"Sword|", "two\nlines|"}}, {20, {}}, {99, {"y|", "zz|"}}}));
}

// /A adds one directory entry, so each old block moves 6 bytes later with its bytes unchanged, and
// the new block starts at the old file size plus 6.
TEST_F(Commands, AddAppendsANewLastBlockAndMovesTheOthers) {
    const StringPack before = loadOrFail(original_);
    writeFile(textPath(), textWithSections(section(3, 40, {"zz y|"}), 1));
    EXPECT_EQ(run("/a"), exitSuccess);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 1\n. ---- Done! ----\n");

    const Bytes added = readBytes(packPath());
    const StringPack after = loadOrFail(added);
    ASSERT_EQ(after.directory.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(after.directory[k].offset, before.directory[k].offset + 6);
        const auto old = readBlockBytes(before, k);
        const auto moved = readBlockBytes(after, k);
        EXPECT_TRUE(std::equal(old.begin(), old.end(), moved.begin(), moved.end())) << k;
    }
    EXPECT_EQ(after.directory[3].offset, original_.size() + 6);
    EXPECT_EQ(decodedBlocks(added).back(), (Block{40, {"zz y|"}}));
}

// /A first appends an empty block and then fills it from the text. When the text has no block
// count the fill fails, but the empty block, with id 0 and no strings, stays as block 3.
TEST_F(Commands, AddKeepsTheEmptyBlockWhenTheReplacementFails) {
    writeFile(textPath(), std::string("no count here\r\n"));
    EXPECT_EQ(run("/A"), exitFailure);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 0\nError: Nr of Blocks = 0!\n");
    const auto afterAdd = decodedBlocks(readBytes(packPath()));
    ASSERT_EQ(afterAdd.size(), 4u);
    EXPECT_EQ(afterAdd.back(), (Block{0, {}}));

    // Block 3 now exists, so /E 3 can extract it.
    EXPECT_EQ(run("/E", {"3"}), exitSuccess);
    EXPECT_EQ(readText(textPath()), "no count here\r\n" + section(3, 0, {}));
}

// A caller that takes the accepted blocks gets the pack with them cut out; putting them back where
// the cut is gives the pack the command makes when it keeps them, also where old bytes stay behind
// the new blocks.
TEST(PackCommands, TakenBlocksAreCutOutOfThePackToWrite) {
    // The same text head as textWithSections, written out again because this test has no fixture.
    const auto text = [](const std::string& sections, int count) {
        return "Number of Blocks: " + std::to_string(count) + "\r\n" + hyphens + "\r\n" + sections;
    };
    const StringPack pack = loadOrFail(lexipak::buildStringPack(sampleBlocks));
    const struct {
        const char* name;
        // Each case calls a pack function directly with the pack, the text, a console and an
        // accepted-block callback.
        PackResult (*run)(StringPack, FileText, Console&, const AcceptedBlock&);
        std::string text;
    } cases[] = {
        {"/P, shorter", packAllBlocks, text(section(0, 7, {"x|"}), 1)},
        {"/P, longer", packAllBlocks,
         text(section(0, 1, {"Sword Sword|", "x y z x y z|"}) + section(1, 2, {"two|"}) +
                  section(2, 3, {"Sword|", "Sword|", "Sword|"}),
              3)},
        {"/R, shorter", replaceLastBlocks, text(section(2, 9, {"x|"}), 1)},
        {"/A", addBlock, text(section(3, 4, {"x y|"}), 1)},
    };
    for (const auto& c : cases) {
        std::ostringstream output;
        Console console(output);
        // An empty callback leaves the accepted blocks in the pack to write.
        const PackResult kept = c.run(pack, FileText(c.text), console, {});
        std::size_t cutAt = 0;
        Bytes taken;
        // With a callback, the blocks go to it as a position and bytes. Each piece must start
        // where the previous one ended, so taken is a single run starting at cutAt.
        const PackResult cut =
            c.run(pack, FileText(c.text), console,
                  [&](std::size_t position, std::span<const std::uint8_t> bytes) {
                      if (taken.empty())
                          cutAt = position;
                      EXPECT_EQ(position, cutAt + taken.size()) << c.name;
                      taken.insert(taken.end(), bytes.begin(), bytes.end());
                  });
        ASSERT_TRUE(kept.completed && cut.completed && !taken.empty()) << c.name << output.str();
        // Putting the taken bytes back at cutAt in the cut pack must give the kept pack, whether
        // the new blocks are shorter or longer than the old ones.
        Bytes rebuilt(cut.toWrite->file.view().begin(), cut.toWrite->file.view().end());
        ASSERT_LE(cutAt, rebuilt.size()) << c.name;
        rebuilt.insert(rebuilt.begin() + static_cast<std::ptrdiff_t>(cutAt), taken.begin(),
                       taken.end());
        EXPECT_EQ(rebuilt,
                  Bytes(kept.toWrite->file.view().begin(), kept.toWrite->file.view().end()))
            << c.name;
    }
}

// Each refused text is reported and leaves the original pack bytes. 2047 is the largest block
// count allowed, /R counting 4 blocks is refused as too many, and text that ends inside a block or
// a string count of 70000 is refused too.
TEST_F(Commands, RefusedPackingLeavesThePackAsItWas) {
    struct Case {
        std::string command;
        std::string text;
        std::string output;
    };
    const std::string oneSection = section(0, 1, {"x|"});
    const Case cases[] = {
        {"/P", "", "Nr of Blocks: 0\nError: Nr of Blocks = 0!\n"},
        {"/P", textWithSections(oneSection, -2),
         "Nr of Blocks:-2\nError: Nr of Blocks is negative!\n"},
        {"/P", textWithSections(oneSection, 2048),
         "Nr of Blocks: 2048\nError: Nr of Blocks above 2047!\n"},
        {"/R", textWithSections(oneSection, 4), "Nr of Blocks: 4\nError: Too many Blocks!\n"},
        {"/P", textWithSections(oneSection, 2),
         "Nr of Blocks: 2\n.. Error: Text ends before Block 1 is complete!\n"},
        {"/R", textWithSections("Block Nr: 2\r\nID: 3\r\nNr of Strings: 2\r\n0:  x|\r\n", 1),
         "Nr of Blocks: 1\n. Error: Text ends before Block 2 is complete!\n"},
        {"/R", textWithSections("Block Nr: 2\r\nID: 3\r\nNr of Strings: 70000\r\n", 1),
         "Nr of Blocks: 1\n. Error: Block 2 holds more Strings or String bytes than 65535!\n"},
    };
    for (const Case& c : cases) {
        writeFile(textPath(), c.text);
        EXPECT_EQ(run(c.command), exitFailure) << c.output;
        EXPECT_EQ(output_.str(), c.output);
        EXPECT_EQ(readBytes(packPath()), original_) << c.output;
    }
    // A text file that does not exist reads as zero blocks, not as a read error.
    std::filesystem::remove(textPath());
    EXPECT_EQ(run("/R"), exitFailure);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 0\nError: Nr of Blocks = 0!\n");
}

TEST_F(Commands, AddRefusesAFullDirectory) {
    // 2047 empty blocks fill the directory, so /A is refused before the pack changes.
    writeFile(packPath(), lexipak::buildStringPack(std::vector<std::vector<std::string>>(2047)));
    const Bytes full = readBytes(packPath());
    writeFile(textPath(), textWithSections(section(2047, 1, {"x|"}), 1));
    EXPECT_EQ(run("/A"), exitFailure);
    EXPECT_EQ(output_.str(), "Error: Pakfile holds 2047 Blocks already, no room for another!\n");
    EXPECT_EQ(readBytes(packPath()), full);
}

// A string before its block's header and a character not in the tree are both reported. Packing
// still runs to Done and the pack is written, but the run exits with failure.
TEST_F(Commands, ErrorsThatLetPackingGoOnStillEndWithFailure) {
    writeFile(textPath(), textWithSections("Block Nr: 2\r\nID: 3\r\n0:  x|\r\nNr of Strings: 2\r\n"
                                           "0:  x?x|\r\n1:  y|\r\n",
                                           1));
    EXPECT_EQ(run("/R"), exitFailure);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 1\n. Error: String Before Header!\n"
                             " Error: Char not Found in Tree!\n ---- Done! ----\n");
    EXPECT_EQ(decodedBlocks(readBytes(packPath())).back(), (Block{3, {"x|", "y|"}}));
}

TEST_F(Commands, ReportsPacksOutOfShapeAndStillPacksThem) {
    Bytes damaged = original_;
    // The byte is set to 0xF0, so block 2 starts at offset 240, past the end of the pack.
    damaged[4 + 4 * original_[0] + 6 * 2 + 2] = 0xF0; // block 2 far past the end
    writeFile(packPath(), damaged);
    const std::string fault = "Error: Block 2 starts at offset 240, past the end of the Pakfile!\n";
    // /E, /R and /A refuse such a pack and leave it as it was, while /P builds every block from
    // the text and succeeds.
    for (const char* command : {"/E", "/R", "/A"}) {
        writeFile(textPath(), textWithSections(section(0, 1, {"x|"}), 1));
        EXPECT_EQ(run(command), exitFailure);
        EXPECT_EQ(output_.str(), fault);
        EXPECT_EQ(readBytes(packPath()), damaged);
    }
    EXPECT_EQ(run("/P"), exitSuccess);
    EXPECT_EQ(decodedBlocks(readBytes(packPath())), (std::vector<Block>{{1, {"x|"}}}));
}

TEST_F(Commands, ReportsDamageFoundWhileExtracting) {
    // A tree built from "ab" and a block of three strings whose last byte is removed cut off the
    // third string, and node 0's parent link set to 0 is reported as a tree error. Extraction
    // still writes the two strings it decoded under the stored count of 3.
    const lexipak::HuffmanTree tree = lexipak::buildHuffmanTree({"ab"});
    auto nodes = tree.nodes;
    Bytes block = lexipak::buildBlock(tree, {"ab", "ba", "b"});
    block.pop_back(); // the third string is cut off
    nodes[0].parent = 0;
    writeFile(packPath(), lexipak::assemblePack(nodes, {{5, block}}));
    EXPECT_EQ(run("/E", {"0"}), exitFailure);
    EXPECT_EQ(output_.str(), "Error in Tree!\n Error: Only 2 of the 3 Strings of Block 0 could be "
                             "decoded!\n");
    EXPECT_EQ(readText(textPath()), "Block Nr: 0\r\nID: 5\r\nNr of Strings: 3\r\n0:  ab|\r\n1:  "
                                    "ba|\r\n" +
                                        hyphens + "\r\n");
}

// Runs of blocks are shared by two threads; the console still tells of each block in its turn, and
// damage in a single later run still ends with failure.
TEST_F(Commands, ExtractAllReportsDamageInBlockOrder) {
    // 100 blocks of two strings each. The first round cuts blocks 1, 40 and 99 and the second cuts
    // only block 40; each report must follow its own block's dot.
    constexpr std::uint16_t blockCount = 100;
    const lexipak::HuffmanTree tree = lexipak::buildHuffmanTree({"ab"});
    for (const std::vector<std::uint16_t>& cut :
         {std::vector<std::uint16_t>{1, 40, 99}, std::vector<std::uint16_t>{40}}) {
        std::vector<lexipak::RawBlock> packBlocks;
        std::string expected;
        for (std::uint16_t k = 0; k < blockCount; ++k) {
            Bytes block = lexipak::buildBlock(tree, {"ab", "ba"});
            expected += '.';
            if (std::ranges::find(cut, k) != cut.end()) {
                block.pop_back(); // the second string is cut off
                expected += " Error: Only 1 of the 2 Strings of Block " + std::to_string(k) +
                            " could be decoded!\n";
            }
            packBlocks.push_back({k, block});
        }
        writeFile(packPath(), lexipak::assemblePack(tree.nodes, packBlocks));
        EXPECT_EQ(run("/E"), exitFailure);
        EXPECT_EQ(output_.str(), expected + "Ok..\n");
        const std::string text = readText(textPath());
        std::size_t at = 0;
        // Each search starts where the previous section was found, so at stays found only if all
        // 100 sections appear in order.
        for (std::uint16_t k = 0; k < blockCount && at != std::string::npos; ++k)
            at = text.find("Block Nr: " + std::to_string(k) + "\r\nID: " + std::to_string(k), at);
        EXPECT_NE(at, std::string::npos) << "the sections are not all there in order";
    }
}

// /R from block 1 would rewrite the second block at its old offset, which lies past 16777216. The
// message gives that offset, and the pack keeps its bytes.
TEST_F(Commands, RefusesOffsetsThatThreeBytesCannotHold) {
    const lexipak::HuffmanTree tree = lexipak::buildHuffmanTree({"ab"});
    Bytes first = lexipak::buildBlock(tree, {"ab"});
    first.resize(std::size_t{1} << 24); // stale bytes push the next block past 16 MiB
    writeFile(packPath(), lexipak::assemblePack(
                              tree.nodes, {{1, first}, {2, lexipak::buildBlock(tree, {"b"})}}));
    const Bytes big = readBytes(packPath());
    writeFile(textPath(), textWithSections(section(1, 2, {"a|"}), 1));
    EXPECT_EQ(run("/R"), exitFailure);
    EXPECT_EQ(output_.str(), "Nr of Blocks: 1\n. Error: Block 1 would start at offset " +
                                 std::to_string(loadOrFail(big).directory[1].offset) +
                                 ", but /P and /R write offsets below 16777216 only!\n");
    EXPECT_EQ(readBytes(packPath()), big);
}

TEST_F(Commands, ReportsFilesThatCannotBeWritten) {
    // A directory stands where the text file should be: /E fails while writing after its three
    // dots, and /P fails while reading, each naming the path and the system's reason.
    std::filesystem::create_directory(textPath());
    EXPECT_EQ(run("/E"), exitFailure);
    EXPECT_EQ(output_.str(), "... Error: Cannot write \"" + textPath() + "\": Is a directory\n");
    EXPECT_EQ(run("/P"), exitFailure);
    EXPECT_EQ(output_.str(), "Error: Cannot read \"" + textPath() + "\": Is a directory\n");
}

// /R through a symbolic link writes the file it points to, keeps the link and the file's 0640
// mode, and leaves nothing else behind.
TEST_F(Commands, WritesThePackThroughALinkAndKeepsItsPermissions) {
    const auto real = dir_ / "real.pak";
    std::filesystem::rename(packPath(), real);
    std::filesystem::create_symlink(real, packPath());
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    writeFile(textPath(), textWithSections(section(2, 99, {"y|"}), 1));
    EXPECT_EQ(run("/R"), exitSuccess);

    EXPECT_TRUE(std::filesystem::is_symlink(packPath()));
    EXPECT_EQ(decodedBlocks(readBytes(real)).back(), (Block{99, {"y|"}}));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // The 3 entries are the real pack, the link and the text file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 3); // no leftovers
}

TEST_F(Commands, LeavesAReadOnlyPackAlone) {
    // The pack is made read-only; if it can still be opened for writing here, the test cannot show
    // anything and fails.
    ASSERT_EQ(::chmod(packPath().c_str(), 0444), 0);
    const dm::fixtures::FileModesEnforced readOnlyForEveryone;
    if (const int writable = ::open(packPath().c_str(), O_WRONLY); writable >= 0) {
        ::close(writable);
        FAIL() << "the pack must be read-only for this test";
    }
    // /E only reads the pack and succeeds, while /P is refused with the system's reason and the
    // pack keeps its bytes.
    EXPECT_EQ(run("/E"), exitSuccess);
    writeFile(textPath(), textWithSections(section(0, 1, {"x|"}), 1));
    EXPECT_EQ(run("/P"), exitFailure);
    EXPECT_EQ(output_.str(),
              "Nr of Blocks: 1\n. Error: Cannot write \"" + packPath() + "\": Permission denied\n");
    EXPECT_EQ(readBytes(packPath()), original_);
}

} // namespace
} // namespace lexipak
