/*
 * Checks that buildStringPack makes a pack that loads back and decodes to its input strings, each
 * returned with endMarker attached. It also checks that the pack's character codes match those of
 * a tree that buildHuffmanTree builds on its own from the same texts. Further tests cover texts
 * with no characters at all and the exceptions for too many distinct bytes or for characters the
 * tree has no code for.
 */
#include "lexipak/huffman.h"
#include "lexipak/pack_builder.h"
#include "lexipak/string_pack.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lexipak {
namespace {

using testing::loadOrFail;

// Decoded strings keep their end marker, so expected values append endMarker to every input text;
// an empty list stays empty.
std::vector<std::string> withMarkers(const std::vector<std::string>& texts) {
    std::vector<std::string> marked;
    for (const std::string& text : texts)
        marked.push_back(text + endMarker);
    return marked;
}

TEST(PackBuilder, ToolReadsBackEveryStringAndCodesThemAlike) {
    const std::vector<std::string> texts{"Sword of Flame",
                                         "a\nline feed inside",
                                         "  blanks around  ",
                                         "",
                                         "The quick brown fox jumps over the lazy dog 0123456789",
                                         "\xE9\xFC bytes above 127"};
    const HuffmanTree tree = buildHuffmanTree(texts);
    const StringPack pack = loadOrFail(buildStringPack({{7, texts}}));
    ASSERT_EQ(pack.directory.size(), 1u);
    EXPECT_EQ(pack.directory[0].id, 7);
    // encodeText gets the bare text while encodeString gets it with the marker, so equality also
    // needs encodeText to code the marker.
    for (const std::string& text : texts)
        EXPECT_EQ(encodeString(pack, text + endMarker).bytes, encodeText(tree, text));
    EXPECT_EQ(decodeBlock(pack, readBlockBytes(pack, 0)).strings, withMarkers(texts));
}

TEST(PackBuilder, BlocksShareOneTreeAndKeepTheirOrder) {
    const std::vector<std::vector<std::string>> blocks{{"north", "south"}, {}, {"east"}};
    const std::vector<std::uint8_t> bytes = buildStringPack(blocks);
    EXPECT_EQ(bytes, buildStringPack(blocks)); // the same tree on every run
    const StringPack pack = loadOrFail(bytes);
    ASSERT_EQ(pack.directory.size(), 3u);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // Ids count up from 1 in block order, and the empty middle block still takes id 2 and
        // decodes to no strings.
        EXPECT_EQ(pack.directory[k].id, k + 1);
        EXPECT_EQ(decodeBlock(pack, readBlockBytes(pack, k)).strings, withMarkers(blocks[k]));
    }
}

// A tree of one leaf would code the end marker with no bits at all.
TEST(PackBuilder, TextsWithoutCharactersStillMakeAReadablePack) {
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
        // The root and two leaves, so the end marker gets a code of at least one bit.
        EXPECT_EQ(buildHuffmanTree(texts).nodes.size(), 3u);
        const StringPack pack = loadOrFail(buildStringPack(std::vector<std::vector<std::string>>{texts}));
        EXPECT_EQ(decodeBlock(pack, readBlockBytes(pack, 0)).strings, withMarkers(texts));
    }
}

TEST(PackBuilder, RefusesWhatATreeCannotCode) {
    std::string manyBytes;
    for (int c = 128; c < 256; ++c)
        manyBytes += static_cast<char>(c);
    // 127 distinct bytes and the marker make 128 leaves, which is 255 nodes; one more byte makes
    // 129 leaves and 257 nodes.
    EXPECT_NO_THROW(buildHuffmanTree({manyBytes.substr(1)})); // 127 bytes and the marker
    EXPECT_THROW(buildHuffmanTree({manyBytes}), std::length_error);

    const HuffmanTree tree = buildHuffmanTree({"abc"});
    // The tree built from "abc" has no code for 'd', and '|' is refused in plain text.
    EXPECT_THROW(encodeText(tree, "a|b"), std::invalid_argument);
    EXPECT_THROW(encodeText(tree, "abd"), std::invalid_argument);
}

} // namespace
} // namespace lexipak
