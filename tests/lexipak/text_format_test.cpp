#include "lexipak/block_text_reader.h"
#include "lexipak/huffman.h"
#include "lexipak/pack_builder.h"
#include "lexipak/text_format.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lexipak {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::examplePackBytes;
using testing::hyphens;
using testing::loadOrFail;

TEST(TextFormat, WritesHeaderAndSectionsWithCrLfAndBareLineFeedsInsideStrings) {
    EXPECT_EQ(fileHeaderText("C:\\game\\strings.pak", 5, -2),
              "Strings extracted from: C:\\game\\strings.pak\r\nNumber of Nods: 5\r\n"
              "Number of Blocks: -2\r\n" +
                  hyphens + "\r\n");
    const DecodedBlock block{3, {"first|", "two\nlines|"}};
    EXPECT_EQ(blockSectionText(3, 4, block), "Block Nr: 3\r\nID: 4\r\nNr of Strings: 3\r\n"
                                             "0:  first|\r\n1:  two\nlines|\r\n" +
                                                 hyphens + "\r\n");
}

TEST(TextLines, EndAtLineFeedCrLfOrLoneCarriageReturn) {
    TextLines lines("a\r\nb\nc\rd\r\n\r\n");
    std::vector<std::string> read;
    while (const auto line = lines.next())
        read.emplace_back(*line);
    EXPECT_EQ(read, (std::vector<std::string>{"a", "b", "c", "d", ""}));
    EXPECT_TRUE(lines.atEnd());
}

// Reads block sections with a given pack and records the console.
class BlockReading : public ::testing::Test {
  protected:
    void read(const std::string& text, Bytes pack = examplePackBytes(),
              std::size_t backlog = BlockTextReader::defaultBacklog) {
        pack_ = loadOrFail(std::move(pack));
        reader_.emplace(text, pack_, console_, backlog);
    }
    Bytes encoded(const std::string& text) { return encodeString(pack_, text).bytes; }
    Bytes block(const std::vector<std::string>& texts) {
        Bytes data;
        std::vector<std::size_t> offsets;
        for (const std::string& text : texts) {
            offsets.push_back(data.size());
            const Bytes coded = encoded(text);
            data.insert(data.end(), coded.begin(), coded.end());
        }
        return assembleBlock(texts.size(), offsets, data);
    }

    std::ostringstream output_;
    Console console_{output_};
    StringPack pack_;
    std::optional<BlockTextReader> reader_;
};

TEST_F(BlockReading, TellsHeaderLinesApartByOrderAlone) {
    read("Number of Blocks: 3\r\n" + hyphens +
         "\r\n"
         "Block Nr: 0\r\nWhatever: 42\r\nNr of Strings: 2\r\n0:  ab|\r\n1:  ba|\r\n" +
         hyphens +
         "\r\n"
         "Block Nr: 1\r\n00: 9\r\n  Count  : 1\r\n0:  a|\r\n"
         "Block Nr: 2\r\nNr of Strings: 1\r\n0:  b|\r\n");
    EXPECT_EQ(reader_->readBlockCount(), 3);

    ParsedBlock first = reader_->parseBlockText();
    EXPECT_EQ(first.status, BlockStatus::complete);
    EXPECT_EQ(first.bytes, (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x28, 0x88}));
    EXPECT_EQ(reader_->currentId(), 42);

    // "00" is no string number while the count is unknown: it is the id line.
    EXPECT_EQ(reader_->parseBlockText().bytes, block({"a|"}));
    EXPECT_EQ(reader_->currentId(), 9);

    // Without a third header line, "0:  b|" would come before the count.
    EXPECT_EQ(reader_->parseBlockText().status, BlockStatus::textEnded);
    EXPECT_EQ(output_.str(), " Error: String Before Header!\n");
}

TEST_F(BlockReading, CountZeroEndsTheBlockRightAfterItsLine) {
    read("Block Nr: 0\r\nID: 5\r\nNr of Strings: 0\r\n" + hyphens +
         "\r\nBlock Nr: 1\r\nID: 6\r\nNr of Strings: 1\r\n0:  b|\r\n");
    EXPECT_EQ(reader_->parseBlockText().bytes, (Bytes{0x00, 0x00}));
    EXPECT_EQ(reader_->currentId(), 5);
    EXPECT_EQ(reader_->parseBlockText().bytes, block({"b|"}));
    EXPECT_EQ(reader_->currentId(), 6);
}

TEST_F(BlockReading, FurtherHeaderLinesWhileTheCountIsUnknownAreShown) {
    read("Block Nr: 0\r\nID: 1\r\nNr of Strings: -1\r\n   Extra  : 2.5e1 more\r\n"
         "Nr of Strings: 1\r\n0:  a|\r\n");
    EXPECT_EQ(reader_->parseBlockText().status, BlockStatus::textEnded);
    EXPECT_EQ(output_.str(), "???:  25\n(Extra  : 2.5e1 more)\n"
                             "???:  1\n(Nr of Strings: 1)\n"
                             " Error: String Before Header!\n");
}

TEST_F(BlockReading, StringsRunOverLinesUpToTheMarkerAndKeepExtraBlanks) {
    const std::vector<std::string> texts{"two\nlines", " lead", "tail  ", "x"};
    read("Block Nr: 0\nID: 1\nNr of Strings: 4\n"
         "0:  two\nlines|\n"
         "1:   lead|\n"
         "2:  tail  |  \n"
         "3:  x|after the marker|\n",
         lexipak::buildStringPack({texts}));
    EXPECT_EQ(reader_->parseBlockText().bytes, block({"two\nlines|", " lead|", "tail  |  ", "x|"}));
    EXPECT_TRUE(output_.str().empty());
}

// A string whose end marker comes many lines later is put together in one pass over its lines;
// checking the whole text so far after each line used to take time and memory growing with the
// square of the lines.
TEST_F(BlockReading, AStringOverTwoHundredThousandLinesIsPutTogetherWhole) {
    const std::string lineFeeds(200000, '\n');
    read("Block Nr: 0\nID: 1\nNr of Strings: 1\n0:  a" + lineFeeds + "end|\n",
         lexipak::buildStringPack({{"a\nend"}}));
    const ParsedBlock parsed = reader_->parseBlockText();
    EXPECT_EQ(parsed.status, BlockStatus::complete);
    EXPECT_EQ(parsed.bytes, block({"a" + lineFeeds + "end|"}));
}

// Strings put together from several lines share large pieces of memory; one that outgrows its
// piece moves on, and the strings put together before it stay as they were.
TEST_F(BlockReading, JoinedStringsStayWholeWhenALaterOneOutgrowsItsMemory) {
    const std::string longText = "c" + std::string(6000, '\n') + "c";
    read("Block Nr: 0\nID: 1\nNr of Strings: 3\n0:  a\na|\n1:  " + longText + "|\n2:  a\n\nc|\n",
         lexipak::buildStringPack({{"a\nc"}}));
    EXPECT_EQ(reader_->parseBlockText().bytes, block({"a\na|", longText + "|", "a\n\nc|"}));
}

TEST_F(BlockReading, SkipsStringNumbersOutsideTheCountWithTheirLines) {
    read("Block Nr: 0\r\nID: 1\r\nNr of Strings: 1\r\n"
         "5:  b\r\nb|\r\n-1:  b|\r\n0:  a|\r\n");
    EXPECT_EQ(reader_->parseBlockText().bytes, block({"a|"}));
    EXPECT_EQ(output_.str(), " Error: String Nr 5 not in 0..0, skipped!\n"
                             " Error: String Nr -1 not in 0..0, skipped!\n");
}

TEST_F(BlockReading, ACharWithoutCodeCutsOnlyItsOwnString) {
    read("Block Nr: 0\r\nID: 1\r\nNr of Strings: 2\r\n0:  a?b|\r\n1:  ba|\r\n");
    const ParsedBlock parsed = reader_->parseBlockText();
    EXPECT_EQ(parsed.bytes, block({"a|", "ba|"}));
    EXPECT_EQ(output_.str(), " Error: Char not Found in Tree!\n");
    EXPECT_EQ(decodeBlock(pack_, parsed.bytes).strings, (std::vector<std::string>{"a|", "ba|"}));
}

// The text is read on a thread of its own while the blocks read so far are coded, and the reading
// thread codes blocks too when the coding falls behind (with no backlog allowed, it codes them
// all): what the reading and the coding say still comes in the order of the lines, block after
// block.
TEST_F(BlockReading, ReadingAndCodingSpeakInTheOrderOfTheLines) {
    std::string text;
    for (int k = 0; k < 40; ++k) {
        text += "Block Nr: " + std::to_string(k) + "\r\nID: " + std::to_string(k) +
                "\r\nNr of Strings: 2\r\n";
        text += k == 35 ? "0:  a?b|\r\n5:  b|\r\n1:  ba|\r\n" : "0:  ab|\r\n1:  ba|\r\n";
    }
    for (const std::size_t backlog : {BlockTextReader::defaultBacklog, std::size_t{0}}) {
        output_.str("");
        read(text, examplePackBytes(), backlog);
        for (int k = 0; k < 40; ++k) {
            EXPECT_EQ(reader_->parseBlockText().bytes, block({k == 35 ? "a|" : "ab|", "ba|"})) << k;
            EXPECT_EQ(reader_->currentId(), k);
        }
        EXPECT_EQ(reader_->parseBlockText().status, BlockStatus::textEnded);
        EXPECT_EQ(output_.str(), " Error: Char not Found in Tree!\n"
                                 " Error: String Nr 5 not in 0..1, skipped!\n");
    }
}

TEST_F(BlockReading, RefusesBlocksBeyondTheSixteenBitFields) {
    // Counts far beyond the fields take no memory of their size.
    for (const char* count : {"65536", "700000000", "1e17"}) {
        read("Block Nr: 0\r\nID: 1\r\nNr of Strings: " + std::string(count) + "\r\n0:  a|\r\n");
        EXPECT_EQ(reader_->parseBlockText().status, BlockStatus::tooLarge) << count;
    }

    // 30000 strings of 3 bytes each: the last ones start beyond offset 65535.
    std::string text = "Block Nr: 0\r\nID: 1\r\nNr of Strings: 30000\r\n";
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + ":  bbbbbbbbbbbbbbbbb|\r\n";
    read(text);
    EXPECT_EQ(reader_->parseBlockText().status, BlockStatus::tooLarge);
}

TEST_F(BlockReading, BlockCountComesFromTheFirstMatchingLineInAnyCase) {
    struct Case {
        std::string text;
        double count;
    };
    const Case cases[] = {
        {"Strings extracted from: x\r\nNUMBER OF BLOCKS: 7\r\n", 7},
        {"x: Number of Blocks: 7\r\n", 0}, // the value follows the line's first colon
        {"Number of Nods: 5\r\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        read(c.text);
        EXPECT_EQ(reader_->readBlockCount(), c.count) << c.text;
    }
}

} // namespace
} // namespace lexipak
