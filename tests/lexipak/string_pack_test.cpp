#include "lexipak/huffman.h"
#include "lexipak/pack_builder.h"
#include "lexipak/string_pack.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace lexipak {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::examplePackBytes;
using testing::loadOrFail;

std::string codeText(const BitCode& code) {
    std::string text;
    for (const std::uint8_t bit : code)
        text += bit ? '1' : '0';
    return text;
}

std::string codeOf(const StringPack& pack, char c) {
    return codeText(pack.codes[*pack.characterNodes[static_cast<std::uint8_t>(c)]]);
}

// The example pack with one node field changed: field 0 character, 1 parent, 2 left, 3 right.
Bytes exampleWithNodeField(std::size_t node, std::size_t field, std::uint8_t value) {
    Bytes bytes = examplePackBytes();
    bytes[2 + 4 * node + field] = value;
    return bytes;
}

TEST(WorkedExample, CodesStringsBlockAndFileComeOutByteForByte) {
    const StringPack pack = loadOrFail(examplePackBytes());
    EXPECT_EQ(pack.nodes.size(), 5u);
    ASSERT_EQ(pack.directory.size(), 1u);
    EXPECT_EQ(pack.directory[0].id, 1);
    EXPECT_EQ(pack.directory[0].offset, 30u);
    EXPECT_EQ(codeOf(pack, 'a'), "00");
    EXPECT_EQ(codeOf(pack, '|'), "01");
    EXPECT_EQ(codeOf(pack, 'b'), "1");
    EXPECT_EQ(codeText(pack.codes[3]), "0");

    const Bytes first = encodeString(pack, "ab|").bytes;
    const Bytes second = encodeString(pack, "ba|").bytes;
    EXPECT_EQ(first, Bytes{0x28});
    EXPECT_EQ(second, Bytes{0x88});
    Bytes data = first;
    data.insert(data.end(), second.begin(), second.end());
    const std::vector<std::size_t> offsets{0, 1};
    const Bytes block = assembleBlock(2, offsets, data);
    EXPECT_EQ(block, (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x28, 0x88}));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), readBlockBytes(pack, 0).begin(),
                           readBlockBytes(pack, 0).end()));

    const DecodedBlock decoded = decodeBlock(pack, readBlockBytes(pack, 0));
    EXPECT_EQ(decoded.stringCount, 2);
    EXPECT_EQ(decoded.strings, (std::vector<std::string>{"ab|", "ba|"}));

    // The pack builder lays out the same tree and block as the same 38 bytes.
    EXPECT_EQ(assemblePack(pack.nodes, {{1, block}}), examplePackBytes());
}

TEST(EncodeString, CutsAtTheFirstMarkerAndStopsAtACharWithoutCode) {
    const StringPack pack = loadOrFail(examplePackBytes());
    struct Case {
        std::string text;
        Bytes bytes;
        bool charMissing;
        std::size_t encodedLength;
    };
    const Case cases[] = {
        {"a?|", {0x00}, true, 1},     // the code of a in a zero-filled byte
        {"ab|ba|", {0x28}, false, 3}, // nothing after the first marker
        {"ab|?", {0x28}, false, 3},   // a character without a code after it is never looked at
        {"ab", {0x20}, false, 2},     // no marker added, the partial byte still written
        {"bbbbbbbbb|", {0xFF, 0xA0}, false, 10},
        {"", {}, false, 0},
    };
    for (const Case& c : cases) {
        const EncodedString encoded = encodeString(pack, c.text);
        EXPECT_EQ(encoded.bytes, c.bytes) << c.text;
        EXPECT_EQ(encoded.charMissing, c.charMissing) << c.text;
        EXPECT_EQ(encoded.encodedLength, c.encodedLength) << c.text;
    }
}

TEST(DecodeBlock, FollowsTheCountAndTheBlockLength) {
    const StringPack pack = loadOrFail(examplePackBytes());
    struct Case {
        const char* name;
        Bytes block;
        std::vector<std::string> strings;
    };
    const Case cases[] = {
        // Bits after a marker are skipped: "a|" is 00 01, its byte then carries 1111.
        {"bits after marker", {0x02, 0x00, 0, 0, 1, 0, 0x1F, 0x88}, {"a|", "ba|"}},
        // "bbbbbbbbb|" runs over a byte boundary.
        {"code across bytes", {0x01, 0x00, 0, 0, 0xFF, 0xA0}, {"bbbbbbbbb|"}},
        {"count 0 with stale bytes", {0x00, 0x00, 0x28, 0x88}, {}},
        {"stale bytes after the count", {0x01, 0x00, 0, 0, 0x28, 0x88, 0x28}, {"ab|"}},
        {"unfinished string dropped", {0x02, 0x00, 0, 0, 1, 0, 0x28, 0xC0}, {"ab|"}},
        {"count beyond the block", {0xFF, 0x7F, 0x28, 0x88}, {}},
        {"shorter than a count", {0x01}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeBlock(pack, c.block).strings, c.strings) << c.name;
    EXPECT_EQ(assembleBlock(0, {}, {}), (Bytes{0x00, 0x00}));
}

TEST(CharacterTable, TakesTheFirstNodeInTableOrderInnerNodesIncluded) {
    // Inner node 3 (code 0) carries z; the root carries x and has no code.
    Bytes bytes = exampleWithNodeField(3, 0, 'z');
    bytes[2 + 4 * 4] = 'x';
    const StringPack pack = loadOrFail(bytes);
    EXPECT_EQ(encodeString(pack, "z").bytes, Bytes{0x00});
    EXPECT_FALSE(encodeString(pack, "z").charMissing);
    EXPECT_TRUE(encodeString(pack, "x").charMissing);

    // Node 0 carrying b too: b now takes node 0's code 00.
    EXPECT_EQ(codeOf(loadOrFail(exampleWithNodeField(0, 0, 'b')), 'b'), "00");
}

TEST(NodeCode, DamagedTreesEndWithBrokenCodes) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t brokenCodes;
        std::string codeOfA;
    };
    const Case cases[] = {
        // Node 3 no longer links to a: a's code lacks that step.
        {"step without a child link", exampleWithNodeField(3, 2, 2), 1, "0"},
        {"parent loop on itself", exampleWithNodeField(0, 1, 0), 1, ""},
        {"parent beyond the table", exampleWithNodeField(0, 1, 9), 1, ""},
        // Nodes 3 and 2 point at each other: every node below them loops.
        {"loop of two",
         [] {
             Bytes b = exampleWithNodeField(3, 1, 2);
             b[2 + 4 * 2 + 1] = 3;
             return b;
         }(),
         4, ""},
    };
    for (const Case& c : cases) {
        const LoadResult loaded = loadStringPack(c.bytes);
        ASSERT_TRUE(loaded.pack) << c.name;
        EXPECT_EQ(loaded.brokenCodes, c.brokenCodes) << c.name;
        EXPECT_EQ(codeOf(*loaded.pack, 'a'), c.codeOfA) << c.name;
    }
}

TEST(NodeCode, ParentChainsOfAHugeTableStayBounded) {
    // 5000 nodes whose parents all loop through node 0; the root is out of reach.
    const std::size_t count = 5000;
    Bytes bytes{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
    bytes.resize(2 + 4 * count, 0);
    bytes.insert(bytes.end(), {1, 0, 0, 0, 0, 0, 0, 0}); // one block at offset 0
    const LoadResult loaded = loadStringPack(bytes);
    ASSERT_TRUE(loaded.pack);
    EXPECT_EQ(loaded.brokenCodes, count - 1);
}

TEST(DecodeBlock, StopsAtAChildLinkThatNamesNoNode) {
    const Bytes block{0x02, 0x00, 0, 0, 1, 0, 0x28, 0x88};
    for (const std::uint8_t badChild : {std::uint8_t{200}, noChild}) {
        // The root's right child is b; "ba|" starts with a 1 bit, "ab|" reaches b later.
        const StringPack pack = loadOrFail(exampleWithNodeField(4, 3, badChild));
        EXPECT_TRUE(decodeBlock(pack, block).strings.empty()) << int{badChild};
    }
}

Bytes withBytes(Bytes bytes, std::size_t at, const Bytes& patch) {
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

TEST(LoadStringPack, RefusesPacksItCannotReadSafely) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string refusal;
    };
    const Case cases[] = {
        {"empty file", {}, "Error: No blocks in Pakfile!"},
        {"count cut off", {0x05, 0x00, 0x61}, "Error: No blocks in Pakfile!"},
        {"no blocks", withBytes(examplePackBytes(), 22, {0, 0}), "Error: No blocks in Pakfile!"},
        {"no tree",
         {0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x08, 0, 0, 0},
         "Error: No Tree in Pakfile!"},
        {"too many blocks", withBytes(examplePackBytes(), 22, {0x00, 0x08}),
         "Error: 2048 Blocks in Pakfile, more than 2047!"},
        {"directory past the end", withBytes(examplePackBytes(), 22, {0x03, 0x00}),
         "Error: Block directory runs past the end of the Pakfile!"},
    };
    for (const Case& c : cases) {
        const LoadResult loaded = loadStringPack(c.bytes);
        EXPECT_FALSE(loaded.pack) << c.name;
        EXPECT_EQ(loaded.refusal, c.refusal) << c.name;
    }
}

TEST(FindPlacementFault, NamesTheFirstBlockOutOfPlace) {
    const Bytes pack = lexipak::buildStringPack({{"one"}, {"two"}, {"three"}});
    const std::size_t directory = 4 + 4 * pack[0];
    auto withOffset = [&](std::size_t k, std::uint8_t offset) {
        return withBytes(pack, directory + 6 * k + 2, {offset, 0, 0, 0});
    };
    EXPECT_FALSE(findPlacementFault(loadOrFail(pack)));
    const std::string blocksStart = std::to_string(directory + 18);
    struct Case {
        Bytes bytes;
        std::string fault;
    };
    const Case cases[] = {
        {withOffset(0, 4), "Error: Block 0 starts at offset 4, inside the Pakfile's header!"},
        {withOffset(2, 250), "Error: Block 2 starts at offset 250, past the end of the Pakfile!"},
        {withOffset(2, static_cast<std::uint8_t>(directory + 18)),
         "Error: Block 2 starts at offset " + blocksStart + ", before Block 1!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPlacementFault(loadOrFail(c.bytes)).value_or("none"), c.fault);
}

// A chain tree: the leaf at depth d + 1 is coded as d ones and a zero, the deepest as ones only.
// Its deep codes run past the decoder's lookup (12 bits) and the encoder's word (56 bits).
TEST(DeepTree, CodesBeyondTheLookupAndTheWordComeOutAndBackBitForBit) {
    constexpr std::size_t leaves = 70;
    std::string characters = "|";
    for (char c = '0'; characters.size() < leaves; ++c)
        characters += c;
    std::vector<PackNode> nodes(2 * leaves - 1);
    for (std::size_t d = 0; d < leaves; ++d)
        nodes[d].character = static_cast<std::uint8_t>(characters[d]);
    for (std::size_t d = 0; d + 1 < leaves; ++d) {
        const std::size_t inner = nodes.size() - 1 - d; // the root is last
        nodes[inner].left = static_cast<std::uint8_t>(d);
        nodes[inner].right = static_cast<std::uint8_t>(d + 2 < leaves ? inner - 1 : leaves - 1);
        nodes[nodes[inner].left].parent = static_cast<std::uint8_t>(inner);
        nodes[nodes[inner].right].parent = static_cast<std::uint8_t>(inner);
    }
    const StringPack pack = loadOrFail(assemblePack(nodes, {{1, {0, 0}}}));

    // A short string, and one of thousands of characters, each ended by '|' (leaf 0).
    const std::vector<std::size_t> mix{69, 1, 20, 13, 12, 11, 2, 57};
    std::vector<std::size_t> longMix;
    for (std::size_t i = 0; i < 5000; ++i)
        longMix.push_back(1 + (mix[i % mix.size()] + i % 3) % (leaves - 1)); // no marker
    std::vector<std::string> texts;
    Bytes data;
    std::vector<std::size_t> offsets;
    for (std::vector<std::size_t> depths : {mix, longMix}) {
        depths.push_back(0);
        std::string text;
        std::string bits;
        for (const std::size_t d : depths) {
            text += characters[d];
            bits += std::string(d, '1') + (d + 1 < leaves ? "0" : "");
        }
        Bytes expected((bits.size() + 7) / 8);
        for (std::size_t i = 0; i < bits.size(); ++i)
            expected[i / 8] |= static_cast<std::uint8_t>((bits[i] == '1') << (7 - i % 8));
        EXPECT_EQ(encodeString(pack, text).bytes, expected) << text.size() << " characters";
        texts.push_back(text);
        offsets.push_back(data.size());
        data.insert(data.end(), expected.begin(), expected.end());
    }
    EXPECT_EQ(decodeBlock(pack, assembleBlock(2, offsets, data)).strings, texts);
}

} // namespace
} // namespace lexipak
